// The one record of the draw hand in play, shared by the deal and hand scripts, the betting
// moves and the computer players' draw decisions. The deal rewrites the fields it owns at the
// start of every hand; the cancel flag and the ante multiplier live across hands.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

struct DrawHandState {
    static constexpr std::int32_t kRaisesPerRound = 3;

    std::int32_t playersDealt = 0;
    std::int32_t playersIn = 0;
    std::int32_t roundsDealt = 0;
    // The last result of a betting-round move: a position, -1, -2 or -3.
    std::int32_t moveResult = 0;
    // Set when at most one player can still act: later betting rounds are skipped.
    std::int32_t noBetting = 0;
    // Per seat; the draw decisions keep their per-hand phase under it.
    std::int16_t decisionMark[8] = {};
    std::int32_t afterDraw = 0;
    // 1 at the start of every betting round, 0 once a seat bets.
    std::int32_t unopened = 0;
    // From the end of the last betting round until the first pot level is paid.
    std::int32_t showdown = 0;
    BetAction decision = ACTION_NONE;
    BetAction advised = ACTION_NONE;
    // Home games: the bet or raise in bet units.
    std::int32_t plannedAmount = 0;
    std::int32_t cancel = 0;
    // 0 blind, 1 fold, 2 check, 3 call, 4 bet, 5 open, 6 raise, 7 all in; after the hand the
    // showdown's result code (0, 8-13).
    std::int32_t actionCode = 0;
    // 1 at a home deal, doubled at every redeal.
    std::int32_t anteMultiplier = 0;
    std::int32_t discard[5] = {};
    std::int32_t replacements = 0;
    std::int32_t reactingSeat = 0;
    std::int32_t winnerPosition = 0;
    // Scratch: the acting seat's cash in bet units.
    std::int32_t cashUnits = 0;
};

// The program's one record.
DrawHandState& CurrentDrawHand();
