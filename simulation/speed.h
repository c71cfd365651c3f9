#pragma once

#include <array>

namespace simulation {

// The designed time between two ticks of a run, in milliseconds.
inline constexpr int kTickMilliseconds = 100;
// The speeds a run may go at, as factors of the designed one; each divides the tick exactly.
inline constexpr std::array<int, 4> kSpeeds = {1, 2, 5, 10};

inline constexpr bool IsSpeed(int factor)
{
    for (const int each : kSpeeds) {
        if (each == factor)
            return true;
    }
    return false;
}

// The time between ticks at a speed of kSpeeds.
inline constexpr int TickInterval(int factor)
{
    return kTickMilliseconds / factor;
}

} // namespace simulation
