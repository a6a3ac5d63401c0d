/*
 * Runs a seat's money and its part in the opening of a hand, and passes questions of playing style
 * to the computer players' service. Cash comes from the network session or the roster at
 * construction, AddCash and SubtractCash change it, and the destructor writes a local human's
 * money back to the roster. Seat number, kind and character id have to be set before a full Setup,
 * which makes the character from them. Table, session and screens are looked up at each use and
 * may be absent.
 */
#include "poker/table/PlayerSeat.h"

#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/ObjectList.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/PlayerRosterService.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"
#include "engine/text/TextLabel.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/NetworkSeats.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"

namespace {

struct Spot {
    std::int32_t x, y;
};
constexpr Spot kBoardSpot = {119, 268};
// Indexed by seat number, running clockwise from the top left of the view.
constexpr Spot kSeatSpots[8] = {{14, 95}, {218, 95}, {530, 95}, {539, 235}, {530, 375}, {321, 375}, {14, 375}, {2, 235}};

// The starting bankroll of a network game when network play has not said otherwise.
constexpr std::int32_t kDefaultNetworkBankroll = 5000;

// Null when there is no manager or it is of another type, so callers test the result before they
// reach for the roster.
PokerGameManager* PokerManager() { return dynamic_cast<PokerGameManager*>(g_gameManager); }

}  // namespace

PlayerSeat::PlayerSeat() {
    if (CurrentNetworkSession()) {
        networkFlag_ = 1;
        NetworkSeats* net = CurrentNetworkSeats();
        cash_ = net ? net->GetStartingBankroll() : kDefaultNetworkBankroll;
    } else if (PokerGameManager* manager = PokerManager(); manager && manager->GetRoster()) {
        // The roster counts in cents: 12345 gives 123 dollars here, and the odd 45 stay in the
        // roster until WriteBackHumanCash picks them up.
        cash_ = manager->GetRoster()->GetCash(manager->GetCurrentPlayer()) / 100;
    }
    // The panel gets a seat that still has its default number and kind, since SetSeatNumber and
    // SetKind can only run later.
    if (TableScreensService* screens = TableScreens()) antePanel_ = screens->MakeAntePanel(*this);
    opponentRecord_ = static_cast<std::uint8_t*>(MemAlloc(kOpponentRecordSize));
    if (opponentRecord_) std::memset(opponentRecord_, 0, kOpponentRecordSize);
}

PlayerSeat::~PlayerSeat() {
    // networkFlag_ was fixed at construction, so session money stays out of the roster even if the
    // session has ended since. kind_ starts as kSeatHuman, so a seat for anyone else needs SetKind
    // before it is destroyed.
    if (kind_ == kSeatHuman && !networkFlag_) WriteBackHumanCash();
    delete hand_;
    delete extra_;
    // Clearing the pointer first means that anything asking the seat for its character during the
    // deletion gets null.
    TableCharacter* character = character_;
    character_ = nullptr;
    delete character;
    MemFree(opponentRecord_);
}

