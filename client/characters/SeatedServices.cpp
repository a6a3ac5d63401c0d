/*
 * Gives the seated figures one narrow way to reach the game manager, the signed-in user's record,
 * registered users' files and the card room. Settings and user data go through the client manager,
 * while the seat lists go through the current card room. Both are looked up afresh on each call,
 * and when one is absent the function returns a neutral value or does nothing. Two kinds of record
 * access exist: the signed-in user's block is reached in place, and another player's block is
 * copied out of or into a record loaded by name.
 */
#include "client/characters/SeatedServices.h"

#include <cstring>

#include "client/characters/SeatedCharacter.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientGameManager.h"
#include "client/widgets/ShadowPictures.h"
#include "client/wexo/WexoServices.h"
#include "client/wexo/PointerList.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"

namespace client {


namespace {

ClientGameManager* Manager() { return CurrentClientGameManager(); }

}  // namespace

std::int32_t SeatedTalkativeness() {
    const ClientGameManager* manager = Manager();
    return manager ? manager->GetTalkativeness() : 0;
}
bool SeatedSpeechOn() {
    const ClientGameManager* manager = Manager();
    return manager && manager->GetSpeechOn() != 0;
}
bool SeatedMegaHabits() {
    const ClientGameManager* manager = Manager();
    return manager && manager->GetMegaHabits() != 0;
}
bool SeatedNoHabits() {
    const ClientGameManager* manager = Manager();
    return manager && manager->GetNoHabits() != 0;
}

// The text lives in one static buffer that the next call overwrites, so copy it to keep it.
// Without a manager it is an empty string, never null.
const char* SignedInUserName() {
    static char name[UserRecord::kNameSize];
    name[0] = '\0';
    if (const ClientGameManager* manager = Manager()) manager->GetUserName(name, sizeof name);
    return name;
}

std::int32_t SignedInShadow() {
    const ClientGameManager* manager = Manager();
    return manager ? manager->GetShadow() : 255;
}

// Without a game manager this is -1, which the range checks on game and room numbers below reject.
std::int32_t CurrentCardGame() { return g_gameManager ? g_gameManager->GetRoomNumber() : -1; }
std::int32_t CurrentRoomNumber() { return g_gameManager ? g_gameManager->GetRoomNumber() : -1; }

const char* CurrentGameName() {
    static char name[32];
    // Set on each call, so without a manager the result is the placeholder and not the name left
    // from an earlier call.
    std::strcpy(name, "???");
    if (const ClientGameManager* manager = Manager()) manager->GetGameName(-1, name, sizeof name);
    return name;
}

bool InNetworkGame() { return CurrentNetworkSession() != nullptr; }

std::int32_t RoomCharacterSetting(std::int32_t character) {
    const ClientGameManager* manager = Manager();
    return manager ? manager->GetCharacterSetting(character) : 1;
}

// Out-of-range rooms or characters are ignored silently.
void SetRoomCharacterSetting(std::int32_t character, std::int32_t value) {
    ClientGameManager* manager = Manager();
    const std::int32_t room = CurrentRoomNumber();
    if (!manager || room < 0 || room >= UserRecord::kCharacterRooms || character < 0 ||
        character >= UserRecord::kCharactersPerRoom)
        return;
    // The table holds one row per room: room 2, character 5 lies 2 * kCharactersPerRoom + 5 bytes
    // past its start. The cast keeps the low eight bits, so 256 would be stored as 0.
    manager->GetUserRecord().SetByte(UserRecord::kCharacterSettings + UserRecord::kCharactersPerRoom * room + character,
                                     static_cast<std::uint8_t>(value));
}

std::uint8_t* CurrentUserGameBlock(std::int32_t game) {
    ClientGameManager* manager = Manager();
    if (!manager || game < 0 || game >= kGameBlockCount) return nullptr;
    return manager->GetUserRecord().Bytes() + UserRecord::kGameBlocks + kGameBlockSize * game;
}

// out must have room for kGameBlockSize bytes; it is left untouched when the name is not found.
bool ReadRegisteredUserBlock(const char* name, std::int32_t game, std::uint8_t* out) {
    UserRecord* record = ClientGameManager::FindUserRecord(name);
    if (!record) return false;
    ClientGameManager::GetGameBlock(game, *record, out, kGameBlockSize);
    delete record;
    return true;
}

bool WriteRegisteredUserBlock(const char* name, std::int32_t game, const std::uint8_t* block) {
    char file[32] = {};
    UserRecord* record = ClientGameManager::FindUserRecord(name, file, sizeof file);
    if (!record) return false;
    // Only this game's block is replaced in the loaded record before it is written whole, so the
    // user's other data goes back with it.
    ClientGameManager::SetGameBlock(game, *record, block, kGameBlockSize);
    const bool written = record->WriteWhole(file);
    delete record;
    return written;
}

void WriteCurrentUserRecord() {
    // A record without a file of its own has nowhere to go.
    if (const ClientGameManager* manager = Manager()) manager->WriteOwnUserFile();
}

void ShowSeatedMessage(const char* text, const char* caption) {
    ShowGameMessageBox(nullptr, text, caption, MB_TASKMODAL);
}

// The list is chosen by the kind at this moment, so the kind must be set before joining.
void AddToRoomLists(SeatedCharacter* character) {
    if (CardGameRoom* room = CurrentCardGameRoom()) room->AddCharacter(character, character->IsBoardHuman());
}

void RemoveFromRoomLists(SeatedCharacter* character) {
    if (CardGameRoom* room = CurrentCardGameRoom()) room->RemoveCharacter(character);
}

std::int32_t RoomCharacterCount(bool humans) {
    const CardGameRoom* room = CurrentCardGameRoom();
    const PointerList* list = room ? (humans ? room->GetHumanCharacters() : room->GetCharacters()) : nullptr;
    return list ? list->GetCount() : 0;
}

// Null without a room; the index belongs to the list picked by the same humans flag in
// RoomCharacterCount.
SeatedCharacter* RoomCharacterAt(std::int32_t index, bool humans) {
    const CardGameRoom* room = CurrentCardGameRoom();
    const PointerList* list = room ? (humans ? room->GetHumanCharacters() : room->GetCharacters()) : nullptr;
    return list ? static_cast<SeatedCharacter*>(list->Get(index)) : nullptr;
}

void TellRoomSeatRestored(SeatedCharacter* character) {
    if (CardGameRoom* room = CurrentCardGameRoom()) room->OnSeatChanged(character, 13);
}

std::int32_t ShadowPictureId(std::int32_t shadow, std::int32_t column) { return ShadowPictures::Get(shadow, column); }
bool AlternateShadowSet() { return false; }

}  // namespace client
