// Steps the cel of one animated view, timed by the view's ticks per cel, and wakes a waiting
// script when it ends.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class AnimatedView;
class Script;

class CelAnimator : public EngineObject {
public:
    // The caller is woken when the animation ends (null: nobody).
    explicit CelAnimator(Script* caller);
    ~CelAnimator() override = default;

    // Takes the view as its client and starts.
    virtual void Init(AnimatedView* view);
    // Wakes the caller and detaches from the view, which deletes this animator: nothing of it
    // may be touched afterwards.
    virtual void Done();
    // Once per pass while attached; the base does nothing.
    virtual void Update();

    bool IsActive() const { return active_; }
    AnimatedView* GetClient() const { return client_; }
    Script* GetCaller() const { return caller_; }

protected:
    // The cel the view shows next: its current cel until its ticks per cel have passed since
    // the last change, then the current cel plus the step (and the tick is remembered).
    std::int32_t NextCel();

    AnimatedView* client_ = nullptr;
    Script* caller_;
    std::int32_t step_ = 0;
    std::int32_t lastTick_;
    std::int32_t lastCel_ = 0;
    bool active_ = false;
};

// Runs through the cels again and again until it is replaced or its view goes.
class LoopCelAnimator : public CelAnimator {
public:
    explicit LoopCelAnimator(Script* caller = nullptr);
    ~LoopCelAnimator() override = default;

    // Back to cel 0; the animator goes on.
    void Done() override;
    void Update() override;
};

// The game manager's tick of the current pass (0 without a manager).
std::int32_t CurrentGameTick();
