// A view that is updated once per main-loop pass: it may own a script (its client is the view)
// and a cel animator.
#pragma once

#include <cstdint>

#include "engine/objects/View.h"

class CelAnimator;
class Script;

class AnimatedView : public View {
public:
    AnimatedView() = default;
    // Leaves the panel's update list, deletes the script, then the cel animator.
    ~AnimatedView() override;

    // The view's Init, then the panel's update list.
    void Init() override;
    std::int32_t HandleEvent(InputEvent& event) override;
    // The script's due step, then the cel animator.
    void Update() override;

    // Replaces (deleting) the script; the new one's first step is cued.
    void SetScript(Script* script);
    Script* GetScript() const { return script_; }
    // Replaces (deleting) the animator and starts the new one on this view.
    void SetCelAnimator(CelAnimator* animator);
    CelAnimator* GetCelAnimator() const { return celAnimator_; }

    // The rate that cel animators read.
    void SetTicksPerCel(std::int32_t ticks) { ticksPerCel_ = ticks; }
    std::int32_t GetTicksPerCel() const { return ticksPerCel_; }

protected:
    std::int32_t ticksPerCel_ = 4;
    Script* script_ = nullptr;
    CelAnimator* celAnimator_ = nullptr;
};
