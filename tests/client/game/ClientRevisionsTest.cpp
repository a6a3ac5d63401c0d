/*
 * Checks the client's own behaviour in the game loop: room requests and quitting, modal panels,
 * popup placement, merging of changed areas, key codes and script waits. The fixture drives a real
 * manager with a hand-installed room, starting at tick 10, and tests advance it with Pass. Dirty
 * rectangles and key codes are plain functions and are tested without the fixture. Session,
 * validation flag and program info are global, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/ClientProgramInfo.h"
#include "client/game/ClientGameManager.h"
#include "client/game/ClientRoom.h"
#include "client/game/ClientServices.h"
#include "client/panel/ClientPanel.h"
#include "client/script/ClientScript.h"
#include "client/window/ClientDisplay.h"
#include "client/window/ClientMainWindow.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"
#include "engine/graphics/Bitmap.h"
#include "engine/script/Script.h"
#include "tests/client/game/ClientGameTestSupport.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "engine/window/DirtyRects.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

using clientgametest::FakeSession;

class RecordingRoom : public ClientRoom {
public:
    // Counts how often a panel takes the modal slot; adding a panel to the room must not raise it.
    void OnModalPanelSet() override { ++modalSets_; }
    int modalSets_ = 0;
};

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program info comes first, so the application and manager are made under the client's
        // settings. The window is in place before the manager is created.
        SetProgramInfo(VelkinProgramInfo());
        app_ = new TestApplication;
        app_->SetWindow(&window_);
        manager_ = new DrivenManager<ClientGameManager>;
        manager_->SetTick(10);
        room_ = new RecordingRoom;
        manager_->Install(room_);
        // The room is installed by hand: no start room is waiting.
        manager_->RequestRoom(-1);
    }
    void TearDown() override {
        // The room belongs to the manager once installed, so room_ is not deleted separately. The
        // manager goes before the window is taken away and the application deleted.
        delete manager_;
        app_->SetWindow(nullptr);
        delete app_;
        SetCurrentNetworkSession(nullptr);
        SetValidationRunning(false);
        SetProgramInfo(ZarnProgramInfo());
    }

    ClientMainWindow window_;
    TestApplication* app_ = nullptr;
    DrivenManager<ClientGameManager>* manager_ = nullptr;
    RecordingRoom* room_ = nullptr;
};

// The same request for 9000 ends at 9000 without a session but at 9008 with one, while room 10 is
// left alone. Room 9004 is a request to quit.
TEST_F(ClientTest, RoomRequestsFollowTheSessionAndTheSplashRoomEndsTheClient) {
    EXPECT_EQ(Program().defaultRoom, 9000);
    manager_->RequestRoom(9000);
    EXPECT_EQ(manager_->GetPendingRoom(), 9000);
    FakeSession session;
    SetCurrentNetworkSession(&session);
    manager_->RequestRoom(9000);
    EXPECT_EQ(manager_->GetPendingRoom(), 9008);
    manager_->RequestRoom(10);
    EXPECT_EQ(manager_->GetPendingRoom(), 10);
    EXPECT_FALSE(manager_->IsQuitting());
    manager_->RequestRoom(9004);
    EXPECT_TRUE(manager_->IsQuitting());
}

// While the validation flag is set, ConfirmQuit does not quit, even with true. Once it is clear,
// false brings up the question, and answering no must leave both the quit flag and the pending
// room as they were.
TEST_F(ClientTest, TheQuitQuestionWaitsWhileTheValidationLibraryRuns) {
    SetValidationRunning(true);
    manager_->ConfirmQuit(true);
    EXPECT_FALSE(manager_->IsQuitting());
    SetValidationRunning(false);
    // Static, because the lambda given as the message box captures nothing.
    static std::string asked;
    SetGameMessageBox([](HWND, const char* text, const char* caption, UINT) {
        asked = std::string(caption) + "|" + text;
        return IDNO;
    });
    const std::int32_t pending = manager_->GetPendingRoom();
    manager_->ConfirmQuit(false);
    SetGameMessageBox(nullptr);
    EXPECT_EQ(asked, "Quitting|Are you sure you want to quit\nKelvo\u00ae Rallon?");
    EXPECT_FALSE(manager_->IsQuitting());
    EXPECT_EQ(manager_->GetPendingRoom(), pending);
}

TEST_F(ClientTest, ModalPanelsClaimWhatTheyAreGivenAndGiveTheSlotBack) {
    auto* first = new ClientPanel(&window_, true);
    room_->AddPanel(first);
    EXPECT_EQ(room_->GetModalPanel(), nullptr);  // adding does not take the slot
    first->Show();
    EXPECT_EQ(room_->GetModalPanel(), first);
    auto* second = new ClientPanel(&window_, true);
    room_->AddPanel(second);
    second->Show();
    EXPECT_EQ(room_->GetModalPanel(), second);
    EXPECT_EQ(room_->modalSets_, 2);
    // Hiding the top panel returns the slot to the one that held it before, here first, which is
    // still shown.
    second->Hide();
    EXPECT_EQ(room_->GetModalPanel(), first);

    InputEvent press;
    press.SetKind(InputEvent::KindPress());
    EXPECT_EQ(press.Kind(), 1);
    // The press starts out aimed at the room's panel. HandleEvent redirects it to the modal panel
    // and reports it as handled, so the event itself is changed.
    press.SetTarget(room_->GetRoomPanel());
    EXPECT_EQ(room_->HandleEvent(press), 1);
    EXPECT_EQ(press.Target(), first);

    // A remembered panel that has gone is not given the slot back.
    first->Hide();
    second->Show();
    EXPECT_EQ(room_->GetModalPanel(), second);
    delete first;
    second->Hide();
    EXPECT_EQ(room_->GetModalPanel(), nullptr);
}

class CountingScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++steps_;
        // A wait of 0 makes the script due again at the next pass, so steps_ shows how many passes
        // reached it.
        AdvanceAfter(0);
    }
    int steps_ = 0;
};

// At tick 11 the modal panel holds the script back, yet the changed area is still flushed. Once
// the panel is hidden, the pass at tick 12 gives the script its first step.
TEST_F(ClientTest, APassRunsOnlyTheModalPanelWhileOneIsSetAndFlushesTheChangedAreaLast) {
    auto* script = new CountingScript;
    room_->SetScript(script);
    auto* modal = new ClientPanel(&window_, true);
    room_->AddPanel(modal);
    modal->Show();
    window_.Invalidate(RECT{0, 0, 10, 10});
    EXPECT_FALSE(RectEmpty(window_.ChangedArea()));
    manager_->Pass(11);
    EXPECT_EQ(script->steps_, 0);
    EXPECT_TRUE(RectEmpty(window_.ChangedArea()));
    modal->Hide();
    manager_->Pass(12);
    EXPECT_EQ(script->steps_, 1);
}

// Only the popup's window is kept on the screen; the panel's own left stays as requested. Moved to
// -20, the panel reports -20 while its window sits at 0, and at 5000 the window stops with its
// right edge at the screen's.
TEST_F(ClientTest, PopupsArePlacedInViewCoordinatesAndKeptOnTheScreen) {
    auto* popup = new ClientPanel(nullptr, false);
    ASSERT_TRUE(popup->HasOwnWindow());
    const std::int32_t width = popup->GetWidth();
    const std::int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const struct {
        std::int32_t x, y, windowX, windowY;
    } cases[] = {{30, 40, 30, 40}, {-20, 5, 0, 5}, {5000, 7, screenWidth - width, 7}};
    for (const auto& c : cases) {
        popup->MoveTo(c.x, c.y, false);
        EXPECT_EQ(popup->GetLeft(), c.x);
        EXPECT_EQ(popup->GetWindow()->Position().x, c.windowX) << c.x;
        EXPECT_EQ(popup->GetWindow()->Position().y, c.windowY) << c.x;
    }
}

// The first rectangle has equal left and right edges, so it adds nothing. The next two overlap and
// become one that runs from 0 to 15.
TEST(ClientDirtyRects, EmptyOnesAreIgnoredOverlapsMergeAndMoreThanTenBecomeTheWholeView) {
    ObjectList list;
    ClientDirtyState state;
    const RECT whole = {0, 0, 640, 480};
    AddClientDirtyRect(list, state, RECT{5, 5, 5, 20}, whole);
    EXPECT_EQ(list.Count(), 0);
    AddClientDirtyRect(list, state, RECT{0, 0, 10, 10}, whole);
    AddClientDirtyRect(list, state, RECT{5, 5, 15, 15}, whole);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(static_cast<DirtyRect*>(list.At(0))->rect_.right, 15);
    // Ten separate rectangles join the merged one, making eleven, and the list collapses to the
    // whole view. The changed area stays the true union: its right edge is 40 * 10 + 10 = 410, not
    // 640.
    for (int i = 1; i <= 10; ++i) AddClientDirtyRect(list, state, RECT{40 * i, 100, 40 * i + 10, 110}, whole);
    ASSERT_EQ(list.Count(), 1);
    const RECT r = static_cast<DirtyRect*>(list.At(0))->rect_;
    EXPECT_TRUE(r.left == 0 && r.top == 0 && r.right == 640 && r.bottom == 480);
    EXPECT_TRUE(state.changed.left == 0 && state.changed.top == 0 && state.changed.right == 410 && state.changed.bottom == 110);
    // The remaining rectangle is taken out of the list before it is deleted, so the list keeps no
    // pointer to it.
    CountedObject* last = list.At(0);
    list.Remove(last);
    delete last;
}

// Function keys count up from 9, so F9 gives 17, F11 gives 19 and F12 gives 20. F10 would be 18
// but has no code and gives 0, as do Tab, Return and letters.
TEST(ClientKeys, NavigationKeysHaveTheirCodesAndOtherKeysNone) {
    const struct {
        WPARAM vk;
        int code;
    } cases[] = {{VK_UP, 1},  {VK_DOWN, 2},  {VK_LEFT, 3},      {VK_RIGHT, 4}, {VK_HOME, 5}, {VK_END, 6}, {VK_PRIOR, 7},
                 {VK_NEXT, 8}, {VK_F1, 9},    {VK_F1 + 8, 17},   {VK_F1 + 9, 0}, {0x7A, 19},  {0x7B, 20},  {VK_TAB, 0},
                 {VK_RETURN, 0}, {'A', 0}};
    for (const auto& c : cases) EXPECT_EQ(NavigationCode(c.vk), c.code) << c.vk;
}

class CountingWaits : public ClientScript {
public:
    // Records the ticks and passes them on, so the real wait is still set.
    void AdvanceAfter(std::int32_t ticks) override {
        seen_.push_back(ticks);
        ClientScript::AdvanceAfter(ticks);
    }
    std::vector<int> seen_;
};

// Two seconds become 120 ticks, 60 to the second. Added to the fixture's tick 10 this gives a wake
// tick of 130; 0 means that no wait is set.
TEST_F(ClientTest, WaitsInSecondsGoThroughTheVirtualWaitAndCanBeCancelled) {
    CountingWaits script;
    script.WaitSeconds(2);
    EXPECT_EQ(script.seen_, (std::vector<int>{120}));
    EXPECT_EQ(script.GetWakeTick(), 130);
    script.CancelWait();
    EXPECT_EQ(script.GetWakeTick(), 0);
}

}  // namespace
