/*
 * Passes the draw hand's panel requests to the table screens service, which is looked up afresh in
 * each call and may be absent. Without it the openers return false, the results are -1, the bet
 * amount is 0 and no card is marked.
 */
#include "poker/draw/DrawPanels.h"

#include "poker/table/TableScreensService.h"

namespace drawpanels {

bool OpenAction(std::int32_t amount, std::int32_t opened, std::int32_t lock, std::int32_t highlighted) {
    TableScreensService* screens = TableScreens();
    return screens && screens->OpenActionPanel(amount, opened, lock, highlighted);
}

std::int32_t ActionResult() {
    TableScreensService* screens = TableScreens();
    return screens ? screens->PanelResult(TablePanel::Action) : -1;
}

bool OpenBet(bool raise, std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initial) {
    TableScreensService* screens = TableScreens();
    if (!screens) return false;
    // The look is chosen before the panel opens.
    screens->UseBetPanelLook(raise);
    return screens->OpenBetPanel(cash, minimum, maximum, initial);
}

std::int32_t BetResult() {
    TableScreensService* screens = TableScreens();
    return screens ? screens->PanelResult(TablePanel::Bet) : -1;
}

std::int32_t BetAmount() {
    TableScreensService* screens = TableScreens();
    return screens ? screens->BetPanelAmount() : 0;
}

bool OpenDiscard(std::int32_t maxDiscards, const std::int32_t flags[5]) {
    TableScreensService* screens = TableScreens();
    return screens && screens->OpenDiscardPanel(maxDiscards, flags);
}

std::int32_t DiscardResult() {
    TableScreensService* screens = TableScreens();
    return screens ? screens->PanelResult(TablePanel::Discard) : -1;
}

void ResetDiscardResult() {
    if (TableScreensService* screens = TableScreens()) screens->ResetPanelResult(TablePanel::Discard);
}

// Button k stands for the card at index 5 - k.
bool DiscardMarked(std::int32_t i) {
    // Buttons run opposite to the cards: index 0 reads button 5, index 4 reads button 1. An index
    // outside 0 to 4 counts as unmarked and is not passed on.
    TableScreensService* screens = TableScreens();
    return screens && i >= 0 && i < 5 && screens->DiscardFlag(5 - i) != 0;
}


}  // namespace drawpanels
