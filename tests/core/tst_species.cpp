// The species diagram in the core: its samples, their sum and crossings, the
// data file, the description's rule, and the drawing on a canvas.

#include "chemistry/polyprotic.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/plot.h"
#include "curve/species.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace chemistry;
using namespace curve;

// Makes the fractions usable as a column type in namedSpecies_data. The macro has to stand outside
// any namespace, which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(TFractions)

namespace {

// Left, right, top and bottom in pixels. The graph is 520 wide and 317 high, so a pH lies at x =
// 40 + 520 * pH / 14 and a fraction f at y = 357 - 317 * f; the pixel positions in the tests below
// follow from this.
constexpr TGraphArea kArea{40, 560, 40, 357};

// A formula that SpeciesOf does not know ends the whole run through qFatal, so a mistyped row
// cannot go on with an empty system and pass by chance.
TSpeciesSystem Of(const QString &formula, bool acid)
{
    TSpeciesSystem system;
    if (!SpeciesOf(formula, acid, system))
        qFatal("no species for %s", qPrintable(formula));
    return system;
}

// HA and A- with pKa 7, apart from every table.
TSpeciesSystem PKa7()
{
    TSpeciesSystem system;
    system.Steps = 1;
    system.PKa[0] = 7;
    // Ka has to match PKa, 10^-7 for 7, because both are set by hand here. One step means two
    // species, so the last two names stay null.
    system.Ka[0] = 1e-7;
    system.Names = {u"HA", u"A⁻", nullptr, nullptr};
    return system;
}

// The image is larger than kArea, with 60 pixels to the right and 40 below, which leaves room for
// the ticks and for checking that nothing is drawn past the right edge. QImage leaves its pixels
// uninitialised, so the white that the tests expect is not put there by this function.
TCanvas Canvas()
{
    TCanvas canvas;
    canvas.SetImage(QImage(620, 397, QImage::Format_RGB32));
    return canvas;
}

} // namespace

// The tests move from numbers to pixels: samples and fractions first, then the file and the text
// made from them, and last the drawing, which takes the same diagram.
class TestSpecies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void samples_data();
    void samples();
    void fractionsSumToOne_data();
    void fractionsSumToOne();
    void crossingsAtEachPKa_data();
    void crossingsAtEachPKa();
    void dataFile_data();
    void dataFile();
    void namedSpecies_data();
    void namedSpecies();
    void description_data();
    void description();
    void linesAtTheirPlaces();
    void namesClearOfTheLines_data();
    void namesClearOfTheLines();
};

// The diagram takes the coarsest step that still gives at least one interval a pixel: 140
// intervals do for 140 pixels, but 141 need 280. At 520 pixels 280 are too few, so 700 are used.
// Past the finest step the count stays at 14000.
void TestSpecies::samples_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("intervals");
    QTest::newRow("no width: the coarsest") << 0 << 140;
    QTest::newRow("140 pixels: 0.1 pH") << 140 << 140;
    QTest::newRow("141 pixels: 0.05 pH") << 141 << 280;
    QTest::newRow("the plot's 520: 0.02 pH") << 520 << 700;
    QTest::newRow("700 pixels") << 700 << 700;
    QTest::newRow("701 pixels: 0.01 pH") << 701 << 1400;
    QTest::newRow("beyond every step: the finest") << 20000 << 14000;
}

void TestSpecies::samples()
{
    QFETCH(int, width);
    QFETCH(int, intervals);
    const TSpeciesDiagram diagram = SpeciesDiagram(u"H₃PO₄"_s, Of(u"H3PO4"_s, true), width);
    // One more sample than intervals, as both pH 0 and pH 14 are included.
    QCOMPARE(int(diagram.Fractions.size()), intervals + 1);
    QCOMPARE(diagram.PHAt(0), 0.0);
    QCOMPARE(diagram.PHAt(diagram.Fractions.size() - 1), 14.0);
    // Each sample holds the fractions at its own pH.
    for (const std::size_t i : {std::size_t{1}, diagram.Fractions.size() / 3}) {
        // At 520 pixels there are 701 samples, so the second index is 233 and its pH 14 * 233 /
        // 700 = 4.66, a place away from both ends.
        QCOMPARE(diagram.PHAt(i), 14.0 * double(i) / intervals);
        QCOMPARE(diagram.Fractions[i], SpeciesFractionsAtPH(diagram.System, diagram.PHAt(i)));
    }
}

