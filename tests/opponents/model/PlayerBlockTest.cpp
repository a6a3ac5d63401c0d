/*
 * Tests the counters kept about opponents' past hands and the estimates drawn from them. A
 * PlayerBlock works on a byte array owned by the caller: the Note calls raise counters there, the
 * getters read them by family, seat and number of players, and Write and Read move the block to
 * and from a file. Many checks therefore compare the raw bytes as well. The last tests combine
 * those counters with personality numbers, which act as a prior until hands have been noted.
 */
#include "opponents/model/PlayerBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "opponents/analysis/HoldemStartClass.h"
#include "opponents/model/OpponentEstimates.h"
#include "opponents/personality/Personality.h"

namespace {

// Storage and the view on it. The bytes come first because members are initialised in order, so
// they are zeroed before the view is built.
struct Block {
    std::uint8_t bytes[PlayerBlock::kSize] = {};
    PlayerBlock view{bytes};
};

// A hand with n players also counts for n - 1 and n + 1, held to 2-8: five players count at 4, 5
// and 6, eight only at 7 and 8. The loop reads each size, so a stray count shows too.
TEST(PlayerBlock, AHandCountsForItsSizeAndTheNeighbours) {
    struct Row {
        std::int16_t n;
        std::vector<int> counted;
    } rows[] = {{2, {2, 3}}, {8, {7, 8}}, {5, {4, 5, 6}}};
    for (const Row& r : rows) {
        Block b;
        b.view.NoteDeal(OpponentFamily::kOmaha, 3, r.n);
        b.view.NoteFlop(OpponentFamily::kOmaha, 3, r.n);
        b.view.NoteUncontested(OpponentFamily::kOmaha, 3, r.n);
        b.view.NoteShowdown(OpponentFamily::kOmaha, 3, r.n);
        for (std::int16_t n = 2; n <= 8; ++n) {
            const bool counted = std::find(r.counted.begin(), r.counted.end(), n) != r.counted.end();
            EXPECT_EQ(b.view.GetDealt(OpponentFamily::kOmaha, 3, n), counted ? 1 : 0) << r.n << " " << n;
            EXPECT_EQ(b.view.GetFlops(OpponentFamily::kOmaha, 3, n), counted ? 1 : 0);
            EXPECT_EQ(b.view.GetUncontested(OpponentFamily::kOmaha, 3, n), counted ? 1 : 0);
            EXPECT_EQ(b.view.GetShowdowns(OpponentFamily::kOmaha, 3, n), counted ? 1 : 0);
        }
    }
    // Nothing for a seat outside 0-7 or players outside 2-8; no flop outside the flop families.
    Block b;
    b.view.NoteDeal(OpponentFamily::kDraw, 8, 4);
    b.view.NoteDeal(OpponentFamily::kDraw, -1, 4);
    b.view.NoteDeal(OpponentFamily::kDraw, 0, 1);
    // Nine players must not count at 8 as a neighbour either; the range is judged before the hand
    // is spread.
    b.view.NoteShowdown(OpponentFamily::kDraw, 0, 9);
    b.view.NoteFlop(OpponentFamily::kStud, 0, 4);
    b.view.NoteFlop(OpponentFamily::kCincinnati, 0, 4);
    const std::uint8_t zero[PlayerBlock::kSize] = {};
    // Comparing the whole block catches a write to any counter, not just to the ones the calls
    // named.
    EXPECT_EQ(std::memcmp(b.bytes, zero, PlayerBlock::kSize), 0);
}

TEST(PlayerBlock, CountersSaturateAndShowdownsHalve) {
    Block b;
    // Thirteen more notes than the counter holds; the surplus is dropped and the value stays at
    // 12287 instead of wrapping.
    for (int i = 0; i < 12300; ++i) b.view.NoteDeal(OpponentFamily::kPassTrash, 7, 8);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kPassTrash, 7, 8), 12287);

    Block h;
    for (int i = 0; i < 100; ++i) h.view.NoteDeal(OpponentFamily::kHoldem, 1, 2);
    for (int i = 0; i < 10; ++i) h.view.NoteUncontested(OpponentFamily::kHoldem, 1, 2);
    for (int i = 0; i < 4; ++i) h.view.NoteFlop(OpponentFamily::kHoldem, 1, 2);
    // One short of the 80 that triggers halving. Even i gives class 3, so it gets 40 of the 79 and
    // class 6 gets 39.
    for (int i = 0; i < 79; ++i) h.view.NoteShowdown(OpponentFamily::kHoldem, 1, 2, i % 2 ? 6 : 3);
    // n = 3 counts the same showdowns through its neighbour.
    EXPECT_EQ(h.view.GetShowdowns(OpponentFamily::kHoldem, 1, 2), 79);
    EXPECT_EQ(h.view.GetStartClassCount(1, 3, 2), 40);
    // The 80th showdown brings class 6 to 40 and then halves the whole entry: showdowns 80 to 40,
    // dealt 100 to 50, uncontested 10 to 5, flops 4 to 2, both classes 40 to 20. Halving them
    // together keeps their ratios while later hands weigh more.
    h.view.NoteShowdown(OpponentFamily::kHoldem, 1, 2, 6);
    EXPECT_EQ(h.view.GetShowdowns(OpponentFamily::kHoldem, 1, 2), 40);
    EXPECT_EQ(h.view.GetDealt(OpponentFamily::kHoldem, 1, 2), 50);
    EXPECT_EQ(h.view.GetUncontested(OpponentFamily::kHoldem, 1, 2), 5);
    EXPECT_EQ(h.view.GetFlops(OpponentFamily::kHoldem, 1, 2), 2);
    EXPECT_EQ(h.view.GetStartClassCount(1, 3, 2), 20);
    EXPECT_EQ(h.view.GetStartClassCount(1, 6, 2), 20);
    // The neighbour halved at its own 80th showdown, at the same moment here.
    EXPECT_EQ(h.view.GetShowdowns(OpponentFamily::kHoldem, 1, 3), 40);
    EXPECT_EQ(h.view.GetShowdowns(OpponentFamily::kHoldem, 1, 4), 0);
    // A class outside 1-6 counts the showdown only.
    h.view.NoteShowdown(OpponentFamily::kHoldem, 1, 2, 7);
    h.view.NoteShowdown(OpponentFamily::kHoldem, 1, 2, 0);
    // The two odd classes raised the showdowns from 40 to 42, while the class counts still add up
    // to 20 + 20.
    EXPECT_EQ(h.view.GetShowdowns(OpponentFamily::kHoldem, 1, 2), 42);
    int classes = 0;
    for (std::int16_t c = 1; c <= 6; ++c) classes += h.view.GetStartClassCount(1, c, 2);
    EXPECT_EQ(classes, 40);
}

