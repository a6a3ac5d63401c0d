/*
 * Starts a hand by attaching the deal script of the current game's family to the table room's
 * script. If either script is unavailable, the player gets a message and then the deal panel
 * again, while the hand stays over.
 */
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"
#include "engine/window/MainWindow.h"
#include "platform/win32.h"
#include "poker/room/TableRoom.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"

void ReportUnplayableGame(std::int32_t gameType) {
    const GameTypeRow* row = GameTypeRowOf(gameType);
    char text[96];
    std::snprintf(text, sizeof text, "Hands of %s cannot be played yet.", row ? row->name : "this game");
    MessageBoxA(MainWindowHandle(), text, "Deal", MB_OK | MB_ICONINFORMATION);
    PokerTable* table = CurrentTable();
    TableScreensService* screens = TableScreens();
    // StartDeal has hidden the panel by now; it returns once the message box is dismissed.
    if (table && screens && table->GetDealPanel()) screens->OpenDealPanel(table->GetDealPanel());
}

void PokerTable::StartDeal() {
    TableRoom* room = CurrentTableRoom();
    Script* cycle = room ? room->GetScript() : nullptr;
    FamilyScriptMaker maker = FamilyDealScript(family_);
    if (!maker || !cycle) {
        // The hand stays over; the player may pick another game from the deal panel.
        if (dealPanel_) dealPanel_->Hide();
        ReportUnplayableGame(playedGame_);
        return;
    }
    // Cleared only after both scripts are known to exist, so a refused deal leaves the table
    // between hands.
    handOver_ = 0;
    if (dealPanel_) dealPanel_->Hide();
    cycle->SetChild(maker(cycle));
}
