// The stud deciders' reading of the table for one call: the current seat, its memory entry and
// strategy, the betting round's counts of every seat at its betting position, and the steps the
// seven-card, split-pot and 5 Card Stud deciders share.
#pragma once

#include <cstdint>

#include "opponents/model/PlayerBlock.h"
#include "opponents/model/TableSeatReader.h"
#include "opponents/personality/StrategyGetters.h"
#include "opponents/stud/StudSeatMemory.h"
#include "poker/cards/CardMask.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"
#include "poker/players/BetAction.h"


class StudTurn : public TableSeatReader {
public:
    // The table's current seat; Valid() is false without a table or a seat there.
    StudTurn();
    bool Valid() const { return memory_ != nullptr; }

    PokerTable& Board() const { return *Table(); }
    PlayerSeat& Own() const { return *Self(); }
    std::int32_t Number() const { return number_; }
    StudSeatMemoryEntry& Memory() const { return *memory_; }
    SeatStrategy Strategy() const;
    bool IsHome() const;

    // Another seat whose hand state is "in" (all-in seats do not count).
    bool IsLiveOpponent(std::int32_t s) const { return s != number_ && IsInHand(s); }
    std::int32_t CountLiveOpponents() const;
    // A seat dealt into the hand (hand state not 0), folded ones included.
    bool IsDealtIn(std::int32_t s) const;

    // The live opponents' hand raises summed.
    std::int32_t LiveHandRaises() const;
    // The live opponents' checks this round; 0 as soon as one of them has raised this round.
    std::int32_t LiveRoundChecks() const;
    // A lock's bet when the seat can check: bet when every live opponent has exactly one check
    // this round, else check when random(oneIn) is 0 (drawn at the first that has not).
    BetAction LockBetOrCheck(std::int32_t oneIn) const;
    // No live opponent has a holding that beats the hand.
    bool Unbeaten() const;
    // A lock: bet-size class 3; the lock's bet or check when the seat can check, else a raise
    // when allowed, else a call.
    BetAction LockAction() const;
    // The default step: a bluff folds facing a bet; random(100) below the reassess chance
    // reassesses; check when the seat can, else call.
    BetAction DefaultAction(std::int16_t reassessChance) const;
    // (base + draws random(range) summed) / 100, the street factor and the opponent noise.
    static double DrawFactor(std::int32_t base, std::int32_t range, int draws);
    void DrawHandFactors(std::int32_t streetBase, std::int32_t streetRange, int streetDraws) const;

private:
    std::int32_t number_ = -1;
    StudSeatMemoryEntry* memory_ = nullptr;
};

// The plan's level 1-3 for the raise and bluff plans (and the held split card, level 3); 0 else.
std::int32_t StudPlanLevel(std::int16_t plan);
bool IsStudBluffPlan(std::int16_t plan);

// High evaluation of the stud games: aces high and low, straights and flushes counting.
HandValue StudHighValue(const CardSet& cards);
// A value of a category and rank with no kickers, to compare a hand against.
HandValue StudValueOf(HandCategory category, CardRank rank);

// The full deck as a mask.
CardMask FullDeckMask();
bool HoldsCard(const CardSet& cards, Card card);
inline constexpr Card kAceOfSpades = Card::Compose(kRankIndexAce, kSuitSpades);
inline constexpr Card kQueenOfSpades = Card::Compose(kRankIndexQueen, kSuitSpades);

// Upcard threat (0-10) of the seven-card games without wild cards, of Baseball, of the Hi-Lo
// game and of 5 Card Stud, from the up cards and the cards dealt to the seat.
std::int16_t PlainUpcardThreat(const CardSet& up, std::int32_t cardsDealt);
std::int16_t BaseballUpcardThreat(const CardSet& wildUp, std::int32_t cardsDealt);
std::int16_t HiLoUpcardThreat(const CardSet& up, std::int32_t cardsDealt);
std::int16_t FiveStudUpcardThreat(const CardSet& up, std::int32_t cardsDealt);

// The share of random hands reaching each of five of a kind, straight flush, four of a kind,
// full house, flush, straight and three of a kind, by cards dealt (3, 4, 5 or more).
enum class StudPriorRows { kPlain, kBaseball, kMurder };
const double* StudCategoryPrior(StudPriorRows rows, std::int32_t cardsDealt);
// Five-low ... eight-low shares by cards dealt.
const double* StudLowPrior(std::int32_t cardsDealt);
// Rank factor of the best hand: ace 0, king 0.2 ... seven 0.8, lower 0.9.
double StudRankFactor(CardRank rank);
// The high drawing value of the seven-card games from the completions, the prior row and h.
double StudDrawingValue(const std::int16_t completions[10], const double prior[7], double h, HandCategory best);

// Opponent o's betting weight X = 1 + the weights times its counts (scaled by scale).
double StudBettingWeight(const StudTurn& turn, std::int32_t o, double earlierCall, double roundCall,
                         double earlierRaise, double roundRaise, double scale);

// A plan-drop step shared by the level plans: level 1 to call, level 2 to call or level 1,
// level 3 to level 1 or 2, else a reassess draw. The plan's drop and reassess chances are given.
void StudDropPlan(StudSeatMemoryEntry& m, std::int32_t level, std::int16_t dropChance, std::int16_t reassessChance);

// The raise margins m1-m3 (in hundredths) over the fair share: the first of win > t3, t2, t1
// and then bluff > t3, t2, t1 (t_k = m_k / 100 + share) sets the plan and gives 1; else 0.
std::int32_t SetStudPlanByMargins(StudSeatMemoryEntry& m, double win, double bluff, const std::int32_t margins[3],
                                  double share);

// The plan choice of the seven-card games without a split pot and of 5 Card Stud, over their
// group's getters; the hidden-strength margins only where asked.
struct StudPlanGetters {
    std::int16_t (SeatStrategy::*bluffFactor)() const;
    std::int16_t (SeatStrategy::*raiseMargin)(std::int16_t) const;
    std::int16_t (SeatStrategy::*fairShareNoise)() const;
    bool hiddenStrength;
};
std::int32_t ChooseStudLevelPlan(const StudPlanGetters& getters, std::int32_t cardsDealt, std::int32_t playersIn);

// The random draws that lower a street's pot-odds noise (each statement its own draw).
std::int32_t RandomDiv(std::int32_t n, std::int32_t divisor);
