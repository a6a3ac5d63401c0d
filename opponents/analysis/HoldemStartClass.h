// The Hold'em starting-hand classes 1-6 (6 the best) as the opponent model and the Hold'em
// decisions share them.
#pragma once

#include <cstdint>

// The share of all 1326 two-card holdings that fall in the class; 0 for any other class.
double HoldemStartClassFrequency(std::int32_t startClass);
