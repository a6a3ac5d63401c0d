// The rows of the game-type table: what each GameType is dealt as and under which rules.
#pragma once

#include <cstdint>

// GameType numbers with a meaning of their own.
inline constexpr std::int32_t kGameNetworkDraw = -1;
inline constexpr std::int32_t kGameFiveCardDrawHome = 12;
inline constexpr std::int32_t kGameJacksOrBetter = 14;
inline constexpr std::int32_t kGameCrissCross = 21;
inline constexpr std::int32_t kGamePassTheTrash = 22;
inline constexpr std::int32_t kGameDealersChoice = 23;
inline constexpr std::int32_t kLastCasinoGame = 6;

// A field the row does not write keeps its previous value.
inline constexpr std::int32_t kKeep = -99;

struct GameTypeRow {
    const char* name;
    std::int32_t menuCommand;
    std::int32_t variant, family, hiLoMode, lowRule, home, wild, showing, split, openers;
};

// Rows 0-23 (23 has no rules of its own); null outside.
const GameTypeRow* GameTypeRowOf(std::int32_t type);
