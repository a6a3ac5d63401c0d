// Window classes and windows: creation and destruction, showing, moving, z-order, activation and
// focus, and the per-window values.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/Handles.h"
#include "platform/src/user/Menu.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// Accepts either a class name, compared without regard to case, or an atom cast to a string
// pointer. The atom is 0xC000 plus the position in d.classes, the same sum RegisterClassA returns.
// An atom can still lead to an unregistered class, whose name is empty, so CreateWindowExA tests
// for that itself.
WindowClass* FindClass(LPCSTR name) {
    Desktop& d = TheDesktop();
    if (!name) return nullptr;
    if (IS_INTRESOURCE(name)) {
        const std::size_t atom = reinterpret_cast<std::uintptr_t>(name);
        for (auto& c : d.classes)
            if (static_cast<std::size_t>(0xC000 + (&c - d.classes.data())) == atom) return c.get();
        return nullptr;
    }
    for (auto& c : d.classes)
        if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
    return nullptr;
}

// Follows the owner links upwards to any depth, so a dialog owned by a dialog of `owner` counts
// too. A window is not owned by itself.
bool OwnedBy(const Window* w, const Window* owner) {
    for (const Window* o = w->owner; o; o = o->owner)
        if (o == owner) return true;
    return false;
}

// Going through short keeps the sign in 16 bits: x = -4 becomes 0xFFFC in the low word, which a
// receiver reading it as a signed short gets back as -4.
LPARAM PointParam(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))); }

// The position reported by WM_MOVE is that of the client area, on the screen for a top-level
// window and relative to the parent's client area for a child.
POINT MovePoint(const Window& w) {
    POINT o = ClientOrigin(w);
    if (w.parent) {
        const POINT p = ClientOrigin(*w.parent);
        o.x -= p.x;
        o.y -= p.y;
    }
    return o;
}

// The frame is pushed out past each edge of the desktop. With a desktop of 800 x 600 and a frame
// of 4 the result is {-4, -4, 804, 604}.
RECT MaximizedRect(const Window& w) {
    const Desktop& d = TheDesktop();
    const int f = FrameThickness(w);
    return RECT{-f, -f, d.width + f, d.height + f};
}

// Minimised wins over maximised, because a window can carry both flags while it is iconic. The
// size words are 0 in that case. Handlers may destroy the window, so callers check it again
// afterwards.
void SendSize(Window* w) {
    const SIZE s = ClientSize(*w);
    const WPARAM kind = w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendTo(w, WM_SIZE, kind, w->minimized ? 0 : MAKELPARAM(static_cast<WORD>(s.cx), static_cast<WORD>(s.cy)));
}

void SendMove(Window* w) {
    const POINT p = MovePoint(*w);
    SendTo(w, WM_MOVE, 0, PointParam(p.x, p.y));
}

// Has to follow each change of the rectangle or the style, before the window hears of it, so that
// drawing done in a handler finds a surface of the new client size.
void SyncSurface(Window* w) {
    const SIZE s = ClientSize(*w);
    w->surface.Resize(s.cx, s.cy);
}

void LogTitle(const Window& w) {
    if (!w.parent && w.HasCaption() && !(w.exStyle & kLayerWindowStyle)) LogFields("title", {w.title});
}

// The new focus is stored before any message goes out, so a handler that asks for the focus sees
// the new state. A WM_KILLFOCUS handler may move the focus again; the second test then drops the
// WM_SETFOCUS that would be out of date.
void SetFocusTo(Window* w) {
    Desktop& d = TheDesktop();
    if (d.focus == w) return;
    Window* old = d.focus;
    d.focus = w;
    if (old && !old->destroyed) SendTo(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(w ? w->handle : nullptr), 0);
    if (w && d.focus == w) SendTo(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->handle : nullptr), 0);
}

// Climbs parent links, not owner links, and counts `w` itself. EnableWindow also uses it to test
// the window that holds the capture.
bool FocusInside(const Window* focus, const Window* w) {
    for (const Window* f = focus; f; f = f->parent)
        if (f == w) return true;
    return false;
}

bool CanBeActive(const Window* w) { return w && !w->destroyed && w->visible && !w->minimized && w->enabled; }

// Another window takes over when the active one goes away.
void ActivateNext(Window* leaving) {
    Desktop& d = TheDesktop();
    // If some other window is active there is nothing to hand over. Only a focus inside the
    // leaving window has to be dropped.
    if (d.active != leaving) {
        if (FocusInside(d.focus, leaving)) SetFocusTo(nullptr);
        return;
    }
    Window* next = nullptr;
    // The owner comes first, so closing a dialog returns to the window it belongs to. Otherwise
    // the search runs from the front of the z-order, which is the end of the vector, and passes
    // over windows owned by the leaving one.
    if (CanBeActive(leaving->owner)) next = leaving->owner;
    for (auto it = d.zOrder.rbegin(); !next && it != d.zOrder.rend(); ++it)
        if (*it != leaving && CanBeActive(*it) && !OwnedBy(*it, leaving)) next = *it;
    // d.active still names the leaving window here, and that is what makes ActivateWindow send it
    // WA_INACTIVE.
    if (next) {
        ActivateWindow(next, WA_ACTIVE);
        return;
    }
    // With no successor, ActivateWindow does not run, so the deactivation message and the loss of
    // focus are produced here.
    d.active = nullptr;
    SendTo(leaving, WM_ACTIVATE, MAKELPARAM(WA_INACTIVE, leaving->minimized ? 1 : 0), 0);
    SetFocusTo(nullptr);
    MarkDirty();
}

