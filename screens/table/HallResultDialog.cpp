/*
 * Shows how a player's run ended, then hands over to the roster screen with the script it was
 * opened with. Build has to come before the texts: until then the labels are null and the setters
 * drop what they are given. A separate notice reads the current player's bank and loan count to
 * choose its wording.
 */
#include "screens/table/HallResultDialog.h"

#include "engine/app/Application.h"
#include "engine/game/PokerGameManager.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/TablePanels.h"

HallResultDialog::HallResultDialog() : ModalDialog(nullptr, true) {}

HallResultDialog::~HallResultDialog() { ForgetTablePanel(this); }

void HallResultDialog::Build() {
    SetPicture(3160);
    ok_ = AddChoiceButton(*this, this, 3163, 1, 197, 288, 0, VK_RETURN, ' ');
    if (ok_) ok_->SetLookCels(0, 2, 2, 0);
    name_ = AddPanelLabel(*this, 0, 100, 275, 30, 11, "", false);
    amount_ = AddPanelLabel(*this, 0, 178, 275, 20, 11, "", false);
}

void HallResultDialog::SetHall(std::int32_t hall) { SetPicture(hall == kFame ? 3160 : 3161); }

void HallResultDialog::SetName(const char* text) {
    if (name_) name_->SetText(text);
}

void HallResultDialog::SetAmount(const char* text) {
    if (amount_) amount_->SetText(text);
}

// The script is kept for OnOk, which passes it on to the roster screen. The result goes back to 0
// before showing, so an earlier OK is not taken for a new one.
void HallResultDialog::Open(Script* script) {
    script_ = script;
    SetResult(0);
    Show();
}

// There is one button, so its value is ignored.
void HallResultDialog::OnChoice(std::int32_t) { OnOk(); }

void HallResultDialog::OnOk() {
    SetResult(kResultOk);
    Hide();
    // The player was reset: the one chosen now sits down with the roster's cash.
    if (PlayerRosterScreen* screen = CurrentRosterScreen()) screen->Open(script_, 1, 1);
}

void ShowNoCashNotice() {
    PlayerRoster* roster = TheRoster();
    PokerGameManager* manager = ThePokerManager();
    if (!roster || !manager) return;
    const std::int16_t player = manager->GetCurrentPlayer();
    // The bank decides first: 100 or more gives the first text whatever the loans. A bank of 99
    // with two loans gives the loan text, with three loans no box.
    const bool bank = roster->GetBank(player) >= 100;
    if (!bank && roster->GetLoanCount(player) >= 3) return;
    MessageBoxA(MainWindowHandle(),
                bank ? "You have run out of cash, but have money available at the ATM."
                     : "You have run out of cash, but have loans available at the ATM.",
                "No Cash", MB_OK | MB_ICONINFORMATION);
}
