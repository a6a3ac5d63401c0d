/*
 * Handles the button over each table seat and the dialog that decides who sits there. Outside
 * network and tournament play, a left click opens the chooser for that seat and a right click
 * empties it; in a network game a right click asks to leave or to remove a player. The dialog
 * keeps its pick in chosen_ until OnOk, which hands a changed pick to ApplyChoice. That clears the
 * seat, moves the human from an old seat if there is one, and sets up the new occupant.
 */
#include "screens/table/SeatChooser.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/View.h"
#include "engine/panel/DialogButtons.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "poker/table/NetworkSeats.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "engine/game/PlayerRosterService.h"
#include "screens/records/RosterAccess.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/TablePanels.h"

namespace {

constexpr const char* kCaption = "Kelvo Brendle Poker";
constexpr std::int32_t kRemovePlayer = 132;
constexpr std::int32_t kLeaveNetworkGame = 40072;

// The row index is the option number, so row 10 must stay the human and row 11 nobody, to agree
// with kHumanOption and kNobodyOption. Ids do not follow the rows: option 1 has id 5.
const struct {
    std::int32_t id, x, y, width, portraitX, portraitY;
} kOptionTable[SeatChooserDialog::kOptions] = {
    {1, 18, 107, 61, 19, 35},    {5, 110, 107, 62, 111, 35},  {4, 201, 107, 40, 203, 35},  {7, 294, 107, 43, 295, 35},
    {6, 18, 216, 39, 19, 144},   {2, 110, 216, 60, 111, 144}, {8, 202, 216, 52, 203, 144}, {10, 294, 216, 55, 295, 144},
    {9, 18, 324, 35, 19, 252},   {3, 294, 324, 79, 295, 252}, {11, 110, 324, 75, 111, 252}, {-1, 202, 324, 56, 203, 252}};

SettingsStore* Store() { return g_application ? g_application->Settings() : nullptr; }

std::int32_t Sex() {
    SettingsStore* settings = Store();
    return settings ? settings->GetInt("Sex", 0) : 0;
}

void EmptySeat(PokerTable& table, std::int32_t s) {
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat) return;
    seat->SetKind(kSeatEmpty);
    seat->SetCharacterId(-1);
    table.ClearSeatMemories(s);
}

// Changes only the cels; a seat without a CommandButton is ignored.
void SetButtonLooks(PokerTable& table, std::int32_t s, bool occupied) {
    auto* button = dynamic_cast<CommandButton*>(table.GetSeatButton(s));
    if (!button) return;
    if (occupied)
        SeatButton::ShowOccupiedLooks(button);
    else
        SeatButton::ShowEmptyLooks(button);
}

// Adding kSeats before the second % brings negative values into range, since % keeps the sign of
// its left operand: -1 becomes kSeats - 1.
std::int32_t Wrap(std::int32_t seat) { return ((seat % PokerTable::kSeats) + PokerTable::kSeats) % PokerTable::kSeats; }

}  // namespace

SeatButton::SeatButton(std::int32_t seat) : CommandButton(0), seat_(seat) {
    SetView(kPicture);
    SetLookCels(0, 1, 0, 0);
}

