// Whole headless community-card hands: the deal and hand scripts of each game (casino Hold'em,
// Omaha and Omaha Hi-Lo, Cincinnati, Criss Cross) at a table of seven computer seats with the
// program's computer players, CardSpeed 0, Attitude 0 and characters that cue at once, the
// clock jumped to each sleeping script's next wake, the changed rectangles dropped after each
// pass (no drawing), or drawn into the back buffer with the build's pack (the figure with
// drawing). One iteration is one hand from the seating to the end.
#include <benchmark/benchmark.h>

#include "bench/HeadlessHands.h"
#include "poker/community/CommunityScripts.h"

namespace {

// The arguments: the game type, and 1 to draw every pass.
void BM_WholeCommunityHand(benchmark::State& state) {
    // Kept to the end of the process: the room and the table only go with the program.
    static zarnbench::HeadlessApp* app = new zarnbench::HeadlessApp(true);
    static zarnbench::HeadlessTable* table = new zarnbench::HeadlessTable;
    if (state.range(1) && !app->HasPack()) {
        state.SkipWithError("zarn.prf not found: no drawing");
        return;
    }
    table->Draw(state.range(1) != 0);
    std::int32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table->Lay(static_cast<std::int32_t>(state.range(0)), 7);
        ++n;
        state.ResumeTiming();
        table->Run<CommunityDealScript>();
        table->Run<CommunityHandScript>();
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCommunityHand)
    ->ArgsProduct({{0, 1, 2, 20, 21}, {0, 1}})
    ->ArgNames({"game", "drawn"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
