/*
 * Drives a group of on/off buttons from code through SelectValue and with simulated mouse clicks,
 * and checks that turning one button on turns off the one that was on. MakeGroup builds the group
 * on the fixture's popup and keeps pointers to its buttons in buttons_. The buttons log their
 * Click calls in the shared clicks_, which shows whether a call came before or after the state
 * change. Group and buttons are separate objects, and deleting one leaves the other alive.
 */
#include "client/widgets/OptionGroup.h"

#include <vector>

#include "tests/client/widgets/ToggleTestSupport.h"

namespace {

// Each click is noted with the button's value and its state at that moment.
struct Clicked {
    std::int32_t value;
    bool on;
    bool operator==(const Clicked&) const = default;
};

class NotedOption : public OptionButton {
public:
    NotedOption(std::int32_t value, bool on, std::vector<Clicked>* log) : OptionButton(value, on), log_(log) {}
    // IsOn() is read during the call, so the entry depends on the caller: {12, true} from
    // SelectValue(12), but {11, false} from a mouse click on a button that was off.
    void Click(std::int32_t) override { log_->push_back({GetValue(), IsOn()}); }
    std::vector<Clicked>* log_;
};

class OptionGroupTest : public toggletest::PopupFixture {
protected:
    // Buttons 15 x 15 side by side from 20, 20, 40 apart; the value of button i is 10 + i.
    OptionGroup* MakeGroup(int count, int onIndex = -1) {
        group_ = new OptionGroup;
        group_->SetPanel(popup_);
        group_->Init();
        for (int i = 0; i < count; ++i) {
            auto* button = new NotedOption(10 + i, i == onIndex, &clicks_);
            button->SetView(25003);
            // AddButton hands the button the group's panel, so no SetPanel is needed and Init
            // comes after it. ASSERT_EQ would not compile here, as the function returns a value.
            EXPECT_EQ(group_->AddButton(button), 0);
            button->Init();
            button->MoveTo(20 + 40 * i, 20);
            buttons_.push_back(button);
        }
        group_->Show();
        return group_;
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (OptionButton* b : buttons_) on.push_back(b->IsOn());
        return on;
    }
    void ClickButton(int i) { Click(25 + 40 * i, 25); }

    OptionGroup* group_ = nullptr;
    std::vector<OptionButton*> buttons_;
    std::vector<Clicked> clicks_;
};

TEST_F(OptionGroupTest, SelectingAValueTurnsItsButtonOnAndClicksItAndTurnsTheOthersOff) {
    MakeGroup(3, 0);
    EXPECT_EQ(group_->GetSelectedValue(), 10);
    group_->SelectValue(12);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group_->GetSelectedValue(), 12);
    // The click sees the new state.
    EXPECT_EQ(clicks_, (std::vector<Clicked>{{12, true}}));
    // A button turned on by SelectValue shows cel 4, while the tests below find 7 after a mouse
    // click.
    EXPECT_EQ(buttons_[2]->GetCel(), 4);
    EXPECT_EQ(buttons_[0]->GetCel(), 0);
    // Selecting it again clicks it again.
    group_->SelectValue(12);
    EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(OptionGroupTest, AValueNoButtonHasTurnsEveryButtonOffAndNothingIsSelected) {
    MakeGroup(3, 1);
    group_->SelectValue(99);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group_->GetSelectedValue(), -1);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(OptionGroupTest, ClickingAButtonTurnsTheOneThatWasOnOff) {
    MakeGroup(3, 0);
    ClickButton(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group_->GetSelectedValue(), 11);
    // The click came from the button's own handling, before its state changed.
    EXPECT_EQ(clicks_, (std::vector<Clicked>{{11, false}}));
    ClickButton(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(buttons_[1]->GetCel(), 0);
    EXPECT_EQ(buttons_[2]->GetCel(), 7);
}

TEST_F(OptionGroupTest, TheSelectedButtonStaysOnWhenClickedAndStillClicks) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        MakeGroup(count, 0);
        for (const char* button : {"", " right"}) {
            Click(25, 25, button);
            EXPECT_TRUE(buttons_[0]->IsOn()) << button;
            EXPECT_EQ(group_->GetSelectedValue(), 10);
            EXPECT_EQ(buttons_[0]->GetCel(), 7);
        }
        // Two clicks were made but one is logged: the right click leaves the state alone and does
        // not reach Click.
        EXPECT_EQ(clicks_.size(), 1u);
        delete group_;
        // The group does not delete its buttons, so the test must. The vectors are emptied as
        // well, or buttons_[0] would be a deleted button in the next round.
        for (OptionButton* b : buttons_) delete b;
        buttons_.clear();
        clicks_.clear();
    }
}

TEST_F(OptionGroupTest, AButtonAddedTwiceIsInTheGroupOnceAndTakesTheGroupsPanel) {
    MakeGroup(2);
    auto* stray = new NotedOption(5, false, &clicks_);
    EXPECT_EQ(group_->AddButton(stray), 0);
    EXPECT_EQ(group_->AddButton(stray), 0);
    EXPECT_EQ(group_->AddButton(buttons_[0]), 0);
    EXPECT_EQ(group_->GetButtonCount(), 3);
    EXPECT_EQ(stray->GetPanel(), popup_);
    EXPECT_NE(stray->GetGroup(), nullptr);
    EXPECT_EQ(group_->GetButton(2), stray);
    EXPECT_EQ(group_->GetButton(3), nullptr);
    // stray is not in buttons_; its destructor takes it out of the group.
    delete stray;
    EXPECT_EQ(group_->GetButtonCount(), 2);
}

TEST_F(OptionGroupTest, ShowingOrHidingTheGroupShowsOrHidesItsButtons) {
    MakeGroup(2);
    for (OptionButton* b : buttons_) EXPECT_TRUE(b->IsVisible());
    group_->Hide();
    EXPECT_FALSE(group_->IsVisible());
    for (OptionButton* b : buttons_) EXPECT_FALSE(b->IsVisible());
    ClickButton(0);
    // No button was on at the start, so -1 shows that the hidden button took no click.
    EXPECT_EQ(group_->GetSelectedValue(), -1);
    group_->Show();
    for (OptionButton* b : buttons_) EXPECT_TRUE(b->IsVisible());
}

TEST_F(OptionGroupTest, ButtonsAndGroupMayGoInEitherOrder) {
    // A button gone first leaves the group's list; a group gone first leaves its buttons free.
    MakeGroup(3, 2);
    delete buttons_[0];
    // buttons_[0] now dangles, so States() must not be called in the rest of this test.
    EXPECT_EQ(group_->GetButtonCount(), 2);
    group_->SelectValue(11);
    EXPECT_EQ(group_->GetSelectedValue(), 11);
    delete group_;
    EXPECT_EQ(buttons_[1]->GetGroup(), nullptr);
    ClickButton(2);
    EXPECT_TRUE(buttons_[2]->IsOn());
    // SelectValue(11) had turned button 1 on and button 2 off. Without a group, clicking button 2
    // no longer turns button 1 off.
    EXPECT_TRUE(buttons_[1]->IsOn());
}

}  // namespace
