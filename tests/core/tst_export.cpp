// What leaves the program for a lab report, without a window: the CSV text,
// the replayed plot and its picture, the copied results and the printed page.
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "curve/report.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace curve;

// Test table columns hold their values as QVariant, which needs these types known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(TTitrationValues)
Q_DECLARE_METATYPE(TReport)

namespace {

// A cleared canvas of the size the expected pixel positions are counted for, 620 by 397.
TCanvas BlankCanvas()
{
    TCanvas canvas;
    // QImage leaves the pixels of a new image uninitialised, so it is filled before it reaches the
    // canvas.
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.SetImage(blank);
    ClearCanvas(canvas);
    return canvas;
}

TCanvas WorkedPlot()
{
    TCanvas canvas = BlankCanvas();
    PlotTitrationCurve(canvas, ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 25, 0, 0.1, 0.1).Points, 40, 560, 40,
                       357, u"NaOH [ml]"_s);
    return canvas;
}

// Written out by hand, as a title is handed over separately from the canvas: it has to be kept in
// step with the amounts in WorkedPlot().
const QString kWorkedTitle = u"Titration of 25 ml of HCl 0.1M by NaOH 0.1M"_s;

// The pH table's first row as the window shows it.
TReport FirstRowReport()
{
    TReport report;
    report.Heading = u"pH calculation: Strong acid-base solution."_s;
    // Tests change these lines by position: index 2 is the acid's concentration, index 4 the
    // base's volume. ResultsText is expected to drop the colon after "Acid" and "Base".
    report.Inputs = {
        {u"Acid:"_s, u"HCl"_s, {}},  {u"Volume"_s, u"25"_s, u"ml"_s}, {u"Concentration"_s, u"0.1"_s, u"M"_s},
        {u"Base:"_s, u"NaOH"_s, {}}, {u"Volume"_s, u"20"_s, u"ml"_s}, {u"Concentration"_s, u"0.1"_s, u"M"_s}};
    // The values agree with each other: 0.0025 - 0.002 = 0.0005 Mol of H+ is left in 45 ml, which
    // is 0.01111 Mol/L and a pH of 1.95. The last line has a label but no value, which is how a
    // result that is not shown is held; one test fills it in through Results.last().
    report.Results = {{u"Acid volume"_s, u"25"_s, u"ml"_s},
                      {u"Base volume"_s, u"20"_s, u"ml"_s},
                      {u"Total volume"_s, u"45"_s, u"ml"_s},
                      {u"Acid amount"_s, u"0.0025"_s, u"Mol"_s},
                      {u"Base amount"_s, u"0.002"_s, u"Mol"_s},
                      {u"Total H\u207A amount"_s, u"0.0025"_s, u"Mol"_s},
                      {u"Total OH\u207B amount"_s, u"0.002"_s, u"Mol"_s},
                      {u"H\u207A concentration"_s, u"0.01111"_s, u"Mol/L"_s},
                      {u"OH\u207B concentration"_s, u"0"_s, u"Mol/L"_s},
                      {u"Solution pH"_s, u"1.95"_s, {}},
                      {u"Solution pOH"_s, {}, {}}};
    report.Explanation = {u"All OH\u207B ions combine with H\u207A ions to give H\u2082O."_s,
                          u"There are 0.0005 Mol of H\u207A ions left. The solution is acidic."_s};
    return report;
}

// A PDF writer on a buffer, A4 portrait at 1200 dpi with 15 mm margins unless told otherwise.
struct TPdf
{
    explicit TPdf(const QPageSize &size = QPageSize(QPageSize::A4),
                  QPageLayout::Orientation orientation = QPageLayout::Portrait, qreal marginMm = 15, int dpi = 1200)
        : writer(&buffer)
    {
        // The writer so far holds just a pointer to the buffer; it is opened here so that it can
        // take data as soon as a test paints.
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(dpi);
        writer.setPageLayout(
            QPageLayout(size, orientation, QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    }
    // The printable area in device units. Its corner is (0, 0) and not the margin, because a
    // painter on the writer has its origin at the top left of the area inside the margins.
    QRectF area() const
    {
        return QRectF(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(writer.resolution()).size()));
    }
    // Must be declared before the writer: members are built in this order and destroyed in
    // reverse, so the buffer exists for as long as the writer points to it.
    QBuffer buffer;
    QPdfWriter writer;
};

// The position in this list is the part number in the messages of pageLayout(): 0 is the heading,
// 2 the plot, 5 the explanation.
QList<QRectF> Parts(const TPageLayout &layout)
{
    return {layout.Heading, layout.Date, layout.Plot, layout.Inputs, layout.Results, layout.Explanation};
}

// The page keeps the pointer and not a copy, so the canvas has to outlive it. A null pointer makes
// a page without a plot.
TReportPage WorkedPage(const TCanvas *plot)
{
    TReportPage page;
    page.Report = FirstRowReport();
    page.Plot = plot;
    page.PlotTitle = kWorkedTitle;
    page.Date = u"Acidora, 22 December 2026"_s;
    return page;
}

} // namespace

