/*
 * Checks the order of work inside one pass and the loop that strings passes together. Recording
 * scripts, rooms and a session append their names to the shared g_order, which a test compares
 * with the expected sequence after driving passes by hand. For the whole loop, a script notes the
 * tick of each state it enters and sets the quit flag itself, as nothing else here would end the
 * loop. The room factory must be in place before the first pass, since the rooms come from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game/NetworkSession.h"
#include "engine/game/ProgramServices.h"
#include "engine/script/Script.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::BareRoom;
using looptest::DrivenManager;
using looptest::TestApplication;

std::vector<std::string> g_order;

class RecordingScript : public Script {
public:
    explicit RecordingScript(std::string name) : name_(std::move(name)) {}
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        g_order.push_back(name_);
        ticks_.push_back(g_gameManager->GetTick());
        // With quitAt_ at -1 the script never quits; AdvanceAfter(0) makes its next state due
        // without further delay, which gives one state per pass.
        if (quitAt_ >= 0 && state == quitAt_) g_gameManager->SetQuit();
        else AdvanceAfter(0);
    }
    std::string name_;
    int quitAt_ = -1;
    std::vector<int> ticks_;
};

class RecordingSession : public NetworkSession {
public:
    void Poll() override { g_order.push_back("poll"); }
    void SendMessage(std::int32_t, const void*, std::int32_t) override {}
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}
};

RecordingScript* g_roomScript = nullptr;

class ScriptedRoom : public BareRoom {
public:
    void Init() override {
        g_order.push_back("enter");
        // g_roomScript only observes: it points to the script of the room entered last.
        SetScript(g_roomScript = new RecordingScript("room"));
    }
};

Room* ScriptedRooms(std::int32_t, std::int32_t) { return new ScriptedRoom; }

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_order.clear();
        SetRoomFactory(ScriptedRooms);
        app_.UseClock();
    }
    void TearDown() override {
        SetRoomFactory(nullptr);
        SetCurrentNetworkSession(nullptr);
    }
    TestApplication app_;
};

TEST_F(MainLoopTest, APassSwitchesTheRoomThenRunsTheManagerScriptTheRoomAndTheSessionPoll) {
    DrivenManager<PokerGameManager> manager;
    manager.SetTick(99);
    // Setting the script does not enter its first state, or "manager" would come before "enter" in
    // the order below.
    manager.SetScript(new RecordingScript("manager"));
    RecordingSession session;
    SetCurrentNetworkSession(&session);
    manager.Pass(100);
    EXPECT_EQ(g_order, (std::vector<std::string>{"enter", "manager", "room", "poll"}));
    EXPECT_EQ(manager.GetTick(), 100);

    // The room changes only between passes.
    g_order.clear();
    manager.RequestRoom(9026);
    EXPECT_EQ(manager.GetRoomNumber(), 9002);
    manager.Pass(101);
    EXPECT_EQ(g_order, (std::vector<std::string>{"enter", "manager", "room", "poll"}));
    EXPECT_EQ(manager.GetRoomNumber(), 9026);
    EXPECT_EQ(manager.GetPreviousRoomNumber(), 9002);
}

class QuittingRoom : public BareRoom {
public:
    void Init() override {
        auto* script = new RecordingScript("room");
        // States 0 to 30 are entered one per pass, so the script notes 31 ticks, the quitting pass
        // included.
        script->quitAt_ = 30;
        SetScript(g_roomScript = script);
    }
};

Room* QuittingRooms(std::int32_t, std::int32_t) { return new QuittingRoom; }

TEST_F(MainLoopTest, TheLoopRunsOnePassPerTickWithoutSkippingAnyUntilTheQuitFlagIsSet) {
    SetRoomFactory(QuittingRooms);
    DrivenManager<PokerGameManager> manager;
    manager.RunMainLoop();
    ASSERT_NE(g_roomScript, nullptr);
    const std::vector<int> ticks = g_roomScript->ticks_;
    ASSERT_EQ(ticks.size(), 31u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], ticks[i - 1] + 1) << i;
    g_roomScript = nullptr;
}

}  // namespace
