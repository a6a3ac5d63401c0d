// Tournaments and the high-score lists of the settings file.
#include <cstdio>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/ObjectList.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/ScreenObject.h"
#include "engine/settings/Random.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"
#include "poker/table/TableCursors.h"

namespace {

// Position in this list plus one is the game index used in the settings keys and menu commands.
// Reordering it would attach stored scores to other games, and the titles below must follow the
// same order.
constexpr std::int32_t kHighScoreGames[10] = {7, 8, 9, 10, 11, 12, 20, 21, 18, 23};
constexpr const char* kHighScoreTitles[10] = {"Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7 Card Stud",
                                              "7 Card Stud Hi-Lo", "5 Card Draw", "Cincinnati", "Criss Cross",
                                              "Murder", "Dealer's Choice"};
// Position plus one is the buy-in class, so 25000 is class 3. Ten games times six classes give the
// 60 commands from 46011 to 46070.
constexpr std::int32_t kBuyIns[6] = {1000, 5000, 25000, 50000, 100000, 500000};
constexpr std::int32_t kFirstHighScoreCommand = 46011;
constexpr std::int32_t kLastHighScoreCommand = 46070;

constexpr std::int32_t kLockedLooks[4] = {2, 2, 2, 2};
constexpr std::int32_t kAtmLooks[4] = {0, 1, 1, 0};

// Null while there is no application. Reading scores then yields empty lists, and writing does
// nothing.
SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

using tablecursors::WaitCursor;

void ShowMoney(char* out, std::size_t size, std::int32_t dollars) { FormatMoney(out, size, dollars); }

}  // namespace

void PokerTable::SetSeatButtonLooks(const std::int32_t cels[4]) {
    TableScreensService* screens = TableScreens();
    if (!screens) return;
    for (ScreenObject* button : seatButtons_) {
        if (button) screens->SetSeatButtonLooks(button, cels);
    }
}

// Puts the table into tournament play with equal cash for everyone seated. The stakes are saved
// first so that EndTournament can restore them.
void PokerTable::StartTournament(std::int32_t hands, std::int32_t buyIn, std::int32_t seatsToLeaveEmpty) {
    savedStakeLevel_ = stakeLevel_;
    savedMultiplier_ = multiplier_;
    tournamentHands_ = hands;
    buyIn_ = buyIn;
    tournament_ = 1;
    tournamentHandsPlayed_ = 0;
    WaitCursor(true);
    // Seats are filled before the cash is handed out, so the newly seated computer players receive
    // the buy-in too.
    FillSeatsForTournament(seatsToLeaveEmpty);
    for (PlayerSeat* seat : seats_) {
        if (!seat || seat->GetKind() == kSeatEmpty) continue;
        // The human's money beyond the buy-in is set aside: 12000 with a buy-in of 5000 leaves
        // 7000 in reserve. This must precede SetCash, which overwrites the amount it is computed
        // from.
        if (seat->GetKind() == kSeatHuman) seat->SetReserve(seat->GetCash() - buyIn);
        seat->SetCash(buyIn);
        seat->UpdateCashText();
    }
    ShowTournamentProgress();
    if (TableScreensService* screens = TableScreens(); screens && dealPanel_) {
        screens->SetDealPanelModeLabel(dealPanel_, "Tournament");
        screens->SetAtmButtonLooks(dealPanel_, false, kLockedLooks);
    }
    WaitCursor(false);
}

