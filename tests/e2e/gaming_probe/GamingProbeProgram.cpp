// gaming_probe: a player of a network game that binds the gaming service's libraries as the
// programs' session does (by name, every entry by name) and logs what it sees.
//
// It validates ("KelvoPoker2", or the first argument), connects, and once the game runs logs the
// option "game", the players' names, and sends its own name as a frame, then every frame of
// "probe-frames.txt" beside it (one frame a line, in hex). It logs each frame it receives, and
// once it has heard every other player's name, the names it heard. It checks the players on every
// pass, activates arrivals, and ends when the connection is lost (or after 60 s). Its main window
// (never shown) turns each WM_COMMAND of the input script into a frame "word:<id>" to the others.
//
// Log lines ("probe" kind): option <value>, players <names in slot order>, sent <n>,
// frame <slot> <size>, heard <names, sorted>, spoke <id>, word <slot> <id>, status <n>, lost.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/gaming.h"
#include "platform/win32.h"

namespace {

void Log(const std::string& fields) { PlatformLogEvent("probe", fields.c_str()); }

std::string Beside(const char* name) {
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + name;
}

std::vector<std::string> FramesFile() {
    std::vector<std::string> frames;
    std::ifstream in(Beside("probe-frames.txt"));
    std::string line;
    auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
    while (std::getline(in, line)) {
        std::string frame;
        for (std::size_t i = 0; i + 1 < line.size(); i += 2) frame += static_cast<char>(digit(line[i]) * 16 + digit(line[i + 1]));
        if (!frame.empty() && frame.size() <= GAMING_FRAME_MAX) frames.push_back(frame);
    }
    return frames;
}

SendTCPMessageFn sendFrame = nullptr;

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_COMMAND) return DefWindowProcA(hwnd, msg, wp, lp);
    const std::string id = std::to_string(LOWORD(wp));
    const std::string word = "word:" + id;
    if (sendFrame && sendFrame(word.data(), static_cast<std::uint16_t>(word.size())) == 1) Log("spoke\t" + id);
    return 0;
}

template <typename Fn>
Fn Bind(HMODULE lib, const char* name, bool& ok) {
    void* p = GetProcAddress(lib, name);
    if (!p) {
        Log(std::string("missing\t") + name);
        ok = false;
    }
    return reinterpret_cast<Fn>(p);
}

}  // namespace

