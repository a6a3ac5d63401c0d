#include "client/characters/SpeechTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using client::GestureCode;
using client::SituationGroupOffset;

TEST(SpeechTables, GivenRowsAndTheEdges) {
    struct Row {
        int situation;
        int offset;
    };
    const Row rows[] = {
        {0, 0},     {1, 20},    {2, 40},    {3, 50},    {4, 60},    {5, 65},   {6, 80},
        {7, 95},    {8, 105},   {9, 115},   {10, 120},  {49, 0},    {93, 560}, {100, 400},
        {101, 401}, {117, 417}, {118, 418}, {119, 423}, {188, -1},  {239, 711},
        // outside both tables
        {-1, -1},   {94, -1},   {99, -1},   {240, -1},  {10000, -1}, {-100, -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SituationGroupOffset(row.situation), row.offset) << "situation " << row.situation;
    }
}

TEST(SpeechTables, EachSituationHasAGroupOfItsOwn) {
    // Only 49 shares a group (that of 0), and only 188 has none; all stay within the 1000
    // used-line marks of a character.
    std::set<int> seen;
    for (int s = -5; s < 260; ++s) {
        const int offset = SituationGroupOffset(s);
        const bool tabled = (s >= 0 && s <= 93) || (s >= 100 && s <= 239);
        if (!tabled || s == 188) {
            EXPECT_EQ(offset, -1) << "situation " << s;
            continue;
        }
        ASSERT_GE(offset, 0) << "situation " << s;
        ASSERT_LT(offset, 1000) << "situation " << s;
        if (s == 49) {
            continue;
        }
        EXPECT_TRUE(seen.insert(offset).second) << "situation " << s << " reuses group " << offset;
    }
    EXPECT_EQ(seen.size(), 94u - 1u + 140u - 1u);
}

TEST(SpeechTables, GestureCodes) {
    struct Row {
        int group;
        int line;
        char code;
    };
    const Row rows[] = {
        {10000, 0, 'e'}, {10000, 1, 'm'}, {10000, 2, 0},   // greeting, past its letters
        {10679, 0, 'e'}, {10679, 1, 0},   {10679, 2, 'e'}, // a blank letter is no gesture
        {10680, 0, 'm'}, {10703, 1, 'e'},                  // second part
        {10001, 0, 0},   {10000, -1, 0},                   // no row, bad line
        {11000, 0, 0},   {9999, 0, 0},    {11679, 0, 0},   // another character's groups
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GestureCode(row.group, row.line), row.code) << row.group << " line " << row.line;
    }
}

}  // namespace
