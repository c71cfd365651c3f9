#pragma once

#include "curve/comparison.h"
#include "curve/curve.h"

#include <QRect>

#include <QString>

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
// Kept curves lie under it, and its volume axis shows them all.
bool HasVolumeScale(const TTitrationValues &curve);
void PlotTitrationCurve(TCanvas &canvas, const TTitrationValues &curve, int left, int right, int top, int bottom,
                        const QString &xLabel, const TKeptCurves &kept = {}, const QString &shownLegend = {});

// One measured point of the live curve on a volume axis of fullVolume: the
// first (no previous point) places the pen, a later one is joined to the
// previous by a green line, as long as it lies on the pH axis. The area
// drawn, empty when nothing was.
QRect PlotLivePoint(TCanvas &canvas, int left, int right, int top, int bottom, double fullVolume,
                    const TTitrationValue *previous, const TTitrationValue &point);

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
