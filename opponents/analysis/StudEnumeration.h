// Counting over the unseen cards for the stud deciders: what the seat's hand can still become,
// how it fares against one opponent's up cards plus hidden cards, and the split-card values
// (high spade, queen of spades, a suit's card) for which the smaller value wins.
// Every function is stateless; the unseen cards come as a CardMask copied by value and drained.
#pragma once

#include <cstdint>

#include "poker/cards/CardMask.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// Category counters in this order; any category not listed counts as the last.
enum StudCategoryCount : int {
    kCountFiveOfAKind = 0,
    kCountStraightFlush,
    kCountFourOfAKind,
    kCountFullHouse,
    kCountFlush,
    kCountStraight,
    kCountThreeOfAKind,
    kCountTwoPair,
    kCountPair,
    kCountOther,
    kStudCategoryCounts
};

// Low counters: lows topped by 5, 6 ... king (index top - 5), then no low.
inline constexpr int kStudLowCounts = 10;
inline constexpr int kCountNoLow = 9;

// Head-to-head cells for two comparisons: high result + 3 x second result, each result 0 the
// opponent better, 1 a tie, 2 the seat better.
inline constexpr int kMatchupCells = 9;
constexpr int MatchupCell(int high, int second) { return high + 3 * second; }

// The seat's cards completed to seven: once at seven cards, with each unseen card at six, with
// each unordered pair of unseen cards at five or fewer. Counts are zeroed first.
void CountSevenStudCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudCategoryCounts]);
// The same completion to five cards (single cards at four, pairs at three, triples below).
void CountFiveStudCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudCategoryCounts]);
// The best high value of the cards with any one unseen card; (high card, no rank) without one.
HandValue& BestHandWithOneMoreCard(const CardSet& cards, HandValue& out, CardMask unseen);
// The seat's present hand against the opponent's known cards completed with every set of
// hiddenCount (0-3) unseen cards.
void CountStudMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown, std::int32_t hiddenCount,
                       std::int32_t& opponentBetter, std::int32_t& tie, std::int32_t& seatBetter);
// The seven-card completions counted by their low (see EvaluateStudLow).
void CountStudLowCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudLowCounts]);
// High hand and low (EvaluateStudLow) against each completion of the opponent's cards.
void CountStudHiLoMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                           std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]);
// High hand and high spade, the first wild card of each hand standing for the queen of spades
// in the spade comparison.
void CountHighSpadeMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                            std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]);
// High hand and whether the queen of spades is held.
void CountQueenOfSpadesMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                                std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]);
// High hand and the highest spade in the hole: the seat's hole cards against the opponent's
// hidden cards.
void CountHoleSpadeMatchups(const CardSet& cards, CardMask unseen, const CardSet& holeCards,
                            const CardSet& opponentKnown, std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]);

// Ace-to-five low without qualifier: with five distinct ranks (ace and bug 1, wild card 13) a
// high-card value of the five lowest, else the evaluator's low. Smaller is better.
HandValue& EvaluateStudLow(const CardSet& cards, HandValue& out);
// (high card, 15 - rank of the highest spade); (five of a kind, ace) without a spade.
HandValue& HighSpadeValue(const CardSet& cards, HandValue& out);
// (high card, 1) with the queen of spades, else (five of a kind, ace).
HandValue& QueenOfSpadesValue(const CardSet& cards, HandValue& out);
// The suit's highest card (15 - rank, ace high) or lowest card (its rank, ace 1) as a high-card
// value; (five of a kind, ace) without a card of the suit.
HandValue& SuitCardValue(const CardSet& cards, HandValue& out, CardSuit suit, bool high);
