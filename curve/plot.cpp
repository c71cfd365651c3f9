#include "curve/plot.h"

#include "chemistry/ph.h"
#include "common/colour.h"
#include "common/rounding.h"
#include "common/tr.h"
#include "curve/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

constexpr int kCurvePenWidth = 2;

// Axes overhang the graph rectangle.
constexpr int kXAxisOverhangLeft = 20;
constexpr int kXAxisOverhangRight = 40;
constexpr int kYAxisOverhang = 20;
// Label places: the x label under the axis' right end, the y label at the top left.
constexpr int kXLabelBack = 35;
constexpr int kLabelBelowAxis = 7;
constexpr int kYLabelLeft = 6;
constexpr int kYLabelTop = 6;

// Ticks reach this far to either side of their axis.
constexpr int kTickHalf = 5;
// Volume ticks keep this far from the right end, clear of the x label.
constexpr int kTickClearance = 60;
constexpr int kVolumeTicks = 10;
constexpr int kVolumeLabelBack = 8;
constexpr int kPHTicks = static_cast<int>(chemistry::kMaxPH);
constexpr int kPHLabelLeft = 12;
constexpr int kPHLabelUp = 8;
constexpr int kPHLabelWidth = 2;

// Guide dots on every third pixel.
constexpr int kDotPeriod = 3;
constexpr int kDotPhase = 1;

// The volume axis' full scale is rounded up to one of these; its tenth is the tick step.
constexpr std::array kVolumeScales = {10, 20, 50, 100, 200, 500, 1000};

// Volume labels are centred roughly under their tick by the number of digits.
int VolumeLabelShift(int value)
{
    if (value < 10)
        return 5;
    if (value >= 100)
        return -4;
    return 0;
}

// Dotted lines at pH 7: across from the y axis until the curve, then down to
// the volume axis. The curve is found by its exact green, so this runs right
// after the curve is drawn and before anything else.
// The guides' corner, where the curve crosses pH 7.
QPoint DrawNeutralGuides(TCanvas &canvas, int left, int right, int top, int bottom)
{
    const int y7 = PlotY(top, bottom, chemistry::kNeutralPH);
    int x = left;
    while (x <= right && canvas.Pixel(x, y7) != colour::kGreen) {
        if (x % kDotPeriod == kDotPhase)
            canvas.SetPixel(x, y7, colour::kBlack);
        ++x;
    }
    for (int y = y7; y <= bottom; ++y) {
        if (y % kDotPeriod == kDotPhase)
            canvas.SetPixel(x, y, colour::kBlack);
    }
    return {x, y7};
}

void DrawVolumeTicks(TCanvas &canvas, double lastVolume, int left, int right, int bottom)
{
    const int step = VolumeTickStep(lastVolume);
    if (step == 0)
        return;
    for (int i = 1; i <= kVolumeTicks; ++i) {
        const int value = i * step;
        const int x = PlotX(left, right, value, lastVolume);
        if (x > right - kTickClearance)
            continue;
        canvas.Line(x, bottom - kTickHalf, x, bottom + kTickHalf);
        canvas.TextOut(x + VolumeLabelShift(value) - kVolumeLabelBack, bottom + kLabelBelowAxis,
                       QString::number(value));
    }
}

void DrawPHTicks(TCanvas &canvas, int left, int top, int bottom)
{
    for (int i = 1; i <= kPHTicks; ++i) {
        const int y = PlotY(top, bottom, i);
        canvas.Line(left - kTickHalf, y, left + kTickHalf, y);
        canvas.TextOut(kPHLabelLeft, y - kPHLabelUp, IntToStrPadded(i, kPHLabelWidth));
    }
}

// Far beyond any image, yet small enough for the painter's integer arithmetic.
constexpr std::int64_t kFarAway = 1 << 20;

// offset + sign x nearest(span x quotient), halves to even. A tiny full
// scale can send the product beyond the integer range: such a point is kept
// far off the image instead.
int Scaled(int offset, int sign, int span, double quotient)
{
    const std::int64_t scaled = RoundHalfEven(static_cast<double>(span) * quotient);
    return static_cast<int>(std::clamp<std::int64_t>(offset + sign * scaled, -kFarAway, kFarAway));
}

} // namespace

int PlotX(int left, int right, double volume, double fullVolume)
{
    return Scaled(left, 1, right - left, volume / fullVolume);
}

int PlotY(int top, int bottom, double pH)
{
    return Scaled(bottom, -1, bottom - top, pH / chemistry::kMaxPH);
}

