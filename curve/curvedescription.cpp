#include "curve/curvedescription.h"

#include "chemistry/formatreal.h"

using namespace Qt::StringLiterals;

namespace curve {

namespace {

constexpr int kDecimals = 2;

} // namespace

QString CurveDescription(const TTitrationValues &points, const QString &titrant, double equivalenceVolume,
                         QChar separator)
{
    auto number = [separator](double value) { return chemistry::FormatReal(value, kDecimals, separator); };
    QString shows;
    if (points.empty()) {
        shows = u"No point between pH 0 and 14 as "_s + titrant + u" is added"_s;
    } else if (points.size() == 1) {
        const TTitrationValue &only = points.front();
        shows = u"One point between pH 0 and 14: pH "_s + number(only.PH) + u" at "_s + number(only.Volume) +
                u" ml of "_s + titrant;
    } else {
        shows = u"pH from "_s + number(points.front().PH) + u" to "_s + number(points.back().PH) + u" as "_s + titrant +
                u" is added"_s;
    }
    return shows + u"; equivalence at "_s + number(equivalenceVolume) + u" ml"_s;
}

} // namespace curve
