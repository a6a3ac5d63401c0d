// The street analyses of the Hold'em, Omaha and Omaha Hi-Lo deciders on the flop, turn and river
// (argument: board cards): every count one street needs, with the blocks allocated inside
// (0 expected).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Memory.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/community/OmahaFutures.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandEvaluator.h"

namespace {

// These benchmarks time the counting that one street needs in Hold'em, Omaha and Omaha Hi-Lo, on
// fixed hole cards and a board of three, four or five cards. The sets are built before the loop,
// so an iteration is the counting alone plus two reads of the memory total. The change in that
// total is summed over all iterations and reported beside the time.
CardSet SetOf(std::initializer_list<std::uint8_t> codes) {
    CardSet set;
    for (std::uint8_t c : codes) set.Add(Card(c));
    return set;
}

// Takes the first cards of one fixed list, so the turn board is the flop plus one card and the
// river board the turn plus one. A count above 5 gives five cards. Hole cards used with it must
// avoid these five codes, or a card would be in play twice.
CardSet Board(std::int64_t count) {
    const std::uint8_t cards[5] = {0x10, 0x25, 0x38, 0x49, 0x2A};
    CardSet set;
    for (std::int64_t i = 0; i < count && i < 5; ++i) set.Add(Card(cards[i]));
    return set;
}

void BM_HoldemStreetAnalysis(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet hole = SetOf({0x4C, 0x3B});
    const CardSet board = Board(state.range(0));
    std::int32_t counts[7][3];
    std::int64_t allocated = 0;
    for (auto _ : state) {
        const std::int64_t before = MemRunningTotal();
        CountHoldemMatchupsByClass(hole, board, counts);
        std::int32_t straight, up, within, none;
        // Outs exist only while a card is still to come, so with five board cards the time covers
        // the matchup count alone.
        if (board.GetCount() < 5) CountHoldemOuts(hole, board, straight, up, within, none);
        allocated += MemRunningTotal() - before;
        benchmark::DoNotOptimize(counts[0][0]);
    }
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

void BM_OmahaStreetAnalysis(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet hole = SetOf({0x4C, 0x3B, 0x47, 0x36});
    const CardSet board = Board(state.range(0));
    std::int32_t high[kOmahaHighFutures];
    std::int64_t allocated = 0;
    for (auto _ : state) {
        const std::int64_t before = MemRunningTotal();
        std::int32_t better, tie, worse;
        CountOmahaMatchups(hole, board, better, tie, worse, true);
        // Unlike the Hold'em outs, the futures are counted on the five-card board too.
        CountOmahaHighFutures(hole, board, high);
        allocated += MemRunningTotal() - before;
        benchmark::DoNotOptimize(better);
        benchmark::DoNotOptimize(high[0]);
    }
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

void BM_OmahaHiLoStreetAnalysis(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet hole = SetOf({0x4C, 0x30, 0x21, 0x13});
    const CardSet board = Board(state.range(0));
    std::int32_t low[kOmahaLowFutures];
    std::int32_t high[kOmahaHighFutures];
    std::int64_t allocated = 0;
    for (auto _ : state) {
        const std::int64_t before = MemRunningTotal();
        std::int32_t better, tie, worse, lowBetter, lowTie, lowWorse;
        CountOmahaMatchups(hole, board, better, tie, worse, true);
        // The same matchup count runs a second time with the last argument false and its own three
        // results, so a Hi-Lo street pays for two matchup counts before the futures.
        CountOmahaMatchups(hole, board, lowBetter, lowTie, lowWorse, false);
        CountOmahaHiLoFutures(hole, board, low, high);
        allocated += MemRunningTotal() - before;
        benchmark::DoNotOptimize(better);
        benchmark::DoNotOptimize(lowBetter);
        // One result of each count is handed to the library, so the compiler cannot drop the work
        // as unused.
        benchmark::DoNotOptimize(low[0]);
    }
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

}  // namespace

BENCHMARK(BM_HoldemStreetAnalysis)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaStreetAnalysis)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaHiLoStreetAnalysis)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
