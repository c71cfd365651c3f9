// Polyprotic acids and sodium carbonate in the window: the lists and their
// tooltips, the titles, the pH command's fields and explanation, every
// partner's curve with its marks, the run's stop at the last equivalence
// point and the two-indicator titration of carbonate by colour.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/indicators.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/plot.h"
#include "curve/plotmarks.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

// Each test function builds one of these and checks open() before it touches w. The helpers below
// read the window's state through w and keep nothing of their own.
struct TPoly : TWindowTest
{
    // Ticks until the titrant's volume has reached `volume` ml, or the run ended.
    void tickTo(double volume) const
    {
        // The volumes are kept by partner, not by column: with "ab" the base is the titrant and
        // its volume is in rVol2, otherwise the acid's is in rVol1. It is a reference so that the
        // loop sees what each tick adds; a copy would stay at its first value and the loop would
        // run until the timer stopped.
        double &titrant = w->sTitration == u"ab"_s ? w->rVol2 : w->rVol1;
        // The 1e-9 allows for the rounding of a summed volume: a sum that falls a hair short of 24
        // ml would otherwise cost one more tick. The timer's slot is called directly, so no real
        // time passes. The volume can only move forward, so later calls must ask for larger
        // volumes.
        while (w->tiTitration->isActive() && titrant < volume - 1e-9)
            w->tiTitrationTimer();
    }
    // Gives the marks' texts in the plot's own order, which the tests compare as it stands. The
    // list is empty as long as nothing is marked.
    QStringList markLabels() const
    {
        QStringList labels;
        for (const curve::TPlotMark &mark : w->Plot().Extras().Marks)
            labels.append(mark.Label);
        return labels;
    }
};

// Shared by two checks in listsHoldPolyprotic: the tooltip in the acid list and the end of the
// description a screen reader is given.
const QString kPhosphoricTip = u"phosphoric acid, polyprotic acid, pKa 2.15, 7.20, 12.35"_s;

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for its namesake, which then runs once per row and fetches its columns by name and type.
class TestPolyWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The expected texts, such as "0.96", have a decimal point,
    // and curve() converts one back with StrToFloat, so the signs must not depend on the machine's
    // locale.
    void initTestCase() { SetRegional({u'.', u','}); }
    void listsHoldPolyprotic();
    void titles_data();
    void titles();
    void pHCommand_data();
    void pHCommand();
    void curve_data();
    void curve();
    void diluteCurveHasNoFalseMarks();
    void curveTooLong();
    void simulationStops_data();
    void simulationStops();
    void twoIndicatorCarbonate_data();
    void twoIndicatorCarbonate();
};

