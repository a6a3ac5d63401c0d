#include "client/characters/SeatedServices.h"

#include <cstring>

#include "client/wexo/WexoServices.h"
#include "client/wexo/PointerList.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"

namespace client {

namespace {

// The characters of the room until the card room keeps them.
PointerList& Characters() {
    static PointerList list;
    return list;
}

}  // namespace

// Until the game manager keeps the user record: a new record's values.
std::int32_t SeatedTalkativeness() { return 7; }
bool SeatedSpeechOn() { return true; }
bool SeatedMegaHabits() { return false; }
bool SeatedNoHabits() { return false; }
const char* SignedInUserName() { return ""; }
std::int32_t SignedInShadow() { return 255; }
std::int32_t CurrentCardGame() { return g_gameManager ? g_gameManager->GetRoomNumber() : -1; }
std::int32_t CurrentRoomNumber() { return g_gameManager ? g_gameManager->GetRoomNumber() : -1; }
const char* CurrentGameName() { return "???"; }
bool InNetworkGame() { return CurrentNetworkSession() != nullptr; }
std::int32_t RoomCharacterSetting(std::int32_t) { return 1; }
void SetRoomCharacterSetting(std::int32_t, std::int32_t) {}
std::uint8_t* CurrentUserGameBlock(std::int32_t) { return nullptr; }
bool ReadRegisteredUserBlock(const char*, std::int32_t, std::uint8_t*) { return false; }
bool WriteRegisteredUserBlock(const char*, std::int32_t, const std::uint8_t*) { return false; }
void WriteCurrentUserRecord() {}

void ShowSeatedMessage(const char* text, const char* caption) {
    ShowGameMessageBox(nullptr, text, caption, MB_TASKMODAL);
}

void AddToRoomLists(SeatedCharacter* character) {
    if (!Characters().Contains(character)) Characters().Append(character);
}
void RemoveFromRoomLists(SeatedCharacter* character) {
    while (Characters().Remove(character) >= 0) {
    }
}
std::int32_t RoomCharacterCount() { return Characters().GetCount(); }
SeatedCharacter* RoomCharacterAt(std::int32_t index) { return static_cast<SeatedCharacter*>(Characters().Get(index)); }
void TellRoomSeatRestored(SeatedCharacter*) {}

std::int32_t ShadowPictureId(std::int32_t, std::int32_t) { return 0; }
bool AlternateShadowSet() { return false; }

}  // namespace client
