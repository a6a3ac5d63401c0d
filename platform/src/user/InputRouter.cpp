// Raw input becomes window messages here, the way a user's input reaches a window: capture first,
// else the window under the pointer with its hit test and activation; keys go to the focus.
#include <algorithm>

#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/KeyMap.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// Going through short and then WORD keeps the 16-bit two's complement pattern of a negative
// coordinate: -5 is packed as 0xFFFB, and a receiver that sign-extends that half gets -5 back.
LPARAM PointParam(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))); }

// Only the 0x80 down bit changes; the toggle bit 0x01 in the same byte survives.
void SetKey(std::uint8_t* state, int vk, bool down) {
    if (down) state[vk] = static_cast<std::uint8_t>(state[vk] | 0x80);
    else state[vk] = static_cast<std::uint8_t>(state[vk] & ~0x80);
}

// Shift, Ctrl and Alt are taken from the event's own modifier mask, so a state left over from a
// missed key event is corrected by the next input. For Caps Lock the mask gives only the toggle
// bit, and the down bit stays as the key events left it.
void ApplyModifiers(std::uint8_t* state, unsigned mods) {
    SetKey(state, VK_SHIFT, (mods & kModShift) != 0);
    SetKey(state, VK_CONTROL, (mods & kModCtrl) != 0);
    SetKey(state, VK_MENU, (mods & kModAlt) != 0);
    state[VK_CAPITAL] = static_cast<std::uint8_t>((state[VK_CAPITAL] & 0x80) | ((mods & kModCaps) ? 1 : 0));
}

// A disabled ancestor blocks all windows below it, so the whole parent chain has to be enabled.
bool Enabled(const Window* w) {
    for (const Window* p = w; p; p = p->parent)
        if (!p->enabled) return false;
    return true;
}

