// The game manager's update of a seat's game block: it needs the room's seated characters.
#include <cstring>

#include "client/characters/SeatedCharacter.h"
#include "client/characters/SeatedServices.h"
#include "client/game/ClientGameManager.h"

// Copies the block to the first seated character of that name and, when the current user record
// bears the name, into that record too. A null argument, a game that is no client card room or one
// other than the current room changes nothing.
void ClientGameManager::UpdateSeatGameBlock(const char* userName, std::int32_t game, const std::uint8_t* block) {
    if (!userName || !block || !IsClientCardRoom(game) || game != GetRoomNumber()) return;
    const std::int32_t count = client::RoomCharacterCount(true);
    for (std::int32_t i = 0; i < count; ++i) {
        client::SeatedCharacter* seat = client::RoomCharacterAt(i, true);
        if (!seat || std::strcmp(seat->GetName(), userName) != 0) continue;
        std::memcpy(seat->GetSeatGameBlock(), block, client::kSeatGameBlockSize);
        break;
    }
    if (GetUserRecord().NameEquals(userName)) SetGameBlock(game, GetUserRecord(), block, kGameBlockSize);
}
