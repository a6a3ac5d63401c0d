// A test build of the main program for the session's network cases: started with "-startNetPoker",
// its network waiting room makes the main program's session on the gaming service's game of the
// command line ("KelvoPoker") with a subclass that logs the game messages it is handed; every
// other room is the engine's own or a plain room (the card table is not under test here).
//
// Log lines: "wexo connected <0|1>", "wexo players <names in slot order> <own>" once the game
// runs, "wexo message <sender> <kind>", "command <id>" (then the program's own menu handling).
#include <cstdio>
#include <string>

#include "client/wexo/ZarnWEXO.h"
#include "client/wexo/WexoMessage.h"
#include "engine/app/WinMain.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/rooms/EngineRooms.h"
#include "platform/win32.h"
#include "programs/zarn/ZarnSetUp.h"
#include "screens/menu/MenuCommands.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

bool g_sessionMade = false;

void Log(const char* kind, const std::string& fields) { PlatformLogEvent(kind, fields.c_str()); }

class LoggingSession : public ZarnWEXO {
public:
    LoggingSession() : ZarnWEXO("KelvoPoker", " -startNetPoker") {}
    void HandleMessage(WEXOMessage* message) override {
        Log("wexo", "message\t" + std::to_string(message->sender) + "\t" + std::to_string(message->kind));
    }
};

class SessionRoom : public Room {
public:
    void Init() override {
        Room::Init();
        // The program's lost-connection command drops the session and opens the card table; the
        // session is made once a run.
        if (g_sessionMade) return;
        g_sessionMade = true;
        session_ = new LoggingSession;
        Log("wexo", std::string("connected\t") + (session_->IsConnected() ? "1" : "0"));
    }
    void Update() override {
        Room::Update();
        if (refreshed_ || !session_ || CurrentNetworkSession() != session_) return;
        const WexoEntries& e = session_->Entries();
        if (!e.CheckGameConnectStatus || e.CheckGameConnectStatus() != 1) return;
        refreshed_ = true;
        session_->RefreshPlayers();
        std::string names;
        for (int s = 0; s < kWexoSlots; ++s)
            if (session_->IsPlayerPresent(s)) names += (names.empty() ? "" : ",") + std::string(session_->GetPlayerName(s));
        Log("wexo", "players\t" + names + "\t" + std::to_string(session_->GetOwnPlayerNumber()));
    }

private:
    LoggingSession* session_ = nullptr;
    bool refreshed_ = false;
};

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomNetworkWaiting) return new SessionRoom;
    return BuildEngineRoom(number);
}

void OnCommand(HWND window, WPARAM wParam) {
    Log("command", std::to_string(LOWORD(wParam)));
    OnMenuCommand(window, wParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "wexo_zarn: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetRoomFactory(MakeRoom);
    SetMenuCommandHandler(OnCommand);
    return WinMainFromArguments(argc, argv);
}
