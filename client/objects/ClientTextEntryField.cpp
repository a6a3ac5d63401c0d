/*
 * Turns a label into an input field by adding a caret view that follows the end of the text.
 * Moving the field or setting its text leads to PlaceCaret, which asks the label for its end
 * position. Init must have run before a caret exists; until then the caret steps are skipped.
 */
#include "client/objects/ClientTextEntryField.h"

#include <cstring>

#include "engine/core/InputEvent.h"
#include "engine/core/Memory.h"
#include "engine/objects/AnimatedView.h"
#include "engine/text/TextEntryField.h"

ClientTextEntryField::ClientTextEntryField() { priority_ = 1000; }

AnimatedView* ClientTextEntryField::GetCaret() const { return caret_.Get(); }

void ClientTextEntryField::Init() {
    ClientTextLabel::Init();
    AnimatedView* caret = caret_.Make(panel_);
    if (!caret) return;
    caret->SetPriority(kCaretPriority);
    caret->Init();
    PlaceCaret();
}

void ClientTextEntryField::PlaceCaret() {
    if (!GetCaret()) return;
    ComputeEndPosition();
    // The end position is relative to the label, so the label's own corner is added.
    caret_.PlaceAt(left_ + endX_, top_ + endY_);
}

void ClientTextEntryField::Show() {
    ClientTextLabel::Show();
    if (AnimatedView* caret = GetCaret()) {
        caret->Show();
        caret->SetScript(new CaretBlinkScript);
    }
}

void ClientTextEntryField::Hide() {
    ClientTextLabel::Hide();
    if (AnimatedView* caret = GetCaret()) {
        // The blink script is removed before hiding, so it cannot make the caret visible again.
        caret->SetScript(nullptr);
        caret->Hide();
    }
}

void ClientTextEntryField::MoveTo(std::int32_t x, std::int32_t y) {
    ClientTextLabel::MoveTo(x, y);
    PlaceCaret();
}

void ClientTextEntryField::SetText(const char* text) {
    ClientTextLabel::SetText(text);
    PlaceCaret();
}

std::int32_t ClientTextEntryField::HandleEvent(InputEvent& event) {
    // A hidden field takes no keys; these events keep the claimed flag they came with.
    if (!event.IsKey() || hidden_ || (event.Flags() & InputEvent::kNavigationKey)) return event.Claimed() ? 1 : 0;
    const std::uint8_t key = event.Key();
    if (key == 13 || key == 27) return 0;
    TypeIntoField(*this, key, maxLength_);
    // Claimed whatever the typing did to the text, so a key refused at full length does not pass
    // on to others.
    event.SetClaimed(true);
    return 1;
}
