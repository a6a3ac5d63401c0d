// The card table's panels of this folder, one each: the one the room made, or else one made on
// first use (placed from the main window's corner, hidden and built), kept until their room
// deletes them.
#pragma once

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
