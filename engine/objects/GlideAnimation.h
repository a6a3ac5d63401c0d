// Moves one sprite in equal steps onto a target point, one step every ticks-per-motion-step
// ticks, about one step per 25 pixels of the longer axis; wakes a waiting script at the end.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class Script;
class Sprite;

class GlideAnimation : public EngineObject {
public:
    // The caller is woken when the glide arrives (null: nobody).
    explicit GlideAnimation(Script* caller);
    ~GlideAnimation() override = default;

    // Once per pass from the sprite: one step when its time has come.
    virtual void Update();
    // Wakes the caller, stops, and puts the sprite exactly onto the target.
    virtual void Finish();
    // Called by Sprite::SetController: works out the steps from the sprite's position.
    virtual void Start(Sprite* sprite);

    // Before the glide is handed to the sprite.
    void SetTarget(std::int32_t x, std::int32_t y);
    std::int32_t GetTargetX() const { return targetX_; }
    std::int32_t GetTargetY() const { return targetY_; }
    bool IsActive() const { return active_; }
    Sprite* GetSprite() const { return sprite_; }
    float GetStepX() const { return stepX_; }
    float GetStepY() const { return stepY_; }

protected:
    // Start with the pixels per step given.
    void StartWithStep(Sprite* sprite, std::int32_t pixelsPerStep);
    // The caller woken, inactive, the sprite on the target.
    void Arrive();

    Sprite* sprite_ = nullptr;
    Script* caller_;
    bool active_ = false;
    std::int32_t targetX_ = 0;
    std::int32_t targetY_ = 0;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float stepX_ = 0.0f;
    float stepY_ = 0.0f;
    std::int32_t lastTick_ = 0;
};

// The glide of a dealt card: the card flies above everything else and returns to its own
// priority on arrival.
class CardMover : public GlideAnimation {
public:
    static constexpr std::int32_t kFlightPriority = 1005;

    explicit CardMover(Script* caller);
    ~CardMover() override = default;

    void Start(Sprite* sprite) override;
    void Finish() override;

protected:
    // Lifts the sprite to the given priority, remembering its own.
    void Lift(std::int32_t priority);
    void Land();

    std::int32_t savedPriority_ = 0;
};
