// The panel's drawn mouse cursor. Every panel locks it in arrow mode when it is made, so the
// system arrow stays the visible cursor and the drawn one stays hidden.
#pragma once

#include <cstdint>

#include "engine/objects/Sprite.h"

class MouseCursor : public Sprite {
public:
    explicit MouseCursor(Panel* panel);
    ~MouseCursor() override = default;

    // Moves to the current mouse position in the panel window's client coordinates, then joins
    // the panel.
    void Init() override;
    // Follows mouse moves; parks outside the view when the pointer leaves it. Never claims.
    std::int32_t HandleEvent(InputEvent& event) override;

    void SetHotSpot(std::int32_t x, std::int32_t y);
    // Forced clears the arrow lock; unless locked, shows the drawn cursor over a blank one.
    void UseSpriteCursor(bool forced);
    // Forced sets the arrow lock; hides the drawn cursor and brings back the arrow.
    void UseArrowCursor(bool forced);

    bool InSpriteMode() const { return spriteMode_; }
    bool ArrowLocked() const { return arrowLock_; }

private:
    void MoveToPointer(std::int32_t x, std::int32_t y);

    std::int32_t hotX_ = 0;
    std::int32_t hotY_ = 0;
    bool spriteMode_ = false;
    bool arrowLock_ = false;
};
