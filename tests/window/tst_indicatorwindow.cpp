// Indicators in the window: the menu, the flask's colour in every mode and on
// every tick, the band and the equivalence mark on the plot, what is copied
// and what a screen reader hears.
#include "app/editfield.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/indicators.h"
#include "chemistry/ph.h"
#include "common/colour.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/plot.h"
#include "testsupport.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace chemistry;

// Lets TIndicator be stored in a QVariant, which the test data table needs; it stands before the
// first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(TIndicator)

namespace {

// The window's items are matched to indicators by position, so mOptionsIndicatorItems must keep
// the order of kIndicators. An indicator missing from that list gives a null pointer, which the
// callers below dereference unchecked.
QAction *Item(const TfTitration &w, TIndicator indicator)
{
    for (std::size_t i = 0; i < std::size(kIndicators); ++i)
        if (kIndicators[i] == indicator)
            return w.mOptionsIndicatorItems[i];
    return nullptr;
}

// Sets up and draws a computed curve with 25 ml in the flask and 0.1 M on both sides, so the
// equivalence point lies at 25 * 0.1 / 0.1 = 25 ml of titrant. Any titration other than "ab"
// counts as base by acid.
void ChooseCurve(TWindowTest &t, const QString &titration = u"ab"_s)
{
    (titration == u"ab"_s ? t.w->mOptionsTitrationAB : t.w->mOptionsTitrationBA)->trigger();
    t.w->mCalculationCurve->trigger();
    t.type(t.w->edVol1, u"25"_s);
    t.type(t.w->edConc1, u"0.1"_s);
    t.type(t.w->edConc2, u"0.1"_s);
    t.press();
}

// A band pixel: not white, and neither the curve's green nor black.
int BandPixels(const curve::TCanvas &canvas)
{
    // The count must be 0 on a plot without a band, so this works only as long as the designed
    // plot is drawn in exactly these three colours. A smoothed line or label would be counted as
    // band.
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::int32_t pixel = canvas.Pixel(x, y);
            count += pixel != colour::kWhite && pixel != colour::kGreen && pixel != colour::kBlack ? 1 : 0;
        }
    return count;
}

} // namespace

// Each test opens a window of its own, so no menu choice carries over to the next one. Qt Test
// pairs a slot with the _data slot of the same name and runs it once per row.
class TestIndicatorWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuMarksOneIndicator();
    void phCalculation_data();
    void phCalculation();
    void chosenAfterTheResult();
    void beforeAnyTitrant_data();
    void beforeAnyTitrant();
    void everyTickOfARun();
    void bandOnTheCurve();
    void markOnTheCurve();
    void markOnTheLiveCurve();
    void bandOnTheLiveCurveDrawnAgain();
    void copiedResultsNameTheIndicator();
    void description();
};

void TestIndicatorWindow::menuMarksOneIndicator()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(w.Indicator(), TIndicator::None);
    QVERIFY(Item(w, TIndicator::None)->isChecked());
    // Litmus comes twice because triggering an item that is already checked must leave it checked.
    for (const TIndicator indicator :
         {TIndicator::Litmus, TIndicator::Litmus, TIndicator::None, TIndicator::Universal}) {
        Item(w, indicator)->trigger();
        QCOMPARE(w.Indicator(), indicator);
        for (const TIndicator each : kIndicators)
            QCOMPARE(Item(w, each)->isChecked(), each == indicator);
    }
    // The equivalence mark is a separate switch: it starts off, and no indicator choice above may
    // turn it on.
    QVERIFY(!w.acMarkEquivalence->isChecked());
    QVERIFY(!w.MarksEquivalence());
}

void TestIndicatorWindow::phCalculation_data()
{
    QTest::addColumn<TIndicator>("indicator");
    QTest::addColumn<QString>("base");
    // Every indicator is crossed with a volume short of, at and past the equivalence point: with
    // 25 ml in the flask and equal concentrations, that point is at 25 ml.
    for (const TIndicator indicator : kIndicators) {
        for (const char *base : {"20", "25", "30"})
            QTest::addRow("%s, %s ml of base", qPrintable(IndicatorKey(indicator)), base)
                << indicator << QString::fromLatin1(base);
    }
}

