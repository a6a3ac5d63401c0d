/*
 * Starts glides with a step taken from the sprite and settles what happens on landing. The plain
 * glide detaches itself at the end, whereas the card mover stays attached and restores the
 * priority it saved at the start.
 */
#include "client/objects/ClientGlides.h"

#include <cstdlib>

#include "engine/objects/Sprite.h"
#include "engine/script/Script.h"

ClientGlideAnimation::ClientGlideAnimation(Script* caller) : GlideAnimation(caller) {}

void ClientGlideAnimation::StartClientSteps(Sprite* sprite) {
    std::int32_t step = sprite ? std::abs(sprite->GetGlideStep()) : 25;
    if (step == 0) step = 25;
    StartWithStep(sprite, step);
}

void ClientGlideAnimation::Start(Sprite* sprite) { StartClientSteps(sprite); }

void ClientGlideAnimation::Finish() {
    Arrive();
    // Has to be the last statement, because it deletes this object.
    if (sprite_) sprite_->SetController(nullptr);
}

TargetGlideAnimation::TargetGlideAnimation(Script* caller, std::int32_t x, std::int32_t y) : ClientGlideAnimation(caller) {
    SetTarget(x, y);
}

ClientCardMover::ClientCardMover(Script* caller) : ClientGlideAnimation(caller) {}

void ClientCardMover::Start(Sprite* sprite) {
    StartClientSteps(sprite);
    if (!sprite_) return;
    // Read before the lift, since Finish puts this value back.
    savedPriority_ = sprite_->GetPriority();
    sprite_->SetPriority(kFlightPriority);
}

void ClientCardMover::Finish() {
    // Does not go through the base Finish, which would detach and delete the mover.
    if (wake_ && caller_) caller_->AdvanceAfter(0);
    active_ = false;
    if (!sprite_) return;
    sprite_->MoveTo(targetX_, targetY_);
    sprite_->SetPriority(savedPriority_);
}
