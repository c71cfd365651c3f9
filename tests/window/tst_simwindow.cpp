/*
 * Runs the simulated titration in a real window, tick by tick, and checks what the form shows and
 * stores. Each test builds its own TSim, opens the window, makes menu choices, types inputs and
 * clicks the action button. It then calls tiTitrationTimer itself, where one call adds 0.1 ml of
 * titrant. After chosen ticks it compares the form's numbers, the drop, the flask rows, the pixels
 * of the curve and the message boxes the test platform recorded. A run ends in one of two ways, at
 * the equivalence point or with a full flask, and expectIdle checks the state common to both.
 */
#include "app/editfield.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "simulation/flask.h"
#include "simulation/randomdraw.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace chemistry;
using namespace curve;
using namespace simulation;

// The tests call the timer step directly and never run the event loop after
// a start, so the real 100 ms timer is on (as a run needs it) but never fires.

namespace {

const QString kFlaskFull = u"Flask full - Simulation terminated!"_s;

// Helpers for one window. They all go through w, so a test calls open() and checks its result
// before using them.
struct TSim : TWindowTest
{
    // Finds a menu action by its object name. findChild gives null for an unknown name and the
    // callers trigger the result directly, so a renamed action must be renamed in the test tables
    // too.
    QAction *item(const QString &name) const { return w->findChild<QAction *>(name); }
    // Simulation mode with a direction and a source; then the fields, empty ones untouched.
    void setUp(const QString &direction, const QString &source, const QString &vol1, const QString &conc1,
               const QString &vol2, const QString &conc2)
    {
        // The menu choices come before the typing because a change of calculation can empty the
        // inputs, as changeDuringRun shows for pH and Curve.
        w->mCalculationSimul->trigger();
        item(direction)->trigger();
        item(source)->trigger();
        // Callers leave conc1 empty for UVol, vol2 for UConc and both for Random, since those are
        // the values the program works out. A missing vol2 with UVol is the deliberate error of
        // invalidInputDoesNotStart.
        const std::pair<TEdit *, QString> inputs[] = {
            {w->edVol1, vol1}, {w->edConc1, conc1}, {w->edVol2, vol2}, {w->edConc2, conc2}};
        for (const auto &[field, text] : inputs) {
            if (!text.isEmpty())
                type(field, text);
        }
    }
    // Green is the colour of the curve, so this tells whether the curve passes through a pixel.
    bool green(int x, int y) const { return w->imCurve->Canvas().Pixel(x, y) == colour::kGreen; }
    // Pixels inside the image's frame that are not white.
    int drawnPixels(std::int32_t only = -1) const
    {
        int count = 0;
        const TCanvas &canvas = w->imCurve->Canvas();
        // Starting at 1 and ending one short leaves out the outermost ring of pixels, so the frame
        // does not count as drawing.
        for (int y = 1; y < canvas.Height() - 1; ++y) {
            for (int x = 1; x < canvas.Width() - 1; ++x) {
                const std::int32_t pixel = canvas.Pixel(x, y);
                // A negative argument, the default, counts whatever is not white, axes included; a
                // colour counts just the pixels that have it.
                count += (only < 0 ? pixel != colour::kWhite : pixel == only) ? 1 : 0;
            }
        }
        return count;
    }
    // Both signs are needed: a paused run has its timer off and the caption Resume, and a finished
    // one shows Start.
    bool running() const { return w->tiTitration->isActive() && w->btAction->text() == u"Pause"_s; }
    // Ended by the step itself: idle, drop hidden, focus for the next input.
    void expectIdle() const
    {
        // The check macros leave a function with a plain return, so this helper has to be void. By
        // default a failure here ends the helper but not the calling test, which still counts as
        // failed.
        QVERIFY(!w->tiTitration->isActive());
        QCOMPARE(w->btAction->text(), u"Start"_s);
        QVERIFY(!w->shDrop->Visible());
        QCOMPARE(QApplication::focusWidget(), w->edVol1);
    }
    // 25 ml of 0.1 M HCl, 0.1 M NaOH, equivalence typed as 25 ml: it stops after 250 ticks.
    void startStandardRun()
    {
        // The hidden concentration comes out as 25 x 0.1 / 25 = 0.1 M and the volume axis as 25 +
        // 25 = 50 ml. The pixel positions, pH values and tick counts in many tests below rest on
        // these inputs.
        setUp(u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, {}, u"25"_s, u"0.1"_s);
        w->btAction->click();
    }
};

} // namespace

