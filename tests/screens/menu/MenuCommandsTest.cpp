/*
 * Feeds menu command numbers to OnMenuCommand and checks two effects: the message boxes that
 * appear and the calls that reach the table. A FakeTable installed through SetTableLink records
 * its calls as text, while the boxes are read back from the platform log. Most tests go through
 * Run, which puts the fake into one of three states, queues an answer if a question is expected,
 * and returns both effects as strings. The later tests also use the roster, the game manager and
 * the player screens that the fixture supplies, because some commands depend on the current
 * player's money or lead to a reseating.
 */
#include <gtest/gtest.h>

#include "engine/game/PokerGameManager.h"
#include "screens/menu/MenuCommands.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/menu/FakeTable.h"

namespace {

// The situations a command can meet: between hands, during a hand, or in a tournament. Run turns
// them into the fake's handOver and tournament flags.
enum TableState { kIdle, kHand, kTournament };

// What one command caused. If several boxes appear, box joins them with " | ", so an unexpected
// second box also breaks an exact comparison.
struct Outcome {
    std::string box;    // "caption\ttext" of the one box shown, or ""
    std::string calls;  // the table's calls
};

class MenuTest : public ::testing::Test {
protected:
    // The link is a global pointer to a member of this object. It is cleared in the destructor
    // body, before table_ is destroyed, so it is not left pointing at a dead fake.
    MenuTest() { SetTableLink(&table_); }
    ~MenuTest() override { SetTableLink(nullptr); }

    // The answer goes to the command's confirmation; null when it asks nothing (refusals take
    // their default).
    Outcome Run(std::int32_t command, TableState state, const char* answer = nullptr) {
        // Only the recorded calls and the two state flags are reset here. Other settings of the
        // fake, such as humanCash or gameType, stay as the test left them.
        table_.calls.clear();
        table_.handOver = state != kHand;
        table_.tournament = state == kTournament;
        if (state == kTournament) table_.handOver = false;  // the tournament refusal comes first
        const std::size_t mark = looptest::LogMark();
        // The answer has to be queued before the command is issued, because the log is read as
        // soon as OnMenuCommand returns and the box must have been answered by then.
        if (answer) PlatformInjectInput((std::string("answer ") + answer).c_str());
        OnMenuCommand(nullptr, static_cast<WPARAM>(command));
        Outcome out;
        std::string log = looptest::LogSince(mark);
        std::size_t at = 0;
        // "\tmsgbox\t" is 8 characters long, so adding 8 moves to the caption. The last
        // tab-separated field of the line is not part of the caption or text and is cut off at
        // rfind.
        while ((at = log.find("\tmsgbox\t", at)) != std::string::npos) {
            at += 8;
            const std::size_t end = log.find('\n', at);
            std::string line = log.substr(at, end - at);
            const std::size_t last = line.rfind('\t');
            out.box += (out.box.empty() ? "" : " | ") + line.substr(0, last);
        }
        out.calls = table_.Calls();
        return out;
    }

