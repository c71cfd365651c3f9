#pragma once

#include "simulation/randomdraw.h"
#include "simulation/setupfile.h"

#include <QString>

#include <optional>

// Where a run will stop, known before it starts: its ticks replayed without
// a window, as the timer step takes them.

namespace simulation {

// The titrant's volume (ml) at which a run of the settled mixture stops at
// the equivalence point: 0.1 ml added a tick, the flask's content tested on
// every tick, the equivalence (chemistry::SimulationAtEquivalence) on every
// whole millilitre. Nothing when the flask is full first. Formulas are the
// plain ones; the titrant's volume in `settled` is not read.
std::optional<double> EquivalenceStop(const QString &acid, const QString &base, const TMixture &settled,
                                      bool acidInFlask, double flaskVol);

// Whether an exercise with the equivalence volume typed and the pH meter on
// cannot stop at the equivalence point (the volume lies between two whole
// millilitres, or beyond what the flask takes), so that its run ends at a
// full flask. False for any other set-up, and for inputs that Start refuses.
bool ExerciseEndsAtFullFlask(const TSetup &setup);

} // namespace simulation
