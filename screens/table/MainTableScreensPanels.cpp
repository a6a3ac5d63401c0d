// The table screens' entries for the game-choice panels, the seat chooser and the small dialogs.
#include "screens/table/CardBackDialog.h"
#include "screens/table/CardPickerPanel.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/ControlsDialog.h"
#include "screens/table/DealersChoicePanel.h"
#include "screens/table/DeclarePanel.h"
#include "screens/table/HallResultDialog.h"
#include "screens/table/HighScorePanel.h"
#include "screens/table/MainTableScreens.h"
#include "screens/table/MatchPotPanel.h"
#include "screens/table/PassCardsPanel.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/SeatChooser.h"
#include "screens/table/TablePanels.h"
#include "screens/table/TournamentEntryPanel.h"

namespace {

// T needs a default constructor and a Build without arguments. The panel is hidden before Build
// adds its parts, so it is not seen half made, and it is returned hidden for a later Open to show.
template <class T>
Panel* Made(std::int32_t x, std::int32_t y) {
    auto* panel = new T;
    if (!panel) return nullptr;
    panel->PlaceAt(x, y);
    panel->Hide();
    panel->Build();
    // The window took the backdrop's size in Build: placed again with it.
    panel->PlaceAt(x, y);
    return panel;
}

}  // namespace

// MakeTablePanel comes here with the kinds it does not make itself, so null is the final answer
// for a kind that neither knows.
Panel* MainTableScreens::MakeChoicePanel(TablePanel kind, std::int32_t x, std::int32_t y) {
    switch (kind) {
    case TablePanel::MatchPot: return Made<MatchPotPanel>(x, y);
    case TablePanel::DealersChoice: return Made<DealersChoicePanel>(x, y);
    case TablePanel::PassCards: return Made<PassCardsPanel>(x, y);
    case TablePanel::CardPicker: return Made<CardPickerPanel>(x, y);
    case TablePanel::Declare: return Made<DeclarePanel>(x, y);
    case TablePanel::StudDeclare: return Made<StudDeclarePanel>(x, y);
    case TablePanel::CardBack: return Made<CardBackDialog>(x, y);
    case TablePanel::HighScore: return Made<HighScorePanel>(x, y);
    case TablePanel::Confirm: return Made<ConfirmDialog>(x, y);
    case TablePanel::HallResult: return Made<HallResultDialog>(x, y);
    case TablePanel::ResetPlayer: return Made<ResetPlayerDialog>(x, y);
    case TablePanel::TournamentEntry: return Made<TournamentEntryPanel>(x, y);
    case TablePanel::SeatChooser: return Made<SeatChooserDialog>(x, y);
    default: return nullptr;
    }
}

// The hand values are passed through unchanged and in the same order. Several neighbouring
// parameters share the type HandValue, so the compiler would not notice two of them swapped.
bool MainTableScreens::OpenDeclarePanel(std::int16_t suggestion, std::int16_t mode, std::int32_t showHands,
                                        std::int32_t seat, HandValue high, HandValue low, HandValue columnHigh,
                                        HandValue columnLow, HandValue rowHigh, HandValue rowLow) {
    DeclarePanel* panel = TheDeclarePanel();
    if (!panel) return false;
    panel->Open(suggestion, mode, showHands, seat, high, low, columnHigh, columnLow, rowHigh, rowLow);
    return true;
}

// The choice is 0 when there is no panel, so a caller should go by the result of OpenDeclarePanel
// before it trusts a 0.
std::int32_t MainTableScreens::DeclareChoice() {
    DeclarePanel* panel = TheDeclarePanel();
    return panel ? panel->GetChoice() : 0;
}

// The line is what the panel keeps as its split, read separately from the choice.
std::int32_t MainTableScreens::DeclareLine() {
    DeclarePanel* panel = TheDeclarePanel();
    return panel ? panel->GetSplit() : 0;
}

bool MainTableScreens::OpenStudDeclarePanel(std::int32_t suggestion) {
    StudDeclarePanel* panel = TheStudDeclarePanel();
    if (!panel) return false;
    // The panel takes 16 bits, so the suggestion has to fit in them: 3 arrives as 3, while 65536
    // would arrive as 0.
    panel->Open(static_cast<std::int16_t>(suggestion));
    return true;
}

