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
    // Clears the ready flag and shows the wait cursor (a room switch, a popup being made); the
    // window that paints next restores the cursor.
    void BeginWait();
    bool IsReady() const { return ready_; }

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
    bool ready_ = true;
};
