/*
 * Draws a group box into an 8-bit back buffer and reads single pixels back to check the etched
 * frame, the fill and the caption. Group builds a box the way a dialog does, and Draw paints the
 * whole panel into a new buffer, so a test can change colours, caption or visibility and look
 * again. The box consists of separate parts on the same panel, a fill, a frame and a caption
 * label. Their priorities and their life after the box is deleted are checked as well.
 */
#include "client/widgets/GroupBox.h"

#include "client/objects/ClientTextLabel.h"
#include "client/objects/FilledBox.h"
#include "engine/graphics/Picture.h"
#include "engine/panel/Panel.h"
#include "tests/client/widgets/WidgetTestSupport.h"

namespace {

// Palette indexes, not RGB values. They differ from one another and from 0, which the tests expect
// wherever nothing was drawn.
constexpr std::uint8_t kBack = 238;
constexpr std::uint8_t kFrame = 240;
constexpr std::uint8_t kHighlight = 255;

class GroupBoxTest : public widgettest::WidgetFixture {
protected:
    // Built as the dialogs build theirs: a 40 x 30 group at (10, 20).
    GroupBox* Group(const char* caption) {
        auto* group = new GroupBox;
        group->SetPanel(panel_);
        group->MoveTo(10, 20);
        group->SetSize(40, 30);
        group->SetCaption(caption);
        group->SetCaptionFont(3);
        group->SetPriority(3);
        group->SetBackColor(kBack);
        group->Init();
        group->Show();
        return group;
    }
    void Draw() {
        // A new buffer for each drawing, so pixels from an earlier one cannot hide that a part is
        // no longer drawn.
        window_.SetBackBuffer(new Picture(640, 480, 8));
        panel_->DrawAll(RECT{0, 0, 640, 480});
    }
};

TEST_F(GroupBoxTest, DrawsAnEtchedFrameWithTheCaptionOnItsTopEdge) {
    GroupBox* group = Group("Ab");
    Draw();
    // The group covers x 10 to 49 and y 20 to 49. The frame and its highlight are the same
    // rectangle one pixel apart: the frame runs from (10, 20) to (48, 48), the highlight from (11,
    // 21) to (49, 49).
    const struct {
        const char* name;
        int x, y;
        std::uint8_t colour;
    } pixels[] = {
        {"frame, top left", 10, 20, kFrame},      {"frame, bottom right", 48, 48, kFrame},
        {"highlight inside the frame", 11, 21, kHighlight}, {"highlight, bottom right", 49, 49, kHighlight},
        {"fill", 30, 35, kBack},                  {"outside", 51, 35, 0},
        {"outside below", 30, 50, 0},
    };
    for (const auto& p : pixels) EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << p.name;

    ClientTextLabel* label = group->GetCaptionLabel();
    ASSERT_NE(label, nullptr);
    // The label stands 10 to the right of the group's left edge and 5 above its top, so that the
    // edge at y = 20 runs behind the text.
    EXPECT_EQ(label->GetLeft(), 20);
    EXPECT_EQ(label->GetTop(), 15);
    EXPECT_EQ(label->GetWidth(), label->GetLineWidth() + 8);
    EXPECT_EQ(label->GetHeight(), label->GetLineHeight() + 1);
    EXPECT_EQ(label->GetFont(), 3);
    EXPECT_TRUE(label->IsVisible());
    // The caption's own background, and its ink, over the frame's top edge.
    EXPECT_EQ(PixelAt(20, 20), kBack);
    int ink = 0;
    for (int x = label->GetLeft(); x < label->GetRight(); ++x)
        for (int y = label->GetTop(); y < label->GetBottom(); ++y) ink += PixelAt(x, y) == texttest::kInk;
    EXPECT_GT(ink, 0);

    // Counted from the group's own 3: the fill has 3, the frame 4 and the label 5, which keeps the
    // caption above the frame line it interrupts.
    EXPECT_EQ(group->GetFramePart()->GetPriority(), 4);
    EXPECT_EQ(group->GetFillPart()->GetPriority(), 3);
    EXPECT_EQ(label->GetPriority(), 5);
    group->Hide();
    Draw();
    EXPECT_EQ(PixelAt(10, 20), 0);
    EXPECT_EQ(PixelAt(20, 20), 0);
}

TEST_F(GroupBoxTest, ColoursCanBeChangedAndACaptionCanBeLeftOut) {
    GroupBox* plain = Group(nullptr);
    EXPECT_FALSE(plain->GetCaptionLabel()->IsVisible());
    plain->SetFrameColor(20);
    plain->SetHighlightColor(21);
    plain->SetBackColor(22);
    Draw();
    EXPECT_EQ(PixelAt(10, 20), 20);
    EXPECT_EQ(PixelAt(49, 49), 21);
    EXPECT_EQ(PixelAt(30, 35), 22);
    // This point lies above the frame, where a caption would have painted its background.
    EXPECT_EQ(PixelAt(20, 17), 0);
    // A caption set later shows with the group; taking it away hides it.
    plain->SetCaption("Options");
    plain->Show();
    EXPECT_TRUE(plain->GetCaptionLabel()->IsVisible());
    EXPECT_STREQ(plain->GetCaptionLabel()->GetText(), "Options");
    // The label may take at most the group's width less 15, here 25 pixels, however long the text
    // is.
    EXPECT_LE(plain->GetCaptionLabel()->GetWidth(), 40 - 15);
    plain->SetCaption(nullptr);
    EXPECT_EQ(plain->GetCaptionText(), nullptr);
    EXPECT_FALSE(plain->GetCaptionLabel()->IsVisible());
    // Deleting the group leaves its parts to the panel.
    FilledBox* frame = plain->GetFramePart();
    delete plain;
    EXPECT_EQ(frame->GetPanel(), panel_);
}

}  // namespace