// Qt Test finds the tests as private slots. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row.
class TestSimWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test and fixes the separators, so that inputs such as 0.1 and the
    // expected texts do not depend on the machine's locale.
    void initTestCase() { SetRegional({u'.', u','}); }
    void startSetsUpTheRun();
    void invalidInputDoesNotStart();
    void derivedConcentrationIsChecked_data();
    void derivedConcentrationIsChecked();
    void dropFallsInTenSteps();
    void curveStartsAtFirstPoint();
    void resultsOnlyOnWholeMillilitres();
    void stopsAtEquivalence_data();
    void stopsAtEquivalence();
    void runsToFullFlask_data();
    void runsToFullFlask();
    void flaskFullOnFirstTick();
    void pauseAndResume();
    void changeDuringRun_data();
    void changeDuringRun();
    void flaskSizeDuringRun();
    void boxDuringRunKeepsTicking();
    void randomRunsEnd_data();
    void randomRunsEnd();
};

// Checks the state between the click on Start and the first tick, for acid and for base in the
// flask.
void TestSimWindow::startSetsUpTheRun()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    QVERIFY(s.running());
    QCOMPARE(QApplication::focusWidget(), w.btAction);
    // The form already holds the derived concentration, while its field further down must still
    // show a question mark.
    QCOMPARE(w.rConc1, 0.1);
    QCOMPARE(w.rVolAxis, 50.0);
    // With acid in the flask the base is the titrant, and none of it has been added yet.
    QCOMPARE(w.rVol2, 0.0);
    QCOMPARE(w.iDropStep, 1);
    // The value -1 for volume and pH means that no point of the curve exists yet; the first tick
    // replaces both.
    QCOMPARE(w.rLastVol, -1.0);
    QCOMPARE(w.rLastPH, -1.0);
    QVERIFY(w.shDrop->Visible());
    QCOMPARE(w.shDrop->Bounds(), QRect(157, 336, 15, 15));
    QCOMPARE(w.shDrop->BrushColour(), colour::kBlue);
    QCOMPARE(w.shDrop->PenColour(), colour::kBlue);
    // The flask stays as the inputs left it until the first tick.
    QCOMPARE(w.rFlaskContent, 25.0);
    QCOMPARE(w.edConc1->text(), u"?"_s);

    // Base in the flask: the titrant is acid, the drop red.
    TSim b;
    QVERIFY(b.open());
    b.setUp(u"mOptionsTitrationBA"_s, u"mOptionsSimulationUConc"_s, u"20"_s, u"0.1"_s, {}, u"0.2"_s);
    b.w->btAction->click();
    QVERIFY(b.running());
    QCOMPARE(b.w->shDrop->BrushColour(), colour::kRed);
    QCOMPARE(b.w->shDrop->PenColour(), colour::kRed);
    // The form's numbers go by substance, 1 for acid and 2 for base, while the fields go by place,
    // 1 for the flask and 2 for the titrant. Here the acid is the titrant, so rVol1 is zero
    // although edVol1 holds 20.
    QCOMPARE(b.w->rVol1, 0.0);
    // The equivalence volume is 20 x 0.1 / 0.2 = 10 ml, and the flask's 20 ml are added to it.
    QCOMPARE(b.w->rVolAxis, 30.0);
}

void TestSimWindow::invalidInputDoesNotStart()
{
    TSim s;
    QVERIFY(s.open());
    // The equivalence volume is left out, which this source cannot do without.
    s.setUp(u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, {}, {}, u"0.1"_s);
    s.w->btAction->click();
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.boxes[0].caption, u"Data error"_s);
    QVERIFY(!s.w->tiTitration->isActive());
    QCOMPARE(s.w->btAction->text(), u"Start"_s);
    QVERIFY(!s.w->shDrop->Visible());
}

