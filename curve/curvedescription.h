#pragma once

#include "curve/curve.h"

#include <QChar>
#include <QString>

namespace curve {

// What a computed curve shows, for a screen reader: the pH at its first and
// last point, the titrant and the equivalence volume, as in
// "pH from 1 to 12.34 as NaOH is added; equivalence at 25 ml". Numbers are
// written as the result fields write them (two decimals).
QString CurveDescription(const TTitrationValues &points, const QString &titrant, double equivalenceVolume,
                         QChar separator);

} // namespace curve
