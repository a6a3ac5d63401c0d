/*
 * Keeps a text field's single caret: Make creates the view once and registers caret_ as its owner
 * slot, and PlaceAt moves it and sends its script back to state 0.
 */
#include "engine/text/TextCaret.h"

#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"

TextCaret::~TextCaret() {
    ScreenObject* caret = caret_;
    // Nulled first, so Get answers null while the caret is being deleted.
    caret_ = nullptr;
    delete caret;
}

AnimatedView* TextCaret::Get() const { return static_cast<AnimatedView*>(caret_); }

AnimatedView* TextCaret::Make(Panel* panel) {
    if (caret_) return nullptr;
    auto* caret = new AnimatedView;
    if (!caret) return nullptr;
    caret_ = caret;
    caret->SetOwnerSlot(&caret_);
    caret->SetPanel(panel);
    caret->SetView(kView);
    return caret;
}

void TextCaret::PlaceAt(std::int32_t x, std::int32_t y) {
    AnimatedView* caret = Get();
    if (!caret) return;
    caret->MoveTo(x, y);
    if (Script* blink = caret->GetScript()) {
        blink->SetNextState(0);
        blink->AdvanceAfter(0);
    }
}