    screenstest::ScreensFixture f_;
    FakeTable table_;
};

TEST_F(MenuTest, CommandsAgainstTheTableState) {
    // Each row gives a command, the state it meets, the exact box text and the exact table calls.
    // A refusal has a box and no calls. A row with neither is a command that changes nothing at
    // the table, such as choosing the value already in force.
    const struct {
        std::int32_t command;
        TableState state;
        const char* box;
        const char* calls;
    } cases[] = {
        {44085, kIdle, "", "game 12"},
        {44085, kHand, "Change Poker Game\tYou need to wait for the hand to end before switching poker games.", ""},
        {44085, kTournament, "Change Poker Game\tYou are not allowed to switch poker games during a tournament.", ""},
        {40004, kIdle, "", "game 0"},
        {44172, kIdle, "", "game 23"},
        {44171, kIdle, "", ""},
        {47005, kIdle, "Change Poker Table\tAre you sure you want to change poker tables?", "multiplier 1 level 5 fill 0"},
        {47003, kIdle, "", ""},  // the stake level already in force: no question
        {47005, kHand, "Change Poker Table\tYou need to wait for the hand to end before switching poker tables.", ""},
        {47005, kTournament, "Change Poker Table\tYou are not allowed to switch poker tables during a tournament.", ""},
        {44055, kIdle, "Change Table\tAre you sure you want to change poker tables?", "level 5 fill 0"},
        {48010, kIdle, "Reset Table\tAre you sure you want to reset the players at the table?", "multiplier 1 fill 0"},
        {48016, kIdle, "", "multiplier 2"},
        {48011, kIdle, "", ""},  // the current multiplier
        {48012, kHand, "Change Stakes\tYou need to wait for the hand to end before changing stakes.", ""},
        {40114, kIdle, "", "reset-player"},
        {40114, kTournament, "Reset Player\tYou are not allowed to reset player during a tournament.", ""},
        {40217, kIdle, "", "save-cash build-saved"},
        {40217, kHand, "ATM\tYou need to wait for the hand to end before going to the ATM.", ""},
        {40225, kTournament, "Change Player\tYou are not allowed to change player during a tournament.", ""},
        {40201, kIdle, "Quit Poker Tournament\tAre you sure you want to quit the tournament?", "end-tournament"},
        {40201, kHand, "Tournament Quit\tYou need to wait for the hand to end before quitting the tournament.", ""},
        {40200, kIdle, "", "tournament-entry"},
        {44142, kIdle, "", "tutorial 1 values 0"},
        {48019, kHand, "Change Mode\tYou need to wait for the hand to end before changing mode.", ""},
        {44150, kIdle, "", "character 7 pick"},
        {46017, kIdle, "", "high-scores 2 1"},
        {46070, kIdle, "", "high-scores 10 6"},
        {48004, kIdle, "", "clear-chips scheme 2"},
        {48002, kIdle, "", ""},  // the background in force
        {48001, kHand, "Save Game\tYou need to wait for the hand to end before saving game.", ""},
        {40219, kHand, "", "button 1"},
        {40222, kHand, "", "button 2"},
        {40223, kHand, "", "button 3"},
        {40224, kIdle, "", "button 4"},
        {42101, kIdle, "", "award"},
        {44041, kIdle, "", "save-cash"},
        {44050, kIdle, "", ""},
        {44077, kIdle, "About Kelvo Poker\tPlease view the credits from the poker table.", ""},
    };
    // The rows share one fixture and run in order, so a change that a command makes outside the
    // reset flags is still there for the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " in state " + std::to_string(c.state));
        // The confirmations in the table contain "sure" and the refusals do not. Queuing an answer
        // just for the confirmations avoids leaving an unused one for a later box.
        const bool asks = std::string(c.box).find("sure") != std::string::npos;
        const Outcome out = Run(c.command, c.state, asks ? "ok" : nullptr);
        EXPECT_EQ(c.box, out.box);
        EXPECT_EQ(c.calls, out.calls);
    }
}

// A declined question must leave the table untouched. For the exit command the effect is a pending
// room in the manager instead of a table call, so that is checked after "cancel" and again after
// "ok".
TEST_F(MenuTest, ConfirmationsCanBeDeclined) {
    EXPECT_EQ("", Run(47005, kIdle, "cancel").calls);
    EXPECT_EQ("", Run(40201, kIdle, "cancel").calls);
    const Outcome exit = Run(40001, kIdle, "cancel");
    EXPECT_NE(std::string::npos, exit.box.find("Exit\tNote: \"Exit\" saves bankroll and statistics"));
    EXPECT_NE(kRoomExit, f_.Manager().GetPendingRoom());
    Run(40001, kIdle, "ok");
    EXPECT_EQ(kRoomExit, f_.Manager().GetPendingRoom());
}

