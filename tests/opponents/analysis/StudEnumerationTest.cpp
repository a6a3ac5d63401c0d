/*
 * Holds the fast stud counting functions to the results of a slow reference count made with the
 * hand evaluator itself. Helpers turn hand text into card sets, take the known cards out of a full
 * deck, and reduce each evaluated hand to its packed number, so that plain integer comparison
 * ranks hands. One test pins hand-picked edge cases, another checks the low evaluation, and the
 * largest walks a table of situations, adding k unseen cards at a time and comparing cell by cell.
 * The last test puts a counting heap in place around the calls, after the evaluator's tables are
 * built, and expects no allocation.
 */
#include "opponents/analysis/StudEnumeration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Memory.h"
#include "poker/cards/CombinationIterator.h"
#include "tests/poker/cards/HandText.h"

namespace {

using handtext::SetOf;

// Starts from the 52 natural cards. Removing a wild card from this deck changes nothing, so As Ad
// Ac Ah W leaves 48 cards, not 47.
CardMask UnseenWithout(const CardSet& a, const CardSet& b = CardSet()) {
    CardMask m;
    m.Fill();
    m.RemoveSet(a);
    m.RemoveSet(b);
    return m;
}

// Takes the mask by value because TakeNext empties it; the caller still passes its own mask to the
// function under test.
std::vector<Card> CardsOf(CardMask m) {
    std::vector<Card> out;
    Card c;
    while (m.TakeNext(c)) out.push_back(c);
    return out;
}

// In packed form the larger number is the better high hand, which the matchup comparisons below
// rely on.
std::uint32_t HighOf(const CardSet& s) {
    HandValue v;
    return s.EvaluateHand(v, true, true, true, true, false, false, false).Packed();
}

// Here the smaller number is the better low, the reverse of HighOf.
std::uint32_t LowOf(const CardSet& s) {
    HandValue v;
    return EvaluateStudLow(s, v).Packed();
}

// Adds up in int, since the completion counts are only 16 bits wide.
int Sum(const std::int16_t* c, int n) {
    int s = 0;
    for (int i = 0; i < n; ++i) s += c[i];
    return s;
}

int Sum(const std::int32_t* c, int n) {
    int s = 0;
    for (int i = 0; i < n; ++i) s += c[i];
    return s;
}

// Calls visit(set) for each k-subset of the unseen cards added to base, by CombinationIterator.
template <typename Visit>
void ForEachPlain(const CardSet& base, CardMask unseen, int k, Visit visit) {
    // The iterator yields positions, not cards, so the mask is first laid out as a list. Each
    // subset starts from a fresh copy of base and its cards are added behind base's own; the
    // hole-spade check below depends on that order to find the hidden cards.
    const std::vector<Card> cards = CardsOf(unseen);
    CombinationIterator it(static_cast<std::int32_t>(cards.size()), k);
    while (it.Next()) {
        CardSet s = base;
        for (int i = 0; i < k; ++i) s.Add(cards[it.GetIndex(i)]);
        visit(s);
    }
}

// Reads the category from the upper half of the third byte of the packed value and gives its place
// in the counts array. For example 0x100000 leaves 0x10, which has no case of its own and lands in
// the last cell, 9.
int CategoryIndex(std::uint32_t packed) {
    switch ((packed >> 16) & 0xF0) {
        case 0xF0: return 0;
        case 0xC0: return 1;
        case 0xB0: return 2;
        case 0xA0: return 3;
        case 0x90: return 4;
        case 0x60: return 5;
        case 0x50: return 6;
        case 0x40: return 7;
        case 0x20: return 8;
        default: return 9;
    }
}

long Choose(int n, int k) {
    long r = 1;
    // Multiplying before dividing keeps each division exact, because r is itself a binomial after
    // every round: Choose(48, 2) goes 1, 48, then 48 x 47 / 2 = 1128. With k = 0 the result is 1,
    // the single empty choice.
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

TEST(StudEnumeration, EdgeCases) {
    std::int16_t counts[10];
    // Seven known cards: the hand once.
    const CardSet seven = SetOf("As Ad Ac Kd Kh 2c 7s");
    CountSevenStudCompletions(seven, UnseenWithout(seven), counts);
    EXPECT_EQ(Sum(counts, 10), 1);
    EXPECT_EQ(counts[kCountFullHouse], 1);

    // Five of a kind needs a wild card or a bug.
    const CardSet natural = SetOf("As Ad Ac Ah 2c");
    CountSevenStudCompletions(natural, UnseenWithout(natural), counts);
    EXPECT_EQ(counts[kCountFiveOfAKind], 0);
    const CardSet wild = SetOf("As Ad Ac Ah W");
    CountSevenStudCompletions(wild, UnseenWithout(wild), counts);
    // Four aces and the wild card are already five of a kind, so all 1128 pairs of further cards
    // count.
    EXPECT_EQ(counts[kCountFiveOfAKind], Choose(48, 2));  // the wild card is not in the deck

    // No hidden cards: the up cards once.
    std::int32_t better, tie, seat;
    const CardSet up = SetOf("Kd Kh");
    CountStudMatchups(seven, UnseenWithout(seven, up), up, 0, better, tie, seat);
    EXPECT_EQ(better + tie + seat, 1);
    EXPECT_EQ(seat, 1);
    // A hidden count outside 0-3 counts nothing.
    CountStudMatchups(seven, UnseenWithout(seven, up), up, 4, better, tie, seat);
    // The three results held a total of 1 from the call before, so this also shows that they are
    // reset rather than left alone.
    EXPECT_EQ(better + tie + seat, 0);

    // Lows: the five lowest distinct ranks; four distinct ranks fall to the evaluator's paired low.
    HandValue low;
    // The kings are passed over and the straight does not count as one: the low is a plain
    // high-card hand led by the five, with the ace as its lowest card.
    EvaluateStudLow(SetOf("As 2d 3c 4h 5s Kd Kh"), low);
    EXPECT_EQ(low.GetCategory(), kCategoryHighCard);
    EXPECT_EQ(low.GetRank(), kRankFive);
    EXPECT_EQ(low.GetKicker4(), kRankAceLow);
    const CardSet paired = SetOf("As Ad 2c 2h 3s 3d Kc");
    EXPECT_EQ(LowOf(paired), handtext::Evaluate("As Ad 2c 2h 3s 3d Kc", "0010000"));
    EXPECT_NE(HandValue::FromPacked(LowOf(paired)).GetCategory(), kCategoryHighCard);
    std::int16_t lows[10];
    CountStudLowCompletions(paired, UnseenWithout(paired), lows);
    // Seven cards leave nothing to add, so the single count goes to the cell for hands without a
    // low.
    EXPECT_EQ(lows[kCountNoLow], 1);
    // A wild card counts as a king, a bug as an ace.
    EvaluateStudLow(SetOf("X 2d 3c 4h W"), low);
    EXPECT_EQ(low.GetRank(), kRankKing);
    EXPECT_EQ(low.GetKicker4(), kRankAceLow);

    // Split-card values: the least value wins.
    HandValue a, b, none1, none2;
    HighSpadeValue(SetOf("As 2d"), a);
    HighSpadeValue(SetOf("Ks Qs 3h"), b);
    HighSpadeValue(SetOf("Ah Kd"), none1);
    HighSpadeValue(SetOf("2h 3d"), none2);
    EXPECT_EQ(a.GetRank().Value(), 1);
    EXPECT_TRUE(a.IsLess(b));
    EXPECT_TRUE(b.IsLess(none1));
    EXPECT_TRUE(none1.Equals(none2));
    // A hand without a spade gets the largest category, so that it loses to any spade under the
    // least-value rule. The ace of spades gives 1 and the deuce 13.
    EXPECT_EQ(none1.GetCategory(), kCategoryFiveOfAKind);
    EXPECT_EQ(none1.GetRank(), kRankAce);
    HighSpadeValue(SetOf("2s"), a);
    EXPECT_EQ(a.GetRank().Value(), 13);

    QueenOfSpadesValue(SetOf("2h Qs"), a);
    // A wild card does not stand in for the queen of spades here.
    QueenOfSpadesValue(SetOf("Qh W"), b);
    EXPECT_EQ(a.Packed(), HandValue::FromPacked(0x110000).Packed());
    EXPECT_EQ(b.GetCategory(), kCategoryFiveOfAKind);

    // With false the lowest card of the suit decides and the ace is 1, so Kh 9h gives 9. With true
    // the highest decides, counted down from the ace as 1, so the same cards give 2 for the king.
    SuitCardValue(SetOf("Ah 9h 2d"), a, kSuitHearts, false);
    EXPECT_EQ(a.GetRank().Value(), 1);
    SuitCardValue(SetOf("Ah 9h 2d"), a, kSuitHearts, true);
    EXPECT_EQ(a.GetRank().Value(), 1);
    SuitCardValue(SetOf("Kh 9h 2d"), a, kSuitHearts, false);
    EXPECT_EQ(a.GetRank().Value(), 9);
    SuitCardValue(SetOf("Kh 9h 2d"), a, kSuitHearts, true);
    EXPECT_EQ(a.GetRank().Value(), 2);
    SuitCardValue(SetOf("Kh 9h 2d"), a, kSuitClubs, true);
    EXPECT_EQ(a.GetCategory(), kCategoryFiveOfAKind);

    // One more card: the best of each; nothing left gives (high card, no rank).
    BestHandWithOneMoreCard(SetOf("As Ad"), a, UnseenWithout(SetOf("As Ad")));
    EXPECT_EQ(a.GetCategory(), kCategoryThreeOfAKind);
    BestHandWithOneMoreCard(SetOf("As Ad"), a, CardMask());
    EXPECT_EQ(a.Packed(), 0x100000u);
}

TEST(StudEnumeration, TheStudLowIsTheEvaluatorsAceLowForFiveNaturalRanks) {
    // The hands have at least five different ranks, some with a pair besides, and include a
    // straight and a royal flush.
    const char* hands[] = {"As 2d 3c 4h 5s", "Kd Qh Js 9c 8d", "7s 5h 4d 3c 2s Kh Kd", "Ah Kh Qh Jh Th 9s 9d",
                           "6d 6s 4c 3h 2d Ad 8c"};
    for (const char* h : hands) {
        EXPECT_EQ(LowOf(SetOf(h)), handtext::Evaluate(h, "0010000")) << h;
    }
}

// The hole cards are also part of seat, so taking seat and opponent out of the deck is enough.
struct Situation {
    const char* seat;
    const char* opponent;
    const char* hole;
};

// Seat hands of every size the deciders pass, with opponents' up cards and the seat's hole cards.
const Situation kSituations[] = {
    {"As Kd", "Qh", "As Kd"},
    {"7s 7h 2d", "Jc Td", "7s 7h"},
    {"Qs 9s 4s 2s", "Ah 5c", "Qs 9s"},
    {"Ah 2h 3d 8c 9s", "Kd Ks 4c", "Ah 2h"},
    {"Ts Js 5h 5d W 3c", "2c 2d 6h Qd", "Ts Js W"},
    {"2s 3s 4h 5d 9c Kc X", "Ad 7d", "2s 3s X"},
};

TEST(StudEnumeration, CountsEqualAPlainEnumeration) {
    for (const Situation& s : kSituations) {
        const CardSet seat = SetOf(s.seat);
        const CardSet opp = SetOf(s.opponent);
        const CardSet hole = SetOf(s.hole);
        const CardMask unseen = UnseenWithout(seat, opp);
        const int u = static_cast<int>(CardsOf(unseen).size());
        const int n = seat.GetCount();

        for (int target : {7, 5}) {
            // Sixteen bits are enough: the largest total here is Choose(49, 3) = 18424, for the
            // two-card seat going to five cards.
            std::int16_t got[10];
            int expect[10] = {};
            const int most = target == 7 ? 2 : 3;
            // At most two cards are added towards seven and three towards five. A two-card seat is
            // thus judged on four cards for target 7 but on five for target 5, while a six-card
            // seat gets one card for 7 and none for 5.
            const int add = n >= target ? 0 : (target - n < most ? target - n : most);
            if (target == 7) CountSevenStudCompletions(seat, unseen, got);
            else CountFiveStudCompletions(seat, unseen, got);
            ForEachPlain(seat, unseen, add, [&](const CardSet& c) { ++expect[CategoryIndex(HighOf(c))]; });
            for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], expect[i]) << s.seat << " target " << target << " cat " << i;
            // The total catches a completion that is missed or counted twice.
            EXPECT_EQ(Sum(got, 10), Choose(u, add));
        }

        std::int16_t lows[10];
        int expectLows[10] = {};
        CountStudLowCompletions(seat, unseen, lows);
        ForEachPlain(seat, unseen, n >= 7 ? 0 : (n == 6 ? 1 : 2), [&](const CardSet& c) {
            const HandValue v = HandValue::FromPacked(LowOf(c));
            // A high-card low goes by its top rank, value 5 to cell 0 and 13 to cell 8. Cell 9
            // takes the paired lows.
            ++expectLows[v.GetCategory() == kCategoryHighCard ? v.GetRank().Value() - 5 : 9];
        });
        for (int i = 0; i < 10; ++i) EXPECT_EQ(lows[i], expectLows[i]) << s.seat << " low " << i;

        HandValue best;
        BestHandWithOneMoreCard(seat, best, unseen);
        // The starting value is what the function gives when there is no card to add.
        std::uint32_t expectBest = 0x100000;
        ForEachPlain(seat, unseen, 1, [&](const CardSet& c) { expectBest = std::max(expectBest, HighOf(c)); });
        EXPECT_EQ(best.Packed(), expectBest);

        const std::uint32_t seatHigh = HighOf(seat);
        HandValue v;
        // The high-spade count takes the first wild card as card 0x4A, and further ones stay wild.
        // The set is rebuilt card by card to make that exchange.
        auto highSpadeWild = [](const CardSet& c) {
            CardSet copy;
            bool replaced = false;
            for (int i = 0; i < c.GetCount(); ++i) {
                Card card = c.GetCard(i);
                if (!replaced && card.GetRankIndex() == kRankIndexWild) {
                    card = Card(0x4A);
                    replaced = true;
                }
                copy.Add(card);
            }
            HandValue h;
            return HighSpadeValue(copy, h).Packed();
        };
        for (int k = 0; k <= 3; ++k) {
            std::int32_t better, tie, seatBetter;
            CountStudMatchups(seat, unseen, opp, k, better, tie, seatBetter);
            int e[3] = {};
            ForEachPlain(opp, unseen, k, [&](const CardSet& c) {
                const std::uint32_t o = HighOf(c);
                // Cells are seen from the opponent: 0 when he is ahead, 1 for a tie, 2 when the
                // seat is ahead.
                ++e[o > seatHigh ? 0 : (o == seatHigh ? 1 : 2)];
            });
            EXPECT_EQ(better, e[0]);
            EXPECT_EQ(tie, e[1]);
            EXPECT_EQ(seatBetter, e[2]);
            EXPECT_EQ(better + tie + seatBetter, Choose(u, k));

            // The nine-cell counts, each against its own second value.
            for (int which = 0; which < 4; ++which) {
                std::int32_t cells[9];
                std::int32_t expectCells[9] = {};
                std::uint32_t seatSecond = 0;
                if (which == 0) {
                    CountStudHiLoMatchups(seat, unseen, opp, k, cells);
                    seatSecond = LowOf(seat);
                } else if (which == 1) {
                    CountHighSpadeMatchups(seat, unseen, opp, k, cells);
                    seatSecond = highSpadeWild(seat);
                } else if (which == 2) {
                    CountQueenOfSpadesMatchups(seat, unseen, opp, k, cells);
                    seatSecond = QueenOfSpadesValue(seat, v).Packed();
                } else {
                    CountHoleSpadeMatchups(seat, unseen, hole, opp, k, cells);
                    // The seat's spade is looked for among its hole cards alone, not in the whole
                    // hand.
                    seatSecond = HighSpadeValue(hole, v).Packed();
                }
                ForEachPlain(opp, unseen, k, [&](const CardSet& c) {
                    std::uint32_t o = 0;
                    if (which == 0) o = LowOf(c);
                    else if (which == 1) o = highSpadeWild(c);
                    else if (which == 2) o = QueenOfSpadesValue(c, v).Packed();
                    else {
                        CardSet hidden;
                        // Cards from index opp.GetCount() on are the hidden ones, so a spade among
                        // the up cards does not count. With k = 0 the set is empty and has the
                        // no-spade value.
                        for (int i = opp.GetCount(); i < c.GetCount(); ++i) hidden.Add(c.GetCard(i));
                        o = HighSpadeValue(hidden, v).Packed();
                    }
                    const std::uint32_t oh = HighOf(c);
                    const int h = oh > seatHigh ? 0 : (oh == seatHigh ? 1 : 2);
                    int sc = o < seatSecond ? 0 : (o == seatSecond ? 1 : 2);
                    // Except in the high-low count, an opponent who is ahead on the high hand also
                    // wins an equal second value, as when neither side has a spade. That matchup
                    // moves from cell 3 to cell 0, which is why the cell for (0, 1) must be empty
                    // below.
                    if (which != 0 && h == 0 && sc == 1) sc = 0;
                    ++expectCells[h + 3 * sc];
                });
                for (int i = 0; i < 9; ++i) {
                    EXPECT_EQ(cells[i], expectCells[i]) << s.seat << " k " << k << " function " << which << " cell " << i;
                }
                EXPECT_EQ(Sum(cells, 9), Choose(u, k));
                if (which != 0) {
                    EXPECT_EQ(cells[MatchupCell(0, 1)], 0);
                }
            }
        }
    }
}

