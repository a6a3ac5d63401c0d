/*
 * Checks how a PokerTable takes over a saved record, which settings it reads and writes back, how
 * its seats fill on a network, and how Dealer's Choice settles the next game. A record goes to the
 * roster or the manager before the table is constructed; the constructor accepts or drops it, and
 * SetUpTable applies an accepted one and deletes it. The table's destructor writes settings, so
 * the moment a table is deleted matters to whatever is stored next. Network sessions and the
 * random hook are globals, and they are cleared after the table that used them is gone.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/settings/Random.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "poker/table/NetworkSeats.h"
#include "tests/poker/table/FakeNetworkGame.h"
#include "poker/table/SavedTable.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// A valid record of "Player": the human at seat 5 with $800 cash and $200 in reserve.
SavedTable* Record(const char* name = "Player") {
    // Tests pass the pointer on to the roster or the manager and do not delete it themselves.
    auto* record = new SavedTable;
    std::snprintf(record->playerName_, sizeof record->playerName_, "%s", name);
    record->gameType_ = 10;
    record->stakeLevel_ = 5;
    record->stakesMultiplier_ = 2;
    for (int i = 0; i < 8; ++i) {
        // One human, one empty seat and six computers. The computers' ids are the seat number plus
        // one, so they run from 1 to 8 and stay within the valid range.
        record->seatKind_[i] = i == 5 ? kSeatHuman : (i == 2 ? kSeatEmpty : kSeatComputer);
        record->characterId_[i] = i == 5 ? 12 : (i == 2 ? 0 : i + 1);
        record->cash_[i] = i == 2 ? 0 : 500 + i;
        // Marks the first and the last byte of each 3752-byte block.
        record->block_[i][0] = static_cast<std::uint8_t>(i + 1);
        record->block_[i][3751] = 0xA5;
    }
    record->cash_[5] = 800;
    record->reserve_[5] = 200;
    record->buttonSeat_ = 3;
    record->homePosition_ = 4;
    record->casinoPosition_ = 6;
    record->firstDealer_ = 1;
    return record;
}

class ResumeTest : public tabletest::TableFixture {
protected:
    // The table goes before the hook and before the base fixture, which provides the manager and
    // settings it was built on.
    void TearDown() override {
        delete table_;
        table_ = nullptr;
        SetRandomHookForTesting(nullptr);
        TableFixture::TearDown();
    }
    // A table built after the record went to the roster (or, with fromManager, the manager).
    bool Resumes(SavedTable* record, bool fromManager = false, bool fromAtm = false) {
        if (fromManager) {
            manager_->SetTableSnapshot(record);
            manager_->SetSnapshotFromAtm(fromAtm);
        } else {
            tabletest::FakeRoster::savedGame_ = record;
        }
        // The old table is deleted before the new one is built, so two never exist together and
        // the old one's settings are written before the new one reads them. On the first call the
        // pointer is null and the delete does nothing.
        delete table_;
        table_ = new PokerTable;
        // Tells only that the constructor kept the record; seats and money stay unapplied until
        // SetUpTable.
        return table_->GetResumedTable() != nullptr;
    }
    SettingsStore* Settings() { return app_.Settings(); }
    PokerTable* table_ = nullptr;
};

TEST_F(ResumeTest, TheRostersRecordIsKeptForTheSamePlayerWithTheSameMoney) {
    // The roster counts in cents while the record holds whole dollars. The 99 cents drop out,
    // leaving 1000, which equals the human's 800 cash plus 200 reserve.
    tabletest::FakeRoster::cash_[0] = 100099;  // $1,000.99
    const struct {
        const char* what;
        std::function<void(SavedTable&)> change;
        bool kept;
    } cases[] = {
        {"as saved", [](SavedTable&) {}, true},
        {"the name in another case", [](SavedTable& r) { std::strcpy(r.playerName_, "PLAYER"); }, true},
        {"another player", [](SavedTable& r) { std::strcpy(r.playerName_, "Playe"); }, false},
        {"money spent elsewhere", [](SavedTable& r) { r.reserve_[5] = 150; }, false},
        {"no human seat, any money", [](SavedTable& r) { r.seatKind_[5] = kSeatComputer; r.cash_[5] = 1; }, true},
        {"the last human seat counts", [](SavedTable& r) { r.seatKind_[7] = kSeatHuman; }, false},
        {"type out of range", [](SavedTable& r) { r.gameType_ = 24; }, false},
        {"kind out of range", [](SavedTable& r) { r.seatKind_[1] = 3; }, false},
        {"id out of range", [](SavedTable& r) { r.characterId_[1] = 13; }, false},
        {"button out of range", [](SavedTable& r) { r.buttonSeat_ = 8; }, false},
        {"position out of range", [](SavedTable& r) { r.casinoPosition_ = -2; }, false},
        {"multiplier out of range", [](SavedTable& r) { r.stakesMultiplier_ = 5; }, false},
        {"tournament past its hands", [](SavedTable& r) { r.tournament_ = 1; r.hands_ = 16; r.handsPlayed_ = 17; r.buyIn_ = 1000; r.savedStakeLevel_ = 3; r.savedMultiplier_ = 1; }, false},
        {"unknown buy-in", [](SavedTable& r) { r.tournament_ = 1; r.hands_ = 16; r.buyIn_ = 2000; r.savedStakeLevel_ = 3; r.savedMultiplier_ = 1; }, false},
    };
    // Each case changes an otherwise valid record. With the reserve at 150 the total is 950
    // instead of 1000, so the record is dropped. A second human at seat 7 has 507 and no reserve,
    // which does not match either, though seat 5 still would. Without a human seat there is no
    // money to compare. The two tournament cases also fill in valid saved stakes, so the hands
    // played or the buy-in alone is at fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, since the previous one was handed over.
        SavedTable* record = Record();
        c.change(*record);
        EXPECT_EQ(Resumes(record), c.kept);
    }
}

TEST_F(ResumeTest, TheManagersTableIsTakenOverAndTheAtmRuleSquaresTheCash) {
    tabletest::FakeRoster::cash_[0] = 250050;  // $2,500.50 after the ATM
    // Kept without the ATM flag, whatever the money.
    EXPECT_TRUE(Resumes(Record(), true, false));
    // The manager lets go of the record once a table has taken it, so the next table cannot pick
    // it up again.
    EXPECT_EQ(manager_->GetTableSnapshot(), nullptr);
    // Without the flag the record's own 800 stays, although the roster now holds 2500.
    EXPECT_EQ(table_->GetResumedTable()->cash_[5], 800);
    // Back from the ATM: the human's cash becomes the roster's, kept only without a reserve.
    SavedTable* record = Record();
    // With no reserve, the cash alone can equal the roster's 2500 once it has been replaced.
    record->reserve_[5] = 0;
    EXPECT_TRUE(Resumes(record, true, true));
    EXPECT_FALSE(manager_->SnapshotFromAtm());
    EXPECT_EQ(table_->GetResumedTable()->cash_[5], 2500);
    // The standard record has a reserve of 200, and 2500 + 200 = 2700 is more than the roster
    // holds.
    EXPECT_FALSE(Resumes(Record(), true, true));
    // A refusal clears the flag and the snapshot as well, so one visit to the ATM affects one
    // table.
    EXPECT_FALSE(manager_->SnapshotFromAtm());
    EXPECT_EQ(manager_->GetTableSnapshot(), nullptr);
    // A bad field is dropped here too.
    record = Record();
    // Level 11 is one past the highest valid level, 10.
    record->stakeLevel_ = 11;
    EXPECT_FALSE(Resumes(record, true, false));
}

TEST_F(ResumeTest, ABuiltRecordThroughTheFileResumesSeatsMoneyModelsButtonAndTournament) {
    {
        // The inner scope destroys the first table before the second is built; only the record
        // read back from the bytes carries over.
        PokerTable first;
        first.SetUpTable();
        first.StartTournament(16, 5000, 1);
        // Two counted hands out of 16, which the label of the resumed table must show as 2/16.
        first.CountTournamentHand();
        first.CountTournamentHand();
        first.SetDealerSeat(6);
        first.SetHomePosition(2);
        first.SetCasinoPosition(4);
        first.SetFirstDealer(7);
        for (int i = 0; i < 8; ++i) {
            PlayerSeat* seat = first.GetSeat(i);
            if (seat->GetKind() == kSeatEmpty) continue;
            // A different amount for each seat, 4060 at seat 6 for instance, so that seats swapped
            // on the way would show.
            seat->SetCash(4000 + 10 * i);
            // Byte 100 of the opponent record carries the seat number in the same way, 0x33 for
            // seat 3.
            seat->GetOpponentRecord()[100] = static_cast<std::uint8_t>(0x30 + i);
        }
        // BuildSavedTable returns an object the caller owns.
        std::unique_ptr<SavedTable> built(first.BuildSavedTable());
        std::uint8_t bytes[SavedTable::kFileSize];
        built->WriteTo(bytes);
        // A raw pointer, because the manager and then the second table take this record over.
        auto* read = new SavedTable;
        ASSERT_EQ(read->ReadFrom(bytes, sizeof bytes), 1);
        manager_->SetTableSnapshot(read);
        // The current table is unset while the first one still exists, so nothing refers to it
        // once the scope ends.
        SetCurrentTable(nullptr);
    }
    // Drops what the first table reported to the screens; the mode and ATM texts checked at the
    // end must come from the second.
    screens_.mode_.clear();
    screens_.atm_.clear();
    table_ = new PokerTable;
    ASSERT_NE(table_->GetResumedTable(), nullptr);
    table_->SetUpTable();
    EXPECT_EQ(table_->GetResumedTable(), nullptr);  // applied and deleted
    EXPECT_EQ(table_->GetDealerSeat(), 6);
    EXPECT_EQ(table_->GetHomePosition(), 2);
    EXPECT_EQ(table_->GetCasinoPosition(), 4);
    EXPECT_EQ(table_->GetFirstDealer(), 7);
    EXPECT_EQ(table_->GetGameType(), 12);
    int empty = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        PlayerSeat* seat = table_->GetSeat(i);
        if (seat->GetKind() == kSeatEmpty) {
            ++empty;
            // An empty seat has no character after resuming, and its money and record are not
            // compared.
            EXPECT_EQ(seat->GetCharacterId(), -1);
            continue;
        }
        EXPECT_EQ(seat->GetCash(), 4000 + 10 * i);
        EXPECT_EQ(seat->GetOpponentRecord()[100], 0x30 + i);
        EXPECT_NE(seat->GetHandList(), nullptr);
    }
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(table_->GetSeat(5)->GetKind(), kSeatHuman);
    EXPECT_EQ(table_->GetSeat(5)->GetReserve(), -5000);  // the roster held no money for the buy-in
    EXPECT_EQ(table_->IsTournament(), 1);
    EXPECT_EQ(table_->GetTournamentHandsPlayed(), 2);
    EXPECT_EQ(table_->GetTournamentHands(), 16);
    EXPECT_EQ(table_->GetTournamentBuyIn(), 5000);
    EXPECT_STREQ(table_->GetTournamentLabel()->GetText(), "Tournament 2/16");
    EXPECT_TRUE(table_->GetTournamentLabel()->IsVisible());
    // Resuming has to switch the screens to tournament play as well, not just restore the
    // counters.
    EXPECT_EQ(screens_.mode_, "Tournament");
    EXPECT_EQ(screens_.atm_, "disabled 2222");
}

TEST_F(ResumeTest, SetUpClampsTheSettingsItReads) {
    const struct {
        const char* key;
        std::int32_t value;
        std::function<std::int32_t(PokerTable&)> read;
        std::int32_t expected;
    } cases[] = {
        {"FavoritePoker", -1, [](PokerTable& t) { return t.GetGameType(); }, 12},
        {"FavoritePoker", 22, [](PokerTable& t) { return t.GetGameType(); }, 12},
        {"FavoritePoker", 24, [](PokerTable& t) { return t.GetGameType(); }, 12},
        {"FavoritePoker", 23, [](PokerTable& t) { return t.GetGameType(); }, 23},
        {"FavoritePoker", 0, [](PokerTable& t) { return t.GetGameType(); }, 0},
        {"FavoritePokerTable", 0, [](PokerTable& t) { return t.GetStakeLevel(); }, 3},
        {"FavoritePokerTable", 4, [](PokerTable& t) { return t.GetStakeLevel(); }, 3},
        {"FavoritePokerTable", 11, [](PokerTable& t) { return t.GetStakeLevel(); }, 3},
        {"FavoritePokerTable", 10, [](PokerTable& t) { return t.GetStakeLevel(); }, 10},
        {"FavoritePokerTable", 7, [](PokerTable& t) { return t.GetStakeLevel(); }, 7},
        {"TutorialCharacter", 0, [](PokerTable& t) { return t.GetTutorialCharacter(); }, 5},
        {"TutorialCharacter", 11, [](PokerTable& t) { return t.GetTutorialCharacter(); }, 5},
        {"TutorialCharacter", 10, [](PokerTable& t) { return t.GetTutorialCharacter(); }, 10},
        {"CardBack", 2915, [](PokerTable&) { return CardSprite::GetCurrentBack(); }, 2910},
        {"CardBack", 2944, [](PokerTable&) { return CardSprite::GetCurrentBack(); }, 2944},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // A known back before each case, so that 2944 can come only from the settings.
        CardSprite::SetCurrentBack(2910);
        Settings()->PutInt(c.key, c.value);
        // A room of its own for each table, as the game builds one.
        Room* previous = room_;
        room_ = new Room;
        // The new room is installed before the old one is deleted, so the manager is not left
        // pointing at a deleted room.
        manager_->Install(room_);
        delete previous;
        auto* table = new PokerTable;
        // Values that cannot be used fall back to fixed ones: game type 22 lies inside 0 to 23 but
        // still becomes 12, level 4 becomes 3 although 3, 7 and 10 are accepted, and tutorial
        // character 11 becomes 5.
        table->SetUpTable();
        EXPECT_EQ(c.read(*table), c.expected);
        delete table;
        // The defaults go back after the delete, because the destructor stores the table's own
        // game, level, card back and tutorial character and would overwrite them.
        Settings()->PutInt("CardBack", 2910);
        Settings()->PutInt("FavoritePoker", 12);
        Settings()->PutInt("FavoritePokerTable", 3);
        Settings()->PutInt("TutorialCharacter", 5);
    }
    // Tutorial and hand values are never on together.
    Settings()->PutInt("TutorialMode", 1);
    // Both modes are switched on in the store before the constructor reads them; SetUpTable is not
    // needed for this rule.
    Settings()->PutInt("ShowHandsMode", 1);
    {
        PokerTable table;
        EXPECT_EQ(table.GetTutorialMode(), 1);
        EXPECT_EQ(table.GetShowHandsMode(), 0);
    }
    // The losing mode is switched off in the store too, not just in the table. The fallback of -1
    // would reveal a missing key.
    EXPECT_EQ(Settings()->GetInt("ShowHandsMode", -1), 0);

    // A resumed record's multiplier outside 1-4 and Pass the Trash.
    SavedTable* record = Record();
    // Multiplier 4 and type 22 both pass the constructor's check, so the record is kept.
    record->stakesMultiplier_ = 4;
    record->gameType_ = 22;
    // $1,000 matches the record's 800 + 200.
    tabletest::FakeRoster::cash_[0] = 100000;
    ASSERT_TRUE(Resumes(record));
    // Changed after the constructor's check, so SetUpTable's own check must catch it: 5 turns into
    // 1. Type 22 is likewise replaced by 12, while level 5 stays.
    table_->GetResumedTable()->stakesMultiplier_ = 5;
    table_->SetUpTable();
    EXPECT_EQ(table_->GetStakeMultiplier(), 1);
    EXPECT_EQ(table_->GetStakeLevel(), 5);
    EXPECT_EQ(table_->GetGameType(), 12);
}

TEST_F(ResumeTest, TheDestructorWritesTheTablesSettings) {
    {
        // The settings are written when this scope ends, so the values are read after it.
        PokerTable table;
        table.SetUpTable();
        table.SetGameType(20);
        table.SetStakeLevel(7);
        // The card back is shared by all card sprites and is not a field of the table, yet the
        // table's destructor saves it.
        CardSprite::SetCurrentBack(2932);
    }
    EXPECT_EQ(Settings()->GetInt("FavoritePoker", -1), 20);
    EXPECT_EQ(Settings()->GetInt("FavoritePokerTable", -1), 7);
    EXPECT_EQ(Settings()->GetInt("CardBack", -1), 2932);
    EXPECT_EQ(Settings()->GetInt("TutorialCharacter", -1), 5);
}

// Fixed answers for a network game: every seat starts with 7500, and changes to the own bankroll
// are dropped.
struct FixedNetworkSeats : NetworkSeats {
    std::int32_t GetStartingBankroll() override { return 7500; }
    std::int32_t GetOwnSeat() override { return 3; }
    void SetOwnBankroll(std::int32_t) override {}
    const char* GetPlayerName(std::int32_t) override { return ""; }
};

TEST_F(ResumeTest, ANetworkTableSeatsEightRemotePlayersAndIgnoresARecord) {
    tabletest::FakeSession session;
    FixedNetworkSeats seats;
    SetCurrentNetworkSession(&session);
    SetNetworkSeats(&seats);
    // Makes the record's money match, so it passes the constructor and SetUpTable is what ignores
    // it.
    tabletest::FakeRoster::cash_[0] = 100000;
    ASSERT_TRUE(Resumes(Record()));
    table_->SetUpTable();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table_->GetSeat(i)->GetKind(), kSeatRemote);
        EXPECT_EQ(table_->GetSeat(i)->GetCharacterId(), 12);
        EXPECT_EQ(table_->GetSeat(i)->GetCash(), 7500);
    }
    EXPECT_EQ(table_->IsTournament(), 0);
    // The session and the seats are locals of this test and are gone by the time TearDown runs, so
    // the table is deleted here while they still exist. The null keeps TearDown from deleting it
    // twice.
    delete table_;
    table_ = nullptr;
    SetNetworkSeats(nullptr);
    SetCurrentNetworkSession(nullptr);
}

TEST_F(ResumeTest, TheOwnNetworkSeatTakesTheSessionsBankroll) {
    tabletest::FakeSession session;
    tabletest::FakeNetworkGame game;
    SetCurrentNetworkSession(&session);
    SetNetworkGame(&game);
    table_ = new PokerTable;
    table_->SetUpTable();
    // Only the own seat, number 5 here, takes the bankroll of the session; the other seats keep
    // the common starting amount.
    EXPECT_EQ(7000, table_->GetSeat(5)->GetCash());
    EXPECT_EQ(5000, table_->GetSeat(4)->GetCash());
    // The seat follows its cash into the session's copy.
    table_->GetSeat(5)->AddCash(250);
    EXPECT_EQ(7250, game.ownBankroll_);
    // Another seat's money must not reach the session, so the copy stays at 7250.
    table_->GetSeat(4)->AddCash(250);
    EXPECT_EQ(7250, game.ownBankroll_);
    delete table_;
    table_ = nullptr;
    SetNetworkGame(nullptr);
    SetCurrentNetworkSession(nullptr);
}

// ---------------------------------------------------------------- Dealer's Choice

std::vector<std::int32_t> g_draws;
// Takes values from the front and gives 0 once they run out. A range below 1 uses up nothing.
std::int32_t Scripted(std::int32_t n) {
    if (n < 1 || g_draws.empty()) return 0;
    const std::int32_t v = g_draws.front();
    g_draws.erase(g_draws.begin());
    return v % n;
}

// Starts from a table set to type 23, where the dealer names each game.
class DealersChoiceTest : public ResumeTest {
protected:
    void SetUp() override {
        ResumeTest::SetUp();
        table_ = new PokerTable;
        table_->SetUpTable();
        table_->SetGameType(23);
        // Gives every seat money, so a test can take it away from chosen seats to make them unable
        // to pay.
        for (int i = 0; i < 8; ++i) table_->GetSeat(i)->SetCash(1000);
        table_->SetDealerSeat(0);
        // Installed last, so that setting up the table uses up no scripted draws.
        SetRandomHookForTesting(Scripted);
    }
};

TEST_F(DealersChoiceTest, AComputerDealerCallsFromItsRowByTheDraw) {
    const std::int32_t rows[10][3] = {{21, 13, 11}, {11, 10, 12}, {10, 15, 11}, {20, 21, 18}, {14, 16, 21},
                                      {7, 9, 8},    {12, 14, 13}, {18, 21, 13}, {16, 17, 19}, {20, 19, 8}};
    // Draws at the edges of each column.
    const struct {
        // Of ten possible draws, 0 to 4 choose the first column, 5 to 7 the second, and 8 and 9
        // the third. Character 3 with draw 7 thus calls the middle entry of its row, 15.
        std::int32_t draw, column;
    } draws[] = {{0, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {9, 2}};
    for (std::int32_t id = 1; id <= 10; ++id) {
        for (const auto& d : draws) {
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(d.draw));
            table_->GetSeat(1)->SetCharacterId(id);
            // The position moves on by one with each call, so it is set back to 0 to let seat 1
            // deal every time.
            table_->SetCasinoPosition(0);
            table_->SetDealerSeat(0);
            g_draws = {d.draw};
            EXPECT_EQ(table_->ChooseDealersGame(), 1);
            EXPECT_EQ(table_->GetPlayedGameType(), rows[id - 1][d.column]);
            EXPECT_EQ(table_->GetCasinoPosition(), 1);
            EXPECT_EQ(table_->GetDealerSeat(), 1);
        }
    }
    // Character 12 has no row of its own and calls type 12.
    table_->GetSeat(1)->SetCharacterId(12);
    table_->SetCasinoPosition(0);
    EXPECT_EQ(table_->ChooseDealersGame(), 1);
    EXPECT_EQ(table_->GetPlayedGameType(), 12);
}

TEST_F(DealersChoiceTest, WhoDealsFollowsTheCasinoPositionPastSeatsThatCannotPay) {
    // Seats 1 and 2 cannot pay: from 0 the deal goes to 3, and the button follows.
    table_->GetSeat(1)->SetCash(0);
    // An empty seat is passed over even though it still holds 1000.
    table_->GetSeat(2)->SetKind(kSeatEmpty);
    table_->SetCasinoPosition(0);
    EXPECT_EQ(table_->ChooseDealersGame(), 1);
    EXPECT_EQ(table_->GetCasinoPosition(), 3);
    EXPECT_EQ(table_->GetDealerSeat(), 3);
    // The hand state shows who takes part: 0 for the seat without money, 1 for one that can pay.
    EXPECT_EQ(table_->GetSeat(1)->GetHandState(), 0);
    EXPECT_EQ(table_->GetSeat(3)->GetHandState(), 1);
    // Unset, it starts from the first dealer, or from the button once the home position is set.
    table_->SetCasinoPosition(-1);
    table_->SetHomePosition(-1);
    // The search begins after the starting seat, so first dealer 6 gives 7, and further down
    // button 3 gives 4.
    table_->SetFirstDealer(6);
    table_->ChooseDealersGame();
    EXPECT_EQ(table_->GetCasinoPosition(), 7);
    table_->SetCasinoPosition(-1);
    table_->SetHomePosition(2);
    table_->SetDealerSeat(3);
    table_->ChooseDealersGame();
    EXPECT_EQ(table_->GetCasinoPosition(), 4);
}

TEST_F(DealersChoiceTest, TheHumanDealerChoosesOnThePanelAndOnePayerPlaysHoldem) {
    table_->SetCasinoPosition(4);
    screens_.calls_.clear();
    // 0 means the game is still open: the deal has reached the human at seat 5, and the panel must
    // supply the choice. 1 means a game is settled.
    EXPECT_EQ(table_->ChooseDealersGame(), 0);
    EXPECT_EQ(table_->GetDealerSeat(), 5);
    EXPECT_EQ(screens_.calls_, std::vector<std::string>{"open dealers choice"});

    // Leaves seat 6 as the only one with money.
    for (int i = 0; i < 8; ++i) table_->GetSeat(i)->SetCash(i == 6 ? 1000 : 0);
    // Sets another game first, so the 7 below must come from the call.
    table_->SetVariant(12);
    EXPECT_EQ(table_->ChooseDealersGame(), 1);
    EXPECT_EQ(table_->GetPlayedGameType(), 7);

    // Under a fixed game the rule for a single payer does not apply, and type 12 stays.
    table_->SetGameType(12);
    table_->SetVariant(12);
    EXPECT_EQ(table_->ChooseDealersGame(), 1);
    EXPECT_EQ(table_->GetPlayedGameType(), 12);
}

}  // namespace
