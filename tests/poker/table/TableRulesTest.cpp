/*
 * Checks how a poker table turns a game type, a stake level and its seated players into rules, bet
 * sizes, labels and a button position. The table tests call the setters and compare the getters
 * with expected rows, while label text and panel openings are read from the recording screens the
 * table writes to. The menu test works with a real main window instead and searches the log
 * written since a mark. Inside the loops the order of the setters matters, because what a previous
 * row left behind is part of what is checked.
 */
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "poker/table/GameTypes.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class TableRulesTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        SetCurrentTable(table_);
        dealPanel_ = screens_.MakeDealPanel();
        // The seats must exist before the loop below reaches into them. With all eight sitting
        // out, the seats a test finds in play come from its own Occupy calls.
        table_->MakeSeats();
        for (std::int32_t i = 0; i < 8; ++i) table_->GetSeat(i)->SetHandState(kHandSittingOut);
        // The table's set-up leaves the deal panel in the table; the tests use the seam of
        // MoveDealerToOccupiedSeat and the labels through the screens.
        screens_.calls_.clear();
    }
    // The table goes before the base fixture takes down the screens, manager and library, so it is
    // never left standing over services that are gone.
    void TearDown() override {
        for (std::int32_t i = 0; i < 8; ++i) table_->GetSeat(i)->SetKind(kSeatEmpty);
        delete table_;
        TableFixture::TearDown();
    }
    // Writes kind, cash and hand state together, so a seat used twice in one test keeps nothing
    // from its first use. The button test relies on this when it turns seat 5 from a player with
    // 100 into one with 0 who sits out.
    void Occupy(std::int32_t seat, std::int32_t kind, std::int32_t handState = kHandIn, std::int32_t cash = 100) {
        PlayerSeat* s = table_->GetSeat(seat);
        s->SetKind(kind);
        s->SetCash(cash);
        s->SetHandState(handState);
    }
    // Joins nine rule fields into one string in the column order of the rows below, so a failed
    // comparison shows the whole row at once. Game type 4, for example, must give "1 1 2 0 0 0 0 0
    // 0".
    std::string Rules() const {
        char text[96];
        std::snprintf(text, sizeof text, "%d %d %d %d %d %d %d %d %d", table_->GetVariant(), table_->GetFamily(),
                      table_->GetHiLoMode(), table_->GetLowRule(), table_->IsHomeGame(), table_->GetWildRule(),
                      table_->GetShowingRule(), table_->GetSplitRule(), table_->GetOpenersRule());
        return text;
    }
    PokerTable* table_ = nullptr;
    Panel* dealPanel_ = nullptr;
};