// Seat s gets s + 1 hands, and its showdowns go to class 1 + s % 6, so a seat's data can be told
// apart after a move. Seat 2 starts with 3 hands in class 3 and seat 5 with 6 in class 6.
TEST(PlayerBlock, ClearAndSwap) {
    Block b;
    for (std::int16_t s = 0; s < 8; ++s) {
        for (int i = 0; i <= s; ++i) {
            b.view.NoteDeal(OpponentFamily::kHoldem, s, 4);
            b.view.NoteShowdown(OpponentFamily::kHoldem, s, 4, static_cast<std::int16_t>(1 + s % 6));
            b.view.NoteDeal(OpponentFamily::kCrissCross, s, 6);
            b.view.NoteFlop(OpponentFamily::kOmahaHiLo, s, 3);
        }
    }
    std::uint8_t before[PlayerBlock::kSize];
    std::memcpy(before, b.bytes, sizeof before);
    b.view.SwapOpponentSeats(2, 5);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kHoldem, 2, 4), 6);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kHoldem, 5, 5), 3);
    EXPECT_EQ(b.view.GetStartClassCount(2, 6, 4), 6);
    EXPECT_EQ(b.view.GetStartClassCount(5, 3, 3), 3);
    EXPECT_EQ(b.view.GetFlops(OpponentFamily::kOmahaHiLo, 2, 2), 6);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kCrissCross, 5, 7), 3);
    // A second swap must restore each byte, which also shows that the first one touched no other
    // seat for good.
    b.view.SwapOpponentSeats(2, 5);
    EXPECT_EQ(std::memcmp(before, b.bytes, sizeof before), 0);

    // Clears one family for one seat. Seat 3 keeps its 4 hold'em hands and seat 4 its 5
    // criss-cross hands, until ClearSeat wipes seat 4 in the other families too.
    b.view.ClearHistory(OpponentFamily::kHoldem, 4);
    for (std::int16_t n = 2; n <= 8; ++n) {
        EXPECT_EQ(b.view.GetDealt(OpponentFamily::kHoldem, 4, n), 0);
        EXPECT_EQ(b.view.GetShowdowns(OpponentFamily::kHoldem, 4, n), 0);
        for (std::int16_t c = 1; c <= 6; ++c) EXPECT_EQ(b.view.GetStartClassCount(4, c, n), 0);
    }
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kHoldem, 3, 4), 4);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kCrissCross, 4, 6), 5);
    b.view.ClearSeat(4);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kCrissCross, 4, 6), 0);
    EXPECT_EQ(b.view.GetFlops(OpponentFamily::kOmahaHiLo, 4, 3), 0);
}

