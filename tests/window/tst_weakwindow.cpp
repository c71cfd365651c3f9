// Weak acids and bases in the window: the lists, the titles, the pH command,
// the curve and the simulation's stop, and what is copied.
#include "app/editfield.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/weakneutralise.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "curve/plotmarks.h"
#include "simulation/randomdraw.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

// Adds nothing of its own: the window, the recording platform and the helpers such as choose,
// fill, press and runToEnd come from TWindowTest.
struct TWeak : TWindowTest
{
};

QString Text(double value)
{
    // Seventeen significant digits bring any double back unchanged when the text is read again.
    // stopWindowEdge types amounts that differ in the last bit only, so fewer digits would merge
    // its neighbouring cases.
    return QString::number(value, 'g', 17);
}

} // namespace

// Qt Test runs a function once for each row that the slot of the same name with _data adds. QFETCH
// finds a column by its name and needs the very type given to addColumn, so a column and its fetch
// must be changed together. The functions that need a window open a new one for each row, so no
// choice or drawn curve carries over.
class TestWeakWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the separators hold for all of
    // them. The tests type and expect numbers with a point, such as 12.5.
    void initTestCase() { SetRegional({u'.', u','}); }
    void listsHoldWeakPartners();
    void titles_data();
    void titles();
    void pHCommand_data();
    void pHCommand();
    void curve_data();
    void curve();
    void curveTooLong();
    void simulationStops_data();
    void simulationStops();
    void stopWindowEdge_data();
    void stopWindowEdge();
    void diluteRunsStopAtEquivalence_data();
    void diluteRunsStopAtEquivalence();
    void hiddenConcentrationGame_data();
    void hiddenConcentrationGame();
};

void TestWeakWindow::listsHoldWeakPartners()
{
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The separator's index is the number of strong partners before it. For the acids it is 7, so
    // the five weak ones stand at 8 to 12 and the next separator at 13; for the bases it is 9, the
    // three weak ones stand at 10 to 12 and the next separator again at 13. A partner added to
    // either group shifts these numbers.
    const struct
    {
        QComboBox *list;
        int separator;
        QStringList shown;
        QStringList plain;
        QStringList tips;
    } lists[] = {
        {w.cobAcids,
         7,
         {u"CH₃COOH"_s, u"HCOOH"_s, u"C₆H₅COOH"_s, u"HF"_s, u"HClO"_s},
         {u"CH3COOH"_s, u"HCOOH"_s, u"C6H5COOH"_s, u"HF"_s, u"HClO"_s},
         {u"acetic acid, weak acid, pKa 4.76"_s, u"formic acid, weak acid, pKa 3.75"_s,
          u"benzoic acid, weak acid, pKa 4.20"_s, u"hydrofluoric acid, weak acid, pKa 3.17"_s,
          u"hypochlorous acid, weak acid, pKa 7.53"_s}},
        {w.cobBases,
         9,
         {u"NH₃"_s, u"CH₃NH₂"_s, u"C₅H₅N"_s},
         {u"NH3"_s, u"CH3NH2"_s, u"C5H5N"_s},
         {u"ammonia, weak base, pKb 4.75"_s, u"methylamine, weak base, pKb 3.36"_s,
          u"pyridine, weak base, pKb 8.77"_s}},
    };
    for (const auto &l : lists) {
        // The list shows subscripts while the string list beside it holds plain formulas. Both use
        // the same index, and the separators take up an index too, so a chosen position can be
        // used in either without a correction.
        const QStringList &formulas = l.list == w.cobAcids ? w.aAcids : w.aBases;
        // The polyprotic partners follow behind another separator.
        QCOMPARE(l.list->itemData(l.separator + 1 + static_cast<int>(l.shown.size()), Qt::AccessibleDescriptionRole)
                     .toString(),
                 u"separator"_s);
        // Filling in the further partners must not move the choice away from the first item.
        QCOMPARE(l.list->currentIndex(), 0);
        // A separator, which no one can choose, then the weak partners.
        QCOMPARE(l.list->itemData(l.separator, Qt::AccessibleDescriptionRole).toString(), u"separator"_s);
        QVERIFY(!(l.list->model()->flags(l.list->model()->index(l.separator, 0)) & Qt::ItemIsEnabled));
        for (qsizetype i = 0; i < l.shown.size(); ++i) {
            const int at = l.separator + 1 + static_cast<int>(i);
            QCOMPARE(l.list->itemText(at), l.shown[i]);
            QCOMPARE(formulas[at], l.plain[i]);
            // The constants are written with two decimals, trailing zero included, as in 4.20 for
            // benzoic acid.
            QCOMPARE(l.list->itemData(at, Qt::ToolTipRole).toString(), l.tips[i]);
        }
        // The designed items have no tooltip.
        QVERIFY(l.list->itemData(0, Qt::ToolTipRole).isNull());
    }
}

