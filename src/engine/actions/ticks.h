// Time is counted in whole ticks, so that rounding never decides which of two things falls due first.
#pragma once

#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

// Divisible by both 60 and 1000.
inline constexpr Ticks TicksPerSecond = 600'000;
inline constexpr Ticks Never = INT64_MAX / 2;

// Negative times count as 0.
Ticks to_ticks(double seconds);

constexpr double to_seconds(Ticks ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

}  // namespace engine
