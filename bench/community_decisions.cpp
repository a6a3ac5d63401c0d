// The worst decision of each community-card game (argument: board cards): the first decision of
// a seat on a street, which runs the street's whole analysis, draws the hand's factors and weighs
// seven opponents, over 64 generated eight-seat situations on a live table with the seat facing a
// bet. The seat's street marker is reset before each call (outside the timing); the slowest call
// and the bytes left allocated by the calls (0 expected) are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/core/Memory.h"
#include "engine/objects/CardSprite.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/community/CommunityDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "opponents/personality/Personality.h"
#include "poker/betting/BettingRound.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// These benchmarks time the first decision of a seat on the flop, turn or river in Hold'em, Omaha
// and Omaha Hi-Lo. Bench holds one live table and 64 shuffled decks; its Lay deals a situation and
// plays the betting up to seat 0. Each iteration lays a situation, clears what seat 0 remembers
// and then calls the decider, in that order, because the decider reads both the table and that
// memory. Laying and clearing are kept out of the timing.
constexpr int kSituations = 64;

// A private generator, so the decks are the same in every run and do not depend on random draws
// made by the deciders.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::int32_t Next(std::int32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<std::int32_t>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Owns the table, the 52 sprites and the decks. While it lives its table is the current one, so
// only one may exist at a time.
class Bench {
public:
    Bench() {
        HandEvaluator::PrepareTables();
        SetComputerPlayers(&players_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetStakeLevel(3);
        table_->MakeSeats();
        for (std::int32_t p = 0; p < 52; ++p) {
            sprites_[p] = new CardSprite;
            sprites_[p]->SetPicture(Deck::kFirstFace + p);
        }
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->SetKind(kSeatComputer);
            seat->Setup(1);
            // Seats 0 to 7 get personalities 1 to 8 once, and keep them through all situations.
            LoadPersonality(seat->GetStrategy(), static_cast<std::int16_t>(1 + s));
        }
        // The seed is constant, so every game and street is measured on the same 64 decks.
        Lcg rng(20261227u);
        for (auto& deck : decks_) {
            for (std::int32_t i = 0; i < 52; ++i) deck[i] = i;
            for (std::int32_t i = 51; i > 0; --i) std::swap(deck[i], deck[rng.Next(i + 1)]);
        }
    }
    // Undoes the constructor: the lists let go of the sprites first, then the table goes, then the
    // sprites that this class owns.
    ~Bench() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->ClearHandLists();
        table_->GetBoard()->ClearHandLists();
        table_->GetBettingRound().FreeArrays();
        SetCurrentTable(nullptr);
        delete table_;
        for (CardSprite* sprite : sprites_) delete sprite;
        SetComputerPlayers(nullptr);
    }

    // Situation i with the board's first boardCards cards: seat 1 has bet, the others called,
    // seat 0 decides.
    void Lay(int i, std::int32_t holeCount, std::int32_t boardCards) {
        const std::int32_t* deck = decks_[i % kSituations];
        // Runs on through the deck, so no card is dealt twice. Hold'em uses 16 hole cards and
        // takes the board from index 16; Omaha uses 32 and takes it from index 32, needing at most
        // 37 cards.
        std::int32_t next = 0;
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->ClearHandLists();
            seat->SetHandState(kHandIn);
            // Seat 1 gets position 0 and seat 0 position 7, so seat 0 acts last.
            seat->SetBettingPosition((s + 7) % 8);
            for (std::int32_t c = 0; c < holeCount; ++c) seat->GetHandList()->PushBack(sprites_[deck[next++]]);
        }
        table_->GetBoard()->ClearHandLists();
        for (std::int32_t c = 0; c < boardCards; ++c) table_->GetBoard()->GetHandList()->PushBack(sprites_[deck[next++]]);
        BettingRound& round = table_->GetBettingRound();
        round.FreeArrays();
        round.StartHand(8);
        round.StartBettingRound(0, 3);
        round.Bet(2);
        // Position 0 has bet, and six calls cover positions 1 to 6, which are seats 2 to 7. That
        // leaves position 7, seat 0, facing the bet with seven opponents in.
        for (int p = 1; p < 7; ++p) round.Call();
        table_->SetCurrentSeat(0);
    }

    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    CardSprite* sprites_[52] = {};
    std::int32_t decks_[kSituations][52] = {};
};

// The decider is a template argument, so each game gets its own copy of the loop with a direct
// call.
template <BetAction (*Decide)(std::int32_t, std::int32_t, std::int32_t)>
void RunWorstDecision(benchmark::State& state, std::int32_t holeCount) {
    Bench bench;
    const auto boardCards = static_cast<std::int32_t>(state.range(0));
    std::int64_t allocated = 0;
    double slowest = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Lay(i++, holeCount, boardCards);
        // Without this the seat could count as having already decided on this street, and the call
        // would skip the analysis that is to be timed.
        StartCommunitySeatHand(0);
        state.ResumeTiming();
        const std::int64_t before = MemRunningTotal();
        // The library reports an average, so a second clock around the call alone is needed to
        // find the slowest one.
        const auto start = std::chrono::steady_clock::now();
        // Eight dealt and eight still in, as Lay leaves them.
        benchmark::DoNotOptimize(Decide(boardCards, 8, 8));
        const double took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocated += MemRunningTotal() - before;
        slowest = std::max(slowest, took);
    }
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
    state.counters["slowest_us"] = slowest;
}

// The second argument is the number of hole cards per seat: two here, four in both Omaha games.
void BM_HoldemWorstDecision(benchmark::State& state) { RunWorstDecision<community::DecideHoldemAction>(state, 2); }
void BM_OmahaWorstDecision(benchmark::State& state) { RunWorstDecision<community::DecideOmahaAction>(state, 4); }
void BM_OmahaHiLoWorstDecision(benchmark::State& state) {
    RunWorstDecision<community::DecideOmahaHiLoAction>(state, 4);
}

}  // namespace

BENCHMARK(BM_HoldemWorstDecision)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaWorstDecision)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaHiLoWorstDecision)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
