// The image button of the main program's screens: four looks by cel, two hot keys, a
// second-click key and auto-repeat. Its click posts WM_COMMAND with its command id to the main
// window, where the menu command dispatcher handles it like a menu choice.
#pragma once

#include <cstdint>

#include "engine/objects/AnimatedView.h"

class CommandButton : public AnimatedView {
public:
    // The ATM's Enter key, where the hidden gesture is watched for.
    static constexpr std::int32_t kAtmEnterView = 2722;

    explicit CommandButton(std::int32_t commandId);
    // Stops the auto-repeat.
    ~CommandButton() override = default;

    // Returns the claimed flag; ignores claimed events.
    std::int32_t HandleEvent(InputEvent& event) override;
    // Ends a press and its auto-repeat.
    void Hide() override;
    void Show() override;

    // Posts the command (the argument is not used).
    virtual void Click(std::int32_t unused);
    virtual void SecondClick(std::int32_t unused);

    void SetLookCels(std::int32_t normal, std::int32_t pressed, std::int32_t disabled, std::int32_t hover);
    // 0-3 show their cel.
    void SetLook(std::int32_t look);
    std::int32_t GetLook() const { return look_; }
    void ApplyLook();
    // Upper-cased.
    void SetHotKey(std::uint8_t key) { hotKey_ = UpperCase(key); }
    void SetSecondHotKey(std::uint8_t key) { secondHotKey_ = UpperCase(key); }
    // Compared with upper-cased keys, so a letter must be given in upper case.
    void SetRepeatKey(std::uint8_t key) { repeatKey_ = key; }
    // In ticks; -1 is no auto-repeat.
    void SetAutoRepeat(std::int32_t firstDelay, std::int32_t interval);
    std::int32_t GetFirstRepeatDelay() const { return firstDelay_; }
    std::int32_t GetRepeatInterval() const { return repeatInterval_; }

    // Hover look when the room panel's cursor is over the button.
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }
    bool IsPressed() const { return pressed_; }
    std::int32_t GetCommandId() const { return commandId_; }

protected:
    static std::uint8_t UpperCase(std::uint8_t key);
    // The hot-key flash: pressed look drawn at once, 100 ms, normal look.
    void Flash();
    void StartRepeat(std::int32_t secondClick);
    void StopRepeat();

    bool pressed_ = false;
    std::int32_t commandId_;
    bool enabled_ = true;
    std::uint8_t hotKey_ = 0;
    std::uint8_t secondHotKey_ = 0;
    std::int32_t lookCels_[4] = {0, 1, 2, 3};
    std::int32_t look_ = 0;
    std::int32_t firstDelay_ = -1;
    std::int32_t repeatInterval_ = -1;
    std::uint8_t repeatKey_ = 0;
};
