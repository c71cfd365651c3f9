/*
 * Computes a titration curve by raising the titrant's volume by one step per pass and taking the
 * pH of each mixture from the chemistry functions. ComputeTitrationCurve hands polyprotic pairs on
 * first, then pairs with a weak partner, and runs the remaining ones itself. Both loops here go
 * through CurvePass, which collects points and the latest quantities in one TCurveResult. The weak
 * loop knows its last volume beforehand, while the other watches for the pH to pass neutral.
 */
#include "curve/curvecalc.h"

#include "chemistry/neutralise.h"
#include "chemistry/ph.h"
#include "chemistry/polyneutralise.h"
#include "chemistry/weakpartners.h"
#include "common/texts.h"
#include "curve/polycurve.h"

#include <cmath>

namespace curve {

namespace {

constexpr double kVolumeStep = 1.0;
// The stop rule goes on for a third of the points recorded.
constexpr qsizetype kStopDivisor = 3;

// The volumes are copies, so putting titrantVolume in place of one of them leaves the caller's
// mixture alone.
TTitrationValue PointAt(const QString &titration, const QString &acid, const QString &base, double volAcid,
                        double volBase, double concAcid, double concBase, double titrantVolume)
{
    (titration == texts::kAB ? volBase : volAcid) = titrantVolume;
    return {titrantVolume, chemistry::ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase).PH};
}

TCurveResult WeakTitrationCurve(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                double volBase, double concAcid, double concBase, int maxPasses)
{
    const bool ab = titration == texts::kAB;
    const double equivalence = EquivalenceVolume(titration, acid, base, volAcid, volBase, concAcid, concBase);
    const double end = kWeakCurveSpan * equivalence;
    // An alias of one of the two volumes: raising it in the loop also changes the mixture that
    // CurvePass computes.
    double &titrantVolume = ab ? volBase : volAcid;
    TCurveResult result;
    // Negated so that a NaN end is refused too; ReachesCurveEnd would never be true for it and the
    // loop would not finish.
    if (!(end - titrantVolume < maxPasses)) {
        result.Outcome = TCurveOutcome::EquivalenceTooFar;
        return result;
    }
    for (bool done = false; !done;) {
        CurvePass(result, acid, base, volAcid, volBase, concAcid, concBase, titrantVolume);
        done = ReachesCurveEnd(titrantVolume, end);
        titrantVolume += kVolumeStep;
    }
    TCurveMarks &marks = result.Marks;
    marks.Valid = true;
    marks.Equivalence = PointAt(titration, acid, base, volAcid, volBase, concAcid, concBase, equivalence);
    const chemistry::TWeakPartner *analyte = ab ? chemistry::FindWeakAcid(acid) : chemistry::FindWeakBase(base);
    // With a strong analyte and a weak titrant only the equivalence point is marked.
    if (analyte != nullptr) {
        marks.HasHalfEquivalence = true;
        marks.HalfEquivalence = PointAt(titration, acid, base, volAcid, volBase, concAcid, concBase, equivalence / 2);
        // For a base, the pKa of its conjugate acid.
        marks.PKa = ab ? analyte->PK : chemistry::kMaxPH - analyte->PK;
        marks.BaseInFlask = !ab;
        const bool titrantWeak =
            ab ? chemistry::FindWeakBase(base) != nullptr : chemistry::FindWeakAcid(acid) != nullptr;
        marks.Rule = chemistry::PKRule(marks.HalfEquivalence.PH, marks.PKa, titrantWeak);
    }
    return result;
}

} // namespace

// The share absorbs rounding in the computed end: at 50 the slack is 5e-11, so an end a hair above
// 50 doesn't cost another step.
bool ReachesCurveEnd(double titrantVolume, double end)
{
    constexpr double kRoundingShare = 1e-12;
    return titrantVolume >= end - std::fabs(end) * kRoundingShare;
}

double CurvePass(TCurveResult &result, const QString &acid, const QString &base, double volAcid, double volBase,
                 double concAcid, double concBase, double titrantVolume)
{
    ++result.Passes;
    const chemistry::TNeutralisation mixture =
        chemistry::ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    result.QtyH = mixture.QtyH;
    result.QtyOH = mixture.QtyOH;
    result.PH = mixture.PH;
    // A pH outside the scale, or NaN, counts as a pass but leaves no point, so Points can be
    // shorter than Passes.
    if (mixture.PH >= chemistry::kMinPH && mixture.PH <= chemistry::kMaxPH)
        result.Points.push_back({titrantVolume, mixture.PH});
    return mixture.PH;
}

TCurveResult ComputeTitrationCurve(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                   double volBase, double concAcid, double concBase, int maxPassesToCrossing)
{
    if (chemistry::PolyproticTakesPart(acid, base))
        return PolyproticTitrationCurve(titration, acid, base, volAcid, volBase, concAcid, concBase,
                                        maxPassesToCrossing);
    if (chemistry::FindWeakAcid(acid) != nullptr || chemistry::FindWeakBase(base) != nullptr)
        return WeakTitrationCurve(titration, acid, base, volAcid, volBase, concAcid, concBase, maxPassesToCrossing);
    const bool ab = titration == texts::kAB;
    double &titrantVolume = ab ? volBase : volAcid;
    TCurveResult result;
    int passesSinceCrossing = -1;
    qsizetype stopBound = 0;
    bool done = false;
    while (!done) {
        // The limit holds only until the first crossing; after it the stop rule ends the loop.
        if (passesSinceCrossing < 0 && result.Passes >= maxPassesToCrossing) {
            result.Outcome = TCurveOutcome::NoCrossing;
            result.Points.clear();
            break;
        }
        const double pH = CurvePass(result, acid, base, volAcid, volBase, concAcid, concBase, titrantVolume);
        titrantVolume += kVolumeStep;
        // Exactly 7 is the neutral window, not yet beyond it.
        const bool crossed = ab ? pH > chemistry::kNeutralPH : pH < chemistry::kNeutralPH;
        if (crossed) {
            if (passesSinceCrossing == -1)
                passesSinceCrossing = 0;
            // Renewed on each pass beyond neutral, so the bound grows with the curve: crossing at
            // the 31st point gives 10, but the loop ends at the 46th, when 16 passes exceed 46 / 3
            // = 15.
            stopBound = static_cast<qsizetype>(result.Points.size()) / kStopDivisor;
        }
        if (passesSinceCrossing >= 0) {
            ++passesSinceCrossing;
            done = passesSinceCrossing > stopBound;
        }
    }
    return result;
}

double EquivalenceVolume(const QString &titration, const QString &acid, const QString &base, double volAcid,
                         double volBase, double concAcid, double concBase)
{
    // Not taken for WeakTitrationCurve, since ComputeTitrationCurve has sent such pairs elsewhere
    // before.
    if (chemistry::PolyproticTakesPart(acid, base))
        return PolyproticEquivalenceVolume(titration, acid, base, volAcid, volBase, concAcid, concBase);
    return chemistry::EquivalenceVolume(titration == texts::kAB, volAcid, volBase, concAcid, concBase,
                                        chemistry::ValenceFactor(acid, base));
}

} // namespace curve