// A title of the pH calculation names the acid first in both directions, as the weak base row with
// the direction turned round shows. The titles of the curve and the simulation name the partner in
// the flask first and the titrant after "by", so the same pair changes places with the direction.
void TestWeakWindow::titles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("title");
    QTest::newRow("pH, weak acid") << u"mCalculationPH"_s << false << u"CH3COOH"_s << u"NaOH"_s
                                   << u"pH calculation: Weak acid and strong base."_s;
    QTest::newRow("pH, weak base") << u"mCalculationPH"_s << true << u"HCl"_s << u"NH3"_s
                                   << u"pH calculation: Strong acid and weak base."_s;
    QTest::newRow("pH, both weak") << u"mCalculationPH"_s << false << u"HF"_s << u"C5H5N"_s
                                   << u"pH calculation: Weak acid and weak base."_s;
    // With two strong partners the pH title is one fixed phrase. It doesn't follow the "acid and
    // base" pattern of the rows above, so it needs a case of its own.
    QTest::newRow("pH, both strong: designed") << u"mCalculationPH"_s << false << u"H2SO4"_s << u"Ca(OH)2"_s
                                               << u"pH calculation: Strong acid-base solution."_s;
    QTest::newRow("curve ab, weak acid") << u"mCalculationCurve"_s << false << u"CH3COOH"_s << u"NaOH"_s
                                         << u"Titration curve: Weak acid by strong base."_s;
    QTest::newRow("curve ab, weak base") << u"mCalculationCurve"_s << false << u"HCl"_s << u"NH3"_s
                                         << u"Titration curve: Strong acid by weak base."_s;
    QTest::newRow("curve ba, weak base") << u"mCalculationCurve"_s << true << u"HCl"_s << u"NH3"_s
                                         << u"Titration curve: Weak base by strong acid."_s;
    QTest::newRow("curve ba, weak acid") << u"mCalculationCurve"_s << true << u"HCOOH"_s << u"KOH"_s
                                         << u"Titration curve: Strong base by weak acid."_s;
    QTest::newRow("simulation ab, both weak") << u"mCalculationSimul"_s << false << u"HClO"_s << u"CH3NH2"_s
                                              << u"Titration simulation: Weak acid by weak base."_s;
    QTest::newRow("simulation ba, both weak") << u"mCalculationSimul"_s << true << u"HClO"_s << u"CH3NH2"_s
                                              << u"Titration simulation: Weak base by weak acid."_s;
    QTest::newRow("simulation ba, both strong: designed") << u"mCalculationSimul"_s << true << u"HI"_s << u"LiOH"_s
                                                          << u"Titration simulation: Strong base by strong acid."_s;
}

void TestWeakWindow::titles()
{
    QFETCH(QString, mode);
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, title);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The mode comes first, then the direction, then the partners, so the title must follow a
    // change of partners inside a mode and not just a change of mode.
    t.item(mode)->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    // Chosen in the mode: the list's handler names the partners...
    t.choose(acid, base);
    QCOMPARE(w.stTitle->text(), title);
    // ...and the mode keeps them when chosen again.
    t.item(mode)->trigger();
    QCOMPARE(w.stTitle->text(), title);
    // Back to the designed partners, the designed title.
    t.choose(u"HCl"_s, u"NaOH"_s);
    // The first letter is left out so that both "Weak" and "weak" are caught.
    QVERIFY(!w.stTitle->text().contains(u"eak"_s));
    // The direction items keep their designed texts.
    QCOMPARE(w.mOptionsTitrationAB->text(), u"Strong acid by strong base"_s);
    QCOMPARE(w.mOptionsTitrationBA->text(), u"Strong base by strong acid"_s);
}

