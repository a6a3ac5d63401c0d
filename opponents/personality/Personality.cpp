/*
 * Fills a seat's strategy groups from the profile tables and makes the random choices of bet
 * amount and tournament mood. ProfileForCharacter yields a profile number for the loaders, which
 * copy that column of a group's table into the caller's StrategyGroups. ChooseBetSize works from
 * the betSizing shares, so that group has to be loaded before it is called. ComputeMood stands
 * apart and depends only on the standing passed in and its draws.
 */
#include "opponents/personality/Personality.h"

#include "engine/core/DebugTrace.h"
#include "engine/settings/Random.h"
#include "opponents/personality/ProfileTables.h"

namespace {

void LoadGroup(StrategyGroup group, std::int16_t* values, std::int16_t profile) {
    if (profile == 0) profile = static_cast<std::int16_t>(Random(10) + 1);
    if (profile < 1 || profile > kProfileCount) return;
    const ProfileTable& table = GetProfileTable(group);
    // The row count comes from the table, so the target array must hold at least table.count
    // values. Profiles count from 1 and columns from 0, hence profile - 1.
    for (int i = 0; i < table.count; ++i) values[i] = table.values[i][profile - 1];
}

// Row order of the shares: minimum, low, middle, high, maximum, each for classes 1-3.
std::int16_t Share(const std::int16_t* betSizing, int band, int betSizeClass) {
    // Band 2 (middle) for class 3 reads index 2 * 3 + 3 - 1 = 8.
    return betSizing[band * 3 + betSizeClass - 1];
}

// Random(n) for a count that may exceed what a draw takes.
std::int32_t DrawBelow(std::int64_t n) { return Random(n > INT16_MAX ? INT16_MAX : static_cast<std::int32_t>(n)); }

}  // namespace

void LoadBetSizingParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kBetSizing, g.betSizing, profile);
}
void LoadHoldemParams(StrategyGroups& g, std::int16_t profile) { LoadGroup(StrategyGroup::kHoldem, g.holdem, profile); }
void LoadOmahaParams(StrategyGroups& g, std::int16_t profile) { LoadGroup(StrategyGroup::kOmaha, g.omaha, profile); }
void LoadOmahaHiLoParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kOmahaHiLo, g.omahaHiLo, profile);
}
void LoadStudParams(StrategyGroups& g, std::int16_t profile) { LoadGroup(StrategyGroup::kStud, g.stud, profile); }
void LoadSplitStudParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kSplitStud, g.splitStud, profile);
}
void LoadDrawParams(StrategyGroups& g, std::int16_t profile) { LoadGroup(StrategyGroup::kDraw, g.draw, profile); }
void LoadLowballParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kLowball, g.lowball, profile);
}
void LoadFiveStudParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kFiveStud, g.fiveStud, profile);
}
void LoadCincinnatiParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kCincinnati, g.cincinnati, profile);
}
void LoadCrissCrossParams(StrategyGroups& g, std::int16_t profile) {
    LoadGroup(StrategyGroup::kCrissCross, g.crissCross, profile);
}

// Profile 0 is passed on unresolved, so each group draws its own profile and the seat can end up
// with a mixture. To get one random character throughout, draw the number before calling.
void LoadPersonality(StrategyGroups& g, std::int16_t profile) {
    LoadBetSizingParams(g, profile);
    LoadHoldemParams(g, profile);
    LoadOmahaParams(g, profile);
    LoadOmahaHiLoParams(g, profile);
    LoadStudParams(g, profile);
    LoadSplitStudParams(g, profile);
    LoadDrawParams(g, profile);
    LoadLowballParams(g, profile);
    LoadFiveStudParams(g, profile);
    LoadCincinnatiParams(g, profile);
    LoadCrissCrossParams(g, profile);
}

