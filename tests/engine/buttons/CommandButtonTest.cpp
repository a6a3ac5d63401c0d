/*
 * Drives command buttons with made-up mouse and key events and checks their look, their click
 * counts and whether an event was claimed. CountingButton records its clicks, and MakeButton puts
 * one on the fixture's panel. Events go either straight to a button, which tests it alone, or
 * through the panel, where priority and the drawn cursor come into play. Auto-repeat also depends
 * on the manager's passes, so that test sets the tick and runs the passes one by one.
 */
#include <vector>

#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/CommandButton.h"
#include "engine/panel/MouseCursor.h"
#include "platform/mmsystem.h"
#include "tests/engine/text/TextTestSupport.h"

namespace {

using objtest::KeyEvent;
using objtest::MouseEvent;

constexpr std::uint32_t kLeft = InputEvent::kLeftButton;
constexpr std::uint32_t kRight = InputEvent::kRightButton;

// Counts first and second clicks apart and notes the time and the tick of each first click, so
// that tests can check when a click came and not just that it came.
class CountingButton : public CommandButton {
public:
    explicit CountingButton(std::int32_t view) : CommandButton(40000) { SetView(view); }
    void Click(std::int32_t) override {
        ++clicks_;
        clickTimes_.push_back(timeGetTime());
        clickTicks_.push_back(g_gameManager ? g_gameManager->GetTick() : 0);
    }
    void SecondClick(std::int32_t) override { ++secondClicks_; }
    int clicks_ = 0;
    int secondClicks_ = 0;
    std::vector<DWORD> clickTimes_;
    std::vector<std::int32_t> clickTicks_;
};

class CommandButtonTest : public texttest::TextFixture {
protected:
    // The gesture test makes a button with this view, so the pack needs a picture for it beside
    // the fixture's own.
    void AddResources(packmaker::PackWriter& pack) override {
        TextFixture::AddResources(pack);
        pack.Add("TEX ", CommandButton::kAtmEnterView, objtest::CelPicture(16, 12, 4));
    }
    CountingButton* MakeButton(std::int32_t view = 100, std::int32_t x = 100, std::int32_t y = 100, std::int32_t priority = 0) {
        auto* button = new CountingButton(view);
        button->SetPanel(panel_);
        button->SetPriority(priority);
        button->MoveTo(x, y);
        button->Init();
        button->Show();
        return button;
    }
    // The gesture flag is global; clearing it keeps a set flag from reaching the next test.
    void TearDown() override {
        AtmGestureFlag = false;
        TextFixture::TearDown();
    }
};

struct Step {
    char what;  // p press, r release, m move, k key
    bool inside;
    std::uint32_t flags;
};

// Each case plays its steps on a new button and then compares the final state. lastClaimed is the
// result of the last step alone: in "held move is not claimed" the press was claimed, but the 0
// belongs to the move after it.
TEST_F(CommandButtonTest, PressReleaseAndMovesShowTheLooksAndOnlyAReleaseInsideClicks) {
    const struct {
        const char* title;
        std::vector<Step> steps;
        std::int32_t look;
        int clicks, secondClicks;
        std::int32_t lastClaimed;
    } cases[] = {
        {"press", {{'p', true, kLeft}}, kLookPressed, 0, 0, 1},
        {"click", {{'p', true, kLeft}, {'r', true, kLeft}}, kLookHover, 1, 0, 1},
        {"released outside", {{'p', true, kLeft}, {'m', false, 0}, {'r', false, kLeft}}, kLookNormal, 0, 0, 1},
        {"out and back in", {{'p', true, kLeft}, {'m', false, 0}, {'m', true, 0}, {'r', true, kLeft}}, kLookHover, 1, 0, 1},
        {"hover", {{'m', true, 0}}, kLookHover, 0, 0, 0},
        {"hover and away", {{'m', true, 0}, {'m', false, 0}}, kLookNormal, 0, 0, 0},
        {"held move is not claimed", {{'p', true, kLeft}, {'m', true, 0}}, kLookPressed, 0, 0, 0},
        {"right click", {{'p', true, kRight}, {'r', true, kRight}}, kLookHover, 0, 1, 1},
        {"press outside", {{'p', false, kLeft}}, kLookNormal, 0, 0, 0},
        {"release without press", {{'r', true, kLeft}}, kLookNormal, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CountingButton* button = MakeButton();
        std::int32_t claimed = -1;
        for (const Step& s : c.steps) {
            // The button's left edge is at 100, so 105 lies on it and 300 well to its right; y
            // stays at 105 throughout.
            const std::int32_t x = s.inside ? 105 : 300;
            const std::int32_t kind = s.what == 'p'   ? InputEvent::KindPress()
                                      : s.what == 'r' ? InputEvent::KindRelease()
                                                      : InputEvent::KindMove();
            MouseEvent event(kind, x, 105, s.flags);
            claimed = button->HandleEvent(event);
        }
        EXPECT_EQ(button->GetLook(), c.look) << c.title;
        // With no cels chosen, the number of the look is also the number of the cel.
        EXPECT_EQ(button->GetCel(), c.look) << c.title;
        EXPECT_EQ(button->clicks_, c.clicks) << c.title;
        EXPECT_EQ(button->secondClicks_, c.secondClicks) << c.title;
        EXPECT_EQ(claimed, c.lastClaimed) << c.title;
        delete button;
    }
}

TEST_F(CommandButtonTest, AClaimedEventNeverReachesAButtonButMovesGiveEveryButtonUnderTheCursorItsHover) {
    CountingButton* low = MakeButton(100, 100, 100, 1);
    // Shifted by 4 so that the two overlap: x = 108 and x = 110 lie on both. The higher priority
    // gets the press first and claims it.
    CountingButton* high = MakeButton(100, 104, 100, 2);
    MouseEvent press(InputEvent::KindPress(), 108, 105, kLeft);
    panel_->HandleEvent(press);
    EXPECT_TRUE(high->IsPressed());
    EXPECT_FALSE(low->IsPressed());
    EXPECT_EQ(low->GetLook(), kLookNormal);
    MouseEvent release(InputEvent::KindRelease(), 108, 105, kLeft);
    panel_->HandleEvent(release);
    EXPECT_EQ(high->clicks_, 1);
    EXPECT_EQ(low->clicks_, 0);

    MouseEvent move(InputEvent::KindMove(), 110, 106);
    panel_->HandleEvent(move);
    // Unlike the press, the move reaches both buttons, so both show the hover look although one
    // covers the other.
    EXPECT_EQ(high->GetLook(), kLookHover);
    EXPECT_EQ(low->GetLook(), kLookHover);
}

TEST_F(CommandButtonTest, HotKeysMatchEitherCaseAndFlashThePressedLookFor100Milliseconds) {
    CountingButton* button = MakeButton();
    button->SetHotKey('d');
    button->SetSecondHotKey(13);
    button->SetRepeatKey('!');
    const struct {
        std::uint8_t key;
        int clicks, secondClicks;
        std::int32_t claimed;
    } keys[] = {{'D', 1, 0, 1}, {'d', 2, 0, 1}, {13, 3, 0, 1}, {'!', 3, 1, 1}, {'e', 3, 1, 0}};
    // One button takes all the keys, so the expected counts add up from row to row; 'e' matches
    // nothing and leaves them at 3 and 1.
    for (const auto& k : keys) {
        const DWORD before = timeGetTime();
        KeyEvent event(k.key);
        EXPECT_EQ(button->HandleEvent(event), k.claimed) << k.key;
        EXPECT_EQ(button->clicks_, k.clicks) << k.key;
        EXPECT_EQ(button->secondClicks_, k.secondClicks) << k.key;
        // The click comes after the 100 ms of the pressed look.
        if (k.claimed && k.secondClicks == 0) {
            EXPECT_EQ(button->clickTimes_.back() - before, kHotKeyFlashMs) << k.key;
        }
        EXPECT_EQ(button->GetLook(), kLookNormal);
    }
    // A claimed key is left alone.
    KeyEvent claimed('D');
    // A matching key that something else has already claimed must neither click nor be claimed
    // again.
    claimed.SetClaimed(true);
    EXPECT_EQ(button->HandleEvent(claimed), 0);
    EXPECT_EQ(button->clicks_, 3);
}

// With a delay of 30 and an interval of 6, the pass of tick 2 starts the count: 2 + 30 = 32, then
// 38, 44 and 50. The interruption comes at 40, after two repeats and before the one due at 44.
TEST_F(CommandButtonTest, AutoRepeatClicksAfterTheFirstDelayThenEveryIntervalUntilTheButtonLetsGo) {
    const struct {
        const char* title;
        char interrupt;  // m move out, d disable, h hide, r release inside, - none
        std::vector<std::int32_t> clickTicks;
    } cases[] = {
        {"held", '-', {32, 38, 44, 50}},
        {"moved out", 'm', {32, 38}},
        {"disabled", 'd', {32, 38}},
        {"hidden", 'h', {32, 38}},
        {"released inside", 'r', {32, 38, 39}},  // released before the pass of tick 40
    };
    for (const auto& c : cases) {
        CountingButton* button = MakeButton();
        button->SetAutoRepeat(30, 6);
        // Pressed during the pass of tick 1; the next pass is tick 2's.
        manager_->SetTick(1);
        MouseEvent press(InputEvent::KindPress(), 105, 105, kLeft);
        button->HandleEvent(press);
        EXPECT_EQ(button->clicks_, 0) << c.title;  // the press itself does not click
        for (std::int32_t tick = 2; tick <= 51; ++tick) {
            // The interruption is sent before this tick's pass, while the manager still stands at
            // 39. That is why the click of the release is recorded as 39.
            if (tick == 40) {
                MouseEvent out(InputEvent::KindMove(), 300, 300);
                MouseEvent back(InputEvent::KindMove(), 105, 105);
                MouseEvent release(InputEvent::KindRelease(), 105, 105, kLeft);
                switch (c.interrupt) {
                case 'm':
                    button->HandleEvent(out);
                    button->HandleEvent(back);  // coming back does not restart it
                    break;
                case 'd':
                    button->Disable();
                    break;
                case 'h':
                    button->Hide();
                    break;
                case 'r':
                    button->HandleEvent(release);
                    break;
                default:
                    break;
                }
            }
            RunPass(tick);
        }
        EXPECT_EQ(button->clickTicks_, c.clickTicks) << c.title;
        // The repeat runs as a script on the button; every interruption must remove it, and a
        // button still held must keep it.
        EXPECT_EQ(button->GetScript() == nullptr, c.interrupt != '-') << c.title;
        delete button;
    }
}

TEST_F(CommandButtonTest, EnableShowsTheHoverLookAtOnceWhenTheCursorIsOverTheButton) {
    CountingButton* button = MakeButton();
    button->Disable();
    EXPECT_EQ(button->GetLook(), kLookDisabled);
    MouseEvent press(InputEvent::KindPress(), 105, 105, kLeft);
    // A disabled button leaves the press unclaimed.
    EXPECT_EQ(button->HandleEvent(press), 0);
    MouseEvent over(InputEvent::KindMove(), 106, 105);
    // Sent through the panel and not to the button, because Enable goes by the cursor's position
    // and the disabled button itself keeps no hover.
    panel_->HandleEvent(over);  // the drawn cursor follows
    button->Enable();
    EXPECT_EQ(button->GetLook(), kLookHover);
    button->Disable();
    MouseEvent away(InputEvent::KindMove(), 400, 400);
    panel_->HandleEvent(away);
    button->Enable();
    EXPECT_EQ(button->GetLook(), kLookNormal);
    // Cels of the looks may be chosen.
    button->SetLookCels(0, 2, 2, 0);
    button->SetLook(kLookPressed);
    EXPECT_EQ(button->GetCel(), 2);
    button->SetLook(kLookHover);
    EXPECT_EQ(button->GetCel(), 0);
}

TEST_F(CommandButtonTest, TheAtmGestureNeedsALeftReleaseWithShiftCtrlAndAltOverTheEnterKey) {
    constexpr std::uint32_t kAll = InputEvent::kShift | InputEvent::kCtrl | InputEvent::kAlt;
    const struct {
        const char* title;
        std::int32_t view;
        std::uint32_t flags;
        bool set;
    } cases[] = {
        {"all three on Enter", CommandButton::kAtmEnterView, kLeft | kAll, true},
        {"only Shift and Ctrl", CommandButton::kAtmEnterView, kLeft | InputEvent::kShift | InputEvent::kCtrl, false},
        {"right button", CommandButton::kAtmEnterView, kRight | kAll, false},
        {"another button", 100, kLeft | kAll, false},
    };
    for (const auto& c : cases) {
        AtmGestureFlag = false;
        CountingButton* button = MakeButton(c.view);
        // The modifier bits are masked out of the press, so the case that sets the flag shows that
        // they count at the release.
        MouseEvent press(InputEvent::KindPress(), 105, 105, c.flags & (kLeft | kRight));
        button->HandleEvent(press);
        MouseEvent release(InputEvent::KindRelease(), 105, 105, c.flags);
        button->HandleEvent(release);
        EXPECT_EQ(AtmGestureFlag, c.set) << c.title;
        // The gesture does not replace the click. The sum covers both kinds, since the right
        // button gives a second click instead of a first one.
        EXPECT_EQ(button->clicks_ + button->secondClicks_, 1) << c.title;
        delete button;
    }
}

}  // namespace
