#include "curve/curvecalc.h"

#include "chemistry/neutralise.h"
#include "chemistry/ph.h"
#include "common/texts.h"

namespace curve {

namespace {

constexpr double kVolumeStep = 1.0;
// The stop rule goes on for a third of the points recorded.
constexpr qsizetype kStopDivisor = 3;

} // namespace

TCurveResult ComputeTitrationCurve(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                   double volBase, double concAcid, double concBase, int maxPassesToCrossing)
{
    const bool ab = titration == texts::kAB;
    double &titrantVolume = ab ? volBase : volAcid;
    TCurveResult result;
    int passesSinceCrossing = -1;
    qsizetype stopBound = 0;
    bool done = false;
    while (!done) {
        if (passesSinceCrossing < 0 && result.Passes >= maxPassesToCrossing) {
            result.Outcome = TCurveOutcome::NoCrossing;
            result.Points.clear();
            break;
        }
        ++result.Passes;
        const chemistry::TNeutralisation mixture =
            chemistry::ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
        result.QtyH = mixture.QtyH;
        result.QtyOH = mixture.QtyOH;
        result.PH = mixture.PH;
        if (mixture.PH >= chemistry::kMinPH && mixture.PH <= chemistry::kMaxPH)
            result.Points.push_back({titrantVolume, mixture.PH});
        titrantVolume += kVolumeStep;
        // Exactly 7 is the neutral window, not yet beyond it.
        const bool crossed = ab ? mixture.PH > chemistry::kNeutralPH : mixture.PH < chemistry::kNeutralPH;
        if (crossed) {
            if (passesSinceCrossing == -1)
                passesSinceCrossing = 0;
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
    return chemistry::EquivalenceVolume(titration == texts::kAB, volAcid, volBase, concAcid, concBase,
                                        chemistry::ValenceFactor(acid, base));
}

} // namespace curve
