/*
 * Checks how the indicators colour a solution and how they are drawn into a titration plot. The
 * first tests compare colours and colour names with fixed tables. The next ones plot a computed
 * curve on a white canvas and compare pictures pixel by pixel, with and without the band and the
 * marks, so the white background and the shared plot area are what their coordinates rest on. The
 * last ones follow the pH jump at the equivalence point from the curve's points, through its
 * comparison with an indicator's range, to the sentence that describes it.
 */
#include "chemistry/indicators.h"
#include "chemistry/ph.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "curve/plotmarks.h"

#include <QColor>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace chemistry;
using namespace curve;

// QtTest stores the values of a data table by metatype, so the project's own types used in
// addColumn and QFETCH are declared here. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(TIndicator)
Q_DECLARE_METATYPE(TBandCrossing)
Q_DECLARE_METATYPE(TTitrationValues)

namespace {

// Left, right, top and bottom edge of the plot in pixels. It lies inside the 620 by 397 canvas and
// leaves room around it for the axis texts. Pixel rows grow downwards, so a high pH has a small y.
constexpr TGraphArea kArea{40, 560, 40, 357};

// A blank canvas of the size that kArea is meant for. It must be pure white: the tests below take
// 0xFFFFFF to mean that nothing was drawn at a pixel.
TCanvas DesignCanvas()
{
    TCanvas canvas;
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.SetImage(blank);
    return canvas;
}

// Both solutions get the same concentration and the flask starts with 25 ml, of the acid for "ab"
// and of the base for anything else. The equivalence point therefore lies at 25 ml at every
// concentration, which the mark, jump and description tests rely on.
TTitrationValues Curve(const QString &titration, double concentration)
{
    const bool ab = titration == u"ab"_s;
    return ComputeTitrationCurve(titration, u"HCl"_s, u"NaOH"_s, ab ? 25 : 0, ab ? 0 : 25, concentration, concentration)
        .Points;
}

// Draws on a fresh canvas at each call, so two results differ only by their points and extras and
// can be compared as whole images.
QImage Plot(const TTitrationValues &points, const TPlotExtras &extras = {})
{
    TCanvas canvas = DesignCanvas();
    PlotTitrationCurve(canvas, points, kArea.Left, kArea.Right, kArea.Top, kArea.Bottom, u"NaOH [ml]"_s, extras);
    return canvas.Image();
}

// Averages each 8-bit channel on its own, so no carry runs from one channel into the next. In the
// default rounding mode nearbyint takes a tie to the even number: 0xFF and 0x00 give 127.5 and so
// 128, while 0 and 1 give 0.5 and so 0. An expected colour can differ by one if the rounding here
// and in the blending part ways.
std::int32_t Mean(std::int32_t a, std::int32_t b)
{
    std::int32_t mean = 0;
    for (const int shift : {0, 8, 16})
        mean |= static_cast<std::int32_t>(std::nearbyint((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2.0))
                << shift;
    return mean;
}

// Drops the alpha byte, which QImage::pixel sets to 0xFF for an opaque pixel. Without the mask no
// pixel would equal 0xFFFFFF or 0.
QRgb At(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

// QtTest runs the private slots in the order of their declaration and calls a slot once for every
// row of the slot with the same name plus "_data". The rows share no state; each test builds its
// own curves and canvases.
class TestIndicators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colours_data();
    void colours();
    void noIndicatorKeepsTheDesignedColours();
    void universalFollowsTheSchoolChart_data();
    void universalFollowsTheSchoolChart();
    void colourNames_data();
    void colourNames();
    void keys();
    void paleColour();

    void band_data();
    void band();
    void bandNameKeepsClearOfTheCurve();
    void placeLabel_data();
    void placeLabel();
    void mark_data();
    void mark();
    void marksAreDrawnInTheSavedPicture();

    void jump_data();
    void jump();
    void crossing_data();
    void crossing();
    void description();
};

void TestIndicators::colours_data()
{
    QTest::addColumn<TIndicator>("indicator");
    QTest::addColumn<double>("pH");
    // -1: the mean of the range's two end colours.
    QTest::addColumn<int>("stop");
    QTest::addColumn<QString>("named");

    // stop 0 the acid colour, 9 the base colour, -1 the mean of the two.
    struct TRow
    {
        const char *name;
        TIndicator indicator;
        double pH;
        int stop;
        const char *named;
    };
    // For every indicator but the universal one the rows sit below, at and above the range and at
    // its middle. The mean is the right expectation only at the exact middle, such as 9.1 = (8.2 +
    // 10.0) / 2, and only where no stop lies between the ends. Bromothymol blue has a stop of its
    // own for green, so its middle row names index 1 instead.
    const TRow rows[] = {
        {"phenolphthalein below", TIndicator::Phenolphthalein, 7.0, 0, "colourless"},
        {"phenolphthalein at 8.2", TIndicator::Phenolphthalein, 8.2, 0, "colourless"},
        {"phenolphthalein mid 9.1", TIndicator::Phenolphthalein, 9.1, -1, "pale pink"},
        {"phenolphthalein at 10.0", TIndicator::Phenolphthalein, 10.0, 9, "pink"},
        {"phenolphthalein above", TIndicator::Phenolphthalein, 13.0, 9, "pink"},
        {"bromothymol blue below", TIndicator::BromothymolBlue, 2.0, 0, "yellow"},
        {"bromothymol blue at 6.0", TIndicator::BromothymolBlue, 6.0, 0, "yellow"},
        {"bromothymol blue mid 6.8", TIndicator::BromothymolBlue, 6.8, 1, "green"},
        {"bromothymol blue at 7.6", TIndicator::BromothymolBlue, 7.6, 9, "blue"},
        {"bromothymol blue above", TIndicator::BromothymolBlue, 12.0, 9, "blue"},
        {"methyl orange below", TIndicator::MethylOrange, 1.0, 0, "red"},
        {"methyl orange at 3.1", TIndicator::MethylOrange, 3.1, 0, "red"},
        {"methyl orange mid 3.75", TIndicator::MethylOrange, 3.75, -1, "orange"},
        {"methyl orange at 4.4", TIndicator::MethylOrange, 4.4, 9, "yellow"},
        {"methyl orange above", TIndicator::MethylOrange, 7.0, 9, "yellow"},
        {"methyl red below", TIndicator::MethylRed, 1.0, 0, "red"},
        {"methyl red at 4.4", TIndicator::MethylRed, 4.4, 0, "red"},
        {"methyl red mid 5.3", TIndicator::MethylRed, 5.3, -1, "orange"},
        {"methyl red at 6.2", TIndicator::MethylRed, 6.2, 9, "yellow"},
        {"methyl red above", TIndicator::MethylRed, 9.0, 9, "yellow"},
        {"litmus below", TIndicator::Litmus, 2.0, 0, "red"},
        {"litmus at 4.5", TIndicator::Litmus, 4.5, 0, "red"},
        {"litmus mid 6.4", TIndicator::Litmus, 6.4, -1, "violet"},
        {"litmus at 8.3", TIndicator::Litmus, 8.3, 9, "blue"},
        {"litmus above", TIndicator::Litmus, 11.0, 9, "blue"},
        {"universal at 0", TIndicator::Universal, 0.0, 0, "red"},
        {"universal below 0", TIndicator::Universal, -1.0, 0, "red"},
        {"universal at 3.5", TIndicator::Universal, 3.5, 2, "orange"},
        {"universal at 5", TIndicator::Universal, 5.0, 3, "yellow"},
        {"universal mid 7", TIndicator::Universal, 7.0, 5, "green"},
        {"universal at 8", TIndicator::Universal, 8.0, 6, "blue"},
        {"universal at 14", TIndicator::Universal, 14.0, 9, "violet"},
        {"universal above 14", TIndicator::Universal, 15.0, 9, "violet"},
    };
    for (const TRow &row : rows)
        QTest::newRow(row.name) << row.indicator << row.pH << row.stop << QString::fromLatin1(row.named);
}

void TestIndicators::colours()
{
    QFETCH(TIndicator, indicator);
    QFETCH(double, pH);
    QFETCH(int, stop);
    QFETCH(QString, named);
    // front() and back() need at least one stop. TIndicator::None has an empty list, which is why
    // the table has no row for it.
    const std::vector<TColourStop> &stops = IndicatorInfo(indicator).Stops;
    const std::int32_t acid = stops.front().Colour;
    const std::int32_t base = stops.back().Colour;
    std::int32_t expected = 0;
    // The value 9 is taken as the last stop however many there are, and any other value but -1 is
    // used as an index as it stands. A new row must therefore name an index that the indicator
    // really has.
    if (stop == -1)
        expected = Mean(acid, base);
    else if (stop == 9)
        expected = base;
    else
        expected = stops[static_cast<std::size_t>(stop)].Colour;
    const std::int32_t shown = IndicatorColour(indicator, pH);
    QCOMPARE(shown, expected);
    QCOMPARE(ColourName(shown), named);
    // What the flask shows, whatever the designed colour would have been.
    QCOMPARE(LiquidColour(indicator, pH, colour::kMagenta), shown);
    // A twentieth into the range from an end the colour has begun to move,
    // and only a little: it blends, it does not jump.
    const double low = IndicatorInfo(indicator).Low();
    const double high = IndicatorInfo(indicator).High();
    // An exact comparison of doubles works here because the rows repeat the literals of the range
    // ends. A row whose pH differs from the end by a rounding error would skip this block without
    // failing.
    if (pH == low || pH == high) {
        // For phenolphthalein, whose range is 1.8 wide, the step is 0.09: the row at 8.2 looks at
        // 8.29 and the row at 10.0 at 9.91.
        const std::int32_t near =
            IndicatorColour(indicator, pH == low ? low + (high - low) / 20 : high - (high - low) / 20);
        QVERIFY(near != shown);
        // Each channel may move by at most 24 of 255. The three shifts treat the channels alike,
        // so their order within the number does not matter.
        for (const int shift : {0, 8, 16})
            QVERIFY(std::abs(((near >> shift) & 0xFF) - ((shown >> shift) & 0xFF)) <= 24);
    }
}

void TestIndicators::universalFollowsTheSchoolChart_data()
{
    QTest::addColumn<double>("pH");
    QTest::addColumn<QString>("named");
    // The chart of school textbooks; 11, its indigo, lies between blue and violet.
    const std::pair<double, const char *> chart[] = {
        {1, "red"},  {2, "red"},  {3, "orange"}, {4, "orange"},  {5, "yellow"},  {6, "yellow"},  {7, "green"},
        {8, "blue"}, {9, "blue"}, {10, "blue"},  {12, "violet"}, {13, "violet"}, {14, "violet"},
    };
    // addRow formats the row's name, so %g turns the pH into names such as "pH 7" that tell the
    // rows apart in a failure report.
    for (const auto &[pH, named] : chart)
        QTest::addRow("pH %g", pH) << pH << QString::fromLatin1(named);
}

void TestIndicators::universalFollowsTheSchoolChart()
{
    QFETCH(double, pH);
    QFETCH(QString, named);
    QCOMPARE(ColourName(IndicatorColour(TIndicator::Universal, pH)), named);
}

void TestIndicators::colourNames_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("named");
    // Saturation and value out of 255, hue in degrees; each edge sits on a row.
    QTest::newRow("white") << qRgb(255, 255, 255) << u"colourless"_s;
    QTest::newRow("phenolphthalein's watery tint") << qRgb(0xD6, 0xDE, 0xE6) << u"colourless"_s;
    // With the largest channel at 255, the HSV saturation is simply 255 less the smallest channel:
    // 255 - 216 = 39 here and 255 - 215 = 40 in the next row. From 40 on a colour has a hue name,
    // and from 115 on it loses the "pale".
    QTest::newRow("saturation 39") << qRgb(255, 216, 216) << u"colourless"_s;
    QTest::newRow("saturation 40") << qRgb(255, 215, 215) << u"pale red"_s;
    // Below the saturation limit the value alone decides: up to 200 the name is grey, above it
    // colourless.
    QTest::newRow("unsaturated, value 200") << qRgb(200, 200, 200) << u"grey"_s;
    QTest::newRow("unsaturated, value 201") << qRgb(201, 201, 201) << u"colourless"_s;
    QTest::newRow("saturation 114") << qRgb(255, 141, 141) << u"pale red"_s;
    QTest::newRow("saturation 115") << qRgb(255, 140, 140) << u"red"_s;
    // Saturation (219 - 127) * 255 / 219 is about 107, between 40 and 114 and hence pale. The hue
    // is about 321 degrees, which falls in pink.
    QTest::newRow("half-way phenolphthalein") << qRgb(0xDB, 0x7F, 0xBB) << u"pale pink"_s;
    QTest::newRow("hue 0") << qRgb(240, 0, 0) << u"red"_s;
    // The hue rows keep one channel at 240 and one at 0, so that 4 steps of the third make one
    // degree: 60 * 56 / 240 = 14. That puts neighbouring rows on the two sides of an edge.
    QTest::newRow("hue 14") << qRgb(240, 56, 0) << u"red"_s;
    QTest::newRow("hue 15") << qRgb(240, 60, 0) << u"orange"_s;
    QTest::newRow("hue 44") << qRgb(240, 176, 0) << u"orange"_s;
    QTest::newRow("hue 45") << qRgb(240, 180, 0) << u"yellow"_s;
    QTest::newRow("hue 69") << qRgb(204, 240, 0) << u"yellow"_s;
    QTest::newRow("hue 70") << qRgb(200, 240, 0) << u"green"_s;
    QTest::newRow("hue 169") << qRgb(0, 240, 196) << u"green"_s;
    QTest::newRow("hue 170") << qRgb(0, 240, 200) << u"blue"_s;
    QTest::newRow("hue 254") << qRgb(56, 0, 240) << u"blue"_s;
    QTest::newRow("hue 255") << qRgb(60, 0, 240) << u"violet"_s;
    QTest::newRow("hue 314") << qRgb(240, 0, 184) << u"violet"_s;
    QTest::newRow("hue 315") << qRgb(240, 0, 180) << u"pink"_s;
    QTest::newRow("hue 344") << qRgb(240, 0, 64) << u"pink"_s;
    // Red wraps around the colour circle: it runs from 345 degrees over 0 up to 14, so a single
    // range test would not find it.
    QTest::newRow("hue 345") << qRgb(240, 0, 60) << u"red"_s;
}

void TestIndicators::colourNames()
{
    QFETCH(QRgb, rgb);
    QFETCH(QString, named);
    QCOMPARE(ColourName(colour::FromRgb(rgb)), named);
}

void TestIndicators::noIndicatorKeepsTheDesignedColours()
{
    // Several designed colours are tried, since a result that merely happened to equal one of them
    // would pass with that colour alone.
    for (const std::int32_t designed : {colour::kRed, colour::kBlue, colour::kMagenta, colour::kGreen}) {
        for (const double pH : {0.0, 3.1, 7.0, 8.2, 14.0})
            QCOMPARE(LiquidColour(TIndicator::None, pH, designed), designed);
        // No pH known yet (green in the pH calculation): the designed colour for every indicator.
        for (const TIndicator indicator : kIndicators)
            QCOMPARE(LiquidColour(indicator, std::nullopt, designed), designed);
    }
    QVERIFY(IndicatorInfo(TIndicator::None).Stops.empty());
}

void TestIndicators::keys()
{
    QStringList seen;
    for (const TIndicator indicator : kIndicators) {
        // Key and indicator must lead back to each other for every entry, None included. Two
        // indicators with the same key would fail here, because the look-up can return just one of
        // them.
        QCOMPARE(IndicatorFromKey(IndicatorKey(indicator)), std::optional(indicator));
        // The set-up reader lowers a file's letters to look a key up.
        QCOMPARE(IndicatorKey(indicator), IndicatorKey(indicator).toLower());
        // The names are what tells the indicators apart for the reader, so a duplicate is a
        // failure as well.
        QVERIFY(!seen.contains(IndicatorName(indicator)));
        seen << IndicatorName(indicator);
    }
    // The look-up itself does not fold case. Keys are lower case, so a text with a capital finds
    // nothing unless the caller lowers it first.
    QCOMPARE(IndicatorFromKey(u"Phenolphthalein"_s), std::nullopt);
    QCOMPARE(IndicatorFromKey(QString()), std::nullopt);
}

void TestIndicators::paleColour()
{
    for (const TIndicator indicator : kIndicators) {
        for (const TColourStop &stop : IndicatorInfo(indicator).Stops) {
            const std::int32_t pale = PaleColour(stop.Colour);
            // A white pale colour would be invisible on the plot, and the band test tells tinted
            // pixels from untouched ones by their not being white.
            QVERIFY(pale != colour::kWhite);
            // Lighter than the colour in every channel, and the curve's green never.
            for (const int shift : {0, 8, 16})
                QVERIFY(((pale >> shift) & 0xFF) >= std::min(0xF4, (stop.Colour >> shift) & 0xFF));
            QVERIFY(pale != colour::kGreen && pale != colour::kBlack);
        }
    }
    // Pale colours are capped at 0xF4 per channel. White is therefore the case in which the pale
    // colour is darker than its source, and the reason why the check above compares with the
    // smaller of 0xF4 and the channel.
    QCOMPARE(PaleColour(colour::kWhite), 0xF4F4F4);
}

void TestIndicators::band_data()
{
    QTest::addColumn<TIndicator>("indicator");
    QTest::addColumn<QString>("titration");
    for (const TIndicator indicator : kIndicators) {
        // None has no range and draws no band, while the test asks for the range's rows and for
        // tinted pixels in them.
        if (indicator == TIndicator::None)
            continue;
        QTest::addRow("%s ab", qPrintable(IndicatorKey(indicator))) << indicator << u"ab"_s;
        QTest::addRow("%s ba", qPrintable(IndicatorKey(indicator))) << indicator << u"ba"_s;
    }
}

void TestIndicators::band()
{
    QFETCH(TIndicator, indicator);
    QFETCH(QString, titration);
    const TTitrationValues points = Curve(titration, 0.1);
    const QImage designed = Plot(points);
    // Extras that name no indicator and hold empty lists must give the same picture as no extras
    // at all.
    QCOMPARE(Plot(points, {TIndicator::None, {}, {}, {}}), designed);
    const QImage banded = Plot(points, {indicator, {}, {}, {}});
    const TIndicatorInfo &info = IndicatorInfo(indicator);
    // The rows of the range's ends, both included, clipped to the plot above the x axis.
    const int first = std::max(kArea.Top, PlotY(kArea.Top, kArea.Bottom, info.High()));
    // The row kArea.Bottom holds the x axis, so the band stops one row above it. The universal
    // indicator starts at pH 0, which maps to row 357, and its band is expected to end at 356.
    const int last = std::min(kArea.Bottom - 1, PlotY(kArea.Top, kArea.Bottom, info.Low()));
    // A QRect made from two points includes both. The band starts one pixel right of the y axis
    // and is 560 - 41 + 1 = 520 pixels wide.
    const QRect band(QPoint(kArea.Left + 1, first), QPoint(kArea.Right, last));
    int tinted = 0;
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            const QRgb before = At(designed, x, y);
            const QRgb after = At(banded, x, y);
            if (!band.contains(x, y)) {
                QVERIFY2(after == before, qPrintable(u"(%1, %2) changed outside the band"_s.arg(x).arg(y)));
            } else if (before == 0xFFFFFF) {
                QVERIFY2(after != 0xFFFFFF, qPrintable(u"(%1, %2) left white in the band"_s.arg(x).arg(y)));
                ++tinted;
            } else {
                // What the designed plot draws stays on top: the curve, the guides, the ticks.
                QVERIFY2(after == before, qPrintable(u"(%1, %2) covered in the band"_s.arg(x).arg(y)));
            }
        }
    }
    // The loop above would also pass if the band had no rows or hardly a white pixel in it. At
    // least half of its area must really have been tinted.
    QVERIFY(tinted > band.width() * band.height() / 2);
    // Just past the axis and the ticks, where no name and no curve lie: the
    // pale colour of each row's pH.
    const int x = kArea.Left + 6;
    // Turns a row back into its pH, the inverse of PlotY: row 357 gives 0 and row 40 gives kMaxPH.
    // The colour is thus checked row by row, so a band in a single flat colour would fail.
    for (int y = first; y <= last; ++y) {
        if (At(designed, x, y) != 0xFFFFFF)
            continue;
        const double pH = chemistry::kMaxPH * (kArea.Bottom - y) / (kArea.Bottom - kArea.Top);
        QCOMPARE(colour::FromRgb(banded.pixel(x, y)), PaleColour(IndicatorColour(indicator, pH)));
    }
}