// Reads keyState, which matches the event being routed. asyncKeys may already reflect clicks and
// keys that are still waiting in the raw queue.
WPARAM MouseKeys(const Desktop& d) {
    WPARAM k = 0;
    if (d.keyState[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
    if (d.keyState[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
    if (d.keyState[VK_SHIFT] & 0x80) k |= MK_SHIFT;
    if (d.keyState[VK_CONTROL] & 0x80) k |= MK_CONTROL;
    return k;
}

// Whatever is neither a move nor a press counts as a release, so this is only for mouse events.
// Button 0 is the left one, and any other value is treated as the right one.
UINT ClientMessage(const RawInput& e) {
    if (e.kind == RawInput::MouseMove) return WM_MOUSEMOVE;
    if (e.kind == RawInput::ButtonDown) return e.button ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    return e.button ? WM_RBUTTONUP : WM_LBUTTONUP;
}

// The dragged window is held by handle and looked up again for each event, because it can be
// destroyed while the button is held. The drag then simply ends.
void HandleDrag(const RawInput& e) {
    Desktop& d = TheDesktop();
    Window* w = FindLiveWindow(d.drag.hwnd);
    if (!w) {
        CancelLayerDrag();
        return;
    }
    const POINT p{e.x, e.y};
    // The release of the left button also moves the window, since the pointer may have travelled
    // since the last move event.
    if (d.drag.kind == LayerDrag::Move && (e.kind == RawInput::MouseMove || (e.kind == RawInput::ButtonUp && e.button == 0))) {
        const LONG width = d.drag.startRect.right - d.drag.startRect.left;
        const LONG height = d.drag.startRect.bottom - d.drag.startRect.top;
        // The position comes from the rectangle at the start plus the whole pointer offset, not
        // from step to step, so clamping leaves no lasting error. With left 100, a start at 150
        // and the pointer now at 170, x becomes 120.
        LONG x = d.drag.startRect.left + (p.x - d.drag.start.x);
        LONG y = d.drag.startRect.top + (p.y - d.drag.start.y);
        // The caption stays within reach.
        x = std::clamp<LONG>(x, -(width - 40), d.width - 40);
        // For a window 300 wide on a desktop 640 wide, x runs from -260 to 600, which leaves 40
        // columns to grab at either side. The top edge never goes above the desktop and stays at
        // least 20 rows from its bottom.
        y = std::clamp<LONG>(y, 0, d.height - 20);
        if (x != w->rect.left || y != w->rect.top) MoveWindowTo(w, RECT{x, y, x + width, y + height}, false);
    }
    if (e.kind == RawInput::ButtonUp && e.button == 0) {
        // A copy, because CancelLayerDrag resets d.drag while kind and hit are still needed. The
        // reset comes before WM_SYSCOMMAND is sent, so the handler runs with no drag in progress.
        const LayerDrag drag = d.drag;
        CancelLayerDrag();
        if (drag.kind == LayerDrag::CaptionButton) {
            // The command is sent only if the release falls inside the button that was pressed, so
            // the user can back out by sliding off it. The right and bottom edges are exclusive.
            const RECT r = drag.hit == HTCLOSE ? CloseButtonRect(*w) : MinimizeButtonRect(*w);
            if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
                SendTo(w, WM_SYSCOMMAND, drag.hit == HTCLOSE ? SC_CLOSE : SC_MINIMIZE, PointParam(p.x, p.y));
        }
    }
    MarkDirty();
}

// A running layer drag gets the event first, then an open menu. A window with the capture skips
// the enabled check, hit test, activation and WM_SETCURSOR; its hit stays HTCLIENT, so it gets
// client messages even with the pointer outside it.
void RouteMouse(const RawInput& e) {
    Desktop& d = TheDesktop();
    const POINT p{e.x, e.y};
    // A click while Alt is held means that Alt was not pressed alone; RouteKey evaluates this when
    // Alt is released.
    if (e.kind == RawInput::ButtonDown) d.altAlone = false;
    if (d.drag.kind != LayerDrag::None) {
        HandleDrag(e);
        return;
    }
    MenuTracker& menus = MenuTracker::Get();
    if (menus.Active()) {
        menus.HandleMouse(e);
        return;
    }
    Window* target = d.capture;
    LRESULT hit = HTCLIENT;
    const UINT clientMsg = ClientMessage(e);
    if (!target) {
        target = WindowAtPoint(p);
        if (!target || !Enabled(target)) return;
        // Every SendTo below runs window code that may destroy the target. The handle is kept so
        // that the window can be looked up after each send, before the pointer is used again.
        const HWND h = target->handle;
        hit = SendTo(target, WM_NCHITTEST, 0, PointParam(p.x, p.y));
        if (!FindLiveWindow(h)) return;
        // HTERROR: the window refuses the input.
        if (hit == HTERROR || hit == HTNOWHERE || hit == HTTRANSPARENT) return;
        if (e.kind == RawInput::ButtonDown) {
            Window* top = TopLevelOf(target);
            if (top != d.active) {
                const LRESULT ma = SendTo(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                                          MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(clientMsg)));
                if (!FindLiveWindow(h)) return;
                if ((ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) && top->enabled) ActivateWindow(top, WA_CLICKACTIVE);
                // The two EAT answers swallow the click, in the case of MA_ACTIVATEANDEAT after
                // activation. With MA_NOACTIVATE the click goes on to the window, which stays
                // inactive.
                if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT || !FindLiveWindow(h)) return;
            }
        }
        SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(clientMsg)));
        if (!FindLiveWindow(h)) return;
    }
    if (hit == HTCLIENT) {
        // Client messages carry coordinates relative to the client origin. Under capture they can
        // be negative: a pointer at 90 with the origin at 100 gives -10, which PointParam
        // preserves.
        const POINT o = ClientOrigin(*target);
        PostTo(target->handle, clientMsg, MouseKeys(d), PointParam(p.x - o.x, p.y - o.y));
        return;
    }
    // Right-button events outside the client area end here. The nonclient messages below carry the
    // hit code and screen coordinates instead of key flags and client coordinates.
    if (e.button != 0) return;
    const UINT nc = e.kind == RawInput::MouseMove ? WM_NCMOUSEMOVE : e.kind == RawInput::ButtonDown ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
    PostTo(target->handle, nc, static_cast<WPARAM>(hit), PointParam(p.x, p.y));
}

