/*
 * Checks the personality tables, where a row is one strategy value and a column is one of ten
 * profiles. The tests compare cells with listed values and bounds, then test relations across rows
 * and columns: shares that add up to 100, runs that climb or fall, and profile 6 playing tighter
 * than profile 3. The index arithmetic depends on the row layout of each group, so moving a row
 * means changing the offsets here. The last test loads the tables into a StrategyGroups and reads
 * them back through SeatStrategy.
 */
#include "opponents/personality/ProfileTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "opponents/personality/Personality.h"
#include "opponents/personality/StrategyGetters.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/personality/ListedValues.h"

namespace {

// Profiles count from 1 and columns from 0, so profile 10 is column 9. The caller must keep index
// below the group's count and profile within 1 to 10.
std::int16_t At(StrategyGroup g, int index, int profile) { return GetProfileTable(g).values[index][profile - 1]; }

// The order matters: the size test pairs this list with its sizes by position, so a new group
// needs an entry at the same place in both.
const StrategyGroup kAllGroups[] = {
    StrategyGroup::kBetSizing,  StrategyGroup::kHoldem,    StrategyGroup::kOmaha,   StrategyGroup::kOmahaHiLo,
    StrategyGroup::kStud,       StrategyGroup::kSplitStud, StrategyGroup::kDraw,    StrategyGroup::kLowball,
    StrategyGroup::kFiveStud,   StrategyGroup::kCincinnati, StrategyGroup::kCrissCross,
};

TEST(ProfileTables, GroupsHaveTheirSizes) {
    const int sizes[] = {kBetSizingParamCount, kHoldemParamCount,    kOmahaParamCount,     kOmahaHiLoParamCount,
                         kStudParamCount,      kSplitStudParamCount, kDrawParamCount,      kLowballParamCount,
                         kFiveStudParamCount,  kCincinnatiParamCount, kCrissCrossParamCount};
    for (int i = 0; i < kStrategyGroupCount; ++i) EXPECT_EQ(GetProfileTable(kAllGroups[i]).count, sizes[i]) << i;
}

TEST(ProfileTables, ListedValuesAreExactAndTheRestWithinBounds) {
    for (const ListedColumn& c : kListedColumns) {
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(At(c.group, c.index, p), c.values[p - 1]) << c.index << " p" << p;
    }
    for (int cls = 1; cls <= 6; ++cls) {
        for (int n = 2; n <= 8; ++n) {
            // The start priors begin at row 27 as six classes of seven values, for n from 2 to 8.
            // Class 3 with n 4 is 27 + 14 + 2 = 43, and the last, class 6 with n 8, is row 68.
            const int i = 27 + 7 * (cls - 1) + n - 2;
            EXPECT_EQ(At(StrategyGroup::kHoldem, i, 1), kStartPriorsOneAndEight[cls - 1][n - 2]);
            EXPECT_EQ(At(StrategyGroup::kHoldem, i, 8), kStartPriorsOneAndEight[cls - 1][n - 2]);
            EXPECT_EQ(At(StrategyGroup::kHoldem, i, 6), kStartPriorsSix[cls - 1][n - 2]);
            EXPECT_EQ(At(StrategyGroup::kHoldem, i, 3), At(StrategyGroup::kHoldem, i, 9));
        }
    }
    for (const ListedBounds& b : kListedBounds) {
        std::set<int> seen;
        EXPECT_EQ(At(b.group, b.index, 1), b.profileOne) << b.name;
        for (int p = 1; p <= 10; ++p) {
            const int v = At(b.group, b.index, p);
            EXPECT_GE(v, b.lowest) << b.name << " p" << p;
            EXPECT_LE(v, b.highest) << b.name << " p" << p;
            seen.insert(v);
        }
        // Each bound is some profile's value.
        EXPECT_TRUE(seen.count(b.lowest)) << b.name;
        EXPECT_TRUE(seen.count(b.highest)) << b.name;
    }
}

TEST(ProfileTables, RulesHoldInEveryProfile) {
    for (int p = 1; p <= 10; ++p) {
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            // Rows 0 to 14 are five bands of three classes, so one class is found on every third
            // row: class 2 (c = 1) sums rows 1, 4, 7, 10 and 13.
            for (int band = 0; band < 5; ++band) sum += At(StrategyGroup::kBetSizing, band * 3 + c, p);
            EXPECT_EQ(sum, 100) << "profile " << p << " class " << c + 1;
        }
        EXPECT_EQ(At(StrategyGroup::kDraw, 0, p), At(StrategyGroup::kLowball, 0, p)) << "check weight, profile " << p;
        for (int n = 2; n <= 8; ++n) {
            for (int cls = 2; cls <= 6; ++cls) {
                const int i = 27 + 7 * (cls - 1) + n - 2;
                // Seven rows back is the same n in the class below, so a prior may stay level from
                // class to class but not drop.
                EXPECT_GE(At(StrategyGroup::kHoldem, i, p), At(StrategyGroup::kHoldem, i - 7, p)) << p << " " << cls;
            }
            // Row 62 starts class 6. Nine profiles hold 100 there; profile 6 is spared the exact
            // check but still has to keep the class order.
            if (p != 6) {
                EXPECT_EQ(At(StrategyGroup::kHoldem, 27 + 35 + n - 2, p), 100);
            }
        }
        // Made hands climb to 1000 (small dips allowed); the lowball draw runs never rise.
        for (int e = 1; e <= 28; ++e) EXPECT_GE(At(StrategyGroup::kDraw, 26 + e, p) + 5, At(StrategyGroup::kDraw, 25 + e, p));
        // Entry e of the draw class table is row 26 + e, so entry 28 is row 54. On the way up an
        // entry may lie up to 5 below the one before it, but this one must be exactly 1000.
        EXPECT_EQ(At(StrategyGroup::kDraw, 26 + 28, p), 1000);
        for (int e = 1; e <= 41; ++e) {
            // Lowball's class table starts one row earlier, at 25, and its climb covers entries 0
            // to 41.
            EXPECT_GE(At(StrategyGroup::kLowball, 25 + e, p) + 5, At(StrategyGroup::kLowball, 24 + e, p));
        }
        EXPECT_EQ(At(StrategyGroup::kLowball, 25 + 41, p), 1000);
        // Each run is compared from first + 1, so entry 50 is not held against 49, nor 59 against
        // 58: a run may start higher than the last one ended. The first element is spelled as
        // std::pair because the type of the list is deduced from it.
        for (auto [first, last] : {std::pair{42, 49}, {50, 58}, {59, 68}}) {
            for (int e = first + 1; e <= last; ++e) {
                EXPECT_LE(At(StrategyGroup::kLowball, 25 + e, p), At(StrategyGroup::kLowball, 24 + e, p)) << p << " " << e;
            }
        }
        // No profile is a copy of profile 1 in any group.
        if (p == 1) continue;
        for (StrategyGroup g : kAllGroups) {
            if (g == StrategyGroup::kBetSizing && (p == 7 || p == 8 || p == 9)) continue;  // listed as profile 1
            const ProfileTable& t = GetProfileTable(g);
            bool differs = false;
            for (int i = 0; i < t.count; ++i) differs = differs || t.values[i][p - 1] != t.values[i][0];
            EXPECT_TRUE(differs) << "group " << static_cast<int>(g) << " profile " << p;
        }
    }
}

