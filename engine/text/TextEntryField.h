// A text label that takes typed characters, with a blinking caret after the last one and a
// maximum length.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/script/Script.h"
#include "engine/text/TextCaret.h"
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

// An entry field's text never grows beyond this.
constexpr std::int32_t kLongestEntryText = 254;

// What a typed key does to an entry field's text: Backspace drops the last character; another
// key is added while the text is shorter than `maxLength` and than the longest text. The field's
// own SetText takes the new text.
template <class Field>
void TypeIntoField(Field& field, std::uint8_t key, std::int32_t maxLength) {
    const std::size_t length = std::strlen(field.GetText());
    if (key == 8) {
        if (length == 0) return;
        char* shorter = CopyText(field.GetText());
        if (!shorter) return;
        shorter[length - 1] = '\0';
        field.SetText(shorter);
        MemFree(shorter);
    } else if (static_cast<std::int32_t>(length) < maxLength && length <= kLongestEntryText - 1) {
        char longer[kLongestEntryText + 2];
        std::memcpy(longer, field.GetText(), length);
        longer[length] = static_cast<char>(key);
        longer[length + 1] = '\0';
        field.SetText(longer);
    }
}

class TextEntryField : public TextLabel {
public:
    static constexpr std::int32_t kCaretView = TextCaret::kView;
    static constexpr std::int32_t kLongestText = kLongestEntryText;

    // Priority 1000, accepting and enabled.
    TextEntryField();
    // Deletes the caret.
    ~TextEntryField() override = default;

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
    TextCaret caret_;
};
