/*
 * Finds the current room's cursor and switches the application's wait cursor. Each link from the
 * game manager to the panel is tested, so a gap anywhere in it gives null.
 */
#include "poker/table/TableCursors.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"

namespace tablecursors {

MouseCursor* RoomCursor() {
    Room* room = g_gameManager ? g_gameManager->GetRoom() : nullptr;
    Panel* panel = room ? room->GetRoomPanel() : nullptr;
    return panel ? panel->GetCursor() : nullptr;
}

void WaitCursor(bool on) {
    if (!g_application) return;
    if (on)
        g_application->ShowWaitCursor();
    else
        g_application->ShowNormalCursor();
}

}  // namespace tablecursors
