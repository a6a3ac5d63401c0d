// Random(n): 0..n-1 from the program's random source; 0 for n = 0 without drawing.
// Every random choice of the game goes through it.
#pragma once

#include <cstdint>

// n is a 16-bit count; a count below 1 gives 0.
std::int32_t Random(std::int32_t n);

// Test seam: while a hook is set every call goes to it with n as asked (also n below 1, which
// still gives 0); it returns the number drawn. Null restores the program's source.
using RandomHook = std::int32_t (*)(std::int32_t n);
void SetRandomHookForTesting(RandomHook hook);
