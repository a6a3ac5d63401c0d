// The showdown's pieces the hand script uses: each hand shown and recorded by variant, each pot
// level awarded with its markers and result code, and the comments on a human's win.
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"

class PlayerSeat;
class PokerTable;
class Script;

// A Criss Cross seat's hands on each line of the cross (hole cards + the line's cards).
struct CrissCrossLines {
    HandValue columnHigh, columnLow, rowHigh, rowLow;
    // 1 the column wins both ways, 2 the row does, else 3.
    std::int32_t Mode() const;
};
CrissCrossLines EvaluateCrissCrossLines(const PokerTable& table, const PlayerSeat& seat);

// The low of a hand: aces low only, straights and flushes not counting.
HandValue LowValueOf(const class CardSet& cards);
// The qualifier of the low half: eight or better, Cincinnati's split suit, or anything.
HandValue LowQualifier(const PokerTable& table);
// The low-half marker's n: Cincinnati's split suit (1 hearts, 2 clubs, 3 spades, 4 diamonds), else 0.
std::int32_t SplitMarkerNumber(const PokerTable& table);

// Shows the seat's hand by variant and records it in the betting round at the position.
void ShowAndRecordHand(PokerTable& table, PlayerSeat& seat, std::int16_t position, std::int32_t boardCount);
// Awards the current pot level: cash, markers, result code and reacting seat.
void AwardCommunityPotLevel(PokerTable& table);
// The result code of a single winner of amount (units) with the showdown flag as it stands.
std::int32_t PotSizeResultCode(const PokerTable& table, std::int32_t amount, std::int32_t playersDealt);
std::int32_t UncontestedResultCode(const PokerTable& table, std::int32_t pot, std::int32_t playersDealt);
// A computer comments on the human's win (code 7, 9, 10, 11 or 13); cues the script.
void CommentOnHumanWin(PokerTable& table, Script& script, std::int32_t code);