// The concentration in the flask is worked out from the other inputs, so it can leave the
// permitted range although each typed number is acceptable. The rows sit on both sides of the
// limits.
void TestSimWindow::derivedConcentrationIsChecked_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("vol2");
    QTest::addColumn<QString>("conc2");
    QTest::addColumn<QString>("message"); // empty: the run starts
    QTest::addColumn<QString>("focus");
    const QString uVol = u"mOptionsSimulationUVol"_s;
    const QString random = u"mOptionsSimulationRandom"_s;
    const QString ab = u"mOptionsTitrationAB"_s;
    const QString ba = u"mOptionsTitrationBA"_s;
    // 30 / 1e-300 x 0.1 would be shown as a number of 301 digits.
    QTest::newRow("3e300 M from a tiny flask volume")
        << ab << uVol << 0 << u"1e-300"_s << u"30"_s << u"0.1"_s << u"Acid concentration too large!"_s << u"edVol2"_s;
    // 1e15 x 1 / 1 is exactly the limit, which is still allowed; the next row raises the titrant
    // by the smallest step a double has above 1.
    QTest::newRow("1e15 M, the largest that can be typed")
        << ab << uVol << 0 << u"1"_s << u"1e15"_s << u"1"_s << QString() << u"btAction"_s;
    QTest::newRow("just above 1e15 M") << ab << uVol << 0 << u"1"_s << u"1e15"_s << u"1.0000000000000002"_s
                                       << u"Acid concentration too large!"_s << u"edVol2"_s;
    QTest::newRow("base in the flask") << ba << uVol << 0 << u"1e-300"_s << u"30"_s << u"0.1"_s
                                       << u"Base concentration too large!"_s << u"edVol2"_s;
    // 1e-300 x 1e-30 / 100 is 1e-332, below the smallest double, so it becomes zero and is
    // reported as missing.
    QTest::newRow("a concentration too small for a double")
        << ab << uVol << 0 << u"100"_s << u"1e-300"_s << u"1e-30"_s << u"Missing acid concentration!"_s << u"edVol2"_s;
    // No draw is kept, so the last attempt takes 1e15 x 2 for Ca(OH)2.
    QTest::newRow("last random attempt: 2e15 M")
        << ab << random << 5 << u"25"_s << QString() << u"1e15"_s << u"Acid concentration too large!"_s << u"edConc2"_s;
    // 5e14 x 2 = 1e15 lands on the limit, so this run starts.
    QTest::newRow("last random attempt: 1e15 M")
        << ab << random << 5 << u"25"_s << QString() << u"5e14"_s << QString() << u"btAction"_s;
}

void TestSimWindow::derivedConcentrationIsChecked()
{
    QFETCH(QString, direction);
    QFETCH(QString, source);
    QFETCH(int, base);
    QFETCH(QString, vol1);
    QFETCH(QString, vol2);
    QFETCH(QString, conc2);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    // The base is chosen before setUp and has to survive its menu choices, since the random rows
    // need the factor 2 of Ca(OH)₂.
    w.cobBases->setCurrentIndex(base);
    s.setUp(direction, source, vol1, {}, vol2, conc2);
    w.btAction->click();
    // On an error the focus goes to an input the user can correct, edVol2 or edConc2, not to the
    // hidden concentration the message speaks of. After a good start it is on the button.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Checked ahead of the branch, because neither a start nor an error message may reveal the
    // hidden value.
    QCOMPARE(w.edConc1->text(), u"?"_s);
    if (message.isEmpty()) {
        QVERIFY(s.running());
        QVERIFY(s.platform.boxes.isEmpty());
        return;
    }
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.boxes[0].caption, u"Data error"_s);
    QCOMPARE(s.platform.boxes[0].text, message);
    QCOMPARE(s.platform.boxes[0].icon, TMsgIcon::Error);
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.btAction->text(), u"Start"_s);
    QVERIFY(!w.shDrop->Visible());
}

// Follows one drop through its ten steps and into the next one.
void TestSimWindow::dropFallsInTenSteps()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    // The first step shows the drop where it was put at the start, and step n from 2 on sets it to
    // 336 + 46n: 428 for step 2, 796 for step 10. Hence the first move is 92 pixels and the later
    // ones 46.
    const int tops[] = {336, 428, 474, 520, 566, 612, 658, 704, 750, 796};
    for (int step = 1; step <= 10; ++step) {
        w.tiTitrationTimer();
        QCOMPARE(w.shDrop->Top(), tops[step - 1]);
        QCOMPARE(w.shDrop->Left(), 157);
        // Hidden at the end of the tenth step.
        QCOMPARE(w.shDrop->Visible(), step < 10);
        // The stored step is the one the next tick will carry out, so after the tenth it is back
        // at 1.
        QCOMPARE(w.iDropStep, step % 10 + 1);
    }
    // The eleventh tick must show the drop again at the top, or it would stay hidden for the rest
    // of the run.
    w.tiTitrationTimer();
    QVERIFY(w.shDrop->Visible());
    QCOMPARE(w.shDrop->Top(), 336);
    QVERIFY(s.running());
}

