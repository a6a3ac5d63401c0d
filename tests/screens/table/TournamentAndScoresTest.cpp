// Tournament entry (levels by cash, games, the start) and the high-score list with its
// confirmation.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextLabel.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/HighScorePanel.h"
#include "screens/table/TablePanels.h"
#include "screens/table/TournamentEntryPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Fixture for the tournament entry and the high scores. The remembered level and game belong to
// the class and not to a panel, so they are set to 1 and 1 before and after each test.
class TournamentEntryTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->MakeSeats();
        // The panel judges the levels by the human's cash, so the tests set the cash of seat 3.
        table_->GetSeat(3)->SetKind(kSeatHuman);
        panel_ = TheTournamentEntryPanel();
        TournamentEntryPanel::Remember(1, 1);
    }
    void TearDown() override {
        TournamentEntryPanel::Remember(1, 1);
        LiveTableFixture::TearDown();
    }
    TournamentEntryPanel* panel_ = nullptr;
};

TEST_F(TournamentEntryTest, LevelsByCashAndGamesByType) {
    // A remembered level is kept if the cash pays for it, else the highest payable one is taken:
    // 30000 with 6 gives 3, 24999 with 3 gives 2, and 999 gives 0, no level. Exactly the buy-in is
    // enough, as 500000 with 6 shows. Level 4 does not exist, and remembering it gives 1 even
    // where 5000 would pay for level 2.
    const struct {
        std::int32_t cash, remembered, level;
    } levels[] = {{30000, 6, 3}, {600000, 1, 1}, {999, 6, 0}, {5000, 4, 1}, {100000, 5, 5}, {500000, 6, 6}, {24999, 3, 2}};
    for (const auto& c : levels) {
        EXPECT_EQ(c.level, TournamentEntryPanel::PreselectLevel(c.remembered, c.cash)) << c.cash << " " << c.remembered;
    }
    table_->GetSeat(3)->SetCash(30000);
    TournamentEntryPanel::Remember(6, 1);
    panel_->Open();
    EXPECT_EQ(3, panel_->GetLevel());
    EXPECT_TRUE(panel_->LevelButton(3)->IsChosen());
    EXPECT_TRUE(panel_->LevelButton(3)->IsEnabled());
    EXPECT_FALSE(panel_->LevelButton(5)->IsEnabled());
    EXPECT_FALSE(panel_->LevelButton(6)->IsEnabled());
    // There is no button for level 4, so a loop over the levels has to leave it out.
    EXPECT_EQ(nullptr, panel_->LevelButton(4));

    // The type of the table mostly decides the game: 0 gives 1 although 5 is remembered, and 9 and
    // 2 both give 3. Type 13 falls back on the remembered game, 4 here and 8 in the opening below.
    const struct {
        std::int32_t type, remembered, index;
    } games[] = {{9, 4, 3}, {2, 4, 3}, {13, 4, 4}, {0, 5, 1}, {23, 1, 10}, {18, 1, 9}, {22, 7, 7}};
    for (const auto& g : games)
        EXPECT_EQ(g.index, TournamentEntryPanel::GameIndexOf(g.type, g.remembered)) << g.type;

    table_->SetGameType(13);
    // Remember takes the level first and the game second.
    TournamentEntryPanel::Remember(1, 8);
    panel_->Open();
    EXPECT_EQ(8, panel_->GetGame());
    EXPECT_EQ(std::string("Criss Cross"), panel_->GameLabel()->GetText());
}

TEST_F(TournamentEntryTest, GamesWrapAround) {
    table_->GetSeat(3)->SetCash(2000);
    table_->SetGameType(7);
    panel_->Open();
    EXPECT_EQ(1, panel_->GetGame());
    // The games are numbered 1 to 10, and the arrows go round from either end.
    panel_->OnChoice(TournamentEntryPanel::kPrevious);
    EXPECT_EQ(10, panel_->GetGame());
    EXPECT_EQ(std::string("Dealer's Choice"), panel_->GameLabel()->GetText());
    panel_->OnChoice(TournamentEntryPanel::kNext);
    EXPECT_EQ(1, panel_->GetGame());
    EXPECT_EQ(std::string("Texas Hold'em"), panel_->GameLabel()->GetText());
}

