/*
 * Checks titration curves twice over: first the computed points, then the pixels they become. The
 * calculation tests compare volumes, pH values, pass counts and outcomes with figures that can be
 * worked out by hand. The drawing tests paint on a white image in memory and read single pixels
 * back, so they rest on one fixed plot rectangle and on its rounding to whole pixels. Most of them
 * share one worked example, 25 ml of 0.1 M HCl titrated with 0.1 M NaOH, whose last point at 39 ml
 * sets the horizontal scale.
 */
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/curvecalc.h"
#include "curve/plot.h"

#include "coresupport.h"

#include <QPointF>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace curve;

// Needed for the data column of curves in curveWithoutVolumeScale_data.
Q_DECLARE_METATYPE(TTitrationValues)

namespace {

// The graph rectangle inside the 620 x 397 curve image at design size.
constexpr int kLeft = 40;
// The rectangle is 520 pixels wide for the volume from 0 to the last point.
constexpr int kRight = 560;
constexpr int kTop = 40;
// The rectangle is 317 pixels high for pH 0 to 14, about 22.6 pixels per unit, with pH 0 at the
// bottom.
constexpr int kBottom = 357;
// The row of pH 7: half of 317 is 158.5, which nearbyint rounds to the even 158, and 357 - 158 =
// 199.
constexpr int kY7 = 199;

// Starts all white, so a pixel of another colour must have been painted by the code under test.
TCanvas DesignCanvas(int width = 620, int height = 397)
{
    TCanvas canvas;
    QImage blank(width, height, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.SetImage(blank);
    return canvas;
}

TTitrationValues WorkedCurve()
{
    return ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 25, 0, 0.1, 0.1).Points;
}

TCanvas PlotOnDesignCanvas(const TTitrationValues &curve)
{
    TCanvas canvas = DesignCanvas();
    PlotTitrationCurve(canvas, curve, kLeft, kRight, kTop, kBottom, u"NaOH [ml]"_s);
    return canvas;
}

// Bounding box of the pixels that are not white within a window of the image.
QRect Ink(const TCanvas &canvas, const QRect &window)
{
    // Starts as a null rectangle, which the first inked pixel replaces; a window without ink
    // therefore returns null, and callers test for that.
    QRect ink;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (canvas.Pixel(x, y) != colour::kWhite)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A text placed with its top-left corner at the point: its ink starts at the
// corner or a little right of and below it, never before it.
bool TextAt(const TCanvas &canvas, QPoint corner, int slackX = 2)
{
    // The window begins 4 pixels left of the corner and 1 above it, so ink that starts too early
    // is caught. For a label at row 364 it begins at row 363, just under the volume ticks, which
    // end at row 362.
    const QRect ink = Ink(canvas, QRect(corner - QPoint(4, 1), QSize(24, 20)));
    return !ink.isNull() && ink.left() >= corner.x() && ink.left() <= corner.x() + slackX && ink.top() >= corner.y() &&
           ink.top() <= corner.y() + 4;
}

// Scans the whole image, so a result of 0 proves that the colour was not painted anywhere.
int CountColour(const TCanvas &canvas, std::int32_t bgr)
{
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += canvas.Pixel(x, y) == bgr ? 1 : 0;
    return count;
}

bool Near(double value, double expected)
{
    // Half a unit of the second decimal, the precision to which the expected pH values are
    // written.
    return std::fabs(value - expected) < 0.005;
}

} // namespace

class TestCurve : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void curveShape_data();
    void curveShape();
    void boundaryPHsAreRecorded();
    void passBound_data();
    void passBound();
    void boundIsOnTheSearchForTheCrossing();

    void axes();
    void workedPlot();
    void neutralGuides();
    void volumeTicks_data();
    void volumeTicks();
    void phTicks();
    void curveWithoutVolumeScale_data();
    void curveWithoutVolumeScale();
    void curveThatNeverReachesPH7();
    void smallImage();
    void intToStrPadded_data();
    void intToStrPadded();
};

