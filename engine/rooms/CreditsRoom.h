// Room 9026, the credits: a tall picture scrolling up behind a frame while music plays, until a
// click or key leads back to the card table.
#pragma once

#include <cstdint>

#include "engine/game/Room.h"
#include "engine/objects/ScreenObject.h"
#include "engine/script/Script.h"

class View;

// Covers the whole view; the first press and every key lead to the card table.
class CreditsClickArea : public ScreenObject {
public:
    CreditsClickArea();
    std::int32_t HandleEvent(InputEvent& event) override;
    bool Clicked() const { return clicked_; }

private:
    bool clicked_ = false;
};

class CreditsRoom : public Room {
public:
    // Title "… - Credits", backdrop 8178; the room becomes the current credits room.
    CreditsRoom();
    // Deletes the click area and gives the window its program title back.
    ~CreditsRoom() override;

    // Menu 120, the click area, the music 8178 looping on the manager's effect, the script.
    void Init() override;
    CreditsClickArea* ClickArea() const { return clickArea_; }

private:
    CreditsClickArea* clickArea_ = nullptr;
};

// The credits room while it exists (the menu commands reach it), else null.
CreditsRoom* CurrentCreditsRoom();

class CreditsScript : public Script {
public:
    CreditsScript() = default;
    void EnterState(std::int32_t state) override;

    // The scrolling view's vertical position (process-wide).
    static std::int32_t ScrollPosition();
    View* ScrollingView() const { return text_; }

private:
    View* frame_ = nullptr;
    View* text_ = nullptr;
};