// Weights the prior of each class by its share of the 1326 two-card hands, which gives the
// percentage of starting hands the profile plays. The six counts add up to 1326, so priors of 100
// throughout would give 100; class 6 alone at 100 adds 6600 / 1326, about 5.
double HandsPlayed(int profile, int n) {
    static const double kFrequency[6] = {312 / 1326.0, 420 / 1326.0, 166 / 1326.0,
                                         238 / 1326.0, 124 / 1326.0, 66 / 1326.0};
    double share = 0;
    for (int c = 1; c <= 6; ++c) share += kFrequency[c - 1] * At(StrategyGroup::kHoldem, 27 + 7 * (c - 1) + n - 2, profile);
    return share;
}

TEST(ProfileTables, TheCharactersShowInTheNumbers) {
    for (int n = 2; n <= 8; ++n) {
        for (int p = 1; p <= 10; ++p) {
            if (p != 6) {
                EXPECT_LT(HandsPlayed(6, n), HandsPlayed(p, n)) << "profile " << p << " n " << n;
            }
        }
        EXPECT_GT(HandsPlayed(3, n), HandsPlayed(2, n)) << n;
        EXPECT_GT(HandsPlayed(7, n), HandsPlayed(1, n)) << n;
    }
    // Profile 6 against profile 3 in every group: margins at least, raise chances, bluff spreads
    // and draw entries at most.
    struct Rows {
        StrategyGroup group;
        // The levels lie on consecutive rows: Hold'em margins are rows 12 to 14 and its chances 17
        // to 19. The spread is a single row.
        int margins, chances, spread;  // first of three levels; -1 none
    };
    const Rows rows[] = {
        {StrategyGroup::kHoldem, 12, 17, 24},    {StrategyGroup::kOmaha, 9, 14, 21},
        {StrategyGroup::kOmahaHiLo, -1, 10, 17}, {StrategyGroup::kStud, 8, 13, 20},
        {StrategyGroup::kSplitStud, 8, 13, 20},  {StrategyGroup::kDraw, 13, 18, 25},
        {StrategyGroup::kLowball, 12, 17, 24},   {StrategyGroup::kFiveStud, 8, 13, 20},
        {StrategyGroup::kCincinnati, 9, 14, 21}, {StrategyGroup::kCrissCross, 9, 14, 21},
    };
    for (const Rows& r : rows) {
        for (int l = 0; l < 3; ++l) {
            // Omaha Hi-Lo has -1 here, which would index in front of the table if it were used.
            if (r.margins >= 0) {
                EXPECT_GE(At(r.group, r.margins + l, 6), At(r.group, r.margins + l, 3));
            }
            EXPECT_LE(At(r.group, r.chances + l, 6), At(r.group, r.chances + l, 3));
        }
        EXPECT_LE(At(r.group, r.spread, 6), At(r.group, r.spread, 3));
    }
    // Entries 29 to 31 are rows 55 to 57, just after the climb to 1000 ends.
    for (int e = 29; e <= 31; ++e) EXPECT_LE(At(StrategyGroup::kDraw, 26 + e, 6), At(StrategyGroup::kDraw, 26 + e, 3));
    for (int e = 42; e <= 68; ++e) {
        EXPECT_LE(At(StrategyGroup::kLowball, 25 + e, 6), At(StrategyGroup::kLowball, 25 + e, 3)) << e;
    }
    EXPECT_LE(At(StrategyGroup::kHoldem, 6, 6), At(StrategyGroup::kHoldem, 6, 3));
    EXPECT_LE(At(StrategyGroup::kCincinnati, 22, 6), At(StrategyGroup::kCincinnati, 22, 3));
}

