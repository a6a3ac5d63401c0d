// The card table's panels of this folder, one each: the one the room made, or else one made on
// first use (placed from the main window's corner, hidden and built), kept until their room
// deletes them.
#pragma once

#include <cstdint>

class CardBackDialog;
class CardPickerPanel;
class ConfirmDialog;
class DealersChoicePanel;
class DeclarePanel;
class HallResultDialog;
class HighScorePanel;
class MatchPotPanel;
class Panel;
class PassCardsPanel;
class ResetPlayerDialog;
class SeatChooserDialog;
class StudDeclarePanel;
class TournamentEntryPanel;

DeclarePanel* TheDeclarePanel();
StudDeclarePanel* TheStudDeclarePanel();
PassCardsPanel* ThePassCardsPanel();
CardPickerPanel* TheCardPickerPanel();
DealersChoicePanel* TheDealersChoicePanel();
MatchPotPanel* TheMatchPotPanel();
TournamentEntryPanel* TheTournamentEntryPanel();
HighScorePanel* TheHighScorePanel();
CardBackDialog* TheCardBackDialog();
ResetPlayerDialog* TheResetPlayerDialog();
ConfirmDialog* TheConfirmDialog();
HallResultDialog* TheHallResultDialog();
SeatChooserDialog* TheSeatChooserDialog();

// Makes every one of them (the table room's set-up).
void BuildTablePanels();
// Called by each panel's destructor.
void ForgetTablePanel(const Panel* panel);

// A new panel placed from the main window's corner, hidden and built (null stays null).
template <class T>
T* PlacedPanel(T* panel, std::int32_t x, std::int32_t y) {
    if (!panel) return nullptr;
    panel->PlaceAt(x, y);
    panel->Hide();
    panel->Build();
    // The window took the backdrop's size in Build: placed again with it.
    panel->PlaceAt(x, y);
    return panel;
}
