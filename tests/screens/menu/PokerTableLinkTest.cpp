#include <gtest/gtest.h>

#include "screens/menu/MenuCommands.h"
#include "screens/menu/TableLink.h"
#include "tests/poker/table/TableTestSupport.h"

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
    table_->SetHandOver();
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
    EXPECT_EQ(3, CurrentTableLink()->UnseatHuman());
    EXPECT_EQ(kSeatEmpty, table_->GetSeat(3)->GetKind());
    EXPECT_EQ(-1, CurrentTableLink()->FirstHumanSeatCash());
}

}  // namespace
