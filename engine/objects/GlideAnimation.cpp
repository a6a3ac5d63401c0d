/*
 * Carries a sprite to a target in equal fractional steps. The target must be set before Start,
 * which divides the distance; Update then adds one step whenever enough ticks have passed, and
 * calls the virtual Finish near the target. CardMover wraps this with a temporary priority.
 */
#include "engine/objects/GlideAnimation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/objects/CelAnimator.h"
#include "engine/objects/Sprite.h"
#include "engine/script/Script.h"

GlideAnimation::GlideAnimation(Script* caller) : caller_(caller) {}

void GlideAnimation::SetTarget(std::int32_t x, std::int32_t y) {
    targetX_ = x;
    targetY_ = y;
}

void GlideAnimation::Start(Sprite* sprite) { StartWithStep(sprite, 25); }

void GlideAnimation::StartWithStep(Sprite* sprite, std::int32_t pixelsPerStep) {
    active_ = true;
    sprite_ = sprite;
    if (!sprite_) return;
    x_ = static_cast<float>(sprite_->GetLeft());
    y_ = static_cast<float>(sprite_->GetTop());
    const float dx = static_cast<float>(targetX_) - x_;
    const float dy = static_cast<float>(targetY_) - y_;
    const std::int32_t longer = std::max(std::abs(static_cast<std::int32_t>(dx)), std::abs(static_cast<std::int32_t>(dy)));
    // A distance of 110 by 40 at 25 pixels per step gives 4 steps of 27.5 and 10.
    std::int32_t steps = longer / pixelsPerStep;
    // Short distances would otherwise divide by zero; a sprite with no delay between steps covers
    // the whole way at once.
    if (steps == 0 || sprite_->GetTicksPerMotionStep() == 0) steps = 1;
    stepX_ = dx / static_cast<float>(steps);
    stepY_ = dy / static_cast<float>(steps);
    lastTick_ = CurrentGameTick();
}

void GlideAnimation::Update() {
    if (!active_ || !sprite_) return;
    const std::int32_t tick = CurrentGameTick();
    if (std::abs(tick - lastTick_) < sprite_->GetTicksPerMotionStep()) return;
    lastTick_ = tick;
    x_ += stepX_;
    y_ += stepY_;
    // Only the drawn position is truncated; the float sums keep the fractions, so they are not
    // lost from step to step.
    const auto x = static_cast<std::int32_t>(x_);
    const auto y = static_cast<std::int32_t>(y_);
    sprite_->MoveTo(x, y);
    if (std::abs(x - targetX_) < 5 && std::abs(y - targetY_) < 5) Finish();
}

void GlideAnimation::Arrive() {
    if (caller_) caller_->AdvanceAfter(0);
    active_ = false;
    if (sprite_) sprite_->MoveTo(targetX_, targetY_);
}

void GlideAnimation::Finish() { Arrive(); }

CardMover::CardMover(Script* caller) : GlideAnimation(caller) {}

void CardMover::Lift(std::int32_t priority) {
    if (!sprite_) return;
    savedPriority_ = sprite_->GetPriority();
    sprite_->SetPriority(priority);
}

void CardMover::Land() {
    if (sprite_) sprite_->SetPriority(savedPriority_);
}

void CardMover::Start(Sprite* sprite) {
    // The base must run first, because it sets the sprite that Lift reads.
    GlideAnimation::Start(sprite);
    Lift(kFlightPriority);
}

void CardMover::Finish() {
    // The priority is restored before the base wakes the caller.
    Land();
    GlideAnimation::Finish();
}