void DestroyTree(Window* w);

// A window is listed in exactly one place, its parent's children or the z-order of top-level
// windows, and the parent link decides which.
void RemoveFromTree(Window* w) {
    Desktop& d = TheDesktop();
    if (w->parent) {
        auto& c = w->parent->children;
        c.erase(std::remove(c.begin(), c.end(), w), c.end());
    } else {
        d.zOrder.erase(std::remove(d.zOrder.begin(), d.zOrder.end(), w), d.zOrder.end());
    }
}

// Takes a window down in a fixed order: owned windows, input state, WM_DESTROY, children, then the
// queues, menu, device contexts and handle. Message handlers run in between and can destroy
// further windows, including this one, so the destroyed flag is tested again after such calls.
void DestroyTree(Window* w) {
    Desktop& d = TheDesktop();
    // Owned windows go first.
    std::vector<Window*> owned;
    // Collected first and destroyed afterwards, because each DestroyTree call erases an entry from
    // d.windows and would upset a loop running over it.
    for (auto& other : d.windows)
        if (other.get() != w && !other->destroyed && other->owner == w) owned.push_back(other.get());
    for (Window* o : owned)
        if (!o->destroyed) DestroyTree(o);
    // A handler run by an owned window may already have destroyed this one. Going on would lower
    // the class count and release the handle twice.
    if (w->destroyed) return;
    if (MenuTracker::Get().Owner() == w) MenuTracker::Get().Cancel();
    if (d.drag.hwnd == w->handle) CancelLayerDrag();
    // The capture is cleared before the message, so the handler already sees the mouse as free.
    if (d.capture == w) {
        d.capture = nullptr;
        SendTo(w, WM_CAPTURECHANGED, 0, 0);
    }
    if (w->visible) {
        // Hidden before the activation moves on, so the handlers that run meanwhile no longer find
        // it visible.
        w->visible = false;
        if (!w->parent) ActivateNext(w);
        else if (FocusInside(d.focus, w)) SetFocusTo(nullptr);
        MarkDirty();
    }
    // Handlers may have made the window active or focused again. These two lines clear that
    // without sending messages.
    if (d.active == w) d.active = nullptr;
    if (FocusInside(d.focus, w)) d.focus = nullptr;
    // WM_DESTROY reaches the parent while its handle works and its children still exist. The
    // children get theirs afterwards.
    SendTo(w, WM_DESTROY, 0, 0);
    // A copy is needed, since every destroyed child removes itself from w->children.
    std::vector<Window*> children = w->children;
    for (Window* c : children)
        if (!c->destroyed) DestroyTree(c);
    // From here on SendTo ignores the window. The pointers are cleared once more below, because
    // the WM_DESTROY handlers could have set them.
    w->destroyed = true;
    if (d.capture == w) d.capture = nullptr;
    if (d.focus == w) d.focus = nullptr;
    if (d.active == w) d.active = nullptr;
    RemoveFromTree(w);
    // Messages and timers refer to the window by handle, so both are purged before the handle is
    // dropped.
    RemoveMessagesFor(w->handle);
    d.timers.erase(std::remove_if(d.timers.begin(), d.timers.end(), [w](const Timer& t) { return t.hwnd == w->handle; }),
                   d.timers.end());
    // Only a top-level window owns a menu. For a child the menu argument was stored as its id.
    if (!w->parent && w->menu) {
        DestroyMenu(w->menu);
        w->menu = nullptr;
    }
    ReleaseWindowDcs(w->handle);
    w->ownDc = nullptr;
    // Balances the increment in CreateWindowExA. UnregisterClassA refuses a class until this count
    // is back at zero.
    if (w->cls) --w->cls->windows;
    DropHandle(w->handle);
    // No other existing window is promoted. The post stays empty until CreateWindowExA makes the
    // next window that qualifies.
    if (d.mainWindow == w) {
        d.mainWindow = nullptr;
        UpdateBackendTitle();
    }
    // The object moves to the graveyard instead of being freed here, because callers further up
    // the stack still hold the raw pointer and read its destroyed flag.
    auto it = std::find_if(d.windows.begin(), d.windows.end(), [w](const std::unique_ptr<Window>& p) { return p.get() == w; });
    if (it != d.windows.end()) {
        d.graveyard.push_back(std::move(*it));
        d.windows.erase(it);
    }
    MarkDirty();
}

}  // namespace

// Null before the first suitable window is created and again after it is destroyed.
Window* TheMainWindow() { return TheDesktop().mainWindow; }

// Calls the window procedure directly and returns its result, or 0 when the window is null,
// destroyed or without a handle. A window without a procedure gets the default handling. callDepth
// counts the procedures now running, nested ones included. Any call can destroy any window, so
// test again before using one afterwards.
LRESULT SendTo(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!w || w->destroyed || !w->handle) return 0;
    Desktop& d = TheDesktop();
    ++d.callDepth;
    const LRESULT r = w->proc ? w->proc(w->handle, msg, wp, lp) : DefWindowProcA(w->handle, msg, wp, lp);
    --d.callDepth;
    return r;
}

// Queues a message for later. A null handle is accepted and gives a message for no particular
// window, but a handle that is not live is refused. Time and cursor position are those of the
// posting, not of the delivery.
bool PostTo(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Desktop& d = TheDesktop();
    if (hwnd && !FindLiveWindow(hwnd)) return false;
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = NowMs();
    m.pt = d.cursorPos;
    d.posted.push_back(m);
    return true;
}

