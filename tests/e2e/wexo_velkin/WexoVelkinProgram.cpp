// A test build of the client for the session's network cases: its room makes the client's
// session ("KelvoPoker2", the command line) with a game handler, a chat window and a menu hook
// that log what they get, and mirrors the developer log into the platform log.
//
// Log lines: "wexo connected <0|1>", "wexo players <names in slot order> <own>" once the game
// runs, "wexo add|remove|message <slot>", "wexo close", "chat <sender> <text>", "chat sound
// <sender> <id>", "command <id>", "trace <developer log line>".
// Menu commands of the input script: 41001 sends the chat line "hello", 41002 starts a vote to
// eject "Carol".
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "client/game/ClientRoom.h"
#include "client/wexo/WEXO.h"
#include "client/wexo/WexoChatWindow.h"
#include "client/wexo/WexoGameHandler.h"
#include "engine/app/WinMain.h"
#include "engine/core/DebugTrace.h"
#include "engine/game/ProgramServices.h"
#include "engine/rooms/EngineRooms.h"
#include "programs/velkin/VelkinSetUp.h"
#include "platform/win32.h"

namespace {

constexpr WPARAM kSendChat = 41001;
constexpr WPARAM kEjectCarol = 41002;

// Filled by main before the main loop starts, because the first SessionRoom hands it to the WEXO
// constructor.
std::string g_commandLine;
// Made by the first SessionRoom to be initialised and not reset afterwards. Later users compare it
// with CurrentNetworkSession() before they dereference it, so a session that is no longer the
// current one is left alone.
WEXO* g_session = nullptr;

void Log(const char* kind, const std::string& fields) { PlatformLogEvent(kind, fields.c_str()); }

// Trailing newlines are stripped so that one trace call gives one log line: "joined\n\n" is logged
// as "joined". Newlines inside the text stay.
void MirrorTrace(const char* text) {
    std::string line(text);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    Log("trace", line);
}

// Answers the session with constants and logs the events the cases look for. It keeps no game
// state: state nodes are null with size 0, so FreeStateNode has nothing to release. Both game
// message callbacks log the same "message" form, so the log does not tell which of them was
// called.
class LoggingHandler : public WexoGameHandler {
public:
    std::int32_t IsActive() override { return 1; }
    std::int32_t IsReadyForMessages() override { return 1; }
    std::int32_t Reserved3() override { return 0; }
    std::int32_t WantsPeriodicCheck() override { return 0; }
    void* NewStateNode() override { return nullptr; }
    void FreeStateNode(void*) override {}
    std::uint16_t GetStateNodeSize() override { return 0; }
    std::int32_t Reserved8() override { return 0; }
    std::int32_t Reserved9() override { return 0; }
    std::int32_t Reserved10() override { return 0; }
    std::int32_t ResolveSameState(void*, void*) override { return 1; }
    std::int32_t Reserved12() override { return 0; }
    std::int32_t Reserved13() override { return 0; }
    void OnPlayersRefreshed() override {}
    std::int32_t IsWaiting() override { return 0; }
    void OnGameMessage1(std::int32_t sender, WEXOMessage*) override { Log("wexo", "message\t" + std::to_string(sender)); }
    void AddPlayer(std::int32_t slot) override { Log("wexo", "add\t" + std::to_string(slot)); }
    std::int32_t RemovePlayer(std::int32_t slot) override {
        Log("wexo", "remove\t" + std::to_string(slot));
        return 0;
    }
    void OnGameMessage3(std::int32_t sender, WEXOMessage*) override { Log("wexo", "message\t" + std::to_string(sender)); }
    void OnClose() override { Log("wexo", "close"); }
};

// The single instance has static storage, so the pointer given to SetChatWindow outlives every
// room.
class ChatSink : public WexoChatWindow {
public:
    void AddLine(std::int32_t sender, const char* text) override { Log("chat", std::to_string(sender) + "\t" + text); }
    void AddSoundLine(std::int32_t sender, std::int32_t id) override {
        Log("chat", "sound\t" + std::to_string(sender) + "\t" + std::to_string(id));
    }
} g_chat;

class SessionRoom : public ClientRoom {
public:
    void Init() override {
        ClientRoom::Init();
        // Set before the session is constructed, so trace lines written during construction reach
        // the log too.
        SetDebugTraceSink(MirrorTrace);
        if (!g_session) {
            g_session = new WEXO("KelvoPoker2", g_commandLine.c_str());
            g_session->SetGameHandler(new LoggingHandler);
            g_session->SetChatWindow(&g_chat);
            Log("wexo", std::string("connected\t") + (g_session->IsConnected() ? "1" : "0"));
        }
    }
    // Polls until the game runs, then logs the player list once for this room object. The pointer
    // comparison comes first, since the session may have been replaced or dropped between two
    // updates.
    void Update() override {
        ClientRoom::Update();
        if (refreshed_ || !g_session || CurrentNetworkSession() != g_session || !g_session->GetGameHandler()) return;
        const WexoEntries& e = g_session->Entries();
        // The entry can be null, so it is tested before the call. Any status but 1 leaves
        // refreshed_ false and the next update tries again.
        if (!e.CheckGameConnectStatus || e.CheckGameConnectStatus() != 1) return;
        refreshed_ = true;
        g_session->RefreshPlayers();
        std::string names;
        // Empty slots are skipped without a placeholder: Ann in slot 0 and Bob in slot 2, with own
        // number 2, give "Ann,Bob", a tab and "2".
        for (int s = 0; s < kWexoSlots; ++s)
            if (g_session->IsPlayerPresent(s)) names += (names.empty() ? "" : ",") + std::string(g_session->GetPlayerName(s));
        Log("wexo", "players\t" + names + "\t" + std::to_string(g_session->GetOwnPlayerNumber()));
    }

private:
    bool refreshed_ = false;
};

// Only room 9004 is the client's own splash room; every other number gives a new SessionRoom,
// whose refreshed_ starts false while g_session is shared.
Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == 9004) return BuildClientSplashRoom();
    return new SessionRoom;
}

