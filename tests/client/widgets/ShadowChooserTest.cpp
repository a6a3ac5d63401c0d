/*
 * Checks a flat scroll bar whose value is a shadow number, and the picture beside it that follows
 * the choice. The fixture places one chooser per test; clicks, drags and SetShadow all change the
 * same shadow, which is read back as a number, a picture id and the thumb's place. A separate
 * test, which needs no widgets, checks the lookup from a shadow and a column to a picture id.
 */
#include "client/widgets/ShadowChooser.h"

#include "client/widgets/ShadowPictures.h"
#include "engine/objects/View.h"
#include "tests/client/widgets/WidgetTestSupport.h"

namespace {

// Indexed by shadow number, 0 to 10. Entries 6 and 10 hold the same id, as shadow 10 is an
// alternate of 6.
constexpr int kChooserPictures[11] = {25026, 25025, 25089, 25090, 25091, 25092, 25093, 25094, 25095, 25096, 25093};

class ShadowChooserTest : public widgettest::WidgetFixture {
protected:
    // As the options dialog places it: (56, 265), 106 x 16; its track runs 59 pixels from 72.
    void SetUp() override {
        WidgetFixture::SetUp();
        chooser_ = new ShadowChooser;
        chooser_->SetPanel(panel_);
        // No Enable call follows, unlike for a plain bar: the first test expects the chooser to be
        // enabled already.
        chooser_->Init();
        chooser_->SetPriority(5);
        chooser_->MoveTo(56, 265);
        chooser_->SetSize(106, 16);
        chooser_->Show();
    }
    void TearDown() override {
        delete chooser_;
        WidgetFixture::TearDown();
    }
    int ThumbAlong() const { return chooser_->GetThumb()->GetLeft() - chooser_->GetThumb()->GetTrackMin(); }
    // The arrows cover x 56 to 71 and 147 to 162, so 60 and 155 each land on one.
    void First() { Click(60, 272); }
    void Second() { Click(155, 272); }
    ShadowChooser* chooser_ = nullptr;
};

TEST_F(ShadowChooserTest, StartsEnabledWithShadowZerosPictureBesideIt) {
    EXPECT_TRUE(chooser_->IsHorizontal());
    EXPECT_TRUE(chooser_->IsEnabled());
    EXPECT_TRUE(chooser_->GetThumb()->IsVisible());
    EXPECT_EQ(chooser_->GetRange(), 9);
    View* picture = chooser_->GetPictureView();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetView(), 25026);
    // One pixel left of the bar and, in the next check, 97 above it.
    EXPECT_EQ(picture->GetLeft(), 55);
    EXPECT_EQ(picture->GetTop(), 168);
    EXPECT_EQ(picture->GetPriority(), 5);
    EXPECT_TRUE(picture->IsVisible());
    EXPECT_EQ(chooser_->GetShadow(), 0);
    // Hiding leaves the picture; showing shows it again.
    chooser_->Hide();
    EXPECT_FALSE(chooser_->GetThumb()->IsVisible());
    EXPECT_FALSE(chooser_->GetFirstArrow()->IsVisible());
    EXPECT_TRUE(picture->IsVisible());
    chooser_->Show();
    EXPECT_TRUE(chooser_->GetThumb()->IsVisible());
}

TEST_F(ShadowChooserTest, ArrowsAndPagesStepOneShadowWithinZeroToNine) {
    First();
    EXPECT_EQ(chooser_->GetShadow(), 0);
    for (int shadow = 1; shadow <= 9; ++shadow) {
        Second();
        ASSERT_EQ(chooser_->GetShadow(), shadow);
        EXPECT_EQ(chooser_->GetPictureView()->GetView(), kChooserPictures[shadow]);
        // In whole pixels: shadow 4 stands at 4 * 59 / 9 = 26.
        EXPECT_EQ(ThumbAlong(), shadow * 59 / 9);
    }
    Second();
    EXPECT_EQ(chooser_->GetShadow(), 9);
    EXPECT_EQ(ThumbAlong(), 59);
    // A page click before the thumb moves one step, like an arrow.
    Click(80, 272);
    EXPECT_EQ(chooser_->GetShadow(), 8);
    // At shadow 8 the thumb begins at 72 + 52 = 124 and ends before 140, so 143 lies between it
    // and the second arrow at 147.
    Click(143, 272);
    EXPECT_EQ(chooser_->GetShadow(), 9);
}

TEST_F(ShadowChooserTest, DraggingTheThumbPicksTheShadowUnderIt) {
    const int grab = chooser_->GetThumb()->GetLeft() + 4;
    Drag(grab, 272, grab + 33, 272);
    // 59 / 9 gives 6 whole pixels per shadow, so 33 pixels choose 5; the thumb then settles at 5 *
    // 59 / 9 = 32.
    EXPECT_EQ(chooser_->GetShadow(), 33 / (59 / 9));
    EXPECT_EQ(ThumbAlong(), chooser_->GetShadow() * 59 / 9);
    // The thumb has snapped since the first drag, so its place is read anew.
    Drag(chooser_->GetThumb()->GetLeft() + 4, 272, 400, 272);
    EXPECT_EQ(chooser_->GetShadow(), 9);
    EXPECT_EQ(chooser_->GetPictureView()->GetView(), 25096);
}

TEST_F(ShadowChooserTest, SetShadowShowsTheShadowsPicture) {
    const struct {
        int shadow, value, picture, along;
    } cases[] = {
        {0, 0, 25026, 0}, {4, 4, 25091, 4 * 59 / 9}, {9, 9, 25096, 59},
        // The alternate of shadow 6 is chosen as 6.
        {10, 6, 25093, 6 * 59 / 9},
        // No shadow: kept as it is, no picture, the thumb at the start.
        {255, 255, 0, 0}, {-1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shadow);
        chooser_->SetShadow(c.shadow);
        EXPECT_EQ(chooser_->GetShadow(), c.value);
        EXPECT_EQ(chooser_->GetPictureView()->GetView(), c.picture);
        EXPECT_EQ(ThumbAlong(), c.along);
    }
    // From no shadow the arrows go on from the start.
    First();
    EXPECT_EQ(chooser_->GetShadow(), 0);
    chooser_->SetShadow(255);
    Second();
    // Counted from 0: stepping on from 255 and clamping would have given 9.
    EXPECT_EQ(chooser_->GetShadow(), 1);
}

TEST(ShadowPicturesTest, EveryShadowHasAPictureInEveryColumnAndNothingOutside) {
    for (int column = 0; column < ShadowPictures::kColumnCount; ++column) {
        for (int shadow = 0; shadow < ShadowPictures::kShadowCount; ++shadow) {
            // The comparison with lower shadows further down skips the chooser's column, where 6
            // and 10 share a picture.
            const int id = ShadowPictures::Get(shadow, column);
            EXPECT_NE(id, 0) << shadow << " " << column;
            if (column == ShadowPictures::kChooserColumn) {
                EXPECT_EQ(id, kChooserPictures[shadow]) << shadow;
            }
            // The seats' figures are each their own; shadow 10 too.
            for (int other = 0; other < shadow && column != ShadowPictures::kChooserColumn; ++other)
                EXPECT_NE(ShadowPictures::Get(other, column), id);
        }
    }
    // Each pair is out of bounds in one argument only, so a missing check on either would show.
    for (const auto& [shadow, column] : {std::pair{-1, 0}, std::pair{11, 0}, std::pair{255, 2}, std::pair{0, -1}, std::pair{0, 4}})
        EXPECT_EQ(ShadowPictures::Get(shadow, column), 0) << shadow << " " << column;
}

}  // namespace