// Raises a top-level window together with everything it owns, directly or not. The end of zOrder
// is the front: with {A, B, a}, where A owns a, raising A gives {B, A, a}. A child stands for its
// top-level window.
void BringToTop(Window* w) {
    Desktop& d = TheDesktop();
    w = TopLevelOf(w);
    if (!w || w->destroyed) return;
    std::vector<Window*> group;
    for (Window* z : d.zOrder)
        if (z == w || OwnedBy(z, w)) group.push_back(z);
    d.zOrder.erase(std::remove_if(d.zOrder.begin(), d.zOrder.end(),
                                  [&group](Window* z) { return std::find(group.begin(), group.end(), z) != group.end(); }),
                   d.zOrder.end());
    // The window first, its owned windows above it in their order.
    std::stable_partition(group.begin(), group.end(), [w](Window* z) { return z == w; });
    d.zOrder.insert(d.zOrder.end(), group.begin(), group.end());
    // Topmost windows are gathered at the end again, so a raised ordinary window stops just behind
    // them. The stable partition keeps the order within both groups.
    std::stable_partition(d.zOrder.begin(), d.zOrder.end(), [](Window* z) { return !(z->exStyle & WS_EX_TOPMOST); });
    MarkDirty();
}

// Tells the top-level windows once per change of state; a repeated call does nothing.
// ActivateWindow goes through here before it touches the active window.
void ReactivateApp() {
    Desktop& d = TheDesktop();
    if (d.appActive) return;
    d.appActive = true;
    // Handlers can reorder or destroy windows, so the loop runs over a copy. SendTo skips those
    // destroyed meanwhile.
    std::vector<Window*> tops = d.zOrder;
    for (Window* t : tops) SendTo(t, WM_ACTIVATEAPP, TRUE, 0);
}

// Leaves the active window and the focus as they are and changes only the application state.
void DeactivateApp() {
    Desktop& d = TheDesktop();
    if (!d.appActive) return;
    d.appActive = false;
    std::vector<Window*> tops = d.zOrder;
    for (Window* t : tops) SendTo(t, WM_ACTIVATEAPP, FALSE, 0);
}

// Makes the top-level window of `w` active. The order is: application, old window told, new window
// recorded and raised, new window told. `how` is the WA_ code the new window receives.
void ActivateWindow(Window* w, int how) {
    Desktop& d = TheDesktop();
    w = TopLevelOf(w);
    if (!w || w->destroyed) return;
    // Has to be read before ReactivateApp sets the flag, as it decides below whether
    // WM_QUERYNEWPALETTE is sent.
    const bool appWasInactive = !d.appActive;
    ReactivateApp();
    // An already active window gets no second WM_ACTIVATE. The focus moves to it only when it lies
    // outside, so a focused child keeps it.
    if (d.active == w) {
        BringToTop(w);
        if (!d.focus || TopLevelOf(d.focus) != w) SetFocusTo(w);
        return;
    }
    Window* old = d.active;
    if (old && !old->destroyed)
        SendTo(old, WM_ACTIVATE, MAKELPARAM(WA_INACTIVE, old->minimized ? 1 : 0), reinterpret_cast<LPARAM>(w->handle));
    // The old window's handler may have destroyed the one to be activated.
    if (w->destroyed) return;
    d.active = w;
    BringToTop(w);
    if (appWasInactive) SendTo(w, WM_QUERYNEWPALETTE, 0, 0);
    SendTo(w, WM_ACTIVATE, MAKELPARAM(static_cast<WORD>(how), w->minimized ? 1 : 0),
           reinterpret_cast<LPARAM>(old && !old->destroyed ? old->handle : nullptr));
    MarkDirty();
}

// Returns the deepest visible window under a screen point, or null over the bare desktop. Right
// and bottom edges are outside: a window from 0 to 100 contains 99 but not 100. Disabled windows
// are returned like others.
Window* WindowAtPoint(POINT p) {
    Desktop& d = TheDesktop();
    auto inside = [](const RECT& r, POINT q) { return q.x >= r.left && q.x < r.right && q.y >= r.top && q.y < r.bottom; };
    for (auto it = d.zOrder.rbegin(); it != d.zOrder.rend(); ++it) {
        Window* w = *it;
        if (!IsVisibleOnScreen(*w) || !inside(ScreenRect(*w), p)) continue;
        // Down into the children under the point.
        for (bool deeper = true; deeper;) {
            deeper = false;
            const POINT o = ClientOrigin(*w);
            const SIZE s = ClientSize(*w);
            // A point on the frame or caption belongs to the window itself, so its children are
            // not searched.
            if (!inside(RECT{o.x, o.y, o.x + s.cx, o.y + s.cy}, p)) break;
            // Later children lie above earlier ones, so the search starts at the back of the list.
            for (auto c = w->children.rbegin(); c != w->children.rend(); ++c) {
                if ((*c)->visible && inside(ScreenRect(**c), p)) {
                    w = *c;
                    deeper = true;
                    break;
                }
            }
        }
        return w;
    }
    return nullptr;
}

