// The community family's betting moves for the current table's current seat. Each pays from the
// seat's cash (an amount it cannot cover puts it all in), shows its bubble, adds to the pot
// display, applies the move to the betting round and sets the hand's action code. A dry run
// only sets the action code and returns kCommunityDryRun.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kCommunityDryRun = -99;

// One ante of a home game.
std::int32_t CommunityAnte();
std::int32_t CommunityCall(std::int32_t dryRun);
// Units of 0 or less: the round's fixed bet (small bet, big bet in late rounds).
std::int32_t CommunityBet(std::int32_t dryRun, std::int32_t units);
std::int32_t CommunityRaise(std::int32_t dryRun, std::int32_t units);
// The first blind of a casino hand; the blind may still act this round.
std::int32_t CommunityBlindBet(std::int32_t units);
// The big blind: a raise of (small bet - amount to call) so that the seat's total is the small bet.
std::int32_t CommunityBigBlind();