void TestIndicators::bandNameKeepsClearOfTheCurve()
{
    for (const TIndicator indicator : kIndicators) {
        for (const QString &titration : {u"ab"_s, u"ba"_s}) {
            // The dilute curve jumps over a shorter stretch of pH and so takes another way through
            // the band, which can leave other places free for the name.
            for (const double concentration : {0.1, 0.001}) {
                const TTitrationValues points = Curve(titration, concentration);
                const QImage designed = Plot(points);
                TCanvas canvas = DesignCanvas();
                const QRect name =
                    DrawIndicatorBand(canvas, indicator, kArea, CurvePixels(points, points.back().Volume, kArea));
                const QString where = u"%1 %2 %3"_s.arg(IndicatorKey(indicator), titration).arg(concentration);
                // Without an indicator nothing may be drawn: the returned rectangle is null and
                // the canvas still counts as blank.
                if (indicator == TIndicator::None) {
                    QVERIFY(name.isNull());
                    QVERIFY(canvas.Blank());
                    continue;
                }
                // Inside the plot, past the ticks, over nothing that the designed plot draws.
                QVERIFY2(QRect(QPoint(kArea.Left + 6, kArea.Top), QPoint(kArea.Right, kArea.Bottom - 6)).contains(name),
                         qPrintable(where));
                // The name's rectangle is checked with one pixel more on every side, and against
                // the plot without a band, because in the banded picture the tint has replaced the
                // white.
                for (int y = name.top() - 1; y <= name.bottom() + 1; ++y)
                    for (int x = name.left() - 1; x <= name.right() + 1; ++x)
                        QVERIFY2(At(designed, x, y) == 0xFFFFFF,
                                 qPrintable(where + u": the name covers (%1, %2)"_s.arg(x).arg(y)));
            }
        }
    }
}