// Checks both lists item by item, then that the designed sulfuric acid and the added one with the
// weak second proton are calculated differently.
void TestPolyWindow::listsHoldPolyprotic()
{
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const struct
    {
        QComboBox *list;
        int separator; // after the designed and the weak items
        QStringList shown;
        // The formulas without subscripts, as held in aAcids and aBases. Those lists run parallel
        // to the combo boxes, index for index, and so the separator takes up a place in them too.
        QStringList plain;
        QStringList tips;
    } lists[] = {
        {w.cobAcids,
         13,
         {u"H₃PO₄"_s, u"H₂CO₃"_s, u"H₂C₂O₄"_s, u"C₆H₈O₇"_s, u"H₂SO₄ (2nd proton weak)"_s},
         {u"H3PO4"_s, u"H2CO3"_s, u"H2C2O4"_s, u"C6H8O7"_s, u"H2SO4 (2nd proton weak)"_s},
         {kPhosphoricTip, u"carbonic acid, polyprotic acid, pKa 6.35, 10.33"_s,
          u"oxalic acid, polyprotic acid, pKa 1.25, 4.27"_s, u"citric acid, polyprotic acid, pKa 3.13, 4.76, 6.40"_s,
          u"sulfuric acid, first proton strong, pKa₂ 1.99"_s}},
        {w.cobBases, 13, {u"Na₂CO₃"_s}, {u"Na2CO3"_s}, {u"sodium carbonate (CO₃²⁻), pKa of H₂CO₃: 6.35, 10.33"_s}},
    };
    for (const auto &l : lists) {
        const QStringList &formulas = l.list == w.cobAcids ? w.aAcids : w.aBases;
        // For the acids 13 + 1 + 5 = 19 items: indexes 0 to 12 come before the separator, 13 is
        // the separator and 14 to 18 are the polyprotic acids.
        QCOMPARE(l.list->count(), l.separator + 1 + l.shown.size());
        QCOMPARE(l.list->currentIndex(), 0);
        // Qt describes an item put in by insertSeparator with this word under this role, which
        // tells it from an ordinary item with an empty text.
        QCOMPARE(l.list->itemData(l.separator, Qt::AccessibleDescriptionRole).toString(), u"separator"_s);
        for (qsizetype i = 0; i < l.shown.size(); ++i) {
            const int at = l.separator + 1 + static_cast<int>(i);
            QCOMPARE(l.list->itemText(at), l.shown[i]);
            QCOMPARE(formulas[at], l.plain[i]);
            QCOMPARE(l.list->itemData(at, Qt::ToolTipRole).toString(), l.tips[i]);
        }
    }
    // The designed items keep their place and text; the designed H2SO4 its two strong protons.
    QCOMPARE(w.cobAcids->itemText(3), u"H₂SO₄"_s);
    QCOMPARE(w.aAcids[3], u"H2SO4"_s);
    QCOMPARE(w.cobAcids->itemText(8), u"CH₃COOH"_s);
    t.choose(u"H2SO4"_s, u"NaOH"_s);
    t.fill(u"25"_s, u"0.1"_s, u"0"_s, u"0.1"_s);
    t.press();
    // Two strong protons: 25 ml of 0.1 M give 5 mmol of H⁺, which is 0.2 M, and -log 0.2 = 0.70,
    // shown without the trailing zero. The 0.005 Mol in the explanation is the same amount.
    QCOMPARE(w.edPH->text(), u"0.7"_s);
    QCOMPARE(
        w.edDetails->toPlainText(),
        u"All OH⁻ ions combine with H⁺ ions to give H₂O.\nThere are 0.005 Mol of H⁺ ions left. The solution is acidic."_s);
    // The item with the weak second proton is another acid.
    t.choose(u"H2SO4 (2nd proton weak)"_s, u"NaOH"_s);
    // The volumes and concentrations typed above still stand, so the change in pH comes from the
    // acid alone.
    t.press();
    // The second proton comes off only in part: with pKa₂ 1.99 about 0.0087 M is added to the 0.1
    // M of the first, and -log 0.1087 = 0.96.
    QCOMPARE(w.edPH->text(), u"0.96"_s);
    // A screen reader hears the tooltip.
    t.choose(u"H3PO4"_s, u"NaOH"_s);
    QVERIFY(w.cobAcids->accessibleDescription().endsWith(kPhosphoricTip));
}

// The acid and base columns name the partners whatever their role; baseByAcid decides which of
// them is the titrant, and the title names the one in the flask first.
void TestPolyWindow::titles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("title");
    QTest::newRow("pH, polyprotic acid") << u"mCalculationPH"_s << false << u"H3PO4"_s << u"NaOH"_s
                                         << u"pH calculation: Polyprotic acid and strong base."_s;
    QTest::newRow("pH, carbonate with a weak acid") << u"mCalculationPH"_s << false << u"CH3COOH"_s << u"Na2CO3"_s
                                                    << u"pH calculation: Weak acid and polyprotic base."_s;
    QTest::newRow("curve, polyprotic acid by strong base") << u"mCalculationCurve"_s << false << u"C6H8O7"_s << u"KOH"_s
                                                           << u"Titration curve: Polyprotic acid by strong base."_s;
    QTest::newRow("curve ba, carbonate by strong acid") << u"mCalculationCurve"_s << true << u"HCl"_s << u"Na2CO3"_s
                                                        << u"Titration curve: Polyprotic base by strong acid."_s;
    QTest::newRow("curve ba, strong base by polyprotic acid")
        << u"mCalculationCurve"_s << true << u"H2C2O4"_s << u"NaOH"_s
        << u"Titration curve: Strong base by polyprotic acid."_s;
    QTest::newRow("simulation, polyprotic acid by weak base")
        << u"mCalculationSimul"_s << false << u"H2CO3"_s << u"NH3"_s
        << u"Titration simulation: Polyprotic acid by weak base."_s;
    QTest::newRow("simulation ba, both polyprotic") << u"mCalculationSimul"_s << true << u"H3PO4"_s << u"Na2CO3"_s
                                                    << u"Titration simulation: Polyprotic base by polyprotic acid."_s;
    // Both sulfuric acid items share a formula, so the title has to follow the item chosen: this
    // one still counts as a strong acid, not a polyprotic one.
    QTest::newRow("designed H2SO4: designed title") << u"mCalculationCurve"_s << false << u"H2SO4"_s << u"NaOH"_s
                                                    << u"Titration curve: Strong acid by strong base."_s;
}

