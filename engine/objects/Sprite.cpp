#include "engine/objects/Sprite.h"

#include "engine/core/Owned.h"
#include "engine/objects/GlideAnimation.h"

Sprite::~Sprite() {
    GlideAnimation* controller = controller_;
    controller_ = nullptr;
    delete controller;
}

void Sprite::Update() {
    AnimatedView::Update();
    // The controller may end and detach itself here; nothing of it is touched afterwards.
    if (controller_) controller_->Update();
}

void Sprite::SetController(GlideAnimation* controller) {
    ReplaceOwned(controller_, controller);
    if (controller_) controller_->Start(this);
}
