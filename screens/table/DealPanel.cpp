/*
 * Offers the next deal between hands and starts it. The deal button holds no logic and calls back
 * into Deal, which hides the panel and asks the table whether the game is settled. If it is, the
 * deal starts at once; otherwise the Dealer's Choice panel has to take over and start it. The ATM
 * button is a plain command button that carries a command number instead of a callback.
 */
#include "screens/table/DealPanel.h"

#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/app/Application.h"
#include "engine/objects/ScreenObject.h"
#include "engine/sound/SoundEffect.h"
#include "engine/text/TextLabel.h"
#include "poker/room/TableRoom.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/PanelNetwork.h"

namespace {

constexpr std::int32_t kAtmCommand = 40217;

bool NetworkPlay() { return panelnet::InNetworkGame(); }

}  // namespace

DealButton::DealButton(DealPanel* panel) : CommandButton(0), panel_(panel) {
    SetView(3316);
    SetLookCels(0, 1, 1, 0);
}

void DealButton::Click(std::int32_t) {
    if (panel_) panel_->Deal();
}

DealPanel::DealPanel() : ModalDialog(nullptr, false) {}

void DealPanel::Build() {
    SetPicture(3315);
    deal_ = new DealButton(this);
    if (deal_) {
        // Both D and the space bar work the deal button.
        deal_->SetHotKey('D');
        deal_->SetSecondHotKey(' ');
        AddControl(deal_, true);
        deal_->MoveTo(13, 60);
    }
    atm_ = new CommandButton(kAtmCommand);
    if (atm_) {
        atm_->SetView(3317);
        atm_->SetLookCels(0, 1, 1, 0);
        atm_->SetHotKey('A');
        AddControl(atm_, true);
        atm_->MoveTo(116, 64);
    }
    game_ = AddPanelLabel(*this, 10, 5, 164, 19, 7, "", false);
    mode_ = AddPanelLabel(*this, 5, 26, 154, 15, 0, "", false);
    stakes_ = AddPanelLabel(*this, 5, 41, 154, 15, 0, "", false);
}

void DealPanel::Open() {
    Show();
    panelnet::PlayPanelSound();
}

void DealPanel::Deal() {
    // The panel goes away first, even if there turns out to be no table to deal on.
    Hide();
    PokerTable* table = CurrentTable();
    if (!table) return;
    if (!NetworkPlay()) {
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
            if (ScreenObject* button = table->GetSeatButton(s)) button->Hide();
    }
    // True means that the game is known and dealing can begin; false leaves the choice to the
    // human.
    if (table->ChooseDealersGame()) {
        table->StartDeal();
        return;
    }
    // The human deals Dealer's Choice: its panel chooses and deals; without one the hand cannot
    // start.
    TableScreensService* screens = TableScreens();
    if (!screens || !screens->IsPanelOpen(TablePanel::DealersChoice)) ReportUnplayableGame(kGameDealersChoice);
}