TEST_F(TableRulesTest, EveryGameTypeWritesItsRowAndKeepsTheFieldsItLeavesOut) {
    // The state before each row: low rule 2 (Criss Cross) and showing rule 2 (The Bitch).
    const struct {
        std::int32_t type;
        const char* rules;  // variant family hi-lo low home wild showing split openers
    } rows[] = {
        {0, "3 2 0 2 0 0 2 0 0"},  {1, "4 2 0 2 0 0 2 0 0"},  {2, "4 2 2 1 0 0 2 0 0"},  {3, "1 1 0 2 0 0 0 0 0"},
        {4, "1 1 2 0 0 0 0 0 0"},  {5, "0 0 0 2 0 0 2 0 0"},  {6, "0 0 1 2 0 0 2 0 0"},  {7, "3 2 0 2 1 0 2 0 0"},
        {8, "4 2 0 2 1 0 2 0 0"},  {9, "4 2 2 1 1 0 2 0 0"},  {10, "1 1 0 2 1 0 0 0 0"}, {11, "1 1 2 0 1 0 0 0 0"},
        {12, "0 0 0 2 1 0 2 0 0"}, {13, "0 0 1 2 1 0 2 0 0"}, {14, "0 0 0 2 1 0 2 0 1"}, {15, "2 1 0 2 1 0 0 0 0"},
        {16, "1 1 0 2 1 1 1 0 0"}, {17, "1 1 0 2 1 0 0 4 0"}, {18, "1 1 0 2 1 2 2 3 0"}, {19, "1 1 0 2 1 0 2 2 0"},
        {20, "5 2 0 2 1 0 2 1 0"}, {21, "6 2 2 2 1 0 2 0 0"}, {22, "7 1 2 2 1 0 0 0 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // Seeds the low rule and the showing rule anew on each pass; otherwise a row would depend
        // on the one before it. Type 5 leaves both alone and so reads 2 in each column, while type
        // 4 writes 0 into both.
        table_->SetVariant(21);
        table_->SetVariant(19);
        table_->SetGameType(row.type);
        EXPECT_EQ(table_->GetGameType(), row.type);
        EXPECT_EQ(table_->GetPlayedGameType(), row.type);
        EXPECT_EQ(Rules(), row.rules);
    }
    // Dealer's Choice changes no rule and keeps the played game until the dealer picks.
    table_->SetGameType(16);
    // The snapshot is taken before the switch to 23, so the comparisons below prove that nothing
    // moved, whatever the fields held.
    const std::string baseball = Rules();
    table_->SetGameType(23);
    EXPECT_EQ(table_->GetGameType(), 23);
    EXPECT_EQ(table_->GetPlayedGameType(), 16);
    EXPECT_EQ(Rules(), baseball);
    // SetVariant with 23 does what SetGameType with 23 did not: it replaces the played game, 16
    // until now, yet it still leaves the nine rule fields alone.
    table_->SetVariant(23);
    EXPECT_EQ(table_->GetPlayedGameType(), 23);
    EXPECT_EQ(Rules(), baseball);
    // Baseball's showing rule stays in Texas Hold'em.
    table_->SetGameType(0);
    EXPECT_EQ(table_->GetShowingRule(), 1);
    // The network game sets its fields directly and counts as not home.
    table_->SetGameType(-1);
    // The home field is -1 here, not 0, so code that merely tests it for non-zero would take this
    // for a home game. The low rule 2 and showing rule 1 are carried over from the earlier calls.
    EXPECT_EQ(Rules(), "-1 -1 0 2 -1 0 1 0 0");
    EXPECT_EQ(table_->GetPlayedGameType(), 0);
}

TEST_F(TableRulesTest, TheDealPanelLabelsFollowTheGameAndItsMode) {
    // The table's own deal panel is what the labels go to.
    table_->SetUpTable();
    // The stakes text depends on the mode at an unchanged level: types 5 and -1 show the small and
    // big bet, 25 and 50, while the home types show the minimum and the later-round maximum, 5 and
    // 50.
    const struct {
        std::int32_t type;
        const char* game;
        const char* mode;
        const char* stakes;
    } cases[] = {
        {5, "5 Card Draw", "Casino", "$25-$50"},
        {14, "5 Card Draw Jacks...", "Brendle", "$5-$50"},
        {23, "Dealer's Choice", "Brendle", "$5-$50"},
        {-1, "5 Card Draw", "", "$25-$50"},
        {21, "Criss Cross", "Brendle", "$5-$50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        table_->SetGameType(c.type);
        EXPECT_EQ(screens_.game_, c.game);
        EXPECT_EQ(screens_.mode_, c.mode);
        EXPECT_EQ(screens_.stakes_, c.stakes);
    }
    // SetVariant is enough to change the name on the table, without a new game type. This label
    // has its own texts: game 14 is written in full here but cut short on the deal panel, and 23
    // gives an empty one.
    table_->SetVariant(21);
    table_->ShowGameName();
    EXPECT_STREQ(table_->GetGameNameLabel()->GetText(), "   Criss Cross");
    EXPECT_TRUE(table_->GetGameNameLabel()->IsVisible());
    table_->SetVariant(14);
    table_->ShowGameName();
    EXPECT_STREQ(table_->GetGameNameLabel()->GetText(), "5 Card Draw Jacks or Better");
    table_->SetVariant(23);
    table_->ShowGameName();
    EXPECT_STREQ(table_->GetGameNameLabel()->GetText(), "");
}

TEST_F(TableRulesTest, StakeLevelsScaleByTheMultiplierAndLabelByMode) {
    table_->SetUpTable();
    // Odd levels multiply a base row: level 3 has bets of 25 and 50, so a multiplier of 2 gives 50
    // and 100. Casino games are labelled with the small and big bet, home games with the minimum
    // and the later-round maximum, which is why level 10 times 4 reads $40,000-$80,000 for game 5
    // but $10,000-$100,000 for game 12.
    const struct {
        std::int32_t level, multiplier, game;
        std::int32_t ante, blind, smallBet, bigBet, minimum, maxFirst, maxLater;
        const char* label;
    } cases[] = {
        {1, 1, 5, 2, 2, 5, 10, 1, 5, 10, "$5-$10"},
        {1, 4, 12, 8, 8, 20, 40, 4, 20, 40, "$4-$40"},
        {3, 2, 5, 20, 20, 50, 100, 10, 50, 100, "$50-$100"},
        {5, 4, 12, 160, 200, 400, 800, 100, 500, 1000, "$100-$1,000"},
        {7, 3, 5, 600, 750, 1500, 3000, 300, 1500, 3000, "$1,500-$3,000"},
        {9, 1, 23, 800, 1000, 2000, 4000, 500, 2500, 5000, "$500-$5,000"},
        {10, 4, 5, 16000, 20000, 40000, 80000, 10000, 50000, 100000, "$40,000-$80,000"},
        {10, 4, 12, 16000, 20000, 40000, 80000, 10000, 50000, 100000, "$10,000-$100,000"},
        // The even levels ignore the multiplier and leave the label as it was.
        {2, 4, 5, 4, 5, 10, 20, 2, 20, 40, "$40,000-$80,000"},
        {6, 3, 12, 100, 125, 250, 500, 50, 625, 1250, "$40,000-$80,000"},
        {8, 2, 5, 400, 500, 1000, 2000, 250, 2500, 5000, "$40,000-$80,000"},
        // A stored level outside 1-10 plays and labels as level 1 and keeps its number.
        {11, 1, 5, 2, 2, 5, 10, 1, 5, 10, "$5-$10"},
        {0, 2, 12, 4, 4, 10, 20, 2, 10, 20, "$2-$20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.multiplier) + " game " + std::to_string(c.game));
        // The level is set last, so the game and multiplier are applied while the previous row's
        // level still stands. That explains the label in the level 2 row: switching to game 5 at
        // level 10 times 4 writes $40,000-$80,000, and the even levels that follow leave it there.
        table_->SetGameType(c.game);
        table_->SetStakeMultiplier(c.multiplier);
        table_->SetStakeLevel(c.level);
        EXPECT_EQ(table_->GetStakeLevel(), c.level);
        EXPECT_EQ(table_->GetBetUnit(), 1);
        EXPECT_EQ(table_->GetAnte(), c.ante);
        EXPECT_EQ(table_->GetBlind(), c.blind);
        EXPECT_EQ(table_->GetSmallBet(), c.smallBet);
        EXPECT_EQ(table_->GetBigBet(), c.bigBet);
        EXPECT_EQ(table_->GetMinimumBet(), c.minimum);
        EXPECT_EQ(table_->GetMaximumFirstRounds(), c.maxFirst);
        EXPECT_EQ(table_->GetMaximumLaterRounds(), c.maxLater);
        EXPECT_EQ(screens_.stakes_, c.label);
    }
    // A changed multiplier relabels at once; outside 1-4 it is 1.
    table_->SetGameType(5);
    table_->SetStakeLevel(3);
    table_->SetStakeMultiplier(3);
    EXPECT_EQ(screens_.stakes_, "$75-$150");
    // The big bet of 50 is level 3 unmultiplied, so a bad multiplier resets the bets too and does
    // not keep the 3 set just before.
    for (std::int32_t bad : {0, 5, -2}) {
        table_->SetStakeMultiplier(bad);
        EXPECT_EQ(table_->GetStakeMultiplier(), 1);
        EXPECT_EQ(table_->GetBigBet(), 50);
    }
}

TEST_F(TableRulesTest, TheButtonMovesToOccupiedSeatsAndStopsAfterOneTurn) {
    // A lone human: a full turn back to the same seat.
    Occupy(5, kSeatHuman);
    table_->SetDealerSeat(5);
    table_->AdvanceDealer();
    EXPECT_EQ(table_->GetDealerSeat(), 5);
    EXPECT_EQ(table_->GetSeat(5)->IsDealer(), 1);
    Occupy(1, kSeatComputer);
    // The search starts after the current button and wraps past the last seat: from 5 it passes
    // the empty seats 6, 7 and 0 and stops at 1. The flag on seat 5 must be cleared, or two seats
    // would claim the button.
    table_->AdvanceDealer();
    EXPECT_EQ(table_->GetDealerSeat(), 1);
    EXPECT_EQ(table_->GetSeat(5)->IsDealer(), 0);
    EXPECT_EQ(table_->GetDealerSpotX(), 250);
    EXPECT_EQ(table_->GetDealerSpotY(), -40);

    // The lone human under $1 sits out: the rule gives up after one turn instead of looping.
    Occupy(1, kSeatEmpty, kHandSittingOut);
    Occupy(5, kSeatHuman, kHandSittingOut, 0);
    table_->SetGameType(12);
    table_->SetFirstDealer(5);
    // The button stood at seat 1 before this, so ending on 5 is a real move even though no seat is
    // able to play.
    table_->ApplyButtonRule(false);
    EXPECT_EQ(table_->GetDealerSeat(), 5);

    // Home and casino games keep rotations of their own; stud takes the casino one.
    Occupy(0, kSeatComputer);
    Occupy(3, kSeatComputer);
    Occupy(5, kSeatHuman);
    table_->SetFirstDealer(2);
    // A position of -1 means that the rotation has not started. Each one then picks its own
    // starting point on its first use, as the next calls show.
    table_->SetHomePosition(-1);
    table_->SetCasinoPosition(-1);
    table_->SetDealerSeat(0);
    table_->ApplyButtonRule(false);  // home position starts at the first dealer: next playing seat 3
    EXPECT_EQ(table_->GetHomePosition(), 3);
    EXPECT_EQ(table_->GetDealerSeat(), 3);
    table_->ApplyButtonRule(true);  // casino position: from the button (home is set), next seat 5
    EXPECT_EQ(table_->GetCasinoPosition(), 5);
    EXPECT_EQ(table_->GetDealerSeat(), 5);
    table_->ApplyButtonRule(false);
    EXPECT_EQ(table_->GetHomePosition(), 5);
    table_->SetGameType(23);
    // Another turn of either rotation would pass 6 and 7 and land on seat 0. The button staying at
    // 5 shows that Dealer's Choice does not advance it here.
    table_->ApplyButtonRule(false);
    EXPECT_EQ(table_->GetDealerSeat(), 5);
}

TEST_F(TableRulesTest, MovingTheButtonAfterASeatChangeOpensOrHidesTheDealPanel) {
    table_->SetUpTable();
    Panel* deal = table_->GetDealPanel();
    ASSERT_NE(deal, nullptr);
    for (std::int32_t i = 0; i < 8; ++i) table_->GetSeat(i)->SetKind(kSeatEmpty);
    Occupy(6, kSeatComputer);
    table_->SetDealerSeat(3);
    // Setting up the table has already recorded calls such as making the deal panel, so the list
    // is emptied to leave just what the move causes.
    screens_.calls_.clear();
    table_->MoveDealerToOccupiedSeat();
    EXPECT_EQ(table_->GetDealerSeat(), 6);
    EXPECT_EQ(table_->GetSeat(6)->IsDealer(), 1);
    EXPECT_EQ(screens_.calls_, std::vector<std::string>{"open deal"});
    // Every seat empty: seat 0, deal panel hidden.
    table_->GetSeat(6)->SetKind(kSeatEmpty);
    // The recording screens note an opening without showing the panel, so it is shown by hand;
    // without this the check that it gets hidden would prove nothing.
    deal->Show();
    screens_.calls_.clear();
    table_->MoveDealerToOccupiedSeat();
    EXPECT_EQ(table_->GetDealerSeat(), 0);
    EXPECT_FALSE(deal->IsShown());
    EXPECT_TRUE(screens_.calls_.empty());
}

// The menu items of the main window follow the game and the stakes.
class TableMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The array is static so that it stays valid after SetUp returns. The two &Normal items
        // have the same text and differ by number, 48011 for casino games and 48015 for home
        // games, so the test must match the number as well.
        static const PlatformMenuItem kMenu[] = {
            {0, 0, "&Game", MF_POPUP},         {1, 40003, "5 Card &Draw", 0},         {1, 44085, "5 Card D&raw", 0},
            {0, 0, "&Stakes", MF_POPUP},       {1, 44051, "$&5-$10 Structured", 0},   {1, 44053, "$&25-$50 Structured", 0},
            {1, 44060, "$10,000-$20,000 St&ructured", 0}, {1, 47001, "$&1-$10 Limits", 0}, {1, 47003, "$&5-$50 Limits", 0},
            {1, 48011, "&Normal", 0},          {1, 48012, "&Double", 0},              {1, 48015, "&Normal", 0},
        };
        // The menu is registered before the window is created under it, and Create must succeed
        // for the menu checks to mean anything.
        PlatformRegisterMenu(15104, kMenu, static_cast<int>(sizeof kMenu / sizeof kMenu[0]));
        window_ = new MainWindow;
        app_.SetWindow(window_);
        ASSERT_EQ(window_->Create(), 1);
    }
    void TearDown() override {
        delete window_;
        app_.SetWindow(nullptr);
    }
    looptest::TestApplication app_;
    MainWindow* window_ = nullptr;
};

TEST_F(TableMenuTest, GameTypesAndStakesGreyCheckAndUncheckTheirItems) {
    PokerTable table;
    table.SetStakeLevel(3);
    std::size_t mark = looptest::LogMark();
    table.SetGameType(5);
    std::string log = looptest::LogSince(mark);
    // The level is ticked in both lists, 44053 for casino and 47003 for home, although the home
    // items are grey while a casino game is on.
    for (const char* line : {"menu\tgrayed\t47001\t$&1-$10 Limits\n", "menu\tgrayed\t48015\t&Normal\n",
                             "menu\tchecked\t44053\t$&25-$50 Structured\n", "menu\tchecked\t47003\t$&5-$50 Limits\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    mark = looptest::LogMark();
    table.SetGameType(12);
    log = looptest::LogSince(mark);
    for (const char* line : {"menu\tenabled\t47001\t$&1-$10 Limits\n", "menu\tgrayed\t44051\t$&5-$10 Structured\n",
                             "menu\tgrayed\t44060\t$10,000-$20,000 St&ructured\n", "menu\tgrayed\t48011\t&Normal\n",
                             "menu\tenabled\t48015\t&Normal\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Starts from a known multiplier, and before the mark, so the log that follows holds just the
    // step from normal to double.
    table.SetStakeMultiplier(1);
    mark = looptest::LogMark();
    table.SetStakeMultiplier(2);
    log = looptest::LogSince(mark);
    EXPECT_NE(log.find("menu\tchecked\t48012\t&Double\n"), std::string::npos);
    EXPECT_NE(log.find("menu\tunchecked\t48011\t&Normal\n"), std::string::npos);
    // A level outside 1-10 unchecks the levels and checks none.
    mark = looptest::LogMark();
    table.SetStakeLevel(12);
    log = looptest::LogSince(mark);
    EXPECT_NE(log.find("menu\tunchecked\t44053\t"), std::string::npos);
    // The leading "menu" and tab keep this search from matching inside "unchecked". The big bet of
    // 20 below is level 1's 10 times the multiplier 2 still in force, while the stored level stays
    // 12.
    EXPECT_EQ(log.find("menu\tchecked\t"), std::string::npos);
    EXPECT_EQ(table.GetStakeLevel(), 12);
    EXPECT_EQ(table.GetBigBet(), 20);
}

}  // namespace
