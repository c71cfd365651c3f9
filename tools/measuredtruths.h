#pragma once

// The known truths the measured-data fixtures are made from, exact by the
// core's charge balance: the fixtures' tool adds noise to them, the tests
// hold the analyses against them without it.
#include "chemistry/equilibrium.h"

#include <cmath>

namespace measuredtruths {

// 25 ml of 0.0800 M HCl by 0.100 M NaOH: the equivalence at 20 ml.
inline double StrongPH(double volume)
{
    chemistry::TEquilibrium mixture;
    mixture.StrongH = 0.0800 * 25 / (25 + volume);
    mixture.StrongOH = 0.100 * volume / (25 + volume);
    return -std::log10(chemistry::SolveConcH(mixture));
}

// 25 ml of 0.100 M acetic acid by 0.100 M NaOH: the equivalence at 25 ml.
inline double AceticPH(double volume)
{
    chemistry::TEquilibrium mixture;
    mixture.WeakAcid = 0.100 * 25 / (25 + volume);
    mixture.Ka = std::pow(10.0, -4.76);
    mixture.StrongOH = 0.100 * volume / (25 + volume);
    return -std::log10(chemistry::SolveConcH(mixture));
}

// 20 ml of 0.100 M ammonia by 0.100 M HCl: the equivalence at 20 ml.
inline double AmmoniaPH(double volume)
{
    chemistry::TEquilibrium mixture;
    mixture.WeakBase = 0.100 * 20 / (20 + volume);
    mixture.Kb = std::pow(10.0, -4.75);
    mixture.StrongH = 0.100 * volume / (20 + volume);
    return -std::log10(chemistry::SolveConcH(mixture));
}

} // namespace measuredtruths
