// The table room with the program's table screens: its panels made and found, the menu's table
// buttons, the deal panel's Deal and the tournament result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "poker/room/TableRoom.h"
#include "poker/table/FamilyScripts.h"
#include "screens/menu/MenuCommands.h"
#include "screens/menu/TableLink.h"
#include "engine/settings/SettingsStore.h"
#include "screens/table/ActionPanel.h"
#include "screens/table/BetPanel.h"
#include "screens/table/DealPanel.h"
#include "screens/table/MainTableScreens.h"
#include "screens/table/TournamentResultPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Counts the deals started through CountDeal; SetUp sets it back to 0, as it outlives a single
// test.
int g_deals = 0;
// Stands in for a family's deal script. The script it returns is made with the caller, so the test
// can look for a child under the room's script.
Script* CountDeal(Script* caller) {
    ++g_deals;
    return new Script(caller);
}

// Fixture with a real TableRoom and the program's own table screens in place of the recording
// screens_ of the base class. The screens are set and the room installed before the room's SetUp
// runs, and the tests then find the panels through the room or the current table.
class TableRoomScreensTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A manager of its own, whose only room is the table room.
        manager_.reset();
        manager_.emplace();
        manager_->SetTick(1);
        manager_->SetCurrentPlayer(0, "Player");
        SetTableScreens(&TheMainTableScreens());
        g_noPlayerChosen = false;
        g_hallResult = 0;
        g_deals = 0;
        room_ = new TableRoom(0);
        manager_->Install(room_);
        Room()->SetUp();
    }
    void TearDown() override {
        // Takes out the family's scripts a test may have put in; the test of a game without
        // scripts depends on there being none.
        SetFamilyScripts(0, nullptr, nullptr);
        TableFixture::TearDown();
    }
    // The cast holds because SetUp puts a TableRoom, and nothing else, into room_.
    TableRoom* Room() { return static_cast<TableRoom*>(room_); }
    // Gives null when the table's deal panel is of another class, so the first test asserts it
    // before the others rely on it.
    DealPanel* Deal() { return dynamic_cast<DealPanel*>(CurrentTable()->GetDealPanel()); }
    void Command(WPARAM id) { OnMenuCommand(nullptr, id); }
};

TEST_F(TableRoomScreensTest, TheRoomsPanelsAreMadeAtTheirPlacesAndTheMenuReachesTheTable) {
    auto* action = dynamic_cast<ActionPanel*>(Room()->GetPanel(TablePanel::Action));
    ASSERT_NE(nullptr, action);
    EXPECT_NE(nullptr, Room()->GetPanel(TablePanel::Bet));
    EXPECT_NE(nullptr, Room()->GetPanel(TablePanel::Discard));
    EXPECT_NE(nullptr, Room()->GetPanel(TablePanel::MatchPot));
    EXPECT_TRUE(TheMainTableScreens().OpenMatchPotPanel(1));
    // 0 is the result of a panel that is open but not yet answered.
    EXPECT_EQ(0, TheMainTableScreens().PanelResult(TablePanel::MatchPot));
    EXPECT_TRUE(TheMainTableScreens().IsPanelOpen(TablePanel::MatchPot));
    ASSERT_NE(nullptr, Deal());
    EXPECT_NE(nullptr, CurrentTableLink());
    EXPECT_EQ(0, CurrentTableLink()->GetColorScheme());

    // The action commands click the action panel's buttons while it is up, and only then.
    Command(40223);
    EXPECT_EQ(0, action->GetResult());
    // Several commands share a button: 40219 and 40221 both give 1, 40220 and 40222 both give 2,
    // and 40223 gives 3.
    const struct {
        WPARAM command;
        std::int32_t result;
    } clicks[] = {{40219, 1}, {40221, 1}, {40220, 2}, {40222, 2}, {40223, 3}};
    for (const auto& c : clicks) {
        // The click of the pass before has closed the panel, so each pass starts a hand and a
        // betting round anew before opening it again.
        CurrentTable()->GetBettingRound().StartHand(3);
        CurrentTable()->GetBettingRound().StartBettingRound(0, 3);
        ASSERT_TRUE(TheMainTableScreens().OpenActionPanel(10, 0, 0, 0));
        Command(c.command);
        EXPECT_EQ(c.result, TheMainTableScreens().PanelResult(TablePanel::Action)) << c.command;
        EXPECT_FALSE(action->IsShown());
    }
}