void ClearCanvas(TCanvas &canvas)
{
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    canvas.SetBrushColour(colour::kWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

void DrawAxes(TCanvas &canvas, int left, int right, int top, int bottom, const QString &xLabel, const QString &yLabel)
{
    ClearCanvas(canvas);
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    canvas.Line(left - kXAxisOverhangLeft, bottom, right + kXAxisOverhangRight, bottom);
    canvas.Line(left, top - kYAxisOverhang, left, bottom + kYAxisOverhang);
    canvas.TextOut(right - kXLabelBack, bottom + kLabelBelowAxis, xLabel);
    canvas.TextOut(kYLabelLeft, kYLabelTop, yLabel);
}

bool HasVolumeScale(const TTitrationValues &curve)
{
    // Without a last volume above 0 there is no volume scale to place points on.
    return !curve.empty() && curve.back().Volume > 0;
}

void PlotTitrationCurve(TCanvas &canvas, const TTitrationValues &curve, int left, int right, int top, int bottom,
                        const QString &xLabel, const TPlotExtras &extras, const TMeasuredOverlay &measured)
{
    DrawAxes(canvas, left, right, top, bottom, xLabel, u"pH"_s);
    const TGraphArea area{left, right, top, bottom};
    if (!HasVolumeScale(curve)) {
        DrawIndicatorBand(canvas, extras.Indicator, area, {});
        return;
    }
    const double lastVolume = MeasuredVolume(
        measured.Fitted, MeasuredVolume(measured.Points, ComparisonVolume(extras.Kept, curve.back().Volume)));
    const std::vector<QPoint> pixels = CurvePixels(curve, lastVolume, area);
    std::vector<QRect> taken;
    if (const QRect name = DrawIndicatorBand(canvas, extras.Indicator, area, pixels); !name.isEmpty())
        taken.push_back(name);
    DrawKeptCurves(canvas, extras.Kept, curve, extras.ShownLegend, left, right, top, bottom, lastVolume);

    canvas.SetPenWidth(kCurvePenWidth);
    canvas.SetPenColour(colour::kGreen);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i == 0)
            canvas.MoveTo(pixels[i].x(), pixels[i].y());
        else
            canvas.LineTo(pixels[i].x(), pixels[i].y());
    }

    const QPoint guides = DrawNeutralGuides(canvas, left, right, top, bottom);

    canvas.SetPenWidth(1);
    canvas.SetPenColour(colour::kBlack);
    DrawVolumeTicks(canvas, lastVolume, left, right, bottom);
    canvas.SetPenWidth(1);
    canvas.SetPenColour(colour::kBlack);
    DrawPHTicks(canvas, left, top, bottom);
    DrawFittedCurve(canvas, measured.Fitted, lastVolume, area);
    DrawMeasuredPoints(canvas, measured.Points, lastVolume, area);

    if (extras.Marks.empty())
        return;
    // The dotted guides are no place for a label either.
    taken.emplace_back(QPoint(left, guides.y()), QPoint(guides.x(), guides.y()));
    taken.emplace_back(QPoint(guides.x(), guides.y()), QPoint(guides.x(), bottom));
    DrawPlotMarks(canvas, extras.Marks, lastVolume, area, pixels, taken);
}

QRect PlotLiveSegment(TCanvas &canvas, const TGraphArea &area, double volAxis, const TTitrationValue &from,
                      const TTitrationValue &to)
{
    canvas.SetPenColour(colour::kGreen);
    canvas.SetPenWidth(1);
    const int y1 = PlotY(area.Top, area.Bottom, to.PH);
    if (y1 < area.Top || y1 > area.Bottom)
        return {};
    const int x0 = PlotX(area.Left, area.Right, from.Volume, volAxis);
    const int y0 = PlotY(area.Top, area.Bottom, from.PH);
    const int x1 = PlotX(area.Left, area.Right, to.Volume, volAxis);
    canvas.Line(x0, y0, x1, y1);
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized();
}

void ReplayLiveCurve(TCanvas &canvas, const TGraphArea &area, double volAxis, const TTitrationValues &points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        PlotLiveSegment(canvas, area, volAxis, points[i - 1], points[i]);
}

std::vector<QPoint> LivePixels(const TTitrationValues &points, double volAxis, const TGraphArea &area)
{
    std::vector<QPoint> pixels = CurvePixels(points, volAxis, area);
    std::erase_if(pixels, [&area](const QPoint &at) { return at.y() < area.Top || at.y() > area.Bottom; });
    return pixels;
}

QString CurveTitle(const QString &analyteVolume, const QString &analyte, const QString &analyteConc,
                   const QString &titrant, const QString &titrantConc)
{
    return Tr::tr("Titration of %1 ml of %2 %3M by %4 %5M")
        .arg(analyteVolume, analyte, analyteConc, titrant, titrantConc);
}

QString SimulationCurveTitle(const QString &analyteVolume, const QString &analyte, const QString &titrant,
                             const QString &titrantConc)
{
    return Tr::tr("Titration of %1 ml of %2 by %3 %4 M").arg(analyteVolume, analyte, titrant, titrantConc);
}

int VolumeTickStep(double lastVolume)
{
    for (const int scale : kVolumeScales) {
        if (!(scale < lastVolume))
            return scale / kVolumeTicks;
    }
    return 0;
}

QString IntToStrPadded(int value, int width)
{
    return QString::number(value).rightJustified(width, u' ');
}

} // namespace curve
