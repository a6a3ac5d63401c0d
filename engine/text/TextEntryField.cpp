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

AnimatedView* MakeCaret(ScreenObject** ownerSlot, Panel* panel, std::int32_t view) {
    auto* caret = new AnimatedView;
    if (!caret) return nullptr;
    *ownerSlot = caret;
    caret->SetOwnerSlot(ownerSlot);
    caret->SetPanel(panel);
    caret->SetView(view);
    return caret;
}

void PlaceCaretAt(AnimatedView* caret, std::int32_t x, std::int32_t y) {
    if (!caret) return;
    caret->MoveTo(x, y);
    if (Script* blink = caret->GetScript()) {
        blink->SetNextState(0);
        blink->AdvanceAfter(0);
    }
}

void DeleteCaret(ScreenObject** slot) {
    ScreenObject* caret = *slot;
    *slot = nullptr;
    delete caret;
}

TextEntryField::TextEntryField() { priority_ = 1000; }

TextEntryField::~TextEntryField() { DeleteCaret(&caret_); }

AnimatedView* TextEntryField::GetCaret() const { return static_cast<AnimatedView*>(caret_); }

void TextEntryField::Init() {
    TextLabel::Init();
    if (caret_) return;
    AnimatedView* caret = MakeCaret(&caret_, panel_, kCaretView);
    if (!caret) return;
    caret->MoveTo(left_ + endX_, top_ + endY_);
    caret->Init();
    caret->Show();
    caret->SetScript(new CaretBlinkScript);
    if (caret->GetScript()) caret->GetScript()->AdvanceAfter(0);
}

void TextEntryField::PlaceCaret() { PlaceCaretAt(GetCaret(), left_ + endX_, top_ + endY_); }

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
    const std::size_t length = std::strlen(GetText());
    if (key == 8) {
        if (length > 0) {
            char* shorter = CopyText(GetText());
            if (shorter) {
                shorter[length - 1] = '\0';
                SetText(shorter);
                MemFree(shorter);
            }
        }
    } else if (key == 13 || key == 27 || (key >= 33 && key <= 40)) {
        return 0;
    } else if (static_cast<std::int32_t>(length) < maxLength_ && length <= kLongestText - 1) {
        char longer[kLongestText + 2];
        std::memcpy(longer, GetText(), length);
        longer[length] = static_cast<char>(key);
        longer[length + 1] = '\0';
        SetText(longer);
    }
    event.SetClaimed(true);
    return 1;
}
