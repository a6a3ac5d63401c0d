// The client's check box: a captioned button with an on and an off state, each with its own cel
// for the four looks. A left or right click flips the state; a hot key only clicks.
#pragma once

#include <cstdint>

#include "client/objects/ClientPushButton.h"

class ToggleButton : public ClientPushButton {
public:
    // Left-aligned and vertically centred caption.
    static constexpr std::int32_t kLeftCaption = 0x11;

    // Caption left and centred vertically, no caption offset, cels 0-3 off and 4-7 on, and the
    // look of the given state.
    explicit ToggleButton(bool on);
    ~ToggleButton() override = default;

    // A release inside that ends a press flips the state after the click: once for the right
    // button, once more for the left (both flags: no change).
    std::int32_t HandleEvent(InputEvent& event) override;
    // The caption goes to x + caption offset, y.
    void MoveTo(std::int32_t x, std::int32_t y) override;
    // Takes the cels of the current state, then the button's look.
    void ApplyLook() override;
    virtual void TurnOn();
    virtual void TurnOff();

    bool IsOn() const { return on_ != 0; }
    void SetLookCels(std::int32_t offNormal, std::int32_t offPressed, std::int32_t offDisabled, std::int32_t offHover,
                     std::int32_t onNormal, std::int32_t onPressed, std::int32_t onDisabled, std::int32_t onHover);
    void SetDefaultCels();
    // Pixels from the button's left edge to the caption's; takes effect at the next MoveTo
    // (LayoutLabel puts the caption at the button's own place).
    void SetCaptionOffset(std::int32_t pixels) { captionOffset_ = pixels; }
    std::int32_t GetCaptionOffset() const { return captionOffset_; }
    // The cel of a look in the current state.
    std::int32_t GetLookCel(std::int32_t look) const { return lookCels_[look & 3]; }

protected:
    std::int32_t on_ = 0;
    std::int32_t offCels_[4] = {0, 1, 2, 3};
    std::int32_t onCels_[4] = {4, 5, 6, 7};
    std::int32_t captionOffset_ = 0;
};
