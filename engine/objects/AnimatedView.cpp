/*
 * Connects a script and a cel animator to the panel's update cycle. Init joins the panel's list,
 * and the destructor leaves it before deleting what the view owns.
 */
#include "engine/objects/AnimatedView.h"

#include "engine/core/Owned.h"
#include "engine/objects/CelAnimator.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"

AnimatedView::~AnimatedView() {
    // Only an initialised view ever joined the update list (and only then is its panel sure).
    if (initialised_ && panel_) panel_->RemoveUpdater(this);
    Script* script = script_;
    // Cleared before the delete, so that anything reaching this view during the script's
    // destruction finds no script.
    script_ = nullptr;
    delete script;
    CelAnimator* animator = celAnimator_;
    celAnimator_ = nullptr;
    delete animator;
}

void AnimatedView::Init() {
    View::Init();
    if (panel_) panel_->AddUpdater(this);
}

std::int32_t AnimatedView::HandleEvent(InputEvent&) { return 0; }

void AnimatedView::Update() {
    if (script_) script_->CheckWake();
    // Read after the script has run, so an animator set by that step is already updated in this
    // pass.
    if (celAnimator_) celAnimator_->Update();
}

void AnimatedView::SetScript(Script* script) {
    ReplaceOwned(script_, script);
    if (script_) script_->AttachTo(this);
}

void AnimatedView::SetCelAnimator(CelAnimator* animator) {
    ReplaceOwned(celAnimator_, animator);
    if (celAnimator_) celAnimator_->Init(this);
}