// wasDown is passed in because keyState can no longer answer it: the caller has already applied
// the event's modifiers.
void RouteKey(const RawInput& e, bool wasDown) {
    Desktop& d = TheDesktop();
    const int vk = e.vk & 0xFF;
    const bool down = e.kind == RawInput::KeyDown;
    SetKey(d.keyState, vk, down);
    // altAlone starts with the first press of Alt, and any other key press or mouse press clears
    // it. For Alt down, F down, F up, Alt up it is false by the end, so lastAltUpAlone stays
    // false. An auto-repeat of Alt leaves it unchanged.
    if (down && vk == VK_MENU && !e.repeat) d.altAlone = true;
    else if (down && vk != VK_MENU) d.altAlone = false;
    d.lastAltUpAlone = !down && vk == VK_MENU && d.altAlone;
    if (!down && vk == VK_MENU) d.altAlone = false;
    MenuTracker& menus = MenuTracker::Get();
    // An open menu takes the presses and the releases are dropped, but keyState has been updated
    // above in either case.
    if (menus.Active()) {
        if (down) menus.HandleKey(vk);
        return;
    }
    Window* target = d.focus ? d.focus : d.active;
    if (!target || !Enabled(target)) return;
    const bool alt = (d.keyState[VK_MENU] & 0x80) != 0;
    const bool ctrl = (d.keyState[VK_CONTROL] & 0x80) != 0;
    // Ctrl+Alt combinations stay ordinary keys. VK_MENU needs its own test because on its release
    // the Alt bit is already clear, and the message must still be WM_SYSKEYUP. Without a focus
    // window the active window gets system keys only.
    const bool sys = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU || !d.focus;
    const UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Bit 0 is a repeat count of one, bit 24 marks an extended key, 29 Alt held, 30 a key that was
    // already down, and 31 a release. A held Left arrow that repeats gives 0x41000001.
    LPARAM lp = 1;
    if (IsExtendedKey(vk)) lp |= 1L << 24;
    if (alt) lp |= 1L << 29;
    if (wasDown) lp |= 1L << 30;
    if (!down) lp |= static_cast<LPARAM>(1u << 31);
    // The modifiers as the key went down ride in the reserved bits, so that TranslateMessage
    // makes the character the user typed even when Shift is up again by the time it runs.
    lp |= KeyModifierBits(d.keyState);
    PostTo(target->handle, msg, static_cast<WPARAM>(vk), lp);
    // F1 asks for help, whatever the window does with the key itself.
    if (down && vk == VK_F1 && msg == WM_KEYDOWN) PostTo(target->handle, WM_KEYF1, 0, 0);
}

// The structure lives on this stack frame, so the message has to be sent and not posted: lParam is
// valid only until the call returns.
void SendDeviceChange(const RawInput& e) {
    Desktop& d = TheDesktop();
    DEV_BROADCAST_VOLUME volume{};
    volume.dbcv_size = sizeof volume;
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    volume.dbcv_unitmask = e.unitMask;
    // Handles are collected first because a handler may create, destroy or reorder windows, which
    // would upset a walk over zOrder. Windows gone by their turn are skipped.
    std::vector<HWND> tops;
    for (Window* t : d.zOrder) tops.push_back(t->handle);
    for (HWND h : tops)
        if (Window* t = FindLiveWindow(h)) SendTo(t, WM_DEVICECHANGE, e.code, reinterpret_cast<LPARAM>(&volume));
}

}  // namespace

