/*
 * Builds the process's one desktop on first use and keeps it in step with the display, the input
 * script and the clock. Pump moves outside work inwards, from other threads' posts, back-end
 * events and due script steps to the queues, and then sends a frame outwards if something was
 * marked dirty. WaitForWork is its counterpart for idle moments and lets time pass until the next
 * timer or script step. The display opens separately and at most once, with a headless back end as
 * fallback, so screenshots are composed from the windows themselves and need no open display.
 */
#include "platform/src/user/Desktop.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend/InputScript.h"
#include "platform/backend/PngWriter.h"
#include "platform/src/gdi/Canvas.h"
#include "platform/src/gdi/UiFont.h"
#include "platform/src/internal/Internal.h"
#include "platform/src/user/Handles.h"

namespace platform {
namespace {

// "1024x768" or "1024x768x8"; false when it does not parse or is out of range.
bool ParseScreen(const std::string& text, int& w, int& h, int& bits) {
    int a = 0, b = 0, c = 8;
    char tail = 0;
    // The fourth conversion catches text after the depth: "1024x768x8z" yields 4 and is refused,
    // while "1024x768" yields 2 and gets 8 bits.
    int n = std::sscanf(text.c_str(), "%dx%dx%d%c", &a, &b, &c, &tail);
    if (n < 2 || n > 3) return false;
    if (n == 2) c = 8;
    if (a < 320 || b < 200 || a > 8192 || b > 8192) return false;
    if (c != 4 && c != 8 && c != 16 && c != 24 && c != 32) return false;
    // The results are written only after every check, so a refused text leaves the caller's
    // defaults untouched.
    w = a, h = b, bits = c;
    return true;
}

// Lets script steps fall due while time passes outside Pump. Steps run on the window thread only.
void OnTimePassed(std::uint32_t) {
    Desktop& d = TheDesktop();
    if (!OnWindowThread()) return;
    if (d.script) d.script->RunDue(Elapsed());
}

// Runs while TheDesktop's static is still being initialised, so nothing called from here may call
// TheDesktop again; work on `d` directly.
void Init(Desktop& d) {
    const std::string screen = Switch("PLATFORM_SCREEN");
    if (!screen.empty() && !ParseScreen(screen, d.width, d.height, d.bits))
        std::fprintf(stderr, "platform: PLATFORM_SCREEN=%s is not WIDTHxHEIGHT or WIDTHxHEIGHTxBITS (bits 4, 8, 16, 24 or 32); using 1024x768x8\n",
                     screen.c_str());
    auto desk = std::make_unique<Window>();
    // The desktop window gets a real handle but stays out of `windows`, which is why FindWindow
    // and FindLiveWindow treat it specially.
    desk->handle = MakeHandle<HWND>(HandleKind::Window, desk.get());
    desk->rect = RECT{0, 0, d.width, d.height};
    desk->visible = true;
    desk->surface.Resize(d.width, d.height);
    std::fill(desk->surface.pixels.begin(), desk->surface.pixels.end(), ui::kDesktop);
    d.desktopWindow = std::move(desk);
    d.cursorPos = POINT{d.width / 2, d.height / 2};
    d.backend = CreateBackend();
    d.script = InputScript::FromSwitch();
    if (d.script) d.script->Schedule();
    // Set last, because the hook calls TheDesktop and needs the finished object.
    SetTimePassedHook(&OnTimePassed);
}

}  // namespace

Desktop& TheDesktop() {
    // Never deleted, so the desktop outlives static destructors that run at exit.
    static Desktop* desktop = [] {
        auto* d = new Desktop();
        Init(*d);
        return d;
    }();
    return *desktop;
}

std::uint32_t Elapsed() { return ElapsedMs(); }

// On Linux the first thread's id equals the process id.
bool OnWindowThread() { return ::gettid() == ::getpid(); }

Window* FindWindow(HWND hwnd) {
    Desktop& d = TheDesktop();
    if (hwnd && hwnd == d.desktopWindow->handle) return d.desktopWindow.get();
    return FindLiveWindow(hwnd);
}

Window* FindLiveWindow(HWND hwnd) {
    if (!hwnd) return nullptr;
    Window* w = Resolve<Window>(HandleKind::Window, hwnd);
    // A destroyed window can still be in memory, waiting in the graveyard, so the flag is tested
    // as well as the handle.
    if (!w || w->destroyed || w == TheDesktop().desktopWindow.get()) return nullptr;
    return w;
}

void MarkDirty() { TheDesktop().dirty = true; }

void EnsureDisplayOpen() {
    Desktop& d = TheDesktop();
    if (d.displayOpen) return;
    // Set before the work below: UpdateBackendTitle does nothing while this is false, and a nested
    // call returns at once.
    d.displayOpen = true;
    const ShownView v = CurrentView();
    const int vw = static_cast<int>(v.area.right - v.area.left), vh = static_cast<int>(v.area.bottom - v.area.top);
    if (!d.backend->Open(vw, vh, v.fullscreen)) {
        std::fprintf(stderr, "platform: the %s display could not be opened; running headless\n", d.backend->Name());
        d.backend = CreateHeadlessBackend();
        d.backend->Open(vw, vh, v.fullscreen);
    }
    const std::string size = std::to_string(d.width) + "x" + std::to_string(d.height) + "x" + std::to_string(d.bits);
    LogFields("video", {d.backend->Name(), size});
    d.backendTitle.clear();
    UpdateBackendTitle();
    d.dirty = true;
}

void UpdateBackendTitle() {
    Desktop& d = TheDesktop();
    if (!d.displayOpen) return;
    const ShownView v = CurrentView();
    std::string title = v.window ? v.window->title : std::string();
    // The programs' strings are Latin-1 (or already UTF-8); the back end wants UTF-8.
    std::string utf8;
    std::size_t at = 0;
    while (at < title.size()) {
        const std::size_t from = at;
        const std::uint32_t cp = UiFont::NextCodePoint(title, at);
        // A step of several bytes is UTF-8 already and is copied. A single byte from 0x80 up is
        // Latin-1 and becomes two: 0xE9 turns into 0xC3 0xA9.
        if (at - from > 1 || cp < 0x80) {
            utf8.append(title, from, at - from);
        } else {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Pump asks before each frame, so an unchanged title is not sent again.
    if (utf8 == d.backendTitle) return;
    d.backendTitle = utf8;
    d.backend->SetTitle(utf8);
}

void FreeGraveyard() {
    Desktop& d = TheDesktop();
    // While a window procedure runs, its callers may still hold pointers to a window destroyed
    // meanwhile; freeing waits until the depth is back to zero.
    if (d.callDepth == 0 && !d.graveyard.empty()) d.graveyard.clear();
}

void Pump() {
    Desktop& d = TheDesktop();
    if (!OnWindowThread()) return;
    {
        std::vector<MSG> foreign;
        {
            std::lock_guard<std::mutex> lock(d.foreignMutex);
            // The swap keeps the lock short, and the messages are then posted in their original
            // order without holding it.
            foreign.swap(d.foreignPosts);
        }
        for (const MSG& m : foreign) PostTo(m.hwnd, m.message, m.wParam, m.lParam);
    }
    if (d.displayOpen) {
        std::vector<RawInput> events;
        d.backend->Poll(events);
        for (RawInput& e : events) {
            // Must come before queueing, since the queue works in desktop pixels and the back end
            // reports view pixels.
            MapViewInput(e);
            QueueInput(e);
        }
    }
    if (d.script) d.script->RunDue(Elapsed());
    if (d.displayOpen && d.dirty && d.backend->ShowsFrames()) {
        const auto now = std::chrono::steady_clock::now();
        // At most one frame per 15 ms. A change that comes too early leaves `dirty` set, so a
        // later Pump shows it.
        if (now - d.lastPresent >= std::chrono::milliseconds(15)) {
            // Kept between frames: the back end hands on only what changed.
            static std::vector<std::uint32_t> scratch, view;
            const ShownView v = CurrentView();
            const int vw = static_cast<int>(v.area.right - v.area.left), vh = static_cast<int>(v.area.bottom - v.area.top);
            UpdateBackendTitle();
            d.backend->SetView(vw, vh, v.fullscreen);
            ComposeView(v, scratch, view);
            d.backend->Present(view.data(), vw, vh);
            d.dirty = false;
            d.lastPresent = now;
        }
    }
}

void WaitForWork(std::uint32_t maxMs) {
    Desktop& d = TheDesktop();
    const std::uint32_t now = NowMs();
    std::uint32_t wait = maxMs;
    std::uint32_t due = 0;
    if (NextTimerDue(due)) {
        // The comparison guards the unsigned subtraction: due 100 at time 120 gives 0, not a huge
        // wait. With maxMs 10, a timer 4 ms away and a script step 7 ms away, the wait is 4.
        const std::uint32_t left = due > now ? due - now : 0;
        if (left < wait) wait = left;
    }
    if (d.script) {
        std::uint32_t step = 0;
        if (d.script->NextDue(step)) {
            const std::uint32_t e = Elapsed();
            const std::uint32_t left = step > e ? step - e : 0;
            if (left < wait) wait = left;
        }
    }
    // A real display is polled often so that it stays responsive.
    if (!ClockIsVirtual() && d.displayOpen && d.backend->ShowsFrames() && wait > 10) wait = 10;
    // Something overdue still costs 1 ms, so each call moves time forward.
    if (wait == 0) wait = 1;
    PassTime(wait);
}

bool WriteScreenshot(const std::string& name) {
    Desktop& d = TheDesktop();
    // No slash gets through the character test and no leading dot through this one, so the file
    // lands directly in the capture folder.
    bool safe = !name.empty() && name.size() <= 100 && name[0] != '.';
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')) safe = false;
    const std::string file = name + ".png";
    if (!safe) {
        LogFields("screenshot", {file, "not written: the name may hold only letters, digits, '_', '-' and '.'"});
        return false;
    }
    const std::string folder = Switch("PLATFORM_CAPTURE");
    if (folder.empty()) {
        LogFields("screenshot", {file, "not written: PLATFORM_CAPTURE is not set"});
        return false;
    }
    std::vector<std::uint32_t> frame;
    // The picture is the whole desktop at its own size, not the view that the real window shows.
    ComposeDesktop(frame);
    const std::string path = folder + "/" + file;
    if (!WritePng(path, frame.data(), d.width, d.height)) {
        LogFields("screenshot", {file, "not written: " + path + " cannot be written"});
        return false;
    }
    // The log gives the main window's client origin in desktop pixels, so that client positions
    // can be found in the picture; "-" means there is no main window.
    std::string origin = "-";
    if (Window* m = TheMainWindow()) {
        const POINT o = ClientOrigin(*m);
        origin = std::to_string(o.x) + "," + std::to_string(o.y);
    }
    LogFields("screenshot", {file, origin});
    return true;
}

}  // namespace platform
