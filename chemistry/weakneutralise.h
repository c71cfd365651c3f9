#pragma once

#include "chemistry/neutralise.h"

// The neutralisation where a weak acid or base takes part: the exact pH, and
// an explanation of what happened for students.

namespace chemistry {

// From the volumes and amounts already in `r` (and its weak partners): the
// free H+ and OH- concentrations, pH and pOH from the charge balance.
void SolveWeakEquilibrium(TNeutralisation &r);

// Which of the situations a mixture with a weak partner is in.
enum class TWeakSituation {
    StrongOnly,      // the weak partner's amount is 0: the strong one alone
    WeakAlone,       // only the weak acid or base
    MostlyWeak,      // little of it has reacted yet (more than 10 : 1)
    Buffer,          // weak partner and its conjugate within 10 : 1 of each other
    NearEquivalence, // nearly all of it has reacted (more than 1 : 10)
    Equivalence,     // the amounts within kNeutralWindow
    StrongExcess,    // all of it has reacted, the strong partner is left over
    BothWeak,        // a weak acid with a weak base
};
TWeakSituation WeakSituation(const TNeutralisation &r);

// The simulation's stop test on a whole millilitre. Two strong partners: the
// pH within its tolerance of 7, as designed. With a weak partner the pH there
// is not 7: the titrant's amount within kNeutralWindow (strictly) of the
// equivalence amount, that is of the flask's.
bool SimulationAtEquivalence(const QString &acid, const QString &base, double pH, double qtyH, double qtyOH);

// Two lines joined by CR LF, plain signs ("H+", "OH-"): the caller raises them.
QString WeakNeutralisationDetails(const TNeutralisation &r, QChar separator);

} // namespace chemistry
