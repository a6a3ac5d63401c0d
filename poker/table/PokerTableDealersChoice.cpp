// Dealer's Choice: who deals the hand and which game a computer dealer calls.
#include "engine/settings/Random.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"

namespace {

// Passes the deal to the next seat that can pay, then calls a game for a computer dealer or opens
// a panel for a human one. The result is 1 when play can go on, also outside Dealer's Choice, and
// 0 when the human has yet to choose.
constexpr std::int32_t kTexasHoldem = 7;

// Each character's three favourite games, called on a draw of 0-4, 5-7 and 8-9.
constexpr std::int32_t kDealersGames[10][3] = {
    {21, 13, 11}, {11, 10, 12}, {10, 15, 11}, {20, 21, 18}, {14, 16, 21},
    {7, 9, 8},    {12, 14, 13}, {18, 21, 13}, {16, 17, 19}, {20, 19, 8},
};

}  // namespace

std::int32_t PokerTable::ChooseDealersGame() {
    if (selectedGame_ != kGameDealersChoice) return 1;
    std::int32_t payers = 0;
    for (PlayerSeat* seat : seats_) {
        if (!seat) continue;
        const bool pays = seat->GetKind() != kSeatEmpty && seat->GetCash() >= betUnit_;
        // The hand state doubles as the mark the dealer search below looks for, so it is set on
        // all seats first.
        seat->SetHandState(pays ? 1 : 0);
        payers += pays ? 1 : 0;
    }
    if (payers < 2) {
        SetVariant(kTexasHoldem);
        return 1;
    }

    if (casinoPosition_ == -1) casinoPosition_ = homePosition_ != -1 ? buttonSeat_ : firstDealer_;
    std::int32_t dealer = casinoPosition_ >= 0 && casinoPosition_ < kSeats ? casinoPosition_ : 0;
    // The walk starts one seat past the old dealer and wraps after the last. From seat 3, with
    // seat 4 short of money, it stops at 5 if that seat can pay.
    for (std::int32_t moves = 0; moves < kSeats; ++moves) {
        dealer = dealer >= kSeats - 1 ? 0 : dealer + 1;
        if (seats_[dealer] && seats_[dealer]->GetHandState() != 0) break;
    }
    casinoPosition_ = dealer;
    for (std::int32_t moves = 0; moves < kSeats && buttonSeat_ != dealer; ++moves) AdvanceDealer();

    PlayerSeat* seat = seats_[dealer];
    if (seat && seat->GetKind() == kSeatHuman) {
        if (TableScreensService* screens = TableScreens()) screens->OpenDealersChoicePanel();
        return 0;
    }
    const std::int32_t id = seat ? seat->GetCharacterId() : 0;
    std::int32_t game = kGameFiveCardDrawHome;
    if (id >= 1 && id <= 10) {
        const std::int32_t r = Random(10);
        // Character 6 with a draw of 7 gets row 5, column 1: game 9.
        game = kDealersGames[id - 1][r <= 4 ? 0 : (r <= 7 ? 1 : 2)];
    }
    SetVariant(game);
    return 1;
}