void TestIndicatorWindow::phCalculation()
{
    QFETCH(TIndicator, indicator);
    QFETCH(QString, base);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    Item(w, indicator)->trigger();
    t.typeAll(u"25"_s, u"0.1"_s, base, u"0.1"_s);
    // No pH known yet: the designed green.
    QCOMPARE(w.iLiquidColour, colour::kGreen);
    t.press();
    // Without an indicator the colour follows the result's own rule; with one, it is the
    // indicator's colour at the calculated pH.
    const std::int32_t expected =
        indicator == TIndicator::None ? ResultLiquidColour(w.rPH) : IndicatorColour(indicator, w.rPH);
    QCOMPARE(w.iLiquidColour, expected);
    // The stored colour alone would not prove that the flask was painted again, so the drawn flask
    // is checked too.
    QVERIFY(t.flaskShows(w.rFlaskContent, expected));
}

void TestIndicatorWindow::chosenAfterTheResult()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    t.press();
    // The flask holds 25 + 20 = 45 ml.
    QVERIFY(t.flaskShows(45, colour::kRed));
    // No button press follows: the choice alone has to recolour the result already shown, and
    // "None" has to bring the red back.
    Item(w, TIndicator::BromothymolBlue)->trigger();
    QCOMPARE(w.iLiquidColour, IndicatorColour(TIndicator::BromothymolBlue, w.rPH));
    QVERIFY(t.flaskShows(45, w.iLiquidColour));
    Item(w, TIndicator::None)->trigger();
    QCOMPARE(w.iLiquidColour, colour::kRed);
    QVERIFY(t.flaskShows(45, colour::kRed));
}

void TestIndicatorWindow::beforeAnyTitrant_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<double>("pH");
    // With no titrant added, the expected pH is the end of the scale on the flask's side, not a
    // value worked out from a concentration.
    QTest::newRow("acid in the flask") << u"ab"_s << kMinPH;
    QTest::newRow("base in the flask") << u"ba"_s << kMaxPH;
}

void TestIndicatorWindow::beforeAnyTitrant()
{
    QFETCH(QString, titration);
    QFETCH(double, pH);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    Item(w, TIndicator::MethylOrange)->trigger();
    (titration == u"ab"_s ? w.mOptionsTitrationAB : w.mOptionsTitrationBA)->trigger();
    w.mCalculationCurve->trigger();
    t.type(w.edVol1, u"25"_s);
    // Only the volume has been typed so far. No concentration is known, yet the flask already
    // takes the indicator's colour.
    QCOMPARE(w.iLiquidColour, IndicatorColour(TIndicator::MethylOrange, pH));
    QVERIFY(t.flaskShows(25, w.iLiquidColour));
    // At the equivalence point, the indicator's colour at its pH.
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    QCOMPARE(w.rPH, kNeutralPH);
    QCOMPARE(w.iLiquidColour, IndicatorColour(TIndicator::MethylOrange, kNeutralPH));
    // The 25 ml in the flask and the 25 ml of titrant needed for equivalence make 50 ml.
    QVERIFY(t.flaskShows(50, w.iLiquidColour));
}

void TestIndicatorWindow::everyTickOfARun()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    Item(w, TIndicator::Phenolphthalein)->trigger();
    w.mOptionsSimulationUConc->trigger();
    w.mCalculationSimul->trigger();
    t.typeAll(u"25"_s, u"0.1"_s, QString(), u"0.1"_s);
    t.press();
    // With the timer stopped, ticks come only from the direct calls below, so their number is
    // exact and the test does not wait for real time.
    w.tiTitration->stop();
    TIndicator current = TIndicator::Phenolphthalein;
    int ticks = 0;
    // The button reads Start again once the run has ended. The limit of 400 keeps a run that never
    // ends from hanging the test.
    while (w.ButtonAction() != texts::kStart && ticks < 400) {
        w.tiTitrationTimer();
        ++ticks;
        QCOMPARE(w.iLiquidColour, IndicatorColour(current, w.rPH));
        QVERIFY(t.flaskShows(w.rFlaskContent, w.iLiquidColour));
        // Chosen mid-run, another indicator colours the flask at once and on the next ticks.
        if (ticks == 100 || ticks == 110) {
            // Methyl red holds for ticks 101 to 110, then phenolphthalein returns, so the run ends
            // with the indicator it began with.
            current = ticks == 100 ? TIndicator::MethylRed : TIndicator::Phenolphthalein;
            Item(w, current)->trigger();
            QCOMPARE(w.iLiquidColour, IndicatorColour(current, w.rPH));
            QVERIFY(t.flaskShows(w.rFlaskContent, w.iLiquidColour));
        }
    }
    QCOMPARE(w.ButtonAction(), texts::kStart);
    // The run ends at equivalence, 25 ml, which makes 0.1 ml per tick on average.
    QCOMPARE(ticks, 250);
    QCOMPARE(w.iLiquidColour, IndicatorColour(TIndicator::Phenolphthalein, kNeutralPH));
}

