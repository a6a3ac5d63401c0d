// The largest counts of the stud deciders: seventh street heads-up against an opponent with
// three hidden cards (every unseen triple), and 5 Card Stud on the second card (every triple
// completing the seat's two cards). Items per second = hands evaluated per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "opponents/analysis/StudEnumeration.h"
#include "poker/cards/CardMask.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandEvaluator.h"

namespace {

CardSet SetOf(std::initializer_list<std::uint8_t> codes) {
    CardSet set;
    for (std::uint8_t c : codes) set.Add(Card(c));
    return set;
}

CardMask Unseen(const CardSet& a, const CardSet& b) {
    CardMask m;
    m.Fill();
    m.RemoveSet(a);
    m.RemoveSet(b);
    return m;
}

// Seven cards for the seat, four up cards for the opponent: 41 unseen, 10660 triples.
void BM_SeventhStreetTriples(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet seat = SetOf({0x4C, 0x3C, 0x25, 0x15, 0x47, 0x32, 0x28});
    const CardSet opponent = SetOf({0x1B, 0x2B, 0x49, 0x33});
    const CardMask unseen = Unseen(seat, opponent);
    std::int64_t hands = 0;
    for (auto _ : state) {
        std::int32_t better, tie, seatBetter;
        CountStudMatchups(seat, unseen, opponent, 3, better, tie, seatBetter);
        benchmark::DoNotOptimize(better);
        hands += better + tie + seatBetter;
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_SeventhStreetTriples);

// The same triples counted on two criteria (high and low), as split-pot stud does.
void BM_SeventhStreetHiLoTriples(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet seat = SetOf({0x4C, 0x32, 0x21, 0x13, 0x47, 0x34, 0x28});
    const CardSet opponent = SetOf({0x1C, 0x20, 0x42, 0x33});
    const CardMask unseen = Unseen(seat, opponent);
    std::int32_t cells[kMatchupCells];
    std::int64_t hands = 0;
    for (auto _ : state) {
        CountStudHiLoMatchups(seat, unseen, opponent, 3, cells);
        benchmark::DoNotOptimize(cells[0]);
        for (std::int32_t c : cells) hands += c;
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_SeventhStreetHiLoTriples);

// 5 Card Stud with two cards: 50 unseen, 19600 triples.
void BM_FiveStudSecondCard(benchmark::State& state) {
    HandEvaluator::PrepareTables();
    const CardSet seat = SetOf({0x4C, 0x2B});
    CardMask unseen;
    unseen.Fill();
    unseen.RemoveSet(seat);
    std::int16_t counts[kStudCategoryCounts];
    std::int64_t hands = 0;
    for (auto _ : state) {
        CountFiveStudCompletions(seat, unseen, counts);
        benchmark::DoNotOptimize(counts[0]);
        for (std::int16_t c : counts) hands += c;
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_FiveStudSecondCard);

}  // namespace

BENCHMARK_MAIN();