void TestCurve::curveShape_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");
    QTest::addColumn<int>("points"); // -1: not checked
    QTest::addColumn<int>("passes"); // -1: not checked
    // The volume of titrant that neutralises the analyte, with every ion counted: 20 ml of 0.1 M
    // H2SO4 gives 4 mmol of H+, which takes 40 ml of 0.1 M NaOH.
    QTest::addColumn<double>("equivalence");
    QTest::addColumn<QList<QPointF>>("samples"); // (ml, pH to 2 decimals)

    // At 24 ml 0.1 mmol of acid is left in 49 ml, about 0.00204 M, hence pH 2.69. At 26 ml the
    // same amount of base is in excess in 51 ml, hence pH 11.29.
    QTest::newRow("25 ml 0.1 M HCl by 0.1 M NaOH")
        << u"ab"_s << u"HCl"_s << u"NaOH"_s << 25.0 << 0.0 << 0.1 << 0.1 << 40 << 40 << 25.0
        << QList<QPointF>{{0, 1.00},   {1, 1.03},   {2, 1.07},   {10, 1.37},  {20, 1.95},  {24, 2.69},  {25, 7.00},
                          {26, 11.29}, {27, 11.59}, {29, 11.87}, {32, 12.09}, {35, 12.22}, {38, 12.31}, {39, 12.34}};
    // The mirror image of the row above: 24 ml gives 14 - 2.69 = 11.31. The analyte volume now
    // stands in the base column and the acid's is 0.
    QTest::newRow("ba: 25 ml 0.1 M NaOH by 0.1 M HCl")
        << u"ba"_s << u"HCl"_s << u"NaOH"_s << 0.0 << 25.0 << 0.1 << 0.1 << 40 << 40 << 25.0
        << QList<QPointF>{{0, 13.00}, {24, 11.31}, {25, 7.00}, {26, 2.71}, {39, 1.66}};
    QTest::newRow("diprotic acid: H2SO4 by NaOH") << u"ab"_s << u"H2SO4"_s << u"NaOH"_s << 20.0 << 0.0 << 0.1 << 0.1
                                                  << 62 << 62 << 40.0 << QList<QPointF>{{40, 7.00}};
    QTest::newRow("dibasic titrant: HCl by Ca(OH)2") << u"ab"_s << u"HCl"_s << u"Ca(OH)2"_s << 20.0 << 0.0 << 0.1 << 0.1
                                                     << 17 << 17 << 10.0 << QList<QPointF>{{10, 7.00}};
    QTest::newRow("half as strong titrant") << u"ab"_s << u"HCl"_s << u"NaOH"_s << 10.0 << 0.0 << 0.1 << 0.05 << 32
                                            << 32 << 20.0 << QList<QPointF>{{20, 7.00}};
    QTest::newRow("both with two ions") << u"ab"_s << u"H2SO4"_s << u"Ba(OH)2"_s << 20.0 << 0.0 << 0.1 << 0.1 << -1
                                        << -1 << 20.0 << QList<QPointF>{};
    QTest::newRow("ba: dibasic analyte") << u"ba"_s << u"HCl"_s << u"Ca(OH)2"_s << 0.0 << 20.0 << 0.1 << 0.1 << -1 << -1
                                         << 40.0 << QList<QPointF>{};
    // Two ions in the titrant halve the volume: 2 mmol of NaOH needs 1 mmol of H2SO4, which is 10
    // ml.
    QTest::newRow("ba: diprotic titrant")
        << u"ba"_s << u"H2SO4"_s << u"NaOH"_s << 0.0 << 20.0 << 0.1 << 0.1 << -1 << -1 << 10.0 << QList<QPointF>{};
    // At 1 ml the excess is already 19.5 mmol in 2 ml, or 9.75 M, whose pH of nearly 15 is out of
    // range. That pass is counted but leaves no point.
    QTest::newRow("concentrated: only the 0 ml point") << u"ab"_s << u"HCl"_s << u"NaOH"_s << 1.0 << 0.0 << 0.5 << 20.0
                                                       << 1 << 2 << 0.025 << QList<QPointF>{{0, 0.30}};
    // No whole millilitre falls in range. At 6 ml 100 mmol of acid is left in 16 ml, 6.25 M and
    // below pH 0; at 7 ml 50 mmol of base is in excess in 17 ml, 2.9 M and above pH 14.
    QTest::newRow("very concentrated: no point") << u"ab"_s << u"HCl"_s << u"NaOH"_s << 10.0 << 0.0 << 100.0 << 150.0
                                                 << 0 << 8 << 100.0 / 150.0 * 10.0 << QList<QPointF>{};
}

