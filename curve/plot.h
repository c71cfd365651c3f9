#pragma once

#include "curve/curve.h"
#include "curve/measuredplot.h"
#include "curve/plotmarks.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace curve {

class TCanvas;

// Drawing of titration curves on a canvas. The title is not drawn: the window
// shows it as the caption of its label.

// White inside a one-pixel black frame; leaves a black pen of width 1 and a
// white brush on the canvas.
void ClearCanvas(TCanvas &canvas);

// Clears the canvas, then draws both axes of the graph rectangle and their labels.
void DrawAxes(TCanvas &canvas, int left, int right, int top, int bottom, const QString &xLabel, const QString &yLabel);

// The whole plot of a computed curve: axes, the curve in green, dotted guide
// lines at pH 7, volume and pH ticks with their labels. A curve without a
// volume scale (no point, or a last point at 0 ml) gets the labelled axes only.
// An indicator's band goes behind the curve, marks over everything; kept
// curves lie under it, and its volume axis shows them all, as it shows
// measured points, drawn over it with the curve fitted to them.
bool HasVolumeScale(const TTitrationValues &curve);
void PlotTitrationCurve(TCanvas &canvas, const TTitrationValues &curve, int left, int right, int top, int bottom,
                        const QString &xLabel, const TPlotExtras &extras = {}, const TMeasuredOverlay &measured = {});

// One step of the live curve: a green line one pixel wide from the last
// point to the new one, where the new one lies on the pH axis; the line's
// bounds, empty when none was drawn. The live curve so far is its steps again.
QRect PlotLiveSegment(TCanvas &canvas, const TGraphArea &area, double volAxis, const TTitrationValue &from,
                      const TTitrationValue &to);
void ReplayLiveCurve(TCanvas &canvas, const TGraphArea &area, double volAxis, const TTitrationValues &points);
// The live curve's points in pixels, those on the pH axis.
std::vector<QPoint> LivePixels(const TTitrationValues &points, double volAxis, const TGraphArea &area);

// The graph's titles, built from the texts as the user typed them: the
// computed curve's names both concentrations, the simulation's only the
// titrant's, since the other is hidden.
QString CurveTitle(const QString &analyteVolume, const QString &analyte, const QString &analyteConc,
                   const QString &titrant, const QString &titrantConc);
QString SimulationCurveTitle(const QString &analyteVolume, const QString &analyte, const QString &titrant,
                             const QString &titrantConc);

// Plot coordinates: volume 0 at left and fullVolume at right, pH 0 at bottom
// and 14 at top; the quotient first, then times the pixel span, to the
// nearest integer with halves to even.
int PlotX(int left, int right, double volume, double fullVolume);
int PlotY(int top, int bottom, double pH);

// Distance in ml between volume ticks for a last volume; 0 when the axis gets no ticks.
int VolumeTickStep(double lastVolume);

// The decimal text of value, padded with spaces in front to at least width characters.
QString IntToStrPadded(int value, int width);

} // namespace curve
