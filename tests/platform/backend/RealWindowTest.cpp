// The real window, seen from outside the program on a virtual X server of the test's own: its size
// and title, the pixels it shows, clicks through it to the windows of the desktop, the window
// manager's close, full screen and resizing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BackendTestSupport.h"
#include "XServerProbe.h"
#include "platform/backend/ViewFit.h"
#include "platform/win32.h"

extern char** environ;

using namespace backendtest;

namespace {

constexpr std::uint32_t kGreen = 0x00A000, kRed = 0xC80000, kMenuGrey = 0xC0C0C0;
constexpr std::uint32_t kDesktopBlue = 0x204060, kCaptionBlue = 0x000080;

void Probe(const std::string& what) { PlatformLogEvent("probe", what.c_str()); }

void Paint(HWND hwnd, COLORREF colour) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(dc, &r, b);
    DeleteObject(b);
    EndPaint(hwnd, &ps);
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    static int clicks = 0;
    switch (msg) {
    case WM_PAINT: Paint(hwnd, RGB(0, 160, 0)); return 0;
    case WM_LBUTTONDOWN:
        Probe("main " + std::to_string(static_cast<short>(LOWORD(lp))) + " " + std::to_string(static_cast<short>(HIWORD(lp))));
        if (++clicks == 2) SetWindowTextA(hwnd, "Renamed by the program");
        return 0;
    case WM_CLOSE:
        Probe("main close");
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: Paint(hwnd, RGB(200, 0, 0)); return 0;
    case WM_LBUTTONDOWN: {
        RECT r;
        GetWindowRect(hwnd, &r);
        Probe("popup " + std::to_string(LOWORD(lp)) + " " + std::to_string(HIWORD(lp)) + " at " + std::to_string(r.left) + "," +
              std::to_string(r.top));
        return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

// Reports the size of the message box that is up, from a hidden window's timer.
LRESULT TimerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        KillTimer(hwnd, 1);
        RECT r;
        GetClientRect(GetActiveWindow(), &r);
        Probe("box " + std::to_string(r.right) + " " + std::to_string(r.bottom));
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void AddClass(const char* name, WNDPROC proc, int menu) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = menu ? MAKEINTRESOURCE(menu) : nullptr;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

[[noreturn]] void RunLoop() {
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    ::_exit(0);
}

// The scenarios run as children of the test: "window" a 640 x 480 main window at 150,100 with a
// popup that lies partly outside it; "fullscreen" the main window maximised; "box" a message box
// before any main window.
const bool childRan = [] {
    const std::string scenario = ChildScenario();
    if (scenario != "window" && scenario != "fullscreen" && scenario != "box") return false;
    static const PlatformMenuItem items[] = {{0, 0, "&Game", MF_POPUP}, {1, 1, "&Quit", 0}, {0, 2, "&Help", 0}};
    PlatformRegisterMenu(15104, items, 3);
    if (scenario == "box") {
        AddClass("Probe Timer", TimerProc, 0);
        HWND hidden = CreateWindowExA(0, "Probe Timer", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetTimer(hidden, 1, 300, nullptr);
        MessageBoxA(nullptr, "Please insert the disc and try again.", "Probe box", MB_OK | MB_ICONERROR);
        ::_exit(0);
    }
    AddClass("Probe Main", MainProc, 15104);
    AddClass("Probe Popup", PopupProc, 0);
    RECT frame{0, 0, 640, 480};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | (scenario == "fullscreen" ? WS_MAXIMIZE : 0u);
    HWND main = CreateWindowExA(0, "Probe Main", "SDL test", style, 150, 100, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(main, &client);
    Probe("client " + std::to_string(client.right) + " " + std::to_string(client.bottom));
    if (scenario == "window")
        CreateWindowExA(0, "Probe Popup", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 700, 560, 200, 100, main, nullptr, nullptr, nullptr);
    RunLoop();
}();

// One run of a scenario in a real window on its own X server.
struct RealRun {
    std::unique_ptr<VirtualX> x;
    std::unique_ptr<XProbe> probe;
    std::string log;
    int pid = 0;
    XTop top;

    bool Start(const std::string& scenario, int screenW, int screenH, const std::string& script = "") {
        x = std::make_unique<VirtualX>(screenW, screenH);
        if (!x->Running()) return false;
        probe = std::make_unique<XProbe>(x->Display());
        log = Scratch() + "/" + scenario + ".log";
        std::remove(log.c_str());
        std::map<std::string, std::string> env{{"DISPLAY", x->Display()},
                                               {"PLATFORM_VIDEO", "sdl"},
                                               {"PLATFORM_CLOCK", "real"},
                                               {"PLATFORM_LOG", log},
                                               {"PLATFORM_CAPTURE", CaptureFolder()},
                                               {"SDL_AUDIODRIVER", "dummy"}};
        if (!script.empty()) {
            const std::string path = Scratch() + "/" + scenario + ".txt";
            std::ofstream(path) << script;
            env["PLATFORM_INPUT"] = path;
        }
        pid = StartChild(scenario, env, false);
        return pid > 0;
    }
    // Waits until the screen shows `colour` at a point of the real window.
    bool WaitForPixel(int x0, int y0, std::uint32_t colour, Image& screen, int ms = 10000) {
        for (int waited = 0; waited <= ms; waited += 100) {
            if (probe->WaitForTopWindow(top, 100) && probe->Screen(screen) && At(screen, x0, y0) == colour)
                return true;
            usleep(100 * 1000);
        }
        return false;
    }
    // A pixel of the real window; off the screen an impossible colour.
    std::uint32_t At(const Image& screen, int x0, int y0) const {
        const int x = top.x + x0, y = top.y + y0;
        return x >= 0 && y >= 0 && x < screen.width && y < screen.height ? screen.At(x, y) : 0xFF000000u;
    }
    ~RealRun() {
        if (pid > 0) WaitChild(pid, 0);
    }
};

TEST(RealWindow, ShowsTheMainWindowAloneWithItsTitleAndPassesClicksAndTheCloseOn) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    RealRun run;
    ASSERT_TRUE(run.Start("window", 1280, 1024, "at 500 screenshot sdl_view\n")) << "Xvfb did not start";
    ASSERT_TRUE(run.probe->Connected()) << "libX11 cannot reach " << run.x->Display();
    Image screen;
    ASSERT_TRUE(run.WaitForPixel(5, 24, kGreen, screen)) << "the client area never showed";
    // The popup may reach the screen a frame after the client area.
    ASSERT_TRUE(run.WaitForPixel(540, 450, kRed, screen)) << "the moved popup never showed";

    // Menu bar and client area only, at the main window's size, with the program's title.
    EXPECT_EQ(run.top.width, 640);
    EXPECT_EQ(run.top.height, 19 + 480);
    EXPECT_EQ(run.top.title, "SDL test");
    EXPECT_EQ(run.At(screen, 600, 10), kMenuGrey) << "the menu bar on the top row";
    EXPECT_EQ(run.At(screen, 5, 19), kGreen) << "the client area right under it";
    EXPECT_EQ(run.At(screen, 635, 19 + 5), kGreen);
    EXPECT_EQ(run.At(screen, 5, 498), kGreen);
    // The popup at 700,560 on the desktop reached 100 pixels past the main window's client area
    // (ending at 794,621): it shows moved inside, its bottom-right corner on the view's.
    EXPECT_EQ(run.At(screen, 540, 450), kRed);
    EXPECT_EQ(run.At(screen, 639, 498), 0u) << "the popup's border";
    EXPECT_EQ(run.At(screen, 438, 450), kGreen) << "left of the moved popup";
    int desktop = 0, caption = 0;
    for (int y = 0; y < run.top.height; ++y)
        for (int x = 0; x < run.top.width; ++x) {
            const std::uint32_t p = run.At(screen, x, y);
            desktop += p == kDesktopBlue;
            caption += p == kCaptionBlue;
        }
    EXPECT_EQ(desktop, 0) << "pixels of the drawn desktop";
    EXPECT_EQ(caption, 0) << "pixels of a drawn caption";

    // The layer's screenshot is still the whole desktop, and the same picture as headless.
    Image shot;
    ASSERT_FALSE(WaitForLogLine(run.log, "screenshot\tsdl_view.png", 5000).empty());
    ASSERT_TRUE(ReadPng(CaptureFolder() + "/sdl_view.png", shot));
    const std::string headlessLog = Scratch() + "/headless.log", headlessScript = Scratch() + "/headless.txt";
    std::ofstream(headlessScript) << "at 500 screenshot headless_view\nat 600 quit\n";
    const ChildResult headless = RunChild("window",
                                          {{"PLATFORM_VIDEO", "headless"},
                                           {"PLATFORM_CLOCK", "virtual"},
                                           {"PLATFORM_INPUT", headlessScript},
                                           {"PLATFORM_LOG", headlessLog},
                                           {"PLATFORM_CAPTURE", CaptureFolder()}},
                                          false, 60);
    ASSERT_TRUE(headless.exited);
    Image headlessShot;
    ASSERT_TRUE(ReadPng(CaptureFolder() + "/headless_view.png", headlessShot));
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    EXPECT_TRUE(shot.rgb == headlessShot.rgb) << "the SDL screenshot differs from the headless one";

    // Clicks reach the window under them on the desktop: the main window at its client point, the
    // moved popup at its own, its place on the desktop unchanged.
    ASSERT_TRUE(run.probe->CanSendInput()) << "libXtst is missing (scripts/deps.sh installs it)";
    run.probe->Click(run.top.x + 320, run.top.y + 19 + 240);
    EXPECT_EQ(WaitForLogLine(run.log, "probe\tmain", 5000), "probe\tmain 320 240");
    run.probe->Click(run.top.x + 451, run.top.y + 410);
    EXPECT_EQ(WaitForLogLine(run.log, "probe\tpopup", 5000), "probe\tpopup 10 10 at 700,560");
    // The second click on the main window renames it; the real title follows.
    run.probe->Click(run.top.x + 100, run.top.y + 100);
    std::string title;
    for (int i = 0; i < 100 && title != "Renamed by the program"; ++i, usleep(50 * 1000)) {
        const std::vector<XTop> tops = run.probe->MappedTopWindows();
        if (!tops.empty()) title = tops.front().title;
    }
    EXPECT_EQ(title, "Renamed by the program");

    // The window manager's close button closes the main window.
    run.probe->RequestClose(run.top.id);
    EXPECT_FALSE(WaitForLogLine(run.log, "probe\tmain close", 5000).empty());
    const ChildResult r = WaitChild(run.pid, 20);
    run.pid = 0;
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
}

TEST(RealWindow, AResizeScalesTheViewWithItsAspectKept) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    RealRun run;
    ASSERT_TRUE(run.Start("window", 1600, 1200)) << "Xvfb did not start";
    Image screen;
    ASSERT_TRUE(run.WaitForPixel(5, 24, kGreen, screen));
    struct Case {
        int w, h;
    };
    // Twice the view fits (and is used) in the first; only a fraction in the second.
    for (const Case c : {Case{1400, 1100}, Case{320, 400}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        run.probe->MoveResize(run.top.id, 0, 0, c.w, c.h);
        const platform::PixelRect place = platform::FitView(640, 499, c.w, c.h);
        int mx = 0, my = 0;
        platform::ViewToWindow(place, 640, 499, 20, 100, mx, my);
        ASSERT_TRUE(run.WaitForPixel(mx + 1, my + 1, kGreen, screen)) << "the view was not redrawn scaled";
        EXPECT_EQ(run.top.width, c.w);
        int x = 0, y = 0;
        platform::ViewToWindow(place, 640, 499, 600, 8, x, y);
        EXPECT_EQ(run.At(screen, x, y), kMenuGrey);
        platform::ViewToWindow(place, 640, 499, 540, 450, x, y);
        EXPECT_EQ(run.At(screen, x, y), kRed);
        // The bars beside the view are black.
        if (place.y > 0) {
            EXPECT_EQ(run.At(screen, c.w / 2, place.y - 1), 0u);
        }
        if (place.x > 0) {
            EXPECT_EQ(run.At(screen, place.x - 1, c.h / 2), 0u);
        }
    }
    // A click lands where the scaled view shows it: client 320,240 of the main window.
    run.probe->MoveResize(run.top.id, 0, 0, 1400, 1100);
    const platform::PixelRect place = platform::FitView(640, 499, 1400, 1100);
    int x = 0, y = 0;
    platform::ViewToWindow(place, 640, 499, 320, 19 + 240, x, y);
    ASSERT_TRUE(run.WaitForPixel(x, y, kGreen, screen));
    run.probe->Click(run.top.x + x, run.top.y + y);
    EXPECT_EQ(WaitForLogLine(run.log, "probe\tmain", 5000), "probe\tmain 320 240");
}

TEST(RealWindow, AMaximisedMainWindowFillsTheScreenScaledByAWholeFactor) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    RealRun run;
    ASSERT_TRUE(run.Start("fullscreen", 2048, 1536)) << "Xvfb did not start";
    const std::string client = WaitForLogLine(run.log, "probe\tclient", 10000);
    int cw = 0, ch = 0;
    ASSERT_EQ(std::sscanf(client.c_str(), "probe\tclient %d %d", &cw, &ch), 2) << client;
    ASSERT_EQ(cw, 1024) << "a maximised window is as wide as the desktop";
    const int vh = ch + 19;
    Image screen;
    ASSERT_TRUE(run.WaitForPixel(10, (1536 - 2 * vh) / 2 + 2 * 19 + 10, kGreen, screen)) << "the view never showed";
    EXPECT_EQ(run.top.x, 0);
    EXPECT_EQ(run.top.y, 0);
    EXPECT_EQ(run.top.width, 2048);
    EXPECT_EQ(run.top.height, 1536);
    // Twice the main window's size is what fits: edge to edge across, centred down.
    const int top = (1536 - 2 * vh) / 2;
    EXPECT_EQ(run.At(screen, 0, top + 2 * 19 + 100), kGreen);
    EXPECT_EQ(run.At(screen, 2047, top + 2 * 19 + 100), kGreen);
    EXPECT_EQ(run.At(screen, 1200, top), kMenuGrey);
    EXPECT_EQ(run.At(screen, 1200, top + 2 * 19 - 1), kMenuGrey) << "the menu bar is 38 rows";
    EXPECT_EQ(run.At(screen, 1200, top + 2 * 19), kGreen);
    EXPECT_EQ(run.At(screen, 1200, top + 2 * vh - 1), kGreen);
    if (top > 0) {
        EXPECT_EQ(run.At(screen, 1200, top - 1), 0u);
    }
    // Clicks map through the scale: screen 640,top+38+480 is client 320,240.
    ASSERT_TRUE(run.probe->CanSendInput());
    run.probe->Click(640, top + 2 * (19 + 240));
    EXPECT_EQ(WaitForLogLine(run.log, "probe\tmain", 5000), "probe\tmain 320 240");
}

TEST(RealWindow, BeforeTheMainWindowAStartUpBoxIsShownAloneAtItsSize) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    RealRun run;
    ASSERT_TRUE(run.Start("box", 1280, 1024)) << "Xvfb did not start";
    const std::string box = WaitForLogLine(run.log, "probe\tbox", 10000);
    int bw = 0, bh = 0;
    ASSERT_EQ(std::sscanf(box.c_str(), "probe\tbox %d %d", &bw, &bh), 2) << box;
    Image screen;
    ASSERT_TRUE(run.WaitForPixel(bw / 2, bh - 2, kMenuGrey, screen)) << "the box never showed";
    EXPECT_EQ(run.top.width, bw);
    EXPECT_EQ(run.top.height, bh);
    EXPECT_EQ(run.top.title, "Probe box");
    // The window manager's close answers the box.
    run.probe->RequestClose(run.top.id);
    EXPECT_FALSE(WaitForLogLine(run.log, "msgbox\tProbe box", 5000).empty());
    const ChildResult r = WaitChild(run.pid, 20);
    run.pid = 0;
    EXPECT_TRUE(r.exited);
}

// The main program itself in a real window: the folder of the build's installation beside this
// test program's folder, installed into a scratch folder of its own (the program keeps its settings
// beside itself).
std::string InstallZarn(const std::string& into) {
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    const std::filesystem::path bin = std::filesystem::path(std::string(self, static_cast<std::size_t>(n))).parent_path().parent_path() / "bin";
    if (!std::filesystem::exists(bin / "zarn")) return "";
    std::error_code ec;
    const std::filesystem::path programDir = std::filesystem::path(into) / "bin", runDir = std::filesystem::path(into) / "run";
    std::filesystem::create_directories(programDir, ec);
    std::filesystem::create_directories(runDir, ec);
    for (const auto& e : std::filesystem::directory_iterator(bin, ec)) {
        const std::filesystem::path to = programDir / e.path().filename();
        if (e.path().filename() == "zarn") std::filesystem::copy_file(e.path(), to, ec);
        else std::filesystem::create_symlink(e.path(), to, ec);
    }
    std::ofstream(programDir / "POKER.INI") << "[Settings]\nSkipMovie=Yes\n";
    std::filesystem::create_symlink(bin / "zarn.prf", runDir / "zarn.prf", ec);
    return (programDir / "zarn").string();
}

TEST(ZarnInARealWindow, TheExitScreenFillsTheWindowWithTheGamesTitle) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    const std::string home = Scratch() + "/zarn";
    const std::string program = InstallZarn(home);
    ASSERT_FALSE(program.empty()) << "no zarn in the build's installation";
    VirtualX x(1280, 1024);
    ASSERT_TRUE(x.Running()) << "Xvfb did not start";
    XProbe probe(x.Display());
    ASSERT_TRUE(probe.Connected());
    const std::string log = home + "/platform.log", script = home + "/input.txt";
    std::ofstream(script) << "answer yes\nat 1000 close\nat 4000 screenshot exit_screen\nat 30000 quit\n";
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("PLATFORM_", 0) != 0 && std::string(*e).rfind("DISPLAY=", 0) != 0) vars.push_back(*e);
    for (const std::string& v : {"DISPLAY=" + x.Display(), std::string("PLATFORM_VIDEO=sdl"), std::string("PLATFORM_CLOCK=real"),
                                 "PLATFORM_LOG=" + log, "PLATFORM_INPUT=" + script, "PLATFORM_CAPTURE=" + CaptureFolder(),
                                 std::string("SDL_AUDIODRIVER=dummy")})
        vars.push_back(v);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> envp;
        for (std::string& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);
        if (::chdir((home + "/run").c_str()) != 0) ::_exit(126);
        ::execle(program.c_str(), program.c_str(), static_cast<char*>(nullptr), envp.data());
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    const std::string shot = WaitForLogLine(log, "screenshot\texit_screen.png\t", 30000);
    int ox = 0, oy = 0;
    const bool placed = std::sscanf(shot.c_str(), "screenshot\texit_screen.png\t%d,%d", &ox, &oy) == 2;
    XTop top;
    Image screen;
    const bool seen = probe.WaitForTopWindow(top, 1000) && probe.Screen(screen);
    WaitChild(pid, 0);
    ASSERT_TRUE(placed) << shot;
    ASSERT_TRUE(seen);

