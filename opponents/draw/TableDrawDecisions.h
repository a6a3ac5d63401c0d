// The draw and Lowball decisions for the current table's current seat, as the computer-players
// service hands them to the hand scripts.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

BetAction DecideTableDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn,
                                std::int32_t blindMultiplier);
BetAction DecideTableLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn);
void ChooseTableDrawDiscards(std::int32_t flags[5], std::int32_t playersIn);
void ChooseTableLowballDiscards(std::int32_t flags[5], std::int32_t playersIn);