// Checks that the curve begins at the first computed point, with no line leading to it from the
// axis.
void TestSimWindow::curveStartsAtFirstPoint()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();

    w.tiTitrationTimer();
    QCOMPARE(w.laTitration->text(), u"Titration of 25 ml of HCl by NaOH 0.1 M"_s);
    // Axes drawn, the first point only moved to.
    QCOMPARE(w.imCurve->Canvas().Pixel(40, 200), colour::kBlack);
    QCOMPARE(s.drawnPixels(colour::kGreen), 0);
    // x is 40 + 520 x 0.1 / 50 = 41.04, and y is 357 - 317 x 1.0035 / 14 = 334.3, with each offset
    // rounded to a whole pixel. The pen waits there for the first segment.
    QCOMPARE(w.imCurve->Canvas().PenPos(), QPoint(41, 334));
    QCOMPARE(w.rLastVol, 0.1);
    // The acid left is 2.5 - 0.01 = 2.49 mmol in 25.1 ml, or 0.0992 M, which gives pH 1.0035.
    QVERIFY(std::fabs(w.rLastPH - 1.0035) < 1e-4);
    QCOMPARE(w.iLiquidColour, colour::kRed);
    QCOMPARE(s.visibleRows(), s.rowsFor(25.1));

    // The second segment begins at (41, 334), not on the axis.
    w.tiTitrationTimer();
    QVERIFY(s.green(41, 334));
    QVERIFY(s.green(42, 334));
    QVERIFY(!s.green(40, 334));
}

// The form computes a pH at each tick but writes the result fields at every tenth, when a whole
// millilitre has been added.
void TestSimWindow::resultsOnlyOnWholeMillilitres()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    for (int tick = 1; tick <= 9; ++tick)
        w.tiTitrationTimer();
    QVERIFY(w.edPH->text().isEmpty());
    QVERIFY(w.edTitVolBase->text().isEmpty());

    w.tiTitrationTimer();
    const QString pH = w.edPH->text();
    QCOMPARE(pH, FormatReal(w.rPH, 2));
    QCOMPARE(w.edTitVolBase->text(), u"1"_s);
    QCOMPARE(w.edTitVolTotal->text(), u"26"_s);

    // Nine more ticks take the pH from about 1.03 to 1.07, enough to differ in two decimals.
    // Without that difference the check on the unchanged field would prove nothing.
    for (int tick = 11; tick <= 19; ++tick)
        w.tiTitrationTimer();
    QVERIFY(FormatReal(w.rPH, 2) != pH);
    QCOMPARE(w.edPH->text(), pH);
    QCOMPARE(w.edTitVolBase->text(), u"1"_s);

    w.tiTitrationTimer();
    QCOMPARE(w.edTitVolBase->text(), u"2"_s);
    QCOMPARE(w.edPH->text(), FormatReal(w.rPH, 2));
}

// The tick count is the equivalence volume divided by 0.1 ml. Each row's volume is a whole number
// of millilitres, so pH 7 falls on a tenth step, where the run can stop.
void TestSimWindow::stopsAtEquivalence_data()
{
    QTest::addColumn<QString>("flask");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("acid");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("conc1");
    QTest::addColumn<QString>("vol2");
    QTest::addColumn<QString>("conc2");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");
    QTest::newRow("typed equivalence volume reveals the concentration")
        << u"mOptionsFlask250"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationUVol"_s << 0 << 0 << u"25"_s
        << QString() << u"25"_s << u"0.1"_s << 250 << u"0.1"_s << u"Titration of 25 ml of HCl by NaOH 0.1 M"_s;
    // H₂SO₄ gives two protons, so the concentration is 30 x 0.1 / (10 x 2) = 0.15 M.
    QTest::newRow("diprotic acid in the flask")
        << u"mOptionsFlask250"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationUVol"_s << 3 << 0 << u"10"_s
        << QString() << u"30"_s << u"0.1"_s << 300 << u"0.15"_s << u"Titration of 10 ml of H₂SO₄ by NaOH 0.1 M"_s;
    // Ca(OH)₂ takes two protons, so the concentration is 20 x 0.1 / (10 x 2) = 0.1 M.
    QTest::newRow("dibasic base in the flask")
        << u"mOptionsFlask250"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUVol"_s << 4 << 5 << u"10"_s
        << QString() << u"20"_s << u"0.1"_s << 200 << u"0.1"_s << u"Titration of 10 ml of Ca(OH)₂ by HNO₃ 0.1 M"_s;
    // The user's own text stays, not the formatted value.
    QTest::newRow("typed concentration is kept")
        << u"mOptionsFlask250"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUConc"_s << 0 << 0 << u"20"_s
        << u"0.10"_s << QString() << u"0.2"_s << 100 << u"0.10"_s << u"Titration of 20 ml of NaOH by HCl 0.2 M"_s;
    // The additions' sum, 75.000000000000014 and 475.00000000000395, is the brim, not over it.
    QTest::newRow("equivalence at the brim of 100 ml")
        << u"mOptionsFlask100"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationUVol"_s << 0 << 0 << u"25"_s
        << QString() << u"75"_s << u"0.1"_s << 750 << u"0.3"_s << u"Titration of 25 ml of HCl by NaOH 0.1 M"_s;
    // The longest run of the table, 475 / 0.1 = 4750 ticks; the limit given to runToEnd has to
    // stay above it.
    QTest::newRow("equivalence at the brim of 500 ml")
        << u"mOptionsFlask500"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUVol"_s << 0 << 0 << u"25"_s
        << QString() << u"475"_s << u"0.1"_s << 4750 << u"1.9"_s << u"Titration of 25 ml of NaOH by HCl 0.1 M"_s;
}

