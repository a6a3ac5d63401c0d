// The "No Cash" notice for the current player: money or loans left at the ATM, or nothing.
#include <gtest/gtest.h>

#include "screens/records/PlayerRoster.h"
#include "screens/table/MainTableScreens.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// Runs the notice once for each pair of bank balance and loan count. A balance of 100 cents counts
// as money even with three loans; at 99 cents the text speaks of loans while fewer than three are
// taken, and with three there is no box.
TEST(NoCashNotice, TellsWhatIsLeftAtTheAtm) {
    const struct {
        std::int32_t bankCents;
        int loans;
        const char* text;  // null: no box
    } cases[] = {
        {100, 3, "You have run out of cash, but have money available at the ATM."},
        {99, 2, "You have run out of cash, but have loans available at the ATM."},
        {0, 0, "You have run out of cash, but have loans available at the ATM."},
        {99, 3, nullptr},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps loans and players from carrying over.
        screenstest::ScreensFixture screens;
        PlayerRoster& roster = screens.Roster();
        const std::int16_t player = roster.AddPlayer("Alice", 1);
        ASSERT_GE(player, 0);
        screens.Manager().SetCurrentPlayer(player, "Alice");
        for (int loan = 0; loan < c.loans; ++loan) roster.TakeLoan(player, loan);
        // The balances are set after the loans, so nothing the loans did to them can shift the
        // case.
        roster.SetBank(player, c.bankCents);
        roster.SetCash(player, 0, -1);
        const std::size_t mark = testlog::Contents().size();
        TheMainTableScreens().ShowNoCashNotice();
        if (c.text) {
            EXPECT_EQ(1, testlog::Count("msgbox", std::string("No Cash\t") + c.text, mark)) << c.bankCents << " " << c.loans;
        } else {
            EXPECT_EQ(0, testlog::Count("msgbox", "No Cash", mark)) << c.bankCents << " " << c.loans;
        }
    }
}

}  // namespace