TEST_F(TournamentEntryTest, OkStartsTheTournamentAtTheLevel) {
    const struct {
        std::int32_t level, hands, buyIn, stakes;
    } cases[] = {{6, 32, 500000, 10}, {2, 16, 5000, 5}};
    for (const auto& c : cases) {
        // Cash and type are set again in each pass; 600000 pays for both levels, so the remembered
        // one stands when the panel opens.
        table_->GetSeat(3)->SetCash(600000);
        table_->SetGameType(9);
        TournamentEntryPanel::Remember(c.level, 1);
        panel_->Open();
        ASSERT_EQ(c.level, panel_->GetLevel());
        panel_->OnOk();
        EXPECT_EQ(ModalDialog::kResultOk, panel_->GetResult());
        EXPECT_TRUE(table_->IsTournament());
        EXPECT_EQ(c.hands, table_->GetTournamentHands()) << c.level;
        EXPECT_EQ(c.buyIn, table_->GetTournamentBuyIn());
        EXPECT_EQ(c.stakes, table_->GetStakeLevel());
        EXPECT_EQ(1, table_->GetStakeMultiplier());
        // The type goes through the list and back: 9 becomes game 3 in the panel, and the start
        // gives the table type 9 again.
        EXPECT_EQ(9, table_->GetGameType());
        EXPECT_EQ(3, TournamentEntryPanel::RememberedGame());
        EXPECT_EQ(c.level, TournamentEntryPanel::RememberedLevel());
        // Ends the tournament so that the next pass begins at a table without one.
        table_->EndTournament();
    }
}

TEST_F(TournamentEntryTest, WithoutEnoughCashOkStartsNothing) {
    table_->GetSeat(3)->SetCash(999);
    panel_->Open();
    EXPECT_EQ(0, panel_->GetLevel());
    for (int level : {1, 2, 3, 5, 6}) {
        EXPECT_FALSE(panel_->LevelButton(level)->IsEnabled()) << level;
        EXPECT_FALSE(panel_->LevelButton(level)->IsChosen()) << level;
    }
    // The result is OK even though nothing starts, so a caller has to ask the table whether a
    // tournament is on.
    panel_->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, panel_->GetResult());
    EXPECT_FALSE(table_->IsTournament());
}

TEST_F(TournamentEntryTest, HighScoresClearThroughTheConfirmation) {
    HighScorePanel* scores = TheHighScorePanel();
    ConfirmDialog* confirm = TheConfirmDialog();
    ASSERT_TRUE(scores && confirm);
    // Two parts are joined with " -- "; with null as the second, the title is the first part
    // alone.
    scores->SetTitle("Texas Hold'em", "$1,000 Tournament");
    EXPECT_EQ(std::string("Texas Hold'em -- $1,000 Tournament"), scores->TitleLabel()->GetText());
    scores->SetTitle("Murder", nullptr);
    EXPECT_EQ(std::string("Murder"), scores->TitleLabel()->GetText());
    scores->SetRow5("Anna", "$12,000");
    EXPECT_EQ(std::string("Anna"), scores->NameLabel(5)->GetText());
    EXPECT_EQ(std::string("$12,000"), scores->AmountLabel(5)->GetText());

    // Puts one entry into the store, to see whether No keeps it and Yes clears it.
    app_.Memory().values_["PokerHighName_1_1_1"] = "Bob";
    app_.Memory().values_["PokerHighScore_1_1_1"] = "7000";
    table_->ShowHighScores(1, 1);
    scores->Open(nullptr);
    // Clear, then No: the list again, unchanged.
    scores->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, scores->GetResult());
    EXPECT_FALSE(scores->IsShown());
    EXPECT_TRUE(confirm->IsShown());
    EXPECT_EQ(ConfirmDialog::kClearHighScores, confirm->GetMode());
    EXPECT_EQ(std::string("Clear High Scores"), confirm->TitleLabel()->GetText());
    // No leads back to the list, which therefore has to be shown again and not just left open.
    confirm->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, confirm->GetResult());
    EXPECT_TRUE(scores->IsShown());
    EXPECT_EQ(std::string("Bob"), app_.Memory().values_["PokerHighName_1_1_1"]);

    // Clear, then Yes: the places are emptied.
    scores->OnCancel();
    confirm->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, confirm->GetResult());
    // Clearing writes the word "Empty" as the name. A removed key would read as an empty text here
    // and fail the check.
    EXPECT_EQ(std::string("Empty"), app_.Memory().values_["PokerHighName_1_1_1"]);
}

}  // namespace
