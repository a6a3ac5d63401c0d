// Shared set-up of the window-layer tests: headless, on the virtual clock, with a log and a
// capture folder of their own; a window that records what it is sent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace usertest {

const std::string& LogPath();
const std::string& CaptureFolder();
// Log lines written since the last ForgetLog, without their time column ("msgbox\tA\tB\tyes").
std::vector<std::string> LogLines();
std::vector<std::string> LogLines(const std::string& kind);
void ForgetLog();

struct Seen {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

// A window whose procedure records every message; `handler` may answer one instead of the
// default processing.
class RecordingWindow {
public:
    RecordingWindow(DWORD style, RECT frame, HWND owner = nullptr, HMENU menu = nullptr, DWORD exStyle = 0);
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND hwnd = nullptr;
    std::vector<Seen> seen;
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> handler;

    int Count(UINT msg) const;
    std::vector<Seen> Only(UINT msg) const;
    void Forget() { seen.clear(); }

    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
};

// The frame of an overlapped window with a menu whose client area is 640 x 480 at (x, y).
RECT MainFrame(int x, int y, bool menu);

// Handles every message that is waiting (translated and dispatched); returns how many.
int PumpAll();
// Pumps and lets time pass for `ms` of the virtual clock.
void RunFor(DWORD ms);

// Runs one input-script step and pumps until it has been handled.
void Input(const std::string& step);

}  // namespace usertest
