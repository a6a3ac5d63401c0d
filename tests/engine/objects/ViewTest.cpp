/*
 * Checks how a view gets its rectangle and picture from the library, clamps its cel, and marks the
 * places that need redrawing. MakeView returns a view that is initialised but still hidden, so
 * tests that look at pixels call Show first. Redraw invalidates the whole window and repaints it
 * before PixelAt reads the back buffer. Tests of marking call ClearDirty just before the step
 * under test, so that Dirty and DirtyCount see only what that step added.
 */
#include "engine/objects/View.h"
#include "engine/resource/ResourceType.h"
#include "tests/engine/objects/ObjectTestSupport.h"
#include "engine/window/DirtyRects.h"

namespace {

using objtest::C;

class ViewTest : public objtest::ObjectFixture {
protected:
    // The position must be set before Init. At (0, 0) the view takes the place stored in its
    // record, while a given place such as (0, 5) is kept.
    View* MakeView(std::int32_t id, std::int32_t x = 0, std::int32_t y = 0) {
        auto* view = new View;
        view->SetPanel(panel_);
        view->SetView(id);
        view->MoveTo(x, y);
        view->Init();
        return view;
    }
    void Redraw() {
        window_.Invalidate(RECT{0, 0, 640, 480});
        window_.RedrawAll();
    }
    // True only if a single dirty rectangle covers all of r. A larger one will do, but several
    // that cover it piecewise will not.
    bool Dirty(const RECT& r) {
        for (std::int32_t i = 0; i < window_.DirtyList().Count(); ++i) {
            const RECT& d = static_cast<DirtyRect*>(window_.DirtyList().At(i))->rect_;
            if (d.left <= r.left && d.top <= r.top && d.right >= r.right && d.bottom >= r.bottom) return true;
        }
        return false;
    }
};

TEST_F(ViewTest, ANewViewIsNeitherDrawnNorHitUntilShown) {
    View* view = MakeView(100, 50, 60);
    Redraw();
    EXPECT_EQ(PixelAt(55, 65), 0);
    EXPECT_EQ(view->ContainsPoint(55, 65), 0);
    view->Show();
    Redraw();
    EXPECT_EQ(PixelAt(55, 65), C(0, 0, 5));
    EXPECT_EQ(view->ContainsPoint(55, 65), 1);
    // Of two equal priorities the later drawn on top.
    View* later = MakeView(100, 58, 60);
    later->SetCel(1);
    later->Show();
    Redraw();
    // The first view covers x 50 to 65 and the second starts at 58, so x 60 lies in both and x 55
    // in the first alone.
    EXPECT_EQ(PixelAt(60, 65), C(1, 0, 4));
    EXPECT_EQ(PixelAt(55, 65), C(0, 0, 5));
}

TEST_F(ViewTest, PlacementRecordsGivePositionSizeAndPicture) {
    // Right and bottom are position plus size: record 200 gives 30 + 20 and 40 + 10, picture 100
    // alone gives 7 + 16 and 8 + 12. With neither, the size stays zero.
    const struct {
        const char* title;
        std::int32_t id, x, y;
        RECT rect;
        bool picture;
    } cases[] = {
        {"record at its own place", 200, 0, 0, {30, 40, 50, 50}, true},
        {"record without picture", 201, 0, 0, {5, 6, 13, 14}, false},
        {"picture without record", 100, 7, 8, {7, 8, 23, 20}, true},
        {"neither: the rectangle stays", 999, 3, 4, {3, 4, 3, 4}, false},
    };
    for (const auto& c : cases) {
        View* view = MakeView(c.id, c.x, c.y);
        const RECT r = view->Rect();
        EXPECT_EQ(r.left, c.rect.left) << c.title;
        EXPECT_EQ(r.top, c.rect.top) << c.title;
        EXPECT_EQ(r.right, c.rect.right) << c.title;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.title;
        EXPECT_EQ(view->DrawRect().right, c.rect.right) << c.title;
        EXPECT_EQ(view->GetPicture() != nullptr, c.picture) << c.title;
        delete view;
    }
}

TEST_F(ViewTest, AViewPlacedByItsCreatorWritesThePositionIntoTheCachedRecord) {
    View* placed = MakeView(200, 0, 5);
    // The given place replaces both coordinates, so the left edge is 0 and not the record's 30;
    // the size still comes from the record.
    EXPECT_EQ(placed->GetLeft(), 0);
    EXPECT_EQ(placed->GetTop(), 5);
    EXPECT_EQ(placed->GetWidth(), 20);
    // While the record stays cached, the next view of the id stands there too.
    View* next = MakeView(200, 0, 0);
    EXPECT_EQ(next->GetTop(), 5);
    // Once purged, the pack's own position comes back.
    library_->Purge(0);
    View* fresh = MakeView(200, 0, 0);
    EXPECT_EQ(fresh->GetTop(), 40);
}

TEST_F(ViewTest, CelsAreClampedOnceInitialisedAndStoredAsGivenBefore) {
    auto* view = new View;
    view->SetPanel(panel_);
    view->SetView(100);
    // Before Init the value is stored unchecked. Init then clamps it to the last of the picture's
    // four cels, 3.
    view->SetCel(7);
    EXPECT_EQ(view->GetCel(), 7);
    view->Init();
    EXPECT_EQ(view->GetCel(), 3);
    EXPECT_EQ(view->GetLastCel(), 3);
    const struct {
        std::int32_t set, stored;
    } cels[] = {{9, 3}, {-2, 0}, {2, 2}, {1, 1}};
    for (const auto& c : cels) {
        view->SetCel(c.set);
        EXPECT_EQ(view->GetCel(), c.stored) << c.set;
    }
    // Hidden, a new cel still marks the rectangle; the same cel marks nothing.
    ClearDirty();
    // The table above ends on cel 1, so 2 is a change here and a repeat further down.
    view->SetCel(2);
    EXPECT_TRUE(Dirty(view->DrawRect()));
    ClearDirty();
    view->SetCel(2);
    EXPECT_EQ(DirtyCount(), 0);
}

TEST_F(ViewTest, SetSizeMovesTheHitRectangleButNotTheDrawingRectangle) {
    View* view = MakeView(100, 10, 10);
    view->Show();
    // The hit test follows the new size at once, but the drawing rectangle keeps the picture's
    // right edge, 10 + 16 = 26.
    view->SetSize(100, 100);
    EXPECT_EQ(view->ContainsPoint(90, 90), 1);
    EXPECT_EQ(view->DrawRect().right, 26);
    // A move makes the drawing rectangle the object's again.
    view->MoveTo(20, 20);
    EXPECT_EQ(view->DrawRect().right, 120);
}

TEST_F(ViewTest, SetViewReloadsOnlyWhenTheIdChanges) {
    View* view = MakeView(100, 10, 10);
    view->Show();
    ClearDirty();
    view->SetView(100);
    EXPECT_EQ(DirtyCount(), 0);
    view->SetView(101);
    EXPECT_EQ(view->GetWidth(), 20);
    EXPECT_EQ(view->GetLastCel(), 0);
    // Neither rectangle contains the other: the old picture is 16 x 12 and the new one 20 x 10.
    // Both have to be marked, or rows of the old one would stay on screen.
    EXPECT_TRUE(Dirty(RECT{10, 10, 26, 22}));
    EXPECT_TRUE(Dirty(RECT{10, 10, 30, 20}));
}

TEST_F(ViewTest, MovingAShownViewMarksTheOldAndTheNewPlace) {
    View* view = MakeView(101, 100, 100);
    view->Show();
    ClearDirty();
    view->MoveTo(300, 200);
    EXPECT_TRUE(Dirty(RECT{100, 100, 120, 110}));
    EXPECT_TRUE(Dirty(RECT{300, 200, 320, 210}));
    Redraw();
    EXPECT_EQ(PixelAt(305, 205), C(0, 0, 5));
    // Index 0 is the blank backdrop, so the old place was cleared and not just left out of the
    // drawing.
    EXPECT_EQ(PixelAt(105, 105), 0);
}

}  // namespace
