/*
 * Settles a titration run before it starts: the titrant volume at equivalence and the
 * concentration of the flask's solution, one of them worked out from the other. SettleRun chooses
 * the way by the source; a random run draws a titrant volume and derives the concentration just as
 * a typed volume does. The direction decides throughout which of acid and base is the titrant.
 */
#include "simulation/randomdraw.h"

#include "chemistry/neutralise.h"
#include "chemistry/polyneutralise.h"
#include "common/rounding.h"
#include "common/texts.h"

#include <algorithm>

#include <cstdlib>
#include <limits>

namespace simulation {

namespace {

// The titrant's volume and the flask solution's concentration, by direction.
double &TitrantVolume(TMixture &m, bool acidInFlask)
{
    // A reference, so that callers can also set the volume through it.
    return acidInFlask ? m.VolBase : m.VolAcid;
}
double FlaskSolutionVolume(const TMixture &m, bool acidInFlask)
{
    return acidInFlask ? m.VolAcid : m.VolBase;
}

} // namespace

double ContentAfterAdditions(double solution, double titrant, double flaskVol)
{
    const double content = solution + titrant;
    // Each of n additions, and the sum with the solution, can be off by one
    // rounding of a value no larger than the content.
    const double additions = titrant / kTitrantPerTick + 1.0;
    const double rounding = additions * std::numeric_limits<double>::epsilon() * flaskVol;
    // With a 250 ml flask, a content one rounding step above 250 becomes 250 and still fits, while
    // 250.1 is a real excess and is returned unchanged.
    return content > flaskVol && content - flaskVol <= rounding ? flaskVol : content;
}

// The formulas are worked left to right; dividing by a factor of 2 or 0.5 is
// the exact multiplication by its inverse.
TSettled SettleFromConcentration(const TMixture &m, bool acidInFlask, double factor)
{
    TMixture settled = m;
    // Set in the copy, so that the total below is taken with the equivalence volume and not with
    // the titrant volume that came in.
    TitrantVolume(settled, acidInFlask) =
        chemistry::EquivalenceVolume(acidInFlask, m.VolAcid, m.VolBase, m.ConcAcid, m.ConcBase, factor);
    return {TitrantVolume(settled, acidInFlask), settled.VolAcid + settled.VolBase,
            acidInFlask ? m.ConcAcid : m.ConcBase, 0};
}

TSettled SettleFromVolume(const TMixture &m, bool acidInFlask, double factor)
{
    // With 25 ml of acid in the flask, 50 ml of base at 0.1 and a factor of 1, this gives 50 / 25
    // x 0.1 = 0.2; a factor of 2 gives 0.1. The flask solution's volume is the divisor and must
    // not be 0.
    const double concentration =
        acidInFlask ? m.VolBase / m.VolAcid * m.ConcBase * (1.0 / factor) : m.VolAcid / m.VolBase * m.ConcAcid * factor;
    return {acidInFlask ? m.VolBase : m.VolAcid, m.VolAcid + m.VolBase, concentration, 0};
}

std::int32_t DrawBound(double flaskVol, double flaskSolution)
{
    return RoundHalfEven(flaskVol - flaskSolution - kFlaskMargin);
}

TSettled DrawHiddenConcentration(const TMixture &mixture, bool acidInFlask, double factor, double flaskVol,
                                 std::mt19937 &rng)
{
    const double flaskSolution = FlaskSolutionVolume(mixture, acidInFlask);
    // A negative bound draws over its magnitude; 64 bits keep |INT32_MIN| whole.
    const std::int64_t bound = std::llabs(static_cast<std::int64_t>(DrawBound(flaskVol, flaskSolution)));
    // Both ends are included, hence bound - 1. A bound of 0 is never drawn from, so the generator
    // does not advance then.
    std::uniform_int_distribution<std::int64_t> draw(0, bound > 0 ? bound - 1 : 0);

    TMixture trial = mixture;
    TSettled settled;
    for (int attempt = 1; attempt <= kDrawAttempts; ++attempt) {
        const bool last = attempt == kDrawAttempts;
        // The last attempt takes as much titrant as there is solution and is accepted without the
        // range test, so the loop always ends with a result.
        TitrantVolume(trial, acidInFlask) =
            last ? flaskSolution : kMinDrawnVolume + static_cast<double>(bound > 0 ? draw(rng) : 0);
        settled = SettleFromVolume(trial, acidInFlask, factor);
        settled.Attempts = attempt;
        const bool rejected = settled.Concentration < kMinHiddenConc || settled.Concentration > kMaxHiddenConc;
        if (last || !rejected)
            break;
    }
    return settled;
}

TRunSetUp SettleRun(const QString &titration, const QString &acid, const QString &base, const TMixture &mixture,
                    TSetupSource source, bool exercise, double flaskVol, std::mt19937 &rng)
{
    const bool acidInFlask = titration == texts::kAB;
    const double factor = chemistry::TitrationValenceFactor(titration, acid, base);
    TRunSetUp run;
    switch (source) {
    case TSetupSource::Concentration:
        run.Settled = SettleFromConcentration(mixture, acidInFlask, factor);
        break;
    case TSetupSource::Volume:
        run.Settled = SettleFromVolume(mixture, acidInFlask, factor);
        break;
    case TSetupSource::Random:
        run.Settled = DrawHiddenConcentration(mixture, acidInFlask, factor, flaskVol, rng);
        break;
    }
    // A typed concentration is not derived, so only the other two sources are checked.
    if (source != TSetupSource::Concentration)
        run.Check = chemistry::CheckDerivedConcentration(
            titration, run.Settled.Concentration,
            source == TSetupSource::Volume ? chemistry::TInputField::Vol2 : chemistry::TInputField::Conc2);
    run.Hides = exercise && source != TSetupSource::Concentration;
    // For a hidden value the axis depends on the flask and its solution alone, not on the settled
    // titrant volume: 250 ml with 50 ml in it gives 200. The minimum of 1 keeps the axis positive
    // when the flask is full.
    run.VolAxis = run.Hides ? std::max(flaskVol - FlaskSolutionVolume(mixture, acidInFlask), 1.0) : run.Settled.VolAxis;
    return run;
}

} // namespace simulation
