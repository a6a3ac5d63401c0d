/*
 * Chooses the next room by the contents of one user file. Construction ends the current network
 * session and registers the room in a global pointer; Init then runs CheckUserFile, which hands an
 * accepted record to the client game manager before the network entry room is requested. A
 * rejected file leads to an error box and a request for the splash room instead.
 */
#include "client/game/StartRoom.h"

#include "client/game/ClientGameManager.h"
#include "client/game/ClientMenuDialog.h"
#include "client/game/ClientServices.h"
#include "client/wexo/WEXO.h"
#include "engine/app/Application.h"
#include "engine/game/NetworkSession.h"
#include "engine/window/MainWindow.h"

namespace {

StartRoom* g_startRoom = nullptr;

constexpr const char* kOwnUserName = "You";
constexpr std::uint8_t kNoShadow = 255;

}  // namespace

StartRoom* CurrentStartRoom() { return g_startRoom; }

StartRoom::StartRoom() {
    if (auto* session = static_cast<WEXO*>(CurrentNetworkSession())) {
        session->Reset();
        delete session;
    }
    g_startRoom = this;
    ForgetClientDialog(ClientDialog::Options);
    ForgetClientDialog(ClientDialog::SignIn);
}

StartRoom::~StartRoom() {
    DeleteClientDialog(ClientDialog::SignIn);
    DeleteClientDialog(ClientDialog::Options);
    // Cleared only while it still points here: a start room built before this one is destroyed has
    // already put itself in the pointer.
    if (g_startRoom == this) g_startRoom = nullptr;
}

void StartRoom::Init() {
    CardGameRoom::Init();
    ClientGameManager* manager = CurrentClientGameManager();
    if (!GetClientDialog(ClientDialog::SignIn) && manager && manager->GetShadow() == kNoShadow)
        if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    if (CheckUserFile()) {
        if (g_gameManager) g_gameManager->RequestRoom(kClientRoomNetworkEntry);
        return;
    }
    ShowGameMessageBox(MainWindowHandle(), "Your copy of Kelvo Rallon is corrupted.  Please reinstall.", "Error",
                       MB_OK | MB_TASKMODAL);
    if (g_gameManager) g_gameManager->RequestRoom(kClientRoomSplash);
}

std::int32_t StartRoom::CheckUserFile() {
    UserRecord* record = new UserRecord;
    if (!record) return 0;
    // A file that cannot be opened gives -1. An empty file gives 0 and then fails on the name,
    // whose length is 0 against 3.
    const bool named = record->ReadPrefix(kClientUserFile) >= 0 && record->NameEquals(kOwnUserName);
    ClientGameManager* manager = CurrentClientGameManager();
    if (named && manager) manager->SetUserRecord(*record);
    delete record;
    return named ? 1 : 0;
}