    // The window is the main window's menu bar and client area, titled as the game.
    std::string title = WaitForLogLine(log, "title\t", 0);
    title = title.substr(title.find('\t') + 1);
    EXPECT_EQ(top.title, title);
    EXPECT_EQ(top.width, 640);
    EXPECT_EQ(top.height, 19 + 480);
    // What the window shows is the desktop's picture of that area, the exit screen's backdrop to
    // the edges, and nothing of a drawn desktop or caption.
    Image desktop;
    ASSERT_TRUE(ReadPng(CaptureFolder() + "/exit_screen.png", desktop));
    int differ = 0, dark = 0, drawn = 0;
    for (int y = 0; y < top.height; ++y)
        for (int x0 = 0; x0 < top.width; ++x0) {
            const std::uint32_t p = screen.At(top.x + x0, top.y + y);
            differ += p != desktop.At(ox + x0, oy - 19 + y);
            dark += y >= 19 && p == 0;
            drawn += p == kDesktopBlue || p == kCaptionBlue;
        }
    EXPECT_EQ(differ, 0) << "pixels unlike the layer's own screenshot";
    EXPECT_LT(dark, 640 * 480 / 20) << "black pixels in the client area: the backdrop does not fill it";
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(screen.At(top.x + 300, top.y + 10), kMenuGrey) << "the menu bar";
}

}  // namespace
