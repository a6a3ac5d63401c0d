/*
 * Checks when waiting scripts run and what happens to callers and children on deletion. The tests
 * set the manager's tick by hand, then call CheckWake, which enters the next state if it is due,
 * or Advance, which does not wait. Each state entered lands in a log that the tests compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/script/Script.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;

// Records every state it enters and waits as the test tells it.
class StepScript : public Script {
public:
    explicit StepScript(std::vector<int>* log, int name, Script* caller = nullptr) : Script(caller), log_(log), name_(name) {}
    ~StepScript() override {
        if (deleted_) *deleted_ = true;
    }
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        // Script 2 entering state 1 logs 201; states must stay below 100 to keep the scripts
        // apart.
        log_->push_back(name_ * 100 + state);
        if (wait_ >= 0) AdvanceAfter(wait_);
    }
    std::vector<int>* log_;
    int name_;
    int wait_ = -1;  // -1: rest until woken
    bool* deleted_ = nullptr;
};

class ScriptTest : public ::testing::Test {
protected:
    DrivenManager<GameManager> manager_;
    std::vector<int> log_;
};

TEST_F(ScriptTest, TimedWaitRunsOnTheFirstCheckWhoseTickReachesIt) {
    manager_.SetTick(100);
    StepScript script(&log_, 1);
    script.AttachTo(nullptr);
    // State 0 is due at once and runs at tick 100, where it asks for 5 more ticks. State 1 is thus
    // due at 105 and not at 104.
    script.wait_ = 5;
    script.CheckWake();
    EXPECT_EQ(log_, (std::vector<int>{100}));
    manager_.SetTick(104);
    script.CheckWake();
    EXPECT_EQ(log_.size(), 1u);
    manager_.SetTick(105);
    script.CheckWake();
    EXPECT_EQ(log_, (std::vector<int>{100, 101}));

    script.wait_ = -1;
    script.SetNextState(5);
    // Entering state 1 had asked for tick 110; this replaces it with the current tick. The 105
    // logged next is script 1 in state 5, not a tick.
    script.AdvanceAfter(0);
    script.CheckWake();
    EXPECT_EQ(log_.back(), 105);
    // Resting: nothing is due.
    script.CheckWake();
    EXPECT_EQ(log_.back(), 105);
}

TEST_F(ScriptTest, OnlyTheInnermostScriptIsSteppedEvenWhenBothAreDue) {
    manager_.SetTick(10);
    StepScript parent(&log_, 1);
    parent.AttachTo(nullptr);
    auto* child = new StepScript(&log_, 2);
    parent.SetChild(child);
    EXPECT_EQ(child->GetClient(), &parent);
    parent.CheckWake();
    EXPECT_EQ(log_, (std::vector<int>{200}));
    parent.Advance();
    EXPECT_EQ(log_, (std::vector<int>{200, 201}));
}

TEST_F(ScriptTest, DeletingAChildWakesItsCallerAtOnceAndDeletingTheParentWakesNothingDeleted) {
    manager_.SetTick(50);
    StepScript parent(&log_, 1);
    // SetState does not enter state 3, so nothing is logged, and the next state entered is 4. That
    // gives the 104 below.
    parent.SetState(3);
    bool childGone = false;
    auto* child = new StepScript(&log_, 2, &parent);
    child->deleted_ = &childGone;
    parent.SetChild(child);
    EXPECT_EQ(parent.GetCallee(), child);
    // The child ends itself by being removed.
    parent.SetChild(nullptr);
    EXPECT_TRUE(childGone);
    EXPECT_EQ(parent.GetWakeTick(), 50);
    EXPECT_EQ(parent.GetCallee(), nullptr);
    parent.CheckWake();
    EXPECT_EQ(log_, (std::vector<int>{104}));

    // The parent goes first: its child (with the parent as caller) goes with it.
    auto* outer = new StepScript(&log_, 3);
    auto* inner = new StepScript(&log_, 4, outer);
    bool innerGone = false;
    inner->deleted_ = &innerGone;
    outer->SetChild(inner);
    delete outer;
    EXPECT_TRUE(innerGone);

    // A callee outliving its caller no longer points at it.
    auto* caller = new StepScript(&log_, 5);
    // The callee is not a child of its caller, so deleting the caller leaves it alive and merely
    // clears its pointer.
    StepScript callee(&log_, 6, caller);
    delete caller;
    EXPECT_EQ(callee.GetCaller(), nullptr);
}

TEST_F(ScriptTest, NothingRunsWhileQuitting) {
    manager_.SetTick(7);
    StepScript script(&log_, 1);
    script.AttachTo(nullptr);
    manager_.SetQuit();
    script.CheckWake();
    script.Advance();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(script.GetWakeTick(), 0);
}

}  // namespace
