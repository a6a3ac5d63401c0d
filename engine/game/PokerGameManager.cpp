/*
 * Carries the program's state from room to room: the roster, the player options, and an owned
 * saved game and table snapshot. The constructor makes the roster, picks the first pending room
 * and reads the options; the destructor writes options and profiles back. In EnterRoom the base
 * part leaves the old room, the hall test may redirect to the card table, and the room from
 * BuildRoom is installed.
 */
#include "engine/game/PokerGameManager.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/PlayerRosterService.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/graphics/TextureDecoder.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundEffect.h"

namespace {

SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

std::int32_t ReadInt(const char* key, std::int32_t defaultValue) {
    SettingsStore* settings = Settings();
    return settings ? settings->GetInt(key, defaultValue) : defaultValue;
}

void WriteInt(const char* key, std::int32_t value) {
    if (SettingsStore* settings = Settings()) settings->PutInt(key, value);
}

// The room entered first: after the intro movie unless the movie is skipped or the player comes
// back from network poker; the gaming service's own network game starts in the waiting room.
std::int32_t StartRoom() {
    char skip[64] = {};
    SettingsStore* settings = Settings();
    const char* skipDefault = g_win32s ? "Yes" : "No";
    if (settings) settings->GetString("SkipMovie", skipDefault, skip, sizeof skip);
    else std::snprintf(skip, sizeof skip, "%s", skipDefault);
    const bool skipMovie = strcasecmp(skip, "Yes") == 0 || g_relogin;
    // A stored Room setting beats the movie choice, and g_startInNetPlay beats both. With no
    // settings store ReadInt returns its default, so a relogin then gives 9008.
    std::int32_t room = ReadInt("Room", skipMovie ? kRoomCardTable : kRoomIntroMovie);
    if (g_startInNetPlay) room = kRoomNetworkWaiting;
    return room;
}

bool IsCardTableNumber(std::int32_t number) {
    return number != kRoomIntroMovie && number != kRoomExit && number != kRoomNetworkWaiting && number != kRoomAtm &&
           number != kRoomCredits;
}

}  // namespace

PokerGameManager::PokerGameManager() {
    roster_ = CreatePlayerRoster(g_application ? g_application->ProgramFolder() : "");
    pendingRoom_ = StartRoom();
    if (roster_) roster_->LoadAll();
    currentPlayer_ = -1;
    SetEstimateAlpha(ReadInt("EstimateAlpha", 1));
    LoadSettings();
}

PokerGameManager::~PokerGameManager() {
    SaveSettings();
    delete tableSnapshot_;
    tableSnapshot_ = nullptr;
    // SaveWithSavedGame writes the changed profiles too, so SaveDirty is needed only without a
    // saved game. Either must run before the roster is deleted.
    if (savedGame_) {
        if (roster_) roster_->SaveWithSavedGame(currentPlayer_, savedGame_);
        delete savedGame_;
        savedGame_ = nullptr;
    } else if (roster_) {
        roster_->SaveDirty();
    }
    delete roster_;
    roster_ = nullptr;
}

void PokerGameManager::LoadSettings() {
    cardSpeed_ = ReadInt("CardSpeed", 2);
    // An out-of-range value falls back to the default instead of the nearest limit: 12 becomes 2,
    // not 9.
    if (cardSpeed_ < 0 || cardSpeed_ > 9) cardSpeed_ = 2;
    if (g_helpFileMissing) {
        attitude_ = 0;
    } else {
        attitude_ = ReadInt("Attitude", 4);
        if (attitude_ < 0 || attitude_ > 9) attitude_ = 4;
    }
    sex_ = ReadInt("Sex", 1);
    if (sex_ != 0 && sex_ != 1) sex_ = 1;
    SetSoundsOn(ReadInt("Sounds", 1) != 0);
}

void PokerGameManager::SaveSettings() {
    WriteInt("CardSpeed", cardSpeed_);
    // Without the help file LoadSettings forces the attitude to 0; skipping the write keeps the
    // player's stored choice.
    if (!g_helpFileMissing) WriteInt("Attitude", attitude_);
    WriteInt("Sex", sex_);
}

void PokerGameManager::SetCurrentPlayer(std::int16_t index, const char* name) {
    currentPlayer_ = index;
    // The buffer holds ten characters and the terminator; a longer name is cut.
    std::snprintf(playerName_, sizeof playerName_, "%s", (index >= 0 && name) ? name : "");
}

void PokerGameManager::SetSavedGame(EngineObject* savedTable) {
    // Setting the same object again must not delete it.
    if (savedGame_ == savedTable) return;
    delete savedGame_;
    savedGame_ = savedTable;
}

void PokerGameManager::SetTableSnapshot(EngineObject* savedTable) {
    if (tableSnapshot_ == savedTable) return;
    delete tableSnapshot_;
    tableSnapshot_ = savedTable;
}

EngineObject* PokerGameManager::TakeTableSnapshot() {
    EngineObject* snapshot = tableSnapshot_;
    // Ownership passes to the caller; clearing the field keeps the destructor from deleting the
    // object as well.
    tableSnapshot_ = nullptr;
    return snapshot;
}

void PokerGameManager::EnterRoom(std::int32_t number) {
    GameManager::EnterRoom(number);
    if (currentPlayer_ >= 0 && (number == kRoomCardTable || number == kRoomAtm) && roster_) {
        const std::int32_t hall = roster_->CheckHallStatus(currentPlayer_);
        if (hall != 0) {
            g_hallResult = static_cast<std::int16_t>(hall);
            // A nonzero status sends the player to the table: a request for 9022 becomes 9008, in
            // currentRoom_ as well as in the number built.
            currentRoom_ = kRoomCardTable;
            number = kRoomCardTable;
        }
    }
    std::int32_t scheme = 0;
    if (IsCardTableNumber(number)) {
        scheme = ReadInt("ColorScheme", 0);
        if (scheme < 0 || scheme > 3) scheme = 0;
    }
    InstallRoom(BuildRoom(number, scheme));
}
