// What a window does with the messages its procedure leaves to the layer.
#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// Left and top belong to the rectangle, right and bottom do not: {0, 0, 10, 10} holds (9, 9) but
// not (10, 10). Rectangles that share an edge therefore never both claim a point.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Takes a screen point and answers with the first area that holds it. The buttons are tried before
// the caption so that a point lying in both counts as the button, and HTBORDER is what remains
// inside the window.
LRESULT HitTest(const Window& w, POINT p) {
    const RECT outer = ScreenRect(w);
    if (!Inside(outer, p)) return HTNOWHERE;
    const POINT o = ClientOrigin(w);
    const SIZE s = ClientSize(w);
    if (Inside(RECT{o.x, o.y, o.x + s.cx, o.y + s.cy}, p)) return HTCLIENT;
    if (Inside(CloseButtonRect(w), p)) return HTCLOSE;
    if (Inside(MinimizeButtonRect(w), p)) return HTMINBUTTON;
    if (Inside(CaptionRect(w), p)) return HTCAPTION;
    if (Inside(MenuBarRect(w), p)) return HTMENU;
    return HTBORDER;
}

// The top-level window whose menu bar the keyboard opens.
Window* MenuWindow(Window* w) {
    w = TopLevelOf(w);
    return w && w->menu ? w : nullptr;
}

}  // namespace
}  // namespace platform

PLATFORM_API LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    // Handles of destroyed windows and of the desktop window also end here, because FindLiveWindow
    // refuses both.
    if (!w) return 0;
    platform::Desktop& d = platform::TheDesktop();
    switch (msg) {
    case WM_NCHITTEST: return platform::HitTest(*w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    case WM_SETCURSOR:
        // The low word of lParam is the hit-test code. Over the client area, a class without a
        // cursor leaves the current one in place.
        if (LOWORD(static_cast<std::uintptr_t>(lp)) == HTCLIENT) {
            if (w->cls && w->cls->cursor) SetCursor(w->cls->cursor);
        } else {
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        }
        return TRUE;
    case WM_NCLBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        switch (static_cast<int>(wp)) {
        case HTCAPTION:
            // Dragging by the caption (or a drag bar that answers HTCAPTION): the layer moves the window.
            if (!w->parent && !w->maximized) platform::StartLayerDrag(w, HTCAPTION, p);
            break;
        case HTCLOSE:
        // The press only begins a drag that remembers which button was hit; nothing is closed or
        // minimised at this point.
        case HTMINBUTTON: platform::StartLayerDrag(w, static_cast<int>(wp), p); break;
        case HTMENU: platform::MenuTracker::Get().StartWithMouse(w, p); break;
        default: break;
        }
        return 0;
    }
    case WM_SYSCOMMAND:
        // The low four bits of a system command are not part of it, so 0xF063 is handled as
        // 0xF060, SC_CLOSE.
        switch (wp & 0xFFF0) {
        case SC_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_KEYMENU:
            // The low byte of lParam is the menu letter: the typed character when WM_SYSCHAR sent
            // the command, 0 when Alt or F10 did.
            if (platform::Window* m = platform::MenuWindow(w)) platform::MenuTracker::Get().StartWithKey(m, static_cast<char>(lp & 0xFF));
            break;
        default: break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam says that Alt was down. The command is posted, so the window closes
        // only after this key message has been dealt with.
        if (wp == VK_F4 && (lp & (1L << 29))) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYUP:
        // Alt pressed and released on its own (or F10) opens the menu bar.
        if ((wp == VK_MENU && d.lastAltUpAlone) || wp == VK_F10) {
            // Clearing the flag lets one lone Alt release open the menu only once.
            d.lastAltUpAlone = false;
            if (platform::MenuWindow(w)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        if (wp != ' ' && platform::MenuWindow(w)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wp));
        return 0;
    case WM_KEYF1: {
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = static_cast<int>(GetWindowLongPtrA(hwnd, GWL_ID));
        info.hItemHandle = hwnd;
        GetCursorPos(&info.MousePos);
        SendMessageA(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return 0;
    }
    case WM_HELP:
        // The request climbs one window at a time, parent before owner, until a procedure answers
        // it or a window has neither.
        if (platform::Window* up = w->parent ? w->parent : w->owner) return SendMessageA(up->handle, WM_HELP, wp, lp);
        return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty paint marks the window as up to date; otherwise WM_PAINT would keep coming
        // back.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = w->cls ? w->cls->background : nullptr;
        // Zero tells the sender that the background has not been erased.
        if (!brush) return 0;
        const SIZE s = platform::ClientSize(*w);
        const RECT all{0, 0, s.cx, s.cy};
        return FillRect(reinterpret_cast<HDC>(wp), &all, brush) ? 1 : 0;
    }
    case WM_ACTIVATE:
        // The high word is nonzero for a minimised window, which gets no focus. A focus already
        // inside this window, on a child for instance, stays where it is.
        if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp) && platform::TopLevelOf(d.focus) != w) SetFocus(hwnd);
        return 0;
    case WM_DEVICECHANGE: return TRUE;
    default: return 0;
    }
}