TEST_F(TableRoomScreensTest, TheBackgroundCommandsChangeTheSchemeAndTheLooks) {
    auto* bet = dynamic_cast<BetPanel*>(Room()->GetPanel(TablePanel::Bet));
    ASSERT_NE(nullptr, bet);
    // One command has to reach the room, the table, its seats, the bet panel and the stored
    // setting. The picture is 3100 plus the scheme, so scheme 2 shows 3102.
    Command(48004);  // the kitchen table
    EXPECT_EQ(2, Room()->GetColorScheme());
    EXPECT_EQ(3102, Room()->GetPicture());
    EXPECT_EQ(1, CurrentTable()->IsAlternateLook());
    EXPECT_TRUE(bet->IsAlternateLook());
    EXPECT_EQ(2, CurrentTable()->GetSeat(0)->GetColorScheme());
    // The default of -1 keeps a missing setting from passing as a stored one.
    EXPECT_EQ(2, app_.Settings()->GetInt("ColorScheme", -1));
    Command(48003);
    EXPECT_EQ(3101, Room()->GetPicture());
    EXPECT_EQ(0, CurrentTable()->IsAlternateLook());
    EXPECT_FALSE(bet->IsAlternateLook());
}

TEST_F(TableRoomScreensTest, DealHidesThePanelAndTheSeatButtonsAndStartsTheFamilysDeal) {
    // Without a script for family 0, Deal would end in the message box of the next test.
    SetFamilyScripts(0, CountDeal, nullptr);
    Command(40224);  // the panel is not up: nothing
    EXPECT_EQ(0, g_deals);
    Deal()->Open();
    Command(40224);
    EXPECT_FALSE(Deal()->IsShown());
    EXPECT_EQ(1, g_deals);
    EXPECT_EQ(0, CurrentTable()->IsHandOver());
    // The deal runs as a child of the room's script.
    EXPECT_NE(nullptr, Room()->GetScript()->GetChild());
}

TEST_F(TableRoomScreensTest, ADealOfAGameWithoutScriptsTellsSoAndReopensThePanel) {
    // The log is shared, so the counts below start from its present length and leave out earlier
    // lines.
    const std::size_t mark = testlog::Contents().size();
    Deal()->Open();
    Deal()->GetDealButton()->Click(0);
    EXPECT_EQ(1, testlog::Count("msgbox", "Deal\tHands of 5 Card Draw cannot be played yet.", mark));
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3315", mark));
    // Shown twice: once by Open and once after the message, with the single hiding by the Deal
    // button in between.
    EXPECT_EQ(2, testlog::Count("panel", "shown\t3315", mark));
    EXPECT_TRUE(Deal()->IsShown());
    // The hand still counts as over, so the failed deal leaves the table as it was for another
    // try.
    EXPECT_EQ(1, CurrentTable()->IsHandOver());
}

