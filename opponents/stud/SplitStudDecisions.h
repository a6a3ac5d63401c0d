// The seven-card games with a split pot (7 Card Stud Hi-Lo, The Bitch, Murder, High Chicago):
// the bet of the table's current seat, judged on the high hand and the pot's second half at
// once; High Chicago's high spade in play; Baseball's match of the pot.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

BetAction DecideSplitStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                                std::int32_t bringIn);
// The supporting steps, for the current seat after its street analysis.
double EstimateSplitStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt);
std::int32_t ChooseSplitStudPlan(std::int32_t cardsDealt, std::int32_t playersIn);
// The highest spade not showing among the up cards of the seats in the hand (the two at least).
void FindHighSpadeInPlay();
// Baseball's three up: 1 match the pot, 0 fold.
std::int32_t DecideMatchPot(std::int32_t cardsDealt);
