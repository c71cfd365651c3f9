#include "chemistry/equilibrium.h"

#include <algorithm>
#include <cmath>

namespace chemistry {

namespace {

// ln h can span at most a few hundred units for finite inputs; each halving
// takes a bit, so this many cover any bracket down to the tolerance.
constexpr int kMaxHalvings = 200;

} // namespace

double ChargeBalance(const TEquilibrium &m, double h)
{
    // BH+ from the base with the conjugate acid's Ka = Kw / Kb; A- from the acid.
    const double protonatedBase = m.WeakBase > 0 ? m.WeakBase * h / (h + kKw / m.Kb) : 0.0;
    const double anion = m.WeakAcid > 0 ? m.WeakAcid * m.Ka / (m.Ka + h) : 0.0;
    return (h + protonatedBase + m.StrongOH) - (kKw / h + anion + m.StrongH);
}

double SolveConcH(const TEquilibrium &m)
{
    // [H+] is at most all the acid's protons plus water's share, and [OH-]
    // likewise; twice each keeps the bounds strict despite rounding.
    const double water = std::sqrt(kKw);
    const double hHigh = 2.0 * (m.WeakAcid + m.StrongH + water);
    const double hLow = kKw / (2.0 * (m.WeakBase + m.StrongOH + water));
    double low = std::log(hLow);
    double high = std::log(hHigh);
    // Relative error of h at the midpoint is below half the width in ln h.
    for (int i = 0; i < kMaxHalvings && high - low > kEquilibriumTolerance; ++i) {
        const double middle = 0.5 * (low + high);
        if (ChargeBalance(m, std::exp(middle)) > 0)
            high = middle;
        else
            low = middle;
    }
    return std::exp(0.5 * (low + high));
}

} // namespace chemistry
