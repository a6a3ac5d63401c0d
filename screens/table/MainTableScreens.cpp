/*
 * Carries out the table's requests for panels: makes them, opens them with the values of the hand
 * and reads back the answers, and gives the menu its way to the table. The action, bet and discard
 * panels are looked up in the current room at each call, so no pointer to them is held past the
 * room's end. A missing room or panel is tolerated: setters do nothing and readings give a
 * fallback such as 0 or -1. TableRoomReady and TableRoomGone bracket the time in which the menu
 * can reach the table.
 */
#include "screens/table/MainTableScreens.h"

#include "engine/app/Application.h"
#include "engine/buttons/CommandButton.h"
#include "engine/game/PokerGameManager.h"
#include "engine/panel/ModalDialog.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "platform/win32.h"
#include "poker/room/TableRoom.h"
#include "poker/table/PokerTable.h"
#include "screens/menu/TableLink.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "screens/table/ActionPanel.h"
#include "screens/table/AntePanel.h"
#include "screens/table/BetPanel.h"
#include "screens/table/DealPanel.h"
#include "screens/table/DiscardPanel.h"
#include "screens/table/HallResultDialog.h"
#include "screens/table/HighScorePanel.h"
#include "screens/table/SeatChooser.h"
#include "screens/table/TablePanels.h"
#include "screens/table/TournamentResultPanel.h"

namespace {

// Null covers both cases, no panel of that kind and a panel of another class, so callers need a
// single test.
template <class T>
T* Find(TablePanel kind) {
    return dynamic_cast<T*>(MainTableScreens::FindPanel(kind));
}

template <class T>
T* Placed(T* panel, std::int32_t x, std::int32_t y) {
    return PlacedPanel(panel, x, y);
}

// Null text empties the label, so text from an earlier game does not stay on it.
void SetLabel(TextLabel* label, const char* text) {
    if (label) label->SetText(text ? text : "");
}

// Clicks the button when its panel is up and the button takes clicks.
void ClickIfShown(ModalDialog* panel, CommandButton* button) {
    if (panel && button && panel->IsShown() && button->IsEnabled() && button->IsVisible()) button->Click(0);
}

}  // namespace

// ---------------------------------------------------------------- menu link

std::int32_t TableRoomLink::GetColorScheme() {
    // Without a room the answer is -1, which lets the menu tell a missing room from a scheme.
    TableRoom* room = CurrentTableRoom();
    return room ? room->GetColorScheme() : -1;
}

void TableRoomLink::SetColorScheme(std::int32_t scheme) {
    if (TableRoom* room = CurrentTableRoom()) room->SetColorScheme(scheme);
}

void TableRoomLink::ClearPotChips() {
    if (PokerTable* table = CurrentTable()) table->ClearPotChips();
}

void TableRoomLink::UpdatePot() {
    PokerTable* table = CurrentTable();
    // The round counts the pot in bet units, while the table is given the amount: a pot of 12 at a
    // unit of 5 is passed on as 60.
    if (table) table->UpdatePot(table->GetBettingRound().GetPot() * table->GetBetUnit());
}

// These entries go through the one screens object and drop its bool results, so the menu does not
// learn whether a dialog came up.
void TableRoomLink::ClickTableButton(std::int32_t button) { TheMainTableScreens().ClickTableButton(button); }
void TableRoomLink::OpenTournamentEntry() { TheMainTableScreens().OpenTournamentEntry(); }
void TableRoomLink::OpenResetPlayer() { TheMainTableScreens().OpenResetPlayer(); }
void TableRoomLink::OpenCardBacks() { TheMainTableScreens().OpenCardBackDialog(); }
void TableRoomLink::OpenControls() { TheMainTableScreens().OpenControls(); }

// ---------------------------------------------------------------- screens

MainTableScreens& TheMainTableScreens() {
    // Made on the first call and kept until the program ends, so the address of its link_ stays
    // valid while the menu holds it.
    static MainTableScreens screens;
    return screens;
}

