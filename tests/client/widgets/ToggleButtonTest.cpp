/*
 * Checks a check box with a caption: which clicks flip its state, which cel and caption font each
 * look takes, and where the caption lies. Each test makes its toggle on the fixture's popup and
 * mostly drives it by scripted input, while the test of a release with two buttons hands events to
 * it directly. The toggle records its state inside the click handlers, which shows that they run
 * before the flip. The pointer stays where the last input left it, so it can decide the cel a
 * later check sees.
 */
#include "client/widgets/ToggleButton.h"

#include <vector>

#include "client/objects/ClientTextLabel.h"
#include "engine/buttons/ButtonLooks.h"
#include "tests/client/widgets/ToggleTestSupport.h"

namespace {

using objtest::MouseEvent;

// Left clicks arrive in Click and right clicks in SecondClick; each stores the state at the moment
// of the call, so the vectors give both the number of clicks and the state before each flip.
class CountingToggle : public ToggleButton {
public:
    explicit CountingToggle(bool on) : ToggleButton(on) {}
    void Click(std::int32_t) override { clicks_.push_back(IsOn()); }
    void SecondClick(std::int32_t) override { secondClicks_.push_back(IsOn()); }
    std::vector<bool> clicks_, secondClicks_;
};

class ToggleButtonTest : public toggletest::PopupFixture {
protected:
    // Laid out as the options dialog's "Sound Effects": 95 x 15 at 41, 71, caption 20 to the right.
    CountingToggle* MakeToggle(bool on) {
        auto* toggle = new CountingToggle(on);
        toggle->SetView(25003);
        toggle->SetPanel(popup_);
        toggle->SetCaption("Sound Effects");
        toggle->SetCaptionFonts(6, 7, 8);
        toggle->SetCaptionOffset(20);
        // This size takes in the 15 x 15 box and part of the caption, so a click on either counts.
        // The label gets the same width but starts 20 further right.
        toggle->LayoutLabel(95, 15);
        toggle->MoveTo(41, 71);
        toggle->Show();
        return toggle;
    }
};

TEST_F(ToggleButtonTest, AClickInsideTheBoxOrItsCaptionFlipsTheState) {
    CountingToggle* toggle = MakeToggle(false);
    EXPECT_FALSE(toggle->IsOn());
    ClientTextLabel* caption = toggle->GetCaption();
    ASSERT_NE(caption, nullptr);
    // The button's left 41 plus the caption offset 20.
    EXPECT_EQ(caption->GetLeft(), 61);
    EXPECT_EQ(caption->GetTop(), 71);
    EXPECT_EQ(caption->GetWidth(), 95);
    EXPECT_EQ(caption->GetPriority(), toggle->GetPriority() + 1);
    Click(45, 75);
    EXPECT_TRUE(toggle->IsOn());
    // The pointer still rests on the box after the click, so this is the hover cel of the on
    // state, not its rest cel 4.
    EXPECT_EQ(toggle->GetCel(), 7);
    // Over the caption text, within the button's 95 x 15.
    Click(120, 80);
    EXPECT_FALSE(toggle->IsOn());
    // A right click flips it as well.
    Click(45, 75, " right");
    EXPECT_TRUE(toggle->IsOn());
    // Outside the 95 x 15 box, though over the caption label.
    Click(140, 80);
    // The label runs from x 61 to 155 but the button only from 41 to 135, so 140 is over the label
    // and misses the toggle.
    EXPECT_TRUE(toggle->IsOn());
    // The clicks saw the state before the flip.
    EXPECT_EQ(toggle->clicks_, (std::vector<bool>{false, true}));
    // The right click came third, after the two left clicks had turned the toggle on and off
    // again, so it saw false.
    EXPECT_EQ(toggle->secondClicks_, (std::vector<bool>{false}));
}

TEST_F(ToggleButtonTest, EachStateShowsItsOwnCelForEveryLookAndTheCaptionFontFollowsTheLook) {
    struct Case {
        bool on;
        const char* doing;
        std::int32_t cel;
        std::int32_t font;
    };
    // The cel is the look, plus 4 when on: rest 0, press 1, disabled 2, hover 3. Hover while on
    // gives 4 + 3 = 7.
    const Case cases[] = {
        {false, "rest", 0, 6}, {false, "hover", 3, 7}, {false, "press", 1, 7}, {false, "disable", 2, 8},
        {true, "rest", 4, 6},  {true, "hover", 7, 7},  {true, "press", 5, 7},  {true, "disable", 6, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.on ? "on " : "off ") << c.doing);
        CountingToggle* toggle = MakeToggle(c.on);
        // Each toggle stands at the same place, so a pointer left there by an earlier hover case
        // would spoil the rest case.
        Move(300, 250);
        const std::string doing = c.doing;
        if (doing == "hover") Move(45, 75);
        if (doing == "press") Press(45, 75);
        if (doing == "disable") toggle->Disable();
        EXPECT_EQ(toggle->IsOn(), c.on);
        EXPECT_EQ(toggle->GetCel(), c.cel);
        EXPECT_EQ(toggle->GetCaption()->GetFont(), c.font);
        // Ends the press before the toggle is deleted, and away from it.
        if (doing == "press") Release(300, 250);
        delete toggle;
    }
}

