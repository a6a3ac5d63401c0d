/*
 * Shows how a tournament ended and, on OK, has the table award it and lets the waiting script go
 * on. Build creates the labels hidden, Layout chooses the backdrop and reveals them, the setters
 * fill in text, and Open keeps the script until OnOk. Text set before Build is lost, because the
 * setters skip a label that does not exist yet.
 */
#include "screens/table/TournamentResultPanel.h"

#include <initializer_list>

#include "engine/script/Script.h"
#include "engine/text/TextLabel.h"
#include "platform/win32.h"
#include "poker/table/PokerTable.h"
#include "screens/table/PanelLabel.h"

namespace {

// The label stays hidden until Layout shows it, so a panel that was only built displays no empty
// fields.
TextLabel* MakeLabel(TournamentResultPanel& panel, std::int32_t x, std::int32_t y) {
    TextLabel* label = AddPanelLabel(panel, x, y, 77, 20, 5, "", false);
    if (label) label->Hide();
    return label;
}

}  // namespace

TournamentOkButton::TournamentOkButton(TournamentResultPanel* panel) : CommandButton(0), panel_(panel) {
    SetView(2147);
    SetLookCels(0, 2, 2, 0);
}

void TournamentOkButton::Click(std::int32_t) {
    if (panel_) panel_->OnOk();
}

TournamentResultPanel::TournamentResultPanel() : ModalDialog(nullptr, false) {}

void TournamentResultPanel::Build() {
    SetPicture(2148);
    ok_ = new TournamentOkButton(this);
    if (ok_) {
        ok_->SetHotKey(' ');
        ok_->SetSecondHotKey(VK_RETURN);
        AddControl(ok_, true);
        ok_->MoveTo(24, 98);
    }
    name_ = MakeLabel(*this, 6, 37);
    prize_ = MakeLabel(*this, 6, 74);
    second_ = MakeLabel(*this, 6, 122);
}

void TournamentResultPanel::Layout(std::int32_t withSecondAmount) {
    const bool tall = withSecondAmount == 1;
    SetPicture(tall ? 2149 : 2148);
    for (TextLabel* label : {name_, prize_}) {
        if (!label) continue;
        label->Show();
    }
    if (name_) name_->MoveTo(6, 37);
    if (prize_) prize_->MoveTo(6, 74);
    if (second_) {
        second_->MoveTo(6, 122);
        if (tall) {
            second_->Show();
        } else {
            second_->Hide();
        }
    }
    // The second amount sits at 122, so on the tall backdrop the button moves below it, from 98 to
    // 146.
    if (ok_) ok_->MoveTo(24, tall ? 146 : 98);
}

void TournamentResultPanel::SetWinnerName(const char* text) {
    if (name_) name_->SetText(text);
}

void TournamentResultPanel::SetPrize(const char* text) {
    if (prize_) prize_->SetText(text);
}

void TournamentResultPanel::SetSecondAmount(const char* text) {
    if (second_) second_->SetText(text);
}

void TournamentResultPanel::Open(Script* script) {
    script_ = script;
    SetResult(0);
    Show();
}

void TournamentResultPanel::OnOk() {
    if (PokerTable* table = CurrentTable()) table->AwardTournament();
    SetResult(kResultOk);
    Hide();
    // The member is cleared before the script runs: if the script opens this panel again from
    // within AdvanceAfter, the newly stored script is kept.
    Script* script = script_;
    script_ = nullptr;
    if (script) script->AdvanceAfter(0);
}
