// A test build of the main program whose community-card deal stacks the deck before each
// shuffle: by the game being played, the player's hole cards, the hole cards of the other seats
// dealt in (in the order they are dealt) and the board. Everything else is the program's own.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/app/WinMain.h"
#include "poker/cards/Card.h"
#include "poker/community/CommunityScripts.h"
#include "poker/table/Deck.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SeatSearch.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

// Suits 0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades; ranks 0 two ... 12 ace.
constexpr std::uint8_t C(std::uint8_t suit, std::uint8_t rank) { return static_cast<std::uint8_t>(suit | rank); }
constexpr std::uint8_t kClub = 0x10, kDiamond = 0x20, kHeart = 0x30, kSpade = 0x40;
constexpr std::uint8_t kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;

struct Stack {
    std::int32_t game;
    std::vector<std::uint8_t> human;
    std::vector<std::vector<std::uint8_t>> others;
    std::vector<std::uint8_t> board;
};

const Stack kStacks[] = {
    // Casino Texas Hold'em: A-K of spades with Q-J-10 of spades on the flop; a set of queens
    // and a straight keep the others in.
    {0,
     {C(kSpade, kAce), C(kSpade, kKing)},
     {{C(kDiamond, kQueen), C(kHeart, kQueen)}, {C(kDiamond, kAce), C(kDiamond, kKing)}},
     {C(kSpade, kQueen), C(kSpade, kJack), C(kSpade, kTen), C(kHeart, 0), C(kClub, 2)}},
    // Casino Omaha Hi-Lo: 3-5-8 on the flop, the wheel for the player at the turn (high and low);
    // the others hold high pairs.
    {2,
     {C(kHeart, kAce), C(kHeart, 0), C(kSpade, kJack), C(kClub, kJack)},
     {{C(kSpade, kKing), C(kHeart, kKing), C(kSpade, kQueen), C(kHeart, kQueen)},
      {C(kDiamond, kTen), C(kClub, kTen), C(kDiamond, 7), C(kClub, 9)}},
     {C(kSpade, 1), C(kDiamond, 3), C(kClub, 6), C(kClub, 2), C(kDiamond, kKing)}},
    // Cincinnati: four low hearts on the board, the ace of hearts with the player.
    {20,
     {C(kHeart, kAce), C(kClub, kKing), C(kDiamond, kKing), C(kSpade, 9)},
     {{C(kSpade, kQueen), C(kClub, kQueen), C(kDiamond, 8), C(kSpade, 3)},
      {C(kClub, kJack), C(kDiamond, kJack), C(kSpade, 6), C(kClub, 4)}},
     {C(kHeart, 0), C(kHeart, 2), C(kHeart, 3), C(kHeart, 5)}},
    // Criss Cross: the player's hole cards make a high and a low with either line.
    {21,
     {C(kSpade, kAce), C(kHeart, kAce), C(kClub, 0), C(kDiamond, 1)},
     {{C(kSpade, kKing), C(kHeart, kKing), C(kSpade, 8), C(kHeart, 7)},
      {C(kClub, kJack), C(kDiamond, kJack), C(kClub, 9), C(kDiamond, 6)}},
     {C(kClub, kAce), C(kDiamond, 2), C(kSpade, 3), C(kHeart, 4), C(kClub, 5)}},
};

class StackedDeal : public CommunityDealScript {
public:
    using CommunityDealScript::CommunityDealScript;
    void EnterState(std::int32_t state) override {
        // State 1 shuffles: the seats dealt in and the first to be dealt are known by then.
        if (state == 1) StackFor(CurrentTable());
        CommunityDealScript::EnterState(state);
    }

private:
    static void StackFor(PokerTable* table) {
        if (!table || !table->GetDeck()) return;
        const Stack* stack = nullptr;
        for (const Stack& s : kStacks)
            if (s.game == table->GetGameType()) stack = &s;
        if (!stack) return;
        std::vector<const std::vector<std::uint8_t>*> order;
        std::size_t other = 0;
        const std::int32_t first = table->GetCurrentSeat();
        for (std::int32_t k = 0; k < PokerTable::kSeats; ++k) {
            const PlayerSeat* seat = table->GetSeat((first + k) % PokerTable::kSeats);
            if (!seat || !tableseats::Dealt(*seat)) continue;
            if (seat->GetKind() == kSeatHuman)
                order.push_back(&stack->human);
            else if (other < stack->others.size())
                order.push_back(&stack->others[other++]);
            else
                return;  // more seats than the stack knows: leave the deal alone
        }
        std::vector<Card> cards;
        for (std::size_t r = 0; r < stack->human.size(); ++r)
            for (const auto* hole : order) cards.push_back(Card((*hole)[r]));
        for (std::uint8_t c : stack->board) cards.push_back(Card(c));
        table->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    }
};

Script* MakeDeal(Script* caller) { return new StackedDeal(caller); }
Script* MakeHand(Script* caller) { return new CommunityHandScript(caller); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "community_stacked: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetFamilyScripts(2, MakeDeal, MakeHand);
    return WinMainFromArguments(argc, argv);
}
