// Hand analysis of the Cincinnati and Criss Cross deciders: the class of up to four cards (the
// hole cards, the turned board, one line of the cross), weighted straight completions over the
// cards still to come, and the Criss Cross low counts. Every function is stateless and the
// enumerations work on fixed arrays, so they never allocate.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// CommunityCardsClass 1-27 (see the table beside ClassifyCommunityCards).
std::int16_t ClassifyCommunityCards(const CardSet& cards);
inline std::int16_t ClassifyCrissCrossCards(const CardSet& cards) { return ClassifyCommunityCards(cards); }

// Sets of k distinct ranks still to come (k = 8 less the known cards in Cincinnati, 7 less in
// Criss Cross, at most 4), each weighted by the copies of its ranks not among the known cards,
// that complete a straight with the known cards; k = 0 counts a made straight once.
void CountCincinnatiStraights(const CardSet& known, std::int32_t& count, std::int16_t& longestSuit);
void CountCrissCrossStraights(const CardSet& known, std::int32_t& count, std::int16_t& longestSuit);
// The same count for any k 0-13 (the two above choose k).
std::int32_t CountStraightCompletions(const CardSet& known, std::int32_t k);

// The seat's cards completed to seven from the deck less those cards, by the top of their low
// (index top - 5 for 5 to king, 9 no low).
void CountCrissCrossLowCompletions(const CardSet& seatCards, std::int16_t counts[10]);

// Every four-rank opponent holding (1,820 multisets, each weighted by the ways its ranks can be
// drawn from the copies nobody shows), its low with the opponent's line against lowA (counts
// 0-2: opponent better, tie, seat better) and lowB (counts 3-5).
void CountCrissCrossLowMatchups(const CardSet& seatCards, HandValue lowA, HandValue lowB,
                                const CardSet& opponentLine, const CardSet& otherKnown, std::int32_t counts[6]);
// The opponent's low as those counts take it: with five or more distinct ranks (ace 1 ... king
// 13) a high card of the five lowest, else a high card of rank 14 with no kickers.
HandValue CrissCrossOpponentLow(const bool present[14]);