void TestCurve::curveShape()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);
    QFETCH(int, points);
    QFETCH(int, passes);
    QFETCH(double, equivalence);
    QFETCH(QList<QPointF>, samples);

    const TCurveResult curve = ComputeTitrationCurve(titration, acid, base, volAcid, volBase, concAcid, concBase);
    QCOMPARE(curve.Outcome, TCurveOutcome::Complete);
    if (points >= 0)
        QCOMPARE(int(curve.Points.size()), points);
    if (passes >= 0)
        QCOMPARE(curve.Passes, passes);
    // The equivalence volume comes from a call of its own, so it is checked even in rows whose
    // points are not.
    QCOMPARE(EquivalenceVolume(titration, acid, base, volAcid, volBase, concAcid, concBase), equivalence);

    // Whole millilitres from 0 on, ascending, each pH within 0 to 14.
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
        const TTitrationValue &p = curve.Points[i];
        QVERIFY(p.PH >= 0 && p.PH <= 14);
        QCOMPARE(p.Volume, std::floor(p.Volume));
        if (i > 0)
            QVERIFY(p.Volume > curve.Points[i - 1].Volume);
    }
    // front() needs at least one point, and the very concentrated row has none.
    if (!curve.Points.empty())
        QCOMPARE(curve.Points.front().Volume, 0.0);
    for (const QPointF &sample : samples) {
        // Equality of doubles is enough here because the volumes are whole numbers, which a double
        // holds exactly.
        const auto at = std::find_if(curve.Points.begin(), curve.Points.end(),
                                     [&](const TTitrationValue &p) { return p.Volume == sample.x(); });
        // Has to come before the pH check, which dereferences the iterator.
        QVERIFY2(at != curve.Points.end(), qPrintable(u"no point at %1 ml"_s.arg(sample.x())));
        QVERIFY2(Near(at->PH, sample.y()), qPrintable(u"%1 ml: pH %2"_s.arg(sample.x()).arg(at->PH)));
        // The neutral window gives exactly 7, which is recorded but is no crossing.
        if (sample.y() == 7.0)
            QCOMPARE(at->PH, 7.0);
    }
}

void TestCurve::boundaryPHsAreRecorded()
{
    // 1 M strong acid or base alone: exactly pH 0 or 14 at 0 ml, which is kept;
    // a little stronger lies outside and leaves a gap at the start.
    const TCurveResult acid = ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 10, 0, 1, 1);
    QCOMPARE(acid.Points.front().Volume, 0.0);
    QCOMPARE(acid.Points.front().PH, 0.0);
    const TCurveResult base = ComputeTitrationCurve(u"ba"_s, u"HCl"_s, u"NaOH"_s, 0, 10, 1, 1);
    QCOMPARE(base.Points.front().Volume, 0.0);
    QCOMPARE(base.Points.front().PH, 14.0);
    // 1.5 M acid starts at pH -0.18. After 2 ml of base 13 mmol are left in 12 ml, still above 1
    // M; after 3 ml it is 12 mmol in 13 ml, so the first point in range lies at 3 ml.
    const TCurveResult stronger = ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 10, 0, 1.5, 1);
    QVERIFY(stronger.Points.front().Volume > 0);
}

