// The card table's own share of one hand, headless and with CardSpeed 0: the hand reset, the
// shuffle, 40 cards dealt to eight seats and landed, and 20 pot updates that each throw a chip.
// The table sits in a room of the build's pack (cards, chips and fonts as the game loads them),
// so sprites, labels and chips are made, drawn into the back buffer's bookkeeping and reused as
// in play. Hands per second is the counter; the target is at least 1,000 on one core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Picture.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/GlideAnimation.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/window/MainWindow.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The build's installation: <build>/bin beside <build>/bench.
std::string BinFolder() {
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string path(self, static_cast<std::size_t>(n));
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/bin";
}

class BenchApp : public PokerApplication {
public:
    BenchApp() { g_application = this; }
    ~BenchApp() override {
        if (g_application == this) g_application = nullptr;
    }
    void SetWindow(MainWindow* window) { window_ = window; }
    void SetLibrary(ResourceLibrary* library) { defaultLibrary_ = library; }
};

class BenchManager : public PokerGameManager {
public:
    BenchManager() { g_gameManager = this; }
    ~BenchManager() override {
        if (g_gameManager == this) g_gameManager = nullptr;
    }
    void Install(Room* room) { InstallRoom(room); }
};

void LandAll(PlayerSeat* seat) {
    ObjectList* list = seat->GetHandList();
    for (std::int32_t i = 0; list && i < list->Count(); ++i) {
        auto* card = static_cast<CardSprite*>(list->At(i));
        if (card->GetSprite() && card->GetSprite()->GetController()) card->GetSprite()->Update();
    }
}

void BM_TableShareOfAHand(benchmark::State& state) {
    if (chdir(BinFolder().c_str()) != 0) {
        state.SkipWithError("no build installation");
        return;
    }
    BenchApp app;
    MainWindow window;
    window.SetViewRect(RECT{0, 0, 640, 480});
    window.SetClientRect(RECT{0, 0, 640, 480});
    window.SetBackBuffer(new Picture(640, 480, 8));
    app.SetWindow(&window);
    auto* library = new ResourceLibrary(nullptr);
    app.SetLibrary(library);
    if (library->PackCount() == 0) {
        state.SkipWithError("zarn.prf not found");
        app.SetLibrary(nullptr);
        delete library;
        app.SetWindow(nullptr);
        return;
    }
    {
        BenchManager manager;
        manager.SetCardSpeed(0);
        auto* room = new Room;
        manager.Install(room);
        auto* table = new PokerTable;
        table->SetUpTable();
        table->SetVariant(12);
        BettingRound& round = table->GetBettingRound();

        for (auto _ : state) {
            table->ResetHand(1);
            table->GetDeck()->Shuffle();
            round.StartHand(8);
            for (std::int32_t c = 0; c < 5; ++c) {
                for (std::int32_t s = 0; s < 8; ++s) table->DealCards(table->GetSeat(s), 1, s == 5, nullptr, 0, 0, 0);
            }
            for (std::int32_t s = 0; s < 8; ++s) LandAll(table->GetSeat(s));
            for (std::int32_t u = 0; u < 20; ++u) {
                round.MatchPot(5 + u);
                table->UpdatePot((5 + u) * table->GetBetUnit());
            }
            round.FreeArrays();
            benchmark::DoNotOptimize(table->GetChipCount());
        }
        state.counters["hands_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        delete table;
    }
    app.SetLibrary(nullptr);
    delete library;
    app.SetWindow(nullptr);
}

BENCHMARK(BM_TableShareOfAHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
