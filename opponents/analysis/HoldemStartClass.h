// The Hold'em starting-hand classes 1-6 (6 the best) as the opponent model and the Hold'em
// decisions share them.
#pragma once

#include <cstdint>

class CardSet;

// The class of two hole cards given as card codes (jokers and wild cards rank as aces).
std::int16_t ClassifyHoldemStartCodes(std::uint8_t first, std::uint8_t second);
// The class of the first two cards of the set; 1 when it holds fewer than two.
std::int16_t ClassifyHoldemStart(const CardSet& holeCards);

// The share of all 1326 two-card holdings that fall in the class; 0 for any other class.
// These are fixed a-priori shares that the strategy tables were tuned with, not a count of the
// classes above (which puts 372 holdings in class 2 and 214 in class 3).
double HoldemStartClassFrequency(std::int32_t startClass);
