/*
 * Asks a Yes / No question and carries out the answer according to the mode given at opening.
 * Build makes the labels, and both ways of opening end in OpenLines, which fills them, stores the
 * mode and shows the dialog. OnOk and OnCancel read that mode later to decide what to do or where
 * to go back to. The player to reset is not passed in: the name waits in ResetPlayerDialog until
 * Yes is chosen.
 */
#include "screens/table/ConfirmDialog.h"

#include "engine/game/PlayerRosterService.h"
#include "engine/game/PokerGameManager.h"
#include "engine/text/TextLabel.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "screens/table/HighScorePanel.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/TablePanels.h"

ConfirmDialog::ConfirmDialog() : ModalDialog(nullptr, true) {}

ConfirmDialog::~ConfirmDialog() { ForgetTablePanel(this); }

void ConfirmDialog::Build() {
    SetPicture(8346);
    AddStandardButtons(3);
    title_ = AddAlignedLabel(*this, 11, 9, 210, 18, 7, kAlignLeft | kAlignTop, "");
    const std::int32_t ys[3] = {36, 56, 76};
    for (std::int32_t i = 0; i < 3; ++i) lines_[i] = AddAlignedLabel(*this, 10, ys[i], 210, 72, 0, kAlignLeft | kAlignMiddle, "");
}

void ConfirmDialog::Open(const char* text, std::int32_t mode, const char* title) { OpenLines(mode, title, text, "", ""); }

void ConfirmDialog::OpenLines(std::int32_t mode, const char* title, const char* first, const char* second, const char* third) {
    mode_ = mode;
    SetResult(0);
    if (title_) title_->SetText(title);
    const char* texts[3] = {first, second, third};
    for (std::int32_t i = 0; i < 3; ++i)
        if (lines_[i]) lines_[i]->SetText(texts[i]);
    Show();
}

void ConfirmDialog::OnOk() {
    SetResult(kResultOk);
    Hide();
    PokerTable* table = CurrentTable();
    // Any mode other than kClearHighScores takes the reset path below.
    if (mode_ == kClearHighScores) {
        if (table) {
            table->ClearHighScores();
            table->ShowCurrentHighScores();
        }
        return;
    }
    PlayerRoster* roster = TheRoster();
    // The reset comes before the name is emptied, and before the cash is read for the seats, so
    // that they show the amount left by the reset.
    if (roster) roster->ResetPlayerByName(ResetPlayerDialog::NameToReset());
    ResetPlayerDialog::SetNameToReset("");
    PokerGameManager* manager = ThePokerManager();
    PlayerRosterService* cash = manager ? manager->GetRoster() : nullptr;
    // Whole division drops the remainder: 12345 gives 123. Without a manager or its roster the
    // amount is 0.
    const std::int32_t dollars = cash ? cash->GetCash(manager->GetCurrentPlayer()) / 100 : 0;
    // The table is tested in the loop condition, so with no table the loop is skipped.
    for (std::int32_t s = 0; table && s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table->GetSeat(s);
        if (!seat || seat->GetKind() != kSeatHuman) continue;
        seat->SetCash(dollars);
        seat->UpdateCashText();
    }
}

void ConfirmDialog::OnCancel() {
    SetResult(kResultCancel);
    Hide();
    if (mode_ == kClearHighScores) {
        if (HighScorePanel* panel = TheHighScorePanel()) panel->Open(nullptr);
    } else if (ResetPlayerDialog* dialog = TheResetPlayerDialog()) {
        dialog->Open();
    }
}
