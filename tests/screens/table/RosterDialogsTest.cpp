// The dialogs that work on the player roster: reset player, the hall result and the no-cash box.
#include <gtest/gtest.h>

#include <string>

#include "engine/panel/DialogButtons.h"
#include "engine/text/TextLabel.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/HallResultDialog.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/TablePanels.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// Drives dialogs that read or change the player roster, each test with a fixture of its own. The
// reset dialog picks a name and hands it to the confirm dialog, and only the OK there changes the
// money. The hall result dialog gives way to the roster screen when it is accepted, and the
// no-cash box chooses its text from bank balance and loans. The dialogs come from shared accessor
// functions, so the tests fetch them only once the fixture exists.
TEST(RosterDialogs, ResetPlayerStepsThroughTheNamesAndResets) {
    screenstest::ScreensFixture f("Bo");
    for (const char* name : {"Cy", "amy", "Bo"}) f.Roster().AddPlayer(name, 1);
    // Players are numbered in the order they were added: Cy 0, amy 1, Bo 2. The different sums
    // show later whose money was reset.
    f.Roster().SetCash(2, 5000000, -1);
    f.Roster().SetCash(0, 300, -1);
    f.Manager().SetCurrentPlayer(2, "Bo");
    ResetPlayerDialog* reset = TheResetPlayerDialog();
    ConfirmDialog* confirm = TheConfirmDialog();
    ASSERT_TRUE(reset && confirm);
    reset->Open();
    EXPECT_STREQ("Bo", reset->ShownName());
    reset->OnChoice(ResetPlayerDialog::kNext);
    EXPECT_STREQ("Cy", reset->ShownName());
    // The names form a ring. The first step back returns from Cy to Bo, the second reaches amy,
    // and one more arrives at Cy again.
    reset->OnChoice(ResetPlayerDialog::kPrevious);
    reset->OnChoice(ResetPlayerDialog::kPrevious);
    EXPECT_STREQ("amy", reset->ShownName());
    reset->OnChoice(ResetPlayerDialog::kPrevious);
    EXPECT_STREQ("Cy", reset->ShownName());

    // This OK only opens the question about the shown name. Nothing in the roster changes until
    // the confirm dialog gets its own OK.
    reset->OnOk();
    EXPECT_EQ(std::string("Cy's"), confirm->Line(2)->GetText());
    confirm->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, confirm->GetResult());
    EXPECT_EQ(100000, f.Roster().GetCash(0));
    EXPECT_EQ(900000, f.Roster().GetBank(0));
    // Bo is the current player and keeps his cash, so the reset follows the name shown in the
    // dialog and not the current player.
    EXPECT_EQ(5000000, f.Roster().GetCash(2));
    EXPECT_STREQ("", ResetPlayerDialog::NameToReset());
    EXPECT_FALSE(reset->IsShown());
}

TEST(RosterDialogs, TheHallLeadsToTheRosterScreenWhereAPlayerMustBeChosen) {
    screenstest::ScreensFixture f;
    f.Roster().AddPlayer("Bo", 1);
    PlayerRosterScreen* roster = nullptr;
    NewPlayerDialog* dialog = nullptr;
    // The roster screen is made first because accepting the hall dialog has to show it.
    MakePlayerScreens(&roster, &dialog);
    HallResultDialog* hall = TheHallResultDialog();
    ASSERT_NE(nullptr, hall);
    hall->SetHall(HallResultDialog::kShame);
    EXPECT_EQ(3161, hall->GetPicture());
    hall->SetHall(HallResultDialog::kFame);
    EXPECT_EQ(3160, hall->GetPicture());
    hall->SetName("Bo");
    hall->SetAmount("$5,020,000");
    EXPECT_EQ(std::string("Bo"), hall->NameLabel()->GetText());
    tabletest::ProbeScript script;
    hall->Open(&script);
    EXPECT_TRUE(hall->IsShown());
    // One click closes the hall dialog and brings up the roster screen in its must-choose state,
    // where Cancel is disabled so that the player cannot leave without choosing.
    hall->OkChoice()->Click(0);
    EXPECT_FALSE(hall->IsShown());
    EXPECT_EQ(ModalDialog::kResultOk, hall->GetResult());
    EXPECT_TRUE(roster->IsShown());
    EXPECT_TRUE(roster->MustChoose());
    EXPECT_FALSE(roster->CancelButton()->IsEnabled());
}

TEST(RosterDialogs, NoCashNotice) {
    screenstest::ScreensFixture f;
    f.Roster().AddPlayer("Bo", 1);
    f.Manager().SetCurrentPlayer(0, "Bo");
    // All cases share one roster and loans are only ever added, so the loan counts must not fall
    // from one case to the next: 2, 3, 3.
    const struct {
        std::int32_t bank, loans;
        const char* text;
    } cases[] = {{99, 2, "You have run out of cash, but have loans available at the ATM."},
                 {100, 3, "You have run out of cash, but have money available at the ATM."},
                 {0, 3, nullptr}};
    for (const auto& c : cases) {
        // Takes loans only from companies that have not lent yet and stops at the wanted count.
        // The first case takes two, the second adds the third, and the last adds none.
        for (std::int32_t company = 0; company < 3 && f.Roster().GetLoanCount(0) < c.loans; ++company)
            if (!f.Roster().HasLoanFrom(0, company)) f.Roster().TakeLoan(0, company);
        f.Roster().SetBank(0, c.bank);
        ASSERT_EQ(c.loans, f.Roster().GetLoanCount(0));
        const std::size_t mark = testlog::Contents().size();
        // An answer is queued only when a box is expected, so none is left over from the case
        // without one.
        if (c.text) PlatformInjectInput("answer ok");
        ShowNoCashNotice();
        if (c.text)
            EXPECT_EQ(1, testlog::Count("msgbox", std::string("No Cash\t") + c.text, mark)) << c.bank;
        else
            EXPECT_EQ(0, testlog::Count("msgbox", "No Cash", mark));
    }
}

}  // namespace
