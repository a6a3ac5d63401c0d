// The game type and its rule codes, and the dealer button.
#include "engine/panel/Panel.h"
#include "engine/text/TextLabel.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

// Pixel position of the dealer button, one entry per seat in seat order.
struct Spot {
    std::int32_t x, y;
};
constexpr Spot kDealerSpots[8] = {{60, -40}, {250, -40}, {500, -40}, {600, 205},
                                  {600, 305}, {250, 400}, {60, 400},  {10, 205}};

// Each id is a base plus the stake level, 44050 here and 47000 below, so 44057 is level 7. Both
// lists hold levels 1, 3, 5, 7, 9 and 10, the ones whose amounts SetStakeLevel scales by the
// multiplier.
constexpr std::int32_t kStructuredItems[6] = {44051, 44053, 44055, 44057, 44059, 44060};
constexpr std::int32_t kSpreadItems[6] = {47001, 47003, 47005, 47007, 47009, 47010};

// A table row holding kKeep leaves the field as the previous game set it, so the result can depend
// on which game came before.
void Keep(std::int32_t& field, std::int32_t value) {
    if (value != kKeep) field = value;
}

// Wraps at the last seat: 6 gives 7, and 7 gives 0.
std::int32_t SeatAfter(std::int32_t seat) { return seat >= 7 ? 0 : seat + 1; }

}  // namespace

void PokerTable::SetGameType(std::int32_t type) {
    selectedGame_ = type;
    TableScreensService* screens = TableScreens();
    const GameTypeRow* row = GameTypeRowOf(type);
    const char* name = row ? row->name : "";
    if (type == kGameJacksOrBetter) name = "5 Card Draw Jacks...";
    if (type == kGameNetworkDraw) name = "5 Card Draw";
    const char* mode = "";
    if (type >= 0 && type <= kLastCasinoGame)
        mode = "Casino";
    else if (type > kLastCasinoGame && type <= kGameDealersChoice)
        mode = "Brendle";
    if (screens && dealPanel_) {
        screens->SetDealPanelGameLabel(dealPanel_, name);
        screens->SetDealPanelModeLabel(dealPanel_, mode);
    }

    // The two groups of stake items exclude each other: choosing a game in one range enables its
    // items and disables the other's.
    if (type >= 0 && type <= kLastCasinoGame) {
        for (std::int32_t id : kStructuredItems) EnableMenuCommand(id, true);
        for (std::int32_t id = 48011; id <= 48014; ++id) EnableMenuCommand(id, true);
        for (std::int32_t id : kSpreadItems) EnableMenuCommand(id, false);
        for (std::int32_t id = 48015; id <= 48018; ++id) EnableMenuCommand(id, false);
        SetVariant(type);
    } else if (type > kLastCasinoGame && type <= kGameDealersChoice) {
        for (std::int32_t id = 44051; id <= 44059; id += 2) EnableMenuCommand(id, false);
        for (std::int32_t id : kSpreadItems) EnableMenuCommand(id, true);
        for (std::int32_t id = 48015; id <= 48018; ++id) EnableMenuCommand(id, true);
        // The loop above steps by two through the odd ids up to 44059, so the even 44060 needs its
        // own call.
        EnableMenuCommand(44060, false);
        for (std::int32_t id = 48011; id <= 48014; ++id) EnableMenuCommand(id, false);
        // Dealer's Choice keeps the played game until the dealer picks.
        if (type != kGameDealersChoice) SetVariant(type);
    } else if (type == kGameNetworkDraw) {
        variant_ = -1;
        family_ = -1;
        hiLoMode_ = 0;
        home_ = -1;
        wild_ = 0;
        split_ = 0;
        openers_ = 0;
    }
    // Must come last: the stakes label reads selectedGame_ and home_, which the branches above may
    // just have changed.
    SetStakeLevel(stakeLevel_);
}

void PokerTable::SetVariant(std::int32_t type) {
    playedGame_ = type;
    // A type out of range is still stored in playedGame_, but the rule fields keep their old
    // values. Inside the range the row is used without a null check, so the game table must have
    // an entry for every type up to kGamePassTheTrash.
    if (type < 0 || type > kGamePassTheTrash) return;
    const GameTypeRow& row = *GameTypeRowOf(type);
    Keep(variant_, row.variant);
    Keep(family_, row.family);
    Keep(hiLoMode_, row.hiLoMode);
    Keep(lowRule_, row.lowRule);
    Keep(home_, row.home);
    Keep(wild_, row.wild);
    Keep(showing_, row.showing);
    Keep(split_, row.split);
    Keep(openers_, row.openers);
}

