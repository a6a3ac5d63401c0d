// The table characters as the computer players' service makes them. Until the decisions are
// registered with them, the rest of the service is the poker game's stand-in.
#pragma once

#include <cstdint>

#include "poker/players/StandInComputerPlayers.h"

// A new animated character for the seat, owned by the caller.
::TableCharacter* MakeComputerCharacter(std::int32_t seatNumber, std::int32_t characterId);

class ComputerCharacters : public StandInComputerPlayers {
public:
    ::TableCharacter* MakeTableCharacter(std::int32_t seatNumber, std::int32_t characterId) override {
        return MakeComputerCharacter(seatNumber, characterId);
    }
};

// Registers the characters with the computer players' service (at the program's start-up).
void RegisterComputerCharacters();
