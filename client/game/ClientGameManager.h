// The client's game manager: its start options, its room rules (a request for 9004 ends the
// client, starting the main program again when the user left network poker or lost the
// connection; 9000 leads to the network entry room while a session exists), the current user's
// record with its accessors, its own quit question and passes that flush the windows at their end.
#pragma once

#include <cstddef>

#include "client/game/UserRecord.h"
#include "engine/game/GameManager.h"
#include "platform/win32.h"

constexpr std::int32_t kClientRoomNetPoker = 10;
constexpr std::int32_t kClientRoomStart = 9000;
constexpr std::int32_t kClientRoomMovie = 9002;
constexpr std::int32_t kClientRoomSplash = 9004;
constexpr std::int32_t kClientRoomNetworkEntry = 9008;
constexpr std::int32_t kClientRoomStartStandard = 9010;
constexpr std::int32_t kClientRoomStartSeasonal = 9012;

// Card rooms use their game index as room number.
inline bool IsClientCardRoom(std::int32_t room) { return room >= 0 && room <= 12; }

// The menu commands that start the way out.
constexpr std::int32_t kLeaveLostConnection = 40009;
constexpr std::int32_t kLeaveExit = 40011;
constexpr std::int32_t kLeavePoker = 40051;

// The client's own user file, and the picture shown while a room is built.
constexpr const char* kClientUserFile = "velkuser.log";
constexpr std::int32_t kRoomBuildPicture = 8061;

// The number of card back designs of the options dialog's list.
constexpr std::int32_t kCardBackCount = 22;
std::int32_t CardBackPicture(std::int32_t index);

// The client's command line, kept for the whole run (it is the command that starts the main
// program again). The program keeps it before WinMain.
void KeepClientCommandLine(int argc, char** argv);
void SetClientCommandLine(const char* line);
const char* ClientCommandLine();

// The last leave command: 40009, 40011 or 40051; 0 before any.
std::int32_t GetLastLeaveCommand();
void SetLastLeaveCommand(std::int32_t command);

class ClientGameManager : public GameManager {
public:
    // The engine's manager, the client's settings, then a new user record. Becomes the current
    // client game manager and shows the wait cursor until the first room has drawn itself.
    ClientGameManager();
    ~ClientGameManager() override;

    void EnterRoom(std::int32_t number) override;
    void RequestRoom(std::int32_t number) override;
    void ConfirmQuit(bool forced) override;

    // The defaults of a new record ("" name, shadow 255, ...; last room 9000 or the current
    // room when made in 9010 or 9012).
    static void MakeUserRecord(UserRecord& record);

    UserRecord& GetUserRecord() { return record_; }
    const UserRecord& GetUserRecord() const { return record_; }
    void SetUserRecord(const UserRecord& record);

    // Texts are copied out terminated; the default sizes fit the whole field.
    void GetUserName(char* out, std::size_t size = UserRecord::kNameSize) const;
    std::uint8_t GetShadow() const;
    void GetUserFileName(char* out, std::size_t size = UserRecord::kFileNameSize) const;
    std::int32_t GetEndAnimationOn() const;
    std::int32_t GetMusicOn() const;
    std::int32_t GetSoundEffectsOn() const;
    std::int32_t GetSpeechOn() const;
    std::int32_t GetTalkativeness() const;
    std::int32_t GetSong() const;
    std::int32_t GetCardBack() const;
    std::int32_t GetCardFaceBase() const;
    std::int32_t GetLastRoom() const;
    std::int32_t GetBackdrop() const;
    std::int32_t GetSeasonSetting() const;
    // Kind 0: 1 above speed 4; 1: speed x 20; 2: speed x 20, at least 60; other: the speed.
    std::int32_t GetAnimationSpeed(std::int32_t kind) const;
    // The current room's setting of the character; 0 outside the 20 x 20 table.
    std::uint8_t GetCharacterSetting(std::int32_t character) const;
    void GetChatSettings(std::uint8_t out[kChatSettingsSize]) const;
    void SetChatSettings(const std::uint8_t in[kChatSettingsSize]);
    // Position of the record's card back in the options dialog's list, -1 for none of them.
    std::int32_t GetCardBackIndex() const;
    // Game index -1: the current room number; "???" for an unknown game.
    void GetGameName(std::int32_t game, char* out, std::size_t size) const;

    // What the options dialog changes.
    void SetSoundEffectsOn(std::int32_t on);
    void SetCardBack(std::int32_t picture);
    void SetShadow(std::uint8_t shadow);
    // The whole record to "velkuser.log"; false when it could not be written whole.
    bool WriteClientUserFile() const;
    // The whole record to the file it names (offset 17); false when it names none or the write failed.
    bool WriteOwnUserFile() const;

    // Length bytes of block g (0-14) of the record, at most 256; nothing for another index.
    static void GetGameBlock(std::int32_t game, const UserRecord& record, void* out, std::int32_t length);
    // Clears the whole block, then copies length bytes in (at most 256).
    static void SetGameBlock(std::int32_t game, UserRecord& record, const void* data, std::int32_t length);
    // A new copy of the first of "user0.log" .. "user99.log" whose record is named exactly so
    // (files that cannot be read whole are passed over), its file name copied out; null for none.
    static UserRecord* FindUserRecord(const char* userName, char* fileName = nullptr, std::size_t fileNameSize = 0);
    // For game 0-12 while it is the current room: the first human seat of the room named so
    // takes the 256-byte block, and so does the current record when the name is the user's.
    void UpdateSeatGameBlock(const char* userName, std::int32_t game, const std::uint8_t* block);

    // Settings read at construction for the characters.
    std::int32_t GetEstimateAlpha() const { return estimateAlpha_; }
    std::int32_t GetMegaHabits() const { return megaHabits_; }
    std::int32_t GetNoHabits() const { return noHabits_; }
    // "WEXOAutoReturnRoom", cleared once the network entry room is built.
    static std::int32_t GetAutoReturnRoom();
    static void ClearAutoReturnRoom();

protected:
    // The room's modal test lies here: with a modal panel only its updaters run.
    void UpdateRoom() override;
    // The changed rectangles of every shown window are flushed at the end of a pass.
    void AfterIdle() override;
    // A pass starts before the clock is read.
    std::uint32_t PassStartTime(std::uint32_t beforeClock) const override;

private:
    // The room of a number: the program's own, the stand-in for the network rooms, else the
    // start room.
    Room* BuildClientRoom(std::int32_t number);
    void DrawBuildPicture();
    void RestartMainProgram();

    UserRecord record_;
    std::int32_t estimateAlpha_ = 1;
    std::int32_t megaHabits_ = 0;
    std::int32_t noHabits_ = 0;
};

// The manager while one exists, else null.
ClientGameManager* CurrentClientGameManager();
