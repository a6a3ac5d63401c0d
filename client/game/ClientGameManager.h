// The client's game manager: its start options, its room rules (a request for 9004 ends the
// client; 9000 leads to the network entry room while a session exists), its own quit question
// and passes that flush the windows at their end.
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

protected:
    // The room's modal test lies here: with a modal panel only its updaters run.
    void UpdateRoom() override;
    // The changed rectangles of every shown window are flushed at the end of a pass.
    void AfterIdle() override;
    // A pass starts before the clock is read.
    std::uint32_t PassStartTime(std::uint32_t beforeClock) const override;
};
