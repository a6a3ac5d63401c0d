// The game manager: owns the current room and runs the main loop, one pass per 1/60-second tick.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class InputEvent;
class Room;
class Script;
class SoundEffect;

// Room numbers the engine itself knows.
constexpr std::int32_t kRoomIntroMovie = 9002;
constexpr std::int32_t kRoomExit = 9004;
constexpr std::int32_t kRoomCardTable = 9008;
constexpr std::int32_t kRoomNetworkWaiting = 9020;
constexpr std::int32_t kRoomAtm = 9022;
constexpr std::int32_t kRoomCredits = 9026;

class GameManager : public EngineObject {
public:
    GameManager();
    // Leaves the current room, deletes the manager script and the two sound effects.
    ~GameManager() override;

    // Builds the room for the number between passes. The base part leaves the old room.
    virtual void EnterRoom(std::int32_t number);
    // The switch happens at the start of the next pass.
    virtual void RequestRoom(std::int32_t number);
    // Asks before quitting unless forced or already quitting.
    virtual void ConfirmQuit(bool forced);

    // Until the quit flag is set.
    virtual void RunMainLoop();
    // Hands an event to the current room; returns its claimed flag.
    std::int32_t RouteEvent(InputEvent& event);

    std::int32_t GetTick() const { return tick_; }
    bool IsQuitting() const { return quit_ != 0; }
    void SetQuit() { quit_ = 1; }
    std::int32_t GetRoomNumber() const { return currentRoom_; }
    std::int32_t GetPreviousRoomNumber() const { return previousRoom_; }
    std::int32_t GetPendingRoom() const { return pendingRoom_; }
    Room* GetRoom() const { return room_; }
    SoundEffect* GetSoundEffect() const { return soundEffect_; }
    SoundEffect* GetPrioritySoundEffect() const { return prioritySoundEffect_; }
    // Replaces (deleting) the manager script; nothing in the main program sets one.
    void SetScript(Script* script);
    Script* GetScript() const { return managerScript_; }

    // Main-window title "program - text", or the program title alone for null.
    void SetTitle(const char* text);

protected:
    // One pass of the loop, once the tick has moved on.
    void RunPass(std::int32_t tick);
    // The pending room change at the start of a pass.
    void SwitchRoomIfRequested();
    // The room's per-pass work.
    virtual void UpdateRoom();
    // After the application's one-message step, before the frame is paced.
    virtual void AfterIdle() {}
    // The start time of a pass for the frame pacing, given the time read before the clock was.
    virtual std::uint32_t PassStartTime(std::uint32_t beforeClock) const;
    // The base part of a room change: the sounds stop, the old room and the screen objects
    // waiting for deletion go, and the cache is purged. With clearView the view is painted black
    // before the room goes.
    void LeaveRoom(bool clearView);
    // Makes the room current and initialises it; a room that could not be made stays absent.
    void InstallRoom(Room* room);

    Room* room_ = nullptr;
    SoundEffect* soundEffect_ = nullptr;
    SoundEffect* prioritySoundEffect_ = nullptr;
    std::int32_t tick_ = 0;
    std::int32_t quit_ = 0;
    Script* managerScript_ = nullptr;
    std::int32_t pendingRoom_ = -1;
    std::int32_t previousRoom_ = -1;
    std::int32_t currentRoom_ = -1;
};

class PlayerRosterService;

// The main program's manager: start room, player roster, player options and the room factory.
class PokerGameManager : public GameManager {
public:
    PokerGameManager();
    // Saves the options and the roster (with a waiting saved game).
    ~PokerGameManager() override;

    // Hall test, then the room the factory builds for the number.
    void EnterRoom(std::int32_t number) override;

    void LoadSettings();
    void SaveSettings();

    PlayerRosterService* GetRoster() const { return roster_; }
    std::int16_t GetCurrentPlayer() const { return currentPlayer_; }
    const char* GetPlayerName() const { return playerName_; }
    // Index and name go together; -1 and null for none.
    void SetCurrentPlayer(std::int16_t index, const char* name);

    // The record to write with the roster when the program ends (owned; replaces and deletes
    // a previous one).
    void SetSavedGame(EngineObject* savedTable);
    EngineObject* GetSavedGame() const { return savedGame_; }
    // The snapshot handed to the next card-table room (owned until taken).
    void SetTableSnapshot(EngineObject* savedTable);
    EngineObject* TakeTableSnapshot();
    EngineObject* GetTableSnapshot() const { return tableSnapshot_; }
    bool SnapshotFromAtm() const { return snapshotFromAtm_; }
    void SetSnapshotFromAtm(bool fromAtm) { snapshotFromAtm_ = fromAtm; }

    std::int32_t GetCardSpeed() const { return cardSpeed_; }
    void SetCardSpeed(std::int32_t speed) { cardSpeed_ = speed; }
    std::int32_t GetAttitude() const { return attitude_; }
    void SetAttitude(std::int32_t attitude) { attitude_ = attitude; }
    std::int32_t GetSex() const { return sex_; }
    void SetSex(std::int32_t sex) { sex_ = sex; }

private:
    PlayerRosterService* roster_ = nullptr;
    std::int16_t currentPlayer_ = -1;
    char playerName_[11] = {};
    EngineObject* savedGame_ = nullptr;
    EngineObject* tableSnapshot_ = nullptr;
    bool snapshotFromAtm_ = false;
    std::int32_t cardSpeed_ = 2;
    std::int32_t attitude_ = 4;
    std::int32_t sex_ = 1;
};

// Set by the manager's constructor, cleared when the player roster screen confirms a player.
extern bool g_noPlayerChosen;
// The hall status that PokerGameManager::EnterRoom leaves for the table room (0 none).
extern std::int16_t g_hallResult;
