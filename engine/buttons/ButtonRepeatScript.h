// The auto-repeat of a held button: after the button's first delay its click (or second click)
// runs again every repeat interval while the button is enabled and visible.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class CommandButton;
class PushButton;

class ButtonRepeatScript : public Script {
public:
    // secondClick 0 repeats the click, 1 the second click.
    ButtonRepeatScript(CommandButton* button, std::int32_t secondClick);
    ButtonRepeatScript(PushButton* button, std::int32_t secondClick);
    ~ButtonRepeatScript() override = default;

    void EnterState(std::int32_t state) override;

private:
    std::int32_t FirstDelay() const;
    std::int32_t Interval() const;
    void Repeat();

    CommandButton* command_ = nullptr;
    PushButton* push_ = nullptr;
    std::int32_t secondClick_;
};
