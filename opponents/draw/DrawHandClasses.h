// Draw and lowball hand classes: a five-card hand reduced to a small number that indexes the
// per-mille class tables of the draw and Lowball strategy values, and the discards that go with
// a class. The numbers are stored per seat and index the tables, so they are never renumbered.
// Free functions without state; the client program uses them too.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"

// 0-28 made high hands (0 ten high ... 4 ace high, 5-17 a pair of twos ... aces, 18-20 two pair,
// 21-23 trips, 24 straight, 25 flush, 26 full house, 27 quads, 28 straight flush), 29-31 draws,
// -1 no draw.
using DrawHandClass = std::int16_t;
// 0-41 made lows, 42-49 one-card, 50-58 two-card, 59-68 three-card draws, -1 not of that kind.
using LowballHandClass = std::int16_t;

inline constexpr DrawHandClass kDrawFourFlush = 29;
inline constexpr DrawHandClass kDrawOpenEnded = 30;
inline constexpr DrawHandClass kDrawInside = 31;

// How many cards to draw to a weak hand: -1 ordinary, 0 stand pat, 1 draw one, 2 draw two.
inline constexpr std::int16_t kDrawStyleOrdinary = -1;
inline constexpr std::int16_t kDrawStyleStandPat = 0;
inline constexpr std::int16_t kDrawStyleOne = 1;
inline constexpr std::int16_t kDrawStyleTwo = 2;

DrawHandClass ClassifyDrawHand(const CardSet& hand);
DrawHandClass ClassifyDrawingHand(const CardSet& hand);
// flags[i] = 1 discards the hand's card i. A class outside 0-31 leaves the flags as they were
// (unless the style stands pat).
void ChooseDrawDiscardsByClass(const CardSet& hand, DrawHandClass handClass, std::int32_t flags[5],
                               std::int16_t style);

LowballHandClass ClassifyLowballHand(const CardSet& hand);
LowballHandClass ClassifyLowballDrawA(const CardSet& hand);
LowballHandClass ClassifyLowballDrawB(const CardSet& hand);
LowballHandClass ClassifyLowballDrawC(const CardSet& hand);
void ChooseLowballDiscardsByClass(const CardSet& hand, LowballHandClass handClass, std::int32_t flags[5]);

// Pass the Trash: the three cards that spoil the best low go; positions descending.
void PickPassCards(const CardSet& hand, std::int32_t positions[3], CardSet& passed, CardSet& kept);
