/*
 * Checks that what is stored for a seat stays until a reset, except the street marker that a new
 * hand clears. A fresh entry is neutral: -1 for the street, 1.0 for the factors. The entries
 * outlive a test, so it resets them before and after use.
 */
#include "opponents/community/CommunitySeatMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(CommunitySeatMemory, EntriesPersistPerSeatAndStartNeutral) {
    ResetCommunitySeatMemory();
    const CommunitySeatMemory& fresh = GetCommunitySeatMemory(3);
    EXPECT_EQ(fresh.lastBoardCount, -1);
    EXPECT_EQ(fresh.handFactor, 1.0);
    EXPECT_EQ(fresh.opponentFactor[7], 1.0);
    EXPECT_EQ(fresh.threeFlushFear, 1.0);

    GetCommunitySeatMemory(3).lastBoardCount = 4;
    GetCommunitySeatMemory(3).plan = PLAN_RAISE_2;
    GetCommunitySeatMemory(3).handFactor = 1.3;
    EXPECT_EQ(GetCommunitySeatMemory(3).plan, PLAN_RAISE_2);
    EXPECT_EQ(GetCommunitySeatMemory(2).plan, PLAN_NONE);
    // A new hand clears only the street marker.
    StartCommunitySeatHand(3);
    EXPECT_EQ(GetCommunitySeatMemory(3).lastBoardCount, -1);
    EXPECT_EQ(GetCommunitySeatMemory(3).handFactor, 1.3);
    // Seat numbers outside 0-7 share nothing with a seat.
    GetCommunitySeatMemory(8).plan = PLAN_LOCK;
    StartCommunitySeatHand(-1);
    // The plan just written through 8 must not show through 9 either.
    EXPECT_EQ(GetCommunitySeatMemory(9).plan, PLAN_NONE);
    ResetCommunitySeatMemory();
    EXPECT_EQ(GetCommunitySeatMemory(3).plan, PLAN_NONE);
}

}  // namespace
