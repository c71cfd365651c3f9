#pragma once

#include "curve/curve.h"
#include "curve/curvecalc.h"

#include <QChar>
#include <QString>

namespace curve {

// What a computed curve shows, for a screen reader: the pH at its first and
// last point, the titrant and the equivalence volume, as in
// "pH from 1 to 12.34 as NaOH is added; equivalence at 25 ml". Numbers are
// written as the result fields write them (two decimals).
QString CurveDescription(const TTitrationValues &points, const QString &titrant, double equivalenceVolume,
                         QChar separator);

// With a weak partner, what the marked points add: "; pH 8.73 at the
// equivalence; half equivalence at 12.5 ml, pH 4.76: pH = pKa = 4.76", or
// where the rule does not hold the pH, the pKa and why.
QString CurveMarksDescription(const TCurveMarks &marks, QChar separator);

} // namespace curve