void TestCurve::passBound_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");

    // Titrant this dilute brings no more OH- than neutral water holds, so adding more of it only
    // approaches pH 7 and the search needs a bound to end.
    QTest::newRow("ab: 0.0000001 M NaOH") << u"ab"_s << u"HCl"_s << u"NaOH"_s << 0.1 << 0.0000001;
    // Two ions per formula unit bring 0.00000005 M to the same 0.0000001 M, so the limit must be
    // judged after doubling.
    QTest::newRow("ab: 0.00000005 M Ca(OH)2, doubled") << u"ab"_s << u"HCl"_s << u"Ca(OH)2"_s << 0.1 << 0.00000005;
    QTest::newRow("ba: 0.0000001 M HCl") << u"ba"_s << u"HCl"_s << u"NaOH"_s << 0.0000001 << 0.1;
    // This one is above the limit, but neutralising 2.5 mmol takes about 22.7 million ml, so the
    // search is expected to meet its bound first.
    QTest::newRow("ab: barely stronger than the limit") << u"ab"_s << u"HCl"_s << u"NaOH"_s << 0.1 << 0.00000011;
}

void TestCurve::passBound()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);

    const bool ab = titration == u"ab"_s;
    const double start = ThreadCpuMs();
    // The 25 ml belong to the substance being titrated, the acid for "ab" and the base for "ba";
    // the other volume starts at 0.
    const TCurveResult curve =
        ComputeTitrationCurve(titration, acid, base, ab ? 25 : 0, ab ? 0 : 25, concAcid, concBase);
    const double spent = ThreadCpuMs() - start;
    QVERIFY2(spent < 1000, qPrintable(u"%1 ms"_s.arg(spent)));
    QCOMPARE(curve.Outcome, TCurveOutcome::NoCrossing);
    // A search given up returns no points, although 0.1 M acid or base alone starts well in range,
    // at pH 1 or 13.
    QVERIFY(curve.Points.empty());
    QCOMPARE(curve.Passes, kMaxPassesToCrossing);
}

void TestCurve::boundIsOnTheSearchForTheCrossing()
{
    // The worked example crosses in its 27th pass and stops in its 40th.
    const auto worked = [](int bound) {
        return ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 25, 0, 0.1, 0.1, bound);
    };
    // The 26th pass is the one at 25 ml, where the pH is exactly 7. That does not count as a
    // crossing, so a bound of 26 is one pass short.
    QCOMPARE(worked(26).Outcome, TCurveOutcome::NoCrossing);
    const TCurveResult justEnough = worked(27);
    QCOMPARE(justEnough.Outcome, TCurveOutcome::Complete);
    // All 40 points arrive under a bound of 27: the bound stops counting once the crossing is
    // found.
    QCOMPARE(int(justEnough.Points.size()), 40);

    // 10 ml of 1 M acid needs 10 000 ml of 0.001 M base: the curve is long
    // but legitimate and runs on beyond the neutral point by about half.
    const TCurveResult dilute = ComputeTitrationCurve(u"ab"_s, u"HCl"_s, u"NaOH"_s, 10, 0, 1, 0.001);
    QCOMPARE(dilute.Outcome, TCurveOutcome::Complete);
    QCOMPARE(EquivalenceVolume(u"ab"_s, u"HCl"_s, u"NaOH"_s, 10, 0, 1, 0.001), 10000.0);
    const double last = dilute.Points.back().Volume;
    // Half as much again as 10000 ml is 15000, with 100 ml of room either way.
    QVERIFY2(last > 14900 && last < 15100, qPrintable(QString::number(last)));
    // One point per millilitre from 0 to the last, so there is no gap. The start counts too, since
    // 1 M acid has pH 0, which is still kept.
    QCOMPARE(dilute.Points.size(), std::size_t(last) + 1);
}

