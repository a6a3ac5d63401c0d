// Random(n): 0..n-1 from the program's random source; 0 for n = 0 without drawing.
// Every random choice of the game goes through it.
#pragma once

#include <cstdint>

// n is a 16-bit count; a count below 1 gives 0.
std::int32_t Random(std::int32_t n);