// Most slots start from the same example, 25 ml of HCl titrated by NaOH. Changing WorkedPlot() or
// FirstRowReport() therefore moves the expected pixels, texts and page measures of several slots
// at once.
class TestExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void csvText_data();
    void csvText();
    void csvFormat_data();
    void csvFormat();
    void replayDrawsEveryCall();
    void replayStartsFromThePicture();
    void blank();
    void picture_data();
    void picture();
    void resultsText_data();
    void resultsText();
    void pageLayout_data();
    void pageLayout();
    void plotShrinksOnlyWhenThePageIsShort();
    void printsOnePage();
    void reportPdf_data();
    void reportPdf();
    void saveTarget_data();
    void saveTarget();
};

// Expected texts have CR LF after every line, the last included, and numbers without trailing
// zeros: 7.0 is written as 7, and 1.0346053 as 1.0346.
void TestExport::csvText_data()
{
    QTest::addColumn<TTitrationValues>("points");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<int>("volumeDecimals");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("text");

    QTest::newRow("computed curve, 1 ml steps")
        << TTitrationValues{{0, 1.0}, {1, 1.0346053210643}, {25, 7.0}, {26, 11.2922560713564}} << u"NaOH"_s
        << kCurveVolumeDecimals << QChar(u'.')
        << u"Volume of NaOH added [ml],pH\r\n0,1\r\n1,1.0346\r\n25,7\r\n26,11.2923\r\n"_s;
    // Added up 0.1 at a time, the volumes are a little off their step.
    QTest::newRow("live curve, 0.1 ml steps")
        << TTitrationValues{{0.30000000000000004, 1.0105}, {2.9999999999999996, 1.1}} << u"HCl"_s
        << kSimulationVolumeDecimals << QChar(u'.') << u"Volume of HCl added [ml],pH\r\n0.3,1.0105\r\n3,1.1\r\n"_s;
    // With a decimal comma, a comma between fields would make "0,1,1,0035" ambiguous, so the field
    // separator changes together with the decimal sign.
    QTest::newRow("\",\" region: \";\" between fields")
        << TTitrationValues{{0.1, 1.0034605321}, {12.5, 13.5}} << u"NaOH"_s << kSimulationVolumeDecimals << QChar(u',')
        << u"Volume of NaOH added [ml];pH\r\n0,1;1,0035\r\n12,5;13,5\r\n"_s;
    // 1.03125 is exactly half-way at the fourth decimal: away from zero, as every shown number.
    QTest::newRow("exact half rounds up") << TTitrationValues{{1, 1.03125}} << u"NaOH"_s << kCurveVolumeDecimals
                                          << QChar(u'.') << u"Volume of NaOH added [ml],pH\r\n1,1.0313\r\n"_s;
    // -0.00004 rounds to zero at four decimals, and plain formatting of a negative number could
    // leave "-0" behind.
    QTest::newRow("a pH just below 0 has no minus sign")
        << TTitrationValues{{1, -0.00004}} << u"NaOH"_s << kCurveVolumeDecimals << QChar(u'.')
        << u"Volume of NaOH added [ml],pH\r\n1,0\r\n"_s;
    QTest::newRow("no points: the header alone") << TTitrationValues{} << u"Ca(OH)2"_s << kCurveVolumeDecimals
                                                 << QChar(u'.') << u"Volume of Ca(OH)2 added [ml],pH\r\n"_s;
    // The decimal comma makes ";" the separator here, so the titrant's name contains both
    // characters that force quoting. The whole field is put in quotes and each quote inside it is
    // doubled; the pH field needs none.
    QTest::newRow("a field with the separator or a quote is quoted")
        << TTitrationValues{} << u"A;B \"x\""_s << kCurveVolumeDecimals << QChar(u',')
        << u"\"Volume of A;B \"\"x\"\" added [ml]\";pH\r\n"_s;
}

