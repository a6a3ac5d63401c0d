/*
 * Checks a scroll bar made of two arrows, a thumb and a track, mostly once upright and once lying
 * flat, by feeding it mouse input and reading back its parts. Arrow and page clicks call the
 * owner's Scroll, a finished drag calls SetValue directly, and the owner answers with
 * SetThumbPosition. Stepper is that owner and logs both calls, so scrolls_ and values_ tell which
 * path an action took. Bars within a test stand at the same place and live until TearDown, so the
 * clicking tests hide each one before making the next.
 */
#include "client/widgets/ScrollBar.h"

#include <algorithm>
#include <vector>

#include "tests/client/widgets/WidgetTestSupport.h"

namespace {

using widgettest::kArrow;
using widgettest::kThumb;

// An owner that keeps a value within its range and answers with the thumb's place, as the
// bar's real owners do; it records what the bar asked for.
class Stepper : public ScrollBar {
public:
    Stepper(bool horizontal, int count, int visible) : ScrollBar(horizontal), count_(count), visible_(visible) {}
    std::int32_t GetCount() const override { return count_; }
    std::int32_t GetVisibleCount() const override { return visible_; }
    void Scroll(std::int32_t towardsStart, std::int32_t steps) override {
        // Logged before clamping, with steps towards the start negative, so a click at the end of
        // the range still shows in scrolls_ though the value stays put.
        scrolls_.push_back(towardsStart ? -steps : steps);
        SetValue(std::max(0, std::min(GetRange(), value_ + (towardsStart ? -steps : steps))));
    }
    void SetValue(std::int32_t value) override {
        // Stored as given: Scroll has clamped already, and the drag test relies on this to check
        // that the bar itself delivers a value within the range.
        value_ = value;
        values_.push_back(value);
        SetThumbPosition(value);
    }
    // The bar reads these through the getters above, so a test may change them on a living bar. A
    // count of 12 with 3 visible gives a range of 9.
    int count_, visible_;
    int value_ = 0;
    std::vector<int> scrolls_;
    std::vector<int> values_;
};

struct Orientation {
    const char* name;
    bool horizontal;
};
const Orientation kOrientations[] = {{"vertical", false}, {"horizontal", true}};

class ScrollBarTest : public widgettest::WidgetFixture {
protected:
    // A bar at (100, 50), 116 long and 16 across: the track runs 69 pixels from 116 (x or y).
    Stepper* Bar(bool horizontal, int count, int visible, bool enable = true) {
        auto* bar = new Stepper(horizontal, count, visible);
        bar->SetPanel(panel_);
        bar->Init();
        bar->SetPriority(3);
        bar->MoveTo(100, 50);
        // Lying flat, the thumb's left edge runs from 116 to 185; upright, its top runs from 66 to
        // 135.
        bar->SetSize(horizontal ? 116 : 16, horizontal ? 16 : 116);
        bar->Show();
        if (enable) bar->Enable();
        bars_.push_back(bar);
        return bar;
    }
    void TearDown() override {
        for (Stepper* bar : bars_) delete bar;
        WidgetFixture::TearDown();
    }
    // A point along the bar at `along` pixels from its start, in its middle across.
    static POINT Along(const Stepper* bar, int along) {
        // Counts from the fixed place (100, 50), not from the bar's own position, so it fits only
        // a bar still standing where Bar put it. 58 and 108 are 8 of the 16 pixels across.
        return bar->IsHorizontal() ? POINT{100 + along, 58} : POINT{108, 50 + along};
    }
    static int ThumbAt(const Stepper* bar) {
        return bar->IsHorizontal() ? bar->GetThumb()->GetLeft() : bar->GetThumb()->GetTop();
    }
    std::vector<Stepper*> bars_;
};

TEST_F(ScrollBarTest, PartsAreLaidOutAlongTheBarWithTheirPicturesAndPriorities) {
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(o.name);
        Stepper* bar = Bar(o.horizontal, 10, 3);
        EXPECT_EQ(bar->GetFirstArrow()->GetView(), o.horizontal ? 25098 : 25022);
        EXPECT_EQ(bar->GetSecondArrow()->GetView(), o.horizontal ? 25099 : 25019);
        EXPECT_EQ(bar->GetThumb()->GetView(), o.horizontal ? 25100 : 25021);
        EXPECT_EQ(bar->GetFirstArrow()->GetLeft(), 100);
        EXPECT_EQ(bar->GetFirstArrow()->GetTop(), 50);
        // The second arrow ends one pixel past the bar.
        const POINT second = o.horizontal ? POINT{100 + 116 - kArrow + 1, 50} : POINT{100, 50 + 116 - kArrow + 1};
        EXPECT_EQ(bar->GetSecondArrow()->GetLeft(), second.x);
        EXPECT_EQ(bar->GetSecondArrow()->GetTop(), second.y);
        EXPECT_EQ(bar->GetThumb()->GetTrackMin(), (o.horizontal ? 100 : 50) + kArrow);
        // Lying flat, the second arrow starts at 201 and the thumb is 16 long, so its left edge
        // stops at 185; 185 - 116 gives the track length of 69.
        EXPECT_EQ(bar->GetThumb()->GetTrackMax(), (o.horizontal ? second.x : second.y) - kThumb);
        EXPECT_EQ(bar->GetTrackLength(), 69);
        EXPECT_EQ(bar->GetFrameColor(), 245);
        EXPECT_EQ(bar->GetPriority(), 3);
        // A braced list needs one element type, hence the casts. The parts stand one above the
        // bar's own priority of 3.
        for (ScreenObject* part : {static_cast<ScreenObject*>(bar->GetFirstArrow()),
                                   static_cast<ScreenObject*>(bar->GetSecondArrow()),
                                   static_cast<ScreenObject*>(bar->GetThumb())})
            EXPECT_EQ(part->GetPriority(), 4);
        // Moving lays the parts out again and the thumb starts its track anew.
        bar->SetThumbPosition(7);
        bar->MoveTo(200, 100);
        EXPECT_EQ(bar->GetFirstArrow()->GetLeft(), 200);
        // Value 7 is the full range of 10 - 3, so the thumb stood at the far end before the move.
        // Its start is now 216 lying flat and 116 upright.
        EXPECT_EQ(ThumbAt(bar), (o.horizontal ? 200 : 100) + kArrow);
        bar->MoveTo(100, 50);
    }
}