void TestIndicatorWindow::bandOnTheCurve()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    ChooseCurve(t);
    // A separate copy, since the canvas is drawn over before the comparisons at the end.
    const QImage designed = w.imCurve->Canvas().Image().copy();
    QCOMPARE(BandPixels(w.imCurve->Canvas()), 0);
    // Chosen with the curve shown: drawn again with the band at once.
    Item(w, TIndicator::Phenolphthalein)->trigger();
    QVERIFY(BandPixels(w.imCurve->Canvas()) > 10000);
    const QImage banded = w.imCurve->Canvas().Image().copy();
    // The pixel rows of pH 9 and 11: inside the band and above it, left of the jump.
    const int x = w.iGraphLeft + 100;
    // In this part of the plot the curve still runs at low pH, far below both rows, so these
    // pixels show either the band or the background.
    QVERIFY(w.imCurve->Canvas().Pixel(x, curve::PlotY(w.iGraphTop, w.iGraphBottom, 9.0)) != colour::kWhite);
    QCOMPARE(w.imCurve->Canvas().Pixel(x, curve::PlotY(w.iGraphTop, w.iGraphBottom, 11.0)), colour::kWhite);
    // Drawn again by the button: the same picture.
    t.press();
    QCOMPARE(w.imCurve->Canvas().Image(), banded);
    // "None": pixel for pixel the designed plot, also once drawn anew.
    Item(w, TIndicator::None)->trigger();
    QCOMPARE(w.imCurve->Canvas().Image(), designed);
    t.press();
    QCOMPARE(w.imCurve->Canvas().Image(), designed);
}

void TestIndicatorWindow::markOnTheCurve()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    Item(w, TIndicator::BromothymolBlue)->trigger();
    ChooseCurve(t, u"ba"_s);
    // This picture already contains the indicator's band, so taking the mark off again must leave
    // the band in place.
    const QImage plain = w.imCurve->Canvas().Image().copy();
    w.acMarkEquivalence->trigger();
    QVERIFY(w.MarksEquivalence());
    QVERIFY(w.acMarkEquivalence->isChecked());
    const curve::TCanvas &canvas = w.imCurve->Canvas();
    // The volume of the curve's last point is the full length of the axis, the scale on which 25
    // ml is placed.
    const int x = curve::PlotX(w.iGraphLeft, w.iGraphRight, 25, w.Plot().Curve().back().Volume);
    const int y = curve::PlotY(w.iGraphTop, w.iGraphBottom, 7);
    // Sampled four pixels off the centre along the diagonals, because the curve itself passes
    // through the centre.
    QCOMPARE(canvas.Pixel(x - 4, y - 4), colour::kBlack);
    QCOMPARE(canvas.Pixel(x + 4, y + 4), colour::kBlack);
    QVERIFY(canvas.Image() != plain);
    // A new curve keeps the mark.
    t.press();
    QCOMPARE(canvas.Pixel(x + 4, y - 4), colour::kBlack);
    // Off: the plot without it, pixel for pixel.
    w.acMarkEquivalence->trigger();
    QVERIFY(!w.MarksEquivalence());
    QCOMPARE(canvas.Image(), plain);
    // Marked with no curve shown, nothing is drawn on the blank plot.
    w.mCalculationPH->trigger();
    // The mark was switched off above, so this trigger switches it on again.
    w.acMarkEquivalence->trigger();
    QVERIFY(w.imCurve->Canvas().Blank());
}

