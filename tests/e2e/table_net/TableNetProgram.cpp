// A test build of the main program at a network table without a network: a session that exists
// and a network game held in memory, this player in slot 5 as the game master of a new game with
// Ann in slot 0 and Bob in slot 2. A hand start is ready two seconds after it began; Ann and Bob
// answer the ante question a second after the handshake ended; the network family's deal ends at
// once and its hand a second later. What the table asks of the game and every message sent are
// written to the log as `probe` lines.
#include <cstdio>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/WinMain.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/script/Script.h"
#include "platform/win32.h"
#include "poker/room/HandCycleScript.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/GameTypes.h"
#include "poker/table/NetworkGame.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

constexpr std::int32_t kOwnSlot = 5;
constexpr std::int32_t kSecond = 60;

void Probe(const char* what, std::int32_t a) {
    char fields[64];
    std::snprintf(fields, sizeof fields, "%s\t%d", what, static_cast<int>(a));
    PlatformLogEvent("probe", fields);
}

std::int32_t Tick() { return g_gameManager ? g_gameManager->GetTick() : 0; }

class MemoryGame : public NetworkSession, public NetworkGame {
public:
    ~MemoryGame() override { SetNetworkGame(nullptr); }

    // NetworkSession
    void Poll() override {
        const std::int32_t now = Tick();
        if (waitingAt_ && now >= waitingAt_) {
            waitingAt_ = 0;
            Probe("waiting", 0);
        }
        if (readyAt_ && now >= readyAt_) {
            readyAt_ = 0;
            Probe("ready", 0);
            CueHandCycle();
        }
        if (answerAt_ && now >= answerAt_) {
            answerAt_ = 0;
            PokerTable* table = CurrentTable();
            for (std::int32_t s : {0, 2}) {
                PlayerSeat* seat = table ? table->GetSeat(s) : nullptr;
                if (!seat) continue;
                seat->SetHandState(kHandIn);
                seat->ShowActionBubble(200, 0);
                seat->SetAnsweredFlag(1);
            }
            Probe("answered", 2);
        }
    }
    void SendMessage(std::int32_t kind, const void* payload, std::int32_t length) override {
        std::int32_t first = -1;
        if (payload && length >= 4) {
            const auto* b = static_cast<const unsigned char*>(payload);
            first = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
        }
        char fields[64];
        std::snprintf(fields, sizeof fields, "sent\t%d\t%d\t%d", static_cast<int>(kind), static_cast<int>(length),
                      static_cast<int>(first));
        PlatformLogEvent("probe", fields);
    }
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}

    // NetworkGame
    std::int32_t GetStartingBankroll() override { return 5000; }
    std::int32_t GetOwnSeat() override { return kOwnSlot; }
    void SetOwnBankroll(std::int32_t dollars) override { own_ = dollars; }
    const char* GetPlayerName(std::int32_t seat) override {
        switch (seat) {
        case 0:
            return "Ann";
        case 2:
            return "Bob";
        case kOwnSlot:
            return "Cy";
        default:
            return "";
        }
    }
    std::int32_t IsSlotPresent(std::int32_t slot) override { return GetPlayerName(slot)[0] != 0; }
    std::int32_t GetOwnBankroll() override { return own_; }
    std::int32_t GetSlotBankroll(std::int32_t slot) override { return slot == 0 ? 4000 : 6000; }
    std::int32_t WasGameRunning() override { return 0; }
    std::int32_t IsGameMaster() override { return 1; }
    void SendDeckSeedAndDealer() override { Probe("seed and dealer", 0); }
    void BeginHand() override {
        Probe("begin hand", 0);
        waitingAt_ = Tick() + kSecond;
        readyAt_ = Tick() + 2 * kSecond;
    }
    void ClearPendingAnswerState() override {
        Probe("clear answers", 0);
        answerAt_ = Tick() + kSecond;
    }
    void HoldMessages(std::int32_t hold) override { Probe("hold", hold); }
    ScreenObject* MakeChatPanel(std::int32_t hotKey, std::int32_t x, std::int32_t y) override {
        Probe("chat", hotKey * 1000000 + x * 1000 + y);
        return nullptr;
    }

private:
    std::int32_t own_ = 5000;
    std::int32_t waitingAt_ = 0;
    std::int32_t readyAt_ = 0;
    std::int32_t answerAt_ = 0;
};

void EndAsChild(Script& script) {
    if (auto* parent = dynamic_cast<Script*>(script.GetClient())) parent->SetChild(nullptr);
}

class LoggedDeal : public Script {
public:
    using Script::Script;
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        Probe("deal", CurrentTable() ? CurrentTable()->GetFamily() : 99);
        EndAsChild(*this);
    }
};

class LoggedHand : public Script {
public:
    using Script::Script;
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        if (state == 0) {
            Probe("hand", 0);
            WaitSeconds(1);
            return;
        }
        if (PokerTable* table = CurrentTable()) table->SetHandOver();
        EndAsChild(*this);
    }
};

Script* MakeDeal(Script* caller) { return new LoggedDeal(caller); }
Script* MakeHand(Script* caller) { return new LoggedHand(caller); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "table_net: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetFamilyScripts(kGameNetworkDraw, MakeDeal, MakeHand);
    // The exit room deletes the session, as it does the real one.
    auto* game = new MemoryGame;
    SetCurrentNetworkSession(game);
    SetNetworkGame(game);
    return WinMainFromArguments(argc, argv);
}