void TestIndicators::placeLabel_data()
{
    QTest::addColumn<QList<QPoint>>("polyline");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("expected");
    // The label a is the candidate that most rows try first, and b is the one that placeLabel()
    // offers after it. An expected b therefore means that the first place was refused.
    const QRect a(100, 100, 50, 15); // x 100 ... 149, y 100 ... 114
    const QRect b(300, 200, 50, 15);
    QTest::newRow("the first, free") << QList<QPoint>{{10, 10}, {20, 300}} << QList<QRect>{} << a << a;
    QTest::newRow("a curve through it") << QList<QPoint>{{120, 0}, {120, 300}} << QList<QRect>{} << a << b;
    // The last column of a is 149, so a curve at 151 is two pixels off and still too near, while
    // 152 in the next row is far enough.
    QTest::newRow("a curve two pixels off its right edge")
        << QList<QPoint>{{151, 0}, {151, 300}} << QList<QRect>{} << a << b;
    QTest::newRow("a curve three pixels off its right edge")
        << QList<QPoint>{{152, 0}, {152, 300}} << QList<QRect>{} << a << a;
    // Neither end lies in a, but the segment falls by half a pixel per column and passes (120,
    // 105) inside it. Testing the curve's points alone would miss this.
    QTest::newRow("a segment that only crosses it between its points")
        << QList<QPoint>{{90, 90}, {160, 125}} << QList<QRect>{} << a << b;
    QTest::newRow("taken") << QList<QPoint>{} << QList<QRect>{QRect(140, 110, 20, 20)} << a << b;
    QTest::newRow("outside the area") << QList<QPoint>{} << QList<QRect>{} << QRect(590, 100, 50, 15) << b;
    // The curve at x 325 blocks b, and the first candidate reaches past the area, whose last
    // column is 600. The label is then pushed left just far enough: 551 + 50 - 1 = 600, with y
    // unchanged.
    QTest::newRow("none free: the first moved inside")
        << QList<QPoint>{{325, 0}, {325, 396}} << QList<QRect>{} << QRect(590, 100, 50, 15) << QRect(551, 100, 50, 15);
}

