#pragma once

// The exact pH of a mixture with a weak acid or a weak base: the charge
// balance of the mixture solved for [H+], where the strong rules would only
// say which ion is left over.

namespace chemistry {

// Water's ion product at 25 °C, and its pK.
inline constexpr double kKw = 1.0e-14;
inline constexpr double kPKw = 14.0;
// The solver stops when [H+] is known to this, relatively.
inline constexpr double kEquilibriumTolerance = 1e-12;

// What is dissolved, in mol/L of the mixture. A strong partner is wholly
// dissociated: its H+ or OH- with the valence counted; a weak one is its
// total (formal) concentration with its Ka or Kb.
struct TEquilibrium
{
    double WeakAcid = 0;
    double Ka = 0;
    double WeakBase = 0;
    double Kb = 0;
    double StrongH = 0;
    double StrongOH = 0;
};

// The sum of the charges, positive minus negative, at this [H+]:
//   h + [BH+] + [cation of the strong base] - Kw/h - [A-] - [anion of the strong acid].
// It grows strictly with h, so it has one root.
double ChargeBalance(const TEquilibrium &mixture, double h);

// The root of ChargeBalance, by bisection on ln h between bounds that hold it
// for any mixture: it cannot fail to converge, and stops within
// kEquilibriumTolerance relative (at most a fixed number of halvings).
double SolveConcH(const TEquilibrium &mixture);

} // namespace chemistry