// Cursor position and asyncKeys change at once, while keyState follows only when ProcessOneInput
// takes the event from the queue. That is why GetAsyncKeyState can run ahead of GetKeyState.
void QueueInput(const RawInput& e) {
    Desktop& d = TheDesktop();
    switch (e.kind) {
    case RawInput::MouseMove:
    case RawInput::ButtonDown:
    case RawInput::ButtonUp:
        // Only the stored position is clamped, so on a desktop 640 wide an x of 700 is kept as
        // 639; the queued event keeps its own coordinates.
        d.cursorPos = POINT{std::clamp(e.x, 0, d.width - 1), std::clamp(e.y, 0, d.height - 1)};
        if (e.kind != RawInput::MouseMove) SetKey(d.asyncKeys, e.button ? VK_RBUTTON : VK_LBUTTON, e.kind == RawInput::ButtonDown);
        break;
    case RawInput::KeyDown:
    case RawInput::KeyUp: SetKey(d.asyncKeys, e.vk & 0xFF, e.kind == RawInput::KeyDown); break;
    default: break;
    }
    // The comparison relies on the order of the enumeration: mouse and key kinds must come up to
    // KeyUp and all other kinds after it.
    if (e.kind <= RawInput::KeyUp) {
        SetKey(d.asyncKeys, VK_SHIFT, (e.mods & kModShift) != 0);
        SetKey(d.asyncKeys, VK_CONTROL, (e.mods & kModCtrl) != 0);
        SetKey(d.asyncKeys, VK_MENU, (e.mods & kModAlt) != 0);
    }
    d.raw.push_back(e);
}

// Returns true if an event was taken, even if no window got it. While processingRaw is set a
// nested call returns false, so a window procedure that pumps input during a hit test cannot
// overtake the event being routed.
bool ProcessOneInput() {
    Desktop& d = TheDesktop();
    if (d.raw.empty() || d.processingRaw) return false;
    RawInput e = d.raw.front();
    d.raw.pop_front();
    // Moves in a row count as the last one.
    while (e.kind == RawInput::MouseMove && !d.raw.empty() && d.raw.front().kind == RawInput::MouseMove) {
        // Only neighbours merge. For move, move, press, move, the second move is routed, then the
        // press, then the last move, so no move passes a click.
        e = d.raw.front();
        d.raw.pop_front();
    }
    d.processingRaw = true;
    // Must be read before ApplyModifiers, which may already mark Shift, Ctrl or Alt as down for
    // this very event; their first press would then look like a repeat.
    const bool keyWasDown = (d.keyState[e.vk & 0xFF] & 0x80) != 0;
    if (e.kind <= RawInput::KeyUp) ApplyModifiers(d.keyState, e.mods);
    switch (e.kind) {
    case RawInput::MouseMove:
    case RawInput::ButtonDown:
    case RawInput::ButtonUp:
        if (e.kind != RawInput::MouseMove) SetKey(d.keyState, e.button ? VK_RBUTTON : VK_LBUTTON, e.kind == RawInput::ButtonDown);
        RouteMouse(e);
        break;
    case RawInput::KeyDown:
    case RawInput::KeyUp: RouteKey(e, keyWasDown); break;
    case RawInput::DeviceChange:
        // A box opened for it must see further input.
        d.processingRaw = false;
        SendDeviceChange(e);
        break;
    case RawInput::CloseRequest:
        // A disabled main window gets no WM_CLOSE. If modal boxes are open, the request instead
        // becomes an answer placed ahead of those already waiting.
        if (d.mainWindow && d.mainWindow->enabled) PostTo(d.mainWindow->handle, WM_CLOSE, 0, 0);
        else if (!d.modalBoxes.empty()) d.answers.push_front("close");
        break;
    case RawInput::FocusGained:
        d.processingRaw = false;
        ReactivateApp();
        // The palette query goes to the window that is active after ReactivateApp. If there is
        // none, the main window is activated, provided that it is visible, enabled and not
        // minimized.
        if (d.active) SendTo(d.active, WM_QUERYNEWPALETTE, 0, 0);
        else if (d.mainWindow && d.mainWindow->visible && !d.mainWindow->minimized && d.mainWindow->enabled)
            ActivateWindow(d.mainWindow, WA_ACTIVE);
        break;
    case RawInput::FocusLost:
        d.processingRaw = false;
        DeactivateApp();
        break;
    case RawInput::Minimized:
        if (d.mainWindow) SetMinimized(d.mainWindow, true);
        break;
    case RawInput::Restored:
        if (d.mainWindow && d.mainWindow->minimized) {
            SetMinimized(d.mainWindow, false);
            if (!d.active && d.mainWindow->enabled) ActivateWindow(d.mainWindow, WA_ACTIVE);
        }
        break;
    }
    d.processingRaw = false;
    return true;
}