void OnCommand(HWND, WPARAM wParam) {
    // The high word of a command's wParam can carry a notification code, so only the low word is
    // compared: 0x1A029 gives 41001. The id is logged before the session check, so commands
    // without a session show up as well.
    const WPARAM id = LOWORD(wParam);
    Log("command", std::to_string(id));
    WEXO* session = CurrentNetworkSession() == g_session ? g_session : nullptr;
    if (!session) return;
    // The length 6 is the five letters and the terminating zero.
    if (id == kSendChat) session->SendMessage(SM_CHAT, "hello", 6);
    if (id == kEjectCarol) session->StartEjectVote("Carol");
}

// Copies the pack from the program's folder into the working directory. "/a/b/prog" gives the
// folder "/a/b", a bare "prog" gives ".". A missing pack leaves the input stream failed, and an
// empty one fails the output stream, so both return false.
bool CopyPack(const char* programPath) {
    std::string folder = programPath;
    const std::size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    std::ifstream in(folder + "/VELKIN.PKF", std::ios::binary);
    std::ofstream out("VELKIN.PKF", std::ios::binary);
    out << in.rdbuf();
    return in.good() && out.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !CopyPack(argv[0])) {
        std::fprintf(stderr, "wexo_velkin: cannot copy the client's pack\n");
        return 3;
    }
    // Joins the arguments with single spaces and leaves out the program name: "-x" and "7" become
    // "-x 7".
    for (int i = 1; i < argc; ++i) g_commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    SetUpVelkin();
    // Both hooks are set after SetUpVelkin, so nothing it installs can replace them, and before
    // the main loop asks for a room.
    SetRoomFactory(MakeRoom);
    SetMenuCommandHandler(OnCommand);
    return WinMainFromArguments(argc, argv);
}
