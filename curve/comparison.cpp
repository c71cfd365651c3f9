/*
 * Sets finished curves beside the one now shown: on the plot with a legend, in a spoken
 * description and in the columns of a data file. The list's order, oldest first, decides a curve's
 * colour, legend line and column pair, so once Keep drops the oldest the others move up by one and
 * change colour. ComparisonVolume gives an axis wide enough for all of them, and DrawKeptCurves
 * puts the kept curves and the shown one on the single axis it is passed.
 */
#include "curve/comparison.h"

#include "common/colour.h"
#include "common/tr.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

// Greyed tones, far from the shown curve's green and from each other.
constexpr std::array<std::int32_t, kMaxKeptCurves> kKeptColours = {0xB08C6E, 0x5A8CB4, 0xA078A8, 0x8C9A5A};
constexpr int kKeptPenWidth = 2;

// Legend lines: a short stroke in the curve's colour, then its text.
constexpr int kLegendInset = 12;
constexpr int kLegendStroke = 18;
constexpr int kLegendGap = 5;
constexpr int kLegendLine = 16;

} // namespace

QString KeptLegend(const QString &analyte, const QString &analyteConc, const QString &titrant,
                   const QString &titrantConc)
{
    return Tr::tr("%1 %2 M by %3 %4 M").arg(analyte, analyteConc, titrant, titrantConc);
}

void Keep(TKeptCurves &kept, TKeptCurve curve)
{
    kept.push_back(std::move(curve));
    // With five curves end() - 4 is begin() + 1, so one goes; the test keeps that subtraction from
    // reaching before begin() in a shorter list.
    if (kept.size() > kMaxKeptCurves)
        kept.erase(kept.begin(), kept.end() - kMaxKeptCurves);
}

double ComparisonVolume(const TKeptCurves &kept, double fullVolume)
{
    for (const TKeptCurve &each : kept)
        fullVolume = std::max(fullVolume, each.FullVolume);
    return fullVolume;
}

std::int32_t KeptColour(std::size_t index)
{
    return kKeptColours[index % kKeptColours.size()];
}

namespace {

std::vector<QPoint> PlotPoints(const TTitrationValues &points, int left, int right, int top, int bottom,
                               double fullVolume)
{
    std::vector<QPoint> plotted;
    for (const TTitrationValue &point : points)
        plotted.emplace_back(PlotX(left, right, point.Volume, fullVolume), PlotY(top, bottom, point.PH));
    return plotted;
}

// How many of the curves' segments cross the area.
int Crossings(const std::vector<std::vector<QPoint>> &curves, const QRect &area)
{
    const QRectF box(area);
    const std::array<QLineF, 4> edges = {
        QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
        QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    int crossings = 0;
    for (const std::vector<QPoint> &curve : curves) {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const QLineF segment(curve[i - 1], curve[i]);
            // A segment wholly inside meets no edge, so its end points are tested too; the edges
            // catch one that passes right through with both ends outside.
            bool crosses = box.contains(segment.p1()) || box.contains(segment.p2());
            for (const QLineF &edge : edges)
                crosses = crosses || segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
            // A segment counts once however many edges it meets, but a curve adds one for each of
            // its segments here, so closely spaced points weigh more.
            crossings += crosses ? 1 : 0;
        }
    }
    return crossings;
}

} // namespace

void DrawKeptCurves(TCanvas &canvas, const TKeptCurves &kept, const TTitrationValues &shown, const QString &shownLegend,
                    int left, int right, int top, int bottom, double fullVolume)
{
    if (kept.empty())
        return;
    std::vector<std::vector<QPoint>> curves;
    for (const TKeptCurve &each : kept)
        curves.push_back(PlotPoints(each.Record.Points, left, right, top, bottom, fullVolume));
    // Last, so that curves[i] stays in step with kept[i] below; it counts for the choice of corner
    // but is not drawn here.
    curves.push_back(PlotPoints(shown, left, right, top, bottom, fullVolume));

    // The legend goes into the corner of the graph that the fewest curves cross.
    const QFontMetrics metrics(canvas.Font());
    int textWidth = metrics.horizontalAdvance(shownLegend);
    for (const TKeptCurve &each : kept)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(each.Legend));
    const int lines = static_cast<int>(kept.size()) + 1;
    const QSize size(kLegendStroke + kLegendGap + textWidth, lines * kLegendLine);
    const int nearLeft = left + kLegendInset;
    const int nearRight = right - size.width();
    const int nearTop = top + kLegendGap;
    const int nearBottom = bottom - kLegendGap - size.height();
    QRect legend;
    int fewest = 0;
    for (const QPoint corner : {QPoint(nearLeft, nearTop), QPoint(nearRight, nearBottom), QPoint(nearRight, nearTop),
                                QPoint(nearLeft, nearBottom)}) {
        const QRect area(corner, size);
        const int crossings = Crossings(curves, area);
        // The null rectangle marks the first corner, taken whatever its count. After that only a
        // strictly lower count wins, so a tie goes to the earlier in the list: with counts 3, 0,
        // 0, 2 it is the lower right.
        if (legend.isNull() || crossings < fewest) {
            legend = area;
            fewest = crossings;
        }
    }

    auto legendLine = [&](int line, std::int32_t colour, const QString &text) {
        canvas.SetPenColour(colour);
        canvas.SetPenWidth(kKeptPenWidth);
        const int y = legend.top() + line * kLegendLine;
        const int strokeY = y + metrics.height() / 2;
        canvas.Line(legend.left(), strokeY, legend.left() + kLegendStroke, strokeY);
        canvas.TextOut(legend.left() + kLegendStroke + kLegendGap, y, text);
    };
    legendLine(lines - 1, colour::kGreen, shownLegend);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // This also sets the pen that the curve's strokes use, so it must come before them; the
        // last kept curve's pen stays set on return.
        legendLine(static_cast<int>(i), KeptColour(i), kept[i].Legend);
        const std::vector<QPoint> &points = curves[i];
        // The legend stroke has moved the pen position, so the first point only moves it back;
        // otherwise a line would run from the legend to the curve.
        for (std::size_t p = 0; p < points.size(); ++p) {
            if (p == 0)
                canvas.MoveTo(points[p].x(), points[p].y());
            else
                canvas.LineTo(points[p].x(), points[p].y());
        }
    }
}

QString KeptDescription(const TKeptCurves &kept)
{
    if (kept.empty())
        return {};
    QStringList legends;
    for (const TKeptCurve &each : kept)
        legends << each.Legend;
    return Tr::tr("kept for comparison: %1").arg(legends.join(u"; "_s));
}

QString ComparisonCsvText(const TKeptCurves &kept, const TPlotRecord &shown, const QString &shownPlainLegend,
                          const TCsvFormat &format)
{
    // The entries point into kept and shown, so the loop must go by reference: a copy would be
    // gone before CsvText reads it.
    std::vector<TCsvCurve> curves;
    for (const TKeptCurve &each : kept)
        curves.push_back({&each.Record, each.PlainLegend});
    curves.push_back({&shown, shownPlainLegend});
    return CsvText(curves, format);
}

} // namespace curve
