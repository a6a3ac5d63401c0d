// The captioned button: four looks by cel, a caption label whose font follows the look, three
// hot keys (two click, the third second-clicks) and auto-repeat. Subclasses give Click and
// SecondClick their meaning.
#pragma once

#include <cstdint>

#include "engine/objects/AnimatedView.h"

class TextLabel;

class PushButton : public AnimatedView {
public:
    static constexpr std::int32_t kCaptionAlignment = 0x30;

    PushButton();
    // Deletes the caption.
    ~PushButton() override;

    // Returns the claimed flag; hot keys are honoured also on claimed events.
    std::int32_t HandleEvent(InputEvent& event) override;
    // The caption one above the button.
    void SetPriority(std::int32_t priority) override;
    // Ends a press and its auto-repeat; hides the caption too.
    void Hide() override;
    void Show() override;
    void MoveTo(std::int32_t x, std::int32_t y) override;

    virtual void Click(std::int32_t unused);
    virtual void SecondClick(std::int32_t unused);
    // The look's cel and the caption's font for it.
    virtual void ApplyLook();

    // Init; with a caption the button takes the size given (0 keeps a side) and the caption
    // takes the button's size, place and priority + 1 and is initialised.
    void LayoutLabel(std::int32_t width, std::int32_t height);
    // The first hot key, upper-cased.
    void SetHotKey(std::uint8_t key);
    // Takes ownership of the caption label (null: none).
    void SetCaptionLabel(ScreenObject* caption);
    ScreenObject* GetCaptionLabel() const { return caption_; }
    // Fonts of the normal, highlighted (pressed and hover) and disabled looks.
    void SetCaptionFontIds(std::int32_t normal, std::int32_t highlighted, std::int32_t disabled);

    bool IsEnabled() const { return enabled_; }
    bool IsPressed() const { return pressed_; }
    std::int32_t GetLook() const { return look_; }
    std::int32_t GetFirstRepeatDelay() const { return firstDelay_; }
    std::int32_t GetRepeatInterval() const { return repeatInterval_; }

protected:
    // Sets the caption's font; the client's caption is a label of its own kind.
    virtual void SetCaptionFont(std::int32_t font);
    // Gives the caption the button's size.
    virtual void SizeCaption();
    void SetLook(std::int32_t look);
    // The hot-key flash: pressed look drawn at once, 100 ms, normal look.
    void Flash();
    void StartRepeat(std::int32_t secondClick);
    void StopRepeat();
    void ReleaseCapture();
    // The key part of the event handling.
    void HandleKey(InputEvent& event);
    // The client's buttons ignore keys of claimed events and give the capture back only from
    // the release that ends their own press.
    virtual bool TakesClaimedKeys() const { return true; }
    virtual bool ReleasesCaptureOnAnyRelease() const { return true; }

    // Kept as a screen object so that a panel deleting the caption first clears it.
    ScreenObject* caption_ = nullptr;
    bool pressed_ = false;
    bool enabled_ = true;
    std::uint8_t hotKeys_[3] = {0, 0, 0};
    std::int32_t captionAlignment_ = kCaptionAlignment;
    std::int32_t lookCels_[4] = {0, 1, 2, 3};
    std::int32_t look_ = 0;
    std::int32_t firstDelay_ = -1;
    std::int32_t repeatInterval_ = -1;
    std::int32_t normalFont_ = 2;
    std::int32_t highlightedFont_ = 2;
    std::int32_t disabledFont_ = 2;
};
