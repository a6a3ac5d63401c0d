// The card-table room's player screens in a room of their own, for the program to build in place
// of the card table until the table room exists: the main menu, the roster screen and the
// new-player dialog, and the roster screen opened while no player has been chosen.
#pragma once

#include "poker/room/PokerRoom.h"

class NewPlayerDialog;
class PlayerRosterScreen;

class PlayerScreensRoom : public PokerRoom {
public:
    // The card table's backdrop of the colour scheme.
    explicit PlayerScreensRoom(int colorScheme) { pictureId_ = 3100 + colorScheme; }
    ~PlayerScreensRoom() override = default;
    void Init() override;

private:
    PlayerRosterScreen* rosterScreen_ = nullptr;
    NewPlayerDialog* newPlayerDialog_ = nullptr;
};