void TestIndicators::placeLabel()
{
    QFETCH(QList<QPoint>, polyline);
    QFETCH(QList<QRect>, taken);
    QFETCH(QRect, first);
    QFETCH(QRect, expected);
    const QRect inside(QPoint(0, 0), QPoint(600, 396));
    const QRect b(300, 200, 50, 15);
    // The candidates are tried in the order of the list, so the first one has to stay in front.
    QCOMPARE(PlaceLabel({first, b}, inside, {polyline.begin(), polyline.end()}, {taken.begin(), taken.end()}),
             expected);
}

void TestIndicators::mark_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<TIndicator>("indicator");
    QTest::newRow("ab") << u"ab"_s << 0.1 << TIndicator::None;
    QTest::newRow("ba") << u"ba"_s << 0.1 << TIndicator::None;
    QTest::newRow("ab dilute") << u"ab"_s << 0.001 << TIndicator::None;
    QTest::newRow("ab on a band") << u"ab"_s << 0.1 << TIndicator::BromothymolBlue;
    QTest::newRow("ba on the universal band") << u"ba"_s << 0.1 << TIndicator::Universal;
}

// The mark's cross at the point, its label beside it over nothing that the
// plot draws; a second mark (the list) neither over the curve nor the first.
void TestIndicators::mark()
{
    QFETCH(QString, titration);
    QFETCH(double, concentration);
    QFETCH(TIndicator, indicator);
    const TTitrationValues points = Curve(titration, concentration);
    const double full = points.back().Volume;
    const QImage plain = Plot(points, {indicator, {}, {}, {}});
    const TPlotMark equivalence{25, 7, EquivalenceLabel(25, 7, u'.')};
    // Taking a point of the curve itself puts the second cross right on the line, where its label
    // is hardest to place.
    const TTitrationValue half = points[12];
    const TPlotMark second{half.Volume, half.PH, u"pH = pKa"_s};
    const QImage marked = Plot(points, {indicator, {equivalence, second}, {}, {}});
    QVERIFY(marked != plain);

    // Uses the same mapping as the plot, with the last volume as the full width of the x axis, so
    // the cross can be looked up at its exact pixel.
    auto cross = [&](const TPlotMark &mark) {
        return QPoint(PlotX(kArea.Left, kArea.Right, mark.Volume, full), PlotY(kArea.Top, kArea.Bottom, mark.PH));
    };
    QList<QRect> crosses;
    for (const TPlotMark &mark : {equivalence, second}) {
        const QPoint at = cross(mark);
        QCOMPARE(At(marked, at.x(), at.y()), 0u);
        // The cross is diagonal. As y grows downwards, +4 and -4 is the upper right arm, and the
        // next line looks at the lower left one.
        QCOMPARE(At(marked, at.x() + 4, at.y() - 4), 0u);
        QCOMPARE(At(marked, at.x() - 4, at.y() + 4), 0u);
        // A box of 11 by 11 pixels, one wider on each side than the arms checked above. Changes
        // inside it count as the cross and are left out of the label check.
        crosses << QRect(at - QPoint(5, 5), at + QPoint(5, 5));
    }
    // What else changed is the labels' text: over nothing that the plot
    // draws, neither the curve's green nor an axis, tick, guide dot or text in black.
    int labelPixels = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (At(marked, x, y) == At(plain, x, y) || crosses[0].contains(x, y) || crosses[1].contains(x, y))
                continue;
            ++labelPixels;
            // The ticks reach up to 5 pixels into the plot from both axes, so a label may start at
            // x 46 and has to end above row 352.
            QVERIFY2(x > kArea.Left + 5 && x <= kArea.Right && y >= kArea.Top && y < kArea.Bottom - 5,
                     qPrintable(u"a label at (%1, %2), among the ticks"_s.arg(x).arg(y)));
            // Looks at the pixel and its four neighbours in the plot without marks, which keeps a
            // gap of one pixel between a label and the curve. With a band that plot also holds the
            // indicator's name, so the labels must miss it too.
            for (const QPoint &near :
                 {QPoint(x, y), QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                const QRgb under = At(plain, near.x(), near.y());
                QVERIFY2(under != colour::ToRgb(colour::kGreen) && under != 0u,
                         qPrintable(u"a label covers (%1, %2)"_s.arg(near.x()).arg(near.y())));
            }
        }
    }
    // Guards the loop above, which would pass as well if no label had been drawn.
    QVERIFY(labelPixels > 50);
    // The list drawn on its own: each label apart from the other and from its cross.
    TCanvas canvas = DesignCanvas();
    canvas.SetImage(plain);
    // Draws onto the finished plot without marks and gets back the rectangles of the labels, which
    // the pixel comparison cannot tell apart.
    const std::vector<QRect> labels =
        DrawPlotMarks(canvas, {equivalence, second}, full, kArea, CurvePixels(points, full, kArea));
    QCOMPARE(labels.size(), 2u);
    QVERIFY(!labels[0].intersects(labels[1]));
    QVERIFY(!labels[0].intersects(crosses[0]) && !labels[0].intersects(crosses[1]));
    QVERIFY(!labels[1].intersects(crosses[0]) && !labels[1].intersects(crosses[1]));
    // Off, the plot is the one without marks.
    QCOMPARE(Plot(points, {indicator, {}, {}, {}}), plain);
}