std::int16_t MainTableScreens::StudDeclareChoice() {
    StudDeclarePanel* panel = TheStudDeclarePanel();
    return panel ? panel->GetChoice() : 0;
}

bool MainTableScreens::OpenPassCardsPanel(const std::int32_t* suggestedSlots) {
    PassCardsPanel* panel = ThePassCardsPanel();
    if (!panel) return false;
    panel->Open(suggestedSlots);
    return true;
}

// The slot goes to the panel unchecked; without a panel no card reads as marked.
std::int32_t MainTableScreens::PassMark(std::int32_t slot) {
    PassCardsPanel* panel = ThePassCardsPanel();
    return panel ? panel->GetPassFlag(slot) : 0;
}

// The order values come as 32-bit numbers and the panel takes 16-bit ones, so they are copied over
// one by one. When given, orderValues must hold SevenCardRow::kCards entries.
bool MainTableScreens::OpenCardPickerPanel(const std::int32_t* discardFlags, const std::int32_t* orderValues) {
    CardPickerPanel* panel = TheCardPickerPanel();
    if (!panel) return false;
    std::int16_t order[SevenCardRow::kCards];
    for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i)
        order[i] = static_cast<std::int16_t>(orderValues ? orderValues[i] : -1);
    // The -1 entries are not passed on: without order values the panel gets null, which keeps "no
    // order given" apart from an order. The array ends with this call, so the panel must copy
    // whatever it needs later.
    panel->Open(discardFlags, orderValues ? order : nullptr);
    return true;
}

std::int32_t MainTableScreens::CardPickerDiscard(std::int32_t slot) {
    CardPickerPanel* panel = TheCardPickerPanel();
    return panel ? panel->GetDiscardFlag(slot) : 0;
}

// Without a panel the answer is -1 and not 0 as for the discard flag, so it is not mistaken for an
// order value of 0.
std::int16_t MainTableScreens::CardPickerOrder(std::int32_t slot) {
    CardPickerPanel* panel = TheCardPickerPanel();
    return panel ? panel->GetShowOrder(slot) : -1;
}

bool MainTableScreens::OpenDealersChoicePanel() {
    DealersChoicePanel* panel = TheDealersChoicePanel();
    if (!panel) return false;
    panel->Open();
    return true;
}

// The suggestion keeps its full 32 bits here, unlike the one for the stud declare panel.
bool MainTableScreens::OpenMatchPotPanel(std::int32_t suggestion) {
    MatchPotPanel* panel = TheMatchPotPanel();
    if (!panel) return false;
    panel->Open(suggestion);
    return true;
}

bool MainTableScreens::OpenCardBackDialog() {
    CardBackDialog* dialog = TheCardBackDialog();
    if (!dialog) return false;
    dialog->Open();
    return true;
}

// The mode tells the dialog which question is being answered, such as
// ConfirmDialog::kClearHighScores from the high score panel. True means that the question was put,
// not that it was answered with yes.
bool MainTableScreens::OpenConfirmDialog(const char* text, std::int32_t mode, const char* title) {
    ConfirmDialog* dialog = TheConfirmDialog();
    if (!dialog) return false;
    dialog->Open(text, mode, title);
    return true;
}

// Also reached from the menu through TableRoomLink, as are the card backs, the player reset and
// the controls.
bool MainTableScreens::OpenTournamentEntry() {
    TournamentEntryPanel* panel = TheTournamentEntryPanel();
    if (!panel) return false;
    panel->Open();
    return true;
}

bool MainTableScreens::OpenSeatChooser(std::int32_t seat) {
    SeatChooserDialog* dialog = TheSeatChooserDialog();
    if (!dialog) return false;
    dialog->Open(seat);
    return true;
}

bool MainTableScreens::OpenResetPlayer() {
    ResetPlayerDialog* dialog = TheResetPlayerDialog();
    if (!dialog) return false;
    dialog->Open();
    return true;
}

bool MainTableScreens::OpenControls() {
    // This call reports nothing back, so the true below does not tell whether the controls came
    // up.
    OpenRoomControls();
    return true;
}
