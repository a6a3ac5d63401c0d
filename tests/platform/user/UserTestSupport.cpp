#include "UserTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/mmsystem.h"

namespace usertest {
namespace {

namespace fs = std::filesystem;

std::string Scratch() {
    static const std::string dir = [] {
        std::string pattern = (fs::temp_directory_path() / "platform_user_XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        return made ? std::string(made) : std::string("/tmp");
    }();
    return dir;
}

// Before main, so the layer reads these switches on first use.
const bool environmentSet = [] {
    ::setenv("PLATFORM_VIDEO", "headless", 1);
    ::setenv("PLATFORM_CLOCK", "virtual", 1);
    ::unsetenv("PLATFORM_INPUT");
    ::unsetenv("PLATFORM_SCREEN");
    ::setenv("PLATFORM_LOG", LogPath().c_str(), 1);
    ::setenv("PLATFORM_CAPTURE", CaptureFolder().c_str(), 1);
    static const pid_t owner = ::getpid();
    std::atexit([] {
        std::error_code ec;
        if (::getpid() == owner) fs::remove_all(Scratch(), ec);
    });
    return true;
}();

std::size_t seenLines = 0;

std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    std::ifstream in(LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const char* kClass = "Recording Window";

}  // namespace

const std::string& LogPath() {
    static const std::string path = Scratch() + "/platform.log";
    return path;
}

const std::string& CaptureFolder() {
    static const std::string path = [] {
        const std::string p = Scratch() + "/capture";
        fs::create_directories(p);
        return p;
    }();
    return path;
}

std::vector<std::string> LogLines() {
    std::vector<std::string> all = AllLines();
    std::vector<std::string> out;
    for (std::size_t i = seenLines; i < all.size(); ++i) {
        const std::size_t tab = all[i].find('\t');
        out.push_back(tab == std::string::npos ? all[i] : all[i].substr(tab + 1));
    }
    return out;
}

std::vector<std::string> LogLines(const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& l : LogLines())
        if (l.rfind(kind + "\t", 0) == 0) out.push_back(l);
    return out;
}

void ForgetLog() { seenLines = AllLines().size(); }

RecordingWindow::RecordingWindow(DWORD style, RECT frame, HWND owner, HMENU menu, DWORD exStyle) {
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = &RecordingWindow::Proc;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = kClass;
        registered = RegisterClassA(&wc) != 0;
    }
    hwnd = CreateWindowExA(exStyle, kClass, "Recording", style, frame.left, frame.top, frame.right - frame.left,
                           frame.bottom - frame.top, owner, menu, nullptr, this);
}

RecordingWindow::~RecordingWindow() {
    if (IsWindow(hwnd)) {
        SetWindowObject(hwnd, nullptr);
        DestroyWindow(hwnd);
    }
    PumpAll();
}

int RecordingWindow::Count(UINT msg) const {
    int n = 0;
    for (const Seen& s : seen) n += s.msg == msg;
    return n;
}

std::vector<Seen> RecordingWindow::Only(UINT msg) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.msg == msg) out.push_back(s);
    return out;
}

LRESULT RecordingWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) SetWindowObject(hwnd, reinterpret_cast<const CREATESTRUCT*>(lp)->lpCreateParams);
    auto* self = static_cast<RecordingWindow*>(GetWindowObject(hwnd));
    if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
    self->seen.push_back(Seen{msg, wp, lp});
    if (self->handler)
        if (auto answer = self->handler(msg, wp, lp)) return *answer;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

RECT MainFrame(int x, int y, bool menu) {
    RECT r{0, 0, 640, 480};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, menu ? TRUE : FALSE);
    return RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}

int PumpAll() {
    int n = 0;
    MSG m;
    while (n < 10000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
        ++n;
    }
    return n;
}

void RunFor(DWORD ms) {
    const DWORD end = timeGetTime() + ms;
    while (static_cast<int>(end - timeGetTime()) > 0) {
        PumpAll();
        Sleep(10);
    }
    PumpAll();
}

void Input(const std::string& step) {
    PlatformInjectInput(step.c_str());
    PumpAll();
}

}  // namespace usertest
