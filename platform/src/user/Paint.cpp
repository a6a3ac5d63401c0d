// Invalid regions and painting: what WM_PAINT is made from.
#include <algorithm>

#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/user/Desktop.h"

namespace platform {

void InvalidateWindow(Window* w, const RECT* r, bool erase) {
    const SIZE s = ClientSize(*w);
    RECT area = r ? *r : RECT{0, 0, s.cx, s.cy};
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, s.cx);
    area.bottom = std::min<LONG>(area.bottom, s.cy);
    // An area that is empty or wholly outside the client area changes nothing, not even the erase
    // flag.
    if (area.right <= area.left || area.bottom <= area.top) return;
    // The window holds one rectangle, so a new area is merged into the box around both:
    // 10,10,20,20 and 50,50,60,60 give 10,10,60,60, and what lies between is repainted as well.
    if (w->invalid) {
        w->invalidRect.left = std::min(w->invalidRect.left, area.left);
        w->invalidRect.top = std::min(w->invalidRect.top, area.top);
        w->invalidRect.right = std::max(w->invalidRect.right, area.right);
        w->invalidRect.bottom = std::max(w->invalidRect.bottom, area.bottom);
    } else {
        w->invalidRect = area;
        w->invalid = true;
    }
    // Stays set when a later call passes false; BeginPaint or a full validation clears it.
    if (erase) w->erase = true;
}

}  // namespace platform

PLATFORM_API BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase) {
    platform::Desktop& d = platform::TheDesktop();
    if (!hwnd) {
        for (auto& w : d.windows) platform::InvalidateWindow(w.get(), nullptr, erase != FALSE);
        return TRUE;
    }
    platform::Window* w = platform::FindLiveWindow(hwnd);
    if (!w) return FALSE;
    platform::InvalidateWindow(w, r, erase != FALSE);
    return TRUE;
}

// Only what still leaves one rectangle is taken off. With 0,0,100,100 invalid, validating
// 0,0,100,40 leaves 0,40,100,100, while validating the corner 0,0,50,40 or a strip across the
// middle leaves all of it invalid.
PLATFORM_API BOOL ValidateRect(HWND hwnd, const RECT* r) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    if (!w) return FALSE;
    if (!w->invalid) return TRUE;
    RECT& v = w->invalidRect;
    if (!r || (r->left <= v.left && r->top <= v.top && r->right >= v.right && r->bottom >= v.bottom)) {
        w->invalid = false;
        w->erase = false;
        return TRUE;
    }
    // What is left is kept as a rectangle when the validated part cuts off a whole side.
    if (r->left <= v.left && r->right >= v.right) {
        if (r->top <= v.top && r->bottom > v.top) v.top = r->bottom;
        else if (r->bottom >= v.bottom && r->top < v.bottom) v.bottom = r->top;
    } else if (r->top <= v.top && r->bottom >= v.bottom) {
        if (r->left <= v.left && r->right > v.left) v.left = r->right;
        else if (r->right >= v.right && r->left < v.right) v.right = r->left;
    }
    if (v.right <= v.left || v.bottom <= v.top) w->invalid = false, w->erase = false;
    return TRUE;
}

PLATFORM_API HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    if (!w || !ps) return nullptr;
    const bool own = w->cls && (w->cls->style & CS_OWNDC);
    HDC dc = own ? GetDC(hwnd) : platform::NewDc(hwnd, false);
    ps->hdc = dc;
    ps->rcPaint = w->invalid ? w->invalidRect : RECT{0, 0, 0, 0};
    const bool erase = w->erase;
    // Cleared before WM_ERASEBKGND goes out, so that an area the handler invalidates stays marked
    // for the next WM_PAINT instead of being wiped here.
    w->invalid = false;
    w->erase = false;
    ps->fErase = FALSE;
    // fErase is TRUE when the handler returned 0, which leaves the background to the caller.
    if (erase) ps->fErase = platform::SendTo(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

PLATFORM_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) return FALSE;
    // BeginPaint has already validated the window, so only the DC is left to give back.
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

PLATFORM_API BOOL UpdateWindow(HWND hwnd) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    if (!w) return FALSE;
    // Sent rather than queued, so painting comes before messages still waiting. The window stays
    // invalid unless its handling of WM_PAINT calls BeginPaint or ValidateRect.
    if (w->invalid && platform::IsVisibleOnScreen(*w)) platform::SendTo(w, WM_PAINT, 0, 0);
    return TRUE;
}