// The two amounts count what the acid can give and the base can take, not the free ions. Half
// neutralised, the flask holds 25 ml x 0.1 M = 0.0025 mol of H+ and has received 12.5 ml x 0.1 M =
// 0.00125 mol of OH-. Acid and acetate are then equal, so the pH is the pKa, 4.76.
void TestWeakWindow::pHCommand_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("vol2");
    QTest::addColumn<QString>("pH");
    QTest::addColumn<QString>("pOH"); // empty: hidden
    QTest::addColumn<QString>("qtyH");
    QTest::addColumn<QString>("qtyOH");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<std::int32_t>("colour");
    // 25 ml of 0.1 M in the flask, the titrant 0.1 M.
    QTest::newRow("acetic acid, half neutralised")
        << false << u"CH3COOH"_s << u"NaOH"_s << u"12.5"_s << u"4.76"_s << QString() << u"0.0025"_s << u"0.00125"_s
        << u"Buffer (acid : base = 1 : 1): pH = pKa = 4.76."_s << colour::kRed;
    // 0.0025 mol of acetate in 50 ml is 0.05 M. Its pKb is 14 - 4.76 = 9.24, so the pOH is about
    // (9.24 + 1.30) / 2 = 5.27 and the pH 8.73. The pOH field shows in this row because the
    // solution is basic.
    QTest::newRow("acetic acid at the equivalence")
        << false << u"CH3COOH"_s << u"NaOH"_s << u"25"_s << u"8.73"_s << u"5.27"_s << u"0.0025"_s << u"0.0025"_s
        << u"Acetate, a weak base, takes H⁺ from water: the solution is basic."_s << colour::kBlue;
    // An empty titrant volume counts as 0 ml. In 0.1 M ammonia with pKb 4.75 about 0.00132 mol/l
    // has taken H+, which is the 1.32 % of the second line and gives pOH 2.88.
    QTest::newRow("ammonia alone, titrant volume empty")
        << true << u"HCl"_s << u"NH3"_s << QString() << u"11.12"_s << u"2.88"_s << u"0"_s << u"0.0025"_s
        << u"1.32 % of it has taken H⁺. The solution is basic."_s << colour::kBlue;
    // 12.5 ml x 0.1 M x 2 gives 0.0025 mol of H+, enough for all the ammonia. The ammonium left is
    // 0.0025 mol in 37.5 ml, about 0.067 M, and with pKa 9.25 that makes pH 5.21. Counting one H+
    // per unit would leave a buffer at 9.25 instead.
    QTest::newRow("ammonia with H2SO4: two H+ per unit")
        << true << u"H2SO4"_s << u"NH3"_s << u"12.5"_s << u"5.21"_s << QString() << u"0.0025"_s << u"0.0025"_s
        << u"Ammonium, a weak acid, gives H⁺ to water: the solution is acidic."_s << colour::kRed;
}

void TestWeakWindow::pHCommand()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, vol2);
    QFETCH(QString, pH);
    QFETCH(QString, pOH);
    QFETCH(QString, qtyH);
    QFETCH(QString, qtyOH);
    QFETCH(QString, line2);
    QFETCH(std::int32_t, colour);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    // The flask's volume and concentration come first and the titrant's second, whichever of the
    // two is the acid.
    t.fill(u"25"_s, u"0.1"_s, vol2, u"0.1"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.edPH->text(), pH);
    QCOMPARE(w.edPOH->isVisible(), !pOH.isEmpty());
    if (!pOH.isEmpty())
        QCOMPARE(w.edPOH->text(), pOH);
    QCOMPARE(w.edTitQtyH->text(), qtyH);
    QCOMPARE(w.edTitQtyOH->text(), qtyOH);
    // The free ions, both shown: their product is water's.
    const double h = StrToFloat(w.edTitConcH->text());
    // The expected texts are built from the unrounded rPH. Working back from the shown pH with its
    // two decimals would give other digits in the concentrations.
    QCOMPARE(w.edTitConcH->text(), FormatReal(std::pow(10.0, -w.rPH), -1));
    QCOMPARE(w.edTitConcOH->text(), FormatReal(std::pow(10.0, w.rPH - 14), -1));
    QVERIFY(h >= 0);
    const QStringList lines = w.edDetails->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1], line2);
    QCOMPARE(w.iLiquidColour, colour);
    // The flask holds both solutions, and an empty titrant field adds nothing: 25 ml for ammonia
    // alone, 50 ml at the acetic acid's equivalence.
    const double content = 25 + (vol2.isEmpty() ? 0 : StrToFloat(vol2));
    QVERIFY(t.flaskShows(content, colour));
}