void TestCurve::axes()
{
    TCanvas canvas = DesignCanvas();
    canvas.SetPixel(300, 200, colour::kGreen); // an earlier drawing
    // A wide pen left from earlier must not thicken the axes, which are checked below to be one
    // pixel wide.
    canvas.SetPenWidth(3);
    DrawAxes(canvas, kLeft, kRight, kTop, kBottom, u"NaOH [ml]"_s, u"pH"_s);

    QCOMPARE(canvas.Pixel(300, 200), colour::kWhite);
    // Cleared inside a one-pixel frame.
    for (const QPoint p : {QPoint(0, 0), QPoint(619, 0), QPoint(0, 396), QPoint(619, 396), QPoint(310, 0)})
        QCOMPARE(canvas.Pixel(p.x(), p.y()), colour::kBlack);
    QCOMPARE(canvas.Pixel(1, 1), colour::kWhite);

    // The volume axis overshoots the rectangle by 20 pixels on the left and 40 on the right; the
    // pH axis overshoots by 20 at both ends. The pixels just past each end are then checked to be
    // white.
    for (int x = 20; x <= 600; ++x)
        QCOMPARE(canvas.Pixel(x, kBottom), colour::kBlack);
    for (int y = 20; y <= 377; ++y)
        QCOMPARE(canvas.Pixel(kLeft, y), colour::kBlack);
    QCOMPARE(canvas.Pixel(19, kBottom), colour::kWhite);
    QCOMPARE(canvas.Pixel(601, kBottom), colour::kWhite);
    QCOMPARE(canvas.Pixel(kLeft, 19), colour::kWhite);
    QCOMPARE(canvas.Pixel(kLeft, 378), colour::kWhite);
    // One pixel wide, no arrow heads.
    QCOMPARE(canvas.Pixel(300, kBottom - 1), colour::kWhite);
    QCOMPARE(canvas.Pixel(300, kBottom + 1), colour::kWhite);
    QCOMPARE(canvas.Pixel(kLeft + 1, 200), colour::kWhite);

    // The name of the volume axis lies below its right end, and that of the pH axis in the top
    // left corner.
    QVERIFY(TextAt(canvas, {525, 364}));
    QVERIFY(TextAt(canvas, {6, 6}));
    // The pen and brush left behind are part of what is promised, since later drawing on the same
    // canvas starts from them.
    QCOMPARE(canvas.PenColour(), colour::kBlack);
    QCOMPARE(canvas.PenWidth(), 1);
    QCOMPARE(canvas.BrushColour(), colour::kWhite);
}

void TestCurve::workedPlot()
{
    // A point lies at x = 40 + 520 * ml / 39 and y = 357 - 317 * pH / 14, each offset rounded. For
    // 24 ml at pH 2.69 that is 40 + 320 = 360 and 357 - 61 = 296.
    const TCanvas canvas = PlotOnDesignCanvas(WorkedCurve());

    // The points of 1, 24, 25, 26 and 39 ml; the 0 ml point at (40, 334)
    // lies under the pH 1 tick, drawn later.
    for (const QPoint p : {QPoint(53, 334), QPoint(360, 296), QPoint(373, 199), QPoint(387, 101), QPoint(560, 78)})
        QVERIFY2(canvas.Pixel(p.x(), p.y()) == colour::kGreen, qPrintable(u"(%1, %2)"_s.arg(p.x()).arg(p.y())));
    QCOMPARE(canvas.Pixel(40, 334), colour::kBlack);
    // The first segment, 0 to 1 ml, lies on row 334 with its 2-pixel pen.
    QCOMPARE(canvas.Pixel(47, 334), colour::kGreen);
    // The 2-pixel pen covers the row of the point and the one above it; the white rows 332 and 335
    // show that it is no wider.
    QCOMPARE(canvas.Pixel(47, 333), colour::kGreen);
    QCOMPARE(canvas.Pixel(47, 332), colour::kWhite);
    QCOMPARE(canvas.Pixel(47, 335), colour::kWhite);
    // Nothing of the curve beyond the last point.
    for (int x = 563; x < 619; ++x)
        QVERIFY(canvas.Pixel(x, 78) != colour::kGreen);

    QCOMPARE(canvas.PenColour(), colour::kBlack);
    QCOMPARE(canvas.PenWidth(), 1);
    QCOMPARE(canvas.BrushColour(), colour::kWhite);
}

