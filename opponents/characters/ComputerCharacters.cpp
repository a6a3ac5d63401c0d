/*
 * Makes the seated characters and registers, at start-up, the one service object through which the
 * game asks for them.
 */
#include "opponents/characters/ComputerCharacters.h"

#include "opponents/characters/TableCharacter.h"

::TableCharacter* MakeComputerCharacter(std::int32_t seatNumber, std::int32_t characterId) {
    return new characters::TableCharacter(seatNumber, characterId);
}

void RegisterComputerCharacters() {
    static ComputerCharacters service;
    SetComputerPlayers(&service);
}
