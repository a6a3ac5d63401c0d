// The stud betting moves for the current table's current seat. Each pays from the seat's cash
// (an amount it cannot cover puts it all in), shows its bubble, applies the move to the betting
// round, adds to the pot display and sets the hand's action code. A dry run only sets the action
// code and returns kStudDryRun.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kStudDryRun = -99;

std::int32_t StudAnte();
std::int32_t StudCall(std::int32_t dryRun);
// Units of 0 or less: the round's fixed bet.
std::int32_t StudBet(std::int32_t dryRun, std::int32_t units);
// Units of 0 or less: the round's fixed bet, less the bring-in while it is pending.
std::int32_t StudRaise(std::int32_t dryRun, std::int32_t units);
// The bring-in of the first street of a casino game; all in when the seat cannot cover it.
std::int32_t StudBringIn();
// Baseball's three: the seat matches the pot (all in when short). The move result.
std::int32_t StudMatchPot();
// The largest bet or raise in dollars the current seat may make.
std::int32_t StudMaxRaise();