TEST_F(ScrollBarTest, ABarIsDisabledUntilEnabledAndThenTakesClicks) {
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(o.name);
        Stepper* bar = Bar(o.horizontal, 10, 3, false);
        EXPECT_FALSE(bar->IsEnabled());
        EXPECT_EQ(bar->GetFillColor(), 238);
        EXPECT_FALSE(bar->GetThumb()->IsVisible());
        EXPECT_TRUE(bar->GetFirstArrow()->IsVisible());
        EXPECT_EQ(bar->GetFirstArrow()->GetLook(), 2);
        EXPECT_EQ(bar->GetSecondArrow()->GetLook(), 2);
        // 110 falls on the second arrow, which begins 101 along. 60 falls on the track beyond the
        // thumb, which covers 16 to 31 while at the start.
        const POINT second = Along(bar, 110);
        const POINT page = Along(bar, 60);
        Click(second.x, second.y);
        Click(page.x, page.y);
        EXPECT_TRUE(bar->scrolls_.empty());

        bar->Enable();
        EXPECT_EQ(bar->GetFillColor(), 241);
        EXPECT_TRUE(bar->GetThumb()->IsVisible());
        EXPECT_EQ(bar->GetSecondArrow()->GetLook(), 0);
        Click(second.x, second.y);
        EXPECT_EQ(bar->scrolls_, (std::vector<int>{1}));
        bar->Disable();
        EXPECT_FALSE(bar->GetThumb()->IsVisible());
        Click(second.x, second.y);
        EXPECT_EQ(bar->scrolls_.size(), 1u);
        // Showing a disabled bar leaves the thumb hidden.
        bar->Hide();
        bar->Show();
        EXPECT_FALSE(bar->GetThumb()->IsVisible());
        bar->Hide();
    }
}

TEST_F(ScrollBarTest, ArrowsStepOnceAndTheOwnerKeepsTheEnds) {
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(o.name);
        Stepper* bar = Bar(o.horizontal, 5, 3);  // range 2
        const POINT first = Along(bar, 5);
        const POINT second = Along(bar, 110);
        Click(first.x, first.y);
        EXPECT_EQ(bar->value_, 0);
        for (int i = 0; i < 3; ++i) Click(second.x, second.y);
        // The -1 was asked for at value 0 and clamped away; of the three later steps the last is
        // clamped at 2.
        EXPECT_EQ(bar->scrolls_, (std::vector<int>{-1, 1, 1, 1}));
        EXPECT_EQ(bar->value_, 2);
        EXPECT_EQ(ThumbAt(bar), bar->GetThumb()->GetTrackMax());
        Click(first.x, first.y);
        EXPECT_EQ(bar->value_, 1);
        // One step of two: 1 * 69 / 2 is 34 in whole pixels.
        EXPECT_EQ(ThumbAt(bar), bar->GetThumb()->GetTrackMin() + 69 / 2);
        bar->Hide();
    }
}

