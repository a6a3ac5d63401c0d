// An animated view that may own a motion controller (a glide) which moves it.
#pragma once

#include <cstdint>

#include "engine/objects/AnimatedView.h"

class GlideAnimation;

class Sprite : public AnimatedView {
public:
    Sprite() = default;
    // Deletes the controller first.
    ~Sprite() override;

    // The animated view's update, then the controller's.
    void Update() override;

    // Replaces (deleting) the controller and starts the new one on this sprite.
    void SetController(GlideAnimation* controller);
    GlideAnimation* GetController() const { return controller_; }

    // The rate that motion controllers read.
    void SetTicksPerMotionStep(std::int32_t ticks) { ticksPerMotionStep_ = ticks; }
    std::int32_t GetTicksPerMotionStep() const { return ticksPerMotionStep_; }
    // Pixels per step of the client's glides.
    void SetGlideStep(std::int32_t pixels) { glideStep_ = pixels; }
    std::int32_t GetGlideStep() const { return glideStep_; }

protected:
    std::int32_t ticksPerMotionStep_ = 4;
    GlideAnimation* controller_ = nullptr;
    std::int32_t glideStep_ = 25;
};