std::int16_t ProfileForCharacter(std::int32_t characterId, std::int32_t tutorialCharacter) {
    static const std::int16_t kProfileOfCharacter[10] = {2, 7, 6, 5, 1, 3, 4, 8, 9, 10};
    if (characterId > 10) {
        // The tutorial commands can name characters past the map; those read as the default.
        if (tutorialCharacter < 1 || tutorialCharacter > 10) {
            DebugTraceF("personality: tutorial character %d taken as 5\n", static_cast<int>(tutorialCharacter));
            tutorialCharacter = 5;
        }
        characterId = tutorialCharacter;
    }
    // Ids above 10 were replaced above, so this catches ids of 0 or less.
    if (characterId < 1 || characterId > 10) return 1;
    return kProfileOfCharacter[characterId - 1];
}

std::int32_t ChooseBetSize(const std::int16_t betSizing[kBetSizingParamCount], std::int16_t betSizeClass,
                           std::int32_t minimum, std::int32_t maximum) {
    const std::int64_t u = minimum;
    const std::int64_t m = maximum;
    // End of the low band, 40% of the maximum; 64-bit because 4 * m can pass the 32-bit range.
    const std::int64_t f = 4 * m / 10;
    // Leaves before any draw, and keeps a zero minimum away from the divisions below.
    if (betSizeClass == kBetSizeMaximum || u <= 0) return maximum;
    const int c = betSizeClass >= 1 && betSizeClass <= 3 ? betSizeClass : 1;
    // One draw is walked through the bands, each failed test taking its share off r, so the order
    // of the tests matters. With shares 2, 28, 40, 20 a draw of 35 becomes 33, then 5, and lands
    // in the middle band. Whatever the four shares leave over keeps the maximum.
    std::int32_t r = Random(100);
    std::int64_t amount = m;
    if (r < Share(betSizing, 0, c)) {
        amount = u;
    } else if ((r -= Share(betSizing, 0, c)) < Share(betSizing, 1, c)) {
        amount = u * (DrawBelow(f / u) + 1);
    } else if ((r -= Share(betSizing, 1, c)) < Share(betSizing, 2, c)) {
        const std::int64_t k = f / u;
        // Adding two draws favours the centre of the band: for 2 to 20, f is 8 and k is 4, giving
        // 4 to 16 with 10 the likeliest.
        const std::int32_t first = DrawBelow(k);
        const std::int32_t second = DrawBelow(k);
        amount = u * (first + second + 2);
    } else if ((r -= Share(betSizing, 2, c)) < Share(betSizing, 3, c)) {
        amount = f + u * (DrawBelow((m - f) / u) + 1);
    }
    // The middle and high bands can pass the maximum when it is below two and a half minimums.
    return static_cast<std::int32_t>(amount > m ? m : amount);
}

std::int16_t ComputeMood(const MoodStanding& s) {
    if (!s.tournament || s.bigBet == 0) return 0;
    // The gap in whole big bets; dividing it by d makes the same gap weigh more as hands run out.
    const std::int32_t g = s.behind / s.bigBet;
    const std::int32_t h = s.handsLeft < 1 ? 1 : s.handsLeft;
    const std::int32_t d = h / 2 + 1;
    if (s.place == 1) {
        const std::int32_t a = Random(5);
        const std::int32_t b = Random(5);
        // A lead of 30 big bets with 10 hands left gives 30 / 6 = 5, so a sum of 0-4 means
        // leading. Level cash gives 0 and stays normal.
        return a + b < -g / d ? 1 : 0;
    }
    const std::int32_t q = g / d;
    // Separate statements fix which draw comes first; inside one sum the compiler could choose.
    const std::int32_t a = Random(5);
    const std::int32_t b = Random(7);
    if (a + b < q) return Random(3) != 0 ? 3 : 2;
    const std::int32_t c = Random(3);
    const std::int32_t e = Random(3);
    // Second, milder chance for a seat that missed the first test. The sum is at most 4, so a q of
    // 5 or more always passes here and gives chasing or normal.
    if (c + e < q) return Random(3) != 0 ? 2 : 0;
    return 0;
}