void TestExport::csvText()
{
    QFETCH(TTitrationValues, points);
    QFETCH(QString, titrant);
    QFETCH(int, volumeDecimals);
    QFETCH(QChar, decimal);
    QFETCH(QString, text);
    // The acid is fixed to HCl while the titrant varies, which shows that the header takes its
    // name from the titrant alone.
    QCOMPARE(CsvText({points, u"HCl"_s, titrant, volumeDecimals}, CsvFormatFor(decimal)), text);
}

void TestExport::csvFormat_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("field");
    QTest::newRow("point") << QChar(u'.') << QChar(u',');
    QTest::newRow("comma") << QChar(u',') << QChar(u';');
    // Only a decimal comma clashes with the field comma. Any other sign, such as this Arabic one,
    // is passed on as it is and keeps "," between the fields.
    QTest::newRow("another separator keeps the comma") << QChar(u'\u066B') << QChar(u',');
}

void TestExport::csvFormat()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, field);
    QCOMPARE(CsvFormatFor(decimal).Field, field);
    QCOMPARE(CsvFormatFor(decimal).Decimal, decimal);
}

// The saved and printed plot is this replay: every call since the last clear,
// drawn again at any scale.
void TestExport::replayDrawsEveryCall()
{
    const TCanvas canvas = WorkedPlot();
    QImage replayed(canvas.Width() * 2, canvas.Height() * 2, QImage::Format_RGB32);
    // Red occurs nowhere in the plot, so a pixel that is still red after the replay was never
    // painted.
    replayed.fill(Qt::red);
    {
        QPainter painter(&replayed);
        // One canvas pixel becomes a block of 2 by 2, so the canvas point (x, y) is looked up at
        // (2x, 2y) below.
        painter.scale(2, 2);
        canvas.Replay(painter);
    }
    auto at = [&replayed](int x, int y) { return colour::FromRgb(replayed.pixel(x, y)); };
    // The clear covers all, its frame included; nothing is left unpainted.
    int unpainted = 0;
    // Counted first and compared once, so that a failure reports how many pixels were missed.
    for (int y = 0; y < replayed.height(); ++y)
        for (int x = 0; x < replayed.width(); ++x)
            unpainted += at(x, y) == colour::kRed ? 1 : 0;
    QCOMPARE(unpainted, 0);
    QCOMPARE(at(0, 0), colour::kBlack);
    // The far corner proves that the frame was scaled with the rest: a replay at single size would
    // end at (619, 396).
    QCOMPARE(at(replayed.width() - 1, replayed.height() - 1), colour::kBlack);
    // An empty spot inside the axes, well away from the curve and the guides.
    QCOMPARE(at(2 * 300, 2 * 100), colour::kWhite);
    // The curve's first segment runs level along row 334 from x 40 to 53.
    QCOMPARE(at(2 * 47, 2 * 334), colour::kGreen);
    // A dot of the pH 7 guide, set pixel by pixel: row 199, every third column.
    QCOMPARE(canvas.Pixel(100, 199), colour::kBlack);
    QCOMPARE(at(2 * 100, 2 * 199), colour::kBlack);
    // The next column lies in the gap between two dots. It must stay white, or the dotted guide
    // would have turned into a solid line at the larger scale.
    QCOMPARE(at(2 * 101, 2 * 199), colour::kWhite);
    // The y label "pH" at (6, 6).
    int ink = 0;
    // The rows and columns 12 to 39 are the canvas square from 6 to 19, doubled. Dark pixels are
    // counted instead of compared one by one, because the shapes of the letters depend on the
    // font.
    for (int y = 12; y < 40; ++y)
        for (int x = 12; x < 40; ++x)
            ink += qGray(replayed.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY(ink > 20);
}

// A picture set on the canvas lies under what is drawn on it.
void TestExport::replayStartsFromThePicture()
{
    TCanvas canvas;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    canvas.SetImage(picture);
    canvas.SetPenColour(colour::kGreen);
    canvas.Line(0, 10, 39, 10);
    QImage replayed(40, 30, QImage::Format_RGB32);
    // The red again shows up where the replay paints nothing, here if the blue picture were left
    // out and just the line drawn.
    replayed.fill(Qt::red);
    {
        QPainter painter(&replayed);
        canvas.Replay(painter);
    }
    QCOMPARE(colour::FromRgb(replayed.pixel(20, 25)), colour::kBlue);
    QCOMPARE(colour::FromRgb(replayed.pixel(20, 10)), colour::kGreen);
}

void TestExport::blank()
{
    TCanvas canvas;
    QImage white(100, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    canvas.SetImage(white);
    QVERIFY(canvas.Blank());
    canvas.Line(1, 1, 10, 10);
    QVERIFY(!canvas.Blank());
    // A clear counts as blank although it draws a black frame, so Blank() cannot simply mean that
    // all pixels are white.
    ClearCanvas(canvas);
    QVERIFY(canvas.Blank());
    // One pixel short of the whole bitmap leaves what was there.
    canvas.SetPixel(99, 79, colour::kBlack);
    // The right and bottom bounds are exclusive: on the bitmap of 100 by 80 this covers rows 0 to
    // 78 and misses the pixel just set in row 79.
    canvas.Rectangle(0, 0, 100, 79);
    QVERIFY(!canvas.Blank());
    canvas.Rectangle(0, 0, 100, 80);
    QVERIFY(canvas.Blank());
    DrawAxes(canvas, 10, 50, 10, 60, u"x"_s, u"pH"_s);
    QVERIFY(!canvas.Blank());
    // Setting a new picture also starts afresh, whatever was drawn before it.
    canvas.SetImage(white);
    QVERIFY(canvas.Blank());
}

void TestExport::picture_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titleLines");
    QTest::newRow("worked title") << kWorkedTitle << 1;
    QTest::newRow("long title wraps")
        << u"Titration of 25.123456789 ml of H\u2082SeO\u2084 0.123456789M by Ba(OH)\u2082 0.987654321M"_s << 2;
}

void TestExport::picture()
{
    QFETCH(QString, title);
    QFETCH(int, titleLines);
    const TCanvas canvas = WorkedPlot();
    const QSizeF size = CurvePictureSize(canvas, title);
    QCOMPARE(size.width(), 620.0);
    // What the picture has beyond the plot's 397 rows is the band for the title.
    const qreal band = size.height() - 397;
    // The bounds leave room for different fonts: a title of one line may take from 17 up to, but
    // not including, 58 units, one of two lines from 34 up to 75.
    QVERIFY2(band >= 17 * titleLines && band < 17 * (titleLines + 1) + 24, qPrintable(QString::number(band)));

    const QImage image = CurvePictureImage(canvas, title);
    QCOMPARE(image.size(), (size * kPictureScale).toSize());
    // The title stands above the plot, the plot's frame and curve below it, twice as large.
    const int top = static_cast<int>(band) * kPictureScale;
    int dark = 0;
    for (int y = 0; y < top; ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY(dark > 100);
    // Pixel (1, 1) of the plot still belongs to the doubled corner of the frame, so black here
    // shows both the place and the scale of the plot.
    QCOMPARE(qGray(image.pixel(1, top + 1)), 0);
    // The worked curve's first segment runs level along row 334 from x 40 to 53:
    // inside its doubled line the picture has the plot's green.
    QCOMPARE(colour::FromRgb(image.pixel(2 * 47, top + 2 * 334)), colour::kGreen);
}

void TestExport::resultsText_data()
{
    QTest::addColumn<TReport>("report");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasResults");

    // Tabs separate label, value and unit, so a paste into a spreadsheet fills three columns. A
    // line without a unit ends after its value, with no tab left over.
    const QString inputs = u"Acid\tHCl\nVolume\t25\tml\nConcentration\t0.1\tM\nBase\tNaOH\nVolume\t20\tml\n"
                           "Concentration\t0.1\tM\n"_s;
    // The pOH line is missing on purpose: its value is empty in FirstRowReport(), and a line
    // without a value is left out.
    const QString results = u"Acid volume\t25\tml\nBase volume\t20\tml\nTotal volume\t45\tml\n"
                            "Acid amount\t0.0025\tMol\nBase amount\t0.002\tMol\n"
                            "Total H\u207A amount\t0.0025\tMol\nTotal OH\u207B amount\t0.002\tMol\n"
                            "H\u207A concentration\t0.01111\tMol/L\nOH\u207B concentration\t0\tMol/L\n"
                            "Solution pH\t1.95\n"_s;
    const QString explanation = u"All OH\u207B ions combine with H\u207A ions to give H\u2082O.\n"
                                "There are 0.0005 Mol of H\u207A ions left. The solution is acidic.\n"_s;
    const TReport first = FirstRowReport();
    QTest::newRow("first row of the pH table, pOH hidden")
        << first << u"pH calculation: Strong acid-base solution.\n"_s + inputs + results + explanation << true;

    // The second heading goes between the inputs and the results, and filling in the last value
    // brings the pOH line back.
    TReport endPoint = first;
    endPoint.ResultsHeading = u"Values at titration equilibrium point."_s;
    endPoint.Results.last().Value = u"1.3"_s;
    QTest::newRow("heading before the results, pOH shown")
        << endPoint
        << u"pH calculation: Strong acid-base solution.\n"_s + inputs + u"Values at titration equilibrium point.\n"_s +
               results + u"Solution pOH\t1.3\n"_s + explanation
        << true;

    // A "?" is a value like any other and is copied, while the empty base volume takes its whole
    // line away. From index 1 on the results are emptied, so one remaining value must be enough
    // for HasResults.
    TReport hidden = first;
    hidden.Inputs[2].Value = u"?"_s;
    hidden.Inputs[4].Value.clear();
    hidden.Explanation.clear();
    for (qsizetype i = 1; i < hidden.Results.size(); ++i)
        hidden.Results[i].Value.clear();
    QTest::newRow("one result, a hidden concentration and an empty volume")
        << hidden
        << u"pH calculation: Strong acid-base solution.\nAcid\tHCl\nVolume\t25\tml\nConcentration\t?\tM\nBase\tNaOH\n"
           "Concentration\t0.1\tM\nAcid volume\t25\tml\n"_s
        << true;

    // The heading and the inputs are still copied, but without any result value HasResults must
    // say no.
    TReport inputsOnly = first;
    for (TResultLine &line : inputsOnly.Results)
        line.Value.clear();
    inputsOnly.Explanation.clear();
    QTest::newRow("no result yet") << inputsOnly << u"pH calculation: Strong acid-base solution.\n"_s + inputs << false;
}

void TestExport::resultsText()
{
    QFETCH(TReport, report);
    QFETCH(QString, text);
    QFETCH(bool, hasResults);
    QCOMPARE(ResultsText(report), text);
    QCOMPARE(HasResults(report), hasResults);
}

void TestExport::pageLayout_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("withPlot");
    QTest::addColumn<bool>("fullWidthPlot");

    QTest::newRow("A4 portrait") << QPageSize(QPageSize::A4) << QPageLayout::Portrait << true << true;
    QTest::newRow("Letter portrait") << QPageSize(QPageSize::Letter) << QPageLayout::Portrait << true << true;
    // At the full printable width of 267 mm the picture would be at least (397 + 17) / 620 * 267 =
    // 178 mm high. The printable height is 180 mm, so the texts would have no room.
    QTest::newRow("A4 landscape: the plot as high as the page allows")
        << QPageSize(QPageSize::A4) << QPageLayout::Landscape << true << false;
    // Only 118 by 75 mm are printable here. The plot has to stay at least two inches wide, so
    // narrowing it is not enough and the text scale drops below 1.
    QTest::newRow("A6 landscape: the texts shrink")
        << QPageSize(QPageSize::A6) << QPageLayout::Landscape << true << false;
    QTest::newRow("pH calculation: no plot") << QPageSize(QPageSize::A4) << QPageLayout::Portrait << false << false;
}

void TestExport::pageLayout()
{
    QFETCH(QPageSize, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, withPlot);
    QFETCH(bool, fullWidthPlot);
    const TCanvas canvas = WorkedPlot();
    TPdf pdf(size, orientation);
    const TReportPage page = WorkedPage(withPlot ? &canvas : nullptr);
    const TPageLayout layout = LayOutReportPage(page, pdf.writer);
    const QRectF area = pdf.area();

    const QList<QRectF> parts = Parts(layout);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A part that is not on the page, such as the plot of a pH calculation, has an empty
        // rectangle and takes no space.
        if (parts[i].isEmpty())
            continue;
        // Parts may touch each other or the edge: contains() accepts a shared edge, and
        // intersects() does not count one as an overlap.
        QVERIFY2(area.contains(parts[i]), qPrintable(u"part %1 leaves the page"_s.arg(i)));
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].intersects(parts[j]), qPrintable(u"parts %1 and %2 overlap"_s.arg(i).arg(j)));
    }
    // Top to bottom; inputs and results side by side.
    QVERIFY(layout.Heading.bottom() <= layout.Date.top());
    QVERIFY(layout.Date.bottom() <= layout.Inputs.top());
    QCOMPARE(layout.Inputs.top(), layout.Results.top());
    QVERIFY(layout.Inputs.right() <= layout.Results.left());
    QVERIFY(std::max(layout.Inputs.bottom(), layout.Results.bottom()) <= layout.Explanation.top());

    QCOMPARE(layout.Plot.isEmpty(), !withPlot);
    if (withPlot) {
        QVERIFY(layout.Date.bottom() <= layout.Plot.top() && layout.Plot.bottom() <= layout.Inputs.top());
        const QSizeF picture = CurvePictureSize(canvas, kWorkedTitle);
        // The plot may shrink but not be distorted, so its proportions must equal those of the
        // picture, title band included.
        QVERIFY(std::abs(layout.Plot.height() / layout.Plot.width() - picture.height() / picture.width()) < 1e-9);
        // Compared exactly and not within a tolerance: a plot that did not have to shrink takes
        // the width of the area itself.
        QCOMPARE(layout.Plot.width() == area.width(), fullWidthPlot);
        // Large: at least two inches wide whatever the page.
        QVERIFY(layout.Plot.width() >= 2 * pdf.writer.resolution());
        QVERIFY(std::abs(layout.Plot.center().x() - area.center().x()) < 1e-6);
    }
    // A6 is the one size in the table where the texts have to give way as well.
    const bool shrunk = size.id() == QPageSize::A6;
    QCOMPARE(layout.TextScale < 1, shrunk);
}