void TestSimWindow::stopsAtEquivalence()
{
    QFETCH(QString, flask);
    QFETCH(QString, direction);
    QFETCH(QString, source);
    QFETCH(int, acid);
    QFETCH(int, base);
    QFETCH(QString, vol1);
    QFETCH(QString, conc1);
    QFETCH(QString, vol2);
    QFETCH(QString, conc2);
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.item(flask)->trigger();
    w.mCalculationSimul->trigger();
    w.cobAcids->setCurrentIndex(acid);
    w.cobBases->setCurrentIndex(base);
    s.setUp(direction, source, vol1, conc1, vol2, conc2);
    w.btAction->click();
    QVERIFY(s.running());

    QCOMPARE(s.runToEnd(5000), ticks);
    s.expectIdle();
    QVERIFY(s.platform.boxes.isEmpty());
    QCOMPARE(w.edConc1->text(), shown);
    // The mask removes the vertical part of the alignment, so just the horizontal flag is
    // compared.
    QCOMPARE(w.edConc1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(w.laTitration->text(), title);
    QCOMPARE(w.rPH, 7.0);
    QCOMPARE(w.edPH->text(), u"7"_s);
    QCOMPARE(w.iLiquidColour, colour::kMagenta);
    QCOMPARE(s.visibleRows(), s.rowsFor(w.rFlaskContent));
    // In the brim rows the summed additions exceed 75 or 475 by a rounding error, which must not
    // make the content larger than the flask.
    QVERIFY(w.rFlaskContent <= w.rFlaskVol);
    // The run ended on a tenth step, so the counter has wrapped round to 1.
    QCOMPARE(w.iDropStep, 1);
    // The last point lies on the right end of the curve at pH 7.
    const int x = 40 + static_cast<int>(std::nearbyint(520 * (w.rLastVol / w.rVolAxis)));
    // At pH 7 the height is 317 / 2 = 158.5; nearbyint rounds a half to the even 158 in the
    // default mode, and 357 - 158 = 199. Rounding halves upwards would give 198.
    QCOMPARE(w.imCurve->Canvas().PenPos(), QPoint(x, 199));
    QVERIFY(s.green(x, 199));
    // The curve stays after the run.
    QVERIFY(s.drawnPixels(colour::kGreen) > 0);
}

// These runs do not stop at equivalence and go on until the next addition would no longer fit. The
// last column tells whether any of the curve falls inside the image.
void TestSimWindow::runsToFullFlask_data()
{
    QTest::addColumn<QString>("flask");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("vol2");
    QTest::addColumn<bool>("curveShown");
    // No whole millilitre lies within reach of 25.5 ml, so pH 7 never falls on a tenth step.
    QTest::newRow("equivalence between whole millilitres") << u"mOptionsFlask250"_s << u"25"_s << u"25.5"_s << true;
    // Equivalence comes at a content of 710.5 ml, still inside the flask, so the run passes it and
    // goes on to the brim.
    QTest::newRow("the whole 750 ml flask") << u"mOptionsFlask750"_s << u"10"_s << u"700.5"_s << true;
    // 0.1 ml more than the brim runs over it.
    QTest::newRow("0.1 ml over the brim of 100 ml") << u"mOptionsFlask100"_s << u"25.1"_s << u"75"_s << true;
    // The flask would hold 25.1 + 475 = 500.1 ml at equivalence, so full wins over pH 7.
    QTest::newRow("0.1 ml over the brim of 500 ml") << u"mOptionsFlask500"_s << u"25.1"_s << u"475"_s << true;
    // The points lie far to the right of the image; nothing may overflow.
    QTest::newRow("axis far shorter than a tick") << u"mOptionsFlask100"_s << u"1e-9"_s << u"1e-9"_s << false;
}

void TestSimWindow::runsToFullFlask()
{
    QFETCH(QString, flask);
    QFETCH(QString, vol1);
    QFETCH(QString, vol2);
    QFETCH(bool, curveShown);
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.item(flask)->trigger();
    s.setUp(u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, vol1, {}, vol2, u"0.1"_s);
    w.btAction->click();
    QVERIFY(s.running());

    // Starts as true, so the check below also fails if no box ever opens. The timer must be off
    // before the box appears, because a modal box runs an event loop that would deliver more
    // ticks.
    bool activeWhileOpen = true;
    s.platform.whileOpen = [&] { activeWhileOpen = w.tiTitration->isActive(); };
    int step = 0;
    double lastVol = 0;
    int rows = 0;
    // Counts the ticks needed for an empty flask, 1010 for 100 ml, so it is ample for one already
    // partly filled. It keeps a run that does not end from hanging the test.
    const int limit = static_cast<int>(w.rFlaskVol / simulation::kTitrantPerTick) + 10;
    for (int tick = 0; tick < limit && w.tiTitration->isActive(); ++tick) {
        // Saved before each tick, so that after the loop these values describe the state just
        // before the ending step.
        step = w.iDropStep;
        lastVol = w.rLastVol;
        rows = s.visibleRows();
        w.tiTitrationTimer();
    }
    s.expectIdle();
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(s.platform.boxes[0].text, kFlaskFull);
    QCOMPARE(s.platform.boxes[0].icon, TMsgIcon::Error);
    QVERIFY(!activeWhileOpen);
    // The ending step does add its 0.1 ml to the content, although the step, the last point and
    // the rows stay as they were.
    QVERIFY(w.rFlaskContent > w.rFlaskVol);
    // The ending step changes nothing but the run's state.
    QCOMPARE(w.iDropStep, step);
    QCOMPARE(w.rLastVol, lastVol);
    QCOMPARE(s.visibleRows(), rows);
    QVERIFY(rows > 0);
    // A run without an equivalence point must not reveal the concentration.
    QCOMPARE(w.edConc1->text(), u"?"_s);
    QCOMPARE(s.drawnPixels(colour::kGreen) > 0, curveShown);
}

// The 250 ml already fill the flask, so the first 0.1 ml goes over the brim and the run ends
// before anything is plotted.
void TestSimWindow::flaskFullOnFirstTick()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.setUp(u"mOptionsTitrationAB"_s, u"mOptionsSimulationRandom"_s, u"250"_s, {}, {}, u"0.1"_s);
    const int rows = s.visibleRows();
    QVERIFY(rows > 0);
    w.btAction->click();
    QVERIFY(s.running());
    QCOMPARE(s.runToEnd(1), 1);
    s.expectIdle();
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.boxes[0].text, kFlaskFull);
    // The curve was never begun: no axes, no title.
    QCOMPARE(s.drawnPixels(), 0);
    QCOMPARE(w.laTitration->text(), u"Titration"_s);
    QCOMPARE(w.rLastVol, -1.0);
    QCOMPARE(s.visibleRows(), rows);
}