// The room's own slot for the kind is asked first. A panel found there that is no ModalDialog
// gives null, and the search below is then not made.
ModalDialog* MainTableScreens::FindPanel(TablePanel kind) {
    TableRoom* room = CurrentTableRoom();
    if (!room) return nullptr;
    if (Panel* panel = room->GetPanel(kind)) return dynamic_cast<ModalDialog*>(panel);
    // The table's own panels are found among the room's.
    if (kind != TablePanel::TournamentResult) return nullptr;
    // The tournament result is known by its class alone; the first one in the room's list is
    // taken.
    for (std::int32_t i = 0; i < room->Panels().Count(); ++i)
        if (auto* panel = dynamic_cast<TournamentResultPanel*>(room->Panels().At(i)))
            return panel;
    return nullptr;
}

Panel* MainTableScreens::MakeAntePanel(PlayerSeat&) { return Placed(new AntePanel, 268, 191); }

// The caller hands over the panel it got from MakeAntePanel. A null or a panel of another class
// fails the cast and the call has no effect; the deal panel's entries below work the same way.
void MainTableScreens::OpenAntePanel(Panel* antePanel, Script* script) {
    if (auto* panel = dynamic_cast<AntePanel*>(antePanel)) panel->Open(script);
}

Panel* MainTableScreens::MakeDealPanel() { return Placed(new DealPanel, 267, 193); }

void MainTableScreens::OpenDealPanel(Panel* dealPanel) {
    if (auto* panel = dynamic_cast<DealPanel*>(dealPanel)) panel->Open();
}

void MainTableScreens::SetDealPanelGameLabel(Panel* dealPanel, const char* text) {
    if (auto* panel = dynamic_cast<DealPanel*>(dealPanel)) SetLabel(panel->GameLabel(), text);
}

void MainTableScreens::SetDealPanelModeLabel(Panel* dealPanel, const char* text) {
    if (auto* panel = dynamic_cast<DealPanel*>(dealPanel)) SetLabel(panel->ModeLabel(), text);
}

void MainTableScreens::SetDealPanelStakesLabel(Panel* dealPanel, const char* text) {
    if (auto* panel = dynamic_cast<DealPanel*>(dealPanel)) SetLabel(panel->StakesLabel(), text);
}

// The cels array must hold four entries, as all are read once the button is found.
void MainTableScreens::SetAtmButtonLooks(Panel* dealPanel, bool enabled, const std::int32_t cels[4]) {
    auto* panel = dynamic_cast<DealPanel*>(dealPanel);
    CommandButton* atm = panel ? panel->GetAtmButton() : nullptr;
    if (!atm) return;
    atm->SetLookCels(cels[0], cels[1], cels[2], cels[3]);
    if (enabled) {
        atm->Enable();
    } else {
        atm->Disable();
    }
    // Applied last, so that the look is drawn from the new cels and the new enabled state
    // together.
    atm->ApplyLook();
}

// The button is initialised before it is shown, and no pointer to it is kept here: the caller gets
// the only one this method hands out.
ScreenObject* MainTableScreens::MakeSeatButton(std::int32_t seatNumber) {
    auto* button = new SeatButton(seatNumber);
    if (!button) return nullptr;
    button->Init();
    button->Show();
    return button;
}

void MainTableScreens::SetSeatButtonLooks(ScreenObject* seatButton, const std::int32_t cels[4]) {
    if (auto* button = dynamic_cast<CommandButton*>(seatButton)) {
        button->SetLookCels(cels[0], cels[1], cels[2], cels[3]);
        button->ApplyLook();
    }
}

// Both arrays need five entries. The panel's rows count from 1 and the arrays from 0, so row 5
// takes names[4] and amounts[4]. Title and rows are filled in before Open, so the panel does not
// come up with old scores.
void MainTableScreens::OpenHighScorePanel(const char* title, const char* secondLine, const char* const names[5],
                                          const char* const amounts[5], Script* script) {
    HighScorePanel* panel = TheHighScorePanel();
    if (!panel) return;
    panel->SetTitle(title, secondLine);
    for (std::int32_t row = 1; row <= HighScorePanel::kRows; ++row) panel->SetRow(row, names[row - 1], amounts[row - 1]);
    panel->Open(script);
}

