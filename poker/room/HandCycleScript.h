// The card-table room's script: between hands it checks the player's standing (halls, no cash)
// and opens the deal panel; the Deal button's deal script runs as its child, then the played
// family's hand script, and the cycle starts again.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class HandCycleScript : public Script {
public:
    HandCycleScript() = default;
    ~HandCycleScript() override = default;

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

    std::int32_t firstPass_ = 0;
};