void PokerTable::ShowGameName() {
    if (!gameNameLabel_) return;
    const char* name = "";
    // Reads the played game rather than the selected one, so under Dealer's Choice the label names
    // the game actually dealt.
    if (playedGame_ >= 0 && playedGame_ <= kGamePassTheTrash) name = GameTypeRowOf(playedGame_)->name;
    if (playedGame_ == kGameCrissCross) name = "   Criss Cross";
    gameNameLabel_->SetText(name);
    gameNameLabel_->Show();
}

// Moves only the table's record of the button. The seats' own dealer flags are left to the
// callers, which clear the old seat first and set the new one afterwards. A seat out of range
// keeps the last drawn position.
void PokerTable::SetDealerSeat(std::int32_t seat) {
    buttonSeat_ = seat;
    if (seat >= 0 && seat < kSeats) {
        dealerSpotX_ = kDealerSpots[seat].x;
        dealerSpotY_ = kDealerSpots[seat].y;
    }
}

// Passes the button to the next occupied seat. From seat 6 with seat 7 empty and seat 0 taken, it
// tries 7, then stops at 0.
void PokerTable::AdvanceDealer() {
    if (PlayerSeat* seat = GetSeat(buttonSeat_)) seat->SetDealer(0);
    std::int32_t button = buttonSeat_ >= 0 && buttonSeat_ < kSeats ? buttonSeat_ : 0;
    // One turn at most: with no occupied seat the button comes back to where it stood.
    for (std::int32_t moves = 0; moves < kSeats; ++moves) {
        button = SeatAfter(button);
        const PlayerSeat* seat = GetSeat(button);
        if (seat && seat->GetKind() != kSeatEmpty) break;
    }
    SetDealerSeat(button);
    if (PlayerSeat* seat = GetSeat(buttonSeat_)) seat->SetDealer(1);
}

// Unlike AdvanceDealer, this tests the current seat first, so a button already at an occupied seat
// stays there.
void PokerTable::MoveDealerToOccupiedSeat() {
    if (PlayerSeat* seat = GetSeat(buttonSeat_)) seat->SetDealer(0);
    std::int32_t button = buttonSeat_ >= 0 && buttonSeat_ < kSeats ? buttonSeat_ : 0;
    bool found = true;
    std::int32_t moves = 0;
    while (!GetSeat(button) || GetSeat(button)->GetKind() == kSeatEmpty) {
        // Ten steps cover more than a full turn of eight seats, so passing the limit means nobody
        // is seated. The button then goes to seat 0 and the deal panel is hidden instead of
        // opened.
        if (++moves > 10) {
            button = 0;
            found = false;
            break;
        }
        button = SeatAfter(button);
    }
    SetDealerSeat(button);
    if (PlayerSeat* seat = GetSeat(buttonSeat_)) seat->SetDealer(1);
    TableScreensService* screens = TableScreens();
    if (found) {
        if (screens && dealPanel_) screens->OpenDealPanel(dealPanel_);
    } else if (dealPanel_) {
        dealPanel_->Hide();
    }
}

// Home and casino games each keep their own dealer position, so switching between them resumes
// each rotation where it stopped. The position is a reference, so the steps below update the
// member itself.
void PokerTable::ApplyButtonRule(bool casinoPosition) {
    if (selectedGame_ == kGameDealersChoice) return;
    const bool home = home_ == 1 && !casinoPosition;
    std::int32_t& position = home ? homePosition_ : casinoPosition_;
    const std::int32_t other = home ? casinoPosition_ : homePosition_;
    // -1 marks a rotation not yet begun. It starts from the current button if the other rotation
    // is in use, otherwise from firstDealer_. The loop then steps on before testing, so a
    // firstDealer_ of 3 makes seat 4 the first candidate.
    if (position == -1) position = other != -1 ? buttonSeat_ : firstDealer_;
    // One turn at most: when no seat plays the hand the position comes back to where it was.
    for (std::int32_t moves = 0; moves < kSeats; ++moves) {
        position = SeatAfter(position);
        const PlayerSeat* seat = GetSeat(position);
        if (seat && seat->GetHandState() != kHandSittingOut) break;
    }
    // AdvanceDealer stops only at occupied seats and might never land on the position, so the
    // turns are limited to one round.
    for (std::int32_t turns = 0; turns < kSeats && buttonSeat_ != position; ++turns) AdvanceDealer();
}
