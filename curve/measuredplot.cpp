/*
 * Draws measured data in two settings: as markers and a fitted line over a computed curve whose
 * axes already stand, and as a separate view with axes of its own. For a view, ViewScale first
 * derives the axis ranges from the data, ViewPixel maps values to pixels with them, and PlotView
 * draws axes, ticks, lines, markers and found volumes in that order, later items lying over
 * earlier ones. The canvas keeps its pen and brush between calls, so the helpers that change them
 * leave it to their callers to set them back.
 */
#include "curve/measuredplot.h"

#include "chemistry/formatreal.h"
#include "common/colour.h"
#include "common/rounding.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

constexpr int kTickHalf = 5;
// Volume ticks keep clear of the x label, as on the curve.
constexpr int kTickClearance = 60;
constexpr int kLabelBelowAxis = 7;
constexpr int kYTicksWanted = 7;
constexpr int kTickLabelGap = 4;
constexpr int kDotPeriod = 3;
constexpr int kFoundLabelGap = 4;
constexpr int kFoundLabelLine = 16;
// Values shown as they are from 10^kLowestPlain to below 10^(kHighestPlain + 1).
constexpr int kLowestPlain = -1;
constexpr int kHighestPlain = 2;

// 1, 2 or 5 times a power of ten, at least `span`.
double RoundStep(double span)
{
    // Written as a negation so that NaN is caught along with zero and negative spans; the
    // logarithm below needs a positive, finite number.
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    // For a span of 0.3 the power is 0.1, and the factors try 0.1, 0.2 and then 0.5, which is
    // returned. The small tolerance in the comparison keeps a span that is a round step but for
    // its last bits from being lifted to the next one.
    const double power = std::pow(10.0, std::floor(std::log10(span)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= span * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

// Builds the exponent digit by digit, so -3 becomes "⁻³". The sign is handled apart because the
// digit table is indexed by digit value.
QString Superscript(int value)
{
    static constexpr char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = value < 0 ? u"\u207B"_s : QString();
    for (const QChar c : QString::number(std::abs(value)))
        text += QChar(kDigits[c.digitValue()]);
    return text;
}

// Takes horizontal or vertical lines only; for a horizontal one the y of `to` is ignored. Dots sit
// where the pixel coordinate leaves 1 when divided by 3 (1, 4, 7 and so on), not at a distance
// from the start, which matches the guide lines at pH 7.
void DottedLine(TCanvas &canvas, QPoint from, QPoint to)
{
    if (from.x() == to.x()) {
        for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); ++y)
            if (y % kDotPeriod == 1)
                canvas.SetPixel(from.x(), y, colour::kBlack);
        return;
    }
    for (int x = std::min(from.x(), to.x()); x <= std::max(from.x(), to.x()); ++x)
        if (x % kDotPeriod == 1)
            canvas.SetPixel(x, from.y(), colour::kBlack);
}

void Marker(TCanvas &canvas, QPoint at)
{
    canvas.SetPenColour(kMeasuredColour);
    canvas.SetPenWidth(1);
    canvas.SetBrushColour(kMeasuredColour);
    // The right and bottom edges are given one past the last pixel: a point at x = 100 passes 98
    // and 103 and covers 98 to 102.
    canvas.Rectangle(at.x() - kMarkerHalf, at.y() - kMarkerHalf, at.x() + kMarkerHalf + 1, at.y() + kMarkerHalf + 1);
}

void Polyline(TCanvas &canvas, const std::vector<QPoint> &points, std::int32_t colour, int width)
{
    if (points.empty())
        return;
    canvas.SetPenColour(colour);
    canvas.SetPenWidth(width);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            canvas.MoveTo(points[i].x(), points[i].y());
        else
            canvas.LineTo(points[i].x(), points[i].y());
    }
}

} // namespace

double MeasuredVolume(const TTitrationValues &points, double fullVolume)
{
    // Can only widen the axis: a curve to 25 ml with a point at 31.5 ml gives 31.5, and without
    // points the volume comes back unchanged. Calls can therefore be nested to cover several sets
    // of points.
    for (const TTitrationValue &point : points)
        fullVolume = std::max(fullVolume, point.Volume);
    return fullVolume;
}