// The rows cover one, two and three steps as well as acids and bases. crossingsAtEachPKa_data uses
// them too, so a row added here has to suit both tests.
void TestSpecies::fractionsSumToOne_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acid");
    QTest::newRow("H3PO4") << u"H3PO4"_s << true;
    QTest::newRow("citric acid") << u"C6H8O7"_s << true;
    QTest::newRow("H2SO4, 2nd proton weak") << u"H2SO4 (2nd proton weak)"_s << true;
    QTest::newRow("Na2CO3") << u"Na2CO3"_s << false;
    QTest::newRow("CH3COOH") << u"CH3COOH"_s << true;
    QTest::newRow("NH3") << u"NH3"_s << false;
}

void TestSpecies::fractionsSumToOne()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    const TSpeciesDiagram diagram = SpeciesDiagram(formula, Of(formula, acid), 520);
    for (std::size_t i = 0; i < diagram.Fractions.size(); ++i) {
        double sum = 0;
        for (int j = 0; j < diagram.System.SpeciesCount(); ++j)
            sum += diagram.Fractions[i][j];
        // Up to four rounded fractions are added, so the sum can miss 1 by a few units in the last
        // digit; 1e-12 allows for that and for little else.
        QVERIFY2(std::fabs(sum - 1) < 1e-12, qPrintable(u"pH %1: %2"_s.arg(diagram.PHAt(i)).arg(sum, 0, 'g', 17)));
    }
}

void TestSpecies::crossingsAtEachPKa_data()
{
    fractionsSumToOne_data();
}

// Two neighbouring species are equally strong where the pH equals the pKa between them. The test
// finds that point from the samples alone and compares it with the system's own value.
void TestSpecies::crossingsAtEachPKa()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    const TSpeciesDiagram diagram = SpeciesDiagram(formula, Of(formula, acid), 520);
    const TSpeciesSystem &s = diagram.System;
    for (int j = 0; j < s.Steps; ++j) {
        // Where species j gives way to j + 1, between two samples.
        const auto lead = [&diagram, j](std::size_t i) {
            return diagram.Fractions[i][j] - diagram.Fractions[i][j + 1];
        };
        // Starts at 1 so that sample i - 1 exists for the interpolation.
        std::size_t i = 1;
        while (i < diagram.Fractions.size() && lead(i) > 0)
            ++i;
        // Without this check a species that does not give way before pH 14 would send the lines
        // below past the last sample.
        QVERIFY(i < diagram.Fractions.size());
        // A straight line between the two samples gives the zero of the lead. If sample i is
        // exactly even, the fraction becomes 1 and the crossing is its own pH. Samples 0.02 pH
        // apart keep the bend of the curves well within the 1e-3 allowed.
        const double crossing =
            diagram.PHAt(i - 1) + (diagram.PHAt(i) - diagram.PHAt(i - 1)) * lead(i - 1) / (lead(i - 1) - lead(i));
        QVERIFY2(std::fabs(crossing - s.PKa[j]) < 1e-3,
                 qPrintable(u"step %1: at pH %2, pKa %3"_s.arg(j + 1).arg(crossing, 0, 'g', 10).arg(s.PKa[j])));
    }
}

