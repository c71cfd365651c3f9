#pragma once

#include "common/colour.h"

#include <cmath>
#include <cstdint>

// The pH scale and the colour of the liquid that a pH gives.

namespace chemistry {

inline constexpr double kMinPH = 0.0;
inline constexpr double kNeutralPH = 7.0;
// The top of the pH scale, and the sum of pH and pOH.
inline constexpr double kMaxPH = 14.0;

// During a simulation a pH this close to 7 counts as neutral: the
// neutralisation gives exactly 7 then, but only within its window.
inline constexpr double kSimulationNeutralTolerance = 0.000001;

// The two rules differ on purpose: a computed result is neutral only at
// exactly 7, a simulation tick within the tolerance.
inline std::int32_t ResultLiquidColour(double pH)
{
    if (pH == kNeutralPH)
        return colour::kMagenta;
    return pH < kNeutralPH ? colour::kRed : colour::kBlue;
}

inline bool SimulationNeutral(double pH)
{
    return std::fabs(pH - kNeutralPH) < kSimulationNeutralTolerance;
}

inline std::int32_t SimulationLiquidColour(double pH)
{
    if (SimulationNeutral(pH))
        return colour::kMagenta;
    return pH < kNeutralPH ? colour::kRed : colour::kBlue;
}

} // namespace chemistry
