// A text label that takes typed characters, with a blinking caret after the last one and a
// maximum length.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"
#include "engine/text/TextLabel.h"

class AnimatedView;

// Shows its client (the caret) for 30 ticks, hides it for 30, and so on.
class CaretBlinkScript : public Script {
public:
    static constexpr std::int32_t kBlinkTicks = 30;

    CaretBlinkScript() = default;
    ~CaretBlinkScript() override = default;

    void EnterState(std::int32_t state) override;
};

class Panel;
class ScreenObject;

// The caret of a text entry field: view 2 on the field's panel, owned through the field's slot
// (which the panel clears when it deletes the caret first). Null when it cannot be made.
AnimatedView* MakeCaret(ScreenObject** ownerSlot, Panel* panel, std::int32_t view);
// Moves the caret and restarts its blink shown.
void PlaceCaretAt(AnimatedView* caret, std::int32_t x, std::int32_t y);
// Deletes the caret held in the slot.
void DeleteCaret(ScreenObject** slot);

class TextEntryField : public TextLabel {
public:
    static constexpr std::int32_t kCaretView = 2;
    // The text never grows beyond this.
    static constexpr std::int32_t kLongestText = 254;

    // Priority 1000, accepting and enabled.
    TextEntryField();
    // Deletes the caret.
    ~TextEntryField() override;

    // The label's Init, then the caret in the field's panel, blinking.
    void Init() override;
    // Key events only: Backspace, typed characters; Enter, Escape and the navigation keys pass.
    std::int32_t HandleEvent(InputEvent& event) override;
    // Moves the caret along.
    void MoveTo(std::int32_t x, std::int32_t y) override;
    // Puts the caret after the text and shows it at once.
    void Render() override;

    void SetMaxLength(std::int32_t length) { maxLength_ = length; }
    std::int32_t GetMaxLength() const { return maxLength_; }
    void SetAccepting(bool accepting) { accepting_ = accepting; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    AnimatedView* GetCaret() const;

protected:
    void PlaceCaret();

    bool accepting_ = true;
    bool enabled_ = true;
    std::int32_t maxLength_ = kLongestText;
    // Kept as a screen object so that a panel deleting the caret first clears it.
    ScreenObject* caret_ = nullptr;
};