// The common path for each change of the rectangle after creation. The surface is resized first,
// then WM_MOVE and WM_SIZE go out, each only if its value changed. Callers set the minimised and
// maximised flags beforehand, since SendSize reports them.
void MoveWindowTo(Window* w, const RECT& rect, bool repaint) {
    const RECT old = w->rect;
    const SIZE oldSize = ClientSize(*w);
    w->rect = rect;
    const SIZE newSize = ClientSize(*w);
    const bool moved = old.left != rect.left || old.top != rect.top;
    // Outer and client size are both compared, because either may change while the other stays the
    // same.
    const bool sized = oldSize.cx != newSize.cx || oldSize.cy != newSize.cy ||
                       (old.right - old.left) != (rect.right - rect.left) || (old.bottom - old.top) != (rect.bottom - rect.top);
    if (sized) SyncSurface(w);
    if (moved) SendMove(w);
    // The WM_MOVE handler may have destroyed the window. A new size repaints whatever `repaint`
    // says; that flag matters for a plain move.
    if (sized && !w->destroyed) {
        SendSize(w);
        InvalidateWindow(w, nullptr, true);
    } else if (repaint) {
        InvalidateWindow(w, nullptr, true);
    }
    MarkDirty();
}

// Keeps the rectangle as it is and changes only the flag, so restoring needs no saved position.
// Nothing is sent when the state stays the same.
void SetMinimized(Window* w, bool minimized) {
    if (w->minimized == minimized) return;
    w->minimized = minimized;
    // The real window follows the main window.
    Desktop& desk = TheDesktop();
    if (w == desk.mainWindow && desk.displayOpen) {
        if (minimized) desk.backend->Minimize();
        else desk.backend->Restore();
    }
    if (minimized) {
        if (MenuTracker::Get().Owner() == w) MenuTracker::Get().Cancel();
        SendSize(w);
        Desktop& d = TheDesktop();
        // Activation also moves on when the active window is a dialog owned by the one being
        // minimised.
        if (d.active && (d.active == w || OwnedBy(d.active, w))) ActivateNext(d.active);
    } else {
        SendSize(w);
        InvalidateWindow(w, nullptr, true);
    }
    MarkDirty();
}

}  // namespace platform

using platform::Desktop;
using platform::FindLiveWindow;
using platform::TheDesktop;
using platform::Window;

// Returns the new class's atom, or 0 for a missing, empty or integer name and for a name already
// in use in any letter case. The first class gets 0xC000, the third 0xC002.
PLATFORM_API ATOM RegisterClassA(const WNDCLASS* wc) {
    Desktop& d = TheDesktop();
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) return 0;
    if (platform::FindClass(wc->lpszClassName)) return 0;
    auto c = std::make_unique<platform::WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    // Only menus given by integer id are remembered. CreateWindowExA loads that one when the
    // caller passes no menu.
    if (wc->lpszMenuName && IS_INTRESOURCE(wc->lpszMenuName)) c->menuId = static_cast<int>(reinterpret_cast<std::uintptr_t>(wc->lpszMenuName));
    d.classes.push_back(std::move(c));
    return static_cast<ATOM>(0xC000 + d.classes.size() - 1);
}

// Fails while any window of the class exists. Afterwards the name can be registered again, which
// gives it a new slot and a new atom.
PLATFORM_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    Desktop& d = TheDesktop();
    platform::WindowClass* c = platform::FindClass(className);
    if (!c || c->windows > 0) return FALSE;
    // Classes keep their place so that atoms stay valid; an unregistered one is only renamed away.
    c->name.clear();
    c->proc = nullptr;
    (void)d;
    return TRUE;
}