void TestCurve::neutralGuides()
{
    const TTitrationValues curve = WorkedCurve();
    const TCanvas canvas = PlotOnDesignCanvas(curve);

    // Where the curve alone first paints the pH 7 row.
    TCanvas alone = DesignCanvas();
    // Pen, colour and rounding have to match those of the plot, or the column found below would
    // not be where the guide turns.
    alone.SetPenWidth(2);
    alone.SetPenColour(colour::kGreen);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // 39 is the last volume of the worked curve and must change with it.
        const int x = kLeft + int(std::nearbyint(520 * (curve[i].Volume / 39)));
        const int y = kBottom - int(std::nearbyint(317 * (curve[i].PH / 14)));
        if (i == 0)
            alone.MoveTo(x, y);
        else
            alone.LineTo(x, y);
    }
    int stop = kLeft;
    // Ends only because the worked curve does cross row 199; a curve that stays on one side of pH
    // 7 would run the search past the image.
    while (alone.Pixel(stop, kY7) != colour::kGreen)
        ++stop;
    QVERIFY2(std::abs(stop - 373) <= 2, qPrintable(QString::number(stop))); // the 25 ml point

    // Across: every third pixel from the y axis to the curve (the pH 7 tick covers x <= 45).
    for (int x = 46; x < stop; ++x)
        QCOMPARE(canvas.Pixel(x, kY7), x % 3 == 1 ? colour::kBlack : colour::kWhite);
    // Not on the neighbouring rows.
    for (int x = 46; x < 300; ++x) {
        QVERIFY(canvas.Pixel(x, kY7 - 1) != colour::kBlack);
        QVERIFY(canvas.Pixel(x, kY7 + 1) != colour::kBlack);
    }
    // Down: every third pixel from the pH 7 row to the volume axis.
    for (int y = kY7; y < kBottom; ++y) {
        // The dots keep to rows with y % 3 == 1, and row 199 is one of them, so the guide down
        // starts right at the corner. The white rows between are checked only from 231 to 351,
        // clear of the curve above and the tick below.
        if (y % 3 == 1)
            QCOMPARE(canvas.Pixel(stop, y), colour::kBlack);
        else if (y > 230 && y < 352)
            QCOMPARE(canvas.Pixel(stop, y), colour::kWhite);
    }
    // From row 230 down the curve, which climbs from (360, 296) to (373, 199), has moved a few
    // pixels to the left. Row 352 is where the 25 ml tick begins, in about the same column.
    for (int y = 230; y < 352; ++y) {
        QCOMPARE(canvas.Pixel(stop - 1, y), colour::kWhite);
        QCOMPARE(canvas.Pixel(stop + 1, y), colour::kWhite);
    }
    // Nothing of it right of the curve.
    for (int x = 400; x <= 560; ++x)
        QCOMPARE(canvas.Pixel(x, kY7), colour::kWhite);
}

void TestCurve::volumeTicks_data()
{
    QTest::addColumn<double>("lastVolume");
    QTest::addColumn<QList<int>>("ticks");
    // A label's corner lies 3, 8 or 12 pixels left of its tick for one, two or three digits: 107
    // gives 104, 173 gives 165 and 500 gives 488.
    QTest::addColumn<QList<QPoint>>("labels");

    // The step of 5 ml is 66.7 pixels, so the first tick is at 40 + 67 = 107. 35 ml would fall at
    // 507, and ticks stop at column 500.
    QTest::newRow("39 ml: step 5, 35 ml beyond 500") << 39.0 << QList<int>{107, 173, 240, 307, 373, 440}
                                                     << QList<QPoint>{{104, 364}, {165, 364}, {232, 364}, {432, 364}};
    QTest::newRow("10 ml: step 1, 9 and 10 ml skipped")
        << 10.0 << QList<int>{92, 144, 196, 248, 300, 352, 404, 456} << QList<QPoint>{{89, 364}, {453, 364}};
    // 2 ml is 94.5 pixels and gives 135; 10 ml would land at 513 and is left out.
    QTest::newRow("11 ml: step 2") << 11.0 << QList<int>{135, 229, 324, 418} << QList<QPoint>{{132, 364}};
    // 100 ml is 460.2 pixels, which rounds to column 500 exactly, so the limit is inclusive.
    QTest::newRow("113 ml: step 20, the tick right at 500 is kept")
        << 113.0 << QList<int>{132, 224, 316, 408, 500} << QList<QPoint>{{124, 364}, {488, 364}};
    QTest::newRow("1000 ml: step 100, labels of three digits")
        << 1000.0 << QList<int>{92, 144, 196, 248, 300, 352, 404, 456} << QList<QPoint>{{80, 364}, {444, 364}};
    QTest::newRow("1001 ml: no ticks") << 1001.0 << QList<int>{} << QList<QPoint>{};
}

