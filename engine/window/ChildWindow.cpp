/*
 * Runs a panel's own popup window on top of the main window's message, paint and event code.
 * Create passes the object to Windows, Dispatch stores the handle in it during WM_CREATE, and
 * later messages arrive in HandleMessage. Activation stays with the main window unless the panel
 * is modal. The hit test shuts the popup while another panel is modal and presents its top strip
 * as a caption, so that Windows itself does the dragging.
 */
#include "engine/app/Application.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/Panel.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/window/ChildWindow.h"
#include "engine/window/MainWindow.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/Picture.h"

namespace {

constexpr const char* kChildClass = "My Child";

Room* CurrentRoom() { return g_gameManager ? g_gameManager->GetRoom() : nullptr; }

HINSTANCE Instance() { return g_application ? g_application->Instance() : nullptr; }

}  // namespace

int ChildWindow::Create() {
    client_ = view_ = RECT{0, 0, 100, 100};
    SetBackBuffer(new Picture(100, 100, BackBufferBits()));
    LoadCursors(102);

    // The class is shared by these windows and registered once; after a failure the flag stays
    // false and the next Create tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc = {};
        wc.style = CS_SAVEBITS | CS_OWNDC;
        wc.lpfnWndProc = ChildWindowProc;
        wc.cbWndExtra = 4;
        wc.hInstance = Instance();
        wc.hCursor = arrowCursor_;
        wc.lpszClassName = kChildClass;
        registered = RegisterClassA(&wc) != 0;
    }
    const HWND main = MainWindowHandle();
    if (main) {
        // The main window owns the popup, and Windows keeps owned windows hidden while their owner
        // is minimised.
        if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
        SetForegroundWindow(main);
    }
    CreateWindowExA(0, kChildClass, Program().title, WS_POPUP, 0, 0, 100, 100, main, nullptr, Instance(), this);
    // The returned handle is not needed: Dispatch has set hwnd_ during WM_CREATE if creation got
    // that far.
    if (!hwnd_) return 0;
    SetCursor(arrowCursor_);
    dc_ = GetDC(hwnd_);
    return 1;
}

void ChildWindow::Show() {
    // The base version brings the popup to the front and activates it, so a panel that is not
    // modal has to give the activation back afterwards.
    MainWindow::Show();
    if (panel_ && panel_->IsModal()) {
        SetForegroundWindow(hwnd_);
        SetActiveWindow(hwnd_);
    } else if (const HWND main = MainWindowHandle()) {
        SetActiveWindow(main);
    }
}

LRESULT ChildWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE:
        if (panel_) panel_->MoveTo(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), false);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CLOSE:
        // Closing the popup is a request to quit the program, ignored while a modal panel is open.
        // Without the default handling the popup is not destroyed here.
        if (!(CurrentRoom() && CurrentRoom()->GetModalPanel())) {
            if (const HWND main = MainWindowHandle()) SendMessageA(main, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        // The click is still delivered, but it does not activate the popup.
        return MA_NOACTIVATE;
    case WM_NCHITTEST: {
        Panel* modal = CurrentRoom() ? CurrentRoom()->GetModalPanel() : nullptr;
        if (modal && modal != panel_) {
            DefWindowProcA(hwnd_, message, wParam, lParam);
            return HTERROR;
        }
        // Hit tests carry screen coordinates, unlike the client mouse messages.
        POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd_, &p);
        // With the default height of 20, y 0 to 19 is the bar. GetActiveWindow is null while
        // another program is active, and the strip is then tested like the rest of the window.
        if (p.y >= 0 && p.y < dragBarHeight_ && GetActiveWindow()) {
            if (panel_ && panel_->IsModal()) SetActiveWindow(hwnd_);
            else if (const HWND main = MainWindowHandle()) SetActiveWindow(main);
            // Over a caption Windows sends non-client moves instead of WM_MOUSEMOVE, so the game
            // is told of the position here.
            RouteMouse(InputEvent::KindMove(), MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)), 0);
            DefWindowProcA(hwnd_, message, wParam, lParam);
            return HTCAPTION;
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
    case WM_KEYDOWN:
    case WM_CHAR:
        OnKeyMessage(message, wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam, 0);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // Capture brings the release here even when the button comes up outside the popup.
        SetCapture(hwnd_);
        RouteMouse(InputEvent::KindPress(), lParam,
                   message == WM_LBUTTONDOWN ? InputEvent::kLeftButton : InputEvent::kRightButton);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        ReleaseCapture();
        Show();
        RouteMouse(InputEvent::KindRelease(), lParam,
                   message == WM_LBUTTONUP ? InputEvent::kLeftButton : InputEvent::kRightButton);
        return 0;
    case WM_PALETTECHANGED:
        // Answering a change this window caused itself would realise the palette over and over.
        if (reinterpret_cast<HWND>(wParam) != hwnd_ && CurrentSystemPalette()) {
            CurrentSystemPalette()->RealizeOn(dc_);
            Invalidate(RECT{0, 0, ViewWidth(), ViewHeight()});
            RedrawAll();
        }
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

LRESULT ChildWindow::ChildWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Dispatch(hwnd, message, wParam, lParam);
}