// Builds the window completely, with handle, place in the tree and surface, before the first
// message, because the WM_CREATE handler may already use all of them. WM_CREATE, WM_SIZE and
// WM_MOVE follow, and showing comes last. Returns null if the window does not survive its own
// messages.
PLATFORM_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int w, int h,
                                  HWND ownerOrParent, HMENU menu, HINSTANCE inst, void* param) {
    Desktop& d = TheDesktop();
    platform::WindowClass* cls = platform::FindClass(className);
    // An atom can still find an unregistered class; its empty name gives it away.
    if (!cls || cls->name.empty()) return nullptr;
    Window* parent = nullptr;
    Window* owner = nullptr;
    // A child needs a live parent. For other windows the same argument names the owner, which is
    // raised to its top-level window so that owners are never children.
    if (style & WS_CHILD) {
        parent = FindLiveWindow(ownerOrParent);
        if (!parent) return nullptr;
    } else if (ownerOrParent) {
        owner = platform::TopLevelOf(FindLiveWindow(ownerOrParent));
    }
    // An overlapped window always has a caption and a border.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
    // Visible, maximised and disabled are kept as flags of the window, not in its style.
    // GetWindowLongPtrA puts the bits back in when asked.
    const bool wantVisible = (style & WS_VISIBLE) != 0;
    const bool wantMaximized = (style & WS_MAXIMIZE) != 0 && !(style & WS_CHILD);
    style &= ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    const bool wantDisabled = (style & WS_DISABLED) != 0;
    style &= ~WS_DISABLED;

    auto owned = std::make_unique<Window>();
    // The raw pointer stays valid when the unique_ptr moves into d.windows below, as only the
    // pointer changes hands.
    Window* win = owned.get();
    win->cls = cls;
    win->proc = cls->proc;
    win->style = style;
    win->exStyle = exStyle;
    win->title = title ? title : "";
    win->parent = parent;
    win->owner = owner;
    win->enabled = !wantDisabled;
    // Default positions form a cascade of eight steps and ignore the given y. With 3 entries in
    // d.windows both coordinates are 16 + 24 * 3 = 88; with 8 the cascade is back at 16.
    if (x == CW_USEDEFAULT) {
        const int n = static_cast<int>(d.windows.size() % 8);
        x = 16 + 24 * n;
        y = 16 + 24 * n;
    }
    // A default width replaces the height as well: on an 800 x 600 desktop the window becomes 600
    // x 450.
    if (w == CW_USEDEFAULT) {
        w = d.width * 3 / 4;
        h = d.height * 3 / 4;
    }
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    win->rect = RECT{x, y, x + w, y + h};
    // Saved before maximising replaces the rectangle, so that SW_RESTORE can return to it.
    win->restoreRect = win->rect;
    if (parent) {
        // For a child the menu argument carries its numeric id and no menu is loaded.
        win->childId = reinterpret_cast<std::uintptr_t>(menu);
    } else {
        HMENU bar = menu;
        if (!bar && cls->menuId) bar = LoadMenuA(inst, MAKEINTRESOURCE(cls->menuId));
        win->menu = bar;
    }
    win->handle = platform::MakeHandle<HWND>(platform::HandleKind::Window, win);
    ++cls->windows;
    d.windows.push_back(std::move(owned));
    if (parent) {
        parent->children.push_back(win);
    } else {
        // A new top-level window starts in front, but behind the topmost ones unless it is topmost
        // itself.
        d.zOrder.push_back(win);
        std::stable_partition(d.zOrder.begin(), d.zOrder.end(), [](Window* z) { return !(z->exStyle & WS_EX_TOPMOST); });
        // The first top-level window that is neither a popup nor a layer window becomes the main
        // one. The real window's title and minimised state follow it.
        if (!d.mainWindow && !(style & WS_POPUP) && !(exStyle & platform::kLayerWindowStyle)) d.mainWindow = win;
    }
    if (wantMaximized) {
        win->maximized = true;
        win->rect = platform::MaximizedRect(*win);
    }
    platform::SyncSurface(win);

    // Lives on this stack frame, so a WM_CREATE handler may read it only during the call. Position
    // and size are those after the defaults were filled in, but before maximising.
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = inst;
    cs.hMenu = menu;
    cs.hwndParent = ownerOrParent;
    cs.cy = h;
    cs.cx = w;
    cs.y = y;
    cs.x = x;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    const HWND handle = win->handle;
    const LRESULT created = platform::SendTo(win, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // Checked through the handle after every message, since the handler may have destroyed the
    // window.
    if (!FindLiveWindow(handle)) return nullptr;
    // A handler refuses creation with -1. The full teardown then runs, so the window still gets
    // WM_DESTROY.
    if (created == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    platform::SendSize(win);
    if (!FindLiveWindow(handle)) return nullptr;
    platform::SendMove(win);
    if (!FindLiveWindow(handle)) return nullptr;
    platform::LogTitle(*win);
    if (d.mainWindow == win) platform::UpdateBackendTitle();
    // A window created maximised already has its rectangle and flag, so SW_SHOWMAXIMIZED only
    // shows and activates it.
    if (wantVisible) ShowWindow(handle, wantMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    return FindLiveWindow(handle) ? handle : nullptr;
}

PLATFORM_API BOOL DestroyWindow(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    platform::DestroyTree(w);
    return TRUE;
}

// Runs a given procedure rather than the window's own. A replaced procedure uses it to pass
// messages on to the old one that SetWindowLongPtrA returned. callDepth is kept just as in SendTo.
PLATFORM_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!proc) return 0;
    Desktop& d = TheDesktop();
    ++d.callDepth;
    const LRESULT r = proc(hwnd, msg, wp, lp);
    --d.callDepth;
    return r;
}

// The old value is narrowed to LONG, so procedures and other pointers belong in the Ptr variant
// wherever a pointer is wider.
PLATFORM_API LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

PLATFORM_API LONG GetWindowLongA(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtrA(hwnd, index)); }

// Returns the previous value. A result of 0 can mean a dead window, an unknown index or simply an
// old value of 0.
PLATFORM_API std::intptr_t SetWindowLongPtrA(HWND hwnd, int index, std::intptr_t value) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return 0;
    std::intptr_t old = 0;
    switch (index) {
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        break;
    case GWLP_WNDPROC:
        old = reinterpret_cast<std::intptr_t>(w->proc);
        // A null procedure is ignored, so the window keeps the one it has.
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_ID:
        old = static_cast<std::intptr_t>(w->childId);
        w->childId = static_cast<std::uintptr_t>(value);
        break;
    case GWL_STYLE: {
        old = static_cast<std::intptr_t>(w->style | (w->visible ? WS_VISIBLE : 0u));
        // Child and popup bits stay as created, because the window's place in the tree depends on
        // them. State bits in the new value are dropped; ShowWindow and EnableWindow change those.
        const DWORD keep = WS_CHILD | WS_POPUP;
        w->style = (w->style & keep) | (static_cast<DWORD>(value) & ~(keep | WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE));
        // A new style can change the frame and with it the client size. The surface follows, but
        // no WM_SIZE is sent.
        platform::SyncSurface(w);
        platform::MarkDirty();
        break;
    }
    case GWL_EXSTYLE:
        old = static_cast<std::intptr_t>(w->exStyle);
        w->exStyle = static_cast<DWORD>(value);
        break;
    default:
        return 0;
    }
    return old;
}

