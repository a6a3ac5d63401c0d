// What the real window shows of the desktop: the main window's menu bar and client area (its frame
// and caption are the real window manager's), with the process's other windows over it where the
// desktop has them, those partly outside moved inside. Before the main window is shown, the top
// window alone. Mouse positions in the view map back to where the windows really are.
#include <algorithm>

#include "platform/src/user/Desktop.h"

namespace platform {
namespace {

struct ViewState {
    HWND main = nullptr;      // the main window once it has been shown: the view stays on it
    RECT lastArea{0, 0, 640, 480};
    bool held = false;        // a mouse button is down: its shift holds until all are up
    POINT heldShift{};
};

ViewState& State() {
    static ViewState s;
    return s;
}

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The shift of the shown window under a desktop point of the view, top window first.
POINT ShiftUnder(const ShownView& v, POINT p) {
    Desktop& d = TheDesktop();
    for (auto it = d.zOrder.rbegin(); it != d.zOrder.rend(); ++it) {
        const Window* w = *it;
        if (!IsVisibleOnScreen(*w)) continue;
        const POINT s = ShiftIntoView(*w, v);
        RECT r = ScreenRect(*w);
        r.left += s.x, r.right += s.x, r.top += s.y, r.bottom += s.y;
        if (Contains(r, p)) return s;
    }
    return POINT{0, 0};
}

}  // namespace

ShownView CurrentView() {
    Desktop& d = TheDesktop();
    ViewState& st = State();
    Window* w = d.mainWindow;
    if (w && (w->visible || w->handle == st.main)) {
        st.main = w->handle;
    } else {
        w = nullptr;
        for (auto it = d.zOrder.rbegin(); it != d.zOrder.rend() && !w; ++it)
            if (IsVisibleOnScreen(**it)) w = *it;
    }
    ShownView v;
    if (!w) {
        v.area = st.lastArea;
        return v;
    }
    v.window = w;
    const POINT o = ClientOrigin(*w);
    const SIZE s = ClientSize(*w);
    v.area = RECT{o.x, o.y - MenuBarHeight(*w), o.x + std::max<LONG>(s.cx, 1), o.y + std::max<LONG>(s.cy, 1)};
    v.fullscreen = w == d.mainWindow && w->maximized;
    st.lastArea = v.area;
    return v;
}

POINT ShiftIntoView(const Window& top, const ShownView& v) {
    if (&top == v.window || top.parent) return POINT{0, 0};
    const RECT r = ScreenRect(top);
    const RECT& a = v.area;
    POINT s{0, 0};
    if (r.right > a.right) s.x = a.right - r.right;
    if (r.left + s.x < a.left) s.x = a.left - r.left;
    if (r.bottom > a.bottom) s.y = a.bottom - r.bottom;
    if (r.top + s.y < a.top) s.y = a.top - r.top;
    return s;
}

void MapViewInput(RawInput& e) {
    if (e.kind != RawInput::MouseMove && e.kind != RawInput::ButtonDown && e.kind != RawInput::ButtonUp) return;
    ViewState& st = State();
    const ShownView v = CurrentView();
    const POINT p{v.area.left + e.x, v.area.top + e.y};
    // A press and what follows until the buttons are up (a drag, a captured mouse) keep the shift of
    // the window pressed on, so that a window dragged out of the view follows the pointer evenly.
    POINT s = st.held ? st.heldShift : ShiftUnder(v, p);
    if (e.kind == RawInput::ButtonDown && !st.held) {
        st.held = true;
        st.heldShift = s;
    }
    if (e.kind == RawInput::ButtonUp) {
        const Desktop& d = TheDesktop();
        const int other = e.button ? VK_LBUTTON : VK_RBUTTON;
        if (!(d.asyncKeys[other] & 0x80)) st.held = false;
    }
    e.x = p.x - s.x;
    e.y = p.y - s.y;
}

POINT DesktopToView(POINT p) {
    const ShownView v = CurrentView();
    POINT s{0, 0};
    if (Window* w = WindowAtPoint(p)) s = ShiftIntoView(*TopLevelOf(w), v);
    return POINT{p.x + s.x - v.area.left, p.y + s.y - v.area.top};
}

}  // namespace platform