void TestIndicators::marksAreDrawnInTheSavedPicture()
{
    const TTitrationValues points = Curve(u"ab"_s, 0.1);
    // The picture is made from what was drawn on the canvas, so the plot with its extras has to
    // come first. Canvas and title are the same in all three calls, and only the extras differ.
    auto picture = [&points](const TPlotExtras &extras) {
        TCanvas canvas = DesignCanvas();
        PlotTitrationCurve(canvas, points, kArea.Left, kArea.Right, kArea.Top, kArea.Bottom, u"NaOH [ml]"_s, extras);
        return CurvePictureImage(canvas, u"Title"_s);
    };
    const QImage plain = picture({});
    const QImage banded = picture({TIndicator::Phenolphthalein, {}, {}, {}});
    const QImage marked = picture({TIndicator::Phenolphthalein, {{25, 7, u"25 ml, pH 7"_s}}, {}, {}});
    // The band must not change the size of the picture.
    QCOMPARE(banded.size(), plain.size());
    QVERIFY(banded != plain);
    QVERIFY(marked != banded);
    // The band replayed at twice the size, its pale colour unblended inside it.
    const double pH = 9.1;
    // Searches for one exact colour, that of the middle of the range. Smoothing or blending while
    // the picture is enlarged would shift it, and the search would find nothing.
    const QRgb pale = colour::ToRgb(PaleColour(IndicatorColour(TIndicator::Phenolphthalein, pH)));
    bool found = false;
    for (int y = 0; y < banded.height() && !found; ++y)
        for (int x = 0; x < banded.width() && !found; ++x)
            found = (banded.pixel(x, y) & 0xFFFFFF) == (pale & 0xFFFFFF);
    QVERIFY(found);
}

