#pragma once

// The exact pH of a mixture with a weak acid or a weak base: the charge
// balance of the mixture solved for [H+], where the strong rules would only
// say which ion is left over.

#include <cmath>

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

// ln h can span at most a few hundred units for finite inputs; each halving
// takes a bit, so this many cover any bracket down to the tolerance.
inline constexpr int kMaxHalvings = 200;

// The root of a charge balance that grows strictly with h, by bisection on
// ln h between hLow, where it is negative, and hHigh, where it is positive:
// it cannot fail to converge, and stops within kEquilibriumTolerance relative.
template <class Balance> double SolveBracketedH(double hLow, double hHigh, const Balance &balance)
{
    double low = std::log(hLow);
    double high = std::log(hHigh);
    // Relative error of h at the midpoint is below half the width in ln h.
    for (int i = 0; i < kMaxHalvings && high - low > kEquilibriumTolerance; ++i) {
        const double middle = 0.5 * (low + high);
        if (balance(std::exp(middle)) > 0)
            high = middle;
        else
            low = middle;
    }
    return std::exp(0.5 * (low + high));
}

// The root of ChargeBalance, by bisection on ln h between bounds that hold it
// for any mixture: it cannot fail to converge, and stops within
// kEquilibriumTolerance relative (at most a fixed number of halvings).
double SolveConcH(const TEquilibrium &mixture);

} // namespace chemistry
