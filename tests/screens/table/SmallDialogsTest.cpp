// Controls, card backs, reset player with its confirmation, the hall result and the no-cash box.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/EngineGlobals.h"
#include "engine/core/InputEvent.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/CardSprite.h"
#include "engine/sound/SoundEffect.h"
#include "engine/text/TextLabel.h"
#include "screens/table/CardBackDialog.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/ControlsDialog.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/TablePanels.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"
#include "tests/screens/table/PanelPictures.h"

namespace {

// Fixture with one Controls dialog over the live table of its base class. The dialog is built once
// per test and then opened as often as the test needs, so what depends on the settings or on
// g_helpFileMissing has to be taken up at Open, not at Build.
class SmallDialogsTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        // The base set-up has to run first, since library_ and table_ are used here; the pictures
        // are in the library before the dialog is built.
        paneltest::AddPanelPictures(*library_);
        g_helpFileMissing = false;
        table_->MakeSeats();
        controls_ = new ControlsDialog;
        controls_->PlaceAt(211, 95);
        controls_->Hide();
        controls_->Build();
    }
    void TearDown() override {
        // These two are global, and gtest runs TearDown after a failed assertion too, so a changed
        // value does not leak into the next test.
        g_helpFileMissing = false;
        SetSoundsOn(true);
        LiveTableFixture::TearDown();
    }
    // Hands out a reference into the memory store, for setting and checking alike. Reading a key
    // that is absent adds it with an empty text.
    std::string& Setting(const char* key) { return app_.Memory().values_[key]; }
    PokerGameManager& Manager() { return *manager_; }
    // A drag of the knob from its top to a new top, dropped there.
    void Drag(SliderKnob* knob, int toTop) {
        // The pointer takes hold 2 pixels in and 3 pixels down, and the same 3 are added to the
        // target: a drag to top 76 sends y = 79. The list below is worked out before the first
        // event, so the press uses the knob's old top.
        const int x = knob->GetLeft() + 2;
        const int grab = 3;
        for (auto [kind, y] : {std::pair{InputEvent::KindPress(), knob->GetTop() + grab}, std::pair{InputEvent::KindMove(), toTop + grab},
                               std::pair{InputEvent::KindRelease(), toTop + grab}}) {
            InputEvent e;
            e.SetKind(kind);
            e.SetFlags(InputEvent::kLeftButton);
            e.SetPosition(x, y);
            knob->HandleEvent(e);
        }
    }
    ControlsDialog* controls_ = nullptr;
};

TEST_F(SmallDialogsTest, ControlsReadClampAndWrite) {
    // 12 lies above the range and is read as 9. The speed knob then stands at 72 + 9 * speed, the
    // attitude knob at 152 - 9 * attitude: speed grows downwards, attitude upwards.
    Setting("CardSpeed") = "12";
    Setting("Attitude") = "3";
    Setting("Sounds") = "0";
    controls_->Open(nullptr);
    EXPECT_EQ(9, controls_->GetCardSpeed());
    EXPECT_EQ(72 + 81, controls_->SpeedKnob()->GetTop());
    EXPECT_EQ(152 - 27, controls_->AttitudeKnob()->GetTop());
    EXPECT_FALSE(SoundsOn());
    EXPECT_FALSE(controls_->Control(ControlsDialog::kSounds)->IsChosen());

    // Arrows stop at the ends; the sounds toggle flips.
    controls_->OnChoice(ControlsDialog::kSpeedDown);
    // Speed down raises the number, so at 9 it has no room left; speed up lowers it, here to 8.
    EXPECT_EQ(9, controls_->GetCardSpeed());
    controls_->OnChoice(ControlsDialog::kSpeedUp);
    EXPECT_EQ(8, controls_->GetCardSpeed());
    EXPECT_EQ(72 + 72, controls_->SpeedKnob()->GetTop());
    controls_->OnChoice(ControlsDialog::kAttitudeDown);
    controls_->OnChoice(ControlsDialog::kAttitudeDown);
    // Two steps down from the stored 3.
    EXPECT_EQ(1, controls_->GetAttitude());
    EXPECT_EQ(152 - 9, controls_->AttitudeKnob()->GetTop());
    controls_->OnChoice(ControlsDialog::kSounds);
    EXPECT_TRUE(controls_->Control(ControlsDialog::kSounds)->IsChosen());
    EXPECT_EQ(30, controls_->Control(ControlsDialog::kSpeedUp)->GetFirstRepeatDelay());
    EXPECT_EQ(6, controls_->Control(ControlsDialog::kSpeedUp)->GetRepeatInterval());

    // OK is the step that writes the three settings as text and hands speed and attitude to the
    // manager.
    controls_->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, controls_->GetResult());
    EXPECT_EQ("8", Setting("CardSpeed"));
    EXPECT_EQ("1", Setting("Attitude"));
    EXPECT_EQ("1", Setting("Sounds"));
    EXPECT_EQ(8, Manager().GetCardSpeed());
    EXPECT_EQ(1, Manager().GetAttitude());
    EXPECT_TRUE(SoundsOn());

    // Cancel forgets the changes.
    controls_->Open(nullptr);
    // This would have made the speed 7; the stored "8" shows that an arrow by itself writes
    // nothing.
    controls_->OnChoice(ControlsDialog::kSpeedUp);
    controls_->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, controls_->GetResult());
    EXPECT_EQ("8", Setting("CardSpeed"));
}

