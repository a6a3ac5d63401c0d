// The virtual desktop: every window, the message queue, input state, the display back end and the
// input script. One per process, used from the window's thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/src/user/Window.h"
#include "platform/win32.h"

namespace platform {

class InputScript;

struct Timer {
    HWND hwnd = nullptr;
    UINT id = 0;
    UINT interval = 0;
    std::uint32_t due = 0;
};

// A drag the layer runs itself: a window moved by its caption, or a caption button held down.
struct LayerDrag {
    enum Kind { None, Move, CaptionButton };
    Kind kind = None;
    HWND hwnd = nullptr;
    POINT start{};
    RECT startRect{};
    int hit = 0;
};

struct Desktop {
    int width = 1024;
    int height = 768;
    int bits = 8;

    std::unique_ptr<Window> desktopWindow;
    std::vector<std::unique_ptr<WindowClass>> classes;
    std::vector<std::unique_ptr<Window>> windows;    // live windows, in creation order
    std::vector<std::unique_ptr<Window>> graveyard;  // destroyed, freed when no procedure runs
    std::vector<Window*> zOrder;                     // live top-level windows, bottom first
    Window* mainWindow = nullptr;
    Window* active = nullptr;
    Window* focus = nullptr;
    Window* capture = nullptr;
    bool appActive = false;

    std::deque<MSG> posted;
    std::uint64_t postedReorders = 0;  // removals and inserts in front: a scan of the new end is stale
    bool quitPending = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT nextThreadTimerId = 0x7F00;

    std::deque<RawInput> raw;
    bool processingRaw = false;
    std::mutex foreignMutex;
    std::vector<MSG> foreignPosts;  // posted from other threads, taken in at the next pump

    LayerDrag drag;
    POINT cursorPos{};
    std::uint8_t keyState[256] = {};    // as of the input message being handled: 0x80 down, 0x01 toggled
    std::uint8_t asyncKeys[256] = {};   // as of now
    bool altAlone = false;              // Alt went down and nothing else happened since
    bool lastAltUpAlone = false;
    HCURSOR cursor = nullptr;
    int cursorShowCount = 0;

    std::unique_ptr<Backend> backend;
    bool displayOpen = false;
    std::string backendTitle;
    std::unique_ptr<InputScript> script;
    std::deque<std::string> answers;  // message-box answers the script has given
    std::vector<HWND> modalBoxes;      // message boxes that are open, innermost last

    bool dirty = true;
    int callDepth = 0;  // window procedures running
    std::chrono::steady_clock::time_point lastPresent{};
};

Desktop& TheDesktop();
// The window thread is the process's first thread, as for the virtual clock.
bool OnWindowThread();

// ---- Desktop.cpp
Window* FindWindow(HWND hwnd);         // live windows and the desktop window
Window* FindLiveWindow(HWND hwnd);     // live windows only (not the desktop window)
void MarkDirty();
// Polls the back end, runs what the script has due and shows a new frame when one is due.
void Pump();
// Lets time pass (sleep or virtual time) for at most `maxMs`, less when a timer or a script step
// falls due sooner.
void WaitForWork(std::uint32_t maxMs);
void EnsureDisplayOpen();
bool WriteScreenshot(const std::string& name);
void UpdateBackendTitle();
void FreeGraveyard();
std::uint32_t Elapsed();

// ---- ShownView.cpp: what the real window shows
struct ShownView {
    Window* window = nullptr;  // the main window once shown, else the top shown window; null: none
    RECT area{};               // its menu bar and client area on the desktop: the real window's view
    bool fullscreen = false;   // the main window is maximised
};
ShownView CurrentView();
// How far a top-level window is moved for showing so that it lies inside the view.
POINT ShiftIntoView(const Window& top, const ShownView& v);
// A mouse event of the back end from view pixels to desktop pixels, through the window under it.
void MapViewInput(RawInput& e);
POINT DesktopToView(POINT desktop);

// ---- Compositor.cpp
void ComposeDesktop(std::vector<std::uint32_t>& frame);
// The view alone, as the real window shows it (no desktop under the windows); `scratch` is a
// desktop-sized frame kept between calls.
void ComposeView(const ShownView& v, std::vector<std::uint32_t>& scratch, std::vector<std::uint32_t>& view);

// ---- WindowManager.cpp
LRESULT SendTo(Window* w, UINT msg, WPARAM wp, LPARAM lp);
bool PostTo(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void ActivateWindow(Window* w, int how);
void DeactivateApp();
void ReactivateApp();
void BringToTop(Window* w);
Window* WindowAtPoint(POINT screen);  // the deepest visible window under the point, or null
void MoveWindowTo(Window* w, const RECT& rect, bool repaint);
void SetMinimized(Window* w, bool minimized);
void InvalidateWindow(Window* w, const RECT* r, bool erase);
Window* TheMainWindow();

// ---- MessageQueue.cpp
void RemoveMessagesFor(HWND hwnd);
bool NextTimerDue(std::uint32_t& due);  // false without timers
bool HasWork();                         // a message, input or paint is waiting, or a timer is due

// ---- InputRouter.cpp
void QueueInput(const RawInput& input);
bool ProcessOneInput();
void CancelLayerDrag();
void StartLayerDrag(Window* w, int hit, POINT screen);

}  // namespace platform