// Replaces all computer players with a fresh random selection. Human seats are not touched.
void PokerTable::FillSeatsForTournament(std::int32_t seatsToLeaveEmpty) {
    SetSeatButtonLooks(kLockedLooks);
    for (std::int32_t i = 0; i < kSeats; ++i) {
        PlayerSeat* seat = seats_[i];
        if (!seat || seat->GetKind() != kSeatComputer) continue;
        ClearSeatMemories(i);
        // Emptied seats join those that were already empty, and the filling loop below treats both
        // alike.
        seat->SetKind(kSeatEmpty);
        seat->SetCharacterId(-1);
    }
    std::int32_t drawn[kSeats];
    // Draws one number per seat and repeats a draw until it differs from all earlier ones, so no
    // character is seated twice by this fill.
    for (std::int32_t k = 0; k < kSeats; ++k) {
        bool repeated = true;
        while (repeated) {
            drawn[k] = Random(10);
            repeated = false;
            for (std::int32_t j = 0; j < k; ++j) repeated = repeated || drawn[j] == drawn[k];
        }
    }
    std::int32_t next = 0;
    // Runs from seat 7 downwards, so the seats left empty are the highest free ones. With a human
    // in seat 0 and two to leave, seats 7 and 6 stay empty and 5 to 1 are filled.
    for (std::int32_t i = kSeats - 1; i >= 0; --i) {
        PlayerSeat* seat = seats_[i];
        if (!seat || seat->GetKind() != kSeatEmpty) continue;
        if (seatsToLeaveEmpty > 0) {
            --seatsToLeaveEmpty;
            continue;
        }
        seat->SetCharacterId(drawn[next++] + 1);
        seat->SetKind(kSeatComputer);
    }
    // Setup and Show run in order of character id, not of seat, and reach any seat whose id is 1
    // to 10, including one not filled above.
    for (std::int32_t id = 1; id <= 10; ++id) {
        for (PlayerSeat* seat : seats_) {
            if (!seat || seat->GetCharacterId() != id) continue;
            seat->Setup();
            seat->Show();
        }
    }
}

void PokerTable::CountTournamentHand() {
    ++tournamentHandsPlayed_;
    ShowTournamentProgress();
}

void PokerTable::ShowTournamentProgress() {
    if (!tournamentLabel_) return;
    char text[40];
    // Capped so that the label cannot show more hands than the tournament has, such as 21/20.
    const std::int32_t played = tournamentHandsPlayed_ < tournamentHands_ ? tournamentHandsPlayed_ : tournamentHands_;
    std::snprintf(text, sizeof text, "Tournament %d/%d", played, tournamentHands_);
    tournamentLabel_->SetText(text);
    tournamentLabel_->Show();
}

// Returns -1 while play goes on, the winner's seat when one seat is richest, or -2 for a tie. The
// two out parameters are written only for a sole winner. Each such call also enters the score in
// the high-score list, so a repeated call can enter it again.
std::int32_t PokerTable::CheckTournamentEnd(std::int32_t& place, std::int32_t& cash) {
    std::int32_t solvent = 0;
    for (const PlayerSeat* seat : seats_) {
        if (seat && seat->GetKind() != kSeatEmpty && seat->GetCash() >= betUnit_) ++solvent;
    }
    // Play continues only while at least two seats can afford the bet unit and hands remain.
    if (solvent > 1 && tournamentHandsPlayed_ < tournamentHands_) return -1;
    std::int32_t result = -1;
    std::int32_t best = 0;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerSeat* seat = seats_[i];
        if (!seat || seat->GetKind() == kSeatEmpty) continue;
        // -1 here means no occupied seat has been seen yet, so even a seat with no cash can lead.
        // A richer seat also replaces a tie: 300, 300, 500 gives seat 0, then -2, then seat 2.
        if (result == -1 || seat->GetCash() > best) {
            result = i;
            best = seat->GetCash();
        } else if (seat->GetCash() == best) {
            result = -2;
        }
    }
    winnerSeat_ = result;
    if (result >= 0) {
        place = RecordHighScore(result);
        cash = best;
    }
    return result;
}

// The place is one more than the number of richer seats, so equal amounts share a place. With 500
// against 800 and 300, place is 2 and behind is 300.
void PokerTable::GetStanding(std::int32_t seat, std::int32_t& place, std::int32_t& behind) const {
    const PlayerSeat* me = GetSeat(seat);
    const std::int32_t mine = me ? me->GetCash() : 0;
    place = 1;
    std::int32_t richest = 0;
    bool anyOther = false;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerSeat* other = seats_[i];
        if (i == seat || !other || other->GetKind() == kSeatEmpty) continue;
        if (other->GetCash() > mine) ++place;
        if (!anyOther || other->GetCash() > richest) richest = other->GetCash();
        anyOther = true;
    }
    // Negative for the leader: 800 against a best rival of 500 gives -300. With no rival it is
    // minus the seat's own cash.
    behind = (anyOther ? richest : 0) - mine;
}

