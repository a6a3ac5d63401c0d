/*
 * Sets up the Call, Raise and Fold buttons and rewrites them from the table's state at each
 * opening. Build creates the controls and has to come first, since Open just skips those that are
 * null. Open reads the current seat's cash and the betting round, picks pictures and wording,
 * decides whether raising is allowed and frames the advised button. A click travels from
 * ActionButton::Click to Choose, which stores the result and hides the panel.
 */
#include "screens/table/ActionPanel.h"

#include <cstdio>

#include "engine/objects/View.h"
#include "engine/panel/DialogButtons.h"
#include "engine/text/TextLabel.h"
#include "poker/betting/BettingRound.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/PanelNetwork.h"

namespace {

constexpr std::int32_t kLabelFont = 6;
constexpr std::int32_t kDisabledFont = 13;

}  // namespace

ActionButton::ActionButton(ActionPanel* panel, std::int32_t picture, std::int32_t result)
    : CommandButton(0), panel_(panel), result_(result) {
    SetView(picture);
    SetLookCels(0, 1, 1, 0);
}

void ActionButton::Click(std::int32_t) {
    if (panel_) panel_->Choose(result_);
}

ActionPanel::ActionPanel() : ModalDialog(nullptr, false) {}

void ActionPanel::Build() {
    SetPicture(3300);
    AddStandardButtons(2);
    if (DialogHelpButton* help = HelpButton()) {
        help->SetView(3306);
        help->ApplyLook();
        help->MoveTo(6, 139);
    }
    SetHelpContext(kHelpContext);
    call_ = new ActionButton(this, 3301, kCall);
    raise_ = new ActionButton(this, 3303, kRaise);
    fold_ = new ActionButton(this, 3305, kFold);
    if (call_) {
        call_->SetHotKey('C');
        AddControl(call_, true);
        call_->MoveTo(6, 64);
    }
    if (raise_) {
        // The cels are normal, pressed, disabled and hover. Raise gets a disabled cel of its own
        // because Open may disable it; the constructor's default reuses the pressed cel.
        raise_->SetLookCels(0, 1, 2, 0);
        raise_->SetHotKey('R');
        // O is a second key because Open may word this button "Open" instead of "Raise".
        raise_->SetSecondHotKey('O');
        AddControl(raise_, true);
        raise_->MoveTo(6, 89);
    }
    if (fold_) {
        fold_->SetHotKey('F');
        AddControl(fold_, true);
        fold_->MoveTo(6, 114);
    }
    callLabel_ = AddPanelLabel(*this, 8, 66, 84, 19, kLabelFont, "Call $0", true);
    cashLabel_ = AddPanelLabel(*this, 8, 41, 60, 19, 0, " $0", false);
    raiseLabel_ = AddPanelLabel(*this, 8, 91, 84, 19, kLabelFont, "Raise $0", true);
    highlight_ = new View;
    if (highlight_) {
        highlight_->SetView(3307);
        AddControl(highlight_, false);
        highlight_->SetPriority(2);
    }
}

void ActionPanel::Open(std::int32_t raiseAmount, std::int32_t raiseFlag, std::int32_t noRaiseFlag,
                       std::int32_t defaultButton) {
    PokerTable* table = CurrentTable();
    if (!table) return;
    BettingRound& round = table->GetBettingRound();
    PlayerSeat* seat = table->GetSeat(table->GetCurrentSeat());
    const std::int32_t cash = seat ? seat->GetCash() : 0;
    std::int32_t toCall = round.GetAmountToCall() * table->GetBetUnit();
    const std::int32_t minimumBet = table->GetBetUnit() * table->GetMinimumBet();
    // A seat can't call for more than it holds: with 100 to call and 60 in cash, the button offers
    // 60. The raise test below uses this reduced figure too.
    if (cash < toCall) toCall = cash;

    // Clears the answer of the last opening, so that a poller doesn't take it for a new one.
    SetResult(0);
    if (call_) call_->SetView(3301);
    if (raise_) raise_->SetView(3303);
    if (fold_) fold_->Enable();

    char text[48] = "";
    if (toCall >= 1) {
        char money[32];
        FormatMoney(money, sizeof money, toCall);
        std::snprintf(text, sizeof text, "Call %s", money);
    } else {
        // Nothing to call, which also covers a seat without cash: the label stays empty and the
        // picture changes. The second button changes too, unless raiseFlag keeps it a raise.
        if (call_) call_->SetView(3302);
        if (!raiseFlag && raise_) raise_->SetView(3304);
    }
    if (callLabel_) callLabel_->SetText(text);

    // The buffer still holds the call text, so it is emptied for a seat without cash.
    text[0] = '\0';
    if (cash >= 1) FormatMoney(text, sizeof text, cash);
    if (cashLabel_) cashLabel_->SetText(text);

    const char* word = toCall >= 1 || raiseFlag ? "Raise" : "Open";
    // A negative raiseAmount has no figure to show yet, so the word stands alone.
    if (raiseAmount > 0 && (round.CanRaise() || toCall < 1)) {
        char money[32];
        FormatMoney(money, sizeof money, raiseAmount);
        std::snprintf(text, sizeof text, "%s %s", word, money);
    } else {
        std::snprintf(text, sizeof text, "%s", word);
    }

    bool raiseOff;
    // The first test that fits decides. With raiseAmount -1, cash 100, 60 to call and a minimum
    // bet of 50, the 40 left is too little and the raise is off. While the seat may check,
    // noRaiseFlag alone counts, even with a raiseAmount of 0.
    if (raiseAmount == -1 && cash - toCall < minimumBet)
        raiseOff = true;
    else if (round.CanCheck())
        raiseOff = noRaiseFlag != 0;
    else
        raiseOff = raiseAmount == 0 || !round.CanRaise();
    if (raise_) {
        if (raiseOff)
            raise_->Disable();
        else
            raise_->Enable();
        raise_->ApplyLook();
    }
    if (call_) call_->ApplyLook();
    if (raiseLabel_) {
        raiseLabel_->SetFont(raiseOff ? kDisabledFont : kLabelFont);
        raiseLabel_->SetText(text);
    }

    std::int16_t advised = static_cast<std::int16_t>(defaultButton);
    // A refused raise can't be the advice, so the frame goes to Call instead.
    if (advised == kRaise && raiseOff) advised = kCall;
    CommandButton* target = advised == kCall ? call_ : advised == kRaise ? raise_ : advised == kFold ? fold_ : nullptr;
    if (highlight_) {
        if (target) {
            highlight_->MoveTo(target->GetLeft() - 2, target->GetTop() - 2);
            highlight_->Show();
        } else {
            highlight_->Hide();
        }
    }
    Show();
    panelnet::PlayPanelSound();
}

void ActionPanel::Choose(std::int32_t result) {
    SetResult(result);
    Hide();
    // A raise goes out from the bet panel, with its amount.
    if (result == kCall || result == kFold) panelnet::SendBet(result, 0);
}
