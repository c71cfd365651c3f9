/*
 * Replays a run tick by tick on plain volumes to learn whether it meets the equivalence point
 * before the flask is full. ExerciseEndsAtFullFlask reads the set-up's typed texts into a mixture,
 * checks them, derives the flask solution's concentration from the typed volume and only then
 * starts the replay in EquivalenceStop. A set-up that fails on the way answers false without a
 * replay.
 */
#include "simulation/runstop.h"

#include "chemistry/polyneutralise.h"
#include "chemistry/readdata.h"
#include "chemistry/weakneutralise.h"
#include "common/errors.h"
#include "common/geometry.h"
#include "common/texts.h"

namespace simulation {

std::optional<double> EquivalenceStop(const QString &acid, const QString &base, const TMixture &settled,
                                      bool acidInFlask, double flaskVol)
{
    TMixture m = settled;
    // A reference into `m`, so that each addition also reaches the volumes handed to the chemistry
    // calls below.
    double &titrant = acidInFlask ? m.VolBase : m.VolAcid;
    const double solution = acidInFlask ? m.VolAcid : m.VolBase;
    titrant = 0;
    for (int tick = 1;; ++tick) {
        titrant += kTitrantPerTick;
        // Tested before the equivalence, so a point beyond the brim is not reported; it is also
        // what ends a run that meets no such point.
        if (ContentAfterAdditions(solution, titrant, flaskVol) > flaskVol)
            return std::nullopt;
        if (tick % geometry::kDropSteps != 0)
            continue;
        const chemistry::TNeutralisation r =
            chemistry::ComputeNeutralisation(acid, base, m.VolAcid, m.VolBase, m.ConcAcid, m.ConcBase);
        if (chemistry::RunAtEquivalence(acidInFlask ? texts::kAB : texts::kBA, acid, base, m.VolAcid, m.VolBase,
                                        m.ConcAcid, m.ConcBase, r.PH, r.QtyH, r.QtyOH))
            return titrant;
    }
}

bool ExerciseEndsAtFullFlask(const TSetup &setup)
{
    if (setup.Calculation != texts::kStart || !setup.Exercise || setup.Source != TSetupSource::Volume || !setup.PHMeter)
        return false;
    const chemistry::RegionalFormat fileNumbers{u'.', u',', false};
    TMixture m;
    try {
        chemistry::ReadInputValues(
            {setup.Inputs[kFlaskVolume], {}, setup.Inputs[kTitrantVolume], setup.Inputs[kTitrantConcentration], true},
            setup.Titration, m.VolAcid, m.ConcAcid, m.VolBase, m.ConcBase, fileNumbers);
    } catch (const EConvertError &) {
        return false;
    }
    if (!chemistry::CheckInputValues({setup.Calculation, setup.Titration, true, false}, m.VolAcid, m.ConcAcid,
                                     m.VolBase, m.ConcBase)
             .Error.isEmpty())
        return false;
    const bool acidInFlask = setup.Titration == texts::kAB;
    const TSettled settled =
        SettleFromVolume(m, acidInFlask, chemistry::TitrationValenceFactor(setup.Titration, setup.Acid, setup.Base));
    // The typed values were checked without a flask concentration, so the derived one needs its
    // own check before it enters the mixture.
    if (!chemistry::CheckDerivedConcentration(setup.Titration, settled.Concentration, chemistry::TInputField::Vol2)
             .Error.isEmpty())
        return false;
    (acidInFlask ? m.ConcAcid : m.ConcBase) = settled.Concentration;
    return !EquivalenceStop(setup.Acid, setup.Base, m, acidInFlask, setup.FlaskVolume).has_value();
}

} // namespace simulation