TEST_F(ToggleButtonTest, ChosenCelsAndTheDefaultsAreShownForTheCurrentState) {
    CountingToggle* toggle = MakeToggle(false);
    // The first value is the off state's rest cel, the fifth the on state's rest cel and the
    // eighth its hover cel, hence 7, 3 and 0 below.
    toggle->SetLookCels(7, 6, 5, 4, 3, 2, 1, 0);
    EXPECT_EQ(toggle->GetCel(), 7);
    toggle->TurnOn();
    EXPECT_EQ(toggle->GetCel(), 3);
    Move(45, 75);
    EXPECT_EQ(toggle->GetCel(), 0);
    toggle->SetDefaultCels();
    EXPECT_EQ(toggle->GetCel(), 7);
    toggle->TurnOff();
    // The pointer has not moved off the box, so the off state shows its default hover cel 3, not
    // 0.
    EXPECT_EQ(toggle->GetCel(), 3);
}

TEST_F(ToggleButtonTest, APressReleasedOutsideADisabledOrAHiddenToggleChangesNothing) {
    CountingToggle* toggle = MakeToggle(false);
    Press(45, 75);
    Release(300, 250);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->GetCel(), 0);
    toggle->Disable();
    Click(45, 75);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->GetCel(), 2);
    // Enabled again so that hiding alone has to stop the next click.
    toggle->Enable();
    toggle->Hide();
    Click(45, 75);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(toggle->clicks_.empty());
}

TEST_F(ToggleButtonTest, AHotKeyClicksWithoutChangingTheState) {
    CountingToggle* toggle = MakeToggle(false);
    toggle->SetHotKey('s');
    Key("s");
    Key("S");
    EXPECT_FALSE(toggle->IsOn());
    // Both letter cases trigger the key, and the second click still sees the toggle off.
    EXPECT_EQ(toggle->clicks_, (std::vector<bool>{false, false}));
}

TEST_F(ToggleButtonTest, AReleaseWithBothButtonsFlipsTwice) {
    CountingToggle* toggle = MakeToggle(true);
    MouseEvent press(InputEvent::KindPress(), 45, 75, InputEvent::kLeftButton);
    MouseEvent release(InputEvent::KindRelease(), 45, 75, InputEvent::kLeftButton | InputEvent::kRightButton);
    EXPECT_EQ(toggle->HandleEvent(press), 1);
    EXPECT_EQ(toggle->HandleEvent(release), 1);
    // The release carries two buttons and each flips the state, from on to off and back to on,
    // while clicks_ gains only one entry.
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->clicks_.size(), 1u);
    // A claimed release is left to the button alone.
    MouseEvent claimed(InputEvent::KindRelease(), 45, 75, InputEvent::kLeftButton);
    claimed.SetClaimed(true);
    toggle->HandleEvent(press);
    toggle->HandleEvent(claimed);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ToggleButtonTest, TheCaptionIsLeftAlignedAndFollowsTheOffsetWhenMoved) {
    CountingToggle* toggle = MakeToggle(false);
    ClientTextLabel* caption = toggle->GetCaption();
    caption->SetText("ab");
    caption->ComputeEndPosition();
    // Two glyphs from the label's left edge, not in the middle of its 95 pixels.
    EXPECT_LT(caption->GetEndX(), 61 + 20);
    toggle->SetCaptionOffset(30);
    toggle->MoveTo(10, 20);
    EXPECT_EQ(toggle->GetLeft(), 10);
    // The new left 10 plus the new offset 30.
    EXPECT_EQ(caption->GetLeft(), 40);
    EXPECT_EQ(caption->GetTop(), 20);
}

}  // namespace