// A decimal comma cannot share a line with comma separators, so the fields are then split by
// semicolons.
void TestSpecies::dataFile_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("atPKa2");
    QTest::newRow("decimal point") << QChar(u'.') << u"pH,H₃PO₄,H₂PO₄⁻,HPO₄²⁻,PO₄³⁻\r\n"_s
                                   << u"7.2,0.000004,0.499996,0.499996,0.000004\r\n"_s;
    QTest::newRow("decimal comma") << QChar(u',') << u"pH;H₃PO₄;H₂PO₄⁻;HPO₄²⁻;PO₄³⁻\r\n"_s
                                   << u"7,2;0,000004;0,499996;0,499996;0,000004\r\n"_s;
}

void TestSpecies::dataFile()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, header);
    QFETCH(QString, atPKa2);
    // The marked pH of 7.2 must not add a row to the file; the row count below would show it.
    const TSpeciesDiagram diagram = SpeciesDiagram(u"H₃PO₄"_s, Of(u"H3PO4"_s, true), 520, 7.2);
    const QString text = SpeciesCsvText(diagram, CsvFormatFor(decimal));
    QVERIFY(text.startsWith(header));
    const QStringList rows = text.split(u"\r\n"_s);
    // The header, a row a sample, and nothing after the last row end.
    QCOMPARE(rows.size(), 1 + 701 + 1);
    QCOMPARE(rows.last(), QString());
    // pH 7.2 is sample 360 of 700, row 361.
    QCOMPARE(rows[361] + u"\r\n"_s, atPKa2);
    // At pH 0 the ratio of the second species to the first is Ka1, about 0.00708, which gives 1 /
    // 1.00708 = 0.99297. Values have at most six decimals and lose their trailing zeros, so the
    // tiny shares read as plain 0.
    QCOMPARE(rows[1], decimal == u'.' ? u"0,0.99297,0.00703,0,0"_s : u"0;0,99297;0,00703;0;0"_s);
}

void TestSpecies::namedSpecies_data()
{
    QTest::addColumn<TFractions>("shares");
    QTest::addColumn<QList<int>>("named");
    QTest::newRow("exactly 5 % is named") << TFractions{0.95, 0.05, 0, 0} << QList<int>{0, 1};
    // nextafter gives the largest double below 0.05, so the limit has to be a plain comparison
    // without any tolerance.
    QTest::newRow("just under 5 % is not") << TFractions{0.95, std::nextafter(0.05, 0.0), 0, 0} << QList<int>{0};
    QTest::newRow("two even, the small ones left out") << TFractions{0.01, 0.49, 0.49, 0.01} << QList<int>{1, 2};
    // The order follows the species' index and not their share, or 0.7 would come before 0.3.
    QTest::newRow("most protonated first") << TFractions{0.3, 0.7, 0, 0} << QList<int>{0, 1};
}

void TestSpecies::namedSpecies()
{
    QFETCH(TFractions, shares);
    QFETCH(QList<int>, named);
    QList<int> got;
    // H3PO4 has four species, so all four places of a row are looked at.
    for (const TSpeciesShare &share : NamedSpecies(Of(u"H3PO4"_s, true), shares)) {
        got << share.Species;
        QCOMPARE(share.Share, shares[share.Species]);
    }
    QCOMPARE(got, named);
}

