// What peers send, through a receive pass and dispatch of both revisions of the session: the
// input is a list of frames (a sending slot, the bytes, sometimes a total that Peek or Recv
// misreports) and the answers of the game and the library; nothing may read or write out of
// bounds, leak, or loop.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "client/wexo/WEXO.h"
#include "client/wexo/WexoGameHandler.h"
#include "client/wexo/ZarnWEXO.h"

namespace {

// Runs two session classes over a fake transport. Load turns the input into frames in g_wire, and
// the functions installed by Connect serve them: Check tells whether any wait, Peek copies without
// removing, Recv copies and removes. One setup byte picks several of the fake's other answers.
// Each session gets eight passes over the same frames, FuzzClient with a Game handler attached and
// FuzzMain with its own HandleMessage. Both share g_wire, so it has to be reloaded between the
// runs.
struct Frame {
    int slot;
    std::vector<std::uint8_t> bytes;
    int peek, recv;
};

struct Wire {
    std::deque<Frame> frames;
    int own = 0;
    int status = 1;
    int newIndex = -1;
    int playerStatus = 0;
} g_wire;

int Peek(void* buffer, int size, int slot) {
    for (const Frame& f : g_wire.frames)
        if (f.slot == slot) {
            // An empty vector's data() may be null, which memcpy does not accept even for zero
            // bytes. The copy stops at the shorter of frame and buffer, whatever length is then
            // reported.
            if (!f.bytes.empty())
                std::memcpy(buffer, f.bytes.data(), f.bytes.size() < static_cast<std::size_t>(size) ? f.bytes.size() : size);
            return f.peek;
        }
    return -1;
}
int Recv(void* buffer, std::uint16_t length, int slot) {
    for (auto it = g_wire.frames.begin(); it != g_wire.frames.end(); ++it)
        if (it->slot == slot) {
            if (!it->bytes.empty()) std::memcpy(buffer, it->bytes.data(), it->bytes.size() < length ? it->bytes.size() : length);
            // Saved first, because erase destroys the frame it is read from.
            const int taken = it->recv;
            g_wire.frames.erase(it);
            return taken;
        }
    return 0;
}
// 1 means that nothing is waiting, 0 that a frame is.
int Check() { return g_wire.frames.empty() ? 1 : 0; }
int Send(const void*, std::uint16_t) { return 1; }
int Players(char*) { return 4; }
int Mine() { return g_wire.own; }
// Fills 64 bytes whatever slot is asked for, so the caller's buffer must hold that many; the
// result is 1 only for slots below 4, in line with Players.
int Name(char* name, int slot) {
    std::memset(name, 'n', 64);  // unterminated on purpose
    return slot < 4;
}
int Status() { return g_wire.status; }
int Zero() { return 0; }
int PlayerStatus(int) { return g_wire.playerStatus; }
int Activate(int) { return 1; }
int NewIndex() { return g_wire.newIndex; }

void Connect(WexoEntries& e) {
    e.SendTCPMessage = Send;
    e.CheckForAnyTCPMessage = Check;
    e.PeekForTCPMessage = Peek;
    e.RecvTCPMessage = Recv;
    e.GetNumberOfPlayers = Players;
    e.GetMyPlayerNumber = Mine;
    e.GetPlayerXName = Name;
    e.CheckGameConnectStatus = Status;
    e.GameClose = Zero;
    e.CheckPlayerConnectStatus = PlayerStatus;
    e.ActivateNewPlayerX = Activate;
    e.GetNewPlayersIndex = NewIndex;
    e.WasGameRunning = Zero;
}

// Reads every byte a reader is given, so that a wrong length shows.
std::uint32_t g_touched = 0;
void Touch(const std::uint8_t* p, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) g_touched += p[i];
}