// The variant picks the family, and the other two codes refine some of them: hi-lo 1 turns draw
// into lowball, while stud becomes split stud through either hi-lo 2 or a split code. Variant -1
// reads as draw.
TEST(PlayerBlock, FamiliesFromTheRuleCodes) {
    struct Row {
        std::int32_t variant, hiLo, split;
        OpponentFamily family;
    } rows[] = {
        {0, 0, 0, OpponentFamily::kDraw},       {0, 1, 0, OpponentFamily::kLowball},
        {-1, 0, 0, OpponentFamily::kDraw},      {1, 0, 0, OpponentFamily::kStud},
        {1, 2, 0, OpponentFamily::kSplitStud},  {1, 0, 3, OpponentFamily::kSplitStud},
        {2, 0, 0, OpponentFamily::kFiveStud},   {3, 0, 0, OpponentFamily::kHoldem},
        {4, 0, 0, OpponentFamily::kOmaha},      {4, 2, 0, OpponentFamily::kOmahaHiLo},
        {5, 0, 1, OpponentFamily::kCincinnati}, {6, 2, 0, OpponentFamily::kCrissCross},
        {7, 1, 0, OpponentFamily::kPassTrash},
    };
    for (const Row& r : rows) EXPECT_EQ(FamilyForRules(r.variant, r.hiLo, r.split), r.family) << r.variant;
}

// Writes a block to a temporary file and reads back its bytes.
std::vector<std::uint8_t> Written(const PlayerBlock& block) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(block.Write(f), 1);
    // A stream must be repositioned between writing and reading.
    std::rewind(f);
    // One byte more than a block, then cut to what was read, so a file that is too long or too
    // short fails the comparison by its size.
    std::vector<std::uint8_t> out(PlayerBlock::kSize + 1);
    out.resize(std::fread(out.data(), 1, out.size(), f));
    std::fclose(f);
    return out;
}