int main(int argc, char** argv) {
    const char* gameName = argc > 1 ? argv[1] : "KelvoPoker2";
    HMODULE validation = LoadLibraryA("KVTValid.DLL");
    if (!validation) return 2;
    auto validate = reinterpret_cast<KVTValidateFn>(GetProcAddress(validation, "KVTValidate"));
    char block[GAMING_BLOCK_SIZE] = {};
    int a = 0, b = 0;
    const int valid = validate ? validate(gameName, block, &a, &b, "", "", nullptr) : -1;
    FreeLibrary(validation);
    if (valid == -1 || valid == -2) return 3;

    HMODULE net = LoadLibraryA("MarbekNW.DLL");
    if (!net) return 4;
    bool ok = true;
    auto init = Bind<InitializeDLLFn>(net, "InitializeDLL", ok);
    auto closeDll = Bind<CloseDLLFn>(net, "CloseDLL", ok);
    auto send = Bind<SendTCPMessageFn>(net, "SendTCPMessage", ok);
    auto check = Bind<CheckForAnyTCPMessageFn>(net, "CheckForAnyTCPMessage", ok);
    auto peek = Bind<PeekForTCPMessageFn>(net, "PeekForTCPMessage", ok);
    auto recv = Bind<RecvTCPMessageFn>(net, "RecvTCPMessage", ok);
    auto players = Bind<GetNumberOfPlayersFn>(net, "GetNumberOfPlayers", ok);
    auto mine = Bind<GetMyPlayerNumberFn>(net, "GetMyPlayerNumber", ok);
    auto name = Bind<GetPlayerXNameFn>(net, "GetPlayerXName", ok);
    auto status = Bind<CheckGameConnectStatusFn>(net, "CheckGameConnectStatus", ok);
    Bind<GameCloseFn>(net, "GameClose", ok);
    auto option = Bind<GetGameOptionFn>(net, "GetGameOption", ok);
    auto playerStatus = Bind<CheckPlayerConnectStatusFn>(net, "CheckPlayerConnectStatus", ok);
    auto activate = Bind<ActivateNewPlayerXFn>(net, "ActivateNewPlayerX", ok);
    auto newIndex = Bind<GetNewPlayersIndexFn>(net, "GetNewPlayersIndex", ok);
    Bind<WasGameRunningFn>(net, "WasGameRunning", ok);
    Bind<SetGameStateFn>(net, "SetGameState", ok);
    auto chat = Bind<TellMeChatFn>(net, "TellMeChatMessReceived", ok);
    Bind<TellMeChatFn>(net, "TellMeSpecialChatReceived", ok);
    Bind<SetGameServerBufferDataFn>(net, "SetGameServerBufferData", ok);
    Bind<GetGameServerBufferDataFn>(net, "GetGameServerBufferData", ok);
    Bind<GetGatheringPlaceHwndFn>(net, "GetGatheringPlaceHwnd", ok);
    if (!ok) return 5;
    chat(1, [](const char* text, int player) { Log("said\t" + std::to_string(player) + "\t" + text); }, 0, 0);
    if (init(block, a, b) != 1) return 6;
    sendFrame = send;
    WNDCLASS wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = "GamingProbe";
    RegisterClassA(&wc);
    CreateWindowExA(0, "GamingProbe", "Gaming probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);

    const int own = mine();
    bool started = false;
    bool present[8] = {};
    std::string names[8];
    std::set<std::string> heard;
    bool heardLogged = false;
    int last = -9;
    for (int pass = 0; pass < 60 * 20; ++pass) {
        const int s = status();
        if (s != last) Log("status\t" + std::to_string(s));
        last = s;
        if (s == -1) {
            Log("lost");
            break;
        }
        if (s == 2) {
            const int slot = newIndex();
            if (slot >= 0) {
                char n[64];
                present[slot] = name(n, slot) != 0;
                names[slot] = n;
                activate(slot);
            }
        }
        if (s >= 1 && !started) {
            started = true;
            char value[256];
            option("game", value);
            Log(std::string("option\t") + value);
            std::string list;
            for (int slot = 0; slot < 8; ++slot) {
                char n[64];
                present[slot] = name(n, slot) != 0;
                names[slot] = n;
                if (present[slot]) list += (list.empty() ? "" : ",") + names[slot];
            }
            Log("players\t" + list + "\t" + std::to_string(players(nullptr)));
            const std::string ownFrame = "name:" + names[own];
            int sent = send(ownFrame.data(), static_cast<std::uint16_t>(ownFrame.size()));
            for (const std::string& f : FramesFile()) sent += send(f.data(), static_cast<std::uint16_t>(f.size()));
            Log("sent\t" + std::to_string(sent));
            heard.insert(names[own]);
        }
        if (s == 1) {
            for (int slot = 0; slot < 8; ++slot) {
                if (slot == own || !present[slot]) continue;
                if (playerStatus(slot) == -1) present[slot] = false;
            }
        }
        while (check() == 0) {
            for (int slot = 0; slot < 8; ++slot) {
                char head[256];
                const int total = peek(head, 256, slot);
                if (total < 0) continue;
                std::string frame(static_cast<std::size_t>(total), '\0');
                recv(frame.data(), static_cast<std::uint16_t>(total), slot);
                Log("frame\t" + std::to_string(slot) + "\t" + std::to_string(total));
                if (frame.rfind("name:", 0) == 0) heard.insert(frame.substr(5));
                if (frame.rfind("word:", 0) == 0) Log("word\t" + std::to_string(slot) + "\t" + frame.substr(5));
            }
        }
        if (started && !heardLogged) {
            std::size_t others = 0;
            for (int slot = 0; slot < 8; ++slot) others += present[slot] ? 1 : 0;
            if (heard.size() >= others && others > 1) {
                std::string list;
                for (const std::string& h : heard) list += (list.empty() ? "" : ",") + h;
                Log("heard\t" + list);
                heardLogged = true;
            }
        }
        for (MSG m; PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&m);
        Sleep(50);
    }
    closeDll();
    FreeLibrary(net);
    return 0;
}
