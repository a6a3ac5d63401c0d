/*
 * Moves a view's cel on at each update, either towards a stop cel or to and fro between the ends.
 * The reverse and forward kinds only set step and stop cel in Init; the stepping and ending are
 * done by TargetCelAnimator::Update.
 */
#include "client/objects/ClientCelAnimators.h"

#include "engine/objects/AnimatedView.h"

TargetCelAnimator::TargetCelAnimator(Script* caller) : CelAnimator(caller) {}

void TargetCelAnimator::Update() {
    if (!active_ || !client_) return;
    const std::int32_t current = client_->GetCel();
    if ((step_ > 0 && current >= stopCel_) || (step_ < 0 && current <= stopCel_)) {
        Done();
        return;
    }
    const std::int32_t next = NextCel();
    // An unchanged cel means there is no step to take in this update.
    if (next == current) return;
    if (next == stopCel_) {
        client_->SetCel(next);
        Done();
        return;
    }
    client_->SetCel(next);
}

ReverseCelAnimator::ReverseCelAnimator(Script* caller) : TargetCelAnimator(caller) {}

void ReverseCelAnimator::Init(AnimatedView* view) {
    TargetCelAnimator::Init(view);
    step_ = -1;
    stopCel_ = 0;
}

ForwardCelAnimator::ForwardCelAnimator(Script* caller) : TargetCelAnimator(caller) {}

void ForwardCelAnimator::Init(AnimatedView* view) {
    TargetCelAnimator::Init(view);
    // Set after the base Init, and replaces a stop cel given earlier; SetStopCel has to follow
    // Init to take effect.
    step_ = 1;
    stopCel_ = view ? view->GetLastCel() : 0;
}

PingPongCelAnimator::PingPongCelAnimator() : CelAnimator(nullptr) { step_ = 1; }

void PingPongCelAnimator::Update() {
    if (!active_ || !client_) return;
    const std::int32_t current = client_->GetCel();
    const std::int32_t next = NextCel();
    if (next == current) return;
    // Only the direction turns here and the end cel stays shown. With last cel 3, a next cel of 4
    // is dropped and later steps go down.
    if (next > lastCel_ || next < 0) {
        step_ = -step_;
        return;
    }
    client_->SetCel(next);
}
