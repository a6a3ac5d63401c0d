/*
 * Shows a card through one sprite whose view switches between the card's own picture and a shared
 * back. ShowFace and ShowBack do nothing until CreateSprite has made the sprite. Changing the back
 * only stores its id; a card already showing one takes it at RefreshBack or its next ShowBack.
 */
#include "engine/objects/CardSprite.h"

namespace {
std::int32_t g_currentBack = CardSprite::kFirstBack;
}

std::int32_t CardFaceSprite::HandleEvent(InputEvent&) { return 0; }

CardSprite::~CardSprite() {
    ScreenObject* sprite = sprite_;
    sprite_ = nullptr;
    delete sprite;
}

void CardSprite::SetCurrentBack(std::int32_t id) { g_currentBack = id; }

std::int32_t CardSprite::GetCurrentBack() { return g_currentBack; }

void CardSprite::CreateSprite() {
    if (!sprite_) {
        sprite_ = new CardFaceSprite;
        if (!sprite_) return;
        // Once the slot is cleared, the next CreateSprite makes a new sprite.
        sprite_->SetOwnerSlot(&sprite_);
    }
    CardFaceSprite* sprite = GetSprite();
    sprite->Hide();
    sprite->SetView(pictureId_);
    sprite->SetCel(0);
    sprite->Init();
}

void CardSprite::ShowFace() {
    CardFaceSprite* sprite = GetSprite();
    if (!sprite) return;
    sprite->SetView(pictureId_);
    sprite->SetPriority(kFacePriority);
    sprite->SetCel(0);
    sprite->Show();
}

void CardSprite::ShowBack(std::int32_t raised) {
    CardFaceSprite* sprite = GetSprite();
    if (!sprite) return;
    sprite->SetView(g_currentBack);
    sprite->SetPriority(raised ? kFacePriority : kLowBackPriority);
    sprite->SetCel(0);
    sprite->Show();
}

void CardSprite::RefreshBack() {
    CardFaceSprite* sprite = GetSprite();
    // A view id of 2910 or more counts as a back, so face pictures need lower ids.
    if (sprite && sprite->GetView() >= kFirstBack) sprite->SetView(g_currentBack);
}
