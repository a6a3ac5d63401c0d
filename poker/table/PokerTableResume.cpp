// Taking up a game left earlier: the player's saved game from the roster, or the table the game
// manager kept while the player was at the ATM or the credits; and seating a resumed or network
// table.
#include <cstring>
#include <strings.h>

#include "engine/app/Application.h"
#include "engine/game/PlayerRosterService.h"
#include "engine/game/PokerGameManager.h"
#include "engine/text/TextLabel.h"
#include "poker/table/NetworkGame.h"
#include "poker/table/NetworkSeats.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SavedTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

constexpr std::int32_t kLockedLooks[4] = {2, 2, 2, 2};

// The local human's seat of a record: the last seat of kind 2, or -1.
std::int32_t HumanSeatOf(const SavedTable& record) {
    std::int32_t human = -1;
    for (std::int32_t i = 0; i < SavedTable::kSeats; ++i) {
        if (record.seatKind_[i] == kSeatHuman) human = i;
    }
    return human;
}

bool MoneyMatches(const SavedTable& record, std::int32_t human, std::int32_t rosterDollars) {
    const std::int64_t money = static_cast<std::int64_t>(record.cash_[human]) + record.reserve_[human];
    return money == rosterDollars;
}

// Takes ownership; a record of another kind is no table to resume.
SavedTable* AsSavedTable(EngineObject* object) {
    auto* record = dynamic_cast<SavedTable*>(object);
    if (!record) delete object;
    return record;
}

}  // namespace

void PokerTable::TakeResumedTable() {
    auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager);
    if (!manager) return;
    PlayerRosterService* roster = manager->GetRoster();
    const std::int16_t player = manager->GetCurrentPlayer();
    const std::int32_t rosterDollars = roster ? roster->GetCash(player) / 100 : 0;
    const char* name = manager->GetPlayerName() ? manager->GetPlayerName() : "";

    bool keep = false;
    SavedTable* record = roster ? AsSavedTable(roster->TakeSavedGame(player)) : nullptr;
    if (record) {
        keep = strcasecmp(record->playerName_, name) == 0;
        const std::int32_t human = HumanSeatOf(*record);
        if (keep && human >= 0) keep = MoneyMatches(*record, human, rosterDollars);
    } else {
        record = AsSavedTable(manager->TakeTableSnapshot());
        if (!record) return;
        keep = true;
        if (manager->SnapshotFromAtm()) {
            manager->SetSnapshotFromAtm(false);
            // The ATM changed the cash; money set aside in a reserve cannot be squared with it.
            const std::int32_t human = HumanSeatOf(*record);
            if (human >= 0) {
                record->cash_[human] = rosterDollars;
                keep = MoneyMatches(*record, human, rosterDollars);
            }
        }
    }
    // A record outside the ranges the table indexes with is dropped like a mismatch.
    if (!keep || !record->IsValid()) {
        delete record;
        return;
    }
    delete resumedTable_;
    resumedTable_ = record;
}

void PokerTable::SeatNetworkPlayers() {
    NetworkSeats* net = CurrentNetworkSeats();
    const std::int32_t own = net ? net->GetOwnSeat() : -1;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        PlayerSeat* seat = seats_[i];
        if (!seat) continue;
        seat->SetCharacterId(12);
        seat->SetKind(kSeatRemote);
        seat->Setup();
        if (i == own && net) {
            // The session's own bankroll; a seat view of the game alone knows the starting one.
            NetworkGame* game = CurrentNetworkGame();
            seat->SetCash(game ? game->GetOwnBankroll() : net->GetStartingBankroll());
        }
        if (i == 0) seat->SetDealer(1);
    }
}

void PokerTable::SeatResumedPlayers() {
    const SavedTable& record = *resumedTable_;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        PlayerSeat* seat = seats_[i];
        if (!seat) continue;
        const bool empty = record.seatKind_[i] == kSeatEmpty;
        // An empty seat is first seated like a human so that its lists and display exist.
        seat->SetCharacterId(empty ? 12 : record.characterId_[i]);
        seat->SetKind(empty ? kSeatHuman : record.seatKind_[i]);
    }
    for (std::int32_t id = 1; id <= 12; ++id) {
        for (PlayerSeat* seat : seats_) {
            if (seat && seat->GetCharacterId() == id) seat->Setup();
        }
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        PlayerSeat* seat = seats_[i];
        if (!seat) continue;
        if (record.seatKind_[i] != kSeatEmpty) {
            seat->SetCash(record.cash_[i]);
            seat->SetReserve(record.reserve_[i]);
            seat->SetOpponentRecord(record.block_[i]);
            seat->UpdateCashText();
        } else {
            seat->SetKind(kSeatEmpty);
            seat->SetCharacterId(-1);
            ClearSeatMemories(i);
        }
    }
    if (record.tournament_) {
        tournament_ = 1;
        tournamentHandsPlayed_ = record.handsPlayed_;
        tournamentHands_ = record.hands_;
        buyIn_ = record.buyIn_;
        EnableMenuCommand(40200, false);
        EnableMenuCommand(40201, true);
        ShowTournamentProgress();
        if (TableScreensService* screens = TableScreens(); screens && dealPanel_) {
            screens->SetDealPanelModeLabel(dealPanel_, "Tournament");
            screens->SetAtmButtonLooks(dealPanel_, false, kLockedLooks);
        }
    }
    delete resumedTable_;
    resumedTable_ = nullptr;
}
