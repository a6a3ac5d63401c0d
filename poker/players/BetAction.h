// The move a betting decision returns.
#pragma once

#include <cstdint>

using BetAction = std::int32_t;

inline constexpr BetAction ACTION_FOLD = 0;
inline constexpr BetAction ACTION_CHECK = 1;
inline constexpr BetAction ACTION_BET = 2;
inline constexpr BetAction ACTION_CALL = 3;
inline constexpr BetAction ACTION_RAISE = 4;
// The human has still to choose.
inline constexpr BetAction ACTION_NONE = 5;
