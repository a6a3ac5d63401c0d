/*
 * Keeps two sets of four cels, one per state, and copies the current state's set into the button's
 * look before the base class applies it. Construction, state changes and new cels all go through
 * ApplyLook, so picture and state stay in step. For a click, the base class handles the event
 * first and the state flips afterwards.
 */
#include "client/widgets/ToggleButton.h"

#include "engine/core/InputEvent.h"

ToggleButton::ToggleButton(bool on) : on_(on ? 1 : 0) {
    captionAlignment_ = kLeftCaption;
    // During construction this call runs this class's ApplyLook, even for a derived button.
    ApplyLook();
}

void ToggleButton::TurnOn() {
    on_ = 1;
    ApplyLook();
}

void ToggleButton::TurnOff() {
    on_ = 0;
    ApplyLook();
}

void ToggleButton::ApplyLook() {
    const std::int32_t* cels = on_ ? onCels_ : offCels_;
    for (int i = 0; i < 4; ++i) lookCels_[i] = cels[i];
    ClientPushButton::ApplyLook();
}

void ToggleButton::SetLookCels(std::int32_t offNormal, std::int32_t offPressed, std::int32_t offDisabled,
                               std::int32_t offHover, std::int32_t onNormal, std::int32_t onPressed,
                               std::int32_t onDisabled, std::int32_t onHover) {
    const std::int32_t off[4] = {offNormal, offPressed, offDisabled, offHover};
    const std::int32_t on[4] = {onNormal, onPressed, onDisabled, onHover};
    for (int i = 0; i < 4; ++i) {
        offCels_[i] = off[i];
        onCels_[i] = on[i];
    }
    ApplyLook();
}

void ToggleButton::SetDefaultCels() { SetLookCels(0, 1, 2, 3, 4, 5, 6, 7); }

void ToggleButton::MoveTo(std::int32_t x, std::int32_t y) {
    ClientPushButton::MoveTo(x, y);
    // Placed after the base move, so this position stays: x 100 with offset 20 puts the caption at
    // 120.
    if (caption_) caption_->MoveTo(x + captionOffset_, y);
}

std::int32_t ToggleButton::HandleEvent(InputEvent& event) {
    if (!enabled_ || hidden_ || event.Claimed()) return ClientPushButton::HandleEvent(event);
    // Both values are taken before the base class sees the event, because the flip depends on the
    // state before the release.
    const bool wasPressed = pressed_;
    const bool inside = ContainsEvent(event) != 0;
    ClientPushButton::HandleEvent(event);
    if (event.IsRelease() && inside && wasPressed) {
        if (event.Flags() & InputEvent::kRightButton) on_ ? TurnOff() : TurnOn();
        if (event.Flags() & InputEvent::kLeftButton) on_ ? TurnOff() : TurnOn();
    }
    return event.Claimed() ? 1 : 0;
}
