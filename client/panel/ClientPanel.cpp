/*
 * Adds to the engine's panel a draw order that skips hidden objects, a modal slot handed back to
 * its earlier holder, and popup placement kept on the screen.
 */
#include "client/panel/ClientPanel.h"

#include "client/window/ClientChildWindow.h"
#include "client/window/ClientDisplay.h"
#include "engine/game/Room.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/MouseCursor.h"
#include "engine/window/ChildWindow.h"

ClientPanel::ClientPanel(MainWindow* window, bool modal)
    : Panel(window ? window : MakeOwnWindow<ClientChildWindow>(), modal, window == nullptr) {}

void ClientPanel::DrawAll(const RECT& clip) {
    // Drawn from the last entry to the first, so lower indexes end up on top, with the cursor
    // above them.
    for (std::int32_t i = features_.Count() - 1; i >= 0; --i) {
        auto* object = static_cast<ScreenObject*>(features_.At(i));
        if (object && object->IsVisible()) object->Draw(clip);
    }
    if (cursor_ && cursor_->IsVisible()) cursor_->Draw(clip);
}

void ClientPanel::Hide() {
    Panel::Hide();
    previousModal_ = nullptr;
}

void ClientPanel::TakeModalSlot(Room& room) {
    // A panel already holding the slot must not record itself, or release would hand the slot back
    // to it.
    if (room.GetModalPanel() != this) previousModal_ = room.GetModalPanel();
    room.SetModalPanel(this);
}

void ClientPanel::ReleaseModalSlot(Room& room) {
    // The panel the slot came from may have gone since.
    room.SetModalPanel(room.Panels().Contains(previousModal_) ? previousModal_ : nullptr);
}

POINT ClientPanel::WindowPlace(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    if (!ownWindow_) return POINT{x, y};
    const POINT origin = ViewOriginOnScreen();
    POINT at = {origin.x + x, origin.y + y};
    const std::int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const std::int32_t screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The right and bottom limits go first, so an oversized popup keeps its top left corner
    // visible: on a screen 800 wide, a width of 900 gives -100, then 0.
    if (at.x > screenWidth - width) at.x = screenWidth - width;
    if (at.y > screenHeight - height) at.y = screenHeight - height;
    if (at.x < 0) at.x = 0;
    if (at.y < 0) at.y = 0;
    return at;
}

void ClientPanel::SetDragStripHeight(std::int32_t height) {
    if (ownWindow_ && window_) static_cast<ChildWindow*>(window_)->SetDragBarHeight(height);
}
