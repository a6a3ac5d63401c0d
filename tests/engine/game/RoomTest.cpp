/*
 * Checks how a room shares out updates and input events among its panels when one of them is
 * modal. Each test starts with a room panel, an ordinary panel and a modal one, with one probe on
 * each; the probes write their names to g_seen, so its contents show who was reached and in what
 * order. A counting script shows whether the room's script ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"
#include "engine/window/MainWindow.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

std::vector<std::string> g_seen;

// Records the events it is offered and the passes it is updated in.
class Probe : public ScreenObject {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    std::int32_t HandleEvent(InputEvent&) override {
        g_seen.push_back(name_);
        return 0;
    }
    void Update() override { g_seen.push_back(name_ + ".update"); }
    std::string name_;
};

class CountingScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++steps_;
        AdvanceAfter(0);
    }
    int steps_ = 0;
};

Probe* AddProbe(Panel* panel, const char* name) {
    auto* probe = new Probe(name);
    probe->SetPanel(panel);
    probe->Init();
    probe->Show();
    panel->AddUpdater(probe);
    return probe;
}

class RoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        // The plain Room makes its window panel in Init, so the application needs its window
        // before Install.
        app_.SetWindow(&window_);
        // Tick 0 would read as "not waiting"; the loop never runs a pass at tick 0.
        manager_.SetTick(10);
        room_ = new Room;
        manager_.Install(room_);
        room_->SetScript(script_ = new CountingScript);
        AddProbe(room_->GetRoomPanel(), "room");
        other_ = new Panel(&window_, false);
        room_->AddPanel(other_);
        AddProbe(other_, "other");
        modal_ = new Panel(&window_, true);
        room_->AddPanel(modal_);
        AddProbe(modal_, "modal");
        g_seen.clear();
    }
    // window_ is declared after app_ and so destroyed before it; the application must drop the
    // pointer first.
    void TearDown() override { app_.SetWindow(nullptr); }

    static void Fill(InputEvent& event, std::int32_t kind, Panel* target) {
        event.SetKind(kind);
        event.SetTarget(target);
        event.SetPosition(5, 5);
        event.SetFlags(InputEvent::kLeftButton);
    }

    TestApplication app_;
    MainWindow window_;
    DrivenManager<GameManager> manager_;
    Room* room_ = nullptr;
    CountingScript* script_ = nullptr;
    Panel* other_ = nullptr;
    Panel* modal_ = nullptr;
};

TEST_F(RoomTest, AModalPanelFreezesTheRoomScriptAndRunsOnlyItsOwnUpdaters) {
    ASSERT_EQ(room_->GetModalPanel(), modal_);
    room_->Update();
    EXPECT_EQ(script_->steps_, 0);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"modal.update"}));

    modal_->Hide();
    // Hiding empties the modal slot but does not take the panel out of the room: its updater still
    // runs, last in the order of adding.
    EXPECT_EQ(room_->GetModalPanel(), nullptr);
    g_seen.clear();
    room_->Update();
    EXPECT_EQ(script_->steps_, 1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"room.update", "other.update", "modal.update"}));
}

TEST_F(RoomTest, KeysAimedElsewhereReachEveryPanelWhileOtherEventsGoToTheModalPanel) {
    InputEvent key;
    Fill(key, InputEvent::KindKey(), room_->GetRoomPanel());
    room_->HandleEvent(key);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"room", "other", "modal"}));

    g_seen.clear();
    InputEvent keyToModal;
    Fill(keyToModal, InputEvent::KindKey(), modal_);
    room_->HandleEvent(keyToModal);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"modal"}));

    g_seen.clear();
    InputEvent press;
    Fill(press, InputEvent::KindPress(), room_->GetRoomPanel());
    room_->HandleEvent(press);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"modal"}));
    // The room rewrites the event's own target, so the caller sees the modal panel in it
    // afterwards.
    EXPECT_EQ(press.Target(), modal_);

    g_seen.clear();
    InputEvent claimed;
    Fill(claimed, InputEvent::KindPress(), other_);
    claimed.SetClaimed(true);
    // A claimed press is reported as handled (1) and one without a target as not handled (0);
    // neither gets to a probe.
    EXPECT_EQ(room_->HandleEvent(claimed), 1);
    InputEvent untargeted;
    Fill(untargeted, InputEvent::KindPress(), nullptr);
    EXPECT_EQ(room_->HandleEvent(untargeted), 0);
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(RoomTest, RemovingTheModalPanelClearsTheSlotAndDeletingTheRoomDeletesItsPanels) {
    room_->RemovePanel(modal_);
    EXPECT_EQ(room_->GetModalPanel(), nullptr);
    // Removal hands the panel back to the caller, who deletes it; doing so before the live count
    // is taken keeps it out of the comparison.
    delete modal_;
    EXPECT_EQ(room_->Panels().Count(), 1);
    const std::int32_t live = CountedObject::LiveCount();
    manager_.RequestRoom(-5);
    manager_.EnterRoom(-5);
    // No room replaces the old one, so room_ and other_ dangle from here on.
    EXPECT_EQ(manager_.GetRoom(), nullptr);
    EXPECT_LT(CountedObject::LiveCount(), live);
}

}  // namespace
