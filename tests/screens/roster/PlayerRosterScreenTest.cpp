/*
 * Runs the roster screen and its new player dialog against a fixture that supplies the roster, the
 * manager and the settings. A test makes the fixture, puts any players in its roster and then
 * builds the screens, which settle their first name and sex while being built. After that it calls
 * the screens' methods and reads the outcome from the name shown, the manager, the roster and the
 * stored settings. The globals g_noPlayerChosen and g_relogin outlive a test, so the tests that
 * set them also check that they end up false.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineGlobals.h"
#include "engine/panel/DialogButtons.h"
#include "engine/script/Script.h"
#include "engine/text/TextEntryField.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// MakePlayerScreens fills in both pointers, and the struct deletes neither. Declare it after the
// fixture and the players: the name shown is already chosen when the constructor returns.
struct Screens {
    PlayerRosterScreen* roster = nullptr;
    NewPlayerDialog* dialog = nullptr;
    Screens() { MakePlayerScreens(&roster, &dialog); }
};

// Players added and written before the screens are built.
void AddPlayers(PlayerRoster& roster, std::initializer_list<std::pair<const char*, int>> players) {
    for (const auto& [name, sex] : players) roster.AddPlayer(name, sex);
    roster.SaveDirty();
}

// The last name wins if the roster holds it in any case: "Carl" finds "carl", takes his sex 0 and
// keeps the spelling of the setting. A last name the roster lacks gives way to the first in the
// list, so "Nobody" becomes "Bea". With no players at all the last name itself is offered, or
// "You" if it is empty, with sex 1 and a forced choice.
TEST(PlayerRosterScreen, InitialNameAndSex) {
    const struct {
        const char* last;
        std::vector<std::pair<const char*, int>> players;
        const char* shown;
        std::int32_t sex;
        bool mustChoose;
    } cases[] = {
        {"", {}, "You", 1, true},
        {"Zed", {}, "Zed", 1, true},
        {"", {{"carl", 0}, {"Bea", 1}}, "Bea", 1, false},
        {"Carl", {{"carl", 0}, {"Bea", 1}}, "Carl", 0, false},
        {"Nobody", {{"carl", 0}, {"Bea", 1}}, "Bea", 1, false},
    };
    // A fresh fixture for each row keeps the players of one case out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        screenstest::ScreensFixture f(c.last);
        for (const auto& [name, sex] : c.players) f.Roster().AddPlayer(name, sex);
        Screens s;
        EXPECT_STREQ(c.shown, s.roster->ShownName());
        EXPECT_EQ(c.sex, f.Manager().GetSex());
        EXPECT_EQ(c.mustChoose, s.roster->MustChoose());
        // Cancel is off exactly when a choice is forced, so the screen cannot be left without a
        // player.
        EXPECT_EQ(c.mustChoose, !s.roster->CancelButton()->IsEnabled());
    }
}

// The list ignores case when it sorts, giving amy, Bo, Cy whatever the order of adding. Stepping
// back from amy wraps to Cy, and stepping on from Cy wraps to amy.
TEST(PlayerRosterScreen, ArrowsWrapAndTheSexToggleFollows) {
    screenstest::ScreensFixture f;
    AddPlayers(f.Roster(), {{"Cy", 0}, {"amy", 1}, {"Bo", 0}});
    Screens s;
    ASSERT_EQ(3, s.roster->NameCount());
    EXPECT_STREQ("amy", s.roster->NameAt(0));
    EXPECT_STREQ("amy", s.roster->ShownName());
    const struct {
        int direction;
        const char* shown;
        int sex;
    } steps[] = {{-1, "Cy", 0}, {1, "amy", 1}, {1, "Bo", 0}, {-1, "amy", 1}};
    for (const auto& step : steps) {
        s.roster->StepPlayer(step.direction);
        EXPECT_STREQ(step.shown, s.roster->ShownName());
        EXPECT_EQ(step.sex, f.Manager().GetSex());
        // Toggle 1 rests on cel 2 while the player's sex is 1 and on cel 0 otherwise.
        EXPECT_EQ(step.sex ? 2 : 0, s.roster->SexToggle(1)->NormalCel());
    }
    // A name the list does not hold: previous goes to the first, next to the last.
    s.roster->ShowName("New");
    s.roster->StepPlayer(-1);
    EXPECT_STREQ("amy", s.roster->ShownName());
    // The step before landed on amy, a listed name, from where a step forward would give Bo; the
    // unlisted name has to be shown again.
    s.roster->ShowName("New");
    s.roster->StepPlayer(1);
    EXPECT_STREQ("Cy", s.roster->ShownName());
}

TEST(PlayerRosterScreen, DeleteAsksAndANewNameStepsBack) {
    screenstest::ScreensFixture f;
    AddPlayers(f.Roster(), {{"Ann", 0}, {"Bob", 1}});
    Screens s;
    // Bob is made current here so that deleting him below also takes away the current player.
    f.Manager().SetCurrentPlayer(f.Roster().FindPlayer("Bob"), "Bob");
    s.roster->Open(nullptr, 0, 1);
    s.roster->ShowName("Typed");
    // "Typed" is in no record, so there is nothing to confirm or delete: the screen only goes back
    // to a listed name and the count stays at 2.
    s.roster->DeleteShownPlayer();
    EXPECT_STREQ("Ann", s.roster->ShownName());
    EXPECT_EQ(2, s.roster->NameCount());

    s.roster->StepPlayer(1);
    ASSERT_STREQ("Bob", s.roster->ShownName());
    // The answer has to be waiting before the call, because the question is asked and answered
    // inside DeleteShownPlayer.
    PlatformInjectInput("answer cancel");
    s.roster->DeleteShownPlayer();
    EXPECT_GE(f.Roster().FindPlayer("Bob"), 0);

    PlatformInjectInput("answer ok");
    s.roster->DeleteShownPlayer();
    EXPECT_EQ(kRosterUnknownName, f.Roster().FindPlayer("Bob"));
    // AddPlayers wrote the records to disk, so a deletion has to remove the file as well as the
    // roster entry.
    EXPECT_FALSE(f.Dir().Exists("Bob1.KPK"));
    EXPECT_STREQ("Ann", s.roster->ShownName());
    // The current player went: a choice is forced.
    EXPECT_TRUE(s.roster->MustChoose());
    EXPECT_FALSE(s.roster->CancelButton()->IsEnabled());
}

TEST(PlayerRosterScreen, OkMakesTheShownNameTheCurrentPlayer) {
    screenstest::ScreensFixture f;
    Screens s;
    g_noPlayerChosen = true;
    Script script;
    // This puts the wake tick ahead of the present, so that the check after OK can tell that the
    // script was woken early.
    script.AdvanceAfter(1000);
    s.roster->Open(&script, 1, 0);
    // Passes only if the wake tick is above 0, that is, if opening the screen has not woken the
    // script.
    EXPECT_EQ(0, script.GetWakeTick() <= 0 ? 1 : 0);
    s.roster->Hide();
    // N, a name typed into the dialog, Enter: the name comes back to the roster screen.
    s.roster->AskForNewPlayer();
    EXPECT_FALSE(s.roster->IsShown());
    EXPECT_TRUE(s.dialog->IsShown());
    s.dialog->OnOk();
    EXPECT_TRUE(s.dialog->IsShown());  // an empty name does nothing
    s.dialog->Field()->SetText("Alice");
    s.dialog->OnOk();
    EXPECT_FALSE(s.dialog->IsShown());
    EXPECT_TRUE(s.roster->IsShown());
    EXPECT_STREQ("Alice", s.roster->ShownName());
    EXPECT_STREQ("", s.dialog->Field()->GetText());
    // The dialog only hands the name over; the player is added when the roster screen itself gets
    // OK.
    EXPECT_EQ(kRosterUnknownName, f.Roster().FindPlayer("Alice"));

    // The sex picked before OK goes into both the new player's record and the "Sex" setting
    // checked below.
    s.roster->SelectSex(0, nullptr);
    s.roster->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, s.roster->GetResult());
    const std::int16_t alice = f.Roster().FindPlayer("Alice");
    ASSERT_GE(alice, 0);
    EXPECT_EQ(alice, f.Manager().GetCurrentPlayer());
    EXPECT_STREQ("Alice", f.Manager().GetPlayerName());
    EXPECT_EQ(0, f.Roster().GetSex(alice));
    EXPECT_EQ("Alice", f.Settings().values_["LastPlayer"]);
    EXPECT_EQ("0", f.Settings().values_["Sex"]);
    EXPECT_FALSE(g_noPlayerChosen);
    EXPECT_LE(script.GetWakeTick(), f.Manager().GetTick());
    EXPECT_STREQ("Alice", s.roster->ShownName());
}

TEST(PlayerRosterScreen, CancelRestoresTheSexSetting) {
    screenstest::ScreensFixture f;
    AddPlayers(f.Roster(), {{"Ann", 1}});
    f.Settings().values_["Sex"] = "1";
    // Writing the map alone does not reach the manager; the setting has to be loaded before the
    // screen changes it.
    f.Manager().LoadSettings();
    Screens s;
    s.roster->Open(nullptr, 0, 0);
    s.roster->SelectSex(0, nullptr);
    // The toggle acts on the manager at once, which is why Cancel has something to put back.
    EXPECT_EQ(0, f.Manager().GetSex());
    s.roster->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, s.roster->GetResult());
    EXPECT_EQ(1, f.Manager().GetSex());
    EXPECT_EQ("1", f.Settings().values_["Sex"]);
    EXPECT_EQ(1, f.Roster().GetSex(0));
}

TEST(PlayerRosterScreen, ReloginConfirmsTheLastPlayerOnce) {
    screenstest::ScreensFixture f("Ann");
    AddPlayers(f.Roster(), {{"Ann", 1}, {"Bob", 0}});
    Screens s;
    // With the flag set, Open accepts the last player, Ann, without showing the screen, and clears
    // the flag. The second Open therefore shows the screen as usual.
    g_relogin = true;
    s.roster->Open(nullptr, 1, 0);
    EXPECT_FALSE(s.roster->IsShown());
    EXPECT_EQ(f.Roster().FindPlayer("Ann"), f.Manager().GetCurrentPlayer());
    EXPECT_FALSE(g_relogin);
    s.roster->Open(nullptr, 1, 0);
    EXPECT_TRUE(s.roster->IsShown());
    EXPECT_STREQ("", f.Manager().GetPlayerName());  // must choose empties the name
}

TEST(PlayerRosterScreen, AFullRosterRefusesANewPlayer) {
    screenstest::ScreensFixture f;
    // Twenty players fill the roster, so asking for one more must give the message and leave the
    // dialog closed.
    for (int i = 0; i < 20; ++i) f.Roster().AddPlayer(("P" + std::to_string(i)).c_str(), 1);
    Screens s;
    s.roster->Open(nullptr, 0, 0);
    // Taken after Open, so the search covers only what AskForNewPlayer logs.
    const std::size_t mark = looptest::LogMark();
    s.roster->AskForNewPlayer();
    EXPECT_TRUE(s.roster->IsShown());
    EXPECT_FALSE(s.dialog->IsShown());
    EXPECT_NE(std::string::npos, looptest::LogSince(mark).find("msgbox\tNew Player\tNo more room for new players.  Try deleting some first."));
}

}  // namespace
