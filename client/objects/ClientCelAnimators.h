// The client's further cel animators: to a stop cel, backwards to cel 0, forwards to the last cel,
// and back and forth for good.
#pragma once

#include <cstdint>

#include "engine/objects/CelAnimator.h"

// Ends when the view reaches the stop cel. A view already at or past it (in the step's direction)
// ends the animator at its first update, so that its caller is never left waiting.
class TargetCelAnimator : public CelAnimator {
public:
    explicit TargetCelAnimator(Script* caller);
    ~TargetCelAnimator() override = default;

    void Update() override;
    void SetStopCel(std::int32_t cel) { stopCel_ = cel; }
    std::int32_t GetStopCel() const { return stopCel_; }

protected:
    std::int32_t stopCel_ = 0;
};

// Step -1 down to cel 0.
class ReverseCelAnimator : public TargetCelAnimator {
public:
    explicit ReverseCelAnimator(Script* caller);
    ~ReverseCelAnimator() override = default;
    void Init(AnimatedView* view) override;
};

// Step +1 up to the view's last cel.
class ForwardCelAnimator : public TargetCelAnimator {
public:
    explicit ForwardCelAnimator(Script* caller);
    ~ForwardCelAnimator() override = default;
    void Init(AnimatedView* view) override;
};

// Runs until it is removed, turning back at either end.
class PingPongCelAnimator : public CelAnimator {
public:
    PingPongCelAnimator();
    ~PingPongCelAnimator() override = default;
    void Update() override;
};
