// The room every run passes through on its way to network play (and every room number without a
// room of its own): it checks the client's own user file, takes its record as the current one and
// leads on to the network entry room, or names the installation corrupted and quits.
#pragma once

#include "client/game/CardGameRoom.h"

class StartRoom : public CardGameRoom {
public:
    // Resets and deletes a network session; forgets open options and sign-in dialogs.
    StartRoom();
    // The open sign-in and options dialogs go with it.
    ~StartRoom() override;

    void Init() override;
    // "velkuser.log" named "You" (a shorter file counts, the rest of the record 0) becomes the
    // current record: 1; a missing file or another name: 0.
    static std::int32_t CheckUserFile();
};

// The start room while one exists, else null.
StartRoom* CurrentStartRoom();
