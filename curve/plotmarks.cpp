#include "curve/plotmarks.h"

#include "chemistry/formatreal.h"
#include "chemistry/ph.h"
#include "chemistry/weakpartners.h"
#include "common/colour.h"
#include "common/tr.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

// Labels keep clear of the axes' ticks, which reach this far into the plot.
constexpr int kTickReach = 6;
// How near a label may come to the curve, whose pen is two pixels wide.
constexpr int kCurveReach = 2;
// The band's name keeps this far from the axis and the plot's right end.
constexpr int kNameInset = 8;
// The cross reaches this far from its point.
constexpr int kCrossHalf = 4;
constexpr int kCrossPenWidth = 2;
// The label's distance from its point, tried from near to far.
constexpr int kLabelGaps[] = {6, 14, 30, 60};
constexpr int kDecimals = 2;

bool Crosses(const QRect &rect, const std::vector<QPoint> &polyline)
{
    const QRect reach = rect.adjusted(-kCurveReach, -kCurveReach, kCurveReach, kCurveReach);
    for (std::size_t i = 0; i < polyline.size(); ++i) {
        const QPoint from = polyline[i == 0 ? 0 : i - 1];
        const QPoint to = polyline[i];
        const int steps = std::max({std::abs(to.x() - from.x()), std::abs(to.y() - from.y()), 1});
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const QPoint at(static_cast<int>(std::nearbyint(from.x() + (to.x() - from.x()) * t)),
                            static_cast<int>(std::nearbyint(from.y() + (to.y() - from.y()) * t)));
            if (reach.contains(at))
                return true;
        }
    }
    return false;
}

void SetPlainPen(TCanvas &canvas)
{
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    canvas.SetBrushColour(colour::kWhite);
}

} // namespace

QSize TextSize(const TCanvas &canvas, const QString &text)
{
    return QFontMetrics(canvas.Font())
        .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text)
        .size();
}

QRect LabelArea(const TGraphArea &area)
{
    return QRect(QPoint(area.Left + kTickReach, area.Top), QPoint(area.Right, area.Bottom - kTickReach));
}

std::vector<QPoint> CurvePixels(const TTitrationValues &points, double fullVolume, const TGraphArea &area)
{
    std::vector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const TTitrationValue &point : points)
        pixels.emplace_back(PlotX(area.Left, area.Right, point.Volume, fullVolume),
                            PlotY(area.Top, area.Bottom, point.PH));
    return pixels;
}

QRect PlaceLabel(const std::vector<QRect> &candidates, const QRect &inside, const std::vector<QPoint> &polyline,
                 const std::vector<QRect> &taken)
{
    return PlaceLabelAmong(candidates, inside, std::vector<std::vector<QPoint>>{polyline}, taken);
}

QRect PlaceLabelAmong(const std::vector<QRect> &candidates, const QRect &inside,
                      const std::vector<std::vector<QPoint>> &polylines, const std::vector<QRect> &taken)
{
    for (const QRect &candidate : candidates) {
        const bool free = std::none_of(taken.begin(), taken.end(),
                                       [&candidate](const QRect &other) { return other.intersects(candidate); });
        const auto crosses = [&candidate](const std::vector<QPoint> &polyline) { return Crosses(candidate, polyline); };
        if (inside.contains(candidate) && free && std::none_of(polylines.begin(), polylines.end(), crosses))
            return candidate;
    }
    if (candidates.empty())
        return {};
    QRect moved = candidates.front();
    moved.moveLeft(
        std::clamp(moved.left(), inside.left(), std::max(inside.left(), inside.right() - moved.width() + 1)));
    moved.moveTop(std::clamp(moved.top(), inside.top(), std::max(inside.top(), inside.bottom() - moved.height() + 1)));
    return moved;
}

