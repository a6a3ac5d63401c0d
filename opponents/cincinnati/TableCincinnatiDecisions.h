// The Cincinnati and Criss Cross decisions and the Criss Cross declaration for the current
// table's current seat, as the computer-players service hands them to the hand scripts.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

BetAction DecideTableCincinnatiAction(std::int32_t t, std::int32_t playersDealt, std::int32_t playersIn);
BetAction DecideTableCrissCrossAction(std::int32_t t, std::int32_t playersDealt, std::int32_t playersIn);
void ChooseTableCrissCrossDeclaration(std::int32_t& declare, std::int32_t& line);
// The estimates alone, into the current seat's CommunitySeatMemory entry.
void EstimateTableCincinnatiHand(std::int32_t t);
void EstimateTableCrissCrossHand(std::int32_t t);