// Acts on release, not on press. pressed_ remembers a left press, so that dragging out of the
// button and back restores the pressed look; a left release outside ends the press without a click
// and stays unclaimed.
std::int32_t SeatButton::HandleEvent(InputEvent& event) {
    if (hidden_ || event.Claimed()) return 0;
    const bool inside = ContainsEvent(event) != 0;
    const std::uint32_t flags = event.Flags();
    if (event.IsPress()) {
        if (!inside) return 0;
        if (flags & InputEvent::kLeftButton) {
            pressed_ = true;
            SetLook(kLookPressed);
        }
        // A press inside is claimed whichever mouse button made it, though only the left one
        // changes the look.
        event.SetClaimed(true);
        return 1;
    }
    if (event.IsRelease()) {
        if (flags & InputEvent::kLeftButton) {
            const bool wasPressed = pressed_;
            pressed_ = false;
            if (!inside) {
                if (wasPressed) SetLook(kLookNormal);
                return 0;
            }
            SetLook(kLookHover);
            event.SetClaimed(true);
            // The click may take the table's seats away: nothing of the button is used after it.
            Click(kLeft);
            return 1;
        }
        if ((flags & InputEvent::kRightButton) && inside) {
            SetLook(kLookNormal);
            event.SetClaimed(true);
            Click(kRight);
            return 1;
        }
        return 0;
    }
    if (event.IsMove()) SetLook(inside ? (pressed_ ? kLookPressed : kLookHover) : kLookNormal);
    return 0;
}

void SeatButton::Show() {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(seat_) : nullptr;
    if (table && (table->IsNetworkPlay() || (seat && seat->GetKind() != kSeatEmpty)))
        ShowOccupiedLooks(this);
    else
        ShowEmptyLooks(this);
    CommandButton::Show();
}

void SeatButton::Click(std::int32_t mouseButton) {
    PokerTable* table = CurrentTable();
    // In a tournament neither mouse button changes a seat.
    if (!table || table->IsTournament()) return;
    const bool network = table->IsNetworkPlay();
    if (mouseButton == kRight) {
        if (network) {
            RightClickInNetworkGame();
            return;
        }
        PlayerSeat* seat = table->GetSeat(seat_);
        if (!seat || seat->GetKind() == kSeatEmpty) return;
        // Must come before EmptySeat, while the seat still counts as the human's.
        if (seat->GetKind() == kSeatHuman) table->SaveHumanCash();
        ShowEmptyLooks(this);
        EmptySeat(*table, seat_);
        // Called once the seat is empty, since the dealer may have been sitting in it.
        table->MoveDealerToOccupiedSeat();
        return;
    }
    if (network) return;
    if (SeatChooserDialog* chooser = TheSeatChooserDialog()) chooser->Open(seat_);
}