QRect DrawIndicatorBand(TCanvas &canvas, chemistry::TIndicator indicator, const TGraphArea &area,
                        const std::vector<QPoint> &curve)
{
    if (indicator == chemistry::TIndicator::None)
        return {};
    const chemistry::TIndicatorInfo &info = chemistry::IndicatorInfo(indicator);
    // Between the axes: the x axis' own row and the y axis' column stay black.
    const int first = std::max(area.Top, PlotY(area.Top, area.Bottom, info.High()));
    const int last = std::min(area.Bottom - 1, PlotY(area.Top, area.Bottom, info.Low()));
    if (first > last)
        return {};
    // Rows of one colour go in one rectangle.
    auto rowColour = [&area, indicator](int y) {
        const double pH = chemistry::kMaxPH * (area.Bottom - y) / (area.Bottom - area.Top);
        return chemistry::PaleColour(chemistry::IndicatorColour(indicator, pH));
    };
    int runStart = first;
    for (int y = first; y <= last; ++y) {
        const std::int32_t colour = rowColour(y);
        if (y < last && rowColour(y + 1) == colour)
            continue;
        canvas.SetPenColour(colour);
        canvas.SetBrushColour(colour);
        canvas.Rectangle(area.Left + 1, runStart, area.Right + 1, y + 1);
        runStart = y + 1;
    }
    SetPlainPen(canvas);

    // In the band's middle at either end, or just above or below it: clear of
    // the curve and of the dotted guide at pH 7.
    const QString name = chemistry::IndicatorName(indicator);
    const QSize size = TextSize(canvas, name);
    const int middle = (first + last + 1) / 2 - size.height() / 2;
    const int shift = size.height() / 2 + kNameInset / 2;
    std::vector<QRect> candidates;
    for (const int top : {middle, middle - shift, middle + shift}) {
        candidates.emplace_back(QPoint(area.Left + kNameInset, top), size);
        candidates.emplace_back(QPoint(area.Right - kNameInset - size.width() + 1, top), size);
    }
    const int neutral = PlotY(area.Top, area.Bottom, chemistry::kNeutralPH);
    const QRect place =
        PlaceLabel(candidates, LabelArea(area), curve, {QRect(area.Left, neutral, area.Right - area.Left + 1, 1)});
    canvas.TextOut(place.left(), place.top(), name);
    return place;
}

std::vector<QRect> DrawPlotMarks(TCanvas &canvas, const TPlotMarks &marks, double fullVolume, const TGraphArea &area,
                                 const std::vector<QPoint> &curve, std::vector<QRect> taken)
{
    std::vector<QRect> labels;
    for (const TPlotMark &mark : marks) {
        const QPoint at(PlotX(area.Left, area.Right, mark.Volume, fullVolume), PlotY(area.Top, area.Bottom, mark.PH));
        canvas.SetPenColour(colour::kBlack);
        canvas.SetPenWidth(kCrossPenWidth);
        canvas.Line(at.x() - kCrossHalf, at.y() - kCrossHalf, at.x() + kCrossHalf, at.y() + kCrossHalf);
        canvas.Line(at.x() - kCrossHalf, at.y() + kCrossHalf, at.x() + kCrossHalf, at.y() - kCrossHalf);
        SetPlainPen(canvas);
        // Beside the cross, from near to far: right below and left above first,
        // where a rising or falling jump leaves room.
        const QSize size = TextSize(canvas, mark.Label);
        std::vector<QRect> candidates;
        for (const int gap : kLabelGaps) {
            const int right = at.x() + gap;
            const int left = at.x() - gap - size.width() + 1;
            const int below = at.y() + gap;
            const int above = at.y() - gap - size.height() + 1;
            for (const QPoint corner :
                 {QPoint(right, below), QPoint(left, above), QPoint(right, above), QPoint(left, below)})
                candidates.emplace_back(corner, size);
        }
        // Nor over its own cross.
        taken.emplace_back(QPoint(at.x() - kCrossHalf - 1, at.y() - kCrossHalf - 1),
                           QPoint(at.x() + kCrossHalf + 1, at.y() + kCrossHalf + 1));
        const QRect place = PlaceLabel(candidates, LabelArea(area), curve, taken);
        canvas.TextOut(place.left(), place.top(), mark.Label);
        taken.push_back(place);
        labels.push_back(place);
    }
    return labels;
}

QString EquivalenceLabel(double volume, double pH, QChar separator)
{
    //: The equivalence point's label on the plot: %1 the titrant's volume in ml, %2 the pH.
    return Tr::tr("%1 ml, pH %2")
        .arg(chemistry::FormatReal(volume, kDecimals, separator), chemistry::FormatReal(pH, kDecimals, separator));
}

