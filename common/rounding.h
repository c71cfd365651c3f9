#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Nearest integer with halves going to the even neighbour (158.5 -> 158).
// qRound and std::round send halves away from zero, which moves plot pixels
// and flask levels; std::nearbyint in the default rounding mode does not.
// Values beyond the 32-bit range saturate instead of overflowing.
inline std::int32_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}
