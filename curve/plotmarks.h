#pragma once

#include "chemistry/indicators.h"
#include "curve/comparison.h"
#include "curve/curve.h"
#include "curve/curvecalc.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What the plot may show past its designed drawing: an indicator's transition
// range as a pale band behind the curve, and marked points (a small cross
// with a label) over it. Both are drawn by the canvas's own calls, so saved
// and printed pictures show them too; with no indicator and no mark nothing
// is drawn.

namespace curve {

class TCanvas;

// A point to mark: its place in the curve's units and the label beside it.
struct TPlotMark
{
    double Volume = 0;
    double PH = 0;
    QString Label;
};
using TPlotMarks = std::vector<TPlotMark>;

struct TPlotExtras
{
    chemistry::TIndicator Indicator = chemistry::TIndicator::None;
    TPlotMarks Marks;
    // Curves kept for comparison, under the curve, and the legend that names it.
    TKeptCurves Kept;
    QString ShownLegend;
};

// The graph rectangle, as the plot routines take it.
struct TGraphArea
{
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// The size of a text in the canvas's font.
QSize TextSize(const TCanvas &canvas, const QString &text);
// Where labels may go: the graph, less the axes' ticks.
QRect LabelArea(const TGraphArea &area);

// A curve's points in pixels, as PlotTitrationCurve places them.
std::vector<QPoint> CurvePixels(const TTitrationValues &points, double fullVolume, const TGraphArea &area);

// Where a text of this size goes: the first candidate that lies inside the
// area, keeps clear of every pixel of the polyline (by the pen's reach) and
// overlaps none of the rectangles taken; the first candidate moved inside the
// area where none does.
QRect PlaceLabel(const std::vector<QRect> &candidates, const QRect &inside, const std::vector<QPoint> &polyline,
                 const std::vector<QRect> &taken);
// The same, clear of several lines, each drawn apart.
QRect PlaceLabelAmong(const std::vector<QRect> &candidates, const QRect &inside,
                      const std::vector<std::vector<QPoint>> &polylines, const std::vector<QRect> &taken);

// Rows of pixels between the range's ends, between the axes, each in a pale
// form of the indicator's colour at its pH; the indicator's name inside the
// band at whichever end the curve leaves clear. Nothing for None. The place
// of the name, empty when nothing was drawn.
QRect DrawIndicatorBand(TCanvas &canvas, chemistry::TIndicator indicator, const TGraphArea &area,
                        const std::vector<QPoint> &curve);

// The marks, each a small cross in black with its label where it covers
// neither the curve, nor the axes' ticks and labels, nor what is taken; the
// places of the labels, in the marks' order.
std::vector<QRect> DrawPlotMarks(TCanvas &canvas, const TPlotMarks &marks, double fullVolume, const TGraphArea &area,
                                 const std::vector<QPoint> &curve, std::vector<QRect> taken = {});

// The equivalence point's label, as in "25.00 ml, pH 7.00".
QString EquivalenceLabel(double volume, double pH, QChar separator);
// The half-equivalence point's label: "12.50 ml, pH = pKa = 4.76" where the
// marks' rule holds (a base's "pH = 14 - pKb"); elsewhere both values and why:
// "12.50 ml, pH 3.73 ≠ pKa 3.17: too dilute".
QString HalfEquivalenceLabel(const TCurveMarks &marks, QChar separator);

// The pH just before and just after the equivalence volume: the points on
// either side of it; points at it (to a millionth of a ml) and points that
// the neutral window makes pH 7 left out. nullopt where the curve
// has no point on one side.
struct TJump
{
    double From = 0;
    double To = 0;
};
std::optional<TJump> EquivalenceJump(const TTitrationValues &points, double equivalenceVolume);

enum class TBandCrossing { Whole, Part, None };
// Whether the jump runs through the indicator's whole transition range (both
// ends included), a part of it, or misses it.
TBandCrossing BandCrossing(chemistry::TIndicator indicator, const TJump &jump);

// For a screen reader, after the curve's own description: the indicator's
// range and whether the jump passes through it. Empty for None.
QString BandDescription(chemistry::TIndicator indicator, const TTitrationValues &points, double equivalenceVolume,
                        QChar separator);

} // namespace curve