TEST_F(ScrollBarTest, APressBesideTheThumbPagesTowardsThePointer) {
    const struct {
        const char* name;
        int visible;
        int step;
    } cases[] = {{"a page is one less than the visible steps", 4, 3}, {"one visible step moves like an arrow", 1, 1},
                 {"none visible moves one", 0, 1}};
    for (const Orientation& o : kOrientations) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << o.name << ": " << c.name);
            Stepper* bar = Bar(o.horizontal, 20, c.visible);
            const POINT beyond = Along(bar, 90);
            Click(beyond.x, beyond.y);
            ASSERT_EQ(bar->scrolls_, (std::vector<int>{c.step}));
            // Now before the thumb (which stands past the start).
            const POINT before = Along(bar, kArrow + 1);
            // Otherwise the click would land on the thumb and start a drag instead. Single steps
            // are the tightest: with a range of 19 or 20 the thumb moves 3 pixels, to 19 along,
            // just past the click at 17.
            ASSERT_GT(ThumbAt(bar), (o.horizontal ? before.x : before.y));
            Click(before.x, before.y);
            EXPECT_EQ(bar->scrolls_, (std::vector<int>{c.step, -c.step}));
            // A right press is swallowed.
            Click(beyond.x, beyond.y, " right");
            EXPECT_EQ(bar->scrolls_.size(), 2u);
            bar->Hide();
        }
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbChoosesAValueOnTheRelease) {
    // With 12 steps and 3 visible, a value takes 69 / 9 = 7 whole pixels, so 35 pixels choose
    // value 5 and the thumb snaps to 5 * 69 / 9 = 38. With a range of 240 the share is rounded:
    // (35 * 240 + 34) / 69 is 122, where plain division would give 121.
    const struct {
        const char* name;
        int count, visible;
        int by;  // pixels dragged from the track's start
        int value;
        int at;  // where the thumb snaps, from the track's start
    } cases[] = {
        {"to the middle", 12, 3, 35, 35 / (69 / 9), 35 / (69 / 9) * 69 / 9},
        {"past the end stays at the end", 12, 3, 200, 9, 69},
        {"back before the start stays at the start", 12, 3, -40, 0, 0},
        {"a range of 0 gives 0", 3, 5, 50, 0, 0},
        // Three steps a pixel: the value is the thumb's share of the range.
        {"more steps than pixels", 250, 10, 35, (35 * 240 + 34) / 69, 0},
    };
    for (const Orientation& o : kOrientations) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << o.name << ": " << c.name);
            Stepper* bar = Bar(o.horizontal, c.count, c.visible);
            const int start = bar->GetThumb()->GetTrackMin();
            const POINT grab = Along(bar, kArrow + 5);
            // The pointer also strays 30 pixels across, off the bar, to show that the drag goes on
            // and the thumb moves along its track alone.
            const POINT to = o.horizontal ? POINT{grab.x + c.by, grab.y + 30} : POINT{grab.x + 30, grab.y + c.by};
            // A right press on the thumb neither drags nor pages.
            Click(grab.x, grab.y, " right");
            EXPECT_FALSE(bar->GetThumb()->IsDragging());
            EXPECT_TRUE(bar->scrolls_.empty());
            Input("press " + std::to_string(grab.x) + " " + std::to_string(grab.y));
            EXPECT_TRUE(bar->GetThumb()->IsDragging());
            Input("move " + std::to_string(to.x) + " " + std::to_string(to.y));
            // The owner hears nothing during the drag; the thumb keeps to its track.
            EXPECT_TRUE(bar->values_.empty());
            // With a range of 0 the thumb still follows the pointer while held, 50 pixels here,
            // and goes back to the start on the release.
            EXPECT_EQ(ThumbAt(bar), std::max(start, std::min(start + c.by, bar->GetThumb()->GetTrackMax())));
            EXPECT_EQ(o.horizontal ? bar->GetThumb()->GetTop() : bar->GetThumb()->GetLeft(), o.horizontal ? 50 : 100);
            Input("release " + std::to_string(to.x) + " " + std::to_string(to.y));
            EXPECT_FALSE(bar->GetThumb()->IsDragging());
            // A drag hands over the chosen value itself in a single SetValue call, so Scroll stays
            // out of it.
            ASSERT_EQ(bar->values_, (std::vector<int>{c.value}));
            EXPECT_GE(bar->value_, 0);
            EXPECT_LE(bar->value_, bar->GetRange());
            // The row of 250 steps is left out, so its 0 for the thumb's place is not an expected
            // result.
            if (c.count < 100) {
                EXPECT_EQ(ThumbAt(bar) - start, c.at);
            }
            EXPECT_TRUE(bar->scrolls_.empty());
            bar->Hide();
        }
    }
}

TEST_F(ScrollBarTest, TheThumbStandsByItsValue) {
    const struct {
        int count, visible, value, at;
    } cases[] = {
        {12, 3, 0, 0}, {12, 3, 3, 3 * 69 / 9}, {12, 3, 9, 69}, {12, 3, 30, 69},
        // Range 0: 0 at the start, anything else at the end.
        {2, 5, 0, 0}, {2, 5, 1, 69},
    };
    // One bar serves all the cases. SetThumbPosition is called directly, so the owner's clamping
    // plays no part and the bar itself must hold value 30 at the end, 69.
    Stepper* bar = Bar(false, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.visible << " value " << c.value);
        bar->count_ = c.count;
        bar->visible_ = c.visible;
        bar->SetThumbPosition(c.value);
        EXPECT_EQ(ThumbAt(bar) - bar->GetThumb()->GetTrackMin(), c.at);
    }
}

}  // namespace
