#pragma once

#include "chemistry/equivalences.h"
#include "curve/curvecalc.h"
#include "curve/plotmarks.h"

#include <QChar>
#include <QString>

// The curve where a polyprotic partner takes part: on to kPolyproticCurveSpan
// times the last equivalence volume, with every equivalence and
// half-equivalence point. A point is marked only where its step shows
// (StepShows); a half-equivalence point goes with the step it leads to.

namespace curve {

// The setting of the titration as the core's equivalences take it.
chemistry::TTitrationSetUp CurveSetUp(const QString &titration, const QString &acid, const QString &base,
                                      double volAcid, double volBase, double concAcid, double concBase);

// The last equivalence volume, ml (0 where there is none).
double PolyproticEquivalenceVolume(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                   double volBase, double concAcid, double concBase);

// In 1 ml steps from the titrant volume given to the first whole millilitre
// at or past the curve's span; EquivalenceTooFar where that lies beyond the
// bound of passes.
TCurveResult PolyproticTitrationCurve(const QString &titration, const QString &acid, const QString &base,
                                      double volAcid, double volBase, double concAcid, double concBase, int maxPasses);

// The marks that show, in the order of their volumes: an equivalence point
// as "25.00 ml, pH 4.70"; a half-equivalence point "12.50 ml, pH = pKa₁ =
// 2.29" only where PHIsPKa holds, else with both values.
TPlotMarks PolyproticPlotMarks(const chemistry::TTitrationMarks &marks, QChar separator);

// For a screen reader, after the curve's description: each point marked,
// and each step that shows none.
QString PolyproticMarksDescription(const chemistry::TTitrationMarks &marks, QChar separator);

} // namespace curve
