// The cooperative state machine of all game flow. The main loop steps the innermost script of a
// chain once it is due; a script waits by ticks, for another object to wake it, or for a child.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class Script : public EngineObject {
public:
    // The caller is woken when this script is destroyed.
    explicit Script(Script* caller = nullptr);
    // Deletes the child; wakes the caller; unhooks a callee so that it wakes nothing deleted.
    ~Script() override;

    // Stores the state; subclasses then perform the step.
    virtual void EnterState(std::int32_t state);
    // Due after that many ticks of the manager; 0 is due at the next check.
    virtual void AdvanceAfter(std::int32_t ticks);

    void WaitSeconds(std::int32_t seconds);
    // The first step (state 0) becomes due at once.
    void AttachTo(EngineObject* client);
    // Replaces (deleting) the child; a new child runs in place of this script from the next check.
    void SetChild(Script* child);
    // Runs the next step of the innermost script now.
    void Advance();
    // Runs the innermost script's next step when it is due.
    void CheckWake();

    void SetState(std::int32_t state) { state_ = state; }
    // The next wake-up enters this state.
    void SetNextState(std::int32_t state) { state_ = state - 1; }
    std::int32_t GetState() const { return state_; }
    std::int32_t GetWakeTick() const { return wakeTick_; }
    Script* GetChild() const { return child_; }
    Script* GetCaller() const { return caller_; }
    Script* GetCallee() const { return callee_; }
    EngineObject* GetClient() const { return client_; }

protected:
    // The manager's tick, or 0 without a manager.
    static std::int32_t ManagerTick();
    static bool Quitting();
    Script* Innermost();

    Script* child_ = nullptr;
    Script* callee_ = nullptr;
    EngineObject* client_ = nullptr;
    Script* caller_ = nullptr;
    std::int32_t state_ = -1;
    std::int32_t wakeTick_ = 0;
};
