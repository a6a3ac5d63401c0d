// Seven-card stud without a split pot (7 Card Stud, Baseball): the bet of the table's current
// seat. The first call of a street analyses it (the seat's completions, every live opponent's
// possible hole cards against the hand, the up cards' threat); later calls re-estimate.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

BetAction DecideStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                           std::int32_t bringIn);
// The supporting steps, for the current seat after its street analysis.
double EstimateStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt);
std::int32_t ChooseStudPlan(std::int32_t cardsDealt, std::int32_t playersIn);