// A pause keeps the run's numbers. On resuming, the drop jumps to its starting height, but its
// step and the last curve point carry on.
void TestSimWindow::pauseAndResume()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    for (int tick = 1; tick <= 5; ++tick)
        w.tiTitrationTimer();
    // The fifth step is at 336 + 46 x 5 = 566.
    QCOMPARE(w.shDrop->Top(), 566);
    const double lastVol = w.rLastVol;
    const double lastPH = w.rLastPH;

    w.btAction->click();
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.btAction->text(), u"Resume"_s);
    QCOMPARE(QApplication::focusWidget(), w.btAction);
    QCOMPARE(w.shDrop->Top(), 566);

    w.btAction->click();
    QVERIFY(s.running());
    QCOMPARE(QApplication::focusWidget(), w.btAction);
    QCOMPARE(w.shDrop->Top(), 336);
    // The next tick is the sixth, so it puts the drop at 336 + 46 x 6 = 612 although the drop was
    // just shown at 336.
    QCOMPARE(w.iDropStep, 6);
    QCOMPARE(w.rLastVol, lastVol);
    QCOMPARE(w.rLastPH, lastPH);

    // The curve goes on without a gap from the point before the pause.
    const QPoint before(40 + static_cast<int>(std::nearbyint(520 * (lastVol / 50))),
                        357 - static_cast<int>(std::nearbyint(317 * (lastPH / 14))));
    w.tiTitrationTimer();
    QCOMPARE(w.shDrop->Top(), 612);
    QCOMPARE(w.iDropStep, 7);
    // The point at 0.5 ml, pH 1.017, is pixel (45, 334): 520 x 0.5 / 50 = 5.2 and 317 x 1.017 / 14
    // = 23.04, each rounded. The new segment has to start there.
    QVERIFY(s.green(before.x(), before.y()));
    QCOMPARE(w.rLastVol, 0.6);
}