// A pH of -1 stands for no mark, and the part after the semicolon is then missing. At pH 4.7 the
// neighbours of H₂PO₄⁻ each hold under 1 %, so the 5 % rule leaves it alone at 99 %. A base is
// listed from its most protonated form too.
void TestSpecies::description_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acid");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("pH");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("description");
    QTest::newRow("H3PO4 at pKa2")
        << u"H3PO4"_s << true << u"H₃PO₄"_s << 7.2 << QChar(u'.')
        << u"Species of H₃PO₄ from pH 0 to 14: H₃PO₄, H₂PO₄⁻, HPO₄²⁻, PO₄³⁻; at pH 7.2: H₂PO₄⁻ 50 %, HPO₄²⁻ 50 %"_s;
    QTest::newRow("H3PO4 at its first equivalence, a decimal comma")
        << u"H3PO4"_s << true << u"H₃PO₄"_s << 4.7 << QChar(u',')
        << u"Species of H₃PO₄ from pH 0 to 14: H₃PO₄, H₂PO₄⁻, HPO₄²⁻, PO₄³⁻; at pH 4,7: H₂PO₄⁻ 99 %"_s;
    QTest::newRow("Na2CO3, a base, no mark") << u"Na2CO3"_s << false << u"Na₂CO₃"_s << -1.0 << QChar(u'.')
                                             << u"Species of Na₂CO₃ from pH 0 to 14: H₂CO₃, HCO₃⁻, CO₃²⁻"_s;
    QTest::newRow("NH3 as NH4+ and NH3")
        << u"NH3"_s << false << u"NH₃"_s << 9.25 << QChar(u'.')
        << u"Species of NH₃ from pH 0 to 14: NH₄⁺, NH₃; at pH 9.25: NH₄⁺ 50 %, NH₃ 50 %"_s;
}

void TestSpecies::description()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    QFETCH(QString, shown);
    QFETCH(double, pH);
    QFETCH(QChar, decimal);
    QFETCH(QString, description);
    // The formula looks up the system, while `shown`, with its subscripts, is only the name that
    // the title and the description print.
    const TSpeciesDiagram diagram =
        SpeciesDiagram(shown, Of(formula, acid), 520, pH < 0 ? std::nullopt : std::optional<double>(pH));
    QCOMPARE(SpeciesDescription(diagram, decimal), description);
    QCOMPARE(SpeciesTitle(diagram), u"Species of %1 against pH"_s.arg(shown));
}

void TestSpecies::linesAtTheirPlaces()
{
    TCanvas canvas = Canvas();
    DrawSpeciesDiagram(canvas, SpeciesDiagram(u"HA"_s, PKa7(), 520, 10.0), kArea, u'.');
    // At pH 3.5 (x 170) HA is all but 1: the top of the graph; A- lies on the axis.
    QCOMPARE(canvas.Pixel(170, 40), SpeciesColour(0));
    // The axis runs along the same row, so this colour also shows that the curves are drawn after
    // it.
    QCOMPARE(canvas.Pixel(170, 357), SpeciesColour(1));
    QCOMPARE(canvas.Pixel(170, 200), colour::kWhite);
    // They cross at pH 7 (x 300) at one half: 357 - 158 (158.5 to even); A- drawn last.
    QCOMPARE(canvas.Pixel(300, 199), SpeciesColour(1));
    QCOMPARE(canvas.Pixel(300, 260), colour::kWhite);
    // The marked pH 10: x 40 + 371.43, from the top of the graph to the axis.
    for (const int y : {41, 120, 300, 356})
        QCOMPARE(canvas.Pixel(411, y), colour::kBlack);
    // White on both sides means that the mark is a single pixel wide.
    QCOMPARE(canvas.Pixel(410, 300), colour::kWhite);
    QCOMPARE(canvas.Pixel(412, 300), colour::kWhite);
    // The axes and their ticks: pH 2 at x 114, the fraction 0.4 at y 230 (126.8 up).
    QCOMPARE(canvas.Pixel(114, 362), colour::kBlack);
    // The tick reaches 5 pixels to either side of the axis at x 40.
    QCOMPARE(canvas.Pixel(35, 230), colour::kBlack);
    QCOMPARE(canvas.Pixel(45, 230), colour::kBlack);

    // Without a marked pH no line.
    TCanvas plain = Canvas();
    DrawSpeciesDiagram(plain, SpeciesDiagram(u"HA"_s, PKa7(), 520), kArea, u'.');
    QCOMPARE(plain.Pixel(411, 300), colour::kWhite);
    // Nor beyond the axis' 14.
    TCanvas beyond = Canvas();
    // pH 14.3 would fall at x 571. The scan from 540 to 580 also takes in the right edge at 560,
    // so a mark moved back to the edge would be found as well. At y 300 both curves are far away.
    DrawSpeciesDiagram(beyond, SpeciesDiagram(u"HA"_s, PKa7(), 520, 14.3), kArea, u'.');
    for (int x = 540; x <= 580; ++x)
        QVERIFY(beyond.Pixel(x, 300) == colour::kWhite);
    // At 14 itself, on the graph's right edge.
    TCanvas edge = Canvas();
    DrawSpeciesDiagram(edge, SpeciesDiagram(u"HA"_s, PKa7(), 520, 14.0), kArea, u'.');
    QCOMPARE(edge.Pixel(560, 300), colour::kBlack);
}

