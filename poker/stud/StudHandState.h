// The one record of the stud hand in play, shared by the deal and hand scripts, the stud betting
// moves and the computer players' stud decisions. The deal rewrites it at every hand; the two
// caption counters and the cancel flag live across hands.
#pragma once

#include <cstdint>

#include "poker/players/BetAction.h"

struct StudHandState {
    // Cards dealt to each player so far (Pass the Trash: 7, 8 after the passing, then 0-5 with
    // the rolls).
    std::int32_t street = 0;
    std::int32_t playersDealt = 0;
    std::int32_t playersIn = 0;
    // Set when at most one player can still act: every later betting round is skipped.
    std::int32_t noBetting = 0;
    // From the bring-in until a raise of the round's fixed amount completes it.
    std::int32_t bringInPending = 0;
    BetAction decision = ACTION_NONE;
    BetAction advised = ACTION_NONE;
    // Home games: the bet or raise in bet units.
    std::int32_t plannedAmount = 0;
    std::int32_t cancel = 0;
    // 0 forced bet or pot match, 1 fold, 2 check, 3 call, 4 bet, 5 raise, 6 all in; after the
    // showdown the result code (0, 7-16).
    std::int32_t actionCode = 0;
    // The last result of a betting-round move: a position, -1, -2 or -3.
    std::int32_t moveResult = 0;
    // From the end of the last street's betting until the first pot level is paid.
    std::int32_t showdown = 0;
    std::int32_t openPair = 0;
    // While a Baseball four has earned its holder another card.
    std::int32_t extraCard = 0;
    // The rotating tutorial captions of Baseball and Murder.
    std::int16_t baseballCaption = 0;
    std::int16_t murderCaption = 0;
    std::int32_t passesDealt = 0;
    // Scratch: the acting seat's cash in bet units.
    std::int32_t cashUnits = 0;
    // Pass the Trash: by seat the receiving seat (-1 none), the hand-list indices of the three
    // passed cards, and the declaration (1 high, 2 low).
    std::int32_t passTarget[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t passed[8][3] = {};
    std::int32_t declaration[8] = {};
    // The seat asked or served in the loops of the house rules.
    std::int32_t seatCounter = 0;
    // The redeal's down cards dealt in the current pass and its passes dealt.
    std::int32_t redealCards = 0;
    std::int32_t redealPasses = 0;
    // The position just shown, or the winner of the last award.
    std::int16_t resultPosition = -1;
    // The seat whose character comments on the result.
    std::int32_t cuedSeat = -1;
};

// The program's one record.
StudHandState& CurrentStudHand();
// The record rewritten for a new deal, keeping what lives across hands.
void ResetStudHand();