void TestIndicators::jump_data()
{
    QTest::addColumn<TTitrationValues>("points");
    QTest::addColumn<double>("equivalence");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // The jump goes from the last usable point before 25 ml to the first one after it. At 24 ml
    // 0.1 mmol of acid is left in 49 ml, which is pH 2.69; at 26 ml 0.1 mmol of base in 51 ml
    // gives pH 11.29.
    QTest::newRow("worked curve") << Curve(u"ab"_s, 0.1) << 25.0 << true << 2.69 << 11.29;
    // The same amounts with the roles swapped: the pH falls, so From is larger than To.
    QTest::newRow("ba") << Curve(u"ba"_s, 0.1) << 25.0 << true << 11.31 << 2.71;
    QTest::newRow("between points") << TTitrationValues{{0, 1}, {1, 2}, {2, 12}} << 1.5 << true << 2.0 << 12.0;
    QTest::newRow("a point at it is left out")
        << TTitrationValues{{0, 1}, {1, 7}, {2, 12}} << 1.0 << true << 1.0 << 12.0;
    // 26 ml of 0.001 M NaOH leave 1 umol over: neutral in the model, pH 7 on the curve.
    QTest::newRow("dilute: the neutral window's points left out")
        << Curve(u"ab"_s, 0.001) << 25.0 << true << 4.69 << 9.59;
    QTest::newRow("pH 7 beside it left out")
        << TTitrationValues{{0, 1}, {1, 7}, {2, 7}, {3, 12}} << 1.5 << true << 1.0 << 12.0;
    // A jump needs a usable point on both sides; the point at the equivalence volume itself counts
    // for neither.
    QTest::newRow("nothing after it") << TTitrationValues{{0, 1}, {1, 7}} << 1.0 << false << 0.0 << 0.0;
    QTest::newRow("nothing before it") << TTitrationValues{{1, 7}, {2, 12}} << 1.0 << false << 0.0 << 0.0;
}

