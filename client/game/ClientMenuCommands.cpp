/*
 * Turns the command number of a main-window message into a room request, a help call, a leave or a
 * call on the current card room. The options code sees each command first, then the card game
 * table is searched, and a switch takes what is left; unknown numbers have no effect. The card
 * games and 40047 pass ConfirmLeaveGame before their room is requested, while 40002, 40008 and
 * 40092 request theirs directly.
 */
#include "client/game/ClientMenuCommands.h"

#include <cstdio>

#include "client/dialogs/OptionsDialog.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientGameManager.h"
#include "client/game/ClientMenuDialog.h"
#include "client/wexo/WexoServices.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/NetworkSession.h"
#include "engine/window/MainWindow.h"

namespace {

// The card room of each game command.
const struct {
    std::int32_t command, room;
} kGameRooms[] = {{40056, 3}, {40064, 11}, {40065, 8}, {40066, 1}, {40067, 7}, {40068, 6},
                  {40069, 2}, {40070, 0},  {40071, 4}, {40072, 10}, {40073, 5}, {40075, 9}};

void Request(std::int32_t room) {
    if (g_gameManager) g_gameManager->RequestRoom(room);
}

void Help(UINT command) { WinHelpA(MainWindowHandle(), g_helpFilePath, command, 0); }

// The way out through the main window's close handling, which asks first.
void Leave(std::int32_t command) {
    // Recorded before the message goes out, because SendMessageA returns only after the close
    // handling has run.
    SetLastLeaveCommand(command);
    if (HWND window = MainWindowHandle()) SendMessageA(window, WM_CLOSE, 0, 0);
}

void DropNetworkSession() {
    NetworkSession* session = CurrentNetworkSession();
    // The global pointer is cleared before the delete, so code reached from the destructor finds
    // no session instead of a dying one.
    SetCurrentNetworkSession(nullptr);
    delete session;
}

CardGameRoom* CardRoom() { return CurrentCardGameRoom(); }

}  // namespace

std::int32_t ConfirmLeaveGame() {
    const std::int32_t room = g_gameManager ? g_gameManager->GetRoomNumber() : -1;
    // With a session the card room is not consulted: room 10 passes at once and other rooms get
    // the question.
    if (CurrentNetworkSession()) {
        if (room == kClientRoomNetPoker) return 1;
    } else if (!CardRoom() || CardRoom()->MayStartNewGameWithoutAsking()) {
        // A room without a card table has no game to leave.
        return 1;
    }
    char game[32] = "???";
    if (ClientGameManager* manager = CurrentClientGameManager()) manager->GetGameName(-1, game, sizeof game);
    char text[160];
    std::snprintf(text, sizeof text, "You have a game of %s in progress.  Are you sure you want\nto leave?", game);
    return ShowGameMessageBox(MainWindowHandle(), text, "Leaving", MB_TASKMODAL | MB_YESNO) == IDYES ? 1 : 0;
}

void OnClientMenuCommand(std::int32_t command) {
    if (OnOptionsCommand(command)) return;
    for (const auto& game : kGameRooms) {
        if (game.command != command) continue;
        if (ConfirmLeaveGame()) Request(game.room);
        // Returns even when the user answered No. For example, 40064 asks, then requests room 11
        // only on Yes.
        return;
    }
    switch (command) {
        case 40002:
            Request(kClientRoomNetworkEntry);
            return;
        case 40005:
            Help(HELP_CONTENTS);
            return;
        case 40006:
            Help(HELP_HELPONHELP);
            return;
        case 40007:
            Help(HELP_FINDER);
            return;
        case 40008:
            Request(kClientRoomStart);
            return;
        case kLeaveLostConnection:
            DropNetworkSession();
            SetLastLeaveCommand(kLeaveLostConnection);
            Request(kClientRoomSplash);
            return;
        case kLeaveExit:
        case kLeavePoker:
            Leave(command);
            return;
        case 40047:
            if (!ConfirmLeaveGame()) return;
            // Deleted only after the user agreed to leave; on No the options dialog stays.
            DeleteClientDialog(ClientDialog::Options);
            Request(kClientRoomNetworkEntry);
            return;
        case 40081:
            if (CardRoom()) CardRoom()->ShowStandings();
            return;
        case 40092:
            Request(9006);
            return;
        case 57600:
            if (CardRoom()) CardRoom()->StartNewGame();
            return;
        default:
            return;
    }
}

// The low word holds the command identifier and the high word a notification code, so 0x00019C42
// gives 40002.
void DispatchClientMenuCommand(HWND, WPARAM wParam) { OnClientMenuCommand(static_cast<std::int32_t>(LOWORD(wParam))); }
