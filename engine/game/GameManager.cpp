/*
 * Runs the program as a series of passes, at most one per game clock tick, around one current
 * room. A room change is only noted by RequestRoom and carried out at the start of the next pass,
 * so a room is not deleted by its own request. Each pass then wakes the script, updates the room,
 * polls the network and lets the application idle and pace the frame. Quitting works the same way:
 * a flag is set, and the loop ends once the current pass is done.
 */
#include "engine/game/GameManager.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/Owned.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/InputEvent.h"
#include "engine/core/PurgeCache.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/objects/ScreenObject.h"
#include "engine/script/Script.h"
#include "engine/settings/GameClock.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/window/MainWindow.h"
#include "platform/mmsystem.h"

bool g_noPlayerChosen = false;
std::int16_t g_hallResult = 0;

namespace {

SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

std::int32_t ClockNow() {
    GameClock* clock = g_application ? g_application->Clock() : nullptr;
    return clock ? clock->Now() : 0;
}

// Milliseconds until the game clock's next tick, 1 to 17: the waits between passes sleep until
// then instead of reading the clock every millisecond.
DWORD MsToNextTick() {
    // Counts 60 ticks a second, 3 for every 50 ms, and rounds the next tick's start up to a whole
    // millisecond. At 100 ms the tick is 6, tick 7 starts at (350 + 2) / 3 = 117, and the wait is
    // 17; at 116 ms it is 1.
    const std::uint64_t ms = timeGetTime();
    const std::uint64_t next = ((ms * 3 / 50 + 1) * 50 + 2) / 3;
    const std::uint64_t wait = next > ms ? next - ms : 1;
    return static_cast<DWORD>(wait > 17 ? 17 : wait);
}

}  // namespace

GameManager::GameManager() {
    g_noPlayerChosen = true;
    quit_ = 0;
    // Starting from the current tick makes the loop wait for the next one before its first pass.
    tick_ = ClockNow();
    SettingsStore* settings = Settings();
    // The starting room is only a pending request, so the first pass enters it like any other.
    pendingRoom_ = settings ? settings->GetInt("Room", Program().defaultRoom) : Program().defaultRoom;
    ResourceLibrary* library = g_application ? g_application->DefaultLibrary() : nullptr;
    soundEffect_ = new SoundEffect(library);
    prioritySoundEffect_ = new SoundEffect(library);
    if (prioritySoundEffect_) prioritySoundEffect_->SetPriority(true);
    // Read for compatibility with existing settings files; nothing uses it.
    if (settings) settings->GetInt("RunFullSpeed", 0);
}

GameManager::~GameManager() {
    // EnterRoom ignores the number here and just leaves the room, which therefore goes before the
    // script and the sound effects.
    GameManager::EnterRoom(-1);
    delete managerScript_;
    managerScript_ = nullptr;
    delete soundEffect_;
    soundEffect_ = nullptr;
    delete prioritySoundEffect_;
    prioritySoundEffect_ = nullptr;
}

void GameManager::EnterRoom(std::int32_t) { LeaveRoom(true); }

void GameManager::LeaveRoom(bool clearView) {
    if (room_) {
        if (g_application && g_application->Mixer()) g_application->Mixer()->Stop(-1, 1);
        if (clearView && g_application && g_application->Window()) g_application->Window()->Clear();
        // The room stays current while it goes, so that its panels can leave it.
        Room* room = room_;
        delete room;
        room_ = nullptr;
        // Runs after the room's destructor, so that objects queued for deletion while the room
        // went are included.
        ScreenObject::DeletePending();
    }
    // A limit of 0 asks for every unreferenced resource to go, and this happens even when there
    // was no room to leave.
    PurgeCache(0);
}

void GameManager::RequestRoom(std::int32_t number) { pendingRoom_ = number; }

// A first yes normally leads to the exit room; a yes given there sets quit_. When forced, or once
// quit_ is set, no question is asked.
void GameManager::ConfirmQuit(bool forced) {
    if (quit_ || forced) {
        quit_ = 1;
        return;
    }
    const int answer = MessageBoxA(MainWindowHandle(), "Are you sure you want to quit?", "Quitting",
                                   MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer == IDYES) {
        if (currentRoom_ == kRoomExit) quit_ = 1;
        else RequestRoom(kRoomExit);
    } else if (g_application) {
        g_application->ClearQuitRequest();
    }
}

void GameManager::InstallRoom(Room* room) {
    // Without a room (the allocator has said so) the loop runs on until the user quits.
    if (!room) return;
    // The old pointer is overwritten without a delete, so the previous room must have been left
    // before. room_ is set ahead of Init so that code run by Init finds the new room as the
    // current one.
    room_ = room;
    char number[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(currentRoom_));
    PlatformLogEvent("room", number);
    room_->Init();
}

void GameManager::SwitchRoomIfRequested() {
    if (pendingRoom_ == -1) return;
    previousRoom_ = currentRoom_;
    currentRoom_ = pendingRoom_;
    // Cleared before EnterRoom, so that a request made while entering survives until the next
    // pass. Of several requests in one pass the last one counts.
    pendingRoom_ = -1;
    EnterRoom(currentRoom_);
}

void GameManager::UpdateRoom() {
    if (room_) room_->Update();
}

std::uint32_t GameManager::PassStartTime(std::uint32_t) const { return timeGetTime(); }

void GameManager::RunPass(std::int32_t tick) {
    // Set first, so that the loop sees this tick as handled however long the pass takes.
    tick_ = tick;
    SwitchRoomIfRequested();
    if (managerScript_) managerScript_->CheckWake();
    UpdateRoom();
    if (NetworkSession* session = CurrentNetworkSession()) session->Poll();
    if (g_application) g_application->Idle();
    AfterIdle();
    if (g_application) g_application->PaceFrame();
}

void GameManager::RunMainLoop() {
    while (!quit_) {
        const std::uint32_t beforeClock = timeGetTime();
        const std::int32_t now = ClockNow();
        // Ticks that went by during a long pass are skipped, not made up: if the pass for tick 10
        // ends in tick 13, the next pass gets 13.
        if (now == tick_) {
            // Waiting for the next tick handles no message; the sleep lets the processor (and a
            // virtual clock) move on.
            Sleep(MsToNextTick());
            continue;
        }
        if (g_application) g_application->SetPassStartTime(PassStartTime(beforeClock));
        RunPass(now);
    }
}

std::int32_t GameManager::RouteEvent(InputEvent& event) {
    if (room_) room_->HandleEvent(event);
    // An event that arrives already claimed also gives 1, whatever the room did with it.
    return event.Claimed() ? 1 : 0;
}

void GameManager::SetScript(Script* script) {
    // Deletes the old script before the new one is attached; null just removes it.
    ReplaceOwned(managerScript_, script);
    if (managerScript_) managerScript_->AttachTo(this);
}

void GameManager::SetTitle(const char* text) {
    const HWND window = MainWindowHandle();
    if (!window) return;
    char title[512];
    // A text "Lobby" gives the program title, " - " and "Lobby"; snprintf cuts the result to 511
    // characters.
    if (text) std::snprintf(title, sizeof title, "%s - %s", Program().title, text);
    else std::snprintf(title, sizeof title, "%s", Program().title);
    SetWindowTextA(window, title);
}

void GameManager::BeginWait() {
    // Only marks the manager as not ready and changes the cursor; the call returns at once and the
    // loop keeps running.
    ready_ = false;
    if (g_application) g_application->ShowWaitCursor();
}