// The title is checked twice: once as the choice of partners leaves it, and once after the mode's
// command is triggered again, which must come to the same words from the partners still chosen.
void TestPolyWindow::titles()
{
    QFETCH(QString, mode);
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, title);
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.item(mode)->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    QCOMPARE(w.stTitle->text(), title);
    t.item(mode)->trigger();
    QCOMPARE(w.stTitle->text(), title);
}

// The flask holds 2.5 mmol in every row. The amounts count all the protons or hydroxide the
// substance can give or bind, not the free ions: 3 × 2.5 mmol = 0.0075 for phosphoric acid, 2 ×
// 2.5 mmol = 0.005 for carbonate. The ratios in the explanations are 10^(pKa - pH) with the
// unrounded pH, so recomputing them from the two decimals shown gives slightly different figures.
void TestPolyWindow::pHCommand_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("vol2"); // the titrant's, of 0.1 M; 25 ml of 0.1 M in the flask
    QTest::addColumn<QString>("pH");
    QTest::addColumn<QString>("qtyH");
    QTest::addColumn<QString>("qtyOH");
    QTest::addColumn<QString>("details");
    QTest::addColumn<std::int32_t>("colour");
    QTest::newRow("H3PO4 alone") << false << u"H3PO4"_s << u"NaOH"_s << u"0"_s << u"1.63"_s << u"0.0075"_s << u"0"_s
                                 << u"H₃PO₄ gives off its 3 H⁺ one at a time.\nH₃PO₄ : H₂PO₄⁻ = 3.29 : 1: the pH, "
                                    u"1.63, lies below pKa₁ = 2.15."_s
                                 << colour::kRed;
    // 0.1 umol of OH- against 2.5 mmol: the count shows, not "0".
    QTest::newRow("H3PO4, a drop of base")
        << false << u"H3PO4"_s << u"NaOH"_s << u"0.001"_s << u"1.63"_s << u"0.0075"_s << u"0"_s
        << u"H₃PO₄ has given 0.00004 of its 3 H⁺ to the base.\nH₃PO₄ : H₂PO₄⁻ = "
           u"3.29 : 1: the pH, 1.63, lies below pKa₁ = 2.15."_s
        << colour::kRed;
    // One proton gone leaves H₂PO₄⁻, whose pH lies near the middle of its two neighbours: (2.15 +
    // 7.20) / 2 = 4.68, moved to 4.70 by the dilution to 50 ml.
    QTest::newRow("H3PO4, first equivalence")
        << false << u"H3PO4"_s << u"NaOH"_s << u"25"_s << u"4.7"_s << u"0.0075"_s << u"0.0025"_s
        << u"H₃PO₄ has given 1 of its 3 H⁺ to the base.\nMostly H₂PO₄⁻ (99.4 %). The solution is acidic."_s
        << colour::kRed;
    QTest::newRow("H3PO4, second half-equivalence")
        << false << u"H3PO4"_s << u"NaOH"_s << u"37.5"_s << u"7.2"_s << u"0.0075"_s << u"0.00375"_s
        << u"H₃PO₄ has given 1.5 of its 3 H⁺ to the base.\nH₂PO₄⁻ and HPO₄²⁻ in equal amounts: pH = pKa₂ = 7.20."_s
        << colour::kBlue;
    // At 75 ml the phosphate is 0.025 M and takes back so many protons from water that the pH
    // stays below pKa₃. Hence HPO₄²⁻ still outweighs PO₄³⁻ although the base has met all three
    // protons.
    QTest::newRow("H3PO4, last equivalence")
        << false << u"H3PO4"_s << u"NaOH"_s << u"75"_s << u"12.18"_s << u"0.0075"_s << u"0.0075"_s
        << u"H₃PO₄ has given all 3 of its H⁺ to the base.\nHPO₄²⁻ : PO₄³⁻ = 1.49 : 1: the pH, 12.18, lies below "
           u"pKa₃ = 12.35."_s
        << colour::kBlue;
    // 10 mmol of OH⁻ against 7.5 mmol of H⁺ leaves 2.5 mmol in 125 ml, or 0.02 M. That alone would
    // give pH 12.30; the phosphate's own reaction with water raises it to 12.46.
    QTest::newRow("H3PO4, past the last equivalence")
        << false << u"H3PO4"_s << u"NaOH"_s << u"100"_s << u"12.46"_s << u"0.0075"_s << u"0.01"_s
        << u"H₃PO₄ has given all 3 of its H⁺ to the base.\nThere are 2.5 mmol of OH⁻ ions left. The solution is "
           u"basic."_s
        << colour::kBlue;
    QTest::newRow("sulfuric acid's weak second proton, alone")
        << false << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << u"0"_s << u"0.96"_s << u"0.005"_s << u"0"_s
        << u"H₂SO₄ gives off its first H⁺ fully, its second only in part.\nMostly HSO₄⁻ (91.3 %). The solution is "
           u"acidic."_s
        << colour::kRed;
    QTest::newRow("Na2CO3 alone") << true << u"HCl"_s << u"Na2CO3"_s << u"0"_s << u"11.65"_s << u"0"_s << u"0.005"_s
                                  << u"Na₂CO₃ is a base: it takes up to 2 H⁺ per unit.\nMostly CO₃²⁻ (95.4 %). The "
                                     u"solution is basic."_s
                                  << colour::kBlue;
    // The pH of HCO₃⁻ lies midway between the two constants: (6.35 + 10.33) / 2 = 8.34.
    QTest::newRow("Na2CO3, first equivalence")
        << true << u"HCl"_s << u"Na2CO3"_s << u"25"_s << u"8.34"_s << u"0.0025"_s << u"0.005"_s
        << u"Na₂CO₃ has taken up 1 of its 2 H⁺ from the acid.\nMostly HCO₃⁻ (97.9 %). The solution is basic."_s
        << colour::kBlue;
    // One ammonia per citric acid takes roughly the first proton, so the explanation turns to the
    // second pair: 10^(4.76 - 3.95) is about 6.5.
    QTest::newRow("citric acid with ammonia: both weak")
        << false << u"C6H8O7"_s << u"NH3"_s << u"25"_s << u"3.95"_s << u"0.0075"_s << u"0.0025"_s
        << u"Both partners are weak: the pH follows from all their species.\nC₆H₇O₇⁻ : C₆H₆O₇²⁻ = 6.49 : 1: the pH, "
           u"3.95, lies below pKa₂ = 4.76."_s
        << colour::kRed;
}

