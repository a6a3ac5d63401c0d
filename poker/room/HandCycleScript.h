// The card-table room's script: between hands it checks the player's standing (halls, no cash)
// and opens the deal panel; the Deal button's deal script runs as its child, then the played
// family's hand script, and the cycle starts again.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class ScreenObject;

class HandCycleScript : public Script {
public:
    HandCycleScript() = default;
    // The waiting label goes with the script.
    ~HandCycleScript() override;

    void EnterState(std::int32_t state) override;

    // "%s$%ld" with thousands groups: |(cash + bank) / 100 - (loans + 1) x 10000| dollars, "-"
    // in front when negative and the hall is not shame.
    static void FormatHallAmount(char* out, std::size_t size, std::int32_t hall, std::int64_t cashCents,
                                 std::int64_t bankCents, std::int32_t loans);

private:
    void ChoosePlayerOrShowHall();
    void BetweenHands();
    void StartHandScript();
    void WaitForAnswers();
    // Network play: the game's first steps once the table is set up, and the end of the
    // hand-start handshake.
    void StartNetworkGame();
    void EndHandStart();
    // "Waiting for next hand to start..." over the table while the handshake runs.
    void ShowWaitingLabel();
    void RemoveWaitingLabel();

    std::int32_t firstPass_ = 0;
    ScreenObject* waitingLabel_ = nullptr;
};

// Wakes the current table room's hand cycle (network play: the players are ready, or a deal).
void CueHandCycle();
