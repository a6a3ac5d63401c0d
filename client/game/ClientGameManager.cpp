/*
 * Holds the current user's record and decides which room the client enters, when it quits and when
 * it starts the main program again. The constructor picks the first room from the settings and
 * fills a default record, which SetUserRecord later replaces as a whole. Getters and setters work
 * on that record in memory, and nothing reaches disk until one of the write methods runs. Room
 * changes pass through RequestRoom, which redirects some numbers, and EnterRoom, which leaves the
 * old room, builds the new one and installs it. The last leave command, the auto-return room and
 * the command line are globals, so they outlast any one manager.
 */
#include "client/game/ClientGameManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "client/game/ClientRoom.h"
#include "client/game/ClientServices.h"
#include "client/game/StartRoom.h"
#include "client/window/ClientDisplay.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/Memory.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/ProgramServices.h"
#include "engine/graphics/Picture.h"
#include "engine/panel/Panel.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/settings/SettingsStore.h"
#include "engine/window/MainWindow.h"

namespace {

ClientGameManager* g_clientManager = nullptr;
std::int32_t g_lastLeaveCommand = 0;
// 0 means none. The next manager then reads the setting again, while any other value is kept from
// one manager to the next.
std::int32_t g_autoReturnRoom = 0;
std::string g_commandLine;

constexpr std::int32_t kNewLastRoom = 9000;
constexpr std::int32_t kBuildPictureWidth = 342;
constexpr std::int32_t kBuildPictureHeight = 238;
constexpr std::int32_t kBuildPictureX = 149;
constexpr std::int32_t kBuildPictureY = 121;

// Chat settings of a new record.
constexpr std::int16_t kNewLogScrollSpeed = 30;
constexpr std::int16_t kNewBalloonSpeed = 5;
constexpr std::int16_t kNewChatLines = 5;

// The position is the design index used by the options list, while the user record stores the
// picture number. Reordering the table would therefore change the list but not the back a user has
// already chosen.
const std::int32_t kCardBacks[kCardBackCount] = {27008, 27014, 27018, 27012, 27020, 27021, 27006, 27007,
                                                 27011, 27010, 27001, 27002, 27009, 27005, 27019, 27016,
                                                 27003, 27004, 27013, 27022, 27015, 27017};

const char* const kGameNames[] = {"Klondike", "Cribbage", "Hearts", "Spades", "Old Maid", "Pyramid",
                                  "Gin",      "Euchre",   "Crazy 8's", "War", "Poker",    "Bridge"};

SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

// The default also applies while there is no application or settings store.
std::int32_t ReadInt(const char* key, std::int32_t defaultValue) {
    SettingsStore* settings = Settings();
    return settings ? settings->GetInt(key, defaultValue) : defaultValue;
}

bool IsGameBlock(std::int32_t game) { return game >= 0 && game < kGameBlockCount; }

// Clamps to 0 through kGameBlockSize, so a negative length copies nothing and a long one cannot
// run into the next game's block.
std::int32_t BlockLength(std::int32_t length) {
    return length < 0 ? 0 : (length > kGameBlockSize ? kGameBlockSize : length);
}

// Games 0-12 have a per-game part of a new record; none of them sets anything in this program.
void InitGameRecord(std::int32_t, UserRecord&) {}

}  // namespace

std::int32_t CardBackPicture(std::int32_t index) {
    return index >= 0 && index < kCardBackCount ? kCardBacks[index] : -1;
}

void KeepClientCommandLine(int argc, char** argv) {
    std::string line;
    // Starts at 1 to leave out the client's own name; the rest becomes the line that
    // RestartMainProgram runs.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    SetClientCommandLine(line.c_str());
}

void SetClientCommandLine(const char* line) { g_commandLine = line ? line : ""; }

const char* ClientCommandLine() { return g_commandLine.c_str(); }

std::int32_t GetLastLeaveCommand() { return g_lastLeaveCommand; }

void SetLastLeaveCommand(std::int32_t command) { g_lastLeaveCommand = command; }

ClientGameManager* CurrentClientGameManager() { return g_clientManager; }