// Relies on winnerSeat_ from CheckTournamentEnd, which must have run first. The prize is paid
// before EndTournament merges the human's cash with the reserve.
void PokerTable::AwardTournament() {
    if (PlayerSeat* winner = GetSeat(winnerSeat_)) winner->AddCash(buyIn_);
    SaveHumanCash();
    EndTournament();
}

void PokerTable::EndTournament() {
    WaitCursor(true);
    tournament_ = 0;
    if (tournamentLabel_) tournamentLabel_->Hide();
    ResetHand(1);
    for (ScreenObject* button : seatButtons_) {
        if (button) button->Show();
    }
    SetSeatButtonLooks(kLockedLooks);
    for (PlayerSeat* seat : seats_) {
        if (!seat) continue;
        if (seat->GetKind() == kSeatHuman) {
            // Returns the money set aside at the start: 6000 at the end plus 7000 in reserve gives
            // 13000. The reserve is then zeroed so that it cannot be paid twice.
            seat->SetCash(seat->GetCash() + seat->GetReserve());
            seat->SetReserve(0);
        }
        if (seat->GetKind() != kSeatEmpty) seat->UpdateCashText();
    }
    // Replaces the "Tournament" mode label with the game's own. It also applies the current
    // stakes, so the saved multiplier and level are restored after it.
    SetGameType(selectedGame_);
    SetStakeMultiplier(savedMultiplier_);
    SetStakeLevel(savedStakeLevel_);
    FillSeatsForTournament(0);
    if (TableScreensService* screens = TableScreens(); screens && dealPanel_)
        screens->SetAtmButtonLooks(dealPanel_, true, kAtmLooks);
    WaitCursor(false);
}

// The index is 1-based, leaving 0 to mean that the game has no high-score list.
std::int32_t PokerTable::HighScoreGameIndex(std::int32_t gameType) {
    for (std::int32_t g = 0; g < 10; ++g) {
        if (kHighScoreGames[g] == gameType) return g + 1;
    }
    return 0;
}

std::int32_t PokerTable::BuyInClass(std::int32_t buyIn) {
    for (std::int32_t c = 0; c < 6; ++c) {
        if (kBuyIns[c] == buyIn) return c + 1;
    }
    return 0;
}

// Each game owns six consecutive commands, one per buy-in class. 46023 is 12 past the first,
// giving game 3 and class 1; 46070 is 59 past it, giving game 10 and class 6.
bool PokerTable::HighScoreListOfCommand(std::int32_t command, std::int32_t& gameIndex, std::int32_t& buyInClass) {
    if (command < kFirstHighScoreCommand || command > kLastHighScoreCommand) return false;
    gameIndex = (command - kFirstHighScoreCommand) / 6 + 1;
    buyInClass = (command - kFirstHighScoreCommand) % 6 + 1;
    return true;
}

// Places are numbered from 1 in the keys, so the first entry of list 3, class 1 is
// PokerHighScore_3_1_1. A missing entry reads as 0 with the name "Empty", which any positive
// amount beats. A name has at most 11 characters plus the terminator.
void PokerTable::ReadHighScores(std::int32_t gameIndex, std::int32_t buyInClass, std::int32_t amounts[5],
                                char names[5][12]) {
    SettingsStore* settings = Settings();
    for (std::int32_t p = 0; p < 5; ++p) {
        char key[48];
        std::snprintf(key, sizeof key, "PokerHighScore_%d_%d_%d", gameIndex, buyInClass, p + 1);
        amounts[p] = settings ? settings->GetInt(key, 0) : 0;
        std::snprintf(key, sizeof key, "PokerHighName_%d_%d_%d", gameIndex, buyInClass, p + 1);
        if (settings)
            settings->GetString(key, "Empty", names[p], 12);
        else
            std::snprintf(names[p], 12, "%s", "Empty");
    }
}

