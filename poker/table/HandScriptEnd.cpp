/*
 * Closes a tournament or a single hand and passes control back to the waiting script. The
 * tournament path updates the player's record and the menu, then hands the script to the result
 * screen; the hand path saves the cash, marks the hand over and wakes the parent script.
 */
#include "poker/table/HandScriptEnd.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PlayerRosterService.h"
#include "engine/game/PokerGameManager.h"
#include "engine/script/Script.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

constexpr std::int32_t kStartTournament = 40200;
constexpr std::int32_t kQuitTournament = 40201;

}  // namespace

void ShowTournamentResult(PokerTable& table, std::int32_t winnerSeat, std::int32_t place, std::int32_t winnerCash,
                          Script* script) {
    const PlayerSeat* winner = table.GetSeat(winnerSeat);
    // Null when there is no manager or it is of another type; the name, roster and player number
    // below then fall back to empty, null and -1.
    auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager);
    const bool humanWon = winner && winner->GetKind() == kSeatHuman;
    const char* name = "";
    if (humanWon) {
        name = manager && manager->GetPlayerName() ? manager->GetPlayerName() : "";
    } else if (winner && winner->GetCharacter()) {
        name = winner->GetCharacter()->GetName();
    }
    PlayerRosterService* roster = manager ? manager->GetRoster() : nullptr;
    const std::int16_t player = manager ? manager->GetCurrentPlayer() : -1;
    // A tournament is counted for the current player on a loss too, but winnings are added only
    // when the human seat won.
    if (roster && player >= 0 && winner) {
        if (humanWon) roster->AddTournamentWinnings(player, table.GetTournamentBuyIn(), 0);
        roster->CountTournament(player, humanWon ? 1 : 0, 0);
    }
    char prize[24];
    char cash[24];
    FormatMoney(prize, sizeof prize, table.GetTournamentBuyIn());
    FormatMoney(cash, sizeof cash, winnerCash);
    EnableMenuCommand(kStartTournament, true);
    EnableMenuCommand(kQuitTournament, false);
    TableScreensService* screens = TableScreens();
    // If the result screen doesn't open, nothing else would carry on, so the award and the
    // script's next step are done here.
    if (!screens || !screens->OpenTournamentResult(place == 1, name, prize, cash, script)) {
        table.AwardTournament();
        if (script) script->AdvanceAfter(0);
    }
}

void EndHandScript(PokerTable* table, Script* script) {
    if (table) {
        table->SaveHumanCash();
        table->SetHandOver();
    }
    Script* parent = script ? script->GetCaller() : nullptr;
    // Only a parent that still holds this script as its child is woken. It is advanced before
    // SetChild, which deletes the script, so the caller must not touch the script after this
    // returns.
    if (parent && parent->GetChild() == script) {
        parent->AdvanceAfter(0);
        parent->SetChild(nullptr);  // deletes the script
    }
}
