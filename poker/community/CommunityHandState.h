// The one record of the community-card hand in play, shared by the deal and hand scripts and the
// betting moves. The deal rewrites the fields it owns at the start of every hand; the cancel flag
// lives across hands and is cleared when used.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

struct CommunityHandState {
    static constexpr std::int32_t kRaisesPerRound = 3;

    std::int32_t playersDealt = 0;
    std::int32_t playersIn = 0;
    // Completed rounds of hole cards, then the face-down board cards dealt.
    std::int32_t roundsDealt = 0;
    // The last result of a betting-round move: a position, -1, -2 or -3.
    std::int32_t moveResult = 0;
    // Set when at most one player can still act: later betting rounds are skipped.
    std::int32_t noBetting = 0;
    // Scratch: the acting seat's cash in bet units.
    std::int32_t cashUnits = 0;
    // Board cards face up (Hold'em, Omaha) or turned (Cincinnati, Criss Cross).
    std::int32_t boardCount = 0;
    BetAction decision = ACTION_NONE;
    BetAction advised = ACTION_NONE;
    // Home games: the bet or raise in bet units.
    std::int32_t plannedAmount = 0;
    std::int32_t cancel = 0;
    // 0 blind, 1 fold, 2 check, 3 call, 4 bet, 5 raise, 6 all in; after the betting the
    // showdown's result code (0, 7-16).
    std::int32_t actionCode = 0;
    // From the end of the last betting round until the first pot level is paid.
    std::int32_t showdown = 0;
    std::int32_t reactingSeat = -1;
    // Criss Cross: the seat declaring, and by seat 1 high, 2 low, 3 both; for both the line,
    // 0 the column, 1 the row. They stay until the next Criss Cross hand overwrites them.
    std::int32_t declaringSeat = 0;
    std::int32_t declaration[8] = {};
    std::int32_t bothLine[8] = {};
    std::int32_t winnerPosition = -1;
};

// The program's one record.
CommunityHandState& CurrentCommunityHand();