void PokerTable::WriteHighScore(std::int32_t gameIndex, std::int32_t buyInClass, std::int32_t place,
                                std::int32_t amount, const char* name) {
    SettingsStore* settings = Settings();
    if (!settings) return;
    char key[48];
    std::snprintf(key, sizeof key, "PokerHighScore_%d_%d_%d", gameIndex, buyInClass, place);
    settings->PutInt(key, amount);
    std::snprintf(key, sizeof key, "PokerHighName_%d_%d_%d", gameIndex, buyInClass, place);
    settings->PutString(key, name);
}

// Gives an empty string when the seat, manager or character is missing, so the result can be
// stored or printed without a null check.
const char* PokerTable::SeatName(std::int32_t seat) const {
    const PlayerSeat* s = GetSeat(seat);
    if (!s) return "";
    if (s->GetKind() == kSeatHuman) {
        const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
        return manager && manager->GetPlayerName() ? manager->GetPlayerName() : "";
    }
    return s->GetCharacter() ? s->GetCharacter()->GetName() : "";
}

std::int32_t PokerTable::RecordHighScore(std::int32_t seat) {
    // Uses the selected game, so a Dealer's Choice tournament goes into its own list whichever
    // game was dealt last.
    const std::int32_t game = HighScoreGameIndex(selectedGame_);
    const std::int32_t buyInClass = BuyInClass(buyIn_);
    const PlayerSeat* s = GetSeat(seat);
    if (!game || !buyInClass || !s) return 0;
    std::int32_t amounts[5];
    char names[5][12];
    ReadHighScores(game, buyInClass, amounts, names);
    std::int32_t place = 0;
    for (std::int32_t p = 0; p < 5 && !place; ++p) {
        // An equal amount stays ahead.
        if (amounts[p] < s->GetCash()) place = p + 1;
    }
    if (!place) return 0;
    // Moves the lower entries down one place, and the old fifth drops out. For place 2, the old
    // fourth, third and second go to 5, 4 and 3. The values come from the arrays read earlier, so
    // no write can spoil a later one.
    for (std::int32_t p = 5; p > place; --p) WriteHighScore(game, buyInClass, p, amounts[p - 2], names[p - 2]);
    WriteHighScore(game, buyInClass, place, s->GetCash(), SeatName(seat));
    return place;
}

void PokerTable::ShowHighScores(std::int32_t gameIndex, std::int32_t buyInClass) {
    // Remembered so that ShowCurrentHighScores and ClearHighScores act on the list last shown.
    highScoreGame_ = static_cast<std::int16_t>(gameIndex);
    highScoreClass_ = static_cast<std::int16_t>(buyInClass);
    std::int32_t amounts[5];
    char names[5][12];
    ReadHighScores(gameIndex, buyInClass, amounts, names);
    char amountTexts[5][24];
    const char* nameRows[5];
    const char* amountRows[5];
    for (std::int32_t p = 0; p < 5; ++p) {
        ShowMoney(amountTexts[p], sizeof amountTexts[p], amounts[p]);
        // The rows point into this call's local arrays and are valid only until it returns.
        nameRows[p] = names[p];
        amountRows[p] = amountTexts[p];
    }
    const std::int32_t buyIn = buyInClass >= 1 && buyInClass <= 5 ? kBuyIns[buyInClass - 1] : kBuyIns[5];
    char second[48];
    // The zero-padded remainder forms the thousands group: 25000 becomes "$25,000 Tournament".
    std::snprintf(second, sizeof second, "$%d,%.3d Tournament", buyIn / 1000, buyIn % 1000);
    const char* title = gameIndex >= 1 && gameIndex <= 10 ? kHighScoreTitles[gameIndex - 1] : "";
    if (TableScreensService* screens = TableScreens())
        screens->OpenHighScorePanel(title, second, nameRows, amountRows, nullptr);
}

void PokerTable::ShowCurrentHighScores() { ShowHighScores(highScoreGame_, highScoreClass_); }

void PokerTable::ClearHighScores() {
    // Writes the same values that a missing entry reads as, so a cleared list looks like one never
    // filled.
    for (std::int32_t p = 1; p <= 5; ++p) WriteHighScore(highScoreGame_, highScoreClass_, p, 0, "Empty");
}
