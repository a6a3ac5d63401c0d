/*
 * Greys commands of a main menu by their ids. Nothing here enables an item again, so the menu must
 * arrive with its commands enabled.
 */
#include "client/app/ClientMainMenu.h"

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"

void AdjustClientMainMenu(HMENU menu) {
    if (!menu) return;
    if (g_win32s) EnableMenuItem(menu, 40002, MF_BYCOMMAND | MF_GRAYED);
    const bool inEntryRoom = g_gameManager && g_gameManager->GetRoomNumber() == 9008;
    if (CurrentNetworkSession() && !inEntryRoom) {
        static const UINT kGameCommands[] = {57600, 57601, 40054, 40017, 40053, 40056, 40075};
        for (UINT id : kGameCommands) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
        // The end is exclusive: ids 40064 to 40073 are greyed.
        for (UINT id = 40064; id < 40074; ++id) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    }
}
