#include "client/objects/ClientTextEntryField.h"

#include <cstring>

#include "engine/core/InputEvent.h"
#include "engine/core/Memory.h"
#include "engine/objects/AnimatedView.h"
#include "engine/text/TextEntryField.h"

ClientTextEntryField::ClientTextEntryField() { priority_ = 1000; }

ClientTextEntryField::~ClientTextEntryField() { DeleteCaret(&caret_); }

AnimatedView* ClientTextEntryField::GetCaret() const { return static_cast<AnimatedView*>(caret_); }

void ClientTextEntryField::Init() {
    ClientTextLabel::Init();
    if (caret_) return;
    AnimatedView* caret = MakeCaret(&caret_, panel_, kCaretView);
    if (!caret) return;
    caret->SetPriority(kCaretPriority);
    caret->Init();
    PlaceCaret();
}

void ClientTextEntryField::PlaceCaret() {
    if (!GetCaret()) return;
    ComputeEndPosition();
    PlaceCaretAt(GetCaret(), left_ + endX_, top_ + endY_);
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
    if (!event.IsKey() || hidden_ || (event.Flags() & InputEvent::kNavigationKey)) return event.Claimed() ? 1 : 0;
    const std::uint8_t key = event.Key();
    const std::size_t length = std::strlen(GetText());
    if (key == 13 || key == 27) return 0;
    if (key == 8) {
        if (length > 0) {
            char* shorter = CopyText(GetText());
            if (shorter) {
                shorter[length - 1] = '\0';
                SetText(shorter);
                MemFree(shorter);
            }
        }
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
