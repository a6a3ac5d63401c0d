/*
 * Carries the menu's requests to the PokerTable set with SetTable, mostly by plain forwarding.
 * table_ is not tested here, so a table must be set before any call that uses it; CurrentTableLink
 * does so each time it hands out its own link. The seat methods walk all seats and accept null
 * ones, and the dialogs are looked up at each call.
 */
#include "screens/menu/PokerTableLink.h"

#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/SavedTable.h"
#include "screens/table/CardBackDialog.h"
#include "screens/table/ControlsDialog.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/TablePanels.h"
#include "screens/table/TournamentEntryPanel.h"

bool PokerTableLink::IsHandOver() { return table_->IsHandOver() != 0; }
bool PokerTableLink::IsTournament() { return table_->IsTournament() != 0; }
void PokerTableLink::SaveHumanCash() { table_->SaveHumanCash(); }
EngineObject* PokerTableLink::BuildSavedTable() { return table_->BuildSavedTable(); }
void PokerTableLink::SetGameType(std::int32_t type) { table_->SetGameType(type); }
std::int32_t PokerTableLink::GetGameType() { return table_->GetGameType(); }
std::int32_t PokerTableLink::GetPlayedGameType() { return table_->GetPlayedGameType(); }
std::int32_t PokerTableLink::GetStakeLevel() { return table_->GetStakeLevel(); }
void PokerTableLink::SetStakeLevel(std::int32_t level) { table_->SetStakeLevel(level); }
std::int32_t PokerTableLink::GetStakeMultiplier() { return table_->GetStakeMultiplier(); }
void PokerTableLink::SetStakeMultiplier(std::int32_t multiplier) { table_->SetStakeMultiplier(multiplier); }
void PokerTableLink::FillSeatsForTournament(std::int32_t seatsToLeaveEmpty) { table_->FillSeatsForTournament(seatsToLeaveEmpty); }
void PokerTableLink::EndTournament() { table_->EndTournament(); }
void PokerTableLink::AwardTournament() { table_->AwardTournament(); }
void PokerTableLink::ShowHighScores(std::int32_t game, std::int32_t buyInClass) { table_->ShowHighScores(game, buyInClass); }

// A seat may be null, so the pointer is tested before its kind is read.
void PokerTableLink::PickHumanPersonalities() {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table_->GetSeat(s); seat && seat->GetKind() == kSeatHuman) seat->PickPersonality();
}

// A human without money gives 0, so -1 is left to mean that nobody is seated.
std::int32_t PokerTableLink::FirstHumanSeatCash() {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table_->GetSeat(s); seat && seat->GetKind() == kSeatHuman) return seat->GetCash();
    return -1;
}

// Goes through all seats without stopping: with humans in seats 1 and 4 both are emptied and 4 is
// returned.
std::int32_t PokerTableLink::UnseatHuman() {
    std::int32_t last = -1;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table_->GetSeat(s);
        if (!seat || seat->GetKind() != kSeatHuman) continue;
        seat->SetKind(kSeatEmpty);
        seat->SetCharacterId(-1);
        table_->ClearSeatMemories(s);
        last = s;
    }
    return last;
}

// Cash and character are set before Setup runs, and the seat is shown after it. The dealer is
// moved last, when the seat already counts as occupied. A null seat changes nothing.
void PokerTableLink::SeatHuman(std::int32_t s, std::int32_t cashDollars, std::int32_t characterId) {
    PlayerSeat* seat = table_->GetSeat(s);
    if (!seat) return;
    seat->SetKind(kSeatHuman);
    seat->SetCash(cashDollars);
    seat->SetCharacterId(characterId);
    seat->Setup();
    table_->ShowSeat(s);
    table_->MoveDealerToOccupiedSeat();
}

// Without a panel the request is dropped; the two dialogs below behave the same way.
void PokerTableLink::OpenTournamentEntry() {
    if (TournamentEntryPanel* panel = TheTournamentEntryPanel()) panel->Open();
}

void PokerTableLink::OpenResetPlayer() {
    if (ResetPlayerDialog* dialog = TheResetPlayerDialog()) dialog->Open();
}

void PokerTableLink::OpenCardBacks() {
    if (CardBackDialog* dialog = TheCardBackDialog()) dialog->Open();
}

void PokerTableLink::OpenControls() { OpenRoomControls(); }