void TestWeakWindow::curve_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("equivalence");
    QTest::addColumn<QString>("pH");
    QTest::addColumn<std::int32_t>("colour");
    QTest::addColumn<QString>("halfPH");
    QTest::addColumn<QString>("pk");
    // 25 ml of 0.1 M, titrant 0.1 M: points 0 to 38 ml.
    QTest::newRow("acetic acid by NaOH") << false << u"CH3COOH"_s << u"NaOH"_s << 39 << u"25"_s << u"8.73"_s
                                         << colour::kBlue << u"4.76"_s << u"pKa of CH₃COOH\t4.76\n"_s;
    QTest::newRow("ammonia by HCl") << true << u"HCl"_s << u"NH3"_s << 39 << u"25"_s << u"5.28"_s << colour::kRed
                                    << u"9.25"_s << u"pKb of NH₃\t4.75\n"_s;
    QTest::newRow("ammonia by H2SO4: equivalence at half the volume")
        << true << u"H2SO4"_s << u"NH3"_s << 20 << u"12.5"_s << u"5.21"_s << colour::kRed << u"9.25"_s
        << u"pKb of NH₃\t4.75\n"_s;
}

void TestWeakWindow::curve()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(int, points);
    QFETCH(QString, equivalence);
    QFETCH(QString, pH);
    QFETCH(std::int32_t, colour);
    QFETCH(QString, halfPH);
    QFETCH(QString, pk);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    // The titrant's volume stays empty, since the curve works out by itself how far to go.
    t.fill(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    // The same 1 ml steps, on to 1.5 times the equivalence volume.
    const double equivalenceVolume = StrToFloat(equivalence);
    QCOMPARE(int(w.Plot().Curve().size()), points);
    QCOMPARE(w.Plot().Curve().front().Volume, 0.0);
    // Together the two checks pin the last point to the first whole millilitre at or past 1.5
    // times the equivalence. For 25 ml, 38 passes both; 37 would fail the first and 39 the second.
    QVERIFY(w.Plot().Curve().back().Volume >= 1.5 * equivalenceVolume);
    QVERIFY(w.Plot().Curve().back().Volume - 1 < 1.5 * equivalenceVolume);
    // The equivalence point's values, whose pH is not 7, in its pH's colour.
    QVERIFY(w.laEndPoint->isVisible());
    // The result fields are tied to acid and base, not to flask and titrant, so the titrant's
    // volume is found in the acid's field when the base is in the flask.
    QCOMPARE((baseByAcid ? w.edTitVolAcid : w.edTitVolBase)->text(), equivalence);
    QCOMPARE(w.edPH->text(), pH);
    QCOMPARE(w.iLiquidColour, colour);
    QVERIFY(t.flaskShows(25 + equivalenceVolume, colour));
    // The marks, ready to be drawn, and what the copied results add.
    QVERIFY(w.Plot().CurveMarks().Valid);
    QCOMPARE(FormatReal(w.Plot().CurveMarks().Equivalence.PH, 2), pH);
    QVERIFY(w.Plot().CurveMarks().HasHalfEquivalence);
    QCOMPARE(w.Plot().CurveMarks().HalfEquivalence.Volume, equivalenceVolume / 2);
    QCOMPARE(FormatReal(w.Plot().CurveMarks().HalfEquivalence.PH, 2), halfPH);
    w.acCopyResults->trigger();
    // The recorder keeps each text copied, so a size of one also proves that the command copies
    // once.
    QCOMPARE(t.platform.copiedTexts.size(), 1);
    const QString copied = t.platform.copiedTexts.front();
    QVERIFY2(copied.contains(pk), qPrintable(copied));
    QVERIFY(copied.contains(u"Half-equivalence volume\t%1\tml\n"_s.arg(FormatReal(equivalenceVolume / 2, 2))));
    QVERIFY(copied.contains(u"pH at half equivalence\t%1\n"_s.arg(halfPH)));
    QVERIFY(copied.contains(w.stTitle->text()));
    // The data saved are the points drawn, under the titrant's formula.
    QCOMPARE(w.Plot().Plotted().Points.size(), w.Plot().Curve().size());
    const QString csv = curve::CsvText(w.Plot().Plotted(), curve::CsvFormatFor(u'.'));
    // The file's header uses the plain formula, H2SO4 without subscripts, whereas the copied
    // results and the plot's caption show them.
    QVERIFY(csv.startsWith(u"Volume of %1 added [ml],pH\r\n"_s.arg(baseByAcid ? acid : base)));
    // A screen reader hears the chosen weak partner and the marked points.
    QCOMPARE(w.cobAcids->accessibleDescription(),
             baseByAcid ? u"In the burette"_s : u"In the flask; acetic acid, weak acid, pKa 4.76"_s);
    // A base's half mark names 14 - pKb, as its tooltip names pKb.
    const QString rule = baseByAcid ? u"pH = 14 − pKb"_s : u"pH = pKa"_s;
    // For acetic acid the ending reads "pH 8.73 at the equivalence; half equivalence at 12.5 ml,
    // pH 4.76: pH = pKa = 4.76". The third argument is used twice, once as the pH and once as the
    // value behind the rule. All four go in with one call, so text already inserted isn't searched
    // for place markers again.
    QVERIFY2(w.imCurve->accessibleDescription().endsWith(
                 u"; pH %1 at the equivalence; half equivalence at %2 ml, pH %3: %4 = %3"_s.arg(
                     pH, FormatReal(equivalenceVolume / 2, 2), halfPH, rule)),
             qPrintable(w.imCurve->accessibleDescription()));
    // The half-equivalence point is marked, where pH = pKa; with the mark chosen the equivalence point too.
    auto plot = [&w, baseByAcid](const curve::TPlotMarks &marks) {
        // Draws the same curve again with the marks given, for a comparison pixel by pixel. The
        // canvas starts as a copy of the picture on screen, its marks included, so a result
        // without marks can differ only if plotting wipes what was there before.
        curve::TCanvas canvas;
        canvas.SetImage(w.imCurve->Canvas().Image());
        curve::TPlotExtras extras;
        extras.Marks = marks;
        curve::PlotTitrationCurve(canvas, w.Plot().Curve(), w.iGraphLeft, w.iGraphRight, w.iGraphTop, w.iGraphBottom,
                                  (baseByAcid ? w.cobAcids : w.cobBases)->currentText() + u" [ml]"_s, extras);
        return canvas.Image();
    };
    const curve::TPlotMark atEquivalence{equivalenceVolume, w.rPH,
                                         curve::EquivalenceLabel(equivalenceVolume, w.rPH, u'.')};
    // The mark is placed by the unrounded pH and only its label uses the two decimals. Placing it
    // by the rounded value could move it by a pixel and break the comparison.
    const curve::TPlotMark atHalf{equivalenceVolume / 2, w.Plot().CurveMarks().HalfEquivalence.PH,
                                  u"%1 ml, %2 = %3"_s.arg(FormatReal(equivalenceVolume / 2, 2, u'.'), rule, halfPH)};
    QVERIFY(w.imCurve->Canvas().Image() == plot({atHalf}));
    // Shows that a mark changes the picture at all; without this the comparison above would pass
    // even if marks were never drawn.
    QVERIFY(w.imCurve->Canvas().Image() != plot({}));
    w.acMarkEquivalence->trigger();
    // The equivalence mark comes before the half-way mark. Triggering the same action again takes
    // it away and leaves the half-way mark, which doesn't depend on that choice.
    QVERIFY(w.imCurve->Canvas().Image() == plot({atEquivalence, atHalf}));
    w.acMarkEquivalence->trigger();
    QVERIFY(w.imCurve->Canvas().Image() == plot({atHalf}));
    // A new input clears the marks with the plot.
    t.type(w.edVol1, u"20"_s);
    QVERIFY(!w.Plot().CurveMarks().Valid);
}

