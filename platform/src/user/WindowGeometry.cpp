/*
 * Works out where the parts of a window lie from its rect, style bits and menu. The client area is
 * what frame, caption and menu bar leave over, and the caption, menu bar and button rectangles are
 * built from the same sums. Nothing is cached, so a changed rect or style shows in the next call.
 * ScreenRect and ClientOrigin call each other up the parent chain, which must therefore have no
 * cycle.
 */
#include "platform/src/user/Window.h"

namespace platform {

int FrameThickness(DWORD style) {
    if (style & WS_THICKFRAME) return metrics::kThickFrame;
    if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME)) return metrics::kDialogFrame;
    if (style & WS_BORDER) return metrics::kBorder;
    return 0;
}

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a nonzero test would take a plain bordered
// window for one with a caption.
int CaptionHeight(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION ? metrics::kCaption : 0; }

int NonClientTop(DWORD style, bool menu) { return FrameThickness(style) + CaptionHeight(style) + (menu ? metrics::kMenuBar : 0); }

int FrameThickness(const Window& w) { return FrameThickness(w.style); }
int CaptionHeight(const Window& w) { return CaptionHeight(w.style); }
int MenuBarHeight(const Window& w) { return (!w.IsChild() && w.menu) ? metrics::kMenuBar : 0; }

RECT ScreenRect(const Window& w) {
    if (!w.parent) return w.rect;
    // For a child at 10,10 in a captioned parent at 100,100 with a 3 pixel frame and no menu, the
    // parent's client origin is 103,121 and the child lies at 113,131.
    const POINT o = ClientOrigin(*w.parent);
    return RECT{w.rect.left + o.x, w.rect.top + o.y, w.rect.right + o.x, w.rect.bottom + o.y};
}

POINT ClientOrigin(const Window& w) {
    const RECT r = ScreenRect(w);
    const int f = FrameThickness(w);
    return POINT{r.left + f, r.top + f + CaptionHeight(w) + MenuBarHeight(w)};
}

SIZE ClientSize(const Window& w) {
    const int f = FrameThickness(w);
    LONG cx = (w.rect.right - w.rect.left) - 2 * f;
    LONG cy = (w.rect.bottom - w.rect.top) - 2 * f - CaptionHeight(w) - MenuBarHeight(w);
    if (cx < 0) cx = 0;
    // A captioned window 20 high with a 3 pixel frame would otherwise give 20 - 6 - 18 = -4.
    if (cy < 0) cy = 0;
    return SIZE{cx, cy};
}

RECT CaptionRect(const Window& w) {
    if (!CaptionHeight(w)) return RECT{0, 0, 0, 0};
    const RECT r = ScreenRect(w);
    const int f = FrameThickness(w);
    return RECT{r.left + f, r.top + f, r.right - f, r.top + f + CaptionHeight(w)};
}

RECT MenuBarRect(const Window& w) {
    if (!MenuBarHeight(w)) return RECT{0, 0, 0, 0};
    const RECT r = ScreenRect(w);
    const int f = FrameThickness(w);
    const int top = r.top + f + CaptionHeight(w);
    return RECT{r.left + f, top, r.right - f, top + metrics::kMenuBar};
}

RECT CloseButtonRect(const Window& w) {
    if (!(w.style & WS_SYSMENU)) return RECT{0, 0, 0, 0};
    const RECT c = CaptionRect(w);
    if (c.right <= c.left) return c;
    return RECT{c.right - 18, c.top + 2, c.right - 2, c.top + 16};
}

RECT MinimizeButtonRect(const Window& w) {
    if (!(w.style & WS_SYSMENU) || !(w.style & WS_MINIMIZEBOX)) return RECT{0, 0, 0, 0};
    const RECT c = CaptionRect(w);
    if (c.right <= c.left) return c;
    // Leaves 4 pixels to the close button: with the caption ending at 200 this one spans 162 to
    // 178 and the other 182 to 198.
    return RECT{c.right - 38, c.top + 2, c.right - 22, c.top + 16};
}

Window* TopLevelOf(Window* w) {
    while (w && w->parent) w = w->parent;
    return w;
}

bool IsVisibleOnScreen(const Window& w) {
    for (const Window* p = &w; p; p = p->parent) {
        if (!p->visible || p->minimized || p->destroyed) return false;
        if (!p->parent) {
            // Only a minimised owner hides what it owns; one that is merely not visible does not.
            for (const Window* o = p->owner; o; o = o->owner)
                if (o->minimized) return false;
        }
    }
    return true;
}

}  // namespace platform