PLATFORM_API std::intptr_t GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<std::intptr_t>(w->proc);
    case GWL_ID: return static_cast<std::intptr_t>(w->childId);
    case GWL_STYLE:
        // The stored style lacks the state bits, so they are rebuilt from the flags on each call.
        return static_cast<std::intptr_t>(w->style | (w->visible ? WS_VISIBLE : 0u) | (w->enabled ? 0u : WS_DISABLED) |
                                          (w->minimized ? WS_MINIMIZE : 0u) | (w->maximized ? WS_MAXIMIZE : 0u));
    case GWL_EXSTYLE: return static_cast<std::intptr_t>(w->exStyle);
    default: return 0;
    }
}

// Stores the pointer as given and returns the one before. DestroyTree neither frees nor clears it,
// so its lifetime is the caller's affair.
PLATFORM_API void* SetWindowObject(HWND hwnd, void* object) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return nullptr;
    void* old = w->object;
    w->object = object;
    return old;
}

PLATFORM_API void* GetWindowObject(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    return w ? w->object : nullptr;
}

// The value belongs to the class, so it changes for all windows that share it, not just for
// `hwnd`.
PLATFORM_API std::uintptr_t SetClassLongPtrA(HWND hwnd, int index, std::intptr_t value) {
    Window* w = FindLiveWindow(hwnd);
    if (!w || !w->cls) return 0;
    std::uintptr_t old = 0;
    if (index == GCL_HCURSOR) {
        old = reinterpret_cast<std::uintptr_t>(w->cls->cursor);
        w->cls->cursor = reinterpret_cast<HCURSOR>(value);
        // The new cursor shows at once when the pointer is over the window's client area.
        Desktop& d = TheDesktop();
        Window* under = platform::WindowAtPoint(d.cursorPos);
        // Any window of the class under the pointer will do. While the mouse is captured the shown
        // cursor is left alone.
        if (under && under->cls == w->cls && !d.capture) {
            const POINT o = platform::ClientOrigin(*under);
            const SIZE s = platform::ClientSize(*under);
            if (d.cursorPos.x >= o.x && d.cursorPos.y >= o.y && d.cursorPos.x < o.x + s.cx && d.cursorPos.y < o.y + s.cy)
                SetCursor(w->cls->cursor);
        }
    } else if (index == GCL_HBRBACKGROUND) {
        old = reinterpret_cast<std::uintptr_t>(w->cls->background);
        w->cls->background = reinterpret_cast<HBRUSH>(value);
    }
    return old;
}

PLATFORM_API std::uintptr_t GetClassLongPtrA(HWND hwnd, int index) {
    Window* w = FindLiveWindow(hwnd);
    if (!w || !w->cls) return 0;
    if (index == GCL_HCURSOR) return reinterpret_cast<std::uintptr_t>(w->cls->cursor);
    if (index == GCL_HBRBACKGROUND) return reinterpret_cast<std::uintptr_t>(w->cls->background);
    return 0;
}

// Returns whether the window was visible before, not whether the call worked. The handle is kept
// apart so that the window can be looked up again after each step that runs handlers.
PLATFORM_API BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    Desktop& d = TheDesktop();
    const BOOL wasVisible = w->visible ? TRUE : FALSE;
    const HWND h = w->handle;
    // WM_SHOWWINDOW goes out before the flag changes, and the first top-level window shown opens
    // the display. With `activate` a disabled window is only raised; without it the z-order is
    // left alone.
    auto show = [&](bool activate) {
        if (!w->visible) {
            SendTo(w, WM_SHOWWINDOW, TRUE, 0);
            if (!FindLiveWindow(h)) return;
            w->visible = true;
            platform::InvalidateWindow(w, nullptr, true);
            if (!w->parent) platform::EnsureDisplayOpen();
        }
        if (!w->parent) {
            if (activate && w->enabled) platform::ActivateWindow(w, WA_ACTIVE);
            else if (activate) platform::BringToTop(w);
        }
        platform::MarkDirty();
    };
    switch (cmd) {
    case SW_HIDE:
        if (w->visible) {
            SendTo(w, WM_SHOWWINDOW, FALSE, 0);
            if (!FindLiveWindow(h)) break;
            // Cleared before capture, menu and activation are given up, so ActivateNext already
            // works with a hidden window.
            w->visible = false;
            if (d.capture == w) ReleaseCapture();
            if (platform::MenuTracker::Get().Owner() == w) platform::MenuTracker::Get().Cancel();
            if (!w->parent) platform::ActivateNext(w);
            else if (platform::FocusInside(d.focus, w)) platform::SetFocusTo(nullptr);
            platform::MarkDirty();
        }
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        // Shown without activation first, then minimised. SetMinimized passes the activation on if
        // this window had it.
        show(false);
        if (!FindLiveWindow(h)) break;
        platform::SetMinimized(w, true);
        break;
    case SW_SHOWMAXIMIZED:
        if (!w->parent && !w->maximized) {
            if (!w->minimized) w->restoreRect = w->rect;
            // The flags change before the move, so the WM_SIZE sent from MoveWindowTo already says
            // SIZE_MAXIMIZED.
            w->maximized = true;
            w->minimized = false;
            platform::MoveWindowTo(w, platform::MaximizedRect(*w), true);
            if (!FindLiveWindow(h)) break;
        }
        platform::SetMinimized(w, false);
        show(true);
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        show(false);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        // A minimised window comes back as it was (maximised or not); a maximised one gets its old size.
        if (w->minimized) {
            platform::SetMinimized(w, false);
        } else if (w->maximized && !w->parent) {
            w->maximized = false;
            platform::MoveWindowTo(w, w->restoreRect, true);
        }
        if (!FindLiveWindow(h)) break;
        show(true);
        break;
    case SW_SHOW:
    default:
        // SW_SHOW leaves a minimised window minimised and does not activate it. Commands not
        // listed above end in show(true).
        if (w->minimized && cmd == SW_SHOW) {
            show(false);
            break;
        }
        show(true);
        break;
    }
    return wasVisible;
}

