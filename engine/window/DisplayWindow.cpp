/*
 * Holds the state and drawing steps the program's windows share: CopyBackdrop followed by
 * DrawPanel rebuilds a rectangle of the view. Backdrop and back buffer are owned and deleted here,
 * while the panel is only pointed at. Create, Show, Hide and Invalidate do nothing here and are
 * there to be overridden.
 */
#include "engine/window/DisplayWindow.h"

#include "engine/app/Application.h"
#include "engine/panel/Panel.h"
#include "engine/graphics/Picture.h"

HDC g_paintDC = nullptr;
std::int32_t g_paletteRefresh = 0;

DisplayWindow::~DisplayWindow() {
    delete backdrop_;
    backdrop_ = nullptr;
    delete backBuffer_;
    backBuffer_ = nullptr;
}

int DisplayWindow::Create() { return 1; }

void DisplayWindow::Show() {}

void DisplayWindow::Hide() {}

void DisplayWindow::Invalidate(const RECT&) {}

void DisplayWindow::CopyBackdrop(const RECT& rect) {
    if (!backBuffer_) return;
    // Without a backdrop the buffer keeps its old pixels under whatever the panel draws.
    if (backdrop_) backdrop_->Blit(backBuffer_, rect, rect, false);
}

void DisplayWindow::DrawPanel(const RECT& rect) {
    if (panel_) panel_->DrawAll(rect);
}

void DisplayWindow::SetBackdrop(Picture* picture) {
    // Setting the current picture again must not delete it.
    if (picture == backdrop_) return;
    delete backdrop_;
    backdrop_ = picture;
}

void DisplayWindow::SetBackBuffer(Picture* picture) {
    if (picture == backBuffer_) return;
    delete backBuffer_;
    backBuffer_ = picture;
}

void DisplayWindow::LoadCursors(int blankCursorId) {
    const HINSTANCE instance = g_application ? g_application->Instance() : nullptr;
    blankCursor_ = LoadCursorA(instance, MAKEINTRESOURCE(blankCursorId));
    waitCursor_ = LoadCursorA(nullptr, IDC_WAIT);
    arrowCursor_ = LoadCursorA(nullptr, IDC_ARROW);
}
