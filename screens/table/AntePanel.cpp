/*
 * Asks the player for an ante and turns the answer into the current seat's hand state. Open stores
 * the script to wake and shows the panel; both buttons lead to Choose, which records the result,
 * tells a network game, updates the seat and finally wakes the script.
 */
#include "screens/table/AntePanel.h"

#include "engine/script/Script.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/table/PanelNetwork.h"

AnteChoiceButton::AnteChoiceButton(AntePanel* panel, std::int32_t picture, std::int32_t result)
    : CommandButton(0), panel_(panel), result_(result) {
    SetView(picture);
    SetLookCels(0, 1, 1, 0);
}

void AnteChoiceButton::Click(std::int32_t) {
    if (panel_) panel_->Choose(result_);
}

AntePanel::AntePanel() : ModalDialog(nullptr, false) {}

void AntePanel::Build() {
    SetPicture(3310);
    ante_ = new AnteChoiceButton(this, 3311, kAnte);
    sitOut_ = new AnteChoiceButton(this, 3312, kSitOut);
    if (ante_) {
        ante_->SetHotKey('A');
        ante_->SetSecondHotKey(' ');
        AddControl(ante_, true);
        ante_->MoveTo(6, 29);
    }
    if (sitOut_) {
        sitOut_->SetHotKey('S');
        sitOut_->SetSecondHotKey(VK_ESCAPE);
        AddControl(sitOut_, true);
        sitOut_->MoveTo(6, 61);
    }
}

void AntePanel::Open(Script* script) {
    script_ = script;
    SetResult(0);
    Show();
    panelnet::PlayPanelSound();
}

void AntePanel::Choose(std::int32_t result) {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    SetResult(result);
    Hide();
    if (panelnet::InNetworkGame()) {
        // The message carries a single number, 1 for the ante and 0 for sitting out, not the
        // button values 1 and 2.
        const std::int32_t antes = result == kAnte ? 1 : 0;
        panelnet::Send(panelnet::kAnteMessage, &antes, 1);
        if (seat) {
            seat->SetAnsweredFlag(1);
            seat->ShowActionBubble(result == kAnte ? 200 : 201, 0);
        }
    }
    if (seat) seat->SetHandState(result == kAnte ? kHandIn : kHandSittingOut);
    // Waking comes last, so the script finds the result and the hand state already set.
    if (script_) script_->AdvanceAfter(0);
}
