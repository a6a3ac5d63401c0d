// The message queue of the window's thread: posted and sent messages, WM_QUIT, input turned into
// messages, WM_PAINT for invalid windows and WM_TIMER, in that order of priority.
#include <algorithm>

#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/KeyMap.h"

namespace platform {
namespace {

// Filter value that matches just the messages without a window. It names no window itself, so
// GetMessageA lets it past its live-window check.
const HWND kThreadOnly = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));

struct Filter {
    HWND hwnd;
    UINT min;
    UINT max;
    bool Window(HWND h) const {
        if (!hwnd) return true;
        if (hwnd == kThreadOnly) return h == nullptr;
        return h == hwnd;
    }
    bool Message(UINT m) const { return (min == 0 && max == 0) || (m >= min && m <= max); }
};

// The signed difference keeps the order right when the 32-bit clock wraps: with due 0xFFFFFFFB and
// now 5 it is 10, so the timer is due. This holds while the two are less than 2^31 ms apart.
bool Due(std::uint32_t now, std::uint32_t due) { return static_cast<std::int32_t>(now - due) >= 0; }

// Leaves the window invalid, so the same WM_PAINT is found again until BeginPaint or ValidateRect
// clears the flag, whether or not the caller removes messages.
bool FindPaint(const Filter& f, MSG* out) {
    if (!f.Message(WM_PAINT)) return false;
    for (auto& w : TheDesktop().windows) {
        if (!w->invalid || !IsVisibleOnScreen(*w) || !f.Window(w->handle)) continue;
        *out = MSG{w->handle, WM_PAINT, 0, 0, NowMs(), TheDesktop().cursorPos};
        return true;
    }
    return false;
}

// Picks the matching timer that has been due longest; on a tie the earlier one in the list wins.
// Without remove its due time stays, so the next look finds the same tick again.
bool FindTimer(const Filter& f, bool remove, MSG* out) {
    if (!f.Message(WM_TIMER)) return false;
    Desktop& d = TheDesktop();
    const std::uint32_t now = NowMs();
    Timer* best = nullptr;
    for (Timer& t : d.timers)
        if (Due(now, t.due) && f.Window(t.hwnd) && (!best || static_cast<std::int32_t>(t.due - best->due) < 0)) best = &t;
    if (!best) return false;
    *out = MSG{best->hwnd, WM_TIMER, best->id, 0, now, d.cursorPos};
    // One message however many periods went by.
    if (remove) best->due = now + best->interval;
    return true;
}

bool Peek(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
    Desktop& d = TheDesktop();
    FreeGraveyard();
    Pump();
    const Filter f{hwnd, min, max};
    const bool take = (remove & PM_REMOVE) != 0;
    // After an input is turned into messages only the new ones need a look: a filter that none
    // of a long run of input matches must not rescan the queue for every one of them.
    std::size_t from = 0;
    // Each pass scans the posted messages, then the quit flag, then turns one raw input into
    // messages and starts over. Paint and timers are reached only once the raw input is used up or
    // is already being processed.
    for (;;) {
        for (std::size_t i = from; i < d.posted.size(); ++i) {
            const MSG& m = d.posted[i];
            if (f.Window(m.hwnd) && f.Message(m.message)) {
                *msg = m;
                if (take) {
                    d.posted.erase(d.posted.begin() + static_cast<std::ptrdiff_t>(i));
                    // Erasing shifts the later entries down, which would make an index saved by a
                    // Peek further up the call stack stale; the counter tells it so.
                    ++d.postedReorders;
                }
                return true;
            }
        }
        // The filter is not applied to WM_QUIT, and a look without PM_REMOVE leaves the flag set
        // for the next one.
        if (d.quitPending) {
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(d.quitCode), 0, NowMs(), d.cursorPos};
            if (take) d.quitPending = false;
            return true;
        }
        if (!d.processingRaw && !d.raw.empty()) {
            const std::uint64_t reorders = d.postedReorders;
            from = d.posted.size();
            ProcessOneInput();
            // The size alone would miss a removal paired with an addition: five entries, one
            // erased and one appended, are five again, yet the new one sits at index 4, before
            // from.
            if (d.postedReorders != reorders || d.posted.size() < from) from = 0;
            continue;
        }
        if (FindPaint(f, msg)) return true;
        return FindTimer(f, take, msg);
    }
}

}  // namespace

void RemoveMessagesFor(HWND hwnd) {
    auto& q = TheDesktop().posted;
    ++TheDesktop().postedReorders;
    q.erase(std::remove_if(q.begin(), q.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }), q.end());
}