// 10 ml of 1 M acid holds 0.01 mol, and a 0.00001 M titrant needs 1000 litres for it. In steps of
// 1 ml that would be over a million points, so the command answers with one box and leaves no
// curve, no pH and no marks.
void TestWeakWindow::curveTooLong()
{
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.fill(u"10"_s, u"1"_s, {}, u"0.00001"_s);
    t.press();
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY(t.platform.boxes[0].text.contains(u"too dilute"_s));
    QVERIFY(w.Plot().Curve().empty());
    QVERIFY(w.edPH->text().isEmpty());
    QVERIFY(!w.Plot().CurveMarks().Valid);
}

// A tick adds 0.1 ml, so 250 ticks are 25 ml. The 100 ml flask has room for 75 ml more, which is
// 750 ticks, and tick 751 overfills it. Where the volume is typed, the concentration shown at the
// end follows from it: 20 ml x 0.1 M / 25 ml = 0.08 M, and twice that, 0.16 M, with two H+ per
// unit.
void TestWeakWindow::simulationStops_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("conc1"); // with the concentration typed
    QTest::addColumn<QString>("vol2");  // with the equivalence volume typed
    QTest::addColumn<int>("ticks");     // -1: no stop at the equivalence, the flask fills
    QTest::addColumn<QString>("shown");
    // 25 ml in the 100 ml flask, the titrant 0.1 M; the flask is full after 751 ticks.
    QTest::newRow("acetic acid, equivalence typed as 25 ml")
        << false << u"mOptionsSimulationUVol"_s << u"CH3COOH"_s << u"NaOH"_s << QString() << u"25"_s << 250 << u"0.1"_s;
    QTest::newRow("ammonia, equivalence typed as 20 ml")
        << true << u"mOptionsSimulationUVol"_s << u"HCl"_s << u"NH3"_s << QString() << u"20"_s << 200 << u"0.08"_s;
    QTest::newRow("ammonia by H2SO4, equivalence 20 ml: two H+ per unit")
        << true << u"mOptionsSimulationUVol"_s << u"H2SO4"_s << u"NH3"_s << QString() << u"20"_s << 200 << u"0.16"_s;
    // The flask holds 2.55 mmol. At 25 ml the titrant has brought 2.5 mmol and at 26 ml 2.6 mmol,
    // both 50 umol away, so the run passes the equivalence and goes on.
    QTest::newRow("equivalence at 25.5 ml: no whole millilitre within 1 umol")
        << false << u"mOptionsSimulationUConc"_s << u"CH3COOH"_s << u"NaOH"_s << u"0.102"_s << QString() << -1
        << u"0.102"_s;
    QTest::newRow("equivalence at 25.005 ml: 25 ml lies within 0.5 umol")
        << false << u"mOptionsSimulationUConc"_s << u"CH3COOH"_s << u"NaOH"_s << u"0.10002"_s << QString() << 250
        << u"0.10002"_s;
    // 2.502 mmol against 2.5 mmol is 2 umol apart. That is within 0.1 % of the amount, 2.5 umol,
    // yet outside the 1 umol window, so this row shows that the share alone is not enough to stop.
    QTest::newRow("equivalence at 25.02 ml: 25 ml lies 2 umol off")
        << false << u"mOptionsSimulationUConc"_s << u"CH3COOH"_s << u"NaOH"_s << u"0.10008"_s << QString() << -1
        << u"0.10008"_s;
}