void DrawMeasuredPoints(TCanvas &canvas, const TTitrationValues &points, double fullVolume, const TGraphArea &area)
{
    if (points.empty())
        return;
    for (const TTitrationValue &point : points) {
        const int y = PlotY(area.Top, area.Bottom, point.PH);
        if (y < area.Top || y > area.Bottom)
            continue;
        Marker(canvas, {PlotX(area.Left, area.Right, point.Volume, fullVolume), y});
    }
    // Marker leaves pen and brush red; later drawing on the same canvas expects black on white.
    canvas.SetPenColour(colour::kBlack);
    canvas.SetBrushColour(colour::kWhite);
}

void DrawFittedCurve(TCanvas &canvas, const TTitrationValues &points, double fullVolume, const TGraphArea &area)
{
    std::vector<QPoint> pixels = CurvePixels(points, fullVolume, area);
    // Unlike measured points, which are dropped when off the axis, fitted ones are held at its
    // edge, so the line stays unbroken and inside the graph.
    for (QPoint &at : pixels)
        at.setY(std::clamp(at.y(), area.Top, area.Bottom));
    Polyline(canvas, pixels, kFittedColour, 1);
}

TViewScale ViewScale(const TViewPlot &view)
{
    TViewScale scale;
    // All three start at 0, so the ranges take in 0 even where every value lies to one side of it.
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    auto cover = [&](const std::vector<QPointF> &points) {
        for (const QPointF &p : points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            xMax = std::max(xMax, p.x());
            yMin = std::min(yMin, p.y());
            yMax = std::max(yMax, p.y());
        }
    };
    cover(view.Points);
    cover(view.Line);
    for (const double x : view.Found)
        xMax = std::max(xMax, x);
    // The tick step is a tenth of the full scale: data up to 37 ml gives a step of 5 and an axis
    // to 50. Above 1000 ml there is no step, and RoundStep chooses the end instead, 2000 for 1200
    // ml.
    const int tick = VolumeTickStep(xMax);
    scale.XMax = tick > 0 ? 10.0 * tick : std::max(10.0, RoundStep(xMax));
    // Happens when every value is 0 or there are none. The range must not be empty, as the
    // logarithm below and the division in ViewPixel rely on it.
    if (!(yMax > yMin))
        yMax = yMin + 1;
    const double largest = std::max(std::abs(yMin), std::abs(yMax));
    const int exponent = static_cast<int>(std::floor(std::log10(largest)));
    // A largest value of 350 has exponent 2 and is shown plainly, so 0 is stored; 0.004 has
    // exponent -3, which is kept and moves into the axis label.
    scale.Exponent = exponent < kLowestPlain || exponent > kHighestPlain ? exponent : 0;
    scale.YStep = RoundStep((yMax - yMin) / kYTicksWanted);
    scale.YMin = std::floor(yMin / scale.YStep - 1e-9) * scale.YStep;
    scale.YMax = std::ceil(yMax / scale.YStep + 1e-9) * scale.YStep;
    if (scale.YMin > 0)
        scale.YMin = 0;
    return scale;
}

QPoint ViewPixel(const TViewScale &scale, const TGraphArea &area, QPointF point)
{
    const int x = PlotX(area.Left, area.Right, point.x(), scale.XMax);
    const double share = (point.y() - scale.YMin) / (scale.YMax - scale.YMin);
    // Subtracted from the bottom because pixel rows count downwards while values grow upwards.
    const int y = area.Bottom - RoundHalfEven(share * (area.Bottom - area.Top));
    return {x, y};
}

