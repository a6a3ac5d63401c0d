// The Controls dialog: card speed (0-9) and the characters' attitude (0-9) on two sliders, and
// sounds on or off. The settings are read at every opening and written only by OK.
#pragma once

#include <cstdint>

#include "engine/objects/Sprite.h"
#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class ControlsDialog;
class Script;

// A knob that the mouse drags up and down between the slider's ends and that snaps to a step
// when dropped.
class SliderKnob : public Sprite {
public:
    static constexpr std::int32_t kTop = 72;
    static constexpr std::int32_t kBottom = 152;

    explicit SliderKnob(ControlsDialog* dialog) : dialog_(dialog) {}
    std::int32_t HandleEvent(InputEvent& event) override;
    bool IsDragging() const { return dragging_; }

    // The step (0 at the top - 9 at the bottom) and the knob top for a drop at d.
    static std::int32_t SnapStep(std::int32_t d);
    static std::int32_t SnapTop(std::int32_t step);

private:
    ControlsDialog* dialog_;
    bool dragging_ = false;
    std::int32_t grab_ = 0;
};

class ControlsDialog : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHelpContext = 8;
    static constexpr std::int32_t kSpeedX = 71;
    static constexpr std::int32_t kAttitudeX = 191;
    // Values of the controls.
    static constexpr std::int32_t kSpeedUp = 1;
    static constexpr std::int32_t kSpeedDown = 2;
    static constexpr std::int32_t kAttitudeUp = 3;
    static constexpr std::int32_t kAttitudeDown = 4;
    static constexpr std::int32_t kSounds = 5;

    ControlsDialog();
    void Build();
    void Open(Script* script);
    void LoadSettings();
    void OnOk() override;
    void OnChoice(std::int32_t value) override;
    // A knob was dropped and snapped to a step.
    void KnobDropped(SliderKnob* knob, std::int32_t step);

    std::int32_t GetCardSpeed() const { return cardSpeed_; }
    std::int32_t GetAttitude() const { return attitude_; }
    std::int32_t GetSounds() const { return sounds_; }
    SliderKnob* SpeedKnob() const { return speedKnob_; }
    SliderKnob* AttitudeKnob() const { return attitudeKnob_; }
    ChoiceButton* Control(std::int32_t value) const { return value >= 1 && value <= 5 ? controls_[value - 1] : nullptr; }
    Script* GetScript() const { return script_; }

private:
    void PlaceKnobs();
    void ShowSounds();

    SliderKnob* speedKnob_ = nullptr;
    SliderKnob* attitudeKnob_ = nullptr;
    ChoiceButton* controls_[5] = {};
    std::int32_t cardSpeed_ = 1;
    std::int32_t attitude_ = 4;
    std::int32_t sounds_ = 1;
    Script* script_ = nullptr;
};

// The current room's Controls dialog, made on first use (hidden, placed at 211, 95, built), opened
// without a script; nothing outside the program's rooms.
void OpenRoomControls();
