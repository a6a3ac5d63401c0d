// What the seated characters read of the rest of the client: the game manager's user record and
// settings, the current card room's character lists, and the shadow pictures. One place, so the
// characters' code reads like their rules.
#pragma once

#include <cstdint>

namespace client {

class SeatedCharacter;

// Current user record and settings.
std::int32_t SeatedTalkativeness();
bool SeatedSpeechOn();
bool SeatedMegaHabits();
bool SeatedNoHabits();
// The signed-in user's name (never null) and shadow.
const char* SignedInUserName();
std::int32_t SignedInShadow();
// The current room number, which is the current card game in a card room.
std::int32_t CurrentCardGame();
// The current room number (9010 and 9012 are start rooms with their own looks).
std::int32_t CurrentRoomNumber();
// The current game's name for traces.
const char* CurrentGameName();
bool InNetworkGame();
// Byte 77 + 20 x room + character of the current record (1 without a record).
std::int32_t RoomCharacterSetting(std::int32_t character);
void SetRoomCharacterSetting(std::int32_t character, std::int32_t value);
// Block g of the current user record (256 bytes), or null without one.
std::uint8_t* CurrentUserGameBlock(std::int32_t game);
// Copies block g of a registered user's record file; false when no file holds the user.
bool ReadRegisteredUserBlock(const char* name, std::int32_t game, std::uint8_t* out);
// Replaces block g in a registered user's record file; false when none is found or written.
bool WriteRegisteredUserBlock(const char* name, std::int32_t game, const std::uint8_t* block);
// Writes the current record to the user's file.
void WriteCurrentUserRecord();
// Shows the task-modal message box of the client.
void ShowSeatedMessage(const char* text, const char* caption);

// The current card room's lists (no room: nothing).
void AddToRoomLists(SeatedCharacter* character);
void RemoveFromRoomLists(SeatedCharacter* character);
// The computer characters' list, or the humans'.
std::int32_t RoomCharacterCount(bool humans = false);
SeatedCharacter* RoomCharacterAt(std::int32_t index, bool humans = false);
// The room's restore hook, told of a seat's new character (slot 5 with the character and 13).
void TellRoomSeatRestored(SeatedCharacter* character);

// The silhouette picture of a shadow for a column (0 view set 4, 1 view set 1, 2 otherwise).
std::int32_t ShadowPictureId(std::int32_t shadow, std::int32_t column);
bool AlternateShadowSet();

}  // namespace client
