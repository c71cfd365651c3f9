/*
 * Puts a computed curve and its marked points into words. The text of CurveDescription ends with
 * the equivalence volume, and CurveMarksDescription yields either nothing or clauses that begin
 * with "; ", so the second can be appended to the first without any test by the caller. Both keep
 * no state and write volumes and pH values with the same two decimals and the caller's decimal
 * separator.
 */
#include "curve/curvedescription.h"

#include "chemistry/formatreal.h"
#include "chemistry/weakpartners.h"
#include "common/tr.h"
#include "curve/polycurve.h"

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
    // The empty case has to come first, since front() and back() below need at least one point.
    if (points.empty()) {
        shows = Tr::tr("No point between pH 0 and 14 as %1 is added").arg(titrant);
    } else if (points.size() == 1) {
        const TTitrationValue &only = points.front();
        shows = Tr::tr("One point between pH 0 and 14: pH %1 at %2 ml of %3")
                    .arg(number(only.PH), number(only.Volume), titrant);
    } else {
        shows =
            Tr::tr("pH from %1 to %2 as %3 is added").arg(number(points.front().PH), number(points.back().PH), titrant);
    }
    // arg() binds before the +, so it fills only this clause and the titrant's name already in
    // `shows` is not scanned for place markers.
    return shows + Tr::tr("; equivalence at %1 ml").arg(number(equivalenceVolume));
}

QString CurveMarksDescription(const TCurveMarks &marks, QChar separator)
{
    if (!marks.Valid)
        return {};
    // A polyprotic partner has several equivalence points, so its own text replaces everything
    // below, including the single equivalence pH.
    if (marks.Polyprotic)
        return PolyproticMarksDescription(*marks.Polyprotic, separator);
    auto number = [separator](double value) { return chemistry::FormatReal(value, kDecimals, separator); };
    QString text = Tr::tr("; pH %1 at the equivalence").arg(number(marks.Equivalence.PH));
    if (!marks.HasHalfEquivalence)
        return text;
    const QString volume = number(marks.HalfEquivalence.Volume);
    const QString pH = number(marks.HalfEquivalence.PH);
    const QString pK = chemistry::PKText(marks.PKa, separator);
    // There is no default: a rule without a case here would leave only the equivalence clause in
    // the text.
    switch (marks.Rule) {
    case chemistry::TPKRule::Holds:
        text += marks.BaseInFlask
                    ? Tr::tr("; half equivalence at %1 ml, pH %2: pH = 14 \u2212 pKb = %3").arg(volume, pH, pK)
                    : Tr::tr("; half equivalence at %1 ml, pH %2: pH = pKa = %3").arg(volume, pH, pK);
        break;
    case chemistry::TPKRule::TooDilute:
        text +=
            marks.BaseInFlask
                ? Tr::tr("; half equivalence at %1 ml, pH %2, not 14 \u2212 pKb = %3: too dilute for "
                         "pH = 14 \u2212 pKb")
                      .arg(volume, pH, pK)
                : Tr::tr("; half equivalence at %1 ml, pH %2, not pKa %3: too dilute for pH = pKa").arg(volume, pH, pK);
        break;
    case chemistry::TPKRule::BothWeak:
        text += marks.BaseInFlask
                    ? Tr::tr("; half equivalence at %1 ml, pH %2, not 14 \u2212 pKb = %3: both partners weak")
                          .arg(volume, pH, pK)
                    : Tr::tr("; half equivalence at %1 ml, pH %2, not pKa %3: both partners weak").arg(volume, pH, pK);
        break;
    }
    return text;
}

} // namespace curve
