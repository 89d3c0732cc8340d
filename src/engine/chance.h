// Every random draw and the wall clock, which come through the engine so that a test can fix them.
#pragma once

#include <cstdint>

namespace engine {

// Both ends included.
int random_int(int lowest, int highest);
double random_real(double lowest, double highest);

// Seconds since 1970.
std::int64_t wall_clock();

}  // namespace engine
