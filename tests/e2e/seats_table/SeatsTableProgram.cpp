// A test build of the main program for the end-to-end case of the seats: a card table on the
// green felt at stake level 3 playing 5 Card Draw, the player "Player" at seat 5 and the
// stand-in characters 1-7 around; after four seconds the deck is shuffled, five cards are laid
// out face up at every seat and each seat shows another bubble, label or marker.
#include <cstdio>

#include "engine/app/WinMain.h"
#include "engine/core/ObjectList.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/objects/CardSprite.h"
#include "engine/rooms/EngineRooms.h"
#include "engine/script/Script.h"
#include "engine/settings/SettingsStore.h"
#include "engine/app/Application.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

constexpr int kFelt = 3100;
constexpr int kHumanSeat = 5;

HandValue Value(HandCategory category, CardRank rank, CardRank k1 = kRankNone, CardRank k2 = kRankNone,
                CardRank k3 = kRankNone, CardRank k4 = kRankNone) {
    HandValue v;
    v.Set(category, rank, k1, k2, k3, k4);
    return v;
}

// Shows the table after a pause, so that a screenshot of the bare felt comes first.
class DealScript : public Script {
public:
    explicit DealScript(PokerTable* table) : table_(table) {}
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        if (state == 0) {
            AdvanceAfter(4 * 60);
            return;
        }
        if (state != 1) return;
        Deck* deck = table_->GetDeck();
        deck->Shuffle();
        for (std::int32_t i = 0; i < PokerTable::kSeats; ++i) {
            PlayerSeat* seat = table_->GetSeat(i);
            for (int c = 0; c < 5; ++c) {
                seat->GetHandList()->PushFront(deck->CardAt(table_->GetDeckPosition()));
                table_->SetDeckPosition(table_->GetDeckPosition() + 1);
            }
            seat->Show();
            seat->LayOutHand();
        }
        table_->GetSeat(0)->ShowActionBubble(2, 40);
        table_->GetSeat(1)->ShowDrawHandValue(Value(kCategoryHighCard, kRankAce, kRankKing, kRankNine, kRankSeven, kRankThree));
        table_->GetSeat(2)->ShowActionBubble(1000 + table_->GetPlayedGameType(), 0);
        table_->GetSeat(3)->ShowWinMarker();
        table_->GetSeat(4)->ShowHandCategory(kCategoryFlush);
        table_->GetSeat(5)->ShowHandValue(Value(kCategoryHighCard, kRankEight, kRankFive, kRankThree, kRankTwo));
        table_->GetSeat(6)->ShowSplitMarker(1);
        table_->GetSeat(7)->ShowSecondWinMarker();
    }

private:
    PokerTable* table_;
};

class SeatsRoom : public Room {
public:
    SeatsRoom() { pictureId_ = kFelt; }
    ~SeatsRoom() override { delete table_; }
    void Init() override {
        Room::Init();
        if (auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager)) manager->SetCurrentPlayer(0, "Player");
        SettingsStore* settings = g_application->Settings();
        settings->PutInt("FavoritePoker", 12);
        settings->PutInt("FavoritePokerTable", 3);
        settings->PutInt("FavoriteSeat", kHumanSeat);
        table_ = new PokerTable;
        table_->SetUpTable();
        table_->SetStakeLevel(3);
        table_->SetGameType(12);
        // The stand-in characters 1-7 in seat order around the player.
        std::int32_t id = 1;
        for (std::int32_t i = 0; i < PokerTable::kSeats; ++i) {
            PlayerSeat* seat = table_->GetSeat(i);
            if (i == kHumanSeat) {
                seat->SetCash(1000);
                continue;
            }
            seat->SetCharacterId(id++);
            seat->SetKind(kSeatComputer);
            seat->Setup();
        }
        SetScript(new DealScript(table_));
    }

private:
    PokerTable* table_ = nullptr;
};

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomExit) return BuildEngineRoom(number);
    return new SeatsRoom;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "seats_table: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetRoomFactory(MakeRoom);
    // The stand-in characters, whatever the program registers.
    SetComputerPlayers(nullptr);
    return WinMainFromArguments(argc, argv);
}