ClientGameManager::ClientGameManager() {
    // Set before the rest of the constructor, so code called from here on can already find the
    // manager.
    g_clientManager = this;
    SettingsStore* settings = Settings();
    if (settings) {
        // Kept in the settings file for the developers; nothing reads them.
        settings->GetInt("ShowFrameRate", 0);
        settings->GetInt("ShowMousePosition", 0);
        settings->GetInt("SkipPaletteChanges", 0);
    }
    estimateAlpha_ = ReadInt("EstimateAlpha", 1);
    megaHabits_ = ReadInt("MegaHabits", 0);
    noHabits_ = ReadInt("NoHabits", 0);
    // The setting is consulted only while no room is remembered.
    if (g_autoReturnRoom == 0) g_autoReturnRoom = ReadInt("WEXOAutoReturnRoom", 0);
    char skip[64] = {};
    const char* skipDefault = g_win32s ? "Yes" : "No";
    if (settings) settings->GetString("SkipMovie", skipDefault, skip, sizeof skip);
    else std::snprintf(skip, sizeof skip, "%s", skipDefault);
    // The movie is skipped by a "Yes" in any letter case or by a remembered auto-return room.
    const bool straightIn = strcasecmp(skip, "Yes") == 0 || g_autoReturnRoom != 0;
    // The choice is only the default: a "Room" entry in the settings overrides it.
    pendingRoom_ = ReadInt("Room", straightIn ? kClientRoomStart : kClientRoomMovie);
    MakeUserRecord(record_);
    if (g_application) g_application->ShowWaitCursor();
}

ClientGameManager::~ClientGameManager() {
    // The rooms still see the manager while the base leaves the last one.
    GameManager::EnterRoom(-1);
    // Leaves the global alone if another manager has taken it over.
    if (g_clientManager == this) g_clientManager = nullptr;
}

void ClientGameManager::MakeUserRecord(UserRecord& record) {
    // Everything not set below keeps its cleared value, including the user name and the file name.
    // WriteOwnUserFile therefore has no file to write for a new record.
    record.Clear();
    record.SetByte(UserRecord::kShadow, 255);
    record.SetInt32(UserRecord::kEndAnimationOn, 1);
    record.SetInt32(UserRecord::kMusicOn, 0);
    record.SetInt32(UserRecord::kSoundEffectsOn, 1);
    record.SetInt32(UserRecord::kSpeechOn, 1);
    record.SetInt32(UserRecord::kAnimationSpeed, 4);
    record.SetInt32(UserRecord::kTalkativeness, 7);
    record.SetInt32(UserRecord::kSong, -1);
    record.SetInt32(UserRecord::kBackdrop, 4007);
    record.SetInt32(UserRecord::kCardBack, 27001);
    record.SetInt32(UserRecord::kCardFaceBase, 2800);
    std::int32_t lastRoom = kNewLastRoom;
    // A record made while the user is in the standard or seasonal start room keeps that room as
    // its start; from anywhere else it gets 9000. CardGameRoom reads the same field to choose its
    // backdrop.
    if (g_gameManager) {
        const std::int32_t room = g_gameManager->GetRoomNumber();
        if (room == kClientRoomStartStandard || room == kClientRoomStartSeasonal) lastRoom = room;
    }
    record.SetInt32(UserRecord::kLastRoom, lastRoom);
    record.SetByte(UserRecord::kSeasonSetting, 0);
    // One byte for each character in each card room, stored room by room; GetCharacterSetting
    // computes its offset the same way.
    for (std::int32_t i = 0; i < UserRecord::kCharacterRooms * UserRecord::kCharactersPerRoom; ++i)
        record.SetByte(UserRecord::kCharacterSettings + i, 1);
    for (std::int32_t i = 0; i < UserRecord::kGameFlagCount; ++i) record.SetInt32(UserRecord::kGameFlags + 4 * i, 1);
    record.SetInt32(UserRecord::kChatLogShown, 0);
    record.SetInt32(UserRecord::kChatBalloonsShown, 1);
    record.SetInt32(UserRecord::kChatFade, 1);
    record.SetInt16(UserRecord::kChatLogScrollSpeed, kNewLogScrollSpeed);
    record.SetInt16(UserRecord::kChatBalloonSpeed, kNewBalloonSpeed);
    // Each room has a pair of 4-byte values, 8 bytes apart from the next pair, and a separate
    // 2-byte line count. Room 2 thus uses offsets 16 and 20 in the first table and 4 in the
    // second.
    for (std::int32_t i = 0; i < UserRecord::kChatRooms; ++i) {
        record.SetInt32(UserRecord::kChatWindowPlaces + 8 * i, -1);
        record.SetInt32(UserRecord::kChatWindowPlaces + 8 * i + 4, -1);
        record.SetInt16(UserRecord::kChatLineCounts + 2 * i, kNewChatLines);
    }
    for (std::int32_t game = 0; game <= 12; ++game) InitGameRecord(game, record);
}

