#include "client/panel/ClientPanel.h"

#include "client/window/ClientChildWindow.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/MouseCursor.h"

namespace {

Room* CurrentRoom() { return g_gameManager ? g_gameManager->GetRoom() : nullptr; }

MainWindow* MakeClientPopup() {
    auto* child = new ClientChildWindow;
    if (child) child->Create();
    return child;
}

}  // namespace

ClientPanel::ClientPanel(MainWindow* window, bool modal) : Panel(window ? window : MakeClientPopup(), modal, window == nullptr) {}

void ClientPanel::DrawAll(const RECT& clip) {
    for (std::int32_t i = features_.Count() - 1; i >= 0; --i) {
        auto* object = static_cast<ScreenObject*>(features_.At(i));
        if (object && object->IsVisible()) object->Draw(clip);
    }
    if (cursor_ && cursor_->IsVisible()) cursor_->Draw(clip);
}

void ClientPanel::Show() {
    if (window_) window_->Show();
    shown_ = true;
    Room* room = CurrentRoom();
    if (modal_ && room) {
        if (room->GetModalPanel() != this) previousModal_ = room->GetModalPanel();
        room->SetModalPanel(this);
    }
    if (window_) window_->Invalidate(RECT{0, 0, window_->ViewWidth(), window_->ViewHeight()});
}

void ClientPanel::Hide() {
    if (window_) window_->Hide();
    shown_ = false;
    Room* room = CurrentRoom();
    if (modal_ && room && room->GetModalPanel() == this) {
        // The panel the slot came from may have gone since.
        Panel* previous = room->Panels().Contains(previousModal_) ? previousModal_ : nullptr;
        room->SetModalPanel(previous);
    }
    previousModal_ = nullptr;
}

void ClientPanel::MoveTo(std::int32_t x, std::int32_t y, bool repaint) {
    if (!ownWindow_) {
        Panel::MoveTo(x, y, repaint);
        return;
    }
    const std::int32_t width = right_ - left_;
    const std::int32_t height = bottom_ - top_;
    left_ = x;
    top_ = y;
    right_ = x + width;
    bottom_ = y + height;
    if (!window_) return;
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    POINT at = {x, y};
    if (main && main->Handle()) {
        POINT origin = {0, 0};
        ClientToScreen(main->Handle(), &origin);
        at.x += origin.x + main->ViewRect().left;
        at.y += origin.y + main->ViewRect().top;
    }
    const std::int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const std::int32_t screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (at.x > screenWidth - width) at.x = screenWidth - width;
    if (at.y > screenHeight - height) at.y = screenHeight - height;
    if (at.x < 0) at.x = 0;
    if (at.y < 0) at.y = 0;
    window_->SetPosition(at.x, at.y);
    if (!repaint) return;
    if (window_->Handle()) MoveWindow(window_->Handle(), at.x, at.y, width, height, TRUE);
    if (main && main->Handle()) UpdateWindow(main->Handle());
    if (main && shown_) main->RedrawAll();
}

void ClientPanel::SetDragStripHeight(std::int32_t height) {
    if (ownWindow_ && window_) static_cast<ChildWindow*>(window_)->SetDragBarHeight(height);
}