void TestCurve::volumeTicks()
{
    QFETCH(double, lastVolume);
    QFETCH(QList<int>, ticks);
    QFETCH(QList<QPoint>, labels);

    // The last volume alone sets the scale. With pH 3 to 11 the curve stays well above the axis,
    // where it cannot be taken for a tick.
    const TCanvas canvas = PlotOnDesignCanvas({{0, 3}, {lastVolume / 2, 7}, {lastVolume, 11}});

    // Below the axis only the ticks are drawn: the guide ends at the axis.
    QList<int> drawn;
    for (int x = kLeft + 1; x <= kRight; ++x)
        if (canvas.Pixel(x, 360) == colour::kBlack)
            drawn << x;
    // The full list is compared, so an extra tick fails as surely as a missing one.
    QCOMPARE(drawn, ticks);
    // A tick runs from 5 pixels above the axis to 5 below, with white at both ends.
    for (const int x : ticks) {
        for (int y = kBottom - 5; y <= kBottom + 5; ++y)
            QCOMPARE(canvas.Pixel(x, y), colour::kBlack);
        QCOMPARE(canvas.Pixel(x, kBottom + 6), colour::kWhite);
        QCOMPARE(canvas.Pixel(x, kBottom - 6), colour::kWhite);
    }
    for (const QPoint corner : labels)
        QVERIFY2(TextAt(canvas, corner), qPrintable(u"label at (%1, %2)"_s.arg(corner.x()).arg(corner.y())));
    // The window spans columns 41 to 510, stopping short of the axis name at 525, so only a tick
    // label could leave ink in it.
    if (ticks.isEmpty())
        QVERIFY(Ink(canvas, QRect(kLeft + 1, kBottom + 6, 470, 20)).isNull());
}

void TestCurve::phTicks()
{
    const TCanvas canvas = PlotOnDesignCanvas(WorkedCurve());
    // The rows of pH 1 to 14 in order, so rows[i] belongs to pH i + 1: pH 2 is 45.3 pixels up, at
    // 357 - 45 = 312.
    const QList<int> rows = {334, 312, 289, 266, 244, 221, 199, 176, 153, 131, 108, 85, 63, 40};
    for (int i = 0; i < rows.size(); ++i) {
        const int y = rows[i];
        for (int x = kLeft - 5; x <= kLeft - 1; ++x)
            QCOMPARE(canvas.Pixel(x, y), colour::kBlack);
        // On the right only the tick's end is checked.
        QCOMPARE(canvas.Pixel(kLeft + 5, y), colour::kBlack);
        QCOMPARE(canvas.Pixel(kLeft - 6, y), colour::kWhite);
        QCOMPARE(canvas.Pixel(kLeft - 5, y + 1), colour::kWhite);
        QCOMPARE(canvas.Pixel(kLeft - 5, y - 1), colour::kWhite);
        // One-digit labels start a space further right.
        const QPoint corner(12, y - 8);
        // The window covers columns 8 to 31 and so stays clear of the ticks, which begin at 35.
        const QRect ink = Ink(canvas, QRect(corner - QPoint(4, 1), QSize(24, 19)));
        QVERIFY(ink.top() >= corner.y() && ink.top() <= corner.y() + 4);
        // From pH 10 on the label has two digits and its ink begins at the corner itself.
        if (i + 1 >= 10)
            QVERIFY2(ink.left() >= 12 && ink.left() <= 14, qPrintable(QString::number(ink.left())));
        else
            QVERIFY2(ink.left() > 14, qPrintable(QString::number(ink.left())));
    }
}

