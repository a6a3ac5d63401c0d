/*
 * Gives the window tests their environment and a window that keeps a record of its messages. The
 * log and capture switches are set during static initialisation, and the folders behind them are
 * made on first use, so the order of static objects does not matter. A RecordingWindow hands its
 * own address to CreateWindowExA; Proc attaches it at WM_CREATE and from then on records each
 * message before it asks the handler. The pumping helpers drive these windows from the test's own
 * thread.
 */
#include "UserTestSupport.h"

#include "../PlatformTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/mmsystem.h"

namespace usertest {
namespace {

namespace fs = std::filesystem;

const platformtest::SuiteFolders& Folders() {
    static const platformtest::SuiteFolders folders = platformtest::MakeSuiteFolders("platform_user");
    return folders;
}

// Before main, so the layer reads these switches on first use.
const bool environmentSet = [] {
    platformtest::UseTestSwitches(LogPath(), CaptureFolder());
    platformtest::RemoveAtExit(Folders().scratch);
    return true;
}();

platformtest::LogReader& Log() {
    static platformtest::LogReader log(LogPath());
    return log;
}

const char* kClass = "Recording Window";

}  // namespace

const std::string& LogPath() { return Folders().log; }
const std::string& CaptureFolder() { return Folders().capture; }

std::vector<std::string> LogLines() { return Log().Lines(true); }

std::vector<std::string> LogLines(const std::string& kind) { return Log().Lines(true, kind); }

void ForgetLog() { Log().Forget(); }

// The class is registered by the first window and shared by later ones. If registration fails the
// flag stays false, so the next window tries again.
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
    // Messages sent during creation reach Proc before this assignment, so the hwnd member is still
    // null while they are handled.
    hwnd = CreateWindowExA(exStyle, kClass, "Recording", style, frame.left, frame.top, frame.right - frame.left,
                           frame.bottom - frame.top, owner, menu, nullptr, this);
}

RecordingWindow::~RecordingWindow() {
    if (IsWindow(hwnd)) {
        // Detaching the object first sends the messages of destruction to default processing, so a
        // handler cannot run on captured variables that may already be gone.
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
    // Messages that come before WM_CREATE or after detaching have no object and are not recorded.
    if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
    self->seen.push_back(Seen{msg, wp, lp});
    if (self->handler)
        if (auto answer = self->handler(msg, wp, lp)) return *answer;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

RECT MainFrame(int x, int y, bool menu) {
    RECT r{0, 0, 640, 480};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, menu ? TRUE : FALSE);
    // The point is the top left corner of the frame, not of the client area: for (100, 50)
    // WindowTest finds the client at (104, 72).
    return RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}

int PumpAll() {
    int n = 0;
    MSG m;
    // The cap ends the loop when a handler keeps making new messages, such as one that answers
    // WM_PAINT without validating.
    while (n < 10000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
        ++n;
    }
    return n;
}

void RunFor(DWORD ms) {
    const DWORD end = timeGetTime() + ms;
    // The signed difference stays right when the millisecond counter wraps past zero.
    while (static_cast<int>(end - timeGetTime()) > 0) {
        PumpAll();
        Sleep(10);
    }
    // Takes what fell due during the last sleep.
    PumpAll();
}

void Input(const std::string& step) {
    PlatformInjectInput(step.c_str());
    PumpAll();
}

}  // namespace usertest