TEST_F(TableRoomScreensTest, TheHumanDealingDealersChoiceChoosesOnItsPanelOrIsToldSo) {
    PokerTable* table = CurrentTable();
    // Type 23 is Dealer's Choice, as the message further down names it.
    table->SetGameType(23);
    // Stays -1 if no seat is human, which the assertion catches before it is used as an index.
    std::int32_t human = -1;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (table->GetSeat(s)->GetKind() == kSeatHuman) human = s;
    ASSERT_GE(human, 0);
    table->GetSeat(human)->SetCash(1000);
    // A deal moves the position on by one, so it is put a seat before the human: seat 3 needs 2,
    // and seat 0 needs 7, round the end of the table.
    const std::int32_t before = human == 0 ? 7 : human - 1;  // the human deals next
    table->SetCasinoPosition(before);
    const std::size_t mark = testlog::Contents().size();
    Deal()->Open();
    Deal()->GetDealButton()->Click(0);
    // The choice is now open, without a message, and the hand does not begin before a game is
    // chosen.
    EXPECT_TRUE(TheMainTableScreens().IsPanelOpen(TablePanel::DealersChoice));
    EXPECT_EQ(0, testlog::Count("msgbox", "Deal\t", mark));
    EXPECT_EQ(1, table->IsHandOver());

    // Screens without that panel: nobody could choose.
    SetTableScreens(&screens_);
    // The click above may have moved the position on, so it is set again to make the human the
    // next dealer.
    table->SetCasinoPosition(before);
    // Shown directly and not through screens_, so the one "open deal" counted below is the
    // reopening after the message.
    Deal()->Show();
    Deal()->GetDealButton()->Click(0);
    EXPECT_EQ(1, testlog::Count("msgbox", "Deal\tHands of Dealer's Choice cannot be played yet.", mark));
    EXPECT_EQ(1, static_cast<int>(std::count(screens_.calls_.begin(), screens_.calls_.end(), "open deal")));
    EXPECT_EQ(1, table->IsHandOver());
}

TEST_F(TableRoomScreensTest, TheDiscardPanelsAnswerIsResetOnceTaken) {
    auto* panel = dynamic_cast<ModalDialog*>(Room()->GetPanel(TablePanel::Discard));
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(TheMainTableScreens().OpenDiscardPanel(3, nullptr));
    panel->OnOk();
    // The answer outlasts the closing of the panel. Whoever takes it has to set it back to 0, or
    // it would be read again as the next answer.
    EXPECT_EQ(32700, TheMainTableScreens().PanelResult(TablePanel::Discard));
    TheMainTableScreens().ResetPanelResult(TablePanel::Discard);
    EXPECT_EQ(0, TheMainTableScreens().PanelResult(TablePanel::Discard));
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(TableRoomScreensTest, TheTournamentResultPanelLaysOutAwardsAndWakes) {
    // The table makes it in its set-up, at (275, 172).
    auto* panel = dynamic_cast<TournamentResultPanel*>(CurrentTable()->GetTournamentResultPanel());
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(275, panel->GetLeft());
    tabletest::ProbeScript script;
    // The true asks for the larger layout: picture 2149, the second label visible and OK at 146.
    // Layout(0) below is the smaller one, with OK 48 pixels higher.
    ASSERT_TRUE(TheMainTableScreens().OpenTournamentResult(true, "Player", "$8,000", "$2,000", &script));
    EXPECT_EQ(2149, panel->GetPicture());
    EXPECT_TRUE(panel->SecondLabel()->IsVisible());
    EXPECT_EQ(146, panel->GetOkButton()->GetTop());
    EXPECT_EQ(std::string("Player"), panel->NameLabel()->GetText());
    EXPECT_EQ(std::string("$8,000"), panel->PrizeLabel()->GetText());
    EXPECT_TRUE(panel->IsShown());

    // Started only now, so that the end of the tournament can be put down to the OK click.
    CurrentTable()->StartTournament(16, 1000, 0);
    ASSERT_EQ(1, CurrentTable()->IsTournament());
    panel->GetOkButton()->Click(0);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(0, CurrentTable()->IsTournament());
    // The waiting script is woken exactly once, with 0.
    EXPECT_EQ(std::vector<std::int32_t>({0}), script.wakes_);

    panel->Layout(0);
    EXPECT_EQ(2148, panel->GetPicture());
    EXPECT_FALSE(panel->SecondLabel()->IsVisible());
    EXPECT_EQ(98, panel->GetOkButton()->GetTop());
}

}  // namespace
