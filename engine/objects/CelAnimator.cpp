/*
 * Moves a view's cel on by a step whenever enough game ticks have passed. NextCel does the timing
 * and the looping animator applies its result. The base Done gives the animator up, while the
 * looping one only rewinds and stays attached.
 */
#include "engine/objects/CelAnimator.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"

std::int32_t CurrentGameTick() { return g_gameManager ? g_gameManager->GetTick() : 0; }

CelAnimator::CelAnimator(Script* caller) : caller_(caller), lastTick_(CurrentGameTick()) {}

void CelAnimator::Init(AnimatedView* view) {
    client_ = view;
    lastCel_ = view ? view->GetLastCel() : 0;
    active_ = true;
}

void CelAnimator::Done() {
    if (caller_) caller_->AdvanceAfter(0);
    active_ = false;
    if (client_) client_->SetCelAnimator(nullptr);
}

void CelAnimator::Update() {}

std::int32_t CelAnimator::NextCel() {
    const std::int32_t current = client_->GetCel();
    const std::int32_t tick = CurrentGameTick();
    // With 4 ticks per cel and the last change at tick 100, the step comes at 104. The absolute
    // difference keeps a tick counter that restarts lower from stalling the animation.
    if (std::abs(tick - lastTick_) < client_->GetTicksPerCel()) return current;
    lastTick_ = tick;
    return current + step_;
}

LoopCelAnimator::LoopCelAnimator(Script* caller) : CelAnimator(caller) { step_ = 1; }

void LoopCelAnimator::Done() {
    if (client_) client_->SetCel(0);
}

void LoopCelAnimator::Update() {
    if (!active_ || !client_) return;
    const std::int32_t next = NextCel();
    if (next == client_->GetCel()) return;
    if (next > lastCel_) {
        Done();
        return;
    }
    client_->SetCel(next);
}