// The desktop window is compared separately, so its handle counts as a window too.
PLATFORM_API BOOL IsWindow(HWND hwnd) { return FindLiveWindow(hwnd) || (hwnd && hwnd == TheDesktop().desktopWindow->handle) ? TRUE : FALSE; }

PLATFORM_API BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    // A window counts as visible only if all its parents are. Owners play no part.
    for (Window* p = w; p; p = p->parent)
        if (!p->visible) return FALSE;
    return TRUE;
}

PLATFORM_API BOOL IsIconic(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    return w && w->minimized ? TRUE : FALSE;
}

PLATFORM_API BOOL IsZoomed(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    return w && w->maximized ? TRUE : FALSE;
}

// Works in three stages: rectangle, z-order, then showing and activation. Unless SWP_NOACTIVATE or
// SWP_HIDEWINDOW is given, a visible and enabled top-level window is activated at the end even
// when nothing else changed.
PLATFORM_API BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    Desktop& d = TheDesktop();
    const HWND h = w->handle;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        const LONG width = r.right - r.left, height = r.bottom - r.top;
        r = RECT{x, y, x + width, y + height};
    }
    if (!(flags & SWP_NOSIZE)) r.right = r.left + (cx < 0 ? 0 : cx), r.bottom = r.top + (cy < 0 ? 0 : cy);
    // An unchanged rectangle sends no messages. A changed one with a size given also ends the
    // maximised state.
    if (r.left != w->rect.left || r.top != w->rect.top || r.right != w->rect.right || r.bottom != w->rect.bottom) {
        if (!(flags & SWP_NOSIZE)) w->maximized = false;
        platform::MoveWindowTo(w, r, !(flags & SWP_NOREDRAW));
        if (!FindLiveWindow(h)) return TRUE;
    }
    if (!(flags & SWP_NOZORDER) && !w->parent) {
        if (after == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
        else if (after == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
        // The back of the z-order is the start of the vector. The partition then lifts a topmost
        // window above all ordinary ones again.
        if (after == HWND_BOTTOM) {
            d.zOrder.erase(std::remove(d.zOrder.begin(), d.zOrder.end(), w), d.zOrder.end());
            d.zOrder.insert(d.zOrder.begin(), w);
            std::stable_partition(d.zOrder.begin(), d.zOrder.end(), [](Window* z) { return !(z->exStyle & WS_EX_TOPMOST); });
            platform::MarkDirty();
        } else if (Window* a = FindLiveWindow(after); a && !a->parent && a != w) {
            // Just below `after`.
            d.zOrder.erase(std::remove(d.zOrder.begin(), d.zOrder.end(), w), d.zOrder.end());
            // Inserting before `a` puts the window directly behind it: with {A, B, C}, placing C
            // after B gives {A, C, B}.
            d.zOrder.insert(std::find(d.zOrder.begin(), d.zOrder.end(), a), w);
            platform::MarkDirty();
        } else if (flags & SWP_NOACTIVATE) {
            // Only needed without activation, as ActivateWindow raises the window itself.
            platform::BringToTop(w);
        }
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(h, SW_HIDE);
    if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && FindLiveWindow(h) && !w->parent && w->visible && w->enabled)
        platform::ActivateWindow(w, WA_ACTIVE);
    return TRUE;
}

// The maximised flag is cleared first, so that WM_SIZE reports SIZE_RESTORED. Negative sizes
// become 0.
PLATFORM_API BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL repaint) {
    Window* win = FindLiveWindow(hwnd);
    if (!win) return FALSE;
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    win->maximized = false;
    platform::MoveWindowTo(win, RECT{x, y, x + w, y + h}, repaint != FALSE);
    return TRUE;
}

PLATFORM_API BOOL GetClientRect(HWND hwnd, RECT* r) {
    Window* w = platform::FindWindow(hwnd);
    if (!w || !r) return FALSE;
    const SIZE s = platform::ClientSize(*w);
    *r = RECT{0, 0, s.cx, s.cy};
    return TRUE;
}

PLATFORM_API BOOL GetWindowRect(HWND hwnd, RECT* r) {
    Window* w = platform::FindWindow(hwnd);
    if (!w || !r) return FALSE;
    *r = platform::ScreenRect(*w);
    return TRUE;
}

// Turns a wanted client rectangle into the outer one. With a frame of 4 and a top part of 26, {0,
// 0, 200, 100} becomes {-4, -26, 204, 104}. A style that is neither child nor popup gets a
// caption, matching CreateWindowExA.
PLATFORM_API BOOL AdjustWindowRect(RECT* r, DWORD style, BOOL menu) {
    if (!r) return FALSE;
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION;
    const int f = platform::FrameThickness(style);
    r->left -= f;
    r->right += f;
    r->bottom += f;
    r->top -= platform::NonClientTop(style, menu != FALSE);
    return TRUE;
}

PLATFORM_API BOOL ClientToScreen(HWND hwnd, POINT* p) {
    Window* w = platform::FindWindow(hwnd);
    if (!w || !p) return FALSE;
    const POINT o = platform::ClientOrigin(*w);
    p->x += o.x;
    p->y += o.y;
    return TRUE;
}

