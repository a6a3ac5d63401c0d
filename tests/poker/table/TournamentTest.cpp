/*
 * Exercises a PokerTable through seating, a tournament's start, hand count, end and award, the
 * high score lists, the reset of a hand and the saved record. No hands are played: the tests set
 * seat cash and call the table's methods directly, so a tournament is StartTournament, one
 * CountTournamentHand per hand, CheckTournamentEnd until it names a seat, then AwardTournament.
 * Seat 5 is the human and the other seven are computer players. What the table does outside itself
 * is read from the base fixture's screens_ and app_ and from the static members of FakeRoster,
 * which outlive a single test and are therefore set or cleared where they matter.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/ObjectList.h"
#include "engine/settings/IniSettingsStore.h"
#include "engine/text/TextLabel.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/table/SavedTable.h"
#include "poker/table/HandScriptEnd.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Gives each test its own table, built after the base set-up and deleted before the base
// tear-down, so the base fixture's surroundings exist for the table's whole life.
class TournamentTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        table_->SetUpTable();
    }
    void TearDown() override {
        delete table_;
        TableFixture::TearDown();
    }
    PlayerSeat* Seat(std::int32_t i) { return table_->GetSeat(i); }
    // Owned by the fixture. A test may delete it and assign a new one, as the end check does, but
    // must leave a valid or null pointer for TearDown. Seat reads it afresh on each call, so seats
    // should be fetched again after such a change.
    PokerTable* table_ = nullptr;
};

TEST_F(TournamentTest, ANewTableSeatsTheHumanAndSevenDifferentCharacters) {
    std::set<std::int32_t> characters;
    for (std::int32_t i = 0; i < 8; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(Seat(i)->GetKind(), kSeatComputer);
        EXPECT_EQ(Seat(i)->GetCash(), 1000);  // level 3: big bet 50
        characters.insert(Seat(i)->GetCharacterId());
    }
    // Seven ids were inserted, so a size of 7 proves that none repeats. The set is sorted, which
    // makes its first and last elements enough to bound all seven ids to 1 through 10.
    EXPECT_EQ(characters.size(), 7u);
    EXPECT_GE(*characters.begin(), 1);
    EXPECT_LE(*characters.rbegin(), 10);
    EXPECT_EQ(Seat(5)->GetKind(), kSeatHuman);
    EXPECT_EQ(Seat(5)->GetCharacterId(), 12);
    EXPECT_EQ(table_->GetGameType(), 12);
    EXPECT_EQ(table_->GetStakeLevel(), 3);
    EXPECT_EQ(CurrentTable(), table_);
    ASSERT_NE(table_->GetSeatButton(3), nullptr);
    EXPECT_EQ(table_->GetSeatButton(3)->GetLeft(), 545);
    EXPECT_EQ(table_->GetSeatButton(3)->GetTop(), 151);
    EXPECT_EQ(table_->GetSeatButton(3)->GetPriority(), 100);
}

TEST_F(TournamentTest, StartingSetsTheBuyInAsideAndLeavesTheHighestEmptySeatEmpty) {
    Seat(5)->SetCash(3000);
    // Seat 2 is emptied before a start whose last argument is 1. Afterwards seat 7 is the empty
    // one and seat 2 is occupied again, so the gap does not stay where it was.
    Seat(2)->SetKind(kSeatEmpty);
    table_->StartTournament(16, 1000, 1);
    EXPECT_EQ(table_->IsTournament(), 1);
    EXPECT_EQ(Seat(7)->GetKind(), kSeatEmpty);
    std::set<std::int32_t> characters;
    for (std::int32_t i = 0; i < 7; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(Seat(i)->GetKind(), kSeatComputer) << i;
        characters.insert(Seat(i)->GetCharacterId());
    }
    // Six computer seats remain once seats 5 and 7 are left out, and six distinct ids show that
    // refilling seat 2 did not duplicate a character.
    EXPECT_EQ(characters.size(), 6u);
    for (std::int32_t i = 0; i < 7; ++i) EXPECT_EQ(Seat(i)->GetCash(), 1000) << i;
    // Of the human's 3000, the buy-in of 1000 stays as cash and the other 2000 moves to the
    // reserve.
    EXPECT_EQ(Seat(5)->GetReserve(), 2000);
    EXPECT_STREQ(table_->GetTournamentLabel()->GetText(), "Tournament 0/16");
    EXPECT_TRUE(table_->GetTournamentLabel()->IsVisible());
    EXPECT_EQ(screens_.mode_, "Tournament");
    EXPECT_EQ(screens_.atm_, "disabled 2222");
    EXPECT_EQ(screens_.seatLooks_, "2222");
    // Twenty hands are counted against a limit of 16 to show that the label stops at 16/16.
    for (int i = 0; i < 20; ++i) table_->CountTournamentHand();
    EXPECT_STREQ(table_->GetTournamentLabel()->GetText(), "Tournament 16/16");
}

TEST_F(TournamentTest, TheEndWaitsForTheHandsOrTheLastSolventSeatAndPlaysOffTies) {
    table_->StartTournament(16, 1000, 0);
    // The end check returns -1 while play goes on, -2 for a tie, and otherwise the winning seat.
    // The -9 placed here is still in place after the tie, which shows that the out parameter is
    // written only once there is a winner.
    std::int32_t place = -9, cash = -9;
    EXPECT_EQ(table_->CheckTournamentEnd(place, cash), -1);
    for (int i = 0; i < 16; ++i) table_->CountTournamentHand();
    Seat(1)->SetCash(2500);
    Seat(6)->SetCash(2500);
    EXPECT_EQ(table_->CheckTournamentEnd(place, cash), -2);
    EXPECT_EQ(place, -9);
    EXPECT_EQ(table_->GetTournamentWinner(), -2);
    // A tie must leave no entry in the high score list, since no seat has won yet.
    EXPECT_FALSE(app_.Memory().Has("PokerHighScore_6_1_1"));
    // A richer seat after the tie wins.
    Seat(7)->SetCash(2600);
    // The tie is not final: with seat 7 at 2600 against the two seats at 2500, the same call now
    // names a winner and fills in place and cash.
    EXPECT_EQ(table_->CheckTournamentEnd(place, cash), 7);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(cash, 2600);
    // Before the hands are done, one seat left with money ends it too.
    delete table_;
    // The first table has already counted its 16 hands, so a new one is needed to show an end that
    // comes from money alone. Seat 3 then holds 8000, all eight buy-ins of 1000.
    table_ = new PokerTable;
    table_->SetUpTable();
    table_->StartTournament(16, 1000, 0);
    for (std::int32_t i = 0; i < 8; ++i) Seat(i)->SetCash(i == 3 ? 8000 : 0);
    EXPECT_EQ(table_->CheckTournamentEnd(place, cash), 3);
}

TEST_F(TournamentTest, StandingCountsTheRicherSeatsAndTheGapToTheRichest) {
    for (std::int32_t i = 0; i < 8; ++i) Seat(i)->SetCash(100 * (i + 1));
    // Seat 7 holds 800 and would be the richest, but an empty seat must not count. The highest
    // cash that matters is then seat 6's 700.
    Seat(7)->SetKind(kSeatEmpty);
    std::int32_t place = 0, behind = 0;
    table_->GetStanding(2, place, behind);
    // Seat 2 has 300, and seats 3 to 6 have more, so four richer seats make it fifth, 400 behind
    // the richest.
    EXPECT_EQ(place, 5);
    EXPECT_EQ(behind, 700 - 300);
    table_->GetStanding(6, place, behind);
    EXPECT_EQ(place, 1);
    // For the leader the gap is measured against the best of the others and turns negative: 600
    // less its own 700 gives -100.
    EXPECT_EQ(behind, 600 - 700);
    for (std::int32_t i = 0; i < 7; ++i) {
        if (i != 4) Seat(i)->SetKind(kSeatEmpty);
    }
    // With nobody else seated the best other cash counts as 0, so the gap is 0 less seat 4's 500.
    table_->GetStanding(4, place, behind);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(behind, -500);
}

TEST_F(TournamentTest, AwardingPaysTheWinnerAndTheEndGivesTheHumanTheMoneySetAside) {
    // These stakes are in force when the tournament starts, so they are the ones to come back at
    // its end. They are changed again after the start, since otherwise the checks for 7 and 2
    // would pass without any restoring.
    table_->SetStakeMultiplier(2);
    table_->SetStakeLevel(7);
    Seat(5)->SetCash(7000);
    // The roster keeps cents: this is 7000 dollars and 42 cents. The odd 42 cents, which the
    // table's whole dollars cannot express, must survive the update.
    tabletest::FakeRoster::cash_[0] = 700042;
    table_->StartTournament(16, 5000, 0);
    table_->SetStakeMultiplier(1);
    table_->SetStakeLevel(5);
    // 7000 less the buy-in of 5000.
    EXPECT_EQ(Seat(5)->GetReserve(), 2000);
    for (int i = 0; i < 16; ++i) table_->CountTournamentHand();
    Seat(5)->SetCash(9000);
    std::int32_t place = 0, cash = 0;
    ASSERT_EQ(table_->CheckTournamentEnd(place, cash), 5);
    table_->AwardTournament();
    EXPECT_EQ(table_->IsTournament(), 0);
    EXPECT_FALSE(table_->GetTournamentLabel()->IsVisible());
    // Cash plus the prize, then the reserve back.
    EXPECT_EQ(Seat(5)->GetCash(), 9000 + 5000 + 2000);
    EXPECT_EQ(Seat(5)->GetReserve(), 0);
    // The roster got the cash and reserve before the end, in the tournament's winnings.
    EXPECT_EQ(tabletest::FakeRoster::cash_[0], (14000 + 2000) * 100 + 42);
    EXPECT_EQ(tabletest::FakeRoster::lastCategory_, 0);
    EXPECT_EQ(table_->GetStakeLevel(), 7);
    EXPECT_EQ(table_->GetStakeMultiplier(), 2);
    EXPECT_EQ(screens_.atm_, "enabled 0110");
    for (std::int32_t i = 0; i < 8; ++i) {
        if (i != 5) {
            EXPECT_EQ(Seat(i)->GetKind(), kSeatComputer);
        }
    }
}

TEST_F(TournamentTest, HighScoresKeepFivePlacesInThePokerIni) {
    // The process id keeps test programs that run at the same time from sharing one file.
    const std::string path = "high_scores_" + std::to_string(::getpid()) + ".ini";
    std::remove(path.c_str());
    {
        std::ofstream ini(path);
        ini << "[Settings]\n";
        const int amounts[5] = {5000, 4000, 3000, 2000, 1000};
        const char* names[5] = {"Ann", "Bo", "Cy", "Di", "Ed"};
        // The keys end in game index, buy-in class and place. Game type 12 has index 6 and a
        // buy-in of 1000 has class 1, so 6_1 is the list this tournament writes to, with places
        // counted from 1.
        for (int p = 0; p < 5; ++p)
            ini << "PokerHighScore_6_1_" << p + 1 << "=" << amounts[p] << "\nPokerHighName_6_1_" << p + 1 << "=" << names[p]
                << "\n";
    }
    // A name without a folder would lie in the Windows folder.
    IniSettingsStore ini((".\\" + path).c_str(), "Settings");
    // The table now reads and writes the file. The earlier store is kept and put back at the end,
    // because ini is a local and the fixture's tear-down runs after it is gone.
    SettingsStore* memory = app_.SwapSettings(&ini);
    table_->StartTournament(16, 1000, 0);
    Seat(5)->SetCash(3000);
    // An equal amount stays ahead: place 4; the old fifth drops out.
    EXPECT_EQ(table_->RecordHighScore(5), 4);
    // The list now ends at 2000, so 999 earns no place, which is reported as 0.
    Seat(2)->SetCash(999);
    EXPECT_EQ(table_->RecordHighScore(2), 0);
    table_->ShowHighScores(6, 1);
    EXPECT_EQ(screens_.highScores_,
              "5 Card Draw / $1,000 Tournament | Ann $5,000 | Bo $4,000 | Cy $3,000 | Player $3,000 | Di $2,000");
    // Seat 1 carries a character's name.
    Seat(1)->SetCash(6000);
    EXPECT_EQ(table_->RecordHighScore(1), 1);
    char name[16];
    ini.GetString("PokerHighName_6_1_1", "", name, sizeof name);
    EXPECT_STREQ(name, table_->GetSeat(1)->GetNameLabel()->GetText());
    // The 6000 at the top pushed the others down one place: 6000, 5000, 4000, 3000, 3000. Fifth is
    // now the human's 3000, and Di's 2000 has dropped out.
    EXPECT_EQ(ini.GetInt("PokerHighScore_6_1_5", -1), 3000);
    // Other games and buy-ins keep none.
    table_->SetGameType(5);
    EXPECT_EQ(table_->RecordHighScore(1), 0);
    table_->ShowHighScores(10, 6);
    EXPECT_NE(screens_.highScores_.find("Dealer's Choice / $500,000 Tournament | Empty $0"), std::string::npos);
    table_->ShowHighScores(6, 1);
    // This call and the next name no list. The expected text is that of the list shown last, 6 and
    // 1, even though the game type is 5 by now.
    table_->ClearHighScores();
    table_->ShowCurrentHighScores();
    EXPECT_EQ(screens_.highScores_, "5 Card Draw / $1,000 Tournament | Empty $0 | Empty $0 | Empty $0 | Empty $0 | Empty $0");
    app_.SwapSettings(memory);
    std::remove(path.c_str());
}

// Sixty consecutive commands from 46011 cover ten games with six buy-in classes each. The offset
// divided by 6 gives the game and the remainder the class, both counted from 1: 46022 has offset
// 11, so game 2 and class 6. The ids just outside the range are refused.
TEST(HighScoreLists, CommandsGameIndicesAndBuyInClasses) {
    std::int32_t game = 0, buyInClass = 0;
    ASSERT_TRUE(PokerTable::HighScoreListOfCommand(46011, game, buyInClass));
    EXPECT_EQ(game, 1);
    EXPECT_EQ(buyInClass, 1);
    ASSERT_TRUE(PokerTable::HighScoreListOfCommand(46070, game, buyInClass));
    EXPECT_EQ(game, 10);
    EXPECT_EQ(buyInClass, 6);
    ASSERT_TRUE(PokerTable::HighScoreListOfCommand(46022, game, buyInClass));
    EXPECT_EQ(game, 2);
    EXPECT_EQ(buyInClass, 6);
    EXPECT_FALSE(PokerTable::HighScoreListOfCommand(46010, game, buyInClass));
    EXPECT_FALSE(PokerTable::HighScoreListOfCommand(46071, game, buyInClass));
    const std::int32_t games[] = {7, 8, 9, 10, 11, 12, 20, 21, 18, 23};
    for (std::int32_t g = 0; g < 10; ++g) EXPECT_EQ(PokerTable::HighScoreGameIndex(games[g]), g + 1);
    // Index 0 means that a game type has no high score list.
    for (std::int32_t other : {0, 5, 13, 22, -1}) EXPECT_EQ(PokerTable::HighScoreGameIndex(other), 0);
    const std::int32_t buyIns[] = {1000, 5000, 25000, 50000, 100000, 500000};
    for (std::int32_t c = 0; c < 6; ++c) EXPECT_EQ(PokerTable::BuyInClass(buyIns[c]), c + 1);
    // Only the exact buy-ins have a class; 2000 is not rounded to a neighbour.
    EXPECT_EQ(PokerTable::BuyInClass(2000), 0);
}

}  // namespace

namespace {

// Records which observer forgot which seat.
struct ForgettingPlayers : StandInComputerPlayers {
    // Writes the observer first, so "4>0" means that seat 4 forgets seat 0.
    void ForgetSeat(PlayerSeat& observer, std::int32_t observed) override {
        forgotten_.push_back(std::to_string(observer.GetSeatNumber()) + ">" + std::to_string(observed));
    }
    std::vector<std::string> forgotten_;
};

TEST_F(TournamentTest, ResettingTheHandHidesWhatTheSeatsShowAndEmptiesTheirCards) {
    PlayerSeat* seat = Seat(2);
    // Everything that the reset should hide is put on show first, as the checks for hidden items
    // would otherwise pass on a table that never showed them.
    for (int p = 0; p < 3; ++p) seat->GetHandList()->PushFront(table_->GetDeck()->CardAt(p));
    table_->GetBoard()->GetHandList()->PushFront(table_->GetDeck()->CardAt(9));
    seat->LayOutHand();
    seat->ShowWinMarker();
    seat->ShowSplitMarker(2);
    seat->ShowSecondWinMarker();
    seat->ShowDrawHandValue(HandValue());
    seat->ShowHandValue(HandValue());
    seat->ShowActionBubble(3, 0);
    table_->GetPotLabel()->Show();
    table_->SetVariant(12);
    table_->ShowGameName();
    table_->ResetHand(0);
    EXPECT_FALSE(seat->GetWinMarker()->IsVisible() || seat->GetSplitMarker()->IsVisible() ||
                 seat->GetSecondWinMarker()->IsVisible() || seat->GetHandLabel()->IsVisible() ||
                 seat->GetValueLabel()->IsVisible() || seat->GetActionLine1()->IsVisible());
    // Card 0 was in the seat's hand. The reset hides its sprite and empties the list, while the
    // card itself can still be fetched from the deck.
    EXPECT_FALSE(table_->GetDeck()->CardAt(0)->GetSprite()->IsVisible());
    EXPECT_EQ(seat->GetHandList()->Count(), 0);
    EXPECT_EQ(table_->GetBoard()->GetHandList()->Count(), 0);
    EXPECT_TRUE(table_->GetPotLabel()->IsVisible());
    EXPECT_TRUE(table_->GetGameNameLabel()->IsVisible());
    // The argument decides about the pot and the game name: 0 left both visible above, 1 hides
    // them too.
    table_->ResetHand(1);
    EXPECT_FALSE(table_->GetPotLabel()->IsVisible());
    EXPECT_FALSE(table_->GetGameNameLabel()->IsVisible());
}

TEST_F(TournamentTest, AnOccupantChangeHidesTheSeatAndForgetsItBothWays) {
    ForgettingPlayers players;
    SetComputerPlayers(&players);
    Seat(4)->Show();
    table_->ClearSeatMemories(4);
    // The observer is a local, so the global pointer to it is cleared before the test ends.
    SetComputerPlayers(nullptr);
    EXPECT_FALSE(Seat(4)->GetNameplate()->IsVisible());
    // Eight seats in two directions make 16 entries, including "4>4" twice. They alternate by
    // seat: for seat 3, entry 6 is "4>3" and entry 7 is "3>4".
    ASSERT_EQ(players.forgotten_.size(), 16u);
    for (std::int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(players.forgotten_[2 * i], "4>" + std::to_string(i));
        EXPECT_EQ(players.forgotten_[2 * i + 1], std::to_string(i) + ">4");
    }
}

}  // namespace

namespace {

// The record a leaving player takes along: every field from the table as it stands, the opponent
// blocks copied (not shared), empty seats left zero, a running tournament with its saved stakes.
TEST_F(TournamentTest, TheSavedTableHoldsTheTableSeatsAndARunningTournament) {
    table_->SetStakeMultiplier(2);
    table_->SetStakeLevel(5);
    Seat(5)->SetCash(3000);
    table_->StartTournament(16, 1000, 1);
    table_->CountTournamentHand();
    table_->CountTournamentHand();
    // The four positions get different values, so a record that mixed up two fields would fail.
    table_->SetDealerSeat(3);
    table_->SetHomePosition(4);
    table_->SetCasinoPosition(6);
    table_->SetFirstDealer(2);
    Seat(1)->SetReserve(250);
    // Marking the first and last byte catches a copy that starts late or stops short.
    Seat(1)->GetOpponentRecord()[0] = 0x5A;
    Seat(1)->GetOpponentRecord()[PlayerSeat::kOpponentRecordSize - 1] = 0xA5;

    // The caller owns the returned record; the unique_ptr frees it.
    std::unique_ptr<SavedTable> saved(table_->BuildSavedTable());
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->playerName_, "Player");
    EXPECT_EQ(saved->gameType_, table_->GetGameType());
    EXPECT_EQ(saved->stakeLevel_, table_->GetStakeLevel());
    EXPECT_EQ(saved->stakesMultiplier_, table_->GetStakeMultiplier());
    for (std::int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const PlayerSeat* seat = Seat(i);
        EXPECT_EQ(saved->seatKind_[i], seat->GetKind());
        if (seat->GetKind() == kSeatEmpty) {
            EXPECT_EQ(saved->characterId_[i], 0);
            EXPECT_EQ(saved->cash_[i], 0);
            continue;
        }
        EXPECT_EQ(saved->characterId_[i], seat->GetCharacterId());
        EXPECT_EQ(saved->cash_[i], seat->GetCash());
        EXPECT_EQ(saved->reserve_[i], seat->GetReserve());
        EXPECT_EQ(std::memcmp(saved->block_[i], seat->GetOpponentRecord(), SavedTable::kBlockSize), 0);
        EXPECT_NE(static_cast<const void*>(saved->block_[i]), static_cast<const void*>(seat->GetOpponentRecord()));
    }
    // Makes sure that the loop's branch for an empty seat really ran.
    EXPECT_EQ(saved->seatKind_[7], kSeatEmpty);
    EXPECT_EQ(saved->block_[1][0], 0x5A);
    EXPECT_EQ(saved->block_[1][SavedTable::kBlockSize - 1], 0xA5);
    EXPECT_EQ(saved->reserve_[1], 250);
    EXPECT_EQ(saved->buttonSeat_, 3);
    EXPECT_EQ(saved->homePosition_, 4);
    EXPECT_EQ(saved->casinoPosition_, 6);
    EXPECT_EQ(saved->firstDealer_, 2);
    EXPECT_EQ(saved->tournament_, 1);
    EXPECT_EQ(saved->handsPlayed_, 2);
    EXPECT_EQ(saved->hands_, 16);
    EXPECT_EQ(saved->buyIn_, 1000);
    EXPECT_EQ(saved->savedStakeLevel_, 5);
    EXPECT_EQ(saved->savedMultiplier_, 2);
    EXPECT_TRUE(saved->IsValid());
}

}  // namespace

namespace {

// The tournament's end in the human's record: won adds the buy-in to his winnings, lost only counts.
TEST_F(TournamentTest, TheResultCountsTheTournamentInTheCurrentPlayersRecord) {
    struct Row {
        std::int32_t winner;
        const char* log;
    };
    for (const Row& row : {Row{5, "win 0 5000 0;count 0 1 0;"}, Row{2, "count 0 0 0;"}}) {
        SCOPED_TRACE(row.winner);
        // The previous row settled its tournament and may have paid the human, so each row starts
        // from the same cash and a new tournament.
        Seat(5)->SetCash(7000);
        table_->StartTournament(16, 5000, 0);
        // Cleared after the start, so that only what the result itself logs is compared.
        tabletest::FakeRoster::tournamentLog_.clear();
        ShowTournamentResult(*table_, row.winner, 2, 9000, nullptr);
        EXPECT_EQ(tabletest::FakeRoster::tournamentLog_, row.log);
        EXPECT_EQ(table_->IsTournament(), 0);  // no panel here: settled at once
    }
}

}  // namespace