void StartLayerDrag(Window* w, int hit, POINT screen) {
    Desktop& d = TheDesktop();
    // The button may have been released by the time the window handles the press. A drag started
    // then would have no release left to end it.
    if (!(d.keyState[VK_LBUTTON] & 0x80)) return;
    d.drag.kind = hit == HTCAPTION ? LayerDrag::Move : LayerDrag::CaptionButton;
    d.drag.hwnd = w->handle;
    d.drag.start = screen;
    // HandleDrag computes each position from this rectangle and the start point, so neither
    // changes during the drag.
    d.drag.startRect = w->rect;
    d.drag.hit = hit;
}

void CancelLayerDrag() { TheDesktop().drag = LayerDrag{}; }

}  // namespace platform

using platform::Desktop;
using platform::TheDesktop;

// A null or dead handle leaves the capture alone and just returns its holder; ReleaseCapture is
// the way to give it up. The new owner is stored before WM_CAPTURECHANGED goes out, so the old one
// already sees it through GetCapture.
PLATFORM_API HWND SetCapture(HWND hwnd) {
    Desktop& d = TheDesktop();
    platform::Window* w = platform::FindLiveWindow(hwnd);
    platform::Window* old = d.capture;
    if (!w) return old ? old->handle : nullptr;
    d.capture = w;
    if (old && old != w) platform::SendTo(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(w->handle));
    return old ? old->handle : nullptr;
}

PLATFORM_API BOOL ReleaseCapture() {
    Desktop& d = TheDesktop();
    platform::Window* old = d.capture;
    // Cleared before the message is sent, so a handler that calls ReleaseCapture again finds no
    // owner and does not recurse.
    d.capture = nullptr;
    if (old) platform::SendTo(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

PLATFORM_API HWND GetCapture() {
    Desktop& d = TheDesktop();
    return d.capture ? d.capture->handle : nullptr;
}

PLATFORM_API short GetKeyState(int vk) {
    const std::uint8_t s = TheDesktop().keyState[vk & 0xFF];
    // The down bit moves to the sign bit and the toggle bit stays lowest: Caps Lock switched on
    // and held gives 0x8001, which is negative as a short.
    return static_cast<short>(((s & 0x80) ? 0x8000 : 0) | (s & 1));
}

PLATFORM_API short GetAsyncKeyState(int vk) {
    return static_cast<short>((TheDesktop().asyncKeys[vk & 0xFF] & 0x80) ? 0x8000 : 0);
}

PLATFORM_API BOOL GetCursorPos(POINT* p) {
    if (!p) return FALSE;
    *p = TheDesktop().cursorPos;
    return TRUE;
}

// Besides moving the pointer shown, this queues a move event, so that hit testing and the cursor
// follow as they do for a real move. GetCursorPos returns the new place at once, since QueueInput
// stores it.
PLATFORM_API BOOL SetCursorPos(int x, int y) {
    Desktop& d = TheDesktop();
    x = std::clamp(x, 0, d.width - 1);
    y = std::clamp(y, 0, d.height - 1);
    if (d.displayOpen) {
        const POINT shown = platform::DesktopToView(POINT{x, y});
        d.backend->WarpMouse(shown.x, shown.y);
    }
    platform::RawInput e;
    e.kind = platform::RawInput::MouseMove;
    e.x = x;
    e.y = y;
    // The held modifiers are copied because ApplyModifiers takes them from the event; without this
    // the move would release a held Shift, Ctrl or Alt in keyState.
    if (d.keyState[VK_SHIFT] & 0x80) e.mods |= platform::kModShift;
    if (d.keyState[VK_CONTROL] & 0x80) e.mods |= platform::kModCtrl;
    if (d.keyState[VK_MENU] & 0x80) e.mods |= platform::kModAlt;
    platform::QueueInput(e);
    return TRUE;
}
