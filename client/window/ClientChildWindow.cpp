#include "client/window/ClientChildWindow.h"

#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/panel/Panel.h"

void ClientChildWindow::Invalidate(const RECT& rect) { InvalidateClientWindow(*this, dirty_, dirtyState_, rect); }

void ClientChildWindow::Flush(const RECT& rect) {
    MainWindow::Flush(rect);
    if (g_application && g_application->WaitCursorShown()) g_application->ShowNormalCursor();
}

void ClientChildWindow::FlushChanged() {
    const RECT changed = dirtyState_.changed;
    if (changed.right <= changed.left || changed.bottom <= changed.top) return;
    dirtyState_.changed = RECT{0, 0, 0, 0};
    Flush(changed);
}

LRESULT ClientChildWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE: {
        // The client's panels keep popups in view coordinates.
        if (!panel_) return 0;
        MainWindow* main = g_application ? g_application->Window() : nullptr;
        POINT origin = {0, 0};
        if (main && main->Handle()) {
            ClientToScreen(main->Handle(), &origin);
            origin.x += main->ViewRect().left;
            origin.y += main->ViewRect().top;
        }
        panel_->MoveTo(GET_X_LPARAM(lParam) - origin.x, GET_Y_LPARAM(lParam) - origin.y, false);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_CHAR:
        RouteClientKey(*this, message, wParam);
        return 0;
    default:
        return ChildWindow::HandleMessage(message, wParam, lParam);
    }
}