// The plot fills the width as long as the page is high enough for it; a
// page one point shorter gets a narrower plot. At 72 dpi a device unit is a
// point, the unit of page sizes.
void TestExport::plotShrinksOnlyWhenThePageIsShort()
{
    const TCanvas canvas = WorkedPlot();
    const TReportPage page = WorkedPage(&canvas);
    TPdf tall(QPageSize(QPageSize::A4), QPageLayout::Portrait, 0, 72);
    const TPageLayout full = LayOutReportPage(page, tall.writer);
    QCOMPARE(full.Plot.width(), tall.area().width());
    // The lowest edge of the full layout, rounded up to a whole point, is the smallest page height
    // that still holds everything at full width.
    const QSizeF needed(tall.area().width(), std::ceil(full.Explanation.bottom()));

    TPdf exact(QPageSize(needed, QPageSize::Point), QPageLayout::Portrait, 0, 72);
    // QPageSize may replace a custom size by a standard one that is close to it. The test would
    // then measure another page, so the size is checked first.
    QCOMPARE(exact.area().size(), needed);
    const TPageLayout fits = LayOutReportPage(page, exact.writer);
    QCOMPARE(fits.Plot.width(), exact.area().width());

    TPdf shorter(QPageSize(needed - QSizeF(0, 1), QPageSize::Point), QPageLayout::Portrait, 0, 72);
    const TPageLayout narrower = LayOutReportPage(page, shorter.writer);
    QVERIFY(narrower.Plot.width() < shorter.area().width());
    // The plot gives way first; the texts keep their size as long as narrowing the plot is enough.
    QCOMPARE(narrower.TextScale, 1.0);
}

