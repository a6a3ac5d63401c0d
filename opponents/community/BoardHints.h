// The board classes behind the tutorial's hint lines at the community-card table. They look at
// the board alone, never at a player's cards; all are stateless.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// How near the board's distinct ranks are to a straight (three cards 0-2, four 0-3, five 0-2).
std::int32_t BoardStraightMeasure(const CardSet& board);
// BoardHintClass 0-70; 0 for fewer than three cards or an unlisted five-card category.
std::int16_t ClassifyBoardForHint(const CardSet& board);
// 1 when some five-rank window of one suit can still be filled: with anyCount at most two
// cards missing (Texas Hold'em), else exactly three present and two missing (Omaha).
std::int32_t BoardAllowsStraightFlush(const CardSet& board, bool anyCount);
// Distinct ranks ace (as 1) to eight on the board.
std::int32_t CountLowBoardRanks(const CardSet& board);
// The best low two hand cards and three board cards can make (ace low, no straights or
// flushes): high card, the top rank as rank, the others down as kickers. Meant for boards with
// at least three low ranks.
HandValue BestPossibleLow(const CardSet& board);
