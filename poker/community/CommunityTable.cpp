/*
 * Answers questions about a community-card hand from the table's variant and the count of board
 * cards in play. LateRound chooses between the smaller and bigger limits for both bet functions.
 * BoardCards gathers the usable board, and HighValue joins it to a seat's hole cards for
 * evaluation. Nothing is stored between calls.
 */
#include "poker/community/CommunityTable.h"

#include "poker/players/ComputerPlayersService.h"

namespace community {

// Hold'em and Omaha turn late at four board cards, Criss Cross at three and Cincinnati at two. A
// Hold'em count of 3 still gives GetSmallBet; 4 gives GetBigBet.
bool LateRound(const PokerTable& table, std::int32_t boardCount) {
    switch (table.GetVariant()) {
        case kCincinnati: return boardCount > 1;
        case kCrissCross: return boardCount > 2;
        default: return boardCount > 3;
    }
}

std::int32_t FixedBet(const PokerTable& table, std::int32_t boardCount) {
    return LateRound(table, boardCount) ? table.GetBigBet() : table.GetSmallBet();
}

std::int32_t RoundMaximum(const PokerTable& table, std::int32_t boardCount) {
    return LateRound(table, boardCount) ? table.GetMaximumLaterRounds() : table.GetMaximumFirstRounds();
}

CardSet BoardCards(const PokerTable& table, std::int32_t boardCount) {
    const PlayerSeat* board = table.GetBoard();
    if (!board) return CardSet{};
    if (FaceUpBoard(table)) return board->GetHandCards();
    if (table.GetVariant() == kCincinnati) return board->GetTurnedBoardCards(boardCount);
    // Criss Cross: the cards of both lines turned so far (the centre counts once).
    CardSet cards = board->GetCrissCrossLine(0, boardCount);
    const CardSet row = board->GetCrissCrossLine(1, boardCount);
    for (int i = 0; i < row.GetCount(); ++i)
        if (!cards.Contains(row[i])) cards.Add(row[i]);
    return cards;
}

HandValue HighValue(const PokerTable& table, const PlayerSeat& seat, std::int32_t boardCount) {
    const CardSet hole = seat.GetHandCards();
    const CardSet board = BoardCards(table, boardCount);
    if (table.GetVariant() == kOmaha) {
        // With fewer than three board cards Omaha falls through to the plain best hand of hole and
        // board together.
        if (board.GetCount() >= 3) return ComputerPlayers().EvaluateOmahaHand(hole, board, HandOptions{});
    }
    CardSet all;
    hole.Combine(board, all);
    HandValue v;
    return all.EvaluateHand(v, true, true, true, true, false, false, false);
}

TableCharacter* ComputerCharacter(const PokerTable& table, std::int32_t s) {
    const PlayerSeat* seat = table.GetSeat(s);
    return seat && seat->GetKind() == kSeatComputer ? seat->GetCharacter() : nullptr;
}

}  // namespace community
