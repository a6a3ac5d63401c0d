// The image buttons of the table's choice panels: each stands for a value that it hands to its
// panel when clicked, shows the chosen looks (2, 3, 2, 2) or its normal ones, and may have a hit
// area wider than its picture, so that the text printed beside it on the backdrop counts.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"

class ModalDialog;
class View;

class ChoiceTarget {
public:
    virtual ~ChoiceTarget() = default;
    virtual void OnChoice(std::int32_t value) = 0;
};

class ChoiceButton : public CommandButton {
public:
    ChoiceButton(ChoiceTarget* target, std::int32_t picture, std::int32_t value);
    // A disabled button does nothing, whoever clicks it.
    void Click(std::int32_t unused) override;

    void SetNormalCels(std::int32_t normal, std::int32_t pressed, std::int32_t disabled, std::int32_t hover);
    void ShowChosen(bool chosen);
    bool IsChosen() const { return chosen_; }
    std::int32_t GetValue() const { return value_; }

private:
    ChoiceTarget* target_;
    std::int32_t value_;
    std::int32_t normal_[4] = {0, 1, 1, 0};
    bool chosen_ = false;
};

// Made, added to the panel at (x, y) and shown; a hit width of 0 keeps the picture's. Keys are
// upper-cased; 0 is none.
ChoiceButton* AddChoiceButton(ModalDialog& panel, ChoiceTarget* target, std::int32_t picture, std::int32_t value,
                              std::int32_t x, std::int32_t y, std::int32_t hitWidth, std::uint8_t key = 0,
                              std::uint8_t secondKey = 0);
// A hidden picture in front of the panel's buttons (highlights, markers).
View* AddPanelPicture(ModalDialog& panel, std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t priority,
                      bool show);
// Frames a button with a highlight (its left - 2, top - 2) and shows it.
void FrameWith(View* highlight, const CommandButton* button);