// No mode is triggered first: the test relies on the window opening with the pH command. The first
// pair given to fill belongs to the flask and the second to the titrant, so with baseByAcid the
// first pair is the base's.
void TestPolyWindow::pHCommand()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, vol2);
    QFETCH(QString, pH);
    QFETCH(QString, qtyH);
    QFETCH(QString, qtyOH);
    QFETCH(QString, details);
    QFETCH(std::int32_t, colour);
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    t.fill(u"25"_s, u"0.1"_s, vol2, u"0.1"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.edPH->text(), pH);
    QCOMPARE(w.edTitQtyH->text(), qtyH);
    QCOMPARE(w.edTitQtyOH->text(), qtyOH);
    // The free ions, both shown.
    QCOMPARE(w.edTitConcH->text(), FormatReal(std::pow(10.0, -w.rPH), -1));
    // From the ion product of water, 10^-14: [OH⁻] = 10^(pH - 14). The expected text is worked out
    // from rPH and not from the pH field, whose two decimals would alter the digits.
    QCOMPARE(w.edTitConcOH->text(), FormatReal(std::pow(10.0, w.rPH - 14), -1));
    // The pOH field appears for basic results alone. At pH 7.2 it is there, at 4.7 it is hidden.
    QCOMPARE(w.edPOH->isVisible(), w.rPH > 7);
    QCOMPARE(w.edDetails->toPlainText(), details);
    QCOMPARE(w.iLiquidColour, colour);
}

