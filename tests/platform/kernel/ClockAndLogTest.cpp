// The virtual clock and the platform log.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "KernelTestSupport.h"
#include "platform/mmsystem.h"
#include "platform/win32.h"

namespace {

TEST(VirtualClock, StartsHighAndMovesOnlyWhenSleeping) {
    DWORD start = timeGetTime();
    EXPECT_GE(start, 10'000'000u);
    EXPECT_EQ(GetTickCount(), start);

    // Work without sleeping lets no time pass.
    volatile unsigned spin = 0;
    // The volatile counter keeps the loop from being optimised away, so real time does pass
    // between the two readings.
    for (int i = 0; i < 2'000'000; ++i) spin = spin + 1;
    EXPECT_EQ(timeGetTime(), start);

    Sleep(0);
    EXPECT_EQ(timeGetTime(), start);
    Sleep(10);
    EXPECT_EQ(timeGetTime(), start + 10);
    Sleep(1);
    EXPECT_EQ(timeGetTime(), start + 11);

    DWORD last = timeGetTime();
    // Each step is measured from the reading before it, so one wrong step fails once and not in
    // all that follow.
    for (DWORD step : {0u, 7u, 1u, 250u, 3u}) {
        Sleep(step);
        EXPECT_EQ(timeGetTime(), last + step);
        last = timeGetTime();
    }
}

// The join puts the helper's Sleep(30) wholly before the second reading; an unchanged clock
// therefore means the sleep did not count.
TEST(VirtualClock, OnlyTheProgramThreadMovesIt) {
    DWORD start = timeGetTime();
    std::thread helper([] { Sleep(30); });
    helper.join();
    EXPECT_EQ(timeGetTime(), start);
}

TEST(PlatformLog, WritesTimeKindAndFieldsOneLineEach) {
    kerneltest::ForgetLog();
    DWORD before = timeGetTime();
    PlatformLogEvent("msgbox", "Caption\tfirst line\nsecond line\tOK");
    Sleep(40);
    PlatformLogEvent("room", "9008");
    PlatformLogEvent("title", nullptr);

    auto lines = kerneltest::LogLines();
    // Three events make three lines because the newline inside the first is written as a backslash
    // and n, while its tabs stay as field separators.
    ASSERT_EQ(lines.size(), 3u);
    // The time column is milliseconds since the program started.
    std::string t0 = std::to_string(before - 10'000'000u);
    // The last two events share this time, as no sleep lies between them.
    std::string t1 = std::to_string(before + 40 - 10'000'000u);
    EXPECT_EQ(lines[0], t0 + "\tmsgbox\tCaption\tfirst line\\nsecond line\tOK");
    EXPECT_EQ(lines[1], t1 + "\troom\t9008");
    EXPECT_EQ(lines[2], t1 + "\ttitle\t");
}

}  // namespace
