/*
 * Reaches the roster through the global game manager, giving null when the manager or roster is of
 * another type; an empty folder name makes a new roster use the program's folder.
 */
#include "screens/records/RosterAccess.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "screens/records/PlayerRoster.h"

PokerGameManager* ThePokerManager() { return dynamic_cast<PokerGameManager*>(g_gameManager); }

PlayerRoster* TheRoster() {
    PokerGameManager* manager = ThePokerManager();
    return manager ? dynamic_cast<PlayerRoster*>(manager->GetRoster()) : nullptr;
}

PlayerRosterService* MakeProgramRoster(const char* programFolder) {
    return new PlayerRoster(programFolder && *programFolder ? programFolder : nullptr);
}
