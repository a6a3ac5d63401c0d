/*
 * Turns the other buttons of a group off when one of them is clicked on. The button settles a
 * click itself by walking the list it shares with its group, while SelectValue walks the same list
 * for a choice made by code. Group and buttons know each other through that list, so whichever is
 * destroyed first takes itself out of the other's reach.
 */
#include "client/widgets/OptionGroup.h"

#include "client/wexo/PointerList.h"
#include "engine/core/InputEvent.h"

OptionButton::OptionButton(std::int32_t value, bool on) : ToggleButton(on), value_(value) {}

OptionButton::~OptionButton() {
    if (group_) group_->Remove(this);
}

std::int32_t OptionButton::HandleEvent(InputEvent& event) {
    if (!enabled_ || hidden_ || event.Claimed()) return ToggleButton::HandleEvent(event);
    const bool wasOn = IsOn();
    ToggleButton::HandleEvent(event);
    // The toggle has just switched off the button that was on. It goes on again, with or without a
    // group, so a click cannot leave the choice empty.
    if (wasOn && !IsOn()) {
        TurnOn();
        ApplyLook();
    } else if (!wasOn && IsOn() && group_) {
        for (std::int32_t i = 0; i < group_->GetCount(); ++i) {
            auto* other = static_cast<OptionButton*>(group_->Get(i));
            if (other && other != this && other->IsOn()) {
                other->TurnOff();
                other->ApplyLook();
            }
        }
    }
    return event.Claimed() ? 1 : 0;
}

OptionGroup::~OptionGroup() {
    if (!buttons_) return;
    // Buttons may outlive the group, and their destructor calls Remove on the list they still
    // point to, so they must drop it before it is deleted.
    for (std::int32_t i = 0; i < buttons_->GetCount(); ++i)
        if (auto* button = static_cast<OptionButton*>(buttons_->Get(i))) button->SetGroup(nullptr);
    buttons_->RemoveAll();
    delete buttons_;
}

std::int32_t OptionGroup::AddButton(OptionButton* button) {
    if (!button) return 0;
    if (!buttons_) buttons_ = new PointerList;
    if (!buttons_) return -1;
    if (buttons_->Contains(button)) return 0;
    // Appending comes before leaving the old group: if it fails, -1 is returned and the button is
    // still a member where it was.
    if (!buttons_->Append(button)) return -1;
    // A button moving from another group leaves it first.
    if (button->GetGroup() && button->GetGroup() != buttons_) button->GetGroup()->Remove(button);
    button->SetGroup(buttons_);
    // A group not yet on a panel leaves the button's own.
    if (panel_) button->SetPanel(panel_);
    return 0;
}

std::int32_t OptionGroup::GetButtonCount() const { return buttons_ ? buttons_->GetCount() : 0; }

OptionButton* OptionGroup::GetButton(std::int32_t index) const {
    return buttons_ ? static_cast<OptionButton*>(buttons_->Get(index)) : nullptr;
}

std::int32_t OptionGroup::GetSelectedValue() const {
    for (std::int32_t i = 0; i < GetButtonCount(); ++i) {
        OptionButton* button = GetButton(i);
        if (button && button->IsOn()) return button->GetValue();
    }
    return -1;
}

void OptionGroup::SelectValue(std::int32_t value) {
    for (std::int32_t i = 0; i < GetButtonCount(); ++i) {
        OptionButton* button = GetButton(i);
        if (!button) continue;
        if (button->GetValue() == value) {
            button->TurnOn();
            // Click runs inside the loop. With values 1, 2, 3 and a choice of 2, button 1 is
            // already off at this point, but 3 is turned off only afterwards.
            button->Click(0);
        } else {
            button->TurnOff();
        }
    }
}

void OptionGroup::Show() {
    View::Show();
    for (std::int32_t i = 0; i < GetButtonCount(); ++i)
        if (OptionButton* button = GetButton(i)) button->Show();
}

// Hiding the group hides its buttons too: a hidden group whose buttons stay clickable would be
// a trap.
void OptionGroup::Hide() {
    View::Hide();
    for (std::int32_t i = 0; i < GetButtonCount(); ++i)
        if (OptionButton* button = GetButton(i)) button->Hide();
}
