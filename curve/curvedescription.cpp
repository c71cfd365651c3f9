/*
 * Puts a computed curve into words. CurveMarksDescription opens with its own semicolon, so its
 * text can directly follow CurveDescription's, and is empty for a curve without a weak partner.
 */
#include "curve/curvedescription.h"

#include "chemistry/formatreal.h"
#include "chemistry/weakpartners.h"
#include "common/tr.h"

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
        shows = Tr::tr("No point between pH 0 and 14 as %1 is added").arg(titrant);
    } else if (points.size() == 1) {
        // A range would name the same pH twice, so the volume is given instead.
        const TTitrationValue &only = points.front();
        shows = Tr::tr("One point between pH 0 and 14: pH %1 at %2 ml of %3")
                    .arg(number(only.PH), number(only.Volume), titrant);
    } else {
        // The points ascend in volume, so these are the start and the end; with a base in the
        // flask the first pH is the higher.
        shows =
            Tr::tr("pH from %1 to %2 as %3 is added").arg(number(points.front().PH), number(points.back().PH), titrant);
    }
    // Added in all three cases, even with no point recorded.
    return shows + Tr::tr("; equivalence at %1 ml").arg(number(equivalenceVolume));
}

QString CurveMarksDescription(const TCurveMarks &marks, QChar separator)
{
    if (!marks.Valid)
        return {};
    auto number = [separator](double value) { return chemistry::FormatReal(value, kDecimals, separator); };
    QString text = Tr::tr("; pH %1 at the equivalence").arg(number(marks.Equivalence.PH));
    if (marks.HasHalfEquivalence)
        text += Tr::tr("; half equivalence at %1 ml, pH %2, near pKa %3")
                    .arg(number(marks.HalfEquivalence.Volume), number(marks.HalfEquivalence.PH),
                         chemistry::PKText(marks.PKa, separator));
    return text;
}

} // namespace curve