// Each of these menu choices ends a run. Those that stay in the simulation keep inputs, results
// and curve; a change to another calculation clears them and gives the button that calculation's
// caption.
void TestSimWindow::changeDuringRun_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("caption");
    QTest::newRow("direction") << u"mOptionsTitrationBA"_s << true << u"Start"_s;
    QTest::newRow("simulation source") << u"mOptionsSimulationRandom"_s << true << u"Start"_s;
    QTest::newRow("simulation again") << u"mCalculationSimul"_s << true << u"Start"_s;
    QTest::newRow("pH calculation") << u"mCalculationPH"_s << false << u"pH"_s;
    QTest::newRow("titration curve") << u"mCalculationCurve"_s << false << u"Curve"_s;
}

void TestSimWindow::changeDuringRun()
{
    QFETCH(QString, item);
    QFETCH(bool, kept);
    QFETCH(QString, caption);
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    // Fifteen ticks go past the tenth, so the pH field is filled and there is something to keep or
    // to clear.
    for (int tick = 1; tick <= 15; ++tick)
        w.tiTitrationTimer();
    const QString pH = w.edPH->text();
    const int rows = s.visibleRows();
    const int curve = s.drawnPixels(colour::kGreen);
    QVERIFY(!pH.isEmpty() && rows > 0 && curve > 0);

    s.item(item)->trigger();
    QVERIFY(!w.tiTitration->isActive());
    QVERIFY(!w.shDrop->Visible());
    QCOMPARE(w.btAction->text(), caption);
    QCOMPARE(w.edPH->text(), kept ? pH : QString());
    QCOMPARE(w.edVol1->text(), kept ? u"25"_s : QString());
    QCOMPARE(s.visibleRows(), kept ? rows : 0);
    QCOMPARE(s.drawnPixels(colour::kGreen), kept ? curve : 0);
}

// The flask may be changed without ending the run. The 26.5 ml then fill fewer rows of the larger
// flask.
void TestSimWindow::flaskSizeDuringRun()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    for (int tick = 1; tick <= 15; ++tick)
        w.tiTitrationTimer();
    const int rows = s.visibleRows();
    w.mOptionsFlask500->trigger();
    QVERIFY(s.running());
    QCOMPARE(s.visibleRows(), s.rowsFor(w.rFlaskContent));
    QVERIFY(s.visibleRows() < rows);
    w.tiTitrationTimer();
    QCOMPARE(s.visibleRows(), s.rowsFor(w.rFlaskContent));
    QVERIFY(s.platform.boxes.isEmpty());
}

// A box that does not belong to the run must not stop it, unlike the full-flask box in
// runsToFullFlask.
void TestSimWindow::boxDuringRunKeepsTicking()
{
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.startStandardRun();
    w.tiTitrationTimer();
    // Both start with values the checks below reject, so the test fails if the callback is not
    // called.
    bool activeWhileOpen = false;
    int stepWhileOpen = 0;
    // Ticks arrive while a modal box is open, as its event loop delivers them.
    s.platform.whileOpen = [&] {
        activeWhileOpen = w.tiTitration->isActive();
        w.tiTitrationTimer();
        stepWhileOpen = w.iDropStep;
    };
    w.mHelpAbout->trigger();
    QCOMPARE(s.platform.boxes.size(), 1);
    QVERIFY(activeWhileOpen);
    // The tick before the box left the counter at 2, and the one inside it moves it to 3.
    QCOMPARE(stepWhileOpen, 3);
    QVERIFY(s.running());
}

