/*
 * Builds the menu and both player screens, then, while no player is chosen, opens the roster
 * screen with a compulsory choice.
 */
#include "screens/roster/PlayerScreensRoom.h"

#include "engine/app/MainMenu.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/ProgramServices.h"
#include "screens/roster/PlayerRosterScreen.h"

void PlayerScreensRoom::Init() {
    PokerRoom::Init();
    SetMainMenu(15104);
    MakePlayerScreens(&rosterScreen_, &newPlayerDialog_);
    if (g_noPlayerChosen && rosterScreen_) rosterScreen_->Open(nullptr, 1, 0);
}
