/*
 * Shows a closing picture and then quits the program. The constructor ends any network session and
 * picks the picture; the script waits and asks the game manager to quit, and a press or key cuts
 * the wait short.
 */
#include "engine/rooms/ExitSplashRoom.h"

#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/rooms/MenuBar.h"
#include "engine/settings/SettingsStore.h"
#include "engine/window/MainWindow.h"

namespace {
constexpr int kMenuEntries = 10;
}

ExitSplashRoom::ExitSplashRoom(std::int32_t picture) {
    if (NetworkSession* session = CurrentNetworkSession()) {
        delete session;
        // Keeps CurrentNetworkSession from handing out the deleted object.
        SetCurrentNetworkSession(nullptr);
    }
    SettingsStore* settings = g_application ? g_application->Settings() : nullptr;
    const std::int32_t last = settings ? settings->GetInt("LastSplash", 0) : 0;
    // A picture of 0 means taking turns: a stored 0 shows 9997 and stores 1, and the next run
    // shows 9996 and stores 0. Without settings it is 9997 each time.
    SetPicture(picture ? picture : last == 0 ? 9997 : 9996);
    if (settings) settings->PutInt("LastSplash", last == 0 ? 1 : 0);
    SetMenuBarEntriesEnabled(kMenuEntries, false);
}

ExitSplashRoom::~ExitSplashRoom() {
    if (g_application && g_application->Window()) g_application->Window()->Clear();
}

void ExitSplashRoom::Init() {
    Room::Init();
    SetScript(new ExitSplashScript);
}

std::int32_t ExitSplashRoom::HandleEvent(InputEvent& event) {
    if (event.Kind() == InputEvent::KindPress() || event.Kind() == InputEvent::KindKey()) {
        if (script_) script_->AdvanceAfter(0);
        event.SetClaimed(true);
    }
    return event.Claimed() ? 1 : 0;
}

void ExitSplashScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    switch (state) {
    case 0:
        AdvanceAfter(0);
        break;
    case 1:
        WaitSeconds(10);
        break;
    // Reached after the ten seconds of state 1, or sooner through HandleEvent.
    default:
        if (g_gameManager) g_gameManager->ConfirmQuit(true);
        break;
    }
}