bool NextTimerDue(std::uint32_t& due) {
    Desktop& d = TheDesktop();
    bool any = false;
    for (const Timer& t : d.timers) {
        if (!any || static_cast<std::int32_t>(t.due - due) < 0) due = t.due;
        any = true;
    }
    return any;
}

bool HasWork() {
    Desktop& d = TheDesktop();
    if (!d.posted.empty() || d.quitPending || !d.raw.empty()) return true;
    for (auto& w : d.windows)
        if (w->invalid && IsVisibleOnScreen(*w)) return true;
    std::uint32_t due = 0;
    return NextTimerDue(due) && Due(NowMs(), due);
}

}  // namespace platform

using platform::Desktop;
using platform::TheDesktop;

PLATFORM_API BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    if (!msg) return FALSE;
    return platform::Peek(msg, hwnd, filterMin, filterMax, remove) ? TRUE : FALSE;
}

// Returns -1 for a null msg or a dead window, 0 for WM_QUIT and 1 otherwise, so a loop that tests
// only for nonzero keeps running on -1.
PLATFORM_API BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return -1;
    if (hwnd && hwnd != platform::kThreadOnly && !platform::FindLiveWindow(hwnd)) return -1;
    while (!platform::Peek(msg, hwnd, filterMin, filterMax, PM_REMOVE)) platform::WaitForWork(10);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

PLATFORM_API BOOL WaitMessage() {
    platform::Pump();
    while (!platform::HasWork()) {
        platform::WaitForWork(10);
        platform::Pump();
    }
    return TRUE;
}

// TRUE means a key message was given, not that a character came of it: key releases and keys
// without a character return TRUE too.
PLATFORM_API BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_KEYUP && msg->message != WM_SYSKEYUP)
        return FALSE;
    if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) return TRUE;
    Desktop& d = TheDesktop();
    std::uint8_t keys[256];
    platform::KeyStateFromMessage(msg->lParam, keys);
    const int ch = platform::CharForKey(static_cast<int>(msg->wParam), keys);
    if (ch <= 0) return TRUE;
    MSG c = *msg;
    c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = static_cast<WPARAM>(ch);
    // The character is the next message read.
    d.posted.push_front(c);
    ++d.postedReorders;
    return TRUE;
}

PLATFORM_API LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    platform::Window* w = platform::FindLiveWindow(msg->hwnd);
    if (!w) return 0;
    return platform::SendTo(w, msg->message, msg->wParam, msg->lParam);
}

PLATFORM_API BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Desktop& d = TheDesktop();
    if (!platform::OnWindowThread()) {
        // From another thread: taken into the queue by the window's thread at its next look.
        std::lock_guard<std::mutex> lock(d.foreignMutex);
        // The window is not checked here, so TRUE says only that the post was stored; time and
        // position are left at zero.
        d.foreignPosts.push_back(MSG{hwnd, msg, wp, lp, 0, POINT{0, 0}});
        return TRUE;
    }
    return platform::PostTo(hwnd, msg, wp, lp) ? TRUE : FALSE;
}

PLATFORM_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return platform::SendTo(platform::FindLiveWindow(hwnd), msg, wp, lp);
}

PLATFORM_API void PostQuitMessage(int exitCode) {
    Desktop& d = TheDesktop();
    // Only a flag is set, so matching posted messages, even those posted later, are read before
    // WM_QUIT; a second call replaces the exit code.
    d.quitPending = true;
    d.quitCode = exitCode;
}

PLATFORM_API UINT SetTimer(HWND hwnd, UINT id, UINT ms, void*) {
    Desktop& d = TheDesktop();
    if (hwnd && !platform::FindLiveWindow(hwnd)) return 0;
    if (ms < 10) ms = 10;
    // A timer without a window gets a fresh id whatever the caller passed, and must be killed with
    // the returned one.
    if (!hwnd) id = ++d.nextThreadTimerId;
    for (platform::Timer& t : d.timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = ms;
            t.due = platform::NowMs() + ms;
            // Window timer 0 is reported as 1 so that the result does not read as failure, but it
            // is stored as 0 and KillTimer finds it only under 0.
            return hwnd ? (id ? id : 1) : id;
        }
    }
    d.timers.push_back(platform::Timer{hwnd, id, ms, platform::NowMs() + ms});
    return hwnd ? (id ? id : 1) : id;
}

PLATFORM_API BOOL KillTimer(HWND hwnd, UINT id) {
    Desktop& d = TheDesktop();
    const auto before = d.timers.size();
    d.timers.erase(std::remove_if(d.timers.begin(), d.timers.end(),
                                  [hwnd, id](const platform::Timer& t) { return t.hwnd == hwnd && t.id == id; }),
                   d.timers.end());
    return d.timers.size() != before ? TRUE : FALSE;
}