void TestIndicators::jump()
{
    QFETCH(TTitrationValues, points);
    QFETCH(double, equivalence);
    QFETCH(bool, found);
    QFETCH(double, from);
    QFETCH(double, to);
    const std::optional<TJump> jump = EquivalenceJump(points, equivalence);
    QCOMPARE(jump.has_value(), found);
    if (found) {
        // The expected values are rounded to two decimals, so half a unit of the last one is
        // allowed.
        QVERIFY(std::fabs(jump->From - from) < 0.005);
        QVERIFY(std::fabs(jump->To - to) < 0.005);
    }
}

void TestIndicators::crossing_data()
{
    QTest::addColumn<TIndicator>("indicator");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<TBandCrossing>("expected");
    const TIndicator p = TIndicator::Phenolphthalein;
    // Both ends of the range belong to it: a jump that just reaches them passes through the whole
    // range, and one that touches a single end still counts as a part. The direction of the jump
    // makes no difference.
    QTest::newRow("exactly the range") << p << 8.2 << 10.0 << TBandCrossing::Whole;
    QTest::newRow("falling, exactly the range") << p << 10.0 << 8.2 << TBandCrossing::Whole;
    QTest::newRow("the worked jump") << p << 2.69 << 11.29 << TBandCrossing::Whole;
    QTest::newRow("starting a hair inside") << p << 8.21 << 11.0 << TBandCrossing::Part;
    QTest::newRow("ending a hair inside") << p << 2.0 << 9.99 << TBandCrossing::Part;
    QTest::newRow("touching the upper end") << p << 10.0 << 12.0 << TBandCrossing::Part;
    QTest::newRow("just above") << p << 10.01 << 12.0 << TBandCrossing::None;
    QTest::newRow("touching the lower end") << p << 4.0 << 8.2 << TBandCrossing::Part;
    QTest::newRow("just below") << p << 4.0 << 8.19 << TBandCrossing::None;
    // The jump lies wholly within the range from 0 to 14, but it is the range that must be covered
    // by the jump, not the other way round.
    QTest::newRow("universal over the worked jump") << TIndicator::Universal << 2.69 << 11.29 << TBandCrossing::Part;
    // The range ends at 4.4, below the jump's start at 4.69.
    QTest::newRow("methyl orange, dilute") << TIndicator::MethylOrange << 4.69 << 9.59 << TBandCrossing::None;
    QTest::newRow("no indicator") << TIndicator::None << 0.0 << 14.0 << TBandCrossing::None;
}

