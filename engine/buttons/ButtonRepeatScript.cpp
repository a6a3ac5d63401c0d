/*
 * Drives the clicks of a held button as a two-state script: state 0 waits for the first delay, and
 * state 1 clicks and schedules itself again. One of the two button pointers is set by the
 * constructor, and the helpers pick whichever it is.
 */
#include "engine/buttons/ButtonRepeatScript.h"

#include "engine/buttons/CommandButton.h"
#include "engine/buttons/PushButton.h"

ButtonRepeatScript::ButtonRepeatScript(CommandButton* button, std::int32_t secondClick)
    : command_(button), secondClick_(secondClick) {}

ButtonRepeatScript::ButtonRepeatScript(PushButton* button, std::int32_t secondClick)
    : push_(button), secondClick_(secondClick) {}

std::int32_t ButtonRepeatScript::FirstDelay() const {
    if (command_) return command_->GetFirstRepeatDelay();
    return push_ ? push_->GetFirstRepeatDelay() : 0;
}

std::int32_t ButtonRepeatScript::Interval() const {
    if (command_) return command_->GetRepeatInterval();
    return push_ ? push_->GetRepeatInterval() : 0;
}

void ButtonRepeatScript::Repeat() {
    // Checked at every repeat; a disabled or hidden button gets no click.
    if (command_ && command_->IsEnabled() && command_->IsVisible()) {
        if (secondClick_) command_->SecondClick(0);
        else command_->Click(0);
    } else if (push_ && push_->IsEnabled() && push_->IsVisible()) {
        if (secondClick_) push_->SecondClick(0);
        else push_->Click(0);
    }
}

void ButtonRepeatScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    if (state == 0) {
        AdvanceAfter(FirstDelay());
        return;
    }
    // The interval is read before the click, which may replace this script.
    const std::int32_t interval = Interval();
    // State 1 follows itself. With a delay of 30 and an interval of 6, clicks fall due at 30, 36,
    // 42 ticks. All scheduling precedes the click.
    SetNextState(1);
    AdvanceAfter(interval);
    Repeat();
}