void TestExport::printsOnePage()
{
    const TCanvas canvas = WorkedPlot();
    TPdf pdf;
    QVERIFY(PrintReportPage(pdf.writer, WorkedPage(&canvas)));
    const QByteArray file = pdf.buffer.data();
    QVERIFY(file.startsWith("%PDF"));
    // /Count in the page tree of a PDF is its number of pages.
    QVERIFY(file.contains("/Count 1"));
}

void TestExport::reportPdf_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    // The media box is the whole sheet in points, margins included, and for landscape it has width
    // and height exchanged.
    QTest::addColumn<QByteArray>("mediaBox");
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QPageLayout::Portrait
                        << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
    QTest::newRow("Letter, landscape") << QPageSize(QPageSize::Letter) << QPageLayout::Landscape
                                       << QByteArray("/MediaBox [0 0 792.000000 612.000000]");
}

// The page made in memory for a PDF file: whole, on the paper chosen in the
// print dialog, laid out as on a printer with that paper.
void TestExport::reportPdf()
{
    QFETCH(QPageSize, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QByteArray, mediaBox);
    const TCanvas canvas = WorkedPlot();
    const TReportPage page = WorkedPage(&canvas);
    const QPageLayout layout(size, orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QByteArray pdf = ReportPdf(page, layout, 1200, u"titration-HCl-by-NaOH"_s);
    QVERIFY(pdf.startsWith("%PDF"));
    // The end marker is written last, so finding it shows that the document was finished. A line
    // end may follow it, hence trimmed().
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.contains("/Count 1"));
    QVERIFY2(pdf.contains(mediaBox), pdf.mid(pdf.indexOf("MediaBox") - 10, 60).constData());
    // The same bytes as the page printed on a PDF writer of that layout.
    TPdf direct(size, orientation, 15, 1200);
    // Title and creator are stored in the file, so they must match those in the result of
    // ReportPdf, or the sizes below would differ.
    direct.writer.setTitle(u"titration-HCl-by-NaOH"_s);
    direct.writer.setCreator(u"Acidora"_s);
    QVERIFY(PrintReportPage(direct.writer, page));
    const auto content = [](const QByteArray &file) {
        // Without the creation date, which differs from one second to the next.
        QByteArray kept;
        for (const QByteArray &line : file.split('\n')) {
            if (!line.contains("CreationDate"))
                kept += line + '\n';
        }
        return kept;
    };
    // Sizes are compared, not contents, after the date line was dropped from both.
    QCOMPARE(content(pdf).size(), content(direct.buffer.data()).size());
}

