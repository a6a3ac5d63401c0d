// The Omaha deciders' view of a four-card hand: facts about the starting hand before the flop,
// and after it counts over the board cards still to come of how often the hand ends as the best
// of its kind, a lesser made hand, or nothing while the board allows one. These count ranks and
// suits as a quick approximation of the two-plus-three rule; they are not exact evaluations.
// Counters are written through the caller's arrays, zeroed first; nothing is allocated.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"

enum OmahaStartFact : int {
    kStartStraightFlops = 0,  // weighted three-rank flops making a straight with two hole ranks
    kStartPairExtra,          // top paired rank's copies less 2
    kStartTopPair,            // top paired rank, 0 none
    kStartSecondPair,
    kStartTopRank,
    kStartSecondRank,
    kStartSuitedExtra,        // copies less 2 of the last suit holding two or more
    kStartFirstSuitTop,       // highest rank of the first suit holding two or more
    kStartSecondSuitTop,
    kOmahaStartFacts,
    // Omaha Hi-Lo adds these three.
    kStartLowRanks = kOmahaStartFacts,  // distinct ranks ace-8 held (0 with fewer than two)
    kStartLowest,                       // ace given as 1
    kStartSecondLowest,
    kOmahaHiLoStartFacts
};

enum OmahaFuture : int {
    kFutureNoQuadsOrTrips = 0,
    kFutureSeatQuads,
    kFutureBoardTrips,
    kFutureNoFullHouse,
    kFutureBestFullHouse,
    kFutureLesserFullHouse,
    kFutureFullHouseNotHeld,
    kFutureNoFlush,
    kFutureNutFlush,
    kFutureLesserFlush,
    kFutureFlushNotHeld,
    kFutureNoStraight,
    kFutureBestStraight,
    kFutureLesserStraight,
    kFutureStraightNotHeld,
    kOmahaHighFutures
};

enum OmahaLowFuture : int {
    kFutureNoLow = 0,
    kFutureBestLowRanks,  // the seat holds two or more ranks of the best possible low
    kFutureLesserLow,
    kFutureLowNotHeld,
    kOmahaLowFutures
};

void AnalyseOmahaStart(const CardSet& holeCards, std::int16_t facts[kOmahaStartFacts]);
void AnalyseOmahaHiLoStart(const CardSet& holeCards, std::int16_t facts[kOmahaHiLoStartFacts]);

// The board has three, four or five cards; with any other count every counter stays 0.
void CountOmahaHighFutures(const CardSet& holeCards, const CardSet& board, std::int32_t high[kOmahaHighFutures]);
void CountOmahaHiLoFutures(const CardSet& holeCards, const CardSet& board, std::int32_t low[kOmahaLowFutures],
                           std::int32_t high[kOmahaHighFutures]);