// Replaces the whole record, the user name and file name included, so later calls to
// WriteOwnUserFile go to the new user's file.
void ClientGameManager::SetUserRecord(const UserRecord& record) {
    std::memcpy(record_.Bytes(), record.Bytes(), kUserRecordSize);
}

void ClientGameManager::GetUserName(char* out, std::size_t size) const {
    record_.GetText(UserRecord::kName, UserRecord::kNameSize, out, size);
}

std::uint8_t ClientGameManager::GetShadow() const { return record_.GetByte(UserRecord::kShadow); }

void ClientGameManager::GetUserFileName(char* out, std::size_t size) const {
    record_.GetText(UserRecord::kFileName, UserRecord::kFileNameSize, out, size);
}

std::int32_t ClientGameManager::GetEndAnimationOn() const { return record_.GetInt32(UserRecord::kEndAnimationOn); }
std::int32_t ClientGameManager::GetMusicOn() const { return record_.GetInt32(UserRecord::kMusicOn); }
std::int32_t ClientGameManager::GetSoundEffectsOn() const { return record_.GetInt32(UserRecord::kSoundEffectsOn); }
std::int32_t ClientGameManager::GetSpeechOn() const { return record_.GetInt32(UserRecord::kSpeechOn); }
std::int32_t ClientGameManager::GetTalkativeness() const { return record_.GetInt32(UserRecord::kTalkativeness); }
std::int32_t ClientGameManager::GetSong() const { return record_.GetInt32(UserRecord::kSong); }
std::int32_t ClientGameManager::GetCardBack() const { return record_.GetInt32(UserRecord::kCardBack); }
std::int32_t ClientGameManager::GetCardFaceBase() const { return record_.GetInt32(UserRecord::kCardFaceBase); }
std::int32_t ClientGameManager::GetLastRoom() const { return record_.GetInt32(UserRecord::kLastRoom); }
std::int32_t ClientGameManager::GetBackdrop() const { return record_.GetInt32(UserRecord::kBackdrop); }
std::int32_t ClientGameManager::GetSeasonSetting() const { return record_.GetByte(UserRecord::kSeasonSetting); }

// Turns the one stored speed into the form each kind of caller needs. The new-record speed of 4
// gives 0 for kind 0, and 80 for kinds 1 and 2. A speed of 2 gives 40 for kind 1, but 60 for kind
// 2, which never goes lower. Kind 0 becomes 1 from speed 5 up.
std::int32_t ClientGameManager::GetAnimationSpeed(std::int32_t kind) const {
    const std::int32_t speed = record_.GetInt32(UserRecord::kAnimationSpeed);
    switch (kind) {
        case 0:
            return speed > 4 ? 1 : 0;
        case 1:
            return speed * 20;
        case 2:
            return speed * 20 <= 60 ? 60 : speed * 20;
        default:
            return speed;
    }
}

std::uint8_t ClientGameManager::GetCharacterSetting(std::int32_t character) const {
    // The row comes from the room the user is in now, so the same character can have a different
    // setting at another table.
    const std::int32_t room = currentRoom_;
    // Only the card rooms have a row; another room would read past the table.
    if (room < 0 || room >= UserRecord::kCharacterRooms || character < 0 || character >= UserRecord::kCharactersPerRoom)
        return 0;
    return record_.GetByte(UserRecord::kCharacterSettings + UserRecord::kCharactersPerRoom * room + character);
}

// An array parameter is only a pointer, so the compiler does not check the size: the caller must
// supply the full kChatSettingsSize bytes, here and in SetChatSettings.
void ClientGameManager::GetChatSettings(std::uint8_t out[kChatSettingsSize]) const {
    if (out) std::memcpy(out, record_.Bytes() + UserRecord::kChatSettings, kChatSettingsSize);
}