TEST(ProfileTables, LoadWritesTheWholeGroupOnlyForAProfile) {
    StrategyGroups groups;
    // The fill makes a stray write visible: after the two refused loads the bytes must still match
    // the copy.
    std::memset(static_cast<void*>(&groups), 0x5A, sizeof groups);
    const StrategyGroups before = groups;
    LoadPersonality(groups, 11);
    LoadPersonality(groups, -1);
    EXPECT_EQ(std::memcmp(&groups, &before, sizeof groups), 0);

    for (std::int16_t p = 1; p <= 10; ++p) {
        LoadPersonality(groups, p);
        const SeatStrategy s(groups, 0);
        for (StrategyGroup g : kAllGroups) {
            const ProfileTable& t = GetProfileTable(g);
            for (int i = 0; i < t.count; ++i) ASSERT_EQ(s.Values(g)[i], t.values[i][p - 1]);
        }
    }

    // Profile 0 draws a profile inside each load.
    ScriptedRandom random({2, 5});
    // Draws count from 0, so a drawn 2 means profile 3 and a drawn 5 means profile 6. Each load
    // draws for itself, so two groups loaded with profile 0 can come from different profiles.
    LoadDrawParams(groups, 0);
    LoadLowballParams(groups, 0);
    EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{10, 10}));
    EXPECT_EQ(groups.draw[0], At(StrategyGroup::kDraw, 0, 3));
    EXPECT_EQ(groups.draw[59], At(StrategyGroup::kDraw, 59, 3));
    EXPECT_EQ(groups.lowball[93], At(StrategyGroup::kLowball, 93, 6));
}

}  // namespace
