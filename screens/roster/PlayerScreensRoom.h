// The card-table room's player screens in a room of their own, for the program to build in place
// of the card table until the table room exists: the main menu, the roster screen and the
// new-player dialog, and the roster screen opened while no player has been chosen.
#pragma once

#include "engine/game/Room.h"

class NewPlayerDialog;
class PlayerRosterScreen;

class PlayerScreensRoom : public Room {
public:
    PlayerScreensRoom() = default;
    ~PlayerScreensRoom() override = default;
    void Init() override;

private:
    PlayerRosterScreen* rosterScreen_ = nullptr;
    NewPlayerDialog* newPlayerDialog_ = nullptr;
};