TEST_F(SmallDialogsTest, KnobsSnapWhenDropped) {
    // The dragged top d, the top it snaps to and the step. The rows sit on both sides of the
    // borders: 80 is still step 0 and 81 is step 1, 88 and 89 part steps 1 and 2, and 144 and 145
    // part steps 8 and 9.
    const struct {
        int d, top, step;
    } snaps[] = {{76, 72, 0}, {80, 72, 0}, {81, 80, 1}, {88, 80, 1}, {89, 89, 2}, {120, 116, 5}, {144, 143, 8}, {145, 152, 9}, {150, 152, 9}};
    for (const auto& s : snaps) {
        EXPECT_EQ(s.step, SliderKnob::SnapStep(s.d)) << s.d;
        EXPECT_EQ(s.top, SliderKnob::SnapTop(s.step)) << s.d;
    }
    controls_->Open(nullptr);
    // Dropped at 76 the knob goes back to 72, step 0, and for the speed the value is the step
    // itself.
    Drag(controls_->SpeedKnob(), 76);
    EXPECT_EQ(72, controls_->SpeedKnob()->GetTop());
    EXPECT_EQ(0, controls_->GetCardSpeed());
    // The attitude counts the other way, 9 minus the step: 150 snaps to 152, step 9, and reads as
    // 0.
    Drag(controls_->AttitudeKnob(), 150);
    EXPECT_EQ(152, controls_->AttitudeKnob()->GetTop());
    EXPECT_EQ(0, controls_->GetAttitude());
    // A drag is held to the slider's ends.
    Drag(controls_->AttitudeKnob(), 20);
    EXPECT_EQ(72, controls_->AttitudeKnob()->GetTop());
    EXPECT_EQ(9, controls_->GetAttitude());
}

TEST_F(SmallDialogsTest, WithoutTheHelpFileTheCharactersKeepQuiet) {
    // The flag is set after Build and before Open, so it is the opening that hides the knob and
    // disables the arrows.
    g_helpFileMissing = true;
    Setting("Attitude") = "6";
    controls_->Open(nullptr);
    EXPECT_FALSE(controls_->AttitudeKnob()->IsVisible());
    EXPECT_FALSE(controls_->Control(ControlsDialog::kAttitudeUp)->IsEnabled());
    EXPECT_FALSE(controls_->Control(ControlsDialog::kAttitudeDown)->IsEnabled());
    EXPECT_EQ(2, controls_->Control(ControlsDialog::kAttitudeUp)->GetCel());
    controls_->OnOk();
    // The stored 6 survives OK while the manager is given 0, so the player's choice is still there
    // once the help file is back.
    EXPECT_EQ("6", Setting("Attitude"));
    EXPECT_EQ(0, Manager().GetAttitude());

    // Opening again is enough to bring the controls back; the dialog is not rebuilt.
    g_helpFileMissing = false;
    controls_->Open(nullptr);
    EXPECT_TRUE(controls_->AttitudeKnob()->IsVisible());
    EXPECT_TRUE(controls_->Control(ControlsDialog::kAttitudeUp)->IsEnabled());
}