int g_allocations = 0;
// Still hands out real memory, so that an unexpected allocation shows up as a failed count and not
// as a crash.
void* CountingHeap(std::size_t size) {
    ++g_allocations;
    return std::malloc(size);
}

TEST(StudEnumeration, CountingAllocatesNothing) {
    const CardSet seat = SetOf("Ts Js 5h 5d W");
    const CardSet opp = SetOf("2c 2d 6h Qd");
    const CardSet hole = SetOf("Ts Js");
    const CardMask unseen = UnseenWithout(seat, opp);
    std::int16_t counts[10];
    std::int32_t cells[9];
    std::int32_t a, b, c;
    HandValue v;
    // The tables have to exist before the counting heap goes in, or building them could be counted
    // as well.
    HandEvaluator::PrepareTables();
    g_allocations = 0;
    MemSetHeapForTesting(CountingHeap);
    CountSevenStudCompletions(seat, unseen, counts);
    // The two hole cards serve as the seat here, so that three cards are added.
    CountFiveStudCompletions(hole, unseen, counts);
    CountStudLowCompletions(seat, unseen, counts);
    BestHandWithOneMoreCard(opp, v, unseen);
    CountStudMatchups(seat, unseen, opp, 3, a, b, c);
    CountStudHiLoMatchups(seat, unseen, opp, 3, cells);
    CountHighSpadeMatchups(seat, unseen, opp, 3, cells);
    CountQueenOfSpadesMatchups(seat, unseen, opp, 3, cells);
    CountHoleSpadeMatchups(seat, unseen, hole, opp, 3, cells);
    EvaluateStudLow(seat, v);
    // Puts the normal heap back, so that later tests do not run on the counter.
    MemSetHeapForTesting(nullptr);
    EXPECT_EQ(g_allocations, 0);
}

}  // namespace