// The last point is 1.25 × 75 = 93.75, up to 94; 1.25 × 50 = 62.5, up to 63; and 1.25 × 25 =
// 31.25, up to 32. The marks are listed by rising volume, half-equivalence and equivalence points
// in turn where both show.
void TestPolyWindow::curve_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("lastPoint"); // ml: the first whole millilitre at or past 1.25 times the last equivalence
    QTest::addColumn<QString>("equivalence");
    QTest::addColumn<QString>("pH");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("pKa"); // in the copied results
    // 25 ml of 0.1 M, titrant 0.1 M.
    QTest::newRow("H3PO4: no third step") << false << u"H3PO4"_s << u"NaOH"_s << 94 << u"75"_s << u"12.18"_s
                                          << QStringList{u"12.5 ml, pH 2.29 ≠ pKa₁ 2.15"_s, u"25 ml, pH 4.7"_s,
                                                         u"37.5 ml, pH = pKa₂ = 7.2"_s, u"50 ml, pH 9.66"_s}
                                          << u"pKa of H₃PO₄\t2.15, 7.20, 12.35\n"_s;
    // The last number in a label is the curve's own pH, not the constant from the table: 10.32
    // stands beside a pKa₂ of 10.33. So small a gap still reads "=", while phosphoric acid's 2.29
    // against 2.15 reads "≠".
    QTest::newRow("H2CO3") << false << u"H2CO3"_s << u"NaOH"_s << 63 << u"50"_s << u"11.41"_s
                           << QStringList{u"12.5 ml, pH = pKa₁ = 6.35"_s, u"25 ml, pH 8.34"_s,
                                          u"37.5 ml, pH = pKa₂ = 10.32"_s, u"50 ml, pH 11.41"_s}
                           << u"pKa of H₂CO₃\t6.35, 10.33\n"_s;
    // The first equivalence point at 25 ml is left out, and the half-equivalence point at 12.5 ml
    // goes with it.
    QTest::newRow("H2C2O4: the first step merges")
        << false << u"H2C2O4"_s << u"NaOH"_s << 63 << u"50"_s << u"8.4"_s
        << QStringList{u"37.5 ml, pH = pKa₂ = 4.27"_s, u"50 ml, pH 8.4"_s} << u"pKa of H₂C₂O₄\t1.25, 4.27\n"_s;
    // The three constants are only about 1.6 apart, so the first two steps run into each other.
    // What remains is the third pair: 2.5 × 25 = 62.5 ml and 3 × 25 = 75 ml.
    QTest::newRow("citric acid: one step")
        << false << u"C6H8O7"_s << u"KOH"_s << 94 << u"75"_s << u"9.4"_s
        << QStringList{u"62.5 ml, pH = pKa₃ = 6.43"_s, u"75 ml, pH 9.4"_s} << u"pKa of C₆H₈O₇\t3.13, 4.76, 6.40\n"_s;
    // The first proton is strong and has no constant, so the copied line holds one number, while
    // the label still calls it pKa₂. At 37.5 ml about 0.0057 M of free H⁺ is not small beside the
    // 0.02 M of each form, which is why the pH is 2.24 and not 1.99.
    QTest::newRow("H2SO4 (2nd proton weak)")
        << false << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << 63 << u"50"_s << u"7.31"_s
        << QStringList{u"37.5 ml, pH 2.24 ≠ pKa₂ 1.99"_s, u"50 ml, pH 7.31"_s} << u"pKa of H₂SO₄\t1.99\n"_s;
    // Acid added to carbonate meets the constants in reverse: pKa₂ at 12.5 ml, pKa₁ at 37.5 ml.
    // The copied results give them under the acid they belong to, H₂CO₃, not under the salt in the
    // flask.
    QTest::newRow("Na2CO3 by HCl") << true << u"HCl"_s << u"Na2CO3"_s << 63 << u"50"_s << u"3.91"_s
                                   << QStringList{u"12.5 ml, pH = pKa₂ = 10.32"_s, u"25 ml, pH 8.34"_s,
                                                  u"37.5 ml, pH = pKa₁ = 6.35"_s, u"50 ml, pH 3.91"_s}
                                   << u"pKa of H₂CO₃\t6.35, 10.33\n"_s;
    // The titrant meets the flask's strong base three times (8.33, 12.5 and
    // 25 ml); the first, to PO₄³⁻, shows no step. No half-equivalence point.
    QTest::newRow("NaOH by H3PO4") << true << u"H3PO4"_s << u"NaOH"_s << 32 << u"25"_s << u"4.7"_s
                                   << QStringList{u"12.5 ml, pH 9.66"_s, u"25 ml, pH 4.7"_s} << u"pKa of H₃PO₄"_s;
}

