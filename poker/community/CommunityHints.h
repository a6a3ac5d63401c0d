// The human's hand display while his action panel is open (hand label, low text, Omaha card
// markers) and, in tutorial mode, the two hint lines on the board.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"
#include "poker/cards/HandValue.h"

class PlayerSeat;
class PokerTable;

// '2'-'8' for ranks two to eight, 'A' for an ace counted low, else '?'.
char LowRankChar(CardRank rank);

// The two lines of a board class: Texas Hold'em (both lines) and Omaha (line 1; line2 is
// untouched). straightFlush is BoardAllowsStraightFlush; longestSuit the board's longest suit.
void HoldemHintLines(std::int32_t boardClass, bool straightFlush, std::int32_t longestSuit, const char** line1,
                     const char** line2);
const char* OmahaHintLine(std::int32_t boardClass, bool straightFlush);
// Cincinnati's line 1 for the split card as it stands.
void CincinnatiHintLine(std::int32_t splitNumber, std::int32_t boardCount, CardSuit suit, bool high, char* out,
                        std::int32_t size);
// The next pair of Criss Cross rule lines (the turn goes 1, 2, 3, 1 ... over the program run).
void NextCrissCrossRuleLines(const char** line1, const char** line2);

// State 8: shows the hand and, in tutorial mode, sets and shows the hint lines.
void ShowCommunityHandDisplay(PokerTable& table, PlayerSeat& seat, std::int32_t boardCount);
