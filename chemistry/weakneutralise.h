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
    Equivalence,     // the amounts within WeakEquivalence
    StrongExcess,    // all of it has reacted, the strong partner is left over
    BothWeak,        // a weak acid with a weak base
};
TWeakSituation WeakSituation(const TNeutralisation &r);

// The equivalence point where a weak partner takes part: the H+ and OH-
// amounts within kNeutralWindow (strictly) and at most kEquivalenceShare of
// the smaller of them apart. The fixed window alone would be most of what a
// dilute flask holds; the smaller amount is never more than the flask's, so
// the share holds of the flask's amount whichever side it is on.
inline constexpr double kEquivalenceShare = 0.001;
bool WeakEquivalence(double qtyH, double qtyOH);

// The simulation's stop test on a whole millilitre. Two strong partners: the
// pH within its tolerance of 7, as designed. With a weak partner the pH there
// is not 7: WeakEquivalence, as the pH command's explanation has it.
bool SimulationAtEquivalence(const QString &acid, const QString &base, double pH, double qtyH, double qtyOH);

// Whether "pH = pKa" (or "pH = 14 - pKb") may be written at a 1 : 1 buffer or
// the half-equivalence point: the pH and the pK as shown, two decimals, at
// most kPKWindowHundredths apart (both ends included). Where they are further apart,
// the reason: a titrant that is weak too, or else a solution too dilute.
inline constexpr int kPKWindowHundredths = 5;
enum class TPKRule { Holds, TooDilute, BothWeak };
TPKRule PKRule(double pH, double pK, bool bothWeak);

// How far a weak acid and a weak base react with each other: the share of the
// smaller amount that has reacted, from K = Ka Kb / Kw with these amounts
// (water's own ions aside), and its words. Below half the reactants outweigh
// what has formed: only in part (with equal amounts, K < 1); from 99 % on
// less than one part in a hundred is left: almost completely.
double BothWeakShare(const TNeutralisation &r);
enum class TReactionExtent { InPart, MostPart, AlmostComplete };
inline constexpr double kMostPartShare = 0.5;
inline constexpr double kAlmostCompleteShare = 0.99;
TReactionExtent ReactionExtent(double share);

// An amount in a sentence, so that it shows: mmol, µmol or nmol, whichever
// gives at least 0.1, with three significant digits ("1.25 mmol").
QString AmountInText(double mol, QChar separator);

// "3 : 1" or "1 : 4", the smaller side 1.
QString Ratio(double weak, double conjugate, QChar separator);
// "The solution is acidic." and the like, by the pH as its field shows it:
// beside a "7" the pH is close to 7.
QString Acidity(double pH);
// The strong partner's ions left over, with the amount in a unit that shows
// it: "There are 0.5 mmol of OH- ions left. The solution is basic."
QString StrongLeftLine(const TNeutralisation &r, QChar separator);

// Two lines joined by CR LF, plain signs ("H+", "OH-"): the caller raises them.
QString WeakNeutralisationDetails(const TNeutralisation &r, QChar separator);

} // namespace chemistry