QString HalfEquivalenceLabel(const TCurveMarks &marks, QChar separator)
{
    const QString volume = chemistry::FormatReal(marks.HalfEquivalence.Volume, kDecimals, separator);
    const QString pH = chemistry::FormatReal(marks.HalfEquivalence.PH, kDecimals, separator);
    const QString pK = chemistry::PKText(marks.PKa, separator);
    switch (marks.Rule) {
    case chemistry::TPKRule::Holds:
        //: The half-equivalence point's label on the plot, where the pH equals the weak acid's pKa: %1 the
        //: titrant's volume in ml, %2 the pH.
        return marks.BaseInFlask ? Tr::tr("%1 ml, pH = 14 \u2212 pKb = %2").arg(volume, pH)
                                 : Tr::tr("%1 ml, pH = pKa = %2").arg(volume, pH);
    case chemistry::TPKRule::TooDilute:
        //: The half-equivalence point's label where the pH is not the pKa: %1 the volume in ml, %2 the pH, %3 the pKa.
        return marks.BaseInFlask ? Tr::tr("%1 ml, pH %2 \u2260 14 \u2212 pKb = %3: too dilute").arg(volume, pH, pK)
                                 : Tr::tr("%1 ml, pH %2 \u2260 pKa %3: too dilute").arg(volume, pH, pK);
    case chemistry::TPKRule::BothWeak:
        break;
    }
    return marks.BaseInFlask ? Tr::tr("%1 ml, pH %2 \u2260 14 \u2212 pKb = %3: both partners weak").arg(volume, pH, pK)
                             : Tr::tr("%1 ml, pH %2 \u2260 pKa %3: both partners weak").arg(volume, pH, pK);
}

std::optional<TJump> EquivalenceJump(const TTitrationValues &points, double equivalenceVolume)
{
    // A point that the volume's own rounding puts beside it counts as at it,
    // and so does one within the neutral window, which the model gives pH 7.
    constexpr double kAt = 1e-6;
    const auto after = std::find_if(points.begin(), points.end(), [equivalenceVolume](const TTitrationValue &p) {
        return p.Volume > equivalenceVolume + kAt && p.PH != chemistry::kNeutralPH;
    });
    const auto before = std::find_if(points.rbegin(), points.rend(), [equivalenceVolume](const TTitrationValue &p) {
        return p.Volume < equivalenceVolume - kAt && p.PH != chemistry::kNeutralPH;
    });
    if (after == points.end() || before == points.rend())
        return std::nullopt;
    return TJump{before->PH, after->PH};
}

TBandCrossing BandCrossing(chemistry::TIndicator indicator, const TJump &jump)
{
    const chemistry::TIndicatorInfo &info = chemistry::IndicatorInfo(indicator);
    const double low = std::min(jump.From, jump.To);
    const double high = std::max(jump.From, jump.To);
    if (info.Stops.empty() || high < info.Low() || low > info.High())
        return TBandCrossing::None;
    return low <= info.Low() && high >= info.High() ? TBandCrossing::Whole : TBandCrossing::Part;
}

QString BandDescription(chemistry::TIndicator indicator, const TTitrationValues &points, double equivalenceVolume,
                        QChar separator)
{
    if (indicator == chemistry::TIndicator::None)
        return {};
    auto number = [separator](double value) { return chemistry::FormatReal(value, kDecimals, separator); };
    const chemistry::TIndicatorInfo &info = chemistry::IndicatorInfo(indicator);
    //: After the curve's description: %1 the indicator, %2 and %3 its range's ends.
    QString text = Tr::tr("; band of %1 from pH %2 to %3")
                       .arg(chemistry::IndicatorName(indicator), number(info.Low()), number(info.High()));
    const std::optional<TJump> jump = EquivalenceJump(points, equivalenceVolume);
    if (!jump)
        return text;
    const QString from = number(jump->From);
    const QString to = number(jump->To);
    switch (BandCrossing(indicator, *jump)) {
    case TBandCrossing::Whole:
        return text +
               Tr::tr(": the jump at the equivalence point, pH %1 to %2, passes through all of it").arg(from, to);
    case TBandCrossing::Part:
        return text +
               Tr::tr(": the jump at the equivalence point, pH %1 to %2, passes through only part of it").arg(from, to);
    case TBandCrossing::None:
        break;
    }
    return text + Tr::tr(": the jump at the equivalence point, pH %1 to %2, does not pass through it").arg(from, to);
}

} // namespace curve