class Game : public WexoGameHandler {
public:
    std::int32_t IsActive() override { return 1; }
    std::int32_t IsReadyForMessages() override { return ready; }
    std::int32_t Reserved3() override { return 0; }
    std::int32_t WantsPeriodicCheck() override { return 1; }
    // Allocation, release and GetStateNodeSize must agree: a zeroed array of 12 bytes, freed with
    // delete[] as the same type.
    void* NewStateNode() override { return new std::uint8_t[12](); }
    void FreeStateNode(void* node) override { delete[] static_cast<std::uint8_t*>(node); }
    std::uint16_t GetStateNodeSize() override { return 12; }
    std::int32_t Reserved8() override { return 0; }
    std::int32_t Reserved9() override { return 0; }
    std::int32_t Reserved10() override { return 0; }
    std::int32_t ResolveSameState(void*, void*) override { return 1; }
    std::int32_t Reserved12() override { return 0; }
    std::int32_t Reserved13() override { return 0; }
    void OnPlayersRefreshed() override {}
    std::int32_t IsWaiting() override { return waiting; }
    void OnGameMessage1(std::int32_t, WEXOMessage*) override {
        // A game that dispatches again while it handles a message.
        if (session) session->DispatchQueuedMessage();
    }
    void AddPlayer(std::int32_t) override {}
    std::int32_t RemovePlayer(std::int32_t) override { return 0; }
    void OnGameMessage3(std::int32_t, WEXOMessage* m) override {
        char text[128];
        GetParameter(m, "STRING", text);
    }
    void ProcessREADGAMESTATE(std::int32_t, const std::uint8_t* p, std::int32_t n) override { Touch(p, n); }
    void OnClose() override {}
    std::int32_t ready = 1, waiting = 0;
    WEXO* session = nullptr;
};

class FuzzClient : public WEXO {
public:
    FuzzClient() : WEXO("KelvoPoker2", "") {
        Connect(entries_);
        connected_ = true;
    }
    void Pass() {
        // Reset before each Poll, so that no pass starts from a tick left by the one before.
        lastPassTick_ = -100;
        Poll();
    }
};

class FuzzMain : public ZarnWEXO {
public:
    FuzzMain() : ZarnWEXO("KelvoPoker", "") {
        Connect(entries_);
        connected_ = true;
    }
    void HandleMessage(WEXOMessage* m) override { Touch(m->payload, m->length); }
    void Pass() {
        lastPassTick_ = -100;
        Poll();
    }
};

struct Input {
    const std::uint8_t* p;
    std::size_t n;
    int Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
};

// A frame is a head byte, two length bytes, the body, then up to two misreport bytes. The loop
// ends because each turn uses up at least the head byte; at 200 frames the rest of the input is
// ignored.
void Load(Input& in) {
    g_wire.frames.clear();
    while (in.n > 0 && g_wire.frames.size() < 200) {
        Frame f;
        const int head = in.Byte();
        f.slot = head & 7;
        std::size_t len = static_cast<std::size_t>(in.Byte()) | static_cast<std::size_t>(in.Byte()) << 8;
        if (len > in.n) len = in.n;
        f.bytes.assign(in.p, in.p + len);
        in.p += len;
        in.n -= len;
        // Head bit 0x10 replaces the true size with a value from -10 to 76490, covering negative
        // and oversized totals; bit 0x20 gives Recv 0 to 255.
        f.peek = (head & 0x10) ? in.Byte() * 300 - 10 : static_cast<int>(f.bytes.size());
        f.recv = (head & 0x20) ? in.Byte() : static_cast<int>(f.bytes.size());
        g_wire.frames.push_back(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const int setup = in.Byte();
    g_wire = Wire{};
    // Setup 0x9B, for example, gives own 3, status 3, newIndex 2 and playerStatus 0, and further
    // down ready 1, waiting 1 and a nonzero HoldMessages argument. Own can reach 7 although
    // Players answers 4.
    g_wire.own = setup & 7;
    g_wire.status = (setup >> 3) & 3;
    g_wire.newIndex = (setup & 0x20) ? 9 : 2;
    g_wire.playerStatus = (setup & 0x40) ? -1 : 0;
    // Offset of the first frame: 1, or 0 for empty input, where Byte took nothing. The second run
    // starts again from here.
    const std::size_t mark = size - in.n;

    {
        FuzzClient* client = new FuzzClient;
        Game* game = new Game;
        game->session = client;
        game->ready = (setup >> 7) & 1;
        game->waiting = setup & 1;
        client->SetGameHandler(game);
        client->RefreshPlayers();
        Load(in);
        for (int pass = 0; pass < 8; ++pass) client->Pass();
        delete client;
    }
    {
        Input again{data + mark, size - mark};
        FuzzMain* main = new FuzzMain;
        main->RefreshPlayers();
        main->HoldMessages(setup & 2);
        // Drops frames the first run left and loads the same list; the setup answers in g_wire
        // stay.
        Load(again);
        for (int pass = 0; pass < 8; ++pass) main->Pass();
        delete main;
    }
    return 0;
}
