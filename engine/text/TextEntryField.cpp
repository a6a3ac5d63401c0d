/*
 * Turns typed keys into label text and keeps a blinking caret at the end of it. A key that changes
 * the text runs from HandleEvent through TypeIntoField and SetText to Render, which lays the text
 * out and then moves the caret to endX_, endY_. The caret exists from Init on; until then
 * PlaceCaret does nothing.
 */
#include "engine/text/TextEntryField.h"

#include <cstring>

#include "engine/core/InputEvent.h"
#include "engine/core/Memory.h"
#include "engine/objects/AnimatedView.h"

void CaretBlinkScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    auto* caret = static_cast<AnimatedView*>(client_);
    if (state == 0) {
        if (caret) caret->Show();
        AdvanceAfter(kBlinkTicks);
    } else {
        if (caret) caret->Hide();
        SetNextState(0);
        AdvanceAfter(kBlinkTicks);
    }
}

TextEntryField::TextEntryField() { priority_ = 1000; }

AnimatedView* TextEntryField::GetCaret() const { return caret_.Get(); }

void TextEntryField::Init() {
    TextLabel::Init();
    AnimatedView* caret = caret_.Make(panel_);
    if (!caret) return;
    // The label's Init has already called Render, but with no caret to move, so the caret gets its
    // place here.
    caret->MoveTo(left_ + endX_, top_ + endY_);
    caret->Init();
    caret->Show();
    caret->SetScript(new CaretBlinkScript);
    if (caret->GetScript()) caret->GetScript()->AdvanceAfter(0);
}

void TextEntryField::PlaceCaret() { caret_.PlaceAt(left_ + endX_, top_ + endY_); }

void TextEntryField::Render() {
    TextLabel::Render();
    PlaceCaret();
}

void TextEntryField::MoveTo(std::int32_t x, std::int32_t y) {
    TextLabel::MoveTo(x, y);
    PlaceCaret();
}

std::int32_t TextEntryField::HandleEvent(InputEvent& event) {
    if (!enabled_) return 0;
    if (!event.IsKey() || hidden_ || !accepting_) return event.Claimed() ? 1 : 0;
    const std::uint8_t key = event.Key();
    if (key == 13 || key == 27 || (key >= 33 && key <= 40)) return 0;
    TypeIntoField(*this, key, maxLength_);
    // Claimed even when the text stays the same, as with Backspace on an empty field.
    event.SetClaimed(true);
    return 1;
}