void TestWeakWindow::simulationStops()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, source);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, conc1);
    QFETCH(QString, vol2);
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsFlask100->trigger();
    w.mCalculationSimul->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.item(source)->trigger();
    t.choose(acid, base);
    t.fill(u"25"_s, conc1, vol2, u"0.1"_s);
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
    // The limit lies well above the 751 ticks that fill the flask, so a run that misses the
    // equivalence still ends by itself.
    const int ended = t.runToEnd(2000);
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.btAction->text(), u"Start"_s);
    if (ticks < 0) {
        QCOMPARE(ended, 751);
        QCOMPARE(t.platform.boxes.size(), 1);
        QCOMPARE(t.platform.boxes[0].text, u"Flask full - Simulation terminated!"_s);
        return;
    }
    QCOMPARE(ended, ticks);
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.edConc1->text(), shown);
    // Not pH 7: the liquid takes its pH's colour, the results their values.
    QVERIFY(std::fabs(w.rPH - 7) > 1);
    QCOMPARE(w.iLiquidColour, w.rPH < 7 ? colour::kRed : colour::kBlue);
    QCOMPARE(w.edPH->text(), FormatReal(w.rPH, 2));
    QVERIFY(std::fabs(w.rQtyH - w.rQtyOH) < kNeutralWindow);
}

