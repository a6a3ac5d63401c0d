/*
 * Tests how a stored strategy number becomes the value a decision uses. ReadReal applies a rule's
 * kind to the number and the mood, for some kinds with random draws, and the first test fixes both
 * its results and the draws it asks for. The later tests reach the numbers through SeatStrategy,
 * by index and by name, and demand equal results from equal scripts. The lists of named getters
 * repeat the row layout of four groups, so a row that is added or moved there must be changed here
 * too.
 */
#include "opponents/personality/StrategyGetters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "opponents/personality/ParameterKinds.h"
#include "opponents/personality/Personality.h"
#include "tests/opponents/ScriptedRandom.h"

namespace {

// p, q and r are the numbers for moods 1, 2 and 3 in that order. In the cases below, divisor and
// lowball are set for kWeight alone.
ParamRule Rule(ParamKind kind, std::int16_t p = 0, std::int16_t q = 0, std::int16_t r = 0, std::int16_t divisor = 0,
               bool lowball = false) {
    return {kind, p, q, r, divisor, lowball};
}

// One read to check: v is the stored number, script the answers the random source gives, and asked
// the ranges the read must request, in order. An empty asked means that the read must not draw.
struct KindCase {
    ParamRule rule;
    std::int16_t v;
    std::int16_t mood;
    std::vector<std::int32_t> script;
    double expect;
    std::vector<std::int32_t> asked;
};

TEST(ParameterKinds, EachKindByMoodWithItsDraws) {
    // Mood 1 halves and rounds down, so 25 gives 12. Mood 2 adds a draw below 20 and mood 3 one
    // below 40, and the raised chance stops at 96: 90 + 39 would be 129.
    const ParamRule chance = Rule(ParamKind::kLevelChance);
    // Two draws are summed, each below 30 in moods 1 and 2 and below 60 in mood 3. Mood 1
    // subtracts the sum and the other two add it, and the fraction stays within 0 and 1: 100 - 58
    // gives 0.42, 0 - 7 gives 0 and 40 + 15 gives 0.55.
    const ParamRule prior = Rule(ParamKind::kPrior);
    // A margin moves the opposite way to a chance. Mood 1 adds two draws below 15 (6 + 14 + 1 =
    // 21), while moods 2 and 3 subtract two draws below 5 or 10. The floor is 1, which is what 6 -
    // 18 comes to.
    const ParamRule margin = Rule(ParamKind::kLevelMargin, 15, 5, 10);
    // The same kind with smaller ranges: 22 + 7 + 7 = 36 in mood 1 and 22 - 5 - 5 = 12 in mood 3.
    const ParamRule omahaMargin = Rule(ParamKind::kLevelMargin, 8, 3, 6);
    // A single draw, subtracted in mood 1 and added in moods 2 and 3. The floor is 0 here, so 0 -
    // 4 stays 0.
    const ParamRule jitter = Rule(ParamKind::kJitter, 5, 3, 6);
    // The wide range shows that this kind has no ceiling at 100: 50 + 59 gives 109.
    const ParamRule openTrial = Rule(ParamKind::kJitter, 50, 30, 60);
    // The mood scales the divisor and not the number: 80 in mood 1, 100 in mood 0, 120 in mood 2
    // and 140 in mood 3. A stored 40 thus reads as 0.5 in mood 1 and as 40 / 140 in mood 3.
    const ParamRule weight = Rule(ParamKind::kWeight, 0, 0, 0, 100);
    // The same scaling on a larger divisor: in mood 2 the 2000 becomes 2400, and 300 / 2400 is
    // 0.125.
    const ParamRule roundWeight = Rule(ParamKind::kWeight, 0, 0, 0, 2000);
    // Lowball weights take a further factor of 0.875, so 0.4 becomes 0.35 and 0.5 becomes 0.4375.
    const ParamRule lowballWeight = Rule(ParamKind::kWeight, 0, 0, 0, 100, true);
    // Mood 1 brings 3 down to 1 without a draw; mood 2 adds a draw below 2 and mood 3 one below 3.
    const ParamRule bluff = Rule(ParamKind::kBluffFactor);
    // A fixed step with no draw: 75 becomes 55, 90 or 105, so the result may pass 100.
    const ParamRule shift = Rule(ParamKind::kShift, -20, 15, 30);
    const KindCase cases[] = {
        {chance, 25, 0, {}, 25, {}},
        {chance, 25, 1, {}, 12, {}},
        {chance, 25, 2, {0}, 25, {20}},
        {chance, 25, 2, {19}, 44, {20}},
        {chance, 90, 3, {39}, 96, {40}},
        {chance, 90, 0, {}, 90, {}},
        {prior, 100, 0, {}, 1.0, {}},
        {prior, 100, 2, {29, 29}, 1.0, {30, 30}},
        {prior, 100, 3, {59, 0}, 1.0, {60, 60}},
        {prior, 100, 1, {29, 29}, 0.42, {30, 30}},
        {prior, 0, 1, {3, 4}, 0.0, {30, 30}},
        {prior, 40, 2, {10, 5}, 0.55, {30, 30}},
        {margin, 6, 3, {9, 9}, 1, {10, 10}},
        {margin, 6, 2, {4, 0}, 2, {5, 5}},
        {margin, 6, 1, {14, 1}, 21, {15, 15}},
        {omahaMargin, 22, 1, {7, 7}, 36, {8, 8}},
        {omahaMargin, 22, 3, {5, 5}, 12, {6, 6}},
        {jitter, 0, 1, {4}, 0, {5}},
        {jitter, 0, 3, {5}, 5, {6}},
        {jitter, 7, 2, {2}, 9, {3}},
        {openTrial, 50, 1, {49}, 1, {50}},
        {openTrial, 50, 3, {59}, 109, {60}},
        {weight, 40, 0, {}, 0.4, {}},
        {weight, 40, 1, {}, 0.5, {}},
        {weight, 42, 2, {}, 42.0 / 120, {}},
        {weight, 40, 3, {}, 40.0 / 140, {}},
        {roundWeight, 300, 2, {}, 0.125, {}},
        {lowballWeight, 40, 0, {}, 0.35, {}},
        {lowballWeight, 40, 1, {}, 0.4375, {}},
        {Rule(ParamKind::kNoise), 5, 1, {}, 10, {}},
        {Rule(ParamKind::kNoise), 5, 2, {}, 2, {}},
        {Rule(ParamKind::kNoise), 5, 3, {}, 1, {}},
        {bluff, 3, 1, {}, 1, {}},
        {bluff, 3, 2, {1}, 4, {2}},
        {bluff, 3, 3, {2}, 5, {3}},
        {Rule(ParamKind::kDoubledWhenLeading), 3, 1, {}, 6, {}},
        {Rule(ParamKind::kDoubledWhenLeading), 3, 3, {}, 3, {}},
        {Rule(ParamKind::kHalvedWhenLeading), 61, 1, {}, 30, {}},
        {Rule(ParamKind::kHalvedWhenLeading), 61, 2, {}, 61, {}},
        {Rule(ParamKind::kHalvedQuarteredWhenLeading), 30, 0, {}, 15, {}},
        {Rule(ParamKind::kHalvedQuarteredWhenLeading), 30, 1, {}, 7, {}},
        {Rule(ParamKind::kHalvedQuarteredWhenLeading), 30, 3, {}, 15, {}},
        {shift, 75, 1, {}, 55, {}},
        {shift, 75, 2, {}, 90, {}},
        {shift, 75, 3, {}, 105, {}},
        {Rule(ParamKind::kPercent), 50, 3, {}, 0.5, {}},
        {Rule(ParamKind::kPlain), 7, 3, {}, 7, {}},
        {Rule(ParamKind::kTable), 582, 1, {}, 582, {}},
        // A mood outside 0-3 reads as normal.
        {chance, 25, 7, {}, 25, {}},
    };
    ScriptedRandom random;
    for (const KindCase& c : cases) {
        // Script also restarts the record of requests, so Asked lists what this case drew and
        // nothing from the case before.
        random.Script(c.script);
        const double got = ReadReal(c.rule, c.v, c.mood);
        EXPECT_DOUBLE_EQ(got, c.expect) << "kind " << static_cast<int>(c.rule.kind) << " v " << c.v << " mood " << c.mood;
        // The requests count as part of the result: a read that drew one number too many would
        // shift the answers for whatever draws next from the same source.
        EXPECT_EQ(random.Asked(), c.asked) << "kind " << static_cast<int>(c.rule.kind) << " v " << c.v;
    }
}

// The named getter for each value number of the four indexed groups (none for the opponent
// model's values); the percent getters give a fraction.
using Named = std::function<double(const SeatStrategy&)>;
struct NamedAt {
    int k;
    Named read;
    bool percent;
};

// Rows 1, 3 and 4 to 11 are left out because the agreement test checks them apart, as model values
// and weights. Levels lie in falling order, so level 3 comes first. The raise chance on row 18 is
// read with argument 0, where the other groups pass 3.
std::vector<NamedAt> DrawNamed() {
    std::vector<NamedAt> n = {
        {0, [](const SeatStrategy& s) { return s.GetDrawCheckWeight(); }, false},
        {2, [](const SeatStrategy& s) { return s.GetDrawLooseThreshold(); }, true},
        {12, [](const SeatStrategy& s) { return s.GetDrawCallOnlyChance(); }, false},
        {13, [](const SeatStrategy& s) { return s.GetDrawRaiseMargin(3); }, false},
        {14, [](const SeatStrategy& s) { return s.GetDrawRaiseMargin(2); }, false},
        {15, [](const SeatStrategy& s) { return s.GetDrawRaiseMargin(1); }, false},
        {16, [](const SeatStrategy& s) { return s.GetDrawFairShareNoise(); }, false},
        {17, [](const SeatStrategy& s) { return s.GetDrawPotOddsNoise(); }, false},
        {18, [](const SeatStrategy& s) { return s.GetDrawRaiseChance(0); }, false},
        {19, [](const SeatStrategy& s) { return s.GetDrawRaiseChance(2); }, false},
        {20, [](const SeatStrategy& s) { return s.GetDrawRaiseChance(1); }, false},
        {21, [](const SeatStrategy& s) { return s.GetDrawRaiseDropChance(); }, false},
        {22, [](const SeatStrategy& s) { return s.GetDrawReassessChance(); }, false},
        {23, [](const SeatStrategy& s) { return s.GetDrawBluffFactor(); }, false},
        {24, [](const SeatStrategy& s) { return s.GetDrawRaiseDeterrence(); }, false},
        {25, [](const SeatStrategy& s) { return s.GetDrawBluffSpread(); }, false},
        {58, [](const SeatStrategy& s) { return s.GetDrawGambleChance(); }, false},
        {59, [](const SeatStrategy& s) { return s.GetDrawOpenTrialChance(); }, false},
    };
    // Entries 0 to 31 fill rows 26 to 57, between the bluff spread and the gamble chance. The
    // lambdas run after the loop has ended, so they must capture e by value.
    for (int e = 0; e < 32; ++e) {
        n.push_back({26 + e, [e](const SeatStrategy& s) { return s.GetDrawClassTable(static_cast<std::int16_t>(e)); },
                     false});
    }
    return n;
}

// Lowball has one weight fewer than draw (rows 4 to 10 against 4 to 11), so from the call-only
// chance to the start of the class table each row is one lower than its draw counterpart.
std::vector<NamedAt> LowballNamed() {
    std::vector<NamedAt> n = {
        {0, [](const SeatStrategy& s) { return s.GetLowballCheckWeight(); }, false},
        {2, [](const SeatStrategy& s) { return s.GetLowballLooseThreshold(); }, true},
        {11, [](const SeatStrategy& s) { return s.GetLowballCallOnlyChance(); }, false},
        {12, [](const SeatStrategy& s) { return s.GetLowballRaiseMargin(3); }, false},
        {13, [](const SeatStrategy& s) { return s.GetLowballRaiseMargin(2); }, false},
        {14, [](const SeatStrategy& s) { return s.GetLowballRaiseMargin(1); }, false},
        {15, [](const SeatStrategy& s) { return s.GetLowballFairShareNoise(); }, false},
        {16, [](const SeatStrategy& s) { return s.GetLowballPotOddsNoise(); }, false},
        {17, [](const SeatStrategy& s) { return s.GetLowballRaiseChance(3); }, false},
        {18, [](const SeatStrategy& s) { return s.GetLowballRaiseChance(2); }, false},
        {19, [](const SeatStrategy& s) { return s.GetLowballRaiseChance(1); }, false},
        {20, [](const SeatStrategy& s) { return s.GetLowballRaiseDropChance(); }, false},
        {21, [](const SeatStrategy& s) { return s.GetLowballReassessChance(); }, false},
        {22, [](const SeatStrategy& s) { return s.GetLowballBluffFactor(); }, false},
        {23, [](const SeatStrategy& s) { return s.GetLowballRaiseDeterrence(); }, false},
        {24, [](const SeatStrategy& s) { return s.GetLowballBluffSpread(); }, false},
    };
    // The 69 entries take rows 25 to 93 and close the group; nothing follows them as it does in
    // draw.
    for (int e = 0; e < 69; ++e) {
        n.push_back({25 + e, [e](const SeatStrategy& s) { return s.GetLowballClassTable(static_cast<std::int16_t>(e)); },
                     false});
    }
    return n;
}

// Cincinnati and Criss-Cross share rows 0 to 22. P is pasted into the getter names, so both games
// need the full set of getters under the same naming. The text expands to bare initialisers
// without a final comma, and the caller supplies the outer braces.
#define COMMUNITY_NAMED(P)                                                              \
    {0, [](const SeatStrategy& s) { return s.Get##P##CheckWeight(); }, false},         \
        {2, [](const SeatStrategy& s) { return s.Get##P##LooseThreshold(); }, true},   \
        {8, [](const SeatStrategy& s) { return s.Get##P##CallOnlyChance(); }, false},  \
        {9, [](const SeatStrategy& s) { return s.Get##P##RaiseMargin(3); }, false},    \
        {10, [](const SeatStrategy& s) { return s.Get##P##RaiseMargin(2); }, false},   \
        {11, [](const SeatStrategy& s) { return s.Get##P##RaiseMargin(1); }, false},   \
        {12, [](const SeatStrategy& s) { return s.Get##P##FairShareNoise(); }, false}, \
        {13, [](const SeatStrategy& s) { return s.Get##P##PotOddsNoise(); }, false},   \
        {14, [](const SeatStrategy& s) { return s.Get##P##RaiseChance(3); }, false},   \
        {15, [](const SeatStrategy& s) { return s.Get##P##RaiseChance(2); }, false},   \
        {16, [](const SeatStrategy& s) { return s.Get##P##RaiseChance(1); }, false},   \
        {17, [](const SeatStrategy& s) { return s.Get##P##RaiseDropChance(); }, false},\
        {18, [](const SeatStrategy& s) { return s.Get##P##ReassessChance(); }, false}, \
        {19, [](const SeatStrategy& s) { return s.Get##P##BluffFactor(); }, false},    \
        {20, [](const SeatStrategy& s) { return s.Get##P##RaiseDeterrence(); }, false},\
        {21, [](const SeatStrategy& s) { return s.Get##P##BluffSpread(); }, false},    \
        {22, [](const SeatStrategy& s) { return s.Get##P##ProspectWeight(); }, false}

// Ties a group to its two indexed getters and its list of named ones. firstWeight and lastWeight
// are both inclusive. The counts are written as plain numbers, so they have to be changed by hand
// when a table grows.
struct IndexedGroup {
    StrategyGroup group;
    int count;
    int firstWeight, lastWeight;
    std::function<std::int16_t(const SeatStrategy&, int)> param;
    std::function<double(const SeatStrategy&, int)> weight;
    std::vector<NamedAt> named;
};

std::vector<IndexedGroup> IndexedGroups() {
    std::vector<NamedAt> crissCross = {COMMUNITY_NAMED(CrissCross)};
    // Of the two games that share the macro, Criss-Cross alone has a row 23, so it is added after
    // the shared rows.
    crissCross.push_back({23, [](const SeatStrategy& s) { return s.GetCrissCrossDeclareBothFactor(); }, false});
    std::vector<NamedAt> cincinnati = {COMMUNITY_NAMED(Cincinnati)};
    return {
        {StrategyGroup::kDraw, 60, 4, 11, [](const SeatStrategy& s, int k) { return s.GetDrawParam(k); },
         [](const SeatStrategy& s, int k) { return s.GetDrawWeight(k); }, DrawNamed()},
        {StrategyGroup::kLowball, 94, 4, 10, [](const SeatStrategy& s, int k) { return s.GetLowballParam(k); },
         [](const SeatStrategy& s, int k) { return s.GetLowballWeight(k); }, LowballNamed()},
        {StrategyGroup::kCincinnati, 23, 4, 7, [](const SeatStrategy& s, int k) { return s.GetCincinnatiParam(k); },
         [](const SeatStrategy& s, int k) { return s.GetCincinnatiWeight(k); }, cincinnati},
        {StrategyGroup::kCrissCross, 24, 4, 7, [](const SeatStrategy& s, int k) { return s.GetCrissCrossParam(k); },
         [](const SeatStrategy& s, int k) { return s.GetCrissCrossWeight(k); }, crissCross},
    };
}

TEST(StrategyGetters, IndexedAndNamedGettersAgreeForEveryValueAndMood) {
    ScriptedRandom random;
    // Replayed before each read, so that the indexed and the named getter meet the same answers.
    // The kinds tested above draw two numbers at most, so eight leave room.
    const std::vector<std::int32_t> script = {3, 1, 4, 1, 5, 9, 2, 6};
    for (std::int16_t profile = 1; profile <= 10; ++profile) {
        StrategyGroups groups;
        LoadPersonality(groups, profile);
        for (const IndexedGroup& g : IndexedGroups()) {
            for (std::int16_t mood = 0; mood <= 3; ++mood) {
                const SeatStrategy s(groups, mood);
                const std::int16_t* stored = s.Values(g.group);
                // Records which rows some check has reached. A row that has no named getter and is
                // neither a weight nor a model value stays false and fails at the end.
                std::vector<bool> covered(g.count, false);
                for (const NamedAt& n : g.named) {
                    random.Script(script);
                    const double indexed = g.param(s, n.k);
                    const std::vector<std::int32_t> indexedDraws = random.Asked();
                    random.Script(script);
                    const double named = n.read(s);
                    // For a percent value the indexed getter gives the stored number and the named
                    // one the fraction, such as 50 against 0.5.
                    EXPECT_DOUBLE_EQ(named, n.percent ? indexed * 0.01 : indexed)
                        << "group " << static_cast<int>(g.group) << " k " << n.k << " mood " << mood;
                    EXPECT_EQ(random.Asked(), indexedDraws) << "k " << n.k;
                    covered[n.k] = true;
                }
                for (int k = g.firstWeight; k <= g.lastWeight; ++k) {
                    // The param getter returns a weight as stored in each mood, while the weight
                    // getter applies the mood's scale and Lowball's factor. In mood 0 a stored
                    // Lowball weight of 40 becomes 40 * 0.875 * 0.01 = 0.35.
                    const double scale = g.group == StrategyGroup::kLowball ? 0.875 : 1.0;
                    EXPECT_DOUBLE_EQ(g.weight(s, k), stored[k] * scale * WeightScale(100, mood));
                    EXPECT_EQ(g.param(s, k), stored[k]);
                    covered[k] = true;
                }
                // The opponent model's prior and trust read as stored.
                EXPECT_EQ(g.param(s, 1), stored[1]);
                EXPECT_EQ(g.param(s, 3), stored[3]);
                covered[1] = covered[3] = true;
                for (int k = 0; k < g.count; ++k) EXPECT_TRUE(covered[k]) << "k " << k;
            }
        }
    }
}

TEST(StrategyGetters, ReadOutOfRangeAsZero) {
    StrategyGroups groups;
    LoadPersonality(groups, 1);
    const SeatStrategy s(groups, 0);
    EXPECT_EQ(s.GetDrawParam(60), 0);
    EXPECT_EQ(s.GetDrawParam(-1), 0);
    // Rows 3 and 12 exist, but they lie on either side of draw's weights, 4 to 11, so the weight
    // getter gives 0 for them.
    EXPECT_EQ(s.GetDrawWeight(3), 0.0);
    EXPECT_EQ(s.GetDrawWeight(12), 0.0);
    EXPECT_EQ(s.GetDrawClassRate(32), 0);
    // An entry inside the table reads 1000, which shows that the 0 for entry 32 comes from the
    // range check and not from a getter that gives 0 throughout.
    EXPECT_EQ(s.GetDrawClassRate(28), 1000);
    EXPECT_EQ(s.GetLowballClassRate(69), 0);
    EXPECT_EQ(s.GetLowballClassRate(41), 1000);
    EXPECT_EQ(s.GetLowballWeight(11), 0.0);
    EXPECT_EQ(s.GetCincinnatiParam(23), 0);
    EXPECT_EQ(s.GetCrissCrossParam(24), 0);
    EXPECT_EQ(s.GetCrissCrossWeight(8), 0.0);
    // Classes run from 1 to 6 and the second argument from 2 to 8, so these three calls each miss
    // by one. The two reads after them are rows 41 and 27, stored as 100 and 17.
    EXPECT_EQ(s.GetHoldemStartPrior(0, 4), 0.0);
    EXPECT_EQ(s.GetHoldemStartPrior(7, 4), 0.0);
    EXPECT_EQ(s.GetHoldemStartPrior(3, 9), 0.0);
    EXPECT_DOUBLE_EQ(s.GetHoldemStartPrior(3, 2), 1.0);
    EXPECT_DOUBLE_EQ(s.GetHoldemStartPrior(1, 2), 0.17);
    EXPECT_EQ(s.GetDrawClassTable(-1), 0);
    EXPECT_EQ(s.GetLowballClassTable(69), 0);
    // Cincinnati's loose threshold: the stored number indexed, the fraction by name.
    EXPECT_EQ(s.GetCincinnatiParam(2), 50);
    EXPECT_DOUBLE_EQ(s.GetCincinnatiLooseThreshold(), 0.5);
}

TEST(StrategyGetters, NamedGettersReadTheirOwnValues) {
    StrategyGroups groups;
    LoadPersonality(groups, 1);
    const SeatStrategy s(groups, 0);
    // A sample of each group against profile 1's listed values.
    EXPECT_EQ(s.GetHoldemRaiseTrials(), 5);
    EXPECT_DOUBLE_EQ(s.GetHoldemDrawWeight(), 0.5);
    EXPECT_EQ(s.GetHoldemRaiseMargin(1), 10);
    EXPECT_EQ(s.GetHoldemRaiseMargin(2), 25);
    EXPECT_EQ(s.GetHoldemRaiseMargin(3), 40);
    // -4 is no level, yet it reads the level 3 margin and not 0, unlike the indexed getters when
    // they are out of range.
    EXPECT_EQ(s.GetHoldemRaiseMargin(-4), 40);
    EXPECT_EQ(s.GetHoldemFourFlushFear(), 40);
    EXPECT_DOUBLE_EQ(s.GetOmahaEarlierRaiseWeight(), 0.05);
    EXPECT_DOUBLE_EQ(s.GetOmahaRoundRaiseWeight(), 0.15);
    EXPECT_EQ(s.GetOmahaBoardThreatCut(), 20);
    EXPECT_EQ(s.GetOmahaHiLoLowBonus(), 2);
    EXPECT_DOUBLE_EQ(s.GetOmahaHiLoRoundCallWeight(), 0.15);
    EXPECT_EQ(s.GetStudFirstRoundRaiseGate(), 4);
    EXPECT_EQ(s.GetSplitStudFirstRoundRaiseGate(), 2);
    EXPECT_EQ(s.GetFiveStudBluffSpread(), 30);
    // Lowball's factor applies in mood 0 as well: the stored 50 reads as 0.4375 and not 0.5.
    EXPECT_DOUBLE_EQ(s.GetLowballPatWeight(), 50 * 0.875 * 0.01);
    EXPECT_EQ(s.GetLowballBluffSpread(), 15);
    EXPECT_EQ(s.GetCrissCrossDeclareBothFactor(), 85);
    EXPECT_EQ(s.GetCincinnatiProspectWeight(), 75);
}

}  // namespace