void TestIndicatorWindow::markOnTheLiveCurve()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.acMarkEquivalence->trigger();
    w.mOptionsSimulationUConc->trigger();
    w.mCalculationSimul->trigger();
    t.typeAll(u"25"_s, u"0.1"_s, QString(), u"0.1"_s);
    t.press();
    w.tiTitration->stop();
    // A live run has no last point yet, so the scale comes from the window's own volume axis.
    const int x = curve::PlotX(w.iGraphLeft, w.iGraphRight, 25, w.rVolAxis);
    const int y = curve::PlotY(w.iGraphTop, w.iGraphBottom, 7);
    // Not before the run gets there: the mark would give the hidden volume away.
    for (int i = 0; i < 249; ++i)
        w.tiTitrationTimer();
    // After 249 ticks the run is one short of equivalence; the 250th tick ends it and brings the
    // mark.
    QVERIFY(w.imCurve->Canvas().Pixel(x - 4, y - 4) != colour::kBlack);
    w.tiTitrationTimer();
    QCOMPARE(w.ButtonAction(), texts::kStart);
    QCOMPARE(w.imCurve->Canvas().Pixel(x - 4, y - 4), colour::kBlack);
    QCOMPARE(w.imCurve->Canvas().Pixel(x + 4, y + 4), colour::kBlack);
    // Off, the live curve as it was drawn, tick by tick.
    w.acMarkEquivalence->trigger();
    curve::TCanvas replayed;
    // Size and pixel format must match the canvas, because QImage compares both before any pixel.
    QImage blank(w.imCurve->Canvas().Width(), w.imCurve->Canvas().Height(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    replayed.SetImage(blank);
    const curve::TGraphArea area{w.iGraphLeft, w.iGraphRight, w.iGraphTop, w.iGraphBottom};
    curve::DrawAxes(replayed, area.Left, area.Right, area.Top, area.Bottom, u"NaOH [ml]"_s, u"pH"_s);
    // The recorded points are drawn afresh over new axes, which shows that removing the mark
    // rebuilds the live picture exactly.
    curve::ReplayLiveCurve(replayed, area, w.rVolAxis, w.Plot().Plotted().Points);
    QCOMPARE(w.imCurve->Canvas().Image(), replayed.Image());
}

void TestIndicatorWindow::bandOnTheLiveCurveDrawnAgain()
{
    // The same run with the band from the start, and with it chosen mid-run:
    // the same plot.
    QImage pictures[2];
    for (int chosenLate = 0; chosenLate < 2; ++chosenLate) {
        TWindowTest t;
        QVERIFY(t.open());
        TfTitration &w = *t.w;
        if (!chosenLate)
            Item(w, TIndicator::Litmus)->trigger();
        w.mOptionsSimulationUConc->trigger();
        w.mCalculationSimul->trigger();
        t.typeAll(u"25"_s, u"0.1"_s, QString(), u"0.1"_s);
        t.press();
        w.tiTitration->stop();
        // 120 ticks stop well before the end of the run at 250. The late choice comes after the
        // 61st tick, so the points drawn until then must be redrawn over the band and 59 more
        // ticks continue on it.
        for (int i = 0; i < 120; ++i) {
            w.tiTitrationTimer();
            if (chosenLate && i == 60)
                Item(w, TIndicator::Litmus)->trigger();
        }
        QVERIFY(BandPixels(w.imCurve->Canvas()) > 10000);
        // The window is destroyed at the end of each pass, so the picture must be a copy that
        // outlives it.
        pictures[chosenLate] = w.imCurve->Canvas().Image().copy();
    }
    QCOMPARE(pictures[1], pictures[0]);
}

void TestIndicatorWindow::copiedResultsNameTheIndicator()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    t.press();
    w.acCopyResults->trigger();
    QVERIFY(!t.platform.copiedTexts.last().contains(u"Indicator"_s));
    Item(w, TIndicator::MethylRed)->trigger();
    w.acCopyResults->trigger();
    // The line breaks on both sides make sure the indicator has a row of its own, neither the
    // first nor the last of the text.
    QVERIFY(t.platform.copiedTexts.last().contains(u"\nIndicator\tMethyl red\n"_s));
    const curve::TReport report = w.ShownReport();
    QCOMPARE(report.Inputs.last().Value, u"Methyl red"_s);
}

void TestIndicatorWindow::description()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    ChooseCurve(t);
    const QString designed = w.imCurve->accessibleDescription();
    QVERIFY(!designed.contains(u"band"_s));
    Item(w, TIndicator::MethylOrange)->trigger();
    // The jump's limits match 1 ml either side of equivalence: at 24 ml, 0.1 mmol of acid is left
    // in 49 ml, pH 2.69; at 26 ml, 0.1 mmol of base is over in 51 ml, pH 11.29. Both 3.1 and 4.4
    // lie between them, hence "all of it".
    QCOMPARE(w.imCurve->accessibleDescription(),
             designed + u"; band of Methyl orange from pH 3.1 to 4.4: the jump at the equivalence point, pH 2.69 to "
                        u"11.29, passes through all of it"_s);
    Item(w, TIndicator::None)->trigger();
    QCOMPARE(w.imCurve->accessibleDescription(), designed);
}

// Provides a main with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestIndicatorWindow)

#include "tst_indicatorwindow.moc"