// At 2 M the titrant holds 2 mmol at 1 ml; 0.1 % of that is 2 umol, so the 1 umol window is the
// nearer bound. At 0.0005 M it holds 0.5 umol, and 0.1 % of that is far below 1 umol, so the share
// is. Ten ticks are 1 ml, and -1 stands for a run that hasn't stopped within the ticks allowed.
void TestWeakWindow::stopWindowEdge_data()
{
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<int>("ulps"); // the flask's amount, in steps of a double, past the last one within the rule
    QTest::addColumn<int>("ticks");
    // 500 ml of acetic acid; at 1 ml the titrant holds conc / 1000 mol. Within both the window and the share at
    // 1 ml: the run stops there.
    QTest::newRow("2 mmol: the last amount within 1 umol") << 2.0 << 0 << 10;
    QTest::newRow("2 mmol: the next one, 1 umol apart") << 2.0 << 1 << -1;
    QTest::newRow("0.5 umol: the last amount within 0.1 %") << 0.0005 << 0 << 10;
    QTest::newRow("0.5 umol: the next one, past 0.1 %") << 0.0005 << 1 << -1;
    // Within 1 umol alone once stopped the run at 1 ml; 1.5 umol in the flask is the equivalence at 3 ml.
    QTest::newRow("just within 1 umol at 1 ml, but 200 %: on to 3 ml") << 0.0005 << -1 << 30;
}

void TestWeakWindow::stopWindowEdge()
{
    QFETCH(double, titrantConc);
    QFETCH(int, ulps);
    QFETCH(int, ticks);
    // The titrant's amount as the run adds it up: ten times 0.1 ml.
    double volume = 0;
    // The sum is built in steps on purpose. 0.1 has no exact binary form, and ten of them added up
    // miss 1.0 by the last bit, which is as much as the neighbouring cases differ by.
    for (int i = 0; i < 10; ++i)
        volume += simulation::kTitrantPerTick;
    const double titrant = volume / 1000 * titrantConc;
    // The flask's amount 0.5 x c: exact, so c holds it to the last bit.
    double flask = titrant;
    if (ulps < 0) {
        // Just within 1 umol of the titrant's.
        flask = titrant + kNeutralWindow;
        // Rounding in the sum may put the difference at or above the window, so the amount goes
        // down one double at a time until it is strictly inside.
        while (flask - titrant >= kNeutralWindow)
            flask = std::nextafter(flask, 0.0);
        QVERIFY(!WeakEquivalence(titrant, flask));
    } else {
        // The edge lies within a few doubles of the nearer bound.
        flask = titrant + std::min(kNeutralWindow, kEquivalenceShare * titrant);
        // The first loop steps down until the rule holds, the second up to the last double for
        // which it still does. The cap of 100 steps keeps a wrong starting point from looping on;
        // the two checks that follow then fail instead.
        for (int step = 0; step < 100 && !WeakEquivalence(titrant, flask); ++step)
            flask = std::nextafter(flask, 0.0);
        for (int step = 0; step < 100 && WeakEquivalence(titrant, std::nextafter(flask, 1.0)); ++step)
            flask = std::nextafter(flask, 1.0);
        QVERIFY(WeakEquivalence(titrant, flask));
        QVERIFY(!WeakEquivalence(titrant, std::nextafter(flask, 1.0)));
        for (int i = 0; i < ulps; ++i)
            flask = std::nextafter(flask, 1.0);
        QCOMPARE(WeakEquivalence(titrant, flask), ulps == 0);
    }

    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // 500 ml in the 750 ml flask leaves room for far more than the 100 ticks run below, so a full
    // flask can't be what ends the run.
    w.mOptionsFlask750->trigger();
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUConc->trigger();
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.fill(u"500"_s, Text(2 * flask), {}, Text(titrantConc));
    // 500 ml is 0.5 l, so half of the concentration read back from the field is the flask's
    // amount.
    QCOMPARE(StrToFloat(w.edConc1->text()) * 0.5, flask);
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(t.runToEnd(100), ticks);
    QVERIFY(t.platform.boxes.isEmpty());
}

