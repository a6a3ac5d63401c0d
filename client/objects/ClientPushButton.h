// The client's captioned button: it makes its own caption label, keys of claimed events are
// left alone, and it can be enabled and disabled.
#pragma once

#include <cstdint>

#include "engine/buttons/PushButton.h"

class ClientTextLabel;

class ClientPushButton : public PushButton {
public:
    ClientPushButton() = default;
    ~ClientPushButton() override = default;

    // Replaces the caption: a new label in the button's panel with the text, at the button's
    // place, size and priority + 1, centred both ways; shown when the button is.
    void SetCaption(const char* text);
    ClientTextLabel* GetCaption() const;
    // -1 for the second or third means the normal font.
    void SetCaptionFonts(std::int32_t normal, std::int32_t highlighted, std::int32_t disabled);
    // The caption takes the button's new size.
    void SetView(std::int32_t id);

    // Upper-cased; keys are compared without case.
    void SetSecondHotKey(std::uint8_t key);
    // Second-clicks; stored unchanged.
    void SetRepeatKey(std::uint8_t key) { hotKeys_[2] = key; }
    // In ticks; -1 is no auto-repeat.
    void SetAutoRepeat(std::int32_t firstDelay, std::int32_t interval);

    // Hover look when the panel's pointer is over the button.
    void Enable();
    void Disable();
    // Applied only when it changes.
    void ChangeLook(std::int32_t look);

protected:
    void SetCaptionFont(std::int32_t font) override;
    void SizeCaption() override;
    bool TakesClaimedKeys() const override { return false; }
    bool ReleasesCaptureOnAnyRelease() const override { return false; }
};
