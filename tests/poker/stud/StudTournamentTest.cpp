// The end of a tournament at a stud table.
#include "tests/poker/stud/StudScriptSupport.h"

namespace {

using namespace studtest;

// A human wins the tournament at a table without a computer: nobody is drawn to comment (the
// draw of a computer seat would never end) and the result panel closes the hand.
TEST_F(StudScriptTest, AHumanWinningATournamentWithNoComputerAtTheTableEndsTheHand) {
    Game(10);
    Seat(0, kSeatHuman, 5000);
    Seat(1, kSeatHuman, 5000);
    table_->StartTournament(1, 1000, 0);
    for (std::int32_t s = 2; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
    Button(1);
    Stack({{S(12), H(12), K(12), D(12), S(10), H(10), K(10)}, {S(11), H(11), K(5), D(9), S(9), H(6), K(6)}});
    panels_.awardTournament = false;  // so that the table's money stays where the hand left it
    ASSERT_TRUE(PlayHand(nullptr, 20000));
    EXPECT_EQ(table_->GetTournamentWinner(), 0);
    EXPECT_EQ(panels_.tournamentResults, 1);
}

}  // namespace