// "chosen" and "type" are positions in the list that saveTarget() offers: 0 is png and 1 is svg. A
// recognised suffix in the typed name wins over the chosen type; otherwise the chosen type's
// suffix is added and nothing typed is removed.
void TestExport::saveTarget_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qsizetype>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<qsizetype>("type");
    QTest::newRow("the chosen type's suffix") << u"/d/curve.svg"_s << qsizetype(1) << u"/d/curve.svg"_s << qsizetype(1);
    QTest::newRow("another suffix: the chosen type's is added")
        << u"/d/curve.txt"_s << qsizetype(1) << u"/d/curve.txt.svg"_s << qsizetype(1);
    QTest::newRow("no suffix") << u"/d/curve"_s << qsizetype(0) << u"/d/curve.png"_s << qsizetype(0);
    // The name keeps its capitals; just the comparison with the offered suffixes ignores case.
    QTest::newRow("an offered suffix, in capitals, gives its type")
        << u"/d/CURVE.SVG"_s << qsizetype(0) << u"/d/CURVE.SVG"_s << qsizetype(1);
    QTest::newRow("a picture type that is not offered")
        << u"/d/curve.jpg"_s << qsizetype(0) << u"/d/curve.jpg.png"_s << qsizetype(0);
    QTest::newRow("the suffix alone is a name, not a suffix")
        << u"/d/.png"_s << qsizetype(1) << u"/d/.png.svg"_s << qsizetype(1);
    QTest::newRow("one letter before the suffix") << u"/d/a.png"_s << qsizetype(1) << u"/d/a.png"_s << qsizetype(0);
    // The dot must come after the last slash, or a folder's name would decide the type of the file
    // in it.
    QTest::newRow("a folder's name is no suffix")
        << u"/d/set.svg/curve"_s << qsizetype(1) << u"/d/set.svg/curve.svg"_s << qsizetype(1);
    QTest::newRow("a suffix without its dot")
        << u"/d/curvesvg"_s << qsizetype(0) << u"/d/curvesvg.png"_s << qsizetype(0);
}

void TestExport::saveTarget()
{
    QFETCH(QString, typed);
    QFETCH(qsizetype, chosen);
    QFETCH(QString, written);
    QFETCH(qsizetype, type);
    const TSaveTarget target = SaveTarget(typed, {u"png"_s, u"svg"_s}, chosen);
    QCOMPARE(target.FileName, written);
    QCOMPARE(target.Type, type);
}

// Drawing titles and labels needs fonts, so this test runs with a GUI application and not the
// guiless one.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
