/*
 * Collects changed rectangles for a popup through the shared client display functions and flushes
 * them on request. When the popup moves, its panel is given the new place relative to the main
 * window's view.
 */
#include "client/window/ClientChildWindow.h"

#include "engine/panel/Panel.h"
#include "engine/window/ChildWindow.h"

void ClientChildWindow::Invalidate(const RECT& rect) { InvalidateClientWindow(*this, dirty_, dirtyState_, rect); }

void ClientChildWindow::Flush(const RECT& rect) {
    MainWindow::Flush(rect);
    RestoreCursorAfterFlush();
}

void ClientChildWindow::FlushChanged() { FlushChangedArea(*this, dirtyState_); }

void ClientChildWindow::OnKeyMessage(UINT message, WPARAM wParam) { RouteClientKey(*this, message, wParam); }

LRESULT ClientChildWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE: {
        // The client's panels keep popups in view coordinates.
        if (!panel_) return 0;
        // The message carries a screen position, so the view origin is taken off: 300 with an
        // origin of 120 gives 180.
        const POINT origin = ViewOriginOnScreen();
        panel_->MoveTo(GET_X_LPARAM(lParam) - origin.x, GET_Y_LPARAM(lParam) - origin.y, false);
        return 0;
    }
    default:
        return ChildWindow::HandleMessage(message, wParam, lParam);
    }
}
