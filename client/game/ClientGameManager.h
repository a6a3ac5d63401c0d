// The client's game manager: its start options, its room rules (a request for 9004 ends the
// client; 9000 leads to the network entry room while a session exists), its own quit question
// and a main loop that flushes the windows at the end of every pass.
#pragma once

#include "engine/game/GameManager.h"

constexpr std::int32_t kClientRoomNetPoker = 10;
constexpr std::int32_t kClientRoomStart = 9000;
constexpr std::int32_t kClientRoomSplash = 9004;
constexpr std::int32_t kClientRoomNetworkEntry = 9008;

class ClientGameManager : public GameManager {
public:
    // Shows the wait cursor until the first room has drawn itself.
    ClientGameManager();
    ~ClientGameManager() override = default;

    void EnterRoom(std::int32_t number) override;
    void RequestRoom(std::int32_t number) override;
    void ConfirmQuit(bool forced) override;
    void RunMainLoop() override;

protected:
    // One pass: the start time first, the room's modal test here, the windows flushed last.
    void RunClientPass(std::int32_t tick);
    // The base part of a switch: wait cursor, sounds, the old room and pending objects, purge,
    // and the main window drawn anew.
    void LeaveRoom();
};