// The marks are set where lines and names crowd: at equivalence points, among close steps and on a
// crossing.
void TestSpecies::namesClearOfTheLines_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acid");
    QTest::addColumn<double>("pH");
    QTest::newRow("H3PO4 at its second equivalence") << u"H3PO4"_s << true << 9.66;
    QTest::newRow("citric acid, close steps") << u"C6H8O7"_s << true << 3.95;
    QTest::newRow("H2CO3") << u"H2CO3"_s << true << 8.34;
    QTest::newRow("CH3COOH at its pKa") << u"CH3COOH"_s << true << 4.76;
}

void TestSpecies::namesClearOfTheLines()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    QFETCH(double, pH);
    TCanvas canvas = Canvas();
    const TSpeciesDiagram diagram = SpeciesDiagram(formula, Of(formula, acid), 520, pH);
    // The drawing returns the rectangles of the names in the order of the species, so names[j]
    // belongs to the curve of species j.
    const std::vector<QRect> names = DrawSpeciesDiagram(canvas, diagram, kArea, u'.');
    QCOMPARE(int(names.size()), diagram.System.SpeciesCount());
    const int markX = PlotX(kArea.Left, kArea.Right, pH, 14);
    for (std::size_t j = 0; j < names.size(); ++j) {
        const QRect &name = names[j];
        QVERIFY(QRect(QPoint(kArea.Left, kArea.Top), QPoint(kArea.Right, kArea.Bottom)).contains(name));
        // The mark is black like the names, so the pixel check below could not tell them apart;
        // its column has to be ruled out by position.
        QVERIFY(name.left() > markX || name.right() < markX);
        // Only the name's black lies in it: no line runs through.
        for (int y = name.top(); y <= name.bottom(); ++y) {
            // right() and bottom() of a QRect are its last pixels and not one past them, hence <=.
            for (int x = name.left(); x <= name.right(); ++x) {
                const std::int32_t pixel = canvas.Pixel(x, y);
                QVERIFY2(pixel == colour::kWhite || pixel == colour::kBlack,
                         qPrintable(u"name %1 at (%2, %3)"_s.arg(j).arg(x).arg(y)));
            }
        }
        for (std::size_t k = 0; k < j; ++k)
            QVERIFY(!names[k].intersects(name));
    }
    // Each name near its own line: within 30 pixels of one of its points.
    for (std::size_t j = 0; j < names.size(); ++j) {
        // Clear space alone would also allow a name far from its curve. One sample within 30
        // pixels is enough, so the search stops at the first. The 317 is the height of kArea and
        // has to change with it; nearbyint rounds halves to even, as the drawing does.
        bool near = false;
        for (std::size_t i = 0; i < diagram.Fractions.size() && !near; ++i) {
            const QPoint at(PlotX(kArea.Left, kArea.Right, diagram.PHAt(i), 14),
                            kArea.Bottom - int(std::nearbyint(317 * diagram.Fractions[i][j])));
            near = names[j].adjusted(-30, -30, 30, 30).contains(at);
        }
        QVERIFY2(near, qPrintable(QString::number(j)));
    }
}

// Drawing text needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestSpecies)
#include "tst_species.moc"