void TestPolyWindow::curve()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(int, lastPoint);
    QFETCH(QString, equivalence);
    QFETCH(QString, pH);
    QFETCH(QStringList, marks);
    QFETCH(QString, pKa);
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.choose(acid, base);
    // The titrant's volume is left empty, since here it is a result: the equivalence volume
    // checked below.
    t.fill(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    // The same 1 ml steps, on to 1.25 times the last equivalence volume.
    QCOMPARE(w.Plot().Curve().front().Volume, 0.0);
    QCOMPARE(w.Plot().Curve().back().Volume, double(lastPoint));
    // Both ends count: 0 to 94 ml in steps of 1 ml makes 95 points.
    QCOMPARE(int(w.Plot().Curve().size()), lastPoint + 1);
    // The fields show the last equivalence point, the flask its pH's colour.
    QVERIFY(w.laEndPoint->isVisible());
    const double equivalenceVolume = StrToFloat(equivalence);
    QCOMPARE((baseByAcid ? w.edTitVolAcid : w.edTitVolBase)->text(), equivalence);
    QCOMPARE(w.edPH->text(), pH);
    QCOMPARE(w.iLiquidColour, ResultLiquidColour(w.rPH));
    // The flask stands at the equivalence point, not at the curve's end: for phosphoric acid 25 +
    // 75 = 100 ml, although the curve runs on to 94 ml of titrant.
    QVERIFY(t.flaskShows(25 + equivalenceVolume, w.iLiquidColour));
    // No mark before it is asked for; then every point whose step shows.
    QVERIFY(t.markLabels().isEmpty());
    // Taken before the marks are switched on, so that the comparison below shows that they change
    // the picture and not just the list.
    const QImage unmarked = w.imCurve->Canvas().Image();
    w.acMarkEquivalence->trigger();
    QCOMPARE(t.markLabels(), marks);
    // Each is drawn: a black cross over the curve at its point.
    const curve::TGraphArea area{w.iGraphLeft, w.iGraphRight, w.iGraphTop, w.iGraphBottom};
    const QImage marked = w.imCurve->Canvas().Image();
    QVERIFY(marked != unmarked);
    for (const curve::TPlotMark &mark : w.Plot().Extras().Marks) {
        // The horizontal scale ends at the curve's last volume, so a mark at 75 ml lies at 75/94
        // of the width. A scale ending at the equivalence volume would look for the cross in the
        // wrong place.
        const int x = curve::PlotX(area.Left, area.Right, mark.Volume, w.Plot().Curve().back().Volume);
        const int y = curve::PlotY(area.Top, area.Bottom, mark.PH);
        // QImage::pixel returns the alpha in the top byte, so opaque black is 0xFF000000; the mask
        // leaves the colour alone to compare with 0.
        QCOMPARE(marked.pixel(x, y) & 0xFFFFFF, 0u);
    }
    // A screen reader hears the marks.
    for (const QString &label : marks) {
        // Takes the part before the first space, "37.5" from "37.5 ml, pH = …". The description
        // words the rest in its own way, so just the volume and the start of the pH are looked
        // for.
        const QString volume = label.section(u' ', 0, 0);
        QVERIFY2(w.imCurve->accessibleDescription().contains(volume + u" ml, pH"_s),
                 qPrintable(w.imCurve->accessibleDescription()));
    }
    w.acCopyResults->trigger();
    // value(0) gives an empty string when nothing was copied, so the check fails with a message
    // instead of reading past the list's end. The line break closing most of the expected texts
    // catches a surplus constant.
    QVERIFY2(t.platform.copiedTexts.value(0).contains(pKa), qPrintable(t.platform.copiedTexts.value(0)));
}

void TestPolyWindow::diluteCurveHasNoFalseMarks()
{
    // At 1e-6 M water sets the pH: no step shows, and none is marked.
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.choose(u"H3PO4"_s, u"NaOH"_s);
    t.fill(u"25"_s, u"0.000001"_s, {}, u"0.000001"_s);
    t.press();
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    // The equivalence volume follows from the amounts alone, 3 × 25 ml at equal concentrations,
    // and so it is shown even where the curve has no step.
    QCOMPARE(w.edTitVolBase->text(), u"75"_s);
    w.acMarkEquivalence->trigger();
    // Tells the two reasons for an empty list apart: marking is switched on, and there is still
    // nothing to mark.
    QVERIFY(w.MarksEquivalence());
    QVERIFY(t.markLabels().isEmpty());
    QVERIFY2(w.imCurve->accessibleDescription().contains(u"at 75 ml the steps merge"_s),
             qPrintable(w.imCurve->accessibleDescription()));
    // At 1e-3 M carbonic acid's first step shows, its second merges.
    t.choose(u"H2CO3"_s, u"NaOH"_s);
    t.fill(u"25"_s, u"0.001"_s, {}, u"0.001"_s);
    // Marking stays on from the first calculation, so the new curve's marks come without the
    // command being triggered again.
    t.press();
    QCOMPARE(t.markLabels().join(u'|'), u"12.5 ml, pH = pKa₁ = 6.35|25 ml, pH 8.26"_s);
}

