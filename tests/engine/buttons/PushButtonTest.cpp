/*
 * Drives a push button with made-up mouse and key events and checks its look, its caption and the
 * clicks it reports. A subclass counts clicks in place of acting on them, and the fixture builds a
 * button at (100, 100), 60 by 20, with or without a caption label. Some events go through the
 * panel, which routes them, and others straight to the button, so that the returned claim can be
 * checked.
 */
#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/PushButton.h"
#include "engine/text/TextLabel.h"
#include "tests/engine/text/TextTestSupport.h"

namespace {

using objtest::KeyEvent;
using objtest::MouseEvent;

class CountingPushButton : public PushButton {
public:
    void Click(std::int32_t) override { ++clicks_; }
    void SecondClick(std::int32_t) override { ++secondClicks_; }
    int clicks_ = 0;
    int secondClicks_ = 0;
};

class PushButtonTest : public texttest::TextFixture {
protected:
    // A null caption gives a button without a label. Otherwise the label is attached before
    // LayoutLabel, so that the layout can give it the button's box.
    CountingPushButton* MakeButton(const char* caption) {
        auto* button = new CountingPushButton;
        button->SetPanel(panel_);
        button->SetView(100);
        button->MoveTo(100, 100);
        button->SetPriority(10);
        if (caption) {
            auto* label = new TextLabel;
            label->SetPanel(panel_);
            label->SetText(caption);
            label->SetAlignment(PushButton::kCaptionAlignment);
            button->SetCaptionLabel(label);
            button->SetCaptionFontIds(2, 3, 2);
        }
        button->LayoutLabel(60, 20);
        button->Show();
        return button;
    }
    // The cast holds because MakeButton attaches nothing but a TextLabel; for a button without a
    // caption the result is null.
    static TextLabel* Caption(PushButton* button) { return static_cast<TextLabel*>(button->GetCaptionLabel()); }
};

TEST_F(PushButtonTest, TheCaptionTakesTheButtonsPlaceSizeAndPriorityAndFollowsIt) {
    CountingPushButton* button = MakeButton("OK");
    TextLabel* caption = Caption(button);
    EXPECT_EQ(button->GetWidth(), 60);
    EXPECT_EQ(caption->GetBoxWidth(), 60);
    EXPECT_EQ(caption->GetBoxHeight(), 20);
    EXPECT_EQ(caption->GetLeft(), 100);
    // The caption sits one priority above its button, 10 giving 11 here and 40 giving 41 below,
    // which keeps the text in front of the button's picture.
    EXPECT_EQ(caption->GetPriority(), 11);
    EXPECT_TRUE(caption->IsVisible());
    button->MoveTo(200, 50);
    button->SetPriority(40);
    EXPECT_EQ(caption->GetLeft(), 200);
    EXPECT_EQ(caption->GetTop(), 50);
    EXPECT_EQ(caption->GetPriority(), 41);
    button->Hide();
    EXPECT_FALSE(caption->IsVisible());
}

TEST_F(PushButtonTest, EachLookShowsItsCelAndTheCaptionFontOfItsGroup) {
    CountingPushButton* button = MakeButton("OK");
    TextLabel* caption = Caption(button);
    const struct {
        const char* title;
        char what;
        bool inside;
        std::int32_t look, font;
    } steps[] = {
        {"hover", 'm', true, kLookHover, 3},   {"away", 'm', false, kLookNormal, 2},
        {"press", 'p', true, kLookPressed, 3}, {"out while held", 'm', false, kLookNormal, 2},
        {"back in", 'm', true, kLookPressed, 3}, {"release inside", 'r', true, kLookHover, 3},
    };
    for (const auto& s : steps) {
        const std::int32_t kind = s.what == 'p' ? InputEvent::KindPress() : s.what == 'r' ? InputEvent::KindRelease() : InputEvent::KindMove();
        // The point (110, 105) lies within the button's box from (100, 100) to (160, 120), and
        // (400, 400) lies well outside it.
        MouseEvent event(kind, s.inside ? 110 : 400, s.inside ? 105 : 400, s.what == 'm' ? 0 : InputEvent::kLeftButton);
        panel_->HandleEvent(event);
        EXPECT_EQ(button->GetLook(), s.look) << s.title;
        EXPECT_EQ(button->GetCel(), s.look) << s.title;
        EXPECT_EQ(caption->GetFont(), s.font) << s.title;
    }
    // Leaving and coming back while held does not cancel the click, and the whole gesture yields
    // just one.
    EXPECT_EQ(button->clicks_, 1);
}

TEST_F(PushButtonTest, APressCapturesThePointerUntilTheRelease) {
    CountingPushButton* button = MakeButton(nullptr);
    MouseEvent press(InputEvent::KindPress(), 110, 105, InputEvent::kRightButton);
    EXPECT_EQ(button->HandleEvent(press), 1);
    EXPECT_EQ(panel_->GetCapture(), button);
    // The held button claims moves, outside too.
    MouseEvent move(InputEvent::KindMove(), 400, 400);
    EXPECT_EQ(button->HandleEvent(move), 1);
    MouseEvent release(InputEvent::KindRelease(), 400, 400, InputEvent::kRightButton);
    EXPECT_EQ(button->HandleEvent(release), 1);
    EXPECT_EQ(panel_->GetCapture(), nullptr);
    // The right button would count as a second click, but the release came outside, so nothing is
    // counted.
    EXPECT_EQ(button->secondClicks_, 0);
    EXPECT_EQ(button->GetLook(), kLookNormal);
    // A hover move is claimed, so a lower button under it does not light up.
    MouseEvent hover(InputEvent::KindMove(), 110, 105);
    EXPECT_EQ(button->HandleEvent(hover), 1);
}

TEST_F(PushButtonTest, HotKeysClickEvenWhenTheKeyWasClaimed) {
    CountingPushButton* button = MakeButton("OK");
    button->SetHotKey('o');
    // The key is set as 'o' and arrives as 'O', so the match ignores case.
    KeyEvent claimed('O');
    claimed.SetClaimed(true);
    EXPECT_EQ(button->HandleEvent(claimed), 1);
    EXPECT_EQ(button->clicks_, 1);
    KeyEvent other('x');
    EXPECT_EQ(button->HandleEvent(other), 0);
    // A click by key leaves the look alone; the button does not flash as pressed.
    EXPECT_EQ(button->GetLook(), kLookNormal);
}

TEST_F(PushButtonTest, AButtonSurvivesItsPanelDeletingTheCaptionFirst) {
    MakeButton("OK");
    // The caption stands above the button, so the panel deletes it first.
    manager_.reset();
    // Getting here is the check: a button that still used its deleted caption could crash during
    // the reset.
    SUCCEED();
}

}  // namespace
