// Hand analysis of the Hold'em and Omaha deciders: exhaustive counts over the unseen cards (the
// deck less the seat's cards and the board; other seats' cards count as unseen), the Omaha rule
// of exactly two hole cards and three board cards, and the eight-or-better Omaha low.
// Every function is stateless; every count it writes is zeroed first, and the enumeration loops
// work on fixed code arrays so they never allocate.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// Every Omaha low of nine high or worse (or any pair) is this value, so all of them tie and lose
// to every qualifying low.
constexpr HandValue OmahaNoLowValue() {
    HandValue v;
    v.Set(kCategoryHighCard, kRankNine);
    return v;
}

// The best (or with high false the lowest) five cards of exactly two hole cards and three board
// cards; the whole board when it has three cards or fewer. Ties keep the first set found.
void PickOmahaHand(const CardSet& holeCards, CardSet& bestFive, const CardSet& board, bool high, bool acesHigh,
                   bool acesLow, bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs);
// The value of the set PickOmahaHand chooses, with the same flags.
HandValue& EvaluateOmahaHand(const CardSet& holeCards, HandValue& out, const CardSet& board, bool high, bool acesHigh,
                             bool acesLow, bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs);

// Unseen two-card holdings against the seat's Hold'em hand; with classFilter 1-6 only holdings of
// that start class count.
void CountHoldemMatchups(const CardSet& holeCards, const CardSet& board, std::int32_t& opponentBetter,
                         std::int32_t& tie, std::int32_t& seatBetter, std::int32_t classFilter);
// The same counts for every class filter in one pass: row 0 unfiltered, row c the class c;
// columns opponent better, tie, seat better.
void CountHoldemMatchupsByClass(const CardSet& holeCards, const CardSet& board, std::int32_t counts[7][3]);
// Single unseen cards added to the seat's Hold'em hand. Every card counts once in categoryUp,
// betterWithinCategory or noBetter; toStraightOrBetter is the part of categoryUp that reaches at
// least a straight.
void CountHoldemOuts(const CardSet& holeCards, const CardSet& board, std::int32_t& toStraightOrBetter,
                     std::int32_t& categoryUp, std::int32_t& betterWithinCategory, std::int32_t& noBetter);

// Unseen two-card holdings, as the two cards an Omaha opponent plays, against the seat's high hand
// (high true) or its eight-or-better low.
void CountOmahaMatchups(const CardSet& holeCards, const CardSet& board, std::int32_t& opponentBetter,
                        std::int32_t& tie, std::int32_t& seatBetter, bool high);
// The low the two cards make with the first boardCount board cards, or OmahaNoLowValue.
HandValue& EvaluateOmahaLowPair(const CardSet& twoCards, HandValue& out, const CardSet& board,
                                std::int32_t boardCount);