TEST(PlayerBlock, WriteGivesTheLittleEndianLayout) {
    Block b;
    // 300 doesn't fit in one byte, so the order of the two bytes shows.
    for (int i = 0; i < 300; ++i) b.view.NoteDeal(OpponentFamily::kHoldem, 0, 2);
    b.view.NoteShowdown(OpponentFamily::kHoldem, 2, 5, 4);
    b.view.NoteUncontested(OpponentFamily::kLowball, 7, 8);
    b.view.NoteFlop(OpponentFamily::kOmaha, 1, 3);

    std::vector<std::uint8_t> expect(PlayerBlock::kSize, 0);
    // Hold'em dealt, seat 0: n = 2 and 3 at words 0 and 1, 300 = 0x012C.
    expect[0] = 0x2C, expect[1] = 0x01, expect[2] = 0x2C, expect[3] = 0x01;
    // Hold'em showdowns at 336 + 7s + n - 2 and start class 4 at 392 + 42s + 21 + n - 2.
    for (int n : {4, 5, 6}) {
        // Showdown and class counters take one byte each. Seat 2 with n = 5 lands at 336 + 14 + 3
        // = 353, and its class 4 at 392 + 84 + 21 + 3 = 500, a seat's classes filling 6 * 7 = 42
        // bytes.
        expect[336 + 14 + n - 2] = 1;
        expect[392 + 84 + 21 + n - 2] = 1;
    }
    // Lowball uncontested at 2744: seat 7, n = 7 and 8 (entries 55 and 54).
    expect[2744 + 2 * 54] = 1;
    // Two-byte counters double the entry number: seat 7, n = 8 is entry 7 * 7 + 6 = 55, at byte
    // 2744 + 110 = 2854.
    expect[2744 + 2 * 55] = 1;
    // Omaha flop at 840: seat 1, n = 2, 3, 4 (entries 7, 8, 9).
    for (int k : {7, 8, 9}) expect[840 + 2 * k] = 1;
    EXPECT_EQ(Written(b.view), expect);
}

TEST(PlayerBlock, ShortAndDamagedReads) {
    Block b;
    b.view.NoteDeal(OpponentFamily::kStud, 3, 3);
    std::uint8_t before[PlayerBlock::kSize];
    std::memcpy(before, b.bytes, sizeof before);

    std::FILE* shortFile = std::tmpfile();
    // One byte short of a block. Read must report 0 and leave the old contents whole, with none of
    // the junk copied in.
    std::vector<std::uint8_t> junk(PlayerBlock::kSize - 1, 0x11);
    std::fwrite(junk.data(), 1, junk.size(), shortFile);
    std::rewind(shortFile);
    EXPECT_EQ(b.view.Read(shortFile), 0);
    std::fclose(shortFile);
    EXPECT_EQ(std::memcmp(before, b.bytes, sizeof before), 0);
    EXPECT_EQ(b.view.Read(nullptr), 0);

    // A block with every byte 0xFF: counters held to what counting can reach.
    std::FILE* damaged = std::tmpfile();
    std::vector<std::uint8_t> ff(PlayerBlock::kSize, 0xFF);
    std::fwrite(ff.data(), 1, ff.size(), damaged);
    std::rewind(damaged);
    EXPECT_EQ(b.view.Read(damaged), 1);
    std::fclose(damaged);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kPassTrash, 7, 8), 12287);
    EXPECT_EQ(b.view.GetFlops(OpponentFamily::kHoldem, 0, 2), 12287);
    EXPECT_EQ(b.view.GetShowdowns(OpponentFamily::kDraw, 4, 4), 80);
    EXPECT_EQ(b.view.GetStartClassCount(5, 2, 7), 80);
    b.view.NoteDeal(OpponentFamily::kPassTrash, 7, 8);
    EXPECT_EQ(b.view.GetDealt(OpponentFamily::kPassTrash, 7, 8), 12287);
    // A loaded 80 already stands at the halving point, so one more showdown brings it down to 40.
    b.view.NoteShowdown(OpponentFamily::kDraw, 4, 4);
    EXPECT_EQ(b.view.GetShowdowns(OpponentFamily::kDraw, 4, 4), 40);

    // Class counts above their showdowns come down to them.
    std::uint8_t raw[PlayerBlock::kSize] = {};
    raw[336] = 5;        // Hold'em showdowns, seat 0, n = 2
    raw[392] = 9;        // class 1 of that entry
    raw[392 + 7] = 3;    // class 2
    b.view.ReadFrom(raw);
    // Each class is held to the showdowns on its own: 9 comes down to 5 and 3 stays, though
    // together they still exceed 5.
    EXPECT_EQ(b.view.GetStartClassCount(0, 1, 2), 5);
    EXPECT_EQ(b.view.GetStartClassCount(0, 2, 2), 3);
}

