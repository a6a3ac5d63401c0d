/*
 * Runs the table-level draw and lowball decisions against a real PokerTable and its betting round.
 * Actions are checked first with no bet to face, then after a bet, and last the discard flags.
 */
#include "opponents/draw/TableDrawDecisions.h"

#include "opponents/draw/DrawDecisions.h"
#include "poker/table/PokerTable.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class TableDrawTest : public tabletest::TableFixture {};

// The table's current seat decides with the table's betting round: only legal moves, and the
// current seat no longer set once the call is over.
TEST_F(TableDrawTest, DecisionsAreLegalForTheTablesRound) {
    PokerTable table;
    SetCurrentTable(&table);
    BettingRound& round = table.GetBettingRound();
    ASSERT_TRUE(round.StartHand(3));
    round.StartBettingRound(0, 3);
    table.SetCurrentSeat(0);
    // Repeated so that a choice that varies between calls has more chances to show an illegal
    // move.
    for (int i = 0; i < 20; ++i) {
        const BetAction a = DecideTableDrawAction(1, 3, 3, 1 + i % 3);
        EXPECT_TRUE(a == ACTION_CHECK || a == ACTION_BET) << a;
        const BetAction l = DecideTableLowballAction(0, 3, 3);
        EXPECT_TRUE(l == ACTION_CHECK || l == ACTION_BET) << l;
    }
    EXPECT_EQ(CurrentDrawSeat(), nullptr);
    // From here the seat faces a bet, so checking and opening are both ruled out.
    round.Bet(5);
    for (int i = 0; i < 20; ++i) {
        const BetAction a = DecideTableDrawAction(0, 3, 3, 1);
        EXPECT_NE(a, ACTION_CHECK);
        EXPECT_NE(a, ACTION_BET);
    }
    std::int32_t flags[5] = {7, 7, 7, 7, 7};
    ChooseTableDrawDiscards(flags, 3);
    for (std::int32_t f : flags) EXPECT_TRUE(f == 0 || f == 1);
    ChooseTableLowballDiscards(flags, 3);
    for (std::int32_t f : flags) EXPECT_TRUE(f == 0 || f == 1);
    round.FreeArrays();
    // The table is a local, so it must stop being current before it goes out of scope.
    SetCurrentTable(nullptr);
}

}  // namespace
