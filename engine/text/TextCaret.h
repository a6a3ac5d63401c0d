// The caret of a text entry field: an animated view on the field's panel that the field owns
// (the panel clears it here when it deletes the caret first) and deletes with itself.
#pragma once

#include <cstdint>

class AnimatedView;
class Panel;
class ScreenObject;

class TextCaret {
public:
    static constexpr std::int32_t kView = 2;

    TextCaret() = default;
    // Deletes the caret.
    ~TextCaret();
    TextCaret(const TextCaret&) = delete;
    TextCaret& operator=(const TextCaret&) = delete;

    AnimatedView* Get() const;
    // Makes the caret (view kView) on the panel; null when there is one already or it cannot be made.
    AnimatedView* Make(Panel* panel);
    // Moves the caret and restarts its blink shown.
    void PlaceAt(std::int32_t x, std::int32_t y);

private:
    // Kept as a screen object so that a panel deleting the caret first clears it.
    ScreenObject* caret_ = nullptr;
};
