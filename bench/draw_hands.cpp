// Whole headless draw hands: the deal and hand scripts of 5 Card Draw, Lowball and Jacks or
// Better at tables of 2-8 computer seats (HeadlessHands.h). One iteration is one hand from the
// seating to the end.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "HeadlessHands.h"
#include "poker/draw/DrawScripts.h"

namespace {

void BM_WholeDrawHand(benchmark::State& state) {
    // Kept to the end of the process: the room and the table only go with the program.
    static zarnbench::HeadlessApp* app = new zarnbench::HeadlessApp;
    static zarnbench::HeadlessTable* bench = new zarnbench::HeadlessTable;
    benchmark::DoNotOptimize(app);
    const std::int32_t games[] = {5, 12, 13, 14, 6};
    std::int32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench->Lay(games[n % 5], 2 + n % 7);
        ++n;
        state.ResumeTiming();
        bench->Run<DrawDealScript>();
        bench->Run<DrawHandScript>();
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDrawHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
