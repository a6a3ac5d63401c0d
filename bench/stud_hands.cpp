// Whole headless stud hands: the deal and hand scripts of each stud game at tables of computer
// seats (HeadlessHands.h). One iteration is one hand from the seating to the end; the seats'
// cash is set again before each hand, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "HeadlessHands.h"
#include "poker/stud/StudScripts.h"

namespace {

// Arguments: the game type and the number of seats.
void BM_WholeStudHand(benchmark::State& state) {
    // Kept to the end of the process: the room and the table only go with the program.
    static zarnbench::HeadlessApp* app = new zarnbench::HeadlessApp;
    static zarnbench::HeadlessTable* bench = new zarnbench::HeadlessTable;
    benchmark::DoNotOptimize(app);
    const auto game = static_cast<std::int32_t>(state.range(0));
    const auto players = static_cast<std::int32_t>(state.range(1));
    std::int64_t hands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench->Lay(game, players);
        state.ResumeTiming();
        bench->Run<StudDealScript>();
        bench->Run<StudHandScript>();
        ++hands;
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
// Casino 7 Card Stud at seven seats (the most a seven-card game deals) and heads-up; casino
// Hi-Lo; home 7 Card Stud, 5 Card Stud, Baseball, High Chicago, Murder, The Bitch and Pass the
// Trash at seven.
BENCHMARK(BM_WholeStudHand)
    ->ArgNames({"game", "seats"})
    ->Args({3, 7})
    ->Args({3, 2})
    ->Args({4, 7})
    ->Args({10, 7})
    ->Args({15, 7})
    ->Args({16, 7})
    ->Args({17, 7})
    ->Args({18, 7})
    ->Args({19, 7})
    ->Args({22, 7})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
