// A whole run driven by a PLATFORM_INPUT file: steps fall due while the program sleeps on the
// virtual clock, bad lines are reported, and "quit" ends the process at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "BackendTestSupport.h"
#include "platform/win32.h"

using namespace backendtest;

namespace {

// The child: a main window, then one long sleep that the script's steps must interrupt.
const bool childRan = [] {
    // Runs while the program's globals are initialised. In the ordinary test process the scenario
    // differs and the constant just becomes false; in the child the lambda ends in `_exit`, so the
    // process never goes on to run tests.
    if (ChildScenario() != "sleeper") return false;
    ShowPlainMainWindow("Sleeper");
    // Far longer than the script needs: its quit falls due at 2000 of these 60000 ms. Exit code 99
    // therefore means the sleep ran out without the script ending the process.
    Sleep(60000);
    ::_exit(99);
    return true;
}();

TEST(ScriptFile, StepsFallDueDuringASleepAndQuitEndsTheProcessAtOnce) {
    const std::string script = Scratch() + "/sleeper.txt";
    const std::string log = Scratch() + "/sleeper.log";
    std::ofstream(script) << "# a comment\n"
                             "at 1000 screenshot early   # after a blank, a comment too\n"
                             "at 1500 jump 3 4\n"
                             "answer maybe\n"
                             // Numbers out of range are errors of their lines, and the run goes on.
                             "at 99999999999999999999 close\n"
                             "at 4294967396 screenshot wrapped\n"
                             "key F99999999999\n"
                             "quit 99999999999\n"
                             "at 1200 click 2147483647 -2147483648\n"  // clamped, not an error
                             "at 2000 quit 3\n"
                             "at 3000 screenshot late\n";
    const ChildResult r = RunChild("sleeper",
                                   {{"PLATFORM_VIDEO", "headless"},
                                    {"PLATFORM_CLOCK", "virtual"},
                                    {"PLATFORM_INPUT", script},
                                    {"PLATFORM_LOG", log},
                                    {"PLATFORM_CAPTURE", CaptureFolder()}},
                                   false, 60);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 3);
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Gives the first log line that holds the text, or an empty string when none does; comparing
    // with "" below thus tests for presence or absence.
    auto find = [&](const std::string& what) {
        for (const std::string& l : lines)
            if (l.find(what) != std::string::npos) return l;
        return std::string();
    };
    EXPECT_EQ(find("\tscreenshot\t"), "1000\tscreenshot\tearly.png\t4,22");
    EXPECT_EQ(find("\texit\t"), "2000\texit\t3\tquit");
    EXPECT_EQ(find("late.png"), "");
    EXPECT_NE(find("line 3: unknown step \"jump\""), "");
    EXPECT_NE(find("line 4: \"answer\" needs yes, no, ok, cancel or retry"), "");
    EXPECT_NE(find("line 5: \"at\" needs a time in milliseconds (0-2147483647)"), "");
    EXPECT_NE(find("line 6: \"at\" needs a time in milliseconds (0-2147483647)"), "");
    EXPECT_NE(find("line 7: \"key\" needs one key"), "");
    EXPECT_NE(find("line 8: \"quit\" takes at most an exit code (0-255)"), "");
    EXPECT_EQ(find("line 9"), "");
    // 4294967396 is 2^32 + 100, so a time cut to 32 bits would come out as 100 ms and take this
    // screenshot.
    EXPECT_EQ(find("wrapped.png"), "");
    EXPECT_EQ(::access((CaptureFolder() + "/early.png").c_str(), R_OK), 0);
}

}  // namespace

namespace {

// The child: exit code 0 when the screen looks as PLATFORM_SCREEN says.
const bool screenChildRan = [] {
    // Only the prefix is matched, because the values the child has to find follow it in the
    // scenario's name.
    if (ChildScenario().rfind("screen:", 0) != 0) return false;
    int w = 0, h = 0, bits = 0, palette = 0, size = 0;
    std::sscanf(ChildScenario().c_str(), "screen:%d:%d:%d:%d:%d", &w, &h, &bits, &palette, &size);
    const HDC dc = GetDC(nullptr);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // RC_PALETTE is a bit mask, so both sides are reduced to true or false before they are
    // compared. The work area has to reach the full width and height of the screen.
    const bool ok = GetDeviceCaps(dc, HORZRES) == w && GetDeviceCaps(dc, VERTRES) == h && GetDeviceCaps(dc, BITSPIXEL) == bits &&
                    ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0) == (palette != 0) && GetDeviceCaps(dc, SIZEPALETTE) == size &&
                    GetSystemMetrics(SM_CXSCREEN) == w && work.right == w && work.bottom == h;
    ReleaseDC(nullptr, dc);
    ::_exit(ok ? 0 : 1);
    return true;
}();

struct ScreenCase {
    const char* value;
    const char* expected;  // width:height:bits:palette:size of the palette
};

class Screen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screen, DeviceCapsAndMetricsFollowThePlatformScreenSwitch) {
    // The child does the comparing, since the switch acts on its own environment; for "800x600x24"
    // its scenario is "screen:800:600:24:0:0", and exit code 0 means everything matched.
    const ChildResult r = RunChild(std::string("screen:") + GetParam().expected,
                                   {{"PLATFORM_VIDEO", "headless"}, {"PLATFORM_SCREEN", GetParam().value}}, false, 60);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0) << GetParam().value;
}

// A value without a depth gets 8 bits, and one that is no size at all, "huge", gives 1024 x 768 at
// 8 bits. The palette has 2^bits entries at 4 and 8 bits and none at 24.
INSTANTIATE_TEST_SUITE_P(Values, Screen,
                         ::testing::Values(ScreenCase{"", "1024:768:8:1:256"}, ScreenCase{"800x600x24", "800:600:24:0:0"},
                                           ScreenCase{"640x480x4", "640:480:4:1:16"}, ScreenCase{"1280x1024", "1280:1024:8:1:256"},
                                           ScreenCase{"huge", "1024:768:8:1:256"}));

}  // namespace