// The roster screen has to be asked for before the new-player dialog, because one call makes the
// two and the second is held in newPlayerDialog_ until its own request. Neither uses x and y here.
// Kinds without a case go on to MakeChoicePanel, which may give null.
Panel* MainTableScreens::MakeTablePanel(TablePanel kind, std::int32_t x, std::int32_t y) {
    switch (kind) {
    case TablePanel::Action:
        return Placed(new ActionPanel, x, y);
    case TablePanel::Bet: {
        BetPanel* panel = Placed(new BetPanel, x, y);
        return panel;
    }
    case TablePanel::Discard:
        return Placed(new DiscardPanel, x, y);
    case TablePanel::TournamentResult:
        return Placed(new TournamentResultPanel, x, y);
    case TablePanel::RosterScreen: {
        PlayerRosterScreen* screen = nullptr;
        NewPlayerDialog* dialog = nullptr;
        MakePlayerScreens(&screen, &dialog);
        newPlayerDialog_ = dialog;
        return screen;
    }
    case TablePanel::NewPlayer: {
        // Made with the roster screen, which it reopens.
        Panel* dialog = newPlayerDialog_;
        // Cleared on hand-over, so the same dialog is not given out twice. Another request gives
        // null until a roster screen has been made again.
        newPlayerDialog_ = nullptr;
        return dialog;
    }
    default:
        return MakeChoicePanel(kind, x, y);
    }
}

// The -1 means that there is no such panel; 0 is the value ResetPanelResult writes, so a caller
// can tell a missing panel from one without an answer.
std::int32_t MainTableScreens::PanelResult(TablePanel kind) {
    ModalDialog* panel = FindPanel(kind);
    return panel ? panel->GetResult() : -1;
}

void MainTableScreens::ResetPanelResult(TablePanel kind) {
    if (ModalDialog* panel = FindPanel(kind)) panel->SetResult(0);
}

bool MainTableScreens::IsPanelOpen(TablePanel kind) {
    ModalDialog* panel = FindPanel(kind);
    return panel && panel->IsShown();
}

// False means that no panel came up, so the caller has no answer to wait for. The other openings
// with a bool result follow this rule.
bool MainTableScreens::OpenActionPanel(std::int32_t raiseAmount, std::int32_t openedFlag, std::int32_t noOpenFlag,
                                       std::int32_t highlighted) {
    auto* panel = Find<ActionPanel>(TablePanel::Action);
    if (!panel) return false;
    panel->Open(raiseAmount, openedFlag, noOpenFlag, highlighted);
    return true;
}

// Buttons 1, 2 and 3 are call, raise and fold on the action panel, and 4 is deal; other numbers do
// nothing. The deal panel comes from the table, not from the room's panels. A click has effect
// just while the panel is up and the button can be used, so a menu command at the wrong moment is
// ignored.
void MainTableScreens::ClickTableButton(std::int32_t button) {
    if (button == 4) {
        PokerTable* table = CurrentTable();
        auto* deal = table ? dynamic_cast<DealPanel*>(table->GetDealPanel()) : nullptr;
        if (deal) ClickIfShown(deal, deal->GetDealButton());
        return;
    }
    auto* panel = Find<ActionPanel>(TablePanel::Action);
    if (!panel) return;
    if (button == 1) ClickIfShown(panel, panel->CallButton());
    if (button == 2) ClickIfShown(panel, panel->RaiseButton());
    if (button == 3) ClickIfShown(panel, panel->FoldButton());
}

void MainTableScreens::UseBetPanelLook(bool raise) {
    auto* panel = Find<BetPanel>(TablePanel::Bet);
    if (!panel) return;
    if (raise) {
        panel->UseRaiseLook();
    } else {
        panel->UseBetLook();
    }
}

void MainTableScreens::UseBetPanelScheme(bool alternate) {
    auto* panel = Find<BetPanel>(TablePanel::Bet);
    if (!panel) return;
    if (alternate) {
        panel->UseAlternateLook();
    } else {
        panel->UseStandardLook();
    }
}

bool MainTableScreens::OpenBetPanel(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initialAmount) {
    auto* panel = Find<BetPanel>(TablePanel::Bet);
    if (!panel) return false;
    panel->Open(cash, minimum, maximum, initialAmount);
    return true;
}

