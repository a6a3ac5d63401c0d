/*
 * Checks how screen objects share a panel: the order in which they are drawn and offered events,
 * the edges of their hit test, the list that holds them until Init, and the moves offscreen, back
 * and to the centre. Probes append their names to one log owned by the fixture; EventOrder and
 * DrawOrder clear it, drive the panel once and return what was appended. The object rules are set
 * through a free function and not held by the fixture, so a test that changes them relies on
 * TearDown to put Main back.
 */
#include <string>
#include <vector>

#include "engine/objects/ObjectRules.h"
#include "engine/objects/View.h"
#include "tests/engine/objects/ObjectTestSupport.h"

namespace {

using objtest::C;

// Records the order in which it is drawn and offered events.
class Probe : public ScreenObject {
public:
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    // Leaves the event unclaimed and returns 0, so a press runs through the whole panel and the
    // log shows the complete order.
    std::int32_t HandleEvent(InputEvent&) override {
        log_->push_back(name_);
        return 0;
    }
    void Draw(const RECT&) override {
        if (IsVisible()) log_->push_back(name_);
    }
    std::string name_;
    std::vector<std::string>* log_;
};

class ScreenObjectTest : public objtest::ObjectFixture {
protected:
    void TearDown() override {
        SetObjectRules(ObjectRules::Main);
        ObjectFixture::TearDown();
    }
    // Show is part of the setup because Draw logs visible probes only; without it DrawOrder would
    // come back empty.
    Probe* AddProbe(const std::string& name, std::int32_t priority) {
        auto* probe = new Probe(name, &log_);
        probe->SetPanel(panel_);
        probe->SetPriority(priority);
        probe->SetSize(10, 10);
        probe->Init();
        probe->Show();
        return probe;
    }
    std::vector<std::string> EventOrder() {
        log_.clear();
        objtest::MouseEvent event(InputEvent::KindPress(), 5, 5, InputEvent::kLeftButton);
        panel_->HandleEvent(event);
        return log_;
    }
    std::vector<std::string> DrawOrder() {
        log_.clear();
        panel_->DrawAll(RECT{0, 0, 640, 480});
        return log_;
    }
    std::vector<std::string> log_;
};

TEST_F(ScreenObjectTest, DrawsFromTheLowestPriorityUpAndOffersEventsFromTheHighestDown) {
    struct Step {
        const char* name;
        std::int32_t priority;
    };
    // With a and b both at 10 the event order is b, a. Setting a to 10 once more sorts it in again
    // under Main, giving a, b; under Client the unchanged value does nothing and b, a stays.
    const struct {
        const char* title;
        ObjectRules rules;
        std::vector<Step> steps;  // a new name makes an object, a known one changes its priority
        std::vector<std::string> events;
    } cases[] = {
        {"plain", ObjectRules::Main, {{"low", 1}, {"high", 50}, {"mid", 10}}, {"high", "mid", "low"}},
        {"equal: the later one first", ObjectRules::Main, {{"a", 10}, {"b", 10}, {"c", 10}}, {"c", "b", "a"}},
        {"equal priority set again comes first", ObjectRules::Main, {{"a", 10}, {"b", 10}, {"a", 10}}, {"a", "b"}},
        {"raised above", ObjectRules::Main, {{"a", 10}, {"b", 20}, {"a", 30}}, {"a", "b"}},
        {"client: unchanged priority keeps its place", ObjectRules::Client, {{"a", 10}, {"b", 10}, {"a", 10}}, {"b", "a"}},
        {"client: priority 0 still sorts below", ObjectRules::Client, {{"top", 5}, {"zero", 0}}, {"top", "zero"}},
    };
    for (const auto& c : cases) {
        SetObjectRules(c.rules);
        std::vector<Probe*> made;
        for (const Step& step : c.steps) {
            Probe* existing = nullptr;
            for (Probe* p : made)
                if (p->name_ == step.name) existing = p;
            if (existing) existing->SetPriority(step.priority);
            else made.push_back(AddProbe(step.name, step.priority));
        }
        EXPECT_EQ(EventOrder(), c.events) << c.title;
        // Drawing must be the exact reverse of the event order: the object drawn last, on top, is
        // the first to be offered an event.
        std::vector<std::string> drawn(c.events.rbegin(), c.events.rend());
        EXPECT_EQ(DrawOrder(), drawn) << c.title;
        // The cases share one panel, so probes left over would show up in the logs of the next
        // case.
        for (Probe* p : made) delete p;
    }
}

TEST_F(ScreenObjectTest, ContainsPointCountsTheRightAndBottomEdgesAndNothingWhileHidden) {
    Probe* probe = AddProbe("p", 0);
    probe->MoveTo(10, 10);
    probe->SetSize(20, 10);
    // The rectangle runs from (10, 10) to right 30 and bottom 20. Both of those edges still hit,
    // so the first misses on that side are x 31 and y 21.
    const struct {
        std::int32_t x, y, inside;
    } points[] = {{10, 10, 1}, {30, 20, 1}, {20, 15, 1}, {31, 20, 0}, {30, 21, 0}, {9, 15, 0}, {20, 9, 0}};
    for (const auto& p : points) EXPECT_EQ(probe->ContainsPoint(p.x, p.y), p.inside) << p.x << "," << p.y;
    probe->Hide();
    EXPECT_EQ(probe->ContainsPoint(20, 15), 0);
}

TEST_F(ScreenObjectTest, UninitialisedObjectsWaitInThePendingListUntilARoomSwitchDeletesThem) {
    // The list is static and may already hold objects, so the first counts are taken relative to
    // this one.
    const std::int32_t before = ScreenObject::PendingList().Count();
    auto* waiting = new View;
    auto* joined = new View;
    EXPECT_EQ(ScreenObject::PendingList().Count(), before + 2);
    joined->SetPanel(panel_);
    joined->Init();
    EXPECT_EQ(ScreenObject::PendingList().Count(), before + 1);
    EXPECT_TRUE(ScreenObject::PendingList().Contains(waiting));
    // A falling live count shows that the waiting view was really deleted, not merely taken off
    // the list.
    const std::int32_t live = CountedObject::LiveCount();
    ScreenObject::DeletePending();
    EXPECT_EQ(ScreenObject::PendingList().Count(), 0);
    EXPECT_LT(CountedObject::LiveCount(), live);
}

TEST_F(ScreenObjectTest, ClientObjectsMoveOffscreenAndBackAndCentreInTheirPanel) {
    Probe* probe = AddProbe("p", 0);
    probe->MoveTo(15, 25);
    probe->SetSize(40, 20);
    probe->MoveOffscreen();
    // Offscreen means 10000 added to the left edge, 15 + 10000. A second call must not add it
    // again, nor may a second MoveOnscreen subtract it twice.
    EXPECT_EQ(probe->GetLeft(), 10015);
    probe->MoveOffscreen();
    EXPECT_EQ(probe->GetLeft(), 10015);
    probe->MoveOnscreen();
    probe->MoveOnscreen();
    EXPECT_EQ(probe->GetLeft(), 15);
    // Odd sizes show the rounding: half of 41 is 20 and half of 21 is 10, so in the 640 x 480
    // panel the object lands at (300, 230).
    probe->SetSize(41, 21);
    probe->CenterInPanel();
    EXPECT_EQ(probe->GetLeft(), 320 - 20);
    EXPECT_EQ(probe->GetTop(), 240 - 10);
}

}  // namespace
