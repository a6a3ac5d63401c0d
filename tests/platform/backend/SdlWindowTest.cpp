// The SDL2 back end under a virtual X server: a real window opens and shows the black 640 x 480
// view under the menu bar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "BackendTestSupport.h"
#include "platform/win32.h"

using namespace backendtest;

namespace {

// As in Win32, BeginPaint has the background erased with the class brush and marks the area as
// painted, so the empty pair already gives a black view and stops WM_PAINT from coming again.
LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Runs during static initialization, before gtest's main. In the child started for scenario "sdl"
// it becomes the whole program; in the normal test run it returns false at once and the tests go
// on.
const bool childRan = [] {
    if (ChildScenario() != "sdl") return false;
    static const PlatformMenuItem items[] = {{0, 0, "&Game", MF_POPUP}, {1, 1, "&Quit", 0}, {0, 2, "&Help", 0}};
    PlatformRegisterMenu(15104, items, 3);
    WNDCLASS wc{};
    wc.lpfnWndProc = Proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = MAKEINTRESOURCE(15104);
    wc.lpszClassName = "Sdl Test";
    RegisterClassA(&wc);
    // The rectangle starts as the wanted client area and grows by borders, caption and menu bar
    // (TRUE). Left and top may turn negative, so the window size has to be taken as right - left
    // and bottom - top.
    RECT frame{0, 0, 640, 480};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    CreateWindowExA(0, "Sdl Test", "SDL test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 150, 100, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    MSG m;
    // The scripted quit is expected to end the process inside this loop with code 0. Falling out
    // of the loop exits with 98, which the test's check for 0 reports as a failure.
    while (GetMessageA(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    ::_exit(98);
    return true;
}();

TEST(SdlWindow, OpensUnderXvfbAndShowsTheBlackViewUnderTheMenuBar) {
    if (!HaveProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = Scratch() + "/sdl.txt";
    const std::string log = Scratch() + "/sdl.log";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(script) << "at 700 screenshot sdl\nat 900 quit 0\n";
    const ChildResult r = RunChild("sdl",
                                   {{"PLATFORM_VIDEO", "sdl"},
                                    {"PLATFORM_CLOCK", "real"},
                                    {"PLATFORM_INPUT", script},
                                    {"PLATFORM_LOG", log},
                                    {"PLATFORM_CAPTURE", CaptureFolder()}},
                                   true, 120);
    ASSERT_TRUE(r.started);
    std::vector<std::string> lines;
    std::ifstream in(log);
    // Drops the time before the first tab. A line without a tab is kept whole, because npos + 1
    // wraps to 0.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(l.find('\t') + 1));
    // xvfb-run itself failing (no X server could start here) is not a fault of the back end.
    if (lines.empty()) GTEST_SKIP() << "xvfb-run could not start the program (exit code " << r.code << ")";
    ASSERT_TRUE(r.exited);
    ASSERT_EQ(r.code, 0);
    auto find = [&](const std::string& kind) {
        for (const std::string& l : lines)
            if (l.rfind(kind + "\t", 0) == 0) return l;
        return std::string();
    };
    ASSERT_EQ(find("video"), "video\tsdl\t1024x768x8") << "the SDL display did not open";
    const std::string shot = find("screenshot");
    ASSERT_EQ(shot.rfind("screenshot\tsdl.png\t", 0), 0u) << shot;
    int ox = 0, oy = 0;
    ASSERT_EQ(std::sscanf(shot.c_str(), "screenshot\tsdl.png\t%d,%d", &ox, &oy), 2);
    Image img;
    ASSERT_TRUE(ReadPng(CaptureFolder() + "/sdl.png", img));
    ASSERT_EQ(img.width, 1024);
    // Samples every 16th pixel, 40 x 30 points, shifted by the view's origin in the picture.
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) ASSERT_EQ(img.At(ox + x, oy + y), 0u) << x << "," << y;
    EXPECT_EQ(img.At(ox + 600, oy - 10), 0xC0C0C0u) << "the menu bar";
    EXPECT_NE(img.At(ox - 10, oy + 100), 0u) << "outside the window";
}

}  // namespace