PLATFORM_API BOOL ScreenToClient(HWND hwnd, POINT* p) {
    Window* w = platform::FindWindow(hwnd);
    if (!w || !p) return FALSE;
    const POINT o = platform::ClientOrigin(*w);
    p->x -= o.x;
    p->y -= o.y;
    return TRUE;
}

PLATFORM_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    const std::string next = text ? text : "";
    // The same text again causes no log entry and no redraw, yet counts as success. A null text
    // stands for an empty one.
    if (next == w->title) return TRUE;
    w->title = next;
    platform::LogTitle(*w);
    // A control shows its text in its client area.
    if (w->IsChild()) platform::InvalidateWindow(w, nullptr, true);
    if (w == TheDesktop().mainWindow) platform::UpdateBackendTitle();
    platform::MarkDirty();
    return TRUE;
}

// Copies at most size - 1 characters and terminates the buffer: "Player" with size 4 gives "Pla"
// and returns 3. For a dead window the buffer is emptied.
PLATFORM_API int GetWindowTextA(HWND hwnd, LPSTR buf, int size) {
    Window* w = FindLiveWindow(hwnd);
    if (!buf || size <= 0) return 0;
    buf[0] = '\0';
    if (!w) return 0;
    const int n = static_cast<int>(std::min<std::size_t>(w->title.size(), static_cast<std::size_t>(size - 1)));
    std::memcpy(buf, w->title.data(), static_cast<std::size_t>(n));
    buf[n] = '\0';
    return n;
}

PLATFORM_API HWND SetActiveWindow(HWND hwnd) {
    Desktop& d = TheDesktop();
    Window* w = FindLiveWindow(hwnd);
    // Read before the activation overwrites it. Null may mean a dead handle or that no window was
    // active.
    const HWND old = d.active ? d.active->handle : nullptr;
    if (!w) return nullptr;
    platform::ActivateWindow(w, WA_ACTIVE);
    return old;
}

PLATFORM_API HWND GetActiveWindow() {
    Desktop& d = TheDesktop();
    return d.active ? d.active->handle : nullptr;
}

PLATFORM_API BOOL SetForegroundWindow(HWND hwnd) {
    Desktop& d = TheDesktop();
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    platform::ActivateWindow(w, WA_ACTIVE);
    if (d.displayOpen) d.backend->Raise();
    return TRUE;
}

PLATFORM_API HWND GetForegroundWindow() { return GetActiveWindow(); }

// A child moves to the end of its siblings, which is the front, without any activation. A
// top-level window is activated as well.
PLATFORM_API BOOL BringWindowToTop(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    if (w->parent) {
        auto& c = w->parent->children;
        c.erase(std::remove(c.begin(), c.end(), w), c.end());
        c.push_back(w);
        platform::MarkDirty();
        return TRUE;
    }
    platform::ActivateWindow(w, WA_ACTIVE);
    return TRUE;
}

PLATFORM_API HWND SetFocus(HWND hwnd) {
    Desktop& d = TheDesktop();
    const HWND old = d.focus ? d.focus->handle : nullptr;
    if (!hwnd) {
        platform::SetFocusTo(nullptr);
        return old;
    }
    Window* w = FindLiveWindow(hwnd);
    if (!w) return nullptr;
    Window* top = platform::TopLevelOf(w);
    // The window's top level is made active first. Its WM_ACTIVATE handler may set a focus of its
    // own, so the requested one is set afterwards, provided the window still lives.
    if (top != d.active) platform::ActivateWindow(top, WA_ACTIVE);
    if (FindLiveWindow(hwnd)) platform::SetFocusTo(w);
    return old;
}

PLATFORM_API HWND GetFocus() {
    Desktop& d = TheDesktop();
    return d.focus ? d.focus->handle : nullptr;
}

PLATFORM_API HWND GetDesktopWindow() { return TheDesktop().desktopWindow->handle; }

// GW_OWNER is the one relation answered; other commands give null.
PLATFORM_API HWND GetWindow(HWND hwnd, UINT cmd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w || cmd != GW_OWNER || !w->owner) return nullptr;
    return w->owner->handle;
}

// A top-level window reports its owner here, so the result need not be a true parent.
PLATFORM_API HWND GetParent(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return nullptr;
    if (w->parent) return w->parent->handle;
    return w->owner ? w->owner->handle : nullptr;
}

// Returns TRUE if the window was disabled before, also when nothing changes.
PLATFORM_API BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FindLiveWindow(hwnd);
    if (!w) return FALSE;
    Desktop& d = TheDesktop();
    const BOOL wasDisabled = w->enabled ? FALSE : TRUE;
    const bool next = enable != FALSE;
    if (w->enabled == next) return wasDisabled;
    w->enabled = next;
    if (!next) {
        // A disabled window must not go on receiving input, so it gives up capture, menu, drag and
        // focus. For capture and focus its children count too. It stays the active window if it
        // was.
        if (d.capture && platform::FocusInside(d.capture, w)) ReleaseCapture();
        if (platform::MenuTracker::Get().Owner() == w) platform::MenuTracker::Get().Cancel();
        if (d.drag.hwnd == w->handle) platform::CancelLayerDrag();
        if (platform::FocusInside(d.focus, w)) platform::SetFocusTo(nullptr);
    }
    platform::MarkDirty();
    return wasDisabled;
}

// Looks at the window's own flag only; a disabled parent does not change the answer.
PLATFORM_API BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = FindLiveWindow(hwnd);
    return w && w->enabled ? TRUE : FALSE;
}