// 100 ml of 1 M acid with three protons need 300 mmol of base, which at 0.001 M is 300 litres.
void TestPolyWindow::curveTooLong()
{
    // A last equivalence beyond the titrant's limit: the designed message.
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.choose(u"H3PO4"_s, u"NaOH"_s);
    t.fill(u"100"_s, u"1"_s, {}, u"0.001"_s);
    t.press();
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY2(t.platform.boxes[0].text.startsWith(u"The titrant is too dilute: the curve would have to run beyond"_s),
             qPrintable(t.platform.boxes[0].text));
    // The refusal comes before any point is kept: no part of a curve is left behind.
    QVERIFY(w.Plot().Curve().empty());
}

// The stop is the flask's volume × its concentration × its protons, divided by the titrant's
// concentration × its protons or OH⁻ per unit. A negative stop stands for a run that the full
// flask ends first.
void TestPolyWindow::simulationStops_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("conc");    // the flask's, 25 ml
    QTest::addColumn<QString>("titrant"); // the titrant's concentration
    QTest::addColumn<double>("stop");     // ml
    const QString tenth = u"0.1"_s;
    QTest::newRow("H3PO4 at the third equivalence") << false << u"H3PO4"_s << u"NaOH"_s << tenth << tenth << 75.0;
    QTest::newRow("citric acid") << false << u"C6H8O7"_s << u"NaOH"_s << tenth << tenth << 75.0;
    // Two protons meet two OH⁻ per unit: 25 × 0.1 × 2 / (0.1 × 2) = 25 ml.
    QTest::newRow("H2CO3 by Ca(OH)2") << false << u"H2CO3"_s << u"Ca(OH)2"_s << tenth << tenth << 25.0;
    QTest::newRow("H2SO4 (2nd proton weak)")
        << false << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << tenth << tenth << 50.0;
    QTest::newRow("Na2CO3 by HCl") << true << u"HCl"_s << u"Na2CO3"_s << tenth << tenth << 50.0;
    // Oxalic acid first gives both protons to the excess of base, at 12.5 ml. The run must pass
    // that point and go on to 25 ml, where there is one acid for each NaOH.
    QTest::newRow("NaOH by H2C2O4: one H+ each, last") << true << u"H2C2O4"_s << u"NaOH"_s << tenth << tenth << 25.0;
    // 7.5 umol of H+ in all: the fixed 1 umol window alone would stop at 66 ml.
    QTest::newRow("dilute H3PO4") << false << u"H3PO4"_s << u"NaOH"_s << u"0.0001"_s << u"0.0001"_s << 75.0;
    // The flask overflows before the last equivalence.
    QTest::newRow("H3PO4, flask full first") << false << u"H3PO4"_s << u"NaOH"_s << u"0.4"_s << tenth << -1.0;
}

void TestPolyWindow::simulationStops()
{
    QFETCH(bool, baseByAcid);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, conc);
    QFETCH(QString, titrant);
    QFETCH(double, stop);
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    t.item(u"mOptionsSimulationUConc"_s)->trigger();
    t.choose(acid, base);
    // Typed in the flask's column, the titrant's in the other.
    t.fill(u"25"_s, conc, {}, titrant);
    t.press();
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    // Checked before the run is played to its end, as a start that failed would also leave the
    // timer inactive afterwards.
    QVERIFY(w.tiTitration->isActive());
    QVERIFY(t.runToEnd(20000) > 0);
    const double added = baseByAcid ? w.rVol1 : w.rVol2;
    // No equivalence point was reached, so the checks of its values and its mark do not apply.
    if (stop < 0) {
        QCOMPARE(t.platform.boxes.size(), 1);
        QCOMPARE(t.platform.boxes[0].text, u"Flask full - Simulation terminated!"_s);
        return;
    }
    QVERIFY(t.platform.boxes.isEmpty());
    QVERIFY2(std::fabs(added - stop) < 1e-6, qPrintable(QString::number(added)));
    // The last equivalence point's values, and the point marked there.
    QCOMPARE(w.btAction->text(), u"Start"_s);
    QCOMPARE(w.edPH->text(), FormatReal(w.rPH, 2));
    w.acMarkEquivalence->trigger();
    // A run marks the one point where it stopped, even for phosphoric acid, whose calculated curve
    // has several marks.
    QCOMPARE(t.markLabels().size(), 1);
    QVERIFY(t.markLabels()[0].startsWith(FormatReal(stop, 2) + u" ml"_s));
}