// The last column says how the run must end whatever is drawn: at equivalence, or with a full
// flask.
void TestSimWindow::randomRunsEnd_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("acid");
    QTest::addColumn<QString>("flask");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("conc2");
    QTest::addColumn<bool>("equivalence");
    // Every accepted draw is a whole millilitre that fits the flask.
    QTest::newRow("HCl by NaOH") << u"mOptionsTitrationAB"_s << 0 << u"mOptionsFlask250"_s << u"25"_s << u"0.1"_s
                                 << true;
    QTest::newRow("NaOH by H2SO4") << u"mOptionsTitrationBA"_s << 3 << u"mOptionsFlask250"_s << u"25"_s << u"0.1"_s
                                   << true;
    // No draw is kept: the equivalence volume is the flask solution's 25 ml.
    QTest::newRow("titrant too strong") << u"mOptionsTitrationAB"_s << 0 << u"mOptionsFlask250"_s << u"25"_s << u"10"_s
                                        << true;
    // The same with 25.5 ml, which is no whole millilitre.
    QTest::newRow("too strong, fractional volume")
        << u"mOptionsTitrationAB"_s << 0 << u"mOptionsFlask250"_s << u"25.5"_s << u"10"_s << false;
    // Only 10 to 15 ml can be drawn, and 5 ml fill the flask.
    QTest::newRow("flask barely larger") << u"mOptionsTitrationAB"_s << 0 << u"mOptionsFlask100"_s << u"95"_s << u"1"_s
                                         << false;
}

void TestSimWindow::randomRunsEnd()
{
    QFETCH(QString, direction);
    QFETCH(int, acid);
    QFETCH(QString, flask);
    QFETCH(QString, vol1);
    QFETCH(QString, conc2);
    QFETCH(bool, equivalence);
    TSim s;
    QVERIFY(s.open());
    TfTitration &w = *s.w;
    s.item(flask)->trigger();
    w.mCalculationSimul->trigger();
    w.cobAcids->setCurrentIndex(acid);
    s.setUp(direction, u"mOptionsSimulationRandom"_s, vol1, {}, {}, conc2);
    const bool acidInFlask = direction == u"mOptionsTitrationAB"_s;
    const double solution = StrToFloat(vol1);
    // The room left, counted in ticks, plus ten to spare: (100 - 95) / 0.1 + 10 = 60 for the last
    // row.
    const int limit = static_cast<int>((w.rFlaskVol - solution) / simulation::kTitrantPerTick) + 10;
    // Twelve fixed seeds make the draws repeatable. All runs share one window, so each must end
    // idle, or the next click would pause it instead of starting a new one.
    for (int seed = 1; seed <= 12; ++seed) {
        w.rng.seed(static_cast<std::mt19937::result_type>(seed));
        // Boxes are recorded across runs, so the list is emptied to let each run be judged by its
        // own.
        s.platform.boxes.clear();
        w.btAction->click();
        QVERIFY(s.running());
        // Read after the start, which makes the draw. The number goes by substance, so a base in
        // the flask has its concentration in rConc2, though the field for it is still edConc1.
        const double hidden = acidInFlask ? w.rConc1 : w.rConc2;
        // The axis spans the flask solution plus the equivalence volume, so the difference is the
        // volume at which the run should stop.
        const double drawn = w.rVolAxis - solution;
        QVERIFY(s.runToEnd(limit) > 0);
        s.expectIdle();
        if (equivalence) {
            QVERIFY(s.platform.boxes.isEmpty());
            QCOMPARE(w.rPH, 7.0);
            QCOMPARE(w.edConc1->text(), FormatReal(hidden, -1));
            // The volume is a sum of many additions of 0.1, which a double cannot hold exactly, so
            // a small tolerance is allowed.
            QVERIFY(std::fabs(w.rLastVol - drawn) < 1e-6);
        } else {
            QCOMPARE(s.platform.boxes.size(), 1);
            QCOMPARE(s.platform.boxes[0].text, kFlaskFull);
            QCOMPARE(w.edConc1->text(), u"?"_s);
        }
    }
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestSimWindow)
#include "tst_simwindow.moc"
