/*
 * Runs menu commands and the table link against a real PokerTable, then carries a saved table
 * through the roster's files and back. The fixture creates the table, makes it current and gives
 * it seats, and no link is installed, so CurrentTableLink has to reach that table by itself. One
 * test reads the results of commands from the table's own getters. The other compares the bytes of
 * the saved table before writing, in the side file and after loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "poker/table/SavedTable.h"
#include "screens/menu/MenuCommands.h"
#include "screens/menu/TableLink.h"
#include "screens/records/PlayerRoster.h"
#include "tests/poker/table/TableTestSupport.h"
#include "tests/screens/records/RosterTestSupport.h"

namespace {

// Without a link of the table room's own, the commands reach the one PokerTable directly.
class PokerTableLinkTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->MakeSeats();
    }
    // The seats are emptied while the table still exists, and the base fixture is torn down last,
    // after the current table pointer has been cleared.
    void TearDown() override {
        for (std::int32_t i = 0; i < 8; ++i) table_->GetSeat(i)->SetKind(kSeatEmpty);
        delete table_;
        SetCurrentTable(nullptr);
        TableFixture::TearDown();
    }
    PokerTable* table_ = nullptr;
};

TEST_F(PokerTableLinkTest, StakesAndGamesReachTheTable) {
    ASSERT_NE(nullptr, CurrentTableLink());
    // Stake and game changes are refused while a hand is running, so the hand is ended first.
    table_->SetHandOver();
    // One answer is enough: 47007 asks for confirmation, while the multiplier and game commands
    // after it ask nothing.
    PlatformInjectInput("answer ok");
    OnMenuCommand(nullptr, 47007);
    EXPECT_EQ(7, table_->GetStakeLevel());
    EXPECT_EQ(1, table_->GetStakeMultiplier());
    OnMenuCommand(nullptr, 48017);
    EXPECT_EQ(3, table_->GetStakeMultiplier());
    OnMenuCommand(nullptr, 44165);
    EXPECT_EQ(16, table_->GetGameType());

    table_->GetSeat(3)->SetKind(kSeatHuman);
    table_->GetSeat(3)->SetCash(420);
    EXPECT_EQ(420, CurrentTableLink()->FirstHumanSeatCash());
    // UnseatHuman returns the index of the seat it emptied. After that no human is left, and
    // FirstHumanSeatCash reports this as -1, which cannot be mistaken for a player with 0 cash.
    EXPECT_EQ(3, CurrentTableLink()->UnseatHuman());
    EXPECT_EQ(kSeatEmpty, table_->GetSeat(3)->GetKind());
    EXPECT_EQ(-1, CurrentTableLink()->FirstHumanSeatCash());
}

// Leaving with the game saved: the table's record goes through the roster into the side file
// and comes back whole.
TEST_F(PokerTableLinkTest, TheSavedTableGoesThroughTheRosterSideFileAndBack) {
    // The roster knows saved games only through these three functions. The pointer is global, so
    // it is set back to null at the end of the test.
    static const SavedGameFormat kFormat = {SavedTablePlayerName, WriteSavedTable, ReadSavedTable};
    SetSavedGameFormat(&kFormat);
    manager_->SetCurrentPlayer(0, "Alice");
    // Two seats of different kinds, an opponent record byte, the dealer, the game and the stake
    // level get distinct values, so a field lost or swapped on the way shows up in the byte
    // comparison.
    table_->GetSeat(5)->SetKind(kSeatHuman);
    table_->GetSeat(5)->SetCharacterId(12);
    table_->GetSeat(5)->SetCash(1250);
    table_->GetSeat(2)->SetKind(kSeatComputer);
    table_->GetSeat(2)->SetCharacterId(4);
    table_->GetSeat(2)->SetCash(900);
    table_->GetSeat(2)->GetOpponentRecord()[17] = 0x33;
    table_->SetDealerSeat(2);
    table_->SetGameType(12);
    table_->SetStakeLevel(3);

    // BuildSavedTable hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<SavedTable> saved(static_cast<SavedTable*>(CurrentTableLink()->BuildSavedTable()));
    ASSERT_NE(nullptr, saved);
    ASSERT_TRUE(saved->IsValid());
    std::uint8_t expected[SavedTable::kFileSize];
    saved->WriteTo(expected);

    rostertest::ScratchFolder dir;
    {
        // The first roster lives only in this block, so the second one below can get the game from
        // nowhere but the files.
        PlayerRoster roster(dir.Folder().c_str());
        const std::int16_t player = roster.AddPlayer("Alice", 1);
        ASSERT_GE(player, 0);
        EXPECT_EQ(kRosterOk, roster.SaveWithSavedGame(player, saved.get()));
    }
    const std::vector<std::uint8_t> side = dir.Read("Alice1.KPS");
    // The side file is the four-byte tag followed by the 30206 bytes of the table record, with
    // nothing after them.
    ASSERT_EQ(4u + 30206u, side.size());
    EXPECT_EQ(0, std::memcmp(side.data(), "KPKS", 4));
    EXPECT_EQ(0, std::memcmp(side.data() + 4, expected, sizeof expected));

    PlayerRoster again(dir.Folder().c_str());
    ASSERT_EQ(kRosterOk, again.LoadAll());
    // The taken game belongs to the caller, who deletes it through the EngineObject base.
    std::unique_ptr<EngineObject> taken(again.TakeSavedGame(again.FindPlayer("Alice")));
    ASSERT_NE(nullptr, taken);
    std::uint8_t back[SavedTable::kFileSize];
    static_cast<SavedTable*>(taken.get())->WriteTo(back);
    EXPECT_EQ(0, std::memcmp(back, expected, sizeof back));
    SetSavedGameFormat(nullptr);
}

}  // namespace