// The colours are taken at the ends of the indicators' ranges, pH 8.2 and 3.1. A millilitre before
// the first point the pH is near 8.9, a millilitre after it near 7.7; around the second it falls
// from about 5 to 2.9. So the full change lies between the two volumes tested.
void TestPolyWindow::twoIndicatorCarbonate_data()
{
    QTest::addColumn<int>("indicator");   // in the menu's order
    QTest::addColumn<double>("turns");    // ml: the equivalence where the colour changes
    QTest::addColumn<std::int32_t>("to"); // the colour a millilitre after it, not yet a millilitre before
    // Both rows must lead to the same hidden concentration: 25 / 25 × 0.1 / 1 = 0.1 M and 50 / 25
    // × 0.1 / 2 = 0.1 M. Counting the wrong number of protons would give 0.05 or 0.2 M.
    QTest::addColumn<int>("protons");     // H+ per carbonate at that point
    QTest::newRow("phenolphthalein: colourless at the first")
        << 1 << 25.0 << IndicatorColour(TIndicator::Phenolphthalein, 8.2) << 1;
    QTest::newRow("methyl orange: turns at the second")
        << 3 << 50.0 << IndicatorColour(TIndicator::MethylOrange, 3.1) << 2;
}

void TestPolyWindow::twoIndicatorCarbonate()
{
    QFETCH(int, indicator);
    QFETCH(double, turns);
    QFETCH(std::int32_t, to);
    QFETCH(int, protons);
    // 25 ml of Na2CO3 titrated by 0.1 M HCl, its concentration hidden: the
    // equivalence typed as 50 ml, so that 0.1 M is hidden; by colour.
    TPoly t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    w.mOptionsTitrationBA->trigger();
    t.item(u"mOptionsSimulationUVol"_s)->trigger();
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsIndicatorItems[indicator]->trigger();
    w.mOptionsSimulationPHMeter->trigger();
    // Makes sure the options above add up to an exercise by colour, on which the rest of the test
    // depends.
    QVERIFY(w.ExerciseByColourChosen());
    t.choose(u"HCl"_s, u"Na2CO3"_s);
    t.type(w.edVol1, u"25"_s);
    t.type(w.edVol2, u"50"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    // 50 ml of 0.1 M acid bring 5 mmol of H⁺, enough for 2.5 mmol of carbonate, which in 25 ml is
    // 0.1 M.
    QCOMPARE(w.rConc2, 0.1);
    // The colour holds until the equivalence point, and has changed a millilitre past it.
    t.tickTo(turns - 1);
    QVERIFY(w.iLiquidColour != to);
    t.tickTo(turns + 1);
    QCOMPARE(w.iLiquidColour, to);
    // The run goes on past the last equivalence: the student stops it.
    QVERIFY(w.tiTitration->isActive());
    t.press();
    QVERIFY(w.Exercise().AnswerOpen());
    // The volume where the colour turned, and the protons that count there.
    const double answer = turns / 25.0 * 0.1 / protons;
    // Selecting first lets the typed answer replace whatever the field holds; Return then hands it
    // in.
    w.edConc1->selectAll();
    QTest::keyClicks(w.edConc1, FormatReal(answer, -1));
    QTest::keyClick(w.edConc1, Qt::Key_Return);
    QVERIFY(!w.Exercise().AnswerOpen());
    // The answer was accepted at the first try, so the message below is the verdict on it and not
    // on an earlier one.
    QCOMPARE(w.Exercise().Tries(), 1);
    QVERIFY2(t.platform.boxes.value(0).text.startsWith(u"Right!"_s), qPrintable(t.platform.boxes.value(0).text));
}

// Supplies main() with a QApplication, which widgets need. The moc file has to be included after
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPolyWindow)
#include "tst_polywindow.moc"