void ClientGameManager::SetChatSettings(const std::uint8_t in[kChatSettingsSize]) {
    if (in) std::memcpy(record_.Bytes() + UserRecord::kChatSettings, in, kChatSettingsSize);
}

// The reverse of CardBackPicture, found by searching the table: the default picture 27001 gives
// index 10. A picture that is not in the table gives -1.
std::int32_t ClientGameManager::GetCardBackIndex() const {
    const std::int32_t back = GetCardBack();
    for (std::int32_t i = 0; i < kCardBackCount; ++i)
        if (kCardBacks[i] == back) return i;
    return -1;
}

void ClientGameManager::GetGameName(std::int32_t game, char* out, std::size_t size) const {
    if (!out || size == 0) return;
    if (game == -1) game = currentRoom_;
    const bool known = game >= 0 && game < static_cast<std::int32_t>(sizeof kGameNames / sizeof kGameNames[0]);
    std::snprintf(out, size, "%s", known ? kGameNames[game] : "???");
}

// This setter and the two after it change memory only; the caller must write a user file to keep
// the choice.
void ClientGameManager::SetSoundEffectsOn(std::int32_t on) { record_.SetInt32(UserRecord::kSoundEffectsOn, on); }

void ClientGameManager::SetCardBack(std::int32_t picture) { record_.SetInt32(UserRecord::kCardBack, picture); }

void ClientGameManager::SetShadow(std::uint8_t shadow) { record_.SetByte(UserRecord::kShadow, shadow); }

// Writes the same record as WriteOwnUserFile, but to one fixed file instead of the file named in
// the record.
bool ClientGameManager::WriteClientUserFile() const { return record_.WriteWhole(kClientUserFile); }

bool ClientGameManager::WriteOwnUserFile() const {
    // One byte more than the field, leaving room for the terminator when the name fills it.
    char file[UserRecord::kFileNameSize + 1];
    GetUserFileName(file, sizeof file);
    // A record without a file name returns false before anything is written.
    return file[0] != '\0' && record_.WriteWhole(file);
}

// Reads from the record passed in, not from the manager's own. A wrong game number leaves out
// untouched, so callers should fill it beforehand if they go on to use it.
void ClientGameManager::GetGameBlock(std::int32_t game, const UserRecord& record, void* out, std::int32_t length) {
    if (!IsGameBlock(game) || !out) return;
    std::memcpy(out, record.Bytes() + UserRecord::kGameBlocks + kGameBlockSize * game,
                static_cast<std::size_t>(BlockLength(length)));
}

void ClientGameManager::SetGameBlock(std::int32_t game, UserRecord& record, const void* data, std::int32_t length) {
    if (!IsGameBlock(game)) return;
    std::uint8_t* block = record.Bytes() + UserRecord::kGameBlocks + kGameBlockSize * game;
    // The block is cleared first, so shorter data leaves zeros behind it instead of old bytes, and
    // null data simply empties the block. For the same reason data must not point into this block.
    std::memset(block, 0, kGameBlockSize);
    if (data) std::memcpy(block, data, static_cast<std::size_t>(BlockLength(length)));
}

// Tries user0.log to user99.log and returns the first record whose name matches. The caller owns
// the returned record and must delete it. With no match the result is null and fileName is left as
// it was.
UserRecord* ClientGameManager::FindUserRecord(const char* userName, char* fileName, std::size_t fileNameSize) {
    if (!userName) return nullptr;
    UserRecord* record = new UserRecord;
    if (!record) return nullptr;
    for (int i = 0; i < 100; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "user%d.log", i);
        // A file that cannot be read does not end the search, so gaps in the numbering are
        // allowed.
        if (!record->ReadWhole(name) || !record->NameEquals(userName)) continue;
        if (fileName && fileNameSize > 0) std::snprintf(fileName, fileNameSize, "%s", name);
        return record;
    }
    delete record;
    return nullptr;
}

std::int32_t ClientGameManager::GetAutoReturnRoom() { return g_autoReturnRoom; }

void ClientGameManager::ClearAutoReturnRoom() { g_autoReturnRoom = 0; }