TEST_F(SmallDialogsTest, CardBackPagesAndDesigns) {
    // Ten numbers belong to a page, counted from 2910: 2935 is 25 further on, which is page 3.
    const struct {
        int back, page;
    } pages[] = {{2910, 1}, {2915, 1}, {2920, 2}, {2935, 3}, {2944, 4}};
    for (const auto& p : pages) EXPECT_EQ(p.page, CardBackDialog::PageOfBack(p.back)) << p.back;

    // The back is chosen before the dialog is fetched, and page 3 is expected even before Open.
    CardSprite::SetCurrentBack(2935);
    CardBackDialog* dialog = TheCardBackDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(3, dialog->GetPage());
    // In both checks the view is 3600 + 10 * page + design: page 3 with design 0 is 3630, page 2
    // with design 2 is 3622.
    EXPECT_EQ(3630, dialog->Design(0)->GetView());
    dialog->Open();
    // The pages go round: 3, 4, 1 with Next, and Previous leads from 1 to 4.
    dialog->OnChoice(CardBackDialog::kNextPage);
    dialog->OnChoice(CardBackDialog::kNextPage);
    EXPECT_EQ(1, dialog->GetPage());
    dialog->OnChoice(CardBackDialog::kPrevious);
    EXPECT_EQ(4, dialog->GetPage());
    dialog->OnChoice(CardBackDialog::kNextPage);
    dialog->OnChoice(CardBackDialog::kNextPage);
    EXPECT_EQ(3622, dialog->Design(2)->GetView());
    // A click on a design chooses it and closes the dialog with OK. Design 2 of page 2 is back
    // 2910 + 10 + 2 = 2922.
    dialog->Design(2)->Click(0);
    EXPECT_EQ(ModalDialog::kResultOk, dialog->GetResult());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(2922, CardSprite::GetCurrentBack());
    dialog->Open();
    dialog->OnChoice(CardBackDialog::kClose);
    EXPECT_EQ(ModalDialog::kResultCancel, dialog->GetResult());
    // The current back belongs to the class, not to a sprite, and would otherwise stay for later
    // tests.
    CardSprite::SetCurrentBack(2910);
}

TEST_F(SmallDialogsTest, ResetPlayerConfirmationNoReturnsToTheLastPlayer) {
    // The dialog opens on this name, which differs from "You", so the checks can tell the stored
    // player from the one picked with the arrows.
    Setting("LastPlayer") = "Zed";
    ResetPlayerDialog* reset = TheResetPlayerDialog();
    ConfirmDialog* confirm = TheConfirmDialog();
    ASSERT_TRUE(reset && confirm);
    reset->Open();
    EXPECT_EQ(std::string("Zed"), reset->ShownName());
    // No roster of names here: the arrows show "You".
    reset->OnChoice(ResetPlayerDialog::kNext);
    EXPECT_EQ(std::string("You"), reset->ShownName());
    // OK only passes the question on: the confirmation opens with the name in its third line, and
    // NameToReset keeps the name between the two dialogs.
    reset->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, reset->GetResult());
    EXPECT_TRUE(confirm->IsShown());
    EXPECT_EQ(std::string("You's"), confirm->Line(2)->GetText());
    EXPECT_EQ(std::string("Reset Player"), confirm->TitleLabel()->GetText());
    EXPECT_EQ(std::string("You"), ResetPlayerDialog::NameToReset());
    // No opens the first dialog afresh, so it shows the stored "Zed" again and not the "You"
    // picked before.
    confirm->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, confirm->GetResult());
    EXPECT_TRUE(reset->IsShown());
    EXPECT_EQ(std::string("Zed"), reset->ShownName());
}

}  // namespace
