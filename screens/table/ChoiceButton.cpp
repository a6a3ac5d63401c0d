/*
 * Gives panels a shared button type that reports a number to a ChoiceTarget instead of acting
 * itself. AddChoiceButton creates, keys and places such a button, and ShowChosen and SetNormalCels
 * switch its look. The remaining helpers add a picture to a panel and put a frame round a button.
 */
#include "screens/table/ChoiceButton.h"

#include "engine/objects/View.h"
#include "engine/panel/ModalDialog.h"

ChoiceButton::ChoiceButton(ChoiceTarget* target, std::int32_t picture, std::int32_t value)
    : CommandButton(0), target_(target), value_(value) {
    SetView(picture);
    SetLookCels(0, 1, 1, 0);
}

void ChoiceButton::Click(std::int32_t) {
    // The enabled test matters because panels also call Click directly, as CardPickerPanel::Open
    // does with its presets.
    if (IsEnabled() && target_) target_->OnChoice(value_);
}

void ChoiceButton::SetNormalCels(std::int32_t normal, std::int32_t pressed, std::int32_t disabled, std::int32_t hover) {
    normal_[0] = normal;
    normal_[1] = pressed;
    normal_[2] = disabled;
    normal_[3] = hover;
    // A chosen button keeps its look; the new cels are stored and come in at ShowChosen(false).
    if (!chosen_) SetLookCels(normal, pressed, disabled, hover);
}

void ChoiceButton::ShowChosen(bool chosen) {
    chosen_ = chosen;
    if (chosen)
        SetLookCels(2, 3, 2, 2);
    else
        SetLookCels(normal_[0], normal_[1], normal_[2], normal_[3]);
}

ChoiceButton* AddChoiceButton(ModalDialog& panel, ChoiceTarget* target, std::int32_t picture, std::int32_t value,
                              std::int32_t x, std::int32_t y, std::int32_t hitWidth, std::uint8_t key,
                              std::uint8_t secondKey) {
    auto* button = new ChoiceButton(target, picture, value);
    if (!button) return nullptr;
    if (key) button->SetHotKey(key);
    if (secondKey) button->SetSecondHotKey(secondKey);
    panel.AddControl(button, true);
    button->MoveTo(x, y);
    // A hitWidth of 0 keeps the button's own width.
    if (hitWidth > 0) button->SetWidth(hitWidth);
    return button;
}

View* AddPanelPicture(ModalDialog& panel, std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t priority,
                      bool show) {
    auto* view = new View;
    if (!view) return nullptr;
    view->SetView(picture);
    panel.AddControl(view, show);
    view->MoveTo(x, y);
    view->SetPriority(priority);
    return view;
}

void FrameWith(View* highlight, const CommandButton* button) {
    if (!highlight || !button) return;
    // The frame starts 2 units left of and above the button: one at 60, 150 puts it at 58, 148.
    highlight->MoveTo(button->GetLeft() - 2, button->GetTop() - 2);
    highlight->Show();
}