void ClientGameManager::DrawBuildPicture() {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    if (!window) return;
    auto* picture = new Picture(kRoomBuildPicture, DefaultResourceLibrary(), false);
    if (!picture) return;
    // Draws the picture at its own size, covering x from 149 to 491 and y from 121 to 359 in the
    // window.
    picture->DrawToWindow(window,
                          RECT{kBuildPictureX, kBuildPictureY, kBuildPictureX + kBuildPictureWidth,
                               kBuildPictureY + kBuildPictureHeight},
                          RECT{0, 0, kBuildPictureWidth, kBuildPictureHeight});
    delete picture;
}

// The program's own rooms come first; what is made here serves only as a fallback, with StartRoom
// for every number not named below.
Room* ClientGameManager::BuildClientRoom(std::int32_t number) {
    if (Room* room = BuildProgramRoom(number, 0)) return room;
    // The network rooms and the splash room are the program's; until it builds them a plain
    // client room stands in.
    if (number == kClientRoomNetPoker || number == kClientRoomSplash || number == kClientRoomNetworkEntry)
        return new ClientRoom;
    return new StartRoom;
}

void ClientGameManager::EnterRoom(std::int32_t number) {
    BeginWait();
    LeaveRoom(false);
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    // Set before the room is built, because room constructors ask for it: CardGameRoom uses it to
    // decide on its backdrop and music.
    currentRoom_ = number;
    if (number == kClientRoomStart) {
        // The start number stands for whichever start room the user's record names, so
        // currentRoom_ never keeps the number that was asked for unless the record holds the same
        // one.
        currentRoom_ = GetLastRoom();
        // A user file that cannot be written is skipped: the record stays in memory.
        WriteOwnUserFile();
    }
    DrawBuildPicture();
    Room* room = BuildClientRoom(currentRoom_);
    // Arriving in the network entry room uses up the automatic return, so it is not repeated from
    // the remembered value.
    if (currentRoom_ == kClientRoomNetworkEntry) ClearAutoReturnRoom();
    InstallRoom(room);
}

void ClientGameManager::RequestRoom(std::int32_t number) {
    // Asking for the splash room means quitting. The base ConfirmQuit is called by name to bypass
    // the question in the override. The main program is restarted only after one of two leave
    // commands, and only if a command line was kept.
    if (number == kClientRoomSplash) {
        GameManager::ConfirmQuit(true);
        const std::int32_t leave = g_lastLeaveCommand;
        if ((leave == kLeaveLostConnection || leave == kLeavePoker) && !g_commandLine.empty()) RestartMainProgram();
        return;
    }
    // During a network session the way back leads to the network entry room instead of the user's
    // start room.
    if (number == kClientRoomStart && CurrentNetworkSession()) number = kClientRoomNetworkEntry;
    GameManager::RequestRoom(number);
}

void ClientGameManager::RestartMainProgram() {
    // The main program needs the sound device.
    if (g_application) g_application->DeleteMixer();
    WinExec(g_commandLine.c_str(), SW_SHOWDEFAULT);
}

void ClientGameManager::ConfirmQuit(bool forced) {
    // While validation runs even a forced request is dropped, so the caller must ask again later.
    if (ValidationRunning()) return;
    // Once quitting has been decided, further requests do not bring up the question again.
    if (quit_ || forced) {
        quit_ = 1;
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", Program().title);
    const int answer = ShowGameMessageBox(MainWindowHandle(), text, "Quitting", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer != IDYES) return;
    // From the splash room the flag is set directly. From any other room the request goes through
    // RequestRoom, so that the main program can be restarted on the way out.
    if (currentRoom_ == kClientRoomSplash) quit_ = 1;
    else RequestRoom(kClientRoomSplash);
}

void ClientGameManager::UpdateRoom() {
    if (!room_) return;
    // An open modal panel takes the room's place in the pass. The room's own Update is then not
    // called from here, which holds back work such as the highlight's blinking in CardGameRoom.
    if (Panel* modal = room_->GetModalPanel()) modal->Update();
    else room_->Update();
}

void ClientGameManager::AfterIdle() { FlushChangedWindows(); }

// Returns the time it was given, so this manager makes no adjustment to the start of a pass.
std::uint32_t ClientGameManager::PassStartTime(std::uint32_t beforeClock) const { return beforeClock; }
