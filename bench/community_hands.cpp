// Whole headless community-card hands: the deal and hand scripts of each game (casino Hold'em,
// Omaha and Omaha Hi-Lo, Cincinnati, Criss Cross) at a table of seven computer seats with the
// program's computer players, CardSpeed 0, Attitude 0 and characters that cue at once, the
// clock jumped to each sleeping script's next wake, the changed rectangles dropped after each
// pass (no drawing), or drawn into the back buffer with the build's pack (the figure with
// drawing). One iteration is one hand from the seating to the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>

#include "bench/ZarnInstall.h"

#include "engine/app/Application.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Picture.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/MainWindow.h"
#include "engine/objects/CardSprite.h"
#include "engine/script/Script.h"
#include "opponents/OpponentPlayers.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/community/CommunityScripts.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

class QuietPlayers : public OpponentPlayers {
public:
    TableCharacter* MakeTableCharacter(std::int32_t seat, std::int32_t id) override {
        return new StandInTableCharacter(seat, id);
    }
};

class Manager : public PokerGameManager {
public:
    Manager() { g_gameManager = this; }
    ~Manager() override {
        if (g_gameManager == this) g_gameManager = nullptr;
    }
    void Tick(std::int32_t t) { tick_ = t; }
    void Install(Room* room) { InstallRoom(room); }
};

class Cycle : public Script {};

// A program without a real window: a back buffer for the table to draw into and the library of
// the build's pack (found from the build's installation folder; without it, views without
// pictures still glide and land).
class BenchApp : public PokerApplication {
public:
    BenchApp() {
        g_application = this;
        mainWindow_.SetViewRect(RECT{0, 0, 640, 480});
        mainWindow_.SetClientRect(RECT{0, 0, 640, 480});
        mainWindow_.SetBackBuffer(new Picture(640, 480, 8));
        window_ = &mainWindow_;
        const bool installed = chdir(zarnbench::BinFolder().c_str()) == 0;
        defaultLibrary_ = new ResourceLibrary(installed ? nullptr : "no such folder\\no such pack");
    }
    bool HasPack() const { return defaultLibrary_->PackCount() > 0; }

private:
    MainWindow mainWindow_;
};

class Bench {
public:
    Bench() {
        HandEvaluator::PrepareTables();
        SetComputerPlayers(&players_);
        manager_.SetCardSpeed(0);
        manager_.SetAttitude(0);
        manager_.Tick(1);
        room_ = new Room;
        manager_.Install(room_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
    }
    ~Bench() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        delete table_;
        SetComputerPlayers(nullptr);
    }
    void Lay(std::int32_t game) {
        table_->SetGameType(game);
        table_->SetStakeLevel(3);
        const std::int32_t players = 7;
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            if (s < players && seat->GetKind() != kSeatComputer) {
                seat->SetCharacterId(1 + s);
                seat->SetKind(kSeatComputer);
                seat->Setup();
            } else if (s >= players && seat->GetKind() != kSeatEmpty) {
                seat->SetKind(kSeatEmpty);
            }
            if (s < players) seat->SetCash(1000);
        }
    }
    template <class Family>
    void Run() {
        auto* cycle = new Cycle;
        room_->SetScript(cycle);
        cycle->SetChild(new Family(cycle));
        for (std::int32_t passes = 0; passes < 1000000 && cycle->GetChild(); ++passes) {
            Script* s = cycle->GetChild();
            const std::int32_t wake = s->GetWakeTick();
            tick_ = wake > tick_ + 1 ? wake : tick_ + 1;
            manager_.Tick(tick_);
            room_->Update();
            MainWindow* window = g_application->Window();
            if (!window) continue;
            if (drawn_)
                window->Flush(RECT{0, 0, 640, 480});
            else
                DeleteDirtyRects(window->DirtyList());  // what a paint would take away
        }
    }
    void Draw(bool drawn) { drawn_ = drawn; }
    void Hand() {
        Run<CommunityDealScript>();
        Run<CommunityHandScript>();
    }

private:
    QuietPlayers players_;
    Manager manager_;
    Room* room_ = nullptr;
    PokerTable* table_ = nullptr;
    std::int32_t tick_ = 1;
    bool drawn_ = false;
};

// The arguments: the game type, and 1 to draw every pass.
void BM_WholeCommunityHand(benchmark::State& state) {
    // Kept to the end of the process: the room and the table only go with the program.
    static BenchApp* app = new BenchApp;
    static Bench* bench = new Bench;
    if (state.range(1) && !app->HasPack()) {
        state.SkipWithError("zarn.prf not found: no drawing");
        return;
    }
    bench->Draw(state.range(1) != 0);
    std::int32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench->Lay(static_cast<std::int32_t>(state.range(0)));
        ++n;
        state.ResumeTiming();
        bench->Hand();
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCommunityHand)
    ->ArgsProduct({{0, 1, 2, 20, 21}, {0, 1}})
    ->ArgNames({"game", "drawn"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