TEST(OpponentEstimates, UncontestedRate) {
    Block b;
    StrategyGroups groups;
    LoadPersonality(groups, 1);
    // Before any hand: the prior, P / 100 / n.
    EXPECT_DOUBLE_EQ(EstimateUncontestedRate(b.view, OpponentFamily::kDraw, groups, 3, 4, false), 30 * 0.01 / 4);
    EXPECT_DOUBLE_EQ(EstimateUncontestedRate(b.view, OpponentFamily::kStud, groups, 3, 5, true), 80 * 0.01 / 5);
    // A family without this estimate, a seat past 7 and a table of one player each give 0 rather
    // than a rate.
    EXPECT_EQ(EstimateUncontestedRate(b.view, OpponentFamily::kPassTrash, groups, 3, 5, false), 0.0);
    EXPECT_EQ(EstimateUncontestedRate(b.view, OpponentFamily::kDraw, groups, 8, 5, false), 0.0);
    EXPECT_EQ(EstimateUncontestedRate(b.view, OpponentFamily::kDraw, groups, 0, 1, false), 0.0);

    // Prior 0.1 (P = 20 at two players), trust 20, 10 hands dealt, 5 won uncontested.
    groups.draw[1] = 20;
    groups.draw[3] = 20;
    Block c;
    // Noted at three players, these hands also count for two, the size asked about below.
    for (int i = 0; i < 10; ++i) c.view.NoteDeal(OpponentFamily::kDraw, 6, 3);
    for (int i = 0; i < 5; ++i) c.view.NoteUncontested(OpponentFamily::kDraw, 6, 3);
    // The prior weighs as many hands as the trust: (0.1 * 20 + 5) / (20 + 10) = 7 / 30.
    EXPECT_NEAR(EstimateUncontestedRate(c.view, OpponentFamily::kDraw, groups, 6, 2, false), 0.2333333, 1e-6);
    EXPECT_NEAR(EstimateUncontestedRate(c.view, OpponentFamily::kDraw, groups, 6, 2, true), 0.3, 1e-12);
    // A group without a personality: its trust counts as one hand.
    StrategyGroups empty;
    // With empty groups the prior adds nothing and the trust is 1, giving (0 + 5) / (1 + 10).
    EXPECT_DOUBLE_EQ(EstimateUncontestedRate(c.view, OpponentFamily::kDraw, empty, 6, 2, false), 5.0 / 11);
}

TEST(OpponentEstimates, StartClass) {
    StrategyGroups groups;
    LoadPersonality(groups, 6);
    Block b;
    for (std::int16_t n = 2; n <= 8; ++n) {
        double sum = 0;
        double a[7];
        for (int c = 1; c <= 6; ++c) {
            // Rebuilds the prior by hand: how often the class is dealt, times a personality
            // percentage plus 0.45. The percentages start at index 27 with seven sizes per class,
            // so class 6 at eight players reads 27 + 35 + 6 = 68.
            a[c] = HoldemStartClassFrequency(c) * (groups.holdem[27 + 7 * (c - 1) + n - 2] * 0.01 + 0.45);
            sum += a[c];
        }
        double total = 0;
        for (std::int16_t c = 1; c <= 6; ++c) {
            const double e = EstimateHoldemStartClass(b.view, groups, 0, c, n);
            // With no showdowns noted, the estimate is the class's share of the summed weights, so
            // the six add up to 1.
            EXPECT_NEAR(e, a[c] / sum, 1e-12);
            total += e;
        }
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
    // Every showdown of the class: the estimate tends to 1 and never passes it.
    for (int i = 0; i < 79; ++i) b.view.NoteShowdown(OpponentFamily::kHoldem, 2, 5, 6);
    const double e = EstimateHoldemStartClass(b.view, groups, 2, 6, 5);
    EXPECT_GT(e, 0.7);
    EXPECT_LE(e, 1.0);
    EXPECT_EQ(EstimateHoldemStartClass(b.view, groups, 2, 7, 5), 0.0);
    EXPECT_EQ(HoldemStartClassFrequency(0), 0.0);
    // There are 52 * 51 / 2 = 1326 two-card hands, and class 2 covers 420 of them.
    EXPECT_DOUBLE_EQ(HoldemStartClassFrequency(2), 420 / 1326.0);
}

}  // namespace
