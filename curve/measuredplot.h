#pragma once

#include "curve/curve.h"
#include "curve/plotmarks.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

// Measured data on the plot: the points as small red squares over the
// computed curve (and a fitted curve in blue), and the views of the data
// (the derivatives, the Gran plot, the residuals) on axes of their own, with
// what each found. The measured points carry no curve of their own, so the
// computed curve's drawing and its guide lines are as designed.

namespace curve {

class TCanvas;

// A marker covers this many pixels to each side of its point.
inline constexpr int kMarkerHalf = 2;
inline constexpr std::int32_t kMeasuredColour = 0x0000FF; // red, 0xBBGGRR
inline constexpr std::int32_t kFittedColour = 0xFF0000;   // blue

// What the curve's plot shows of measured data: the points, and the curve fitted to them.
struct TMeasuredOverlay
{
    TTitrationValues Points;
    TTitrationValues Fitted;
};

// The volume axis that shows the curve drawn on fullVolume and every point.
double MeasuredVolume(const TTitrationValues &points, double fullVolume);

// A marker at each point on the pH axis; those off it (below pH 0 or above 14) are left out.
void DrawMeasuredPoints(TCanvas &canvas, const TTitrationValues &points, double fullVolume, const TGraphArea &area);
// The fitted curve, one pixel wide.
void DrawFittedCurve(TCanvas &canvas, const TTitrationValues &points, double fullVolume, const TGraphArea &area);

// A view of the data: its points joined and marked, a straight line (the
// Gran line), and the volumes found, each a dotted vertical line with its label.
struct TViewPlot
{
    QString XLabel;
    QString YLabel;
    std::vector<QPointF> Points;
    std::vector<QPointF> Line;
    std::vector<double> Found;
    std::vector<QString> FoundLabels;
};

// The view's axes: x from 0 to a round volume past the last point, y over
// the points and the line (0 included) in round steps; values shown in units
// of 10^Exponent where they are very small or large.
struct TViewScale
{
    double XMax = 10;
    double YMin = 0;
    double YMax = 1;
    double YStep = 1;
    int Exponent = 0;
};
TViewScale ViewScale(const TViewPlot &view);
QPoint ViewPixel(const TViewScale &scale, const TGraphArea &area, QPointF point);

// Clears the canvas and draws the view.
void PlotView(TCanvas &canvas, const TViewPlot &view, const TGraphArea &area, QChar decimal);

} // namespace curve