// Both solutions have the same strength, so the equivalence lies at 25 ml at every dilution. At
// 1e-4 M the flask holds 2.5 umol and at 16 ml just 0.9 umol is missing: inside the 1 umol window,
// but over half of what has been added. The 0.1 % share keeps such a run going.
void TestWeakWindow::diluteRunsStopAtEquivalence_data()
{
    QTest::addColumn<QString>("conc");
    // Within 1 umol alone these stopped at 1, 16 and 24 ml.
    QTest::newRow("1e-5 M") << u"0.00001"_s;
    QTest::newRow("1e-4 M") << u"0.0001"_s;
    QTest::newRow("1e-3 M") << u"0.001"_s;
}

void TestWeakWindow::diluteRunsStopAtEquivalence()
{
    QFETCH(QString, conc);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsFlask100->trigger();
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUConc->trigger();
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.fill(u"25"_s, conc, {}, conc);
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(t.runToEnd(1000), 250);
    // 250 steps of 0.1 don't add up to exactly 25; QCOMPARE allows doubles a tiny relative
    // difference.
    QCOMPARE(w.rVol2, 25.0);
    QVERIFY(t.platform.boxes.isEmpty());
    // The explanation beside the stop calls it what it is.
    QVERIFY2(w.edDetails->toPlainText().startsWith(u"Equivalence point:"_s), qPrintable(w.edDetails->toPlainText()));
}

void TestWeakWindow::hiddenConcentrationGame_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::newRow("acetic acid by NaOH") << false << u"CH3COOH"_s << u"NaOH"_s;
    QTest::newRow("hypochlorous acid by Ba(OH)2") << false << u"HClO"_s << u"Ba(OH)2"_s;
    QTest::newRow("pyridine by HCl") << true << u"HCl"_s << u"C5H5N"_s;
    QTest::newRow("methylamine by H2SeO4") << true << u"H2SeO4"_s << u"CH3NH2"_s;
}

void TestWeakWindow::hiddenConcentrationGame()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    TWeak t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    // The flask's concentration and the titrant's volume stay empty, as the window draws the
    // concentration itself. No source is chosen here, because the random one is marked from the
    // start.
    t.fill(u"25"_s, {}, {}, u"0.1"_s);
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeding before the click makes the draw the same in each run of the test. The end of one
        // simulation leaves the button ready to start the next, so the six games share one window.
        w.rng.seed(static_cast<std::mt19937::result_type>(seed));
        w.btAction->click();
        QVERIFY(w.tiTitration->isActive());
        QCOMPARE(w.edConc1->text(), u"?"_s);
        // rConc1 belongs to the acid and rConc2 to the base, whichever is in the flask. The value
        // is read before the run because the field shows just a question mark until the end.
        const double hidden = baseByAcid ? w.rConc2 : w.rConc1;
        // The volume axis is taken to end 25 ml past the drawn equivalence, so the draw can be
        // read back from it.
        const double drawn = w.rVolAxis - 25;
        QVERIFY(t.runToEnd(3000) > 0);
        // Found at the drawn volume, the hidden concentration shown.
        QVERIFY(t.platform.boxes.isEmpty());
        QVERIFY(std::fabs(w.rLastVol - drawn) < 1e-6);
        QCOMPARE(w.edConc1->text(), FormatReal(hidden, -1));
        QVERIFY(w.rPH != 7.0);
    }
}

// The class with Q_OBJECT is declared in this source file, so the moc output must be included
// after it; without that its meta-object would not link.
QTEST_MAIN(TestWeakWindow)
#include "tst_weakwindow.moc"
