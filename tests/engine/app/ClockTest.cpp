/*
 * Checks how the game clock turns milliseconds into ticks at 60 a second, rounded down: first as a
 * bare conversion, then through a clock fed with scripted readings, then against the real timer.
 * Now takes one reading and leaves the resulting tick in LastTick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/settings/GameClock.h"
#include "platform/mmsystem.h"

namespace {

TEST(GameClock, SixtyTicksASecondWithoutOverflow) {
    EXPECT_EQ(GameClock::TicksFromMs(0), 0);
    EXPECT_EQ(GameClock::TicksFromMs(16), 0);
    EXPECT_EQ(GameClock::TicksFromMs(17), 1);
    EXPECT_EQ(GameClock::TicksFromMs(1000), 60);
    EXPECT_EQ(GameClock::TicksFromMs(1017), 61);
    EXPECT_EQ(GameClock::TicksFromMs(1000000000), 60000000);
    // 4294967295 * 60 / 1000 is 257698037.7; the product needs more than 32 bits although the
    // result fits in them.
    EXPECT_EQ(GameClock::TicksFromMs(0xFFFFFFFFu), 257698037);
}

// A clock fed from a list of millisecond readings.
struct ScriptedClock : GameClock {
    std::vector<std::uint32_t> readings;
    std::size_t next = 0;
    std::uint32_t ReadMs() override { return readings[next++]; }
};

TEST(GameClock, NowStoresTheReadingAndNeverRunsBackwardsAcrossTheWrap) {
    ScriptedClock clock;
    clock.readings = {1000, 0x80000000u, 0xFFFFFF00u, 0x00000100u, 0x00001000u};
    EXPECT_EQ(clock.Now(), 60);
    EXPECT_EQ(clock.LastMs(), 1000u);
    EXPECT_EQ(clock.LastTick(), 60);
    std::int32_t previous = 60;
    for (int i = 1; i < 5; ++i) {
        const std::int32_t tick = clock.Now();
        EXPECT_GE(tick, previous) << i;
        previous = tick;
    }
    // The last two readings lie past the 32-bit wrap, so 2^32 ms are added before converting.
    EXPECT_EQ(previous, GameClock::TicksFromMs(0x100000000ull + 0x1000));
}

TEST(GameClock, FollowsTheMultimediaTimer) {
    GameClock clock;
    Sleep(1000);
    const std::int32_t tick = clock.Now();
    EXPECT_EQ(tick, GameClock::TicksFromMs(timeGetTime()));
    EXPECT_EQ(tick, clock.LastTick());
}

}  // namespace