TEST_F(MenuTest, StartTournamentNamesWhatIsLeft) {
    const std::int16_t p = f_.Roster().AddPlayer("Tess", 1);
    f_.Manager().SetCurrentPlayer(p, "Tess");
    // Cash of 900 is below the 1,000 needed, and the message depends on what else is left: money
    // in the bank is named ahead of loans, two loans still leave one to offer, and three leave
    // nothing. Cash of -1 stands for no human at the table.
    const struct {
        std::int32_t cash, bank, loans;
        const char* text;
    } cases[] = {
        {900, 20000, 0, "You need at least $1,000 to enter a tournament, but you have money available at the ATM."},
        {900, 0, 2, "You need at least $1,000 to enter a tournament, but you have loans available at the ATM."},
        {900, 0, 3, "You need at least $1,000 to enter a tournament."},
        {-1, 0, 0, "You need to be sitting at the table before starting a tournament."},
    };
    // Loans are only added between rows, up to the count wanted, so the counts have to rise from
    // row to row. The last row therefore still has three loans, which does not matter because its
    // refusal is about the seat.
    for (const auto& c : cases) {
        table_.humanCash = c.cash;
        f_.Roster().SetBank(p, c.bank);
        while (f_.Roster().GetLoanCount(p) < c.loans) f_.Roster().TakeLoan(p, f_.Roster().GetLoanCount(p));
        EXPECT_EQ(std::string("Tournament Start\t") + c.text, Run(40200, kIdle).box);
    }
}

TEST_F(MenuTest, HelpForTheGameInPlay) {
    // This mark is taken outside Run, so the log read at the end covers all four commands and the
    // positions in it give the order of the help calls.
    const std::size_t mark = looptest::LogMark();
    // The chosen game and the game being played differ on purpose. Only the hand state changes
    // between the first two commands, yet they must open different help contexts, 90 and then 94.
    table_.gameType = 23;
    table_.playedType = 18;
    Run(48009, kHand);
    Run(48009, kIdle);
    table_.gameType = 5;
    table_.playedType = 5;
    Run(48009, kIdle);
    Run(44071, kIdle);
    const std::string log = looptest::LogSince(mark);
    const std::size_t a = log.find("HELP_CONTEXT\t90"), b = log.find("HELP_CONTEXT\t94"), c = log.find("HELP_CONTEXT\t83"),
                      d = log.find("HELP_CONTEXT\t70");
    EXPECT_NE(std::string::npos, a);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
}

TEST_F(MenuTest, ChangePlayerReseatsTheHuman) {
    const std::int16_t ann = f_.Roster().AddPlayer("Ann", 0);
    // The roster holds cents while the table seats players with whole dollars, so 123456 becomes
    // the 1234 in the expected seat call. Category -1 changes the cash without counting it as
    // winnings.
    f_.Roster().SetCash(ann, 123456, -1);
    f_.Roster().SaveDirty();
    PlayerRosterScreen* screen = nullptr;
    NewPlayerDialog* dialog = nullptr;
    MakePlayerScreens(&screen, &dialog);
    f_.Manager().SetCurrentPlayer(ann, "Ann");
    Run(40225, kIdle);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(screen->MustChoose());
    EXPECT_TRUE(screen->ReplacesSeatedHuman());
    // Cleared so that the string below holds only what OnOk does. Its order matters: the cash is
    // saved before the seat is emptied and filled again.
    table_.calls.clear();
    screen->OnOk();
    EXPECT_EQ("save-cash unseat seat 4 1234 11", table_.Calls());
}

// -1 marks a command that selects no game, which agrees with 44171 causing no table call in the
// command table above.
TEST(GameCommands, EveryServedCommandHasItsType) {
    EXPECT_EQ(5, GameTypeOfCommand(40003));
    EXPECT_EQ(15, GameTypeOfCommand(44079));
    EXPECT_EQ(-1, GameTypeOfCommand(44171));
    EXPECT_EQ(23, GameTypeOfCommand(44172));
}

}  // namespace
