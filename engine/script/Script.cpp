/*
 * Scripts are linked in two ways: a child runs in place of its parent, since Advance and CheckWake
 * act on the innermost script, while a caller is made due by its callee's destructor. A step is
 * EnterState with state_ + 1, so the initial -1 leads to state 0.
 */
#include "engine/script/Script.h"

#include "engine/core/Owned.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"

Script::Script(Script* caller) : caller_(caller) {
    if (caller_) caller_->callee_ = this;
}

Script::~Script() {
    Script* child = child_;
    // Cleared before the delete, so nothing the child's destructor sets off can reach the dying
    // child through this pointer.
    child_ = nullptr;
    delete child;
    if (caller_) {
        Script* caller = caller_;
        caller_ = nullptr;
        caller->AdvanceAfter(0);
        caller->callee_ = nullptr;
    }
    if (callee_) {
        callee_->caller_ = nullptr;
        callee_ = nullptr;
    }
}

std::int32_t Script::ManagerTick() { return g_gameManager ? g_gameManager->GetTick() : 0; }

bool Script::Quitting() { return g_gameManager && g_gameManager->IsQuitting(); }

void Script::EnterState(std::int32_t state) { state_ = state; }

void Script::AdvanceAfter(std::int32_t ticks) { wakeTick_ = ManagerTick() + ticks; }

void Script::WaitSeconds(std::int32_t seconds) { wakeTick_ = ManagerTick() + 60 * seconds; }

void Script::AttachTo(EngineObject* client) {
    client_ = client;
    AdvanceAfter(0);
}

void Script::SetChild(Script* child) {
    ReplaceOwned(child_, child);
    if (child_) {
        child_->client_ = this;
        child_->AdvanceAfter(0);
    }
}

Script* Script::Innermost() {
    Script* script = this;
    while (script->child_) script = script->child_;
    return script;
}

void Script::Advance() {
    if (Quitting()) return;
    Script* script = Innermost();
    script->EnterState(script->state_ + 1);
}

void Script::CheckWake() {
    Script* script = Innermost();
    // 0 means that no wake-up is set.
    if (script->wakeTick_ == 0) return;
    if (ManagerTick() < script->wakeTick_) return;
    // Cleared before the step runs, because the step may set its own next wake-up, which clearing
    // afterwards would wipe out.
    script->wakeTick_ = 0;
    if (Quitting()) return;
    script->EnterState(script->state_ + 1);
}
