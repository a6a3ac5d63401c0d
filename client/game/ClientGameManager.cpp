#include "client/game/ClientGameManager.h"

#include <cstdio>

#include "client/game/ClientRoom.h"
#include "client/game/ClientServices.h"
#include "client/window/ClientDisplay.h"
#include "engine/app/Application.h"
#include "engine/app/ProgramInfo.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/ProgramServices.h"
#include "engine/panel/Panel.h"
#include "engine/settings/SettingsStore.h"
#include "engine/window/MainWindow.h"

namespace {

HWND MainWindowHandle() {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    return window ? window->Handle() : nullptr;
}

}  // namespace

ClientGameManager::ClientGameManager() {
    if (SettingsStore* settings = g_application ? g_application->Settings() : nullptr) {
        // Kept in the settings file for the developers; nothing reads them.
        settings->GetInt("ShowFrameRate", 0);
        settings->GetInt("ShowMousePosition", 0);
        settings->GetInt("SkipPaletteChanges", 0);
    }
    if (g_application) g_application->ShowWaitCursor();
}

void ClientGameManager::EnterRoom(std::int32_t number) {
    BeginWait();
    LeaveRoom(false);
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    // Rooms the network client has not built yet stand in as plain client rooms.
    Room* room = BuildProgramRoom(number, 0);
    if (!room) room = new ClientRoom;
    InstallRoom(room);
}

void ClientGameManager::RequestRoom(std::int32_t number) {
    if (number == kClientRoomSplash) {
        RunClientLeave();
        GameManager::ConfirmQuit(true);
        return;
    }
    if (number == kClientRoomStart && CurrentNetworkSession()) number = kClientRoomNetworkEntry;
    GameManager::RequestRoom(number);
}

void ClientGameManager::ConfirmQuit(bool forced) {
    if (ValidationRunning()) return;
    if (quit_ || forced) {
        quit_ = 1;
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", Program().title);
    const int answer = ShowGameMessageBox(MainWindowHandle(), text, "Quitting", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer != IDYES) return;
    if (currentRoom_ == kClientRoomSplash) quit_ = 1;
    else RequestRoom(kClientRoomSplash);
}

void ClientGameManager::UpdateRoom() {
    if (!room_) return;
    if (Panel* modal = room_->GetModalPanel()) modal->Update();
    else room_->Update();
}

void ClientGameManager::AfterIdle() { FlushChangedWindows(); }

std::uint32_t ClientGameManager::PassStartTime(std::uint32_t beforeClock) const { return beforeClock; }
