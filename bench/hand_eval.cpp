// Throughput of the hand evaluator over arrays of random hands, as the computer players'
// enumerations use it. Items per second = hands evaluated per second on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Memory.h"
#include "poker/cards/CardMask.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandEvaluator.h"

namespace {

constexpr int kHands = 1 << 16;

constexpr HandOptions Flags(bool high, bool acesHigh, bool acesLow, bool straights) {
    HandOptions o;
    o.high = high;
    o.acesHigh = acesHigh;
    o.acesLow = acesLow;
    o.straightsAndFlushes = straights;
    return o;
}
// Options are constants at the call, as the computer players write them.
constexpr HandOptions kHigh = Flags(true, true, true, true);
constexpr HandOptions kLowball = Flags(false, false, true, false);
constexpr HandOptions kHiLoLow = Flags(false, true, true, false);

// kHands hands of `size` distinct cards, back to back; `specials` of each hand's cards are
// replaced by wild cards and jokers in turn.
std::vector<std::uint8_t> MakeHands(int size, int specials, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> deck;
    for (std::uint8_t suit = 0x10; suit <= 0x40; suit += 0x10)
        for (std::uint8_t rank = 0; rank < 13; ++rank) deck.push_back(static_cast<std::uint8_t>(suit + rank));
    std::vector<std::uint8_t> hands;
    hands.reserve(static_cast<std::size_t>(kHands) * size);
    for (int h = 0; h < kHands; ++h) {
        for (int i = 0; i < size; ++i) {
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(deck[i], deck[pick(rng)]);
        }
        for (int i = 0; i < size; ++i) hands.push_back(i < specials ? ((h + i) % 2 ? 0x6E : 0x5D) : deck[i]);
    }
    return hands;
}

template <HandOptions O, bool ByRules>
void Run(benchmark::State& state, int size, int specials) {
    const std::vector<std::uint8_t> hands = MakeHands(size, specials, 2024);
    HandEvaluator::PrepareTables();
    std::uint32_t sink = 0;
    for (auto _ : state) {
        const std::uint8_t* h = hands.data();
        for (int i = 0; i < kHands; ++i, h += size)
            sink += ByRules ? HandEvaluator::EvaluateByRules(h, size, O) : HandEvaluator::Evaluate(h, size, O);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kHands);
}

// Options handed over at run time instead.
void BM_HighSevenNaturalOptionsPassed(benchmark::State& state) {
    const std::vector<std::uint8_t> hands = MakeHands(7, 0, 2024);
    HandEvaluator::PrepareTables();
    const HandOptions* options = &kHigh;
    benchmark::DoNotOptimize(options);
    std::uint32_t sink = 0;
    for (auto _ : state) {
        const std::uint8_t* h = hands.data();
        for (int i = 0; i < kHands; ++i, h += 7) sink += HandEvaluator::Evaluate(h, 7, *options);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kHands);
}

void BM_HighSevenNatural(benchmark::State& s) { Run<kHigh, false>(s, 7, 0); }
void BM_HighFiveNatural(benchmark::State& s) { Run<kHigh, false>(s, 5, 0); }
void BM_HighSevenByRules(benchmark::State& s) { Run<kHigh, true>(s, 7, 0); }
void BM_HighSevenOneWild(benchmark::State& s) { Run<kHigh, false>(s, 7, 1); }
void BM_HighSevenTwoWild(benchmark::State& s) { Run<kHigh, false>(s, 7, 2); }
void BM_LowballSevenNatural(benchmark::State& s) { Run<kLowball, false>(s, 7, 0); }
void BM_HiLoLowSevenNatural(benchmark::State& s) { Run<kHiLoLow, false>(s, 7, 0); }
void BM_LowballSevenByRules(benchmark::State& s) { Run<kLowball, true>(s, 7, 0); }
void BM_LowballSevenOneWild(benchmark::State& s) { Run<kLowball, false>(s, 7, 1); }
void BM_HiLoLowSevenOneWild(benchmark::State& s) { Run<kHiLoLow, false>(s, 7, 1); }
void BM_LowballFiveOneWild(benchmark::State& s) { Run<kLowball, false>(s, 5, 1); }

// Through the card set, the way callers evaluate; few enough sets that their blocks stay in
// the cache, so that the figure is the call's and not the heap's.
void BM_CardSetHighSeven(benchmark::State& state) {
    constexpr int kSets = 4096;
    const std::vector<std::uint8_t> hands = MakeHands(7, 0, 99);
    std::vector<CardSet> sets(kSets);
    for (int i = 0; i < kSets; ++i)
        for (int c = 0; c < 7; ++c) sets[i].Add(Card(hands[static_cast<std::size_t>(i) * 7 + c]));
    HandEvaluator::PrepareTables();
    std::uint32_t sink = 0;
    for (auto _ : state) {
        for (const CardSet& set : sets) {
            HandValue v;
            sink += set.EvaluateHand(v, 1, 1, 1, 1, 0, 0, 0).Packed();
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kSets);
}

// A Hold'em river enumeration: every pair of unseen cards completes the opponent's hand, one
// reused set per loop; reports the blocks allocated inside the loop (0 expected).
void BM_RiverOpponentEnumeration(benchmark::State& state) {
    CardSet hole, board;
    for (std::uint8_t c : {0x4C, 0x3B}) hole.Add(Card(c));
    for (std::uint8_t c : {0x10, 0x25, 0x38, 0x49, 0x2A}) board.Add(Card(c));
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveSet(hole);
    unseen.RemoveSet(board);
    HandEvaluator::PrepareTables();
    CardSet opponent;
    std::int64_t hands = 0, allocated = 0;
    std::uint32_t sink = 0;
    for (auto _ : state) {
        const std::int64_t before = MemRunningTotal();
        CardMask first = unseen;
        Card a;
        while (first.TakeNext(a)) {
            CardMask second = first;
            Card b;
            while (second.TakeNext(b)) {
                opponent.Clear();
                opponent.AddAll(board);
                opponent.Add(a);
                opponent.Add(b);
                HandValue v;
                sink += opponent.EvaluateHand(v, 1, 1, 1, 1, 0, 0, 0).Packed();
                ++hands;
            }
        }
        allocated += MemRunningTotal() - before;
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(hands);
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

}  // namespace

BENCHMARK(BM_HighSevenNatural);
BENCHMARK(BM_HighSevenNaturalOptionsPassed);
BENCHMARK(BM_HighFiveNatural);
BENCHMARK(BM_HighSevenByRules);
BENCHMARK(BM_HighSevenOneWild);
BENCHMARK(BM_HighSevenTwoWild);
BENCHMARK(BM_LowballSevenNatural);
BENCHMARK(BM_HiLoLowSevenNatural);
BENCHMARK(BM_LowballSevenByRules);
BENCHMARK(BM_LowballSevenOneWild);
BENCHMARK(BM_HiLoLowSevenOneWild);
BENCHMARK(BM_LowballFiveOneWild);
BENCHMARK(BM_CardSetHighSeven);
BENCHMARK(BM_RiverOpponentEnumeration);

BENCHMARK_MAIN();
