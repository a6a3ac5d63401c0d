/*
 * Shows the credits as two views moved by a script that re-enters the same state for each step.
 * The room sets up the menu, the click area and the music, then hands over to CreditsScript. The
 * scroll position is a file-wide variable, which the script resets on its first state. Leaving
 * goes through the game manager's room request.
 */
#include "engine/rooms/CreditsRoom.h"

#include "engine/app/MainMenu.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/app/Application.h"
#include "engine/objects/View.h"
#include "engine/sound/SoundEffect.h"

namespace {

CreditsRoom* g_creditsRoom = nullptr;
std::int32_t g_scroll = 400;

constexpr std::int32_t kMenu = 120;
constexpr std::int32_t kMusic = 8178;
constexpr std::int32_t kStart = 400;
constexpr std::int32_t kRestAt = -2100;

View* NewView(std::int32_t id, std::int32_t priority, Room* room) {
    auto* view = new View;
    if (!view) return nullptr;
    view->SetView(id);
    view->SetPriority(priority);
    if (room) view->SetPanel(room->GetRoomPanel());
    view->Init();
    view->Show();
    return view;
}

}  // namespace

CreditsClickArea::CreditsClickArea() {
    left_ = 0;
    top_ = 0;
    right_ = 639;
    bottom_ = 479;
}

// clicked_ keeps further presses from requesting the room again; keys are not held back by it.
std::int32_t CreditsClickArea::HandleEvent(InputEvent& event) {
    const bool press = event.Kind() == InputEvent::KindPress() && ContainsEvent(event);
    if ((press && !clicked_) || event.Kind() == InputEvent::KindKey()) {
        if (press) clicked_ = true;
        event.SetClaimed(true);
        if (g_gameManager) g_gameManager->RequestRoom(kRoomCardTable);
    }
    return event.Claimed() ? 1 : 0;
}

CreditsRoom* CurrentCreditsRoom() { return g_creditsRoom; }

CreditsRoom::CreditsRoom() {
    if (g_gameManager) g_gameManager->SetTitle("Credits");
    SetPicture(kMusic);
    g_creditsRoom = this;
}

CreditsRoom::~CreditsRoom() {
    delete clickArea_;
    clickArea_ = nullptr;
    if (g_gameManager) g_gameManager->SetTitle(nullptr);
    // Compares first, so that a newer room that has registered itself meanwhile is not forgotten.
    if (g_creditsRoom == this) g_creditsRoom = nullptr;
}

void CreditsRoom::Init() {
    Room::Init();
    SetMainMenu(kMenu);
    clickArea_ = new CreditsClickArea;
    if (clickArea_) {
        clickArea_->SetPanel(roomPanel_);
        clickArea_->Init();
        clickArea_->Show();
    }
    if (SoundEffect* effect = g_gameManager ? g_gameManager->GetSoundEffect() : nullptr) {
        effect->SetLoopCount(-1);
        effect->Play(kMusic);
    }
    SetScript(new CreditsScript);
}

std::int32_t CreditsScript::ScrollPosition() { return g_scroll; }

// State 0 builds the views; state 1 then names itself as the next state and moves the text up 2
// units each time. Once the text is wholly above the top edge, the position returns to kStart.
void CreditsScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    if (state == 0) {
        g_scroll = kStart;
        Room* room = static_cast<Room*>(client_);
        frame_ = NewView(8179, 10, room);
        text_ = NewView(8180, 1, room);
        AdvanceAfter(0);
        return;
    }
    if (text_) text_->MoveTo(89, g_scroll);
    const std::int32_t height = text_ ? text_->GetHeight() : 0;
    g_scroll -= 2;
    if (g_scroll < -height) g_scroll = kStart;
    SetNextState(1);
    // The exact comparison works because start and step are even: from 400 it takes 1250 steps of
    // 2 to reach -2100. A text less than 2100 high wraps before that and never pauses.
    if (g_scroll == kRestAt) {
        WaitSeconds(30);
    } else {
        AdvanceAfter(6);
    }
}
