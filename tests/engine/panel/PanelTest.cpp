/*
 * Checks how a panel passes events to its objects and to its drawn cursor, and how the standard
 * dialog buttons are laid out. Probes write their names, and whether the event arrived claimed, to
 * a global list that SetUp empties and tests clear again between two events. Objects are offered
 * an event by priority even after one of them claims it, whereas an event already claimed on
 * reaching the panel moves the cursor only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/panel/DialogButtons.h"
#include "engine/panel/ModalDialog.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

std::vector<std::string> g_seen;

class Probe : public ScreenObject {
public:
    Probe(std::string name, std::int32_t priority, bool claims) : name_(std::move(name)), claims_(claims) { priority_ = priority; }
    // The name is logged before the probe claims anything, so the suffix tells the state on
    // arrival: a claimer appears without it, and those after it with it.
    std::int32_t HandleEvent(InputEvent& event) override {
        g_seen.push_back(name_ + (event.Claimed() ? "(claimed)" : ""));
        if (claims_ && ContainsEvent(event)) event.SetClaimed(true);
        return event.Claimed();
    }
    std::string name_;
    bool claims_;
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        app_.SetWindow(&window_);
        room_ = new Room;
        manager_.Install(room_);
        panel_ = room_->GetRoomPanel();
    }
    void TearDown() override { app_.SetWindow(nullptr); }

    // All probes lie on the same square from (10, 10) to (30, 30), so a click at (15, 15) is
    // inside each and only the priority decides the order.
    Probe* Add(const char* name, std::int32_t priority, bool claims = false) {
        auto* probe = new Probe(name, priority, claims);
        probe->SetPanel(panel_);
        probe->MoveTo(10, 10);
        probe->SetSize(20, 20);
        probe->Init();
        probe->Show();
        return probe;
    }
    static void Click(InputEvent& event, std::int32_t x, std::int32_t y) {
        event.SetKind(InputEvent::KindPress());
        event.SetFlags(InputEvent::kLeftButton);
        event.SetPosition(x, y);
    }

    TestApplication app_;
    MainWindow window_;
    DrivenManager<GameManager> manager_;
    Room* room_ = nullptr;
    Panel* panel_ = nullptr;
};

TEST_F(PanelTest, EveryObjectSeesAnUnclaimedClickHighestPriorityFirstLaterSortedFirstAmongEquals) {
    Add("low", 1);
    Add("high", 50);
    Add("equal-first", 10);
    Add("equal-later", 10);
    InputEvent event;
    Click(event, 15, 15);
    EXPECT_EQ(panel_->HandleEvent(event), 0);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"high", "equal-later", "equal-first", "low"}));

    // Everyone is still offered a claimed event and tests the flag itself.
    g_seen.clear();
    // Priority 60 puts the claimer ahead of the probe at 50, so the others meet the event already
    // claimed.
    Add("claimer", 60, true);
    InputEvent second;
    Click(second, 15, 15);
    panel_->HandleEvent(second);
    EXPECT_EQ(g_seen.front(), "claimer");
    EXPECT_EQ(g_seen.back(), "low(claimed)");
}

TEST_F(PanelTest, AHiddenPanelSeesNothingAndAClaimedEventReachesOnlyTheCursor) {
    Add("object", 5);
    InputEvent claimed;
    Click(claimed, 15, 15);
    // Kind and position replace what Click has just set. The x of 700 lies beyond the 640 wide
    // view, which sends the cursor to the parking place (640, 480).
    claimed.SetKind(InputEvent::KindMove());
    claimed.SetPosition(700, 20);
    claimed.SetClaimed(true);
    EXPECT_EQ(panel_->HandleEvent(claimed), 1);
    EXPECT_TRUE(g_seen.empty());
    // The drawn cursor parks outside the view.
    EXPECT_EQ(panel_->GetCursor()->GetLeft(), 640);
    EXPECT_EQ(panel_->GetCursor()->GetTop(), 480);

    InputEvent inside;
    inside.SetKind(InputEvent::KindMove());
    inside.SetPosition(100, 50);
    panel_->HandleEvent(inside);
    // The cursor stands one pixel left of the event, 100 - 1, and level with it.
    EXPECT_EQ(panel_->GetCursor()->GetLeft(), 99);
    EXPECT_EQ(panel_->GetCursor()->GetTop(), 50);

    auto* hidden = new Panel(&window_, false);
    room_->AddPanel(hidden);
    hidden->Hide();
    g_seen.clear();
    InputEvent event;
    Click(event, 15, 15);
    EXPECT_EQ(hidden->HandleEvent(event), 0);
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(PanelTest, EveryPanelLocksItsDrawnCursorInArrowMode) {
    MouseCursor* cursor = panel_->GetCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->ArrowLocked());
    EXPECT_FALSE(cursor->IsVisible());
    // The cursor is not among the panel's features, so it is not offered events in their priority
    // order; the panel moves it separately.
    EXPECT_EQ(panel_->Features().Contains(cursor), 0);
    cursor->UseSpriteCursor(false);
    EXPECT_FALSE(cursor->IsVisible());
    // Showing the drawn cursor takes an explicit request; being locked to the arrow does not
    // prevent it.
    cursor->UseSpriteCursor(true);
    EXPECT_TRUE(cursor->IsVisible());
}

TEST(StandardButtons, LayoutsPlaceTheButtonsAroundTheMiddle) {
    // Cancel is centred at 150 - 30 = 120, with OK at 120 - 60 - 5 = 55 and Help at 120 + 60 + 5 =
    // 185. The widths are passed in the order OK, Cancel, Help.
    const StandardButtonPlaces five = PlaceStandardButtons(5, 300, 60, 60, 60);
    EXPECT_EQ(five.cancelLeft, 120);
    EXPECT_EQ(five.okLeft, 55);
    EXPECT_EQ(five.helpLeft, 185);
    // Half of 301 is 150. OK ends 2 pixels before it, at 148, and Cancel starts 3 after it, at
    // 153, leaving a gap of 5.
    const StandardButtonPlaces three = PlaceStandardButtons(3, 301, 61, 61, 0);
    EXPECT_EQ(three.okLeft, 150 - 61 - 2);
    EXPECT_EQ(three.cancelLeft, 153);
    // The halves are taken separately, 150 - 30 = 120; halving the difference, 300 - 61, would
    // give 119.
    EXPECT_EQ(PlaceStandardButtons(1, 300, 61, 0, 0).okLeft, 120);
    EXPECT_EQ(PlaceStandardButtons(2, 300, 0, 0, 60).helpLeft, 120);
    EXPECT_EQ(PlaceStandardButtons(4, 300, 60, 0, 60).helpLeft, 153);
}

}  // namespace
