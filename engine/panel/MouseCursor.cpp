/*
 * Places a drawn cursor at the mouse pointer and switches the window between it and the system
 * arrow. Init and mouse moves both go through MoveToPointer. A forced switch sets or clears
 * arrowLock_, and while that is set an unforced request for the drawn cursor does nothing.
 */
#include "engine/panel/MouseCursor.h"

#include "engine/core/InputEvent.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"

namespace {
constexpr std::int32_t kCursorPriority = 999;
}

MouseCursor::MouseCursor(Panel* panel) {
    panel_ = panel;
    priority_ = kCursorPriority;
}

void MouseCursor::Init() {
    POINT p = {0, 0};
    MainWindow* window = panel_ ? panel_->GetWindow() : nullptr;
    if (GetCursorPos(&p) && window && window->Handle()) ScreenToClient(window->Handle(), &p);
    MoveToPointer(p.x, p.y);
    Sprite::Init();
}

void MouseCursor::MoveToPointer(std::int32_t x, std::int32_t y) {
    // Outside the 640 by 480 view the cursor is parked at the lower right corner, where nothing of
    // it shows. Inside, a hot spot of 1, 0 puts pointer 100, 50 at left 99, top 50.
    std::int32_t left = 640;
    std::int32_t top = 480;
    if (x >= 0 && x <= 639 && y >= 0 && y <= 479) {
        left = x - hotX_;
        top = y - hotY_;
    }
    if (left == left_ && top == top_) return;
    MoveTo(left, top);
}

std::int32_t MouseCursor::HandleEvent(InputEvent& event) {
    if (event.IsMove()) MoveToPointer(event.X(), event.Y());
    return 0;
}

void MouseCursor::SetHotSpot(std::int32_t x, std::int32_t y) {
    hotX_ = x;
    hotY_ = y;
}

void MouseCursor::UseSpriteCursor(bool forced) {
    if (forced) {
        arrowLock_ = false;
        spriteMode_ = true;
    }
    if (arrowLock_) return;
    Show();
    MainWindow* window = panel_ ? panel_->GetWindow() : nullptr;
    // The cursor belongs to the window class, so other windows of that class change with it.
    if (window && window->Handle()) SetClassLongPtrA(window->Handle(), GCL_HCURSOR, reinterpret_cast<std::intptr_t>(window->BlankCursor()));
}

void MouseCursor::UseArrowCursor(bool forced) {
    if (forced) {
        arrowLock_ = true;
        spriteMode_ = false;
    }
    Hide();
    MainWindow* window = panel_ ? panel_->GetWindow() : nullptr;
    if (window && window->Handle()) SetClassLongPtrA(window->Handle(), GCL_HCURSOR, reinterpret_cast<std::intptr_t>(window->ArrowCursor()));
}
