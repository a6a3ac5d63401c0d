#include "opponents/personality/Personality.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/opponents/ScriptedRandom.h"

namespace {

TEST(Personality, CharacterToProfile) {
    EXPECT_EQ(ProfileForCharacter(5, 3), 1);
    EXPECT_EQ(ProfileForCharacter(2, 3), 7);
    EXPECT_EQ(ProfileForCharacter(10, 3), 10);
    // The human takes the tutorial character's profile.
    EXPECT_EQ(ProfileForCharacter(11, 1), 2);
    EXPECT_EQ(ProfileForCharacter(12, 6), 3);
    // A tutorial character past the map reads as character 5.
    EXPECT_EQ(ProfileForCharacter(11, 13), 1);
    EXPECT_EQ(ProfileForCharacter(11, 0), 1);
    EXPECT_EQ(ProfileForCharacter(0, 3), 1);
    EXPECT_EQ(ProfileForCharacter(-1, 3), 1);
}

StrategyGroups Loaded(std::int16_t profile) {
    StrategyGroups g;
    LoadBetSizingParams(g, profile);
    return g;
}

struct BetCase {
    std::int16_t betSizeClass;
    std::int32_t minimum, maximum;
    std::vector<std::int32_t> script;
    std::int32_t expect;
    std::vector<std::int32_t> asked;
};

TEST(Personality, BetSizeBandByBand) {
    // Profile 1, class 1: shares 2, 28, 40, 20, 10.
    const StrategyGroups g = Loaded(1);
    const BetCase cases[] = {
        {1, 25, 250, {1}, 25, {100}},                  // minimum band
        {1, 25, 250, {2, 0}, 25, {100, 4}},            // low band: 25 ... 100
        {1, 25, 250, {29, 3}, 100, {100, 4}},          //
        {1, 25, 250, {30, 0, 0}, 50, {100, 4, 4}},     // middle band: 50 ... 200
        {1, 25, 250, {69, 3, 3}, 200, {100, 4, 4}},    //
        {1, 25, 250, {70, 0}, 125, {100, 6}},          // high band: 125 ... 250
        {1, 25, 250, {89, 5}, 250, {100, 6}},          //
        {1, 25, 250, {90}, 250, {100}},                // maximum band
        {4, 25, 250, {}, 250, {}},                     // class 4: the maximum whatever the draw
        {0, 25, 250, {1}, 25, {100}},                  // class 0 reads as 1
        {3, 25, 250, {0}, 25, {100}},                  // class 3: minimum share 1
        {3, 25, 250, {1, 0}, 25, {100, 4}},            //
        {1, 25, 40, {2, 0}, 25, {100, 0}},             // f below u: the low band gives u
        {1, 25, 40, {30, 0, 0}, 40, {100, 0, 0}},      // and the middle band 2u, held to the maximum
        {1, 25, 40, {70, 0}, 40, {100, 0}},            // the high band 16 + 25, held to the maximum
        {1, 0, 250, {}, 250, {}},                      // no minimum: the maximum
        {1, -5, 250, {}, 250, {}},
    };
    ScriptedRandom random;
    for (const BetCase& c : cases) {
        random.Script(c.script);
        EXPECT_EQ(ChooseBetSize(g.betSizing, c.betSizeClass, c.minimum, c.maximum), c.expect)
            << "class " << c.betSizeClass << " first draw " << (c.script.empty() ? -1 : c.script[0]);
        EXPECT_EQ(random.Asked(), c.asked);
    }
}

TEST(Personality, BetSizesFollowTheCharacters) {
    double mean[11][4] = {};
    for (std::int16_t p = 1; p <= 10; ++p) {
        const StrategyGroups g = Loaded(p);
        for (std::int16_t c = 1; c <= 3; ++c) {
            double sum = 0;
            for (int i = 0; i < 100000; ++i) {
                const std::int32_t bet = ChooseBetSize(g.betSizing, c, 25, 250);
                ASSERT_GE(bet, 25);
                ASSERT_LE(bet, 250);
                sum += bet;
            }
            mean[p][c] = sum / 100000;
        }
        EXPECT_LT(mean[p][1], mean[p][2]) << "profile " << p;
        EXPECT_LT(mean[p][2], mean[p][3]) << "profile " << p;
    }
    for (int big : {3, 4}) {
        for (int small : {2, 6}) EXPECT_GT(mean[big][1], mean[small][1]) << big << " against " << small;
    }
}

struct MoodCase {
    MoodStanding standing;
    std::vector<std::int32_t> script;
    std::int16_t expect;
    std::vector<std::int32_t> asked;
};

TEST(Personality, MoodFromTheStanding) {
    const MoodCase cases[] = {
        {{false, 1, -100000, 10, 5}, {}, 0, {}},
        {{true, 1, -1000, 0, 5}, {}, 0, {}},  // no big bet: no mood
        // Leader 600 ahead, big bet 10, 9 hands left: g = -60, d = 5, lead 12 steps.
        {{true, 1, -600, 10, 9}, {4, 4}, 1, {5, 5}},
        {{true, 1, -80, 10, 9}, {0, 0}, 1, {5, 5}},
        {{true, 1, -40, 10, 9}, {0, 0}, 0, {5, 5}},  // less than one step: never leading
        {{true, 1, 0, 10, 9}, {0, 0}, 0, {5, 5}},    // tied leader
        // Trailing 600 behind: q = 12.
        {{true, 3, 600, 10, 9}, {4, 6, 1}, 3, {5, 7, 3}},
        {{true, 3, 600, 10, 9}, {4, 6, 0}, 2, {5, 7, 3}},
        // Trailing 100 behind: q = 2; the first test fails, the second passes.
        {{true, 2, 100, 10, 9}, {1, 1, 0, 1, 2}, 2, {5, 7, 3, 3, 3}},
        {{true, 2, 100, 10, 9}, {1, 1, 0, 1, 0}, 0, {5, 7, 3, 3, 3}},
        {{true, 2, 100, 10, 9}, {1, 1, 1, 1}, 0, {5, 7, 3, 3}},
        // Less than one step behind: always normal.
        {{true, 2, 40, 10, 9}, {0, 0, 0, 0}, 0, {5, 7, 3, 3}},
        // Hands left below 1 count as 1: d = 1.
        {{true, 2, 30, 10, -2}, {0, 0, 2}, 3, {5, 7, 3}},
    };
    ScriptedRandom random;
    for (const MoodCase& c : cases) {
        random.Script(c.script);
        EXPECT_EQ(ComputeMood(c.standing), c.expect) << "behind " << c.standing.behind;
        EXPECT_EQ(random.Asked(), c.asked) << "behind " << c.standing.behind;
    }
}

}  // namespace
