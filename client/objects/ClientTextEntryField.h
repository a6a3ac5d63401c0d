// The client's text entry field: a client label that takes typed characters, with a caret
// above it that blinks only while the field is shown.
#pragma once

#include <cstdint>

#include "client/objects/ClientTextLabel.h"
#include "engine/text/TextCaret.h"
#include "engine/text/TextEntryField.h"

class AnimatedView;

class ClientTextEntryField : public ClientTextLabel {
public:
    static constexpr std::int32_t kCaretPriority = 1001;

    // Priority 1000.
    ClientTextEntryField();
    // Deletes the caret.
    ~ClientTextEntryField() override = default;

    // The label's Init, then the caret in the field's panel (hidden, without its blink).
    void Init() override;
    // Key events other than navigation keys: Backspace, typed characters; Enter and Escape
    // pass unclaimed.
    std::int32_t HandleEvent(InputEvent& event) override;
    // The caret shows and blinks with the field.
    void Show() override;
    void Hide() override;
    void MoveTo(std::int32_t x, std::int32_t y) override;

    // Sets the text and puts the caret after it.
    void SetText(const char* text);
    void SetMaxLength(std::int32_t length) { maxLength_ = length; }
    AnimatedView* GetCaret() const;

protected:
    void PlaceCaret();

    std::int32_t maxLength_ = kLongestEntryText;
    TextCaret caret_;
};