// A missing panel reads as 0, the same as an amount of 0; callers that must know the difference
// have the result of OpenBetPanel.
std::int32_t MainTableScreens::BetPanelAmount() {
    auto* panel = Find<BetPanel>(TablePanel::Bet);
    return panel ? panel->GetAmount() : 0;
}

void MainTableScreens::SetBetPanelAmount(std::int32_t amount) {
    if (auto* panel = Find<BetPanel>(TablePanel::Bet)) panel->SetAmount(amount);
}

bool MainTableScreens::OpenDiscardPanel(std::int32_t maxDiscards, const std::int32_t* presetFlags) {
    auto* panel = Find<DiscardPanel>(TablePanel::Discard);
    if (!panel) return false;
    panel->Open(maxDiscards, presetFlags);
    return true;
}

// The number is that of the button, not of the card: k = 2 reads the flag for the card at position
// 3. Without the panel each card reads as held.
std::int32_t MainTableScreens::DiscardFlag(std::int32_t k) {
    auto* panel = Find<DiscardPanel>(TablePanel::Discard);
    return panel ? panel->GetDiscardFlag(k) : 0;
}

bool MainTableScreens::OpenTournamentResult(bool withSecondAmount, const char* winner, const char* prize,
                                            const char* secondAmount, Script* script) {
    auto* panel = Find<TournamentResultPanel>(TablePanel::TournamentResult);
    if (!panel) return false;
    // The flag picks the layout, but the second amount is handed over in both cases.
    panel->Layout(withSecondAmount ? 1 : 0);
    panel->SetWinnerName(winner);
    panel->SetPrize(prize);
    panel->SetSecondAmount(secondAmount);
    panel->Open(script);
    return true;
}

bool MainTableScreens::OpenRosterScreen(Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman) {
    auto* screen = Find<PlayerRosterScreen>(TablePanel::RosterScreen);
    if (!screen) return false;
    screen->Open(script, mustChoose, replaceSeatedHuman);
    return true;
}

bool MainTableScreens::OpenHallResult(std::int32_t hall, const char* name, const char* amount, Script* script) {
    HallResultDialog* dialog = TheHallResultDialog();
    // Without the dialog the roster screen is opened at once with a choice required, so the script
    // still gets a screen to go on from, and the result is that of the roster screen.
    if (!dialog) return OpenRosterScreen(script, 1, 0);
    dialog->SetHall(hall);
    dialog->SetName(name);
    dialog->SetAmount(amount);
    dialog->Open(script);
    return true;
}

// The leading :: is needed: without it the name would find this method again and the call would
// never end.
void MainTableScreens::ShowNoCashNotice() { ::ShowNoCashNotice(); }

// A missing roster reads as an empty bank, and in the next method as no loans.
std::int32_t MainTableScreens::PlayerBank(std::int16_t player) {
    PlayerRoster* roster = TheRoster();
    return roster ? roster->GetBank(player) : 0;
}

std::int32_t MainTableScreens::PlayerLoanCount(std::int16_t player) {
    PlayerRoster* roster = TheRoster();
    return roster ? roster->GetLoanCount(player) : 0;
}

// Passes on the roster's own answer, or -1 when there is no roster to record in.
std::int32_t MainTableScreens::RecordHallEntry(std::int16_t player, std::int32_t hall) {
    PlayerRoster* roster = TheRoster();
    return roster ? roster->RecordHallEntry(player, hall) : -1;
}

void MainTableScreens::ResetPlayer(std::int16_t player) {
    if (PlayerRoster* roster = TheRoster()) roster->ResetPlayer(player);
}

// The link gets its table before the menu gets the link, so the menu cannot call through it too
// early. With no table the link is not handed out at all.
void MainTableScreens::TableRoomReady() {
    link_.SetTable(CurrentTable());
    if (CurrentTable()) SetTableLink(&link_);
}

void MainTableScreens::TableRoomGone() {
    // The link is withdrawn before its table is taken away, the reverse of the order in
    // TableRoomReady. If the menu holds another link by now, that one is left in place.
    if (CurrentTableLink() == &link_) SetTableLink(nullptr);
    link_.SetTable(nullptr);
}
