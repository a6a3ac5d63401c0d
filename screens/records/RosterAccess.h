// The main program's game manager and the roster it holds, for the screens that use them.
#pragma once

class PlayerRoster;
class PlayerRosterService;
class PokerGameManager;

// Null outside the main program's run.
PokerGameManager* ThePokerManager();
PlayerRoster* TheRoster();

// The roster service the main program registers (SetPlayerRosterFactory).
PlayerRosterService* MakeProgramRoster(const char* programFolder);