void SeatButton::RightClickInNetworkGame() {
    NetworkSeats* seats = CurrentNetworkSeats();
    if (!seats) return;
    const std::int32_t own = seats->GetOwnSeat();
    if (seat_ == own) {
        // PostMessageA queues the leave command and returns at once, so this click finishes before
        // the main window handles it.
        if (MessageBoxA(MainWindowHandle(), "Are you sure you wish to leave this game?", kCaption,
                        MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES)
            PostMessageA(MainWindowHandle(), WM_COMMAND, kLeaveNetworkGame, 0);
        return;
    }
    // The game master is the lowest slot with a player present.
    bool master = true;
    // Only slots below the player's own are checked: with own seat 2, a name in slot 0 or 1 makes
    // someone else the master, while own seat 0 needs no check.
    for (std::int32_t s = 0; s < own && master; ++s) {
        const char* name = seats->GetPlayerName(s);
        if (name && *name) master = false;
    }
    if (!master) {
        MessageBoxA(MainWindowHandle(), "Only the game master can remove players.", kCaption, MB_OK | MB_TASKMODAL);
        return;
    }
    const char* name = seats->GetPlayerName(seat_);
    char text[96];
    std::snprintf(text, sizeof text, "Are you sure you wish to remove %s from this game?", name ? name : "");
    if (MessageBoxA(MainWindowHandle(), text, kCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) return;
    // The seat number travels as four bytes, low byte first: seat 3 becomes 3, 0, 0, 0. The local
    // table is not changed here.
    const auto seat = static_cast<std::uint32_t>(seat_);
    const std::uint8_t payload[4] = {static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(seat >> 8),
                                     static_cast<std::uint8_t>(seat >> 16), static_cast<std::uint8_t>(seat >> 24)};
    if (NetworkSession* session = CurrentNetworkSession()) session->SendMessage(kRemovePlayer, payload, 4);
}

SeatChooserDialog::SeatChooserDialog() : ModalDialog(nullptr, true) {}

SeatChooserDialog::~SeatChooserDialog() { ForgetTablePanel(this); }

std::int32_t SeatChooserDialog::IdOfOption(std::int32_t option) {
    return option >= 0 && option < kOptions ? kOptionTable[option].id : kNobody;
}

std::int32_t SeatChooserDialog::OptionOfId(std::int32_t id) {
    // The human has two ids, 11 and 12, but the table lists only 11; without this test 12 would
    // end up as nobody.
    if (id == kHuman || id == kHuman + 1) return kHumanOption;
    for (std::int32_t option = 0; option < kOptions; ++option)
        if (kOptionTable[option].id == id) return option;
    return kNobodyOption;
}

void SeatChooserDialog::Build() {
    SetPicture(3320);
    AddStandardButtons(5);
    SetHelpContext(kHelpContext);
    if (DialogOkButton* ok = OkButton()) ok->MoveTo(86, 365);
    if (DialogCancelButton* cancel = CancelButton()) cancel->MoveTo(164, 365);
    if (DialogHelpButton* help = HelpButton()) {
        help->MoveTo(242, 365);
        help->SetHelpContext(kHelpContext);
    }
    // Each option gets two buttons that report the same value. Only the first is kept in choices_,
    // because it is the one that shows the selection; the portrait has the same cel for all its
    // looks.
    for (std::int32_t option = 0; option < kOptions; ++option) {
        const auto& o = kOptionTable[option];
        choices_[option] = AddChoiceButton(*this, this, 8313, option, o.x, o.y, o.width);
        if (choices_[option]) choices_[option]->SetNormalCels(0, 1, 0, 0);
        if (ChoiceButton* portrait = AddChoiceButton(*this, this, 3327, option, o.portraitX, o.portraitY, 0))
            portrait->SetLookCels(0, 0, 0, 0);
    }
    // The human's picture lies over the human's portrait and chooses the same option.
    auto* picture = AddChoiceButton(*this, this, 3322, kHumanOption, 111, 252, 100);
    if (picture) {
        picture->SetLookCels(0, 0, 0, 0);
        picture->SetPriority(2);
    }
    humanPicture_ = picture;
    humanName_ = AddAlignedLabel(*this, 126, 321, 80, 18, 6, kAlignCentre | kAlignTop, "You");
    // AddAlignedLabel does not raise the priority itself, and this name lies over the human
    // option's button.
    if (humanName_) humanName_->SetPriority(3);
}

void SeatChooserDialog::Open(std::int32_t seat) {
    seat_ = seat;
    PokerTable* table = CurrentTable();
    PlayerSeat* s = table ? table->GetSeat(seat) : nullptr;
    // An empty or missing seat starts with nobody chosen; otherwise the occupant's own id is
    // preselected.
    chosen_ = s && s->GetKind() != kSeatEmpty ? s->GetCharacterId() : kNobody;
    if (humanPicture_) humanPicture_->SetView(Sex() == 1 ? 3323 : 3322);
    char name[11] = "You";
    if (SettingsStore* settings = Store()) settings->GetString("LastPlayer", "You", name, sizeof name);
    if (humanName_) humanName_->SetText(name);
    for (ChoiceButton* choice : choices_)
        if (choice) choice->ShowChosen(false);
    // OptionOfId returns 0-11 for whatever id it gets, so the index needs no range check.
    if (ChoiceButton* choice = choices_[OptionOfId(chosen_)]) choice->ShowChosen(true);
    SetResult(0);
    Show();
}

void SeatChooserDialog::OnChoice(std::int32_t option) {
    if (option < 0 || option >= kOptions) return;
    Select(option);
    // Only the pick is recorded; the table stays as it is until OnOk.
    chosen_ = kOptionTable[option].id;
}

void SeatChooserDialog::Select(std::int32_t option) {
    for (std::int32_t o = 0; o < kOptions; ++o)
        if (choices_[o]) choices_[o]->ShowChosen(o == option);
}

void SeatChooserDialog::OnOk() {
    PokerTable* table = CurrentTable();
    // Done before ApplyChoice, which may empty the human's seat and later takes the cash from the
    // roster.
    if (table) table->SaveHumanCash();
    PlayerSeat* seat = table ? table->GetSeat(seat_) : nullptr;
    const std::int32_t current = seat ? seat->GetCharacterId() : kNobody;
    // An unchanged pick closes the dialog without resetting the hand. Pressing OK straight after
    // Open on an occupied seat comes this way, as chosen_ still equals the occupant's id.
    if (!table || chosen_ == current) {
        SetResult(kResultOk);
        Hide();
        return;
    }
    ApplyChoice(chosen_);
    SetResult(kResultOk);
    Hide();
    // ApplyChoice sets the button looks only for a seat the human has left, so the chosen seat's
    // are set here.
    SetButtonLooks(*table, seat_, chosen_ != kNobody);
}

void SeatChooserDialog::ApplyChoice(std::int32_t id) {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(seat_) : nullptr;
    if (!seat) return;
    table->ResetHand(1);
    if (id == kNobody) {
        if (seat->GetKind() != kSeatEmpty) EmptySeat(*table, seat_);
        return;
    }
    // Emptied before the search for the human below, so that this seat cannot be found as the old
    // one: choosing the human again for the same seat leaves old at -1 and moves nothing.
    if (seat->GetKind() != kSeatEmpty) EmptySeat(*table, seat_);
    if (id >= kHuman) {
        if (SettingsStore* settings = Store()) settings->PutInt("FavoriteSeat", seat_);
        std::int32_t old = -1;
        for (std::int32_t s = 0; s < PokerTable::kSeats && old < 0; ++s)
            if (PlayerSeat* other = table->GetSeat(s); other && other->GetKind() == kSeatHuman) old = s;
        // A human who sat nowhere has no old seat to move from.
        if (old >= 0) {
            // Runs before the old seat is emptied, so the human's own seat takes part; the target
            // seat is already empty and is skipped.
            for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
                if (PlayerSeat* other = table->GetSeat(s); other && other->GetKind() != kSeatEmpty)
                    other->SwapOpponentSeats(old, seat_);
            EmptySeat(*table, old);
            // Both positions shift by as many seats as the human did, and -1 is left alone. Moving
            // from seat 2 to seat 0 gives an offset of -2, so position 1 becomes Wrap(-1), which
            // is kSeats - 1.
            const std::int32_t offset = seat_ - old;
            if (table->GetHomePosition() != -1) table->SetHomePosition(Wrap(table->GetHomePosition() + offset));
            if (table->GetCasinoPosition() != -1) table->SetCasinoPosition(Wrap(table->GetCasinoPosition() + offset));
            SetButtonLooks(*table, old, false);
        }
        seat->SetKind(kSeatHuman);
        PokerGameManager* manager = ThePokerManager();
        PlayerRosterService* roster = manager ? manager->GetRoster() : nullptr;
        // Integer division drops the remainder: a roster value of 12345 gives 123. Without a
        // roster the human starts with 0.
        seat->SetCash(roster ? roster->GetCash(manager->GetCurrentPlayer()) / 100 : 0);
    } else {
        seat->SetKind(kSeatComputer);
    }
    // Matches the picture picked in Open, where the same setting selects the other view.
    if (id == kHuman && Sex() == 1) id = kHuman + 1;
    seat->SetCharacterId(id);
    seat->Setup(0);
    table->ShowSeat(seat_);
    // Comes last, when the old seat is empty and this one is occupied, so that the dealer is
    // placed by the final seating.
    table->MoveDealerToOccupiedSeat();
}
