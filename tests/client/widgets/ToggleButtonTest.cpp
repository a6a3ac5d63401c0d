#include "client/widgets/ToggleButton.h"

#include "client/objects/ClientTextLabel.h"
#include "tests/client/widgets/ToggleTestSupport.h"

namespace {

class CountingToggle : public ToggleButton {
public:
    explicit CountingToggle(bool on) : ToggleButton(on) {}
    void Click(std::int32_t) override { clicks_.push_back(IsOn()); }
    void SecondClick(std::int32_t) override { secondClicks_.push_back(IsOn()); }
    std::vector<bool> clicks_, secondClicks_;
};

class ToggleButtonTest : public toggletest::PopupFixture {};

TEST_F(ToggleButtonTest, AClickInsideTheBoxOrItsCaptionFlipsTheState) {
    auto* toggle = new CountingToggle(false);
    toggle->SetView(25003);
    toggle->SetPanel(popup_);
    toggle->SetCaption("Sound Effects");
    toggle->SetCaptionFonts(4, 4, 7);
    toggle->SetCaptionOffset(20);
    toggle->LayoutLabel(95, 15);
    toggle->MoveTo(41, 71);
    toggle->Show();
    EXPECT_FALSE(toggle->IsOn());
    auto* caption = toggle->GetCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLeft(), 61);
    EXPECT_EQ(caption->GetTop(), 71);
    Click(45, 75);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->GetCel(), 7);
    // Over the caption text, within the button's 95 x 15.
    Click(120, 80);
    EXPECT_FALSE(toggle->IsOn());
    // The clicks saw the state before the flip.
    EXPECT_EQ(toggle->clicks_, (std::vector<bool>{false, true}));
}

}  // namespace
