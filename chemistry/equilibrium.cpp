#include "chemistry/equilibrium.h"

#include <cmath>

namespace chemistry {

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
    return SolveBracketedH(hLow, hHigh, [&m](double h) { return ChargeBalance(m, h); });
}

} // namespace chemistry
