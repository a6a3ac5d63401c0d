// Betting decisions of a computer seat in Texas Hold'em, Omaha and Omaha Hi-Lo. Each entry acts
// for the current table's current seat (whatever its kind, so a human's tutorial advice is the
// same call), keeps its per-seat memory in the CommunitySeatMemory and, before a bet or a raise,
// leaves the bet-size class in the seat. The expensive counts run once per seat and street.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

namespace community {

enum class CommunityGame : int { kHoldem, kOmaha, kOmahaHiLo };

// boardCards 0 before the flop, then 3, 4, 5; players dealt 2-8; players in still in the hand.
BetAction DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);
BetAction DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);
BetAction DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);

// The steps of an entry, for the seat the last BeginCommunityDecision chose. Begin takes the
// current table's current seat and is false without one; the entries begin and end themselves.
bool BeginCommunityDecision(CommunityGame game);
void EndCommunityDecision();

BetAction HoldemPreflopDecision(std::int32_t playersDealt, std::int32_t playersIn);
BetAction HoldemLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);
BetAction OmahaPreflopDecision(std::int32_t playersDealt, std::int32_t playersIn);
BetAction OmahaLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);
BetAction OmahaHiLoPreflopDecision(std::int32_t playersDealt, std::int32_t playersIn);
BetAction OmahaHiLoLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);

// The chance that the seat wins, from the counts of its last street analysis.
double EstimateHoldemWinChance(std::int32_t boardCards, std::int32_t playersDealt);
double EstimateOmahaWinChance(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);
double EstimateOmahaHiLoWinChance(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn);

// 1 when a raise or bluff plan was set, else 0 (the plan stays).
std::int32_t ChooseHoldemPlan(std::int32_t playersIn);
std::int32_t ChooseOmahaPlan(std::int32_t playersIn);

// The Omaha first-round points of the four hole cards (before the level and its trials); the
// Hi-Lo form gives low points + 2 x high points. They draw nothing.
std::int32_t ScoreOmahaStart();
std::int32_t ScoreOmahaHiLoStart();

}  // namespace community