void TestCurve::curveWithoutVolumeScale_data()
{
    QTest::addColumn<TTitrationValues>("curve");
    QTest::newRow("no point") << TTitrationValues{};
    QTest::newRow("a single point at 0 ml") << TTitrationValues{{0, 0.3}};
}

// The horizontal scale divides by the last volume, which an empty curve lacks and a lone point at
// 0 ml makes zero. Such a plot must match the bare axes pixel for pixel, without ticks or guides.
void TestCurve::curveWithoutVolumeScale()
{
    QFETCH(TTitrationValues, curve);
    const TCanvas canvas = PlotOnDesignCanvas(curve);
    TCanvas axes = DesignCanvas();
    DrawAxes(axes, kLeft, kRight, kTop, kBottom, u"NaOH [ml]"_s, u"pH"_s);
    QVERIFY(canvas.Image() == axes.Image());
    QCOMPARE(canvas.PenColour(), colour::kBlack);
    QCOMPARE(canvas.PenWidth(), 1);
}

void TestCurve::curveThatNeverReachesPH7()
{
    // A single point above 0 ml is only moved to: no green at all, so the
    // guide runs through to the right end and stands just beyond it.
    const TCanvas single = PlotOnDesignCanvas({{5, 3}});
    QCOMPARE(CountColour(single, colour::kGreen), 0);
    // Acid all along: drawn, but nowhere near the pH 7 row.
    const TCanvas acidic = PlotOnDesignCanvas({{0, 1}, {10, 2}, {20, 3}});
    // Makes sure that the curve was drawn at all; otherwise this case would merely repeat the
    // single point.
    QVERIFY(CountColour(acidic, colour::kGreen) > 0);
    for (const TCanvas *canvas : {&single, &acidic}) {
        for (int x = 46; x <= kRight; ++x)
            QCOMPARE(canvas->Pixel(x, kY7), x % 3 == 1 ? colour::kBlack : colour::kWhite);
        // The guide comes down in column 561. No volume tick can interrupt it there, as none is
        // drawn beyond column 500.
        for (int y = kY7; y < kBottom; ++y)
            QCOMPARE(canvas->Pixel(kRight + 1, y), y % 3 == 1 ? colour::kBlack : colour::kWhite);
    }
}

void TestCurve::smallImage()
{
    // Nothing may be drawn outside a bitmap smaller than the rectangle.
    TCanvas canvas = DesignCanvas(100, 60);
    PlotTitrationCurve(canvas, WorkedCurve(), kLeft, kRight, kTop, kBottom, u"NaOH [ml]"_s);
    // The plot must clip to the bitmap it was given and not enlarge it to hold the rectangle.
    QCOMPARE(canvas.Image().size(), QSize(100, 60));
    // The axis runs from row 20 to 377, so the part that fits is still drawn instead of the whole
    // line being dropped.
    QCOMPARE(canvas.Pixel(kLeft, 50), colour::kBlack); // the y axis
}

void TestCurve::intToStrPadded_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit padded") << 7 << 2 << u" 7"_s;
    QTest::newRow("already wide enough") << 14 << 2 << u"14"_s;
    QTest::newRow("longer stays whole") << 123 << 2 << u"123"_s;
    // "-5" already takes two characters, so a width of 3 adds a single space.
    QTest::newRow("minus sign counts") << -5 << 3 << u" -5"_s;
    // The width is a minimum: "-12" has three characters and is not cut to two.
    QTest::newRow("negative, long") << -12 << 2 << u"-12"_s;
    QTest::newRow("width 0") << 0 << 0 << u"0"_s;
}

void TestCurve::intToStrPadded()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(IntToStrPadded(value, width), text);
}

// As in the other tests, the moc output follows because the class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestCurve)
#include "tst_curve.moc"