void TestIndicators::crossing()
{
    QFETCH(TIndicator, indicator);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(TBandCrossing, expected);
    // The braces build the jump from its two pH values, so the comparison is tested apart from the
    // search for the jump.
    QCOMPARE(BandCrossing(indicator, {from, to}), expected);
}

void TestIndicators::description()
{
    const TTitrationValues worked = Curve(u"ab"_s, 0.1);
    // The three descriptions with a jump cover the three results of BandCrossing. The last
    // argument is the decimal separator, used for the range and the jump alike, and a whole number
    // such as 10 is written without decimals.
    QCOMPARE(BandDescription(TIndicator::Phenolphthalein, worked, 25, u'.'),
             u"; band of Phenolphthalein from pH 8.2 to 10: the jump at the equivalence point, pH 2.69 to 11.29, "
             u"passes through all of it"_s);
    QCOMPARE(BandDescription(TIndicator::Universal, worked, 25, u','),
             u"; band of Universal indicator from pH 0 to 14: the jump at the equivalence point, pH 2,69 to 11,29, "
             u"passes through only part of it"_s);
    QCOMPARE(BandDescription(TIndicator::MethylOrange, Curve(u"ab"_s, 0.001), 25, u'.'),
             u"; band of Methyl orange from pH 3.1 to 4.4: the jump at the equivalence point, pH 4.69 to 9.59, does "
             u"not pass through it"_s);
    // No jump to speak of without a point after the equivalence volume.
    QCOMPARE(BandDescription(TIndicator::Litmus, {{0, 1}, {25, 7}}, 25, u'.'),
             u"; band of Litmus from pH 4.5 to 8.3"_s);
    QCOMPARE(BandDescription(TIndicator::None, worked, 25, u'.'), QString());
}

// The plots draw text, and Qt's fonts need a GUI application, so the main function without one
// would not do here.
QTEST_MAIN(TestIndicators)

#include "tst_indicators.moc"
