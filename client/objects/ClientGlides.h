// The client's glides: steps as long as the sprite's glide step, and a finished glide leaves
// its sprite (which deletes it). The card glide lifts a card to 1000 and stays.
#pragma once

#include <cstdint>

#include "engine/objects/GlideAnimation.h"

class ClientGlideAnimation : public GlideAnimation {
public:
    explicit ClientGlideAnimation(Script* caller);
    ~ClientGlideAnimation() override = default;

    // The longer axis divided by the sprite's glide step (its size when negative, 25 for 0).
    void Start(Sprite* sprite) override;
    // Arrives, then detaches from the sprite, which deletes this glide: nothing of it may be
    // touched afterwards.
    void Finish() override;

protected:
    void StartClientSteps(Sprite* sprite);
};

// A glide that takes its target with its caller.
class TargetGlideAnimation : public ClientGlideAnimation {
public:
    TargetGlideAnimation(Script* caller, std::int32_t x, std::int32_t y);
    ~TargetGlideAnimation() override = default;
};

// The client's card glide: priority 1000 for the flight; it stays attached when it lands and
// wakes its caller only when asked to.
class ClientCardMover : public ClientGlideAnimation {
public:
    static constexpr std::int32_t kFlightPriority = 1000;

    explicit ClientCardMover(Script* caller);
    ~ClientCardMover() override = default;

    void Start(Sprite* sprite) override;
    void Finish() override;

    void SetWakeCaller(bool wake) { wake_ = wake; }

private:
    std::int32_t savedPriority_ = 0;
    bool wake_ = true;
};