void PlotView(TCanvas &canvas, const TViewPlot &view, const TGraphArea &area, QChar decimal)
{
    const TViewScale scale = ViewScale(view);
    QString yLabel = view.YLabel;
    if (scale.Exponent != 0)
        yLabel += u" \u00D710"_s + Superscript(scale.Exponent);
    // Has to come before all other drawing, as it clears the canvas. It also leaves the black pen
    // of width 1 that the volume ticks use.
    DrawAxes(canvas, area.Left, area.Right, area.Top, area.Bottom, view.XLabel, yLabel);

    // Volume ticks as on the curve.
    const QFontMetrics metrics(canvas.Font());
    const int step = VolumeTickStep(scale.XMax);
    // Without a tick step, on an axis beyond 1000 ml, the loop does not run and the axis stays
    // without volume ticks.
    for (int i = 1; step > 0 && i <= 10; ++i) {
        const int x = PlotX(area.Left, area.Right, i * step, scale.XMax);
        if (x > area.Right - kTickClearance)
            continue;
        canvas.Line(x, area.Bottom - kTickHalf, x, area.Bottom + kTickHalf);
        const QString label = QString::number(i * step);
        canvas.TextOut(x - metrics.horizontalAdvance(label) / 2, area.Bottom + kLabelBelowAxis, label);
    }
    // Value ticks, in units of 10^Exponent; the y = 0 line dotted where the axis lies below it.
    const double unit = std::pow(10.0, scale.Exponent);
    // Rounded, not truncated: in floating point 0.6 / 0.2 comes out just below 3, and truncating
    // would lose the top tick.
    const int steps = static_cast<int>(std::lround((scale.YMax - scale.YMin) / scale.YStep));
    // Just enough decimals to tell neighbouring ticks apart: a step of 0.0005 in units of 10^-3 is
    // 0.5 and needs one, a step of 20 needs none.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.YStep / unit) + 1e-9)));
    for (int i = 0; i <= steps; ++i) {
        // Computed from the index each time, so rounding errors do not add up along the axis.
        const double value = scale.YMin + i * scale.YStep;
        const int y = ViewPixel(scale, area, {0, value}).y();
        canvas.SetPenColour(colour::kBlack);
        canvas.Line(area.Left - kTickHalf, y, area.Left + kTickHalf, y);
        const QString label = chemistry::FormatReal(value / unit, decimals, decimal);
        // The label's own width is subtracted so that labels of different lengths all end at the
        // same distance from the ticks.
        canvas.TextOut(area.Left - kTickHalf - kTickLabelGap - metrics.horizontalAdvance(label),
                       y - metrics.height() / 2, label);
    }
    if (scale.YMin < 0) {
        const int y0 = ViewPixel(scale, area, {0, 0}).y();
        DottedLine(canvas, {area.Left, y0}, {area.Right, y0});
    }

    std::vector<QPoint> line;
    for (const QPointF &p : view.Line)
        line.push_back(ViewPixel(scale, area, p));
    Polyline(canvas, line, kFittedColour, 1);

    std::vector<QPoint> points;
    for (const QPointF &p : view.Points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points.push_back(ViewPixel(scale, area, p));
    // Points that are not finite have been left out, so the line joins their neighbours directly.
    // The markers follow in a loop of their own to lie on top of the whole line.
    Polyline(canvas, points, colour::kGreen, 1);
    for (const QPoint &at : points)
        Marker(canvas, at);
    canvas.SetBrushColour(colour::kWhite);

    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    for (std::size_t i = 0; i < view.Found.size(); ++i) {
        const int x = PlotX(area.Left, area.Right, view.Found[i], scale.XMax);
        DottedLine(canvas, {x, area.Top}, {x, area.Bottom});
        // There may be fewer labels than volumes; a volume without one still gets its dotted line.
        if (i < view.FoundLabels.size()) {
            const QString &label = view.FoundLabels[i];
            // Left of the line where the label would run past the graph.
            int left = x + kFoundLabelGap;
            if (left + metrics.horizontalAdvance(label) > area.Right)
                left = x - kFoundLabelGap - metrics.horizontalAdvance(label);
            // Each label sits 16 pixels below the one before, so volumes close together do not
            // write over each other.
            canvas.TextOut(left, area.Top + static_cast<int>(i) * kFoundLabelLine, label);
        }
    }
}

} // namespace curve