// Adds the odd cents the roster held to the whole dollars of the table: cash 150, reserve 20 and
// 12345 roster cents give 17045. A sum beyond 32 bits is held at the nearer limit.
std::int32_t HumanRosterCents(std::int32_t cash, std::int32_t reserve, std::int32_t rosterCents) {
    // 64 bits, so that more than $21,474,836 cannot wrap round; the roster keeps 32 bits.
    const std::int64_t cents = (static_cast<std::int64_t>(cash) + reserve) * 100 + rosterCents % 100;
    if (cents > INT32_MAX) return INT32_MAX;
    if (cents < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(cents);
}

void PlayerSeat::WriteBackHumanCash() {
    PokerGameManager* manager = PokerManager();
    if (!manager || !manager->GetRoster()) return;
    PlayerRosterService* roster = manager->GetRoster();
    const std::int16_t player = manager->GetCurrentPlayer();
    // Selects the winnings to count: 0 for a tournament, 2 for game type 23 or a home game, 1
    // otherwise or without a table. The tournament test comes first and so wins over the others.
    std::int32_t category = 1;
    if (const PokerTable* table = CurrentTable()) {
        if (table->IsTournament())
            category = 0;
        else if (table->GetGameType() == 23 || table->IsHomeGame() == 1)
            category = 2;
    }
    roster->SetCash(player, HumanRosterCents(cash_, reserve_, roster->GetCash(player)), category);
    roster->SaveDirty();
}

void GetSeatSpot(std::int32_t seatNumber, std::int32_t* x, std::int32_t* y) {
    Spot spot = {0, 0};
    if (seatNumber == PlayerSeat::kBoard)
        spot = kBoardSpot;
    else if (seatNumber >= 0 && seatNumber < 8)
        spot = kSeatSpots[seatNumber];
    *x = spot.x;
    *y = spot.y;
}

void PlayerSeat::SetSeatNumber(std::int32_t number) {
    seatNumber_ = number;
    GetSeatSpot(number, &seatX_, &seatY_);
}

void PlayerSeat::Setup(std::int32_t listsOnly) {
    if (kind_ == kSeatEmpty) return;
    // The lists do not own the deck's sprites, so replacing them only forgets the cards.
    delete hand_;
    hand_ = new ObjectList;
    delete extra_;
    extra_ = new ObjectList;
    if (listsOnly) return;
    handsPlayed_ = 0;
    TableCharacter* old = character_;
    character_ = nullptr;
    delete old;
    character_ = ComputerPlayers().MakeTableCharacter(seatNumber_, characterId_);
    CreateNameplate();
    CreateCashLabel();
    CreateBubblesAndMarkers();
    CreateActionTexts();
    PickPersonality();
}

void PlayerSeat::PickPersonality() { ComputerPlayers().PickPersonality(*this); }

void PlayerSeat::UpdateMood() { ComputerPlayers().UpdateMood(*this); }

std::int32_t PlayerSeat::ChooseBetSize(std::int32_t minimum, std::int32_t maximum) {
    return ComputerPlayers().ChooseBetSize(*this, minimum, maximum);
}

void PlayerSeat::NoteDeal(std::int32_t s, std::int32_t n) { ComputerPlayers().NoteDeal(*this, s, n); }

void PlayerSeat::NoteFlop(std::int32_t s, std::int32_t n) { ComputerPlayers().NoteFlop(*this, s, n); }

void PlayerSeat::NoteUncontested(std::int32_t s, std::int32_t n) { ComputerPlayers().NoteUncontested(*this, s, n); }

void PlayerSeat::NoteShowdown(std::int32_t s, std::int32_t n, std::int32_t startClass) {
    ComputerPlayers().NoteShowdown(*this, s, n, startClass);
}

void PlayerSeat::SwapOpponentSeats(std::int32_t a, std::int32_t b) { ComputerPlayers().SwapOpponentSeats(*this, a, b); }

void PlayerSeat::SetKind(std::int32_t kind) {
    kind_ = kind;
    if (kind != kSeatComputer) return;
    const PokerTable* table = CurrentTable();
    if (!table) return;
    // The stakes are scaled back before the steps are tried: a big bet of 2000 with multiplier 5
    // gives 400 and so 5000 dollars, where 2000 itself would give 25000. A multiplier of zero or
    // less counts as 1, which also avoids dividing by zero.
    const std::int32_t multiplier = table->GetStakeMultiplier() > 0 ? table->GetStakeMultiplier() : 1;
    const std::int32_t q = table->GetBigBet() / multiplier;
    if (q >= 20000)
        cash_ = 500000;
    else if (q >= 4000)
        cash_ = 100000;
    else if (q >= 1000)
        cash_ = 25000;
    else if (q >= 200)
        cash_ = 5000;
    else if (q >= 50)
        cash_ = 1000;
    else
        cash_ = 200;
}

void PlayerSeat::SetOpponentRecord(const std::uint8_t* bytes) {
    if (opponentRecord_ && bytes) ComputerPlayers().RestoreOpponentRecord(*this, bytes);
}

// The buffer needs room for kOpponentRecordSize bytes; a seat without a record fills it with
// zeros, like a new one.
void PlayerSeat::CopyOpponentRecord(std::uint8_t* out) const {
    if (!out) return;
    if (opponentRecord_)
        std::memcpy(out, opponentRecord_, kOpponentRecordSize);
    else
        std::memset(out, 0, kOpponentRecordSize);
}

// There is no lower limit, so a caller that must not overdraw has to check first. Unlike SetCash,
// this passes the new total on to the session.
std::int32_t PlayerSeat::AddCash(std::int32_t dollars) {
    cash_ += dollars;
    if (CurrentNetworkSession()) {
        NetworkSeats* net = CurrentNetworkSeats();
        if (net && net->GetOwnSeat() == seatNumber_) net->SetOwnBankroll(cash_);
    }
    return cash_;
}

std::int32_t PlayerSeat::SubtractCash(std::int32_t dollars) { return AddCash(-dollars); }

std::int32_t PlayerSeat::CanAffordBetUnit() const {
    const PokerTable* table = CurrentTable();
    const std::int32_t unit = table ? table->GetBetUnit() : 1;
    return cash_ >= unit ? 1 : 0;
}

void PlayerSeat::Show() {
    if (character_) character_->Show();
    if (nameplate_) nameplate_->Show();
    if (nameLabel_) nameLabel_->Show();
    if (kind_ != kSeatEmpty) UpdateCashText();
}

void PlayerSeat::Hide() {
    if (character_) character_->Hide();
    if (nameLabel_) nameLabel_->Hide();
    if (nameplate_) nameplate_->Hide();
    if (cashLabel_) cashLabel_->Hide();
}

// Takes no money; it only settles who is in. Where the answer is known at once for a local seat,
// the script is cued straight away; when the ante panel opens, the script goes to the panel
// instead and is not cued here.
std::int32_t PlayerSeat::AnteOrSitOut(Script* script) {
    PokerTable* table = CurrentTable();
    const std::int32_t unit = table ? table->GetBetUnit() : 1;
    auto wake = [script] {
        if (script) script->AdvanceAfter(0);
    };
    auto asComputer = [&]() -> std::int32_t {
        if (cash_ < unit) {
            handState_ = kHandSittingOut;
            wake();
            return 0;
        }
        handState_ = kHandIn;
        wake();
        return 1;
    };
    switch (kind_) {
        case kSeatEmpty:
            handState_ = kHandSittingOut;
            wake();
            return 0;
        case kSeatComputer:
            return asComputer();
        case kSeatHuman: {
            const bool network = table && table->IsNetworkPlay();
            const bool autoAnte = table && table->GetAutoAnte();
            // Outside network play the dealer, like a player with auto-ante on, is not asked. In
            // network play neither setting counts, and the panel opens whenever the cash covers
            // the unit.
            if ((autoAnte || dealer_) && !network) return asComputer();
            if (cash_ < unit) {
                handState_ = kHandSittingOut;
                wake();
                return 0;
            }
            if (table) table->SetCurrentSeat(seatNumber_);
            // The seat counts as sitting out while the panel is open, so the 1 returned below
            // means that an answer is awaited, not that the seat is in.
            handState_ = kHandSittingOut;
            if (TableScreensService* screens = TableScreens(); screens && antePanel_)
                screens->OpenAntePanel(antePanel_, script);
            else
                // Without the panel nobody could answer: the seat antes as the auto-ante would.
                return asComputer();
            return 1;
        }
        case kSeatRemote:
            // A remote seat's hand state is left alone and the script is not cued; the result only
            // says whether the player is still there and can pay.
            return !left_ && cash_ >= unit ? 1 : 0;
        default:
            return 0;
    }
}
