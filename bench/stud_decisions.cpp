// The stud deciders at their worst cases: a street's first decision (the memory reset before
// each run, so the whole street analysis is timed) on seventh street heads-up and seven-handed
// in 7 Card Stud, Hi-Lo, The Bitch, Murder and High Chicago, Baseball's seventh street with wild
// cards up on both sides, 5 Card Stud's second card heads-up, the board rating of eight seats and
// the match of the pot. Each case lays 200 seeded deals on a live table in turn; the time is
// taken around the call alone, with the slowest call and the bytes left allocated by the calls
// (0 expected) as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/stud/FiveStudDecisions.h"
#include "opponents/stud/SplitStudDecisions.h"
#include "opponents/stud/StudDecisions.h"
#include "opponents/stud/StudSeatMemory.h"
#include "poker/betting/BettingRound.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

constexpr std::int32_t kDeals = 200;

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

bool IsThreeOrNine(std::int32_t p) { return p % 13 == 2 || p % 13 == 8; }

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
            seat->SetCharacterId(1 + s);
            seat->Setup(1);
            seat->PickPersonality();
        }
    }
    ~Bench() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->ClearHandLists();
        table_->GetBettingRound().FreeArrays();
        SetCurrentTable(nullptr);
        delete table_;
        for (CardSprite* sprite : sprites_) delete sprite;
        SetComputerPlayers(nullptr);
    }

    // Deal i of the game: `players` seats with `cards` each, seat 0 to act first (the betting
    // round open, nothing bet); in Baseball each seat shows a wild card among its up cards.
    void Lay(std::int32_t game, std::int32_t players, std::int32_t cards, std::int32_t i) {
        table_->SetVariant(game);
        std::int32_t deck[52];
        for (std::int32_t p = 0; p < 52; ++p) deck[p] = p;
        Lcg rng(static_cast<std::uint32_t>(1000 + i));
        for (std::int32_t p = 51; p > 0; --p) std::swap(deck[p], deck[rng.Next(p + 1)]);
        if (game == 16) {
            // A three or nine as every seat's third card (its first up card).
            std::int32_t wild = 0;
            for (std::int32_t s = 0; s < players; ++s) {
                while (!IsThreeOrNine(deck[wild])) ++wild;
                std::swap(deck[s * cards + 2], deck[wild++]);
            }
        }
        BettingRound& round = table_->GetBettingRound();
        round.FreeArrays();
        round.StartHand(static_cast<std::int16_t>(players));
        round.StartBettingRound(0, 3);
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->ClearHandLists();
            const bool dealt = s < players;
            seat->SetHandState(dealt ? kHandIn : kHandSittingOut);
            seat->SetBettingPosition(dealt ? s : -1);
            seat->SetCash(1000);
            if (!dealt) continue;
            for (std::int32_t c = 0; c < cards; ++c) seat->GetHandList()->PushFront(sprites_[deck[s * cards + c]]);
        }
        table_->SetCurrentSeat(0);
        ClearStudSeatMemory();
    }

private:
    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    CardSprite* sprites_[52] = {};
};

template <typename Call>
void Run(benchmark::State& state, std::int32_t game, std::int32_t players, std::int32_t cards, Call call) {
    Bench bench;
    std::int64_t allocated = 0;
    double slowest = 0;
    std::int32_t i = 0;
    for (auto _ : state) {
        bench.Lay(game, players, cards, i++ % kDeals);
        const std::int64_t before = MemRunningTotal();
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto end = std::chrono::steady_clock::now();
        allocated += MemRunningTotal() - before;
        const double seconds = std::chrono::duration<double>(end - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

void BM_SeventhStreet(benchmark::State& state) {
    const std::int32_t game = static_cast<std::int32_t>(state.range(0));
    const std::int32_t players = static_cast<std::int32_t>(state.range(1));
    const bool split = game != 10 && game != 16;
    Run(state, game, players, 7, [&] {
        benchmark::DoNotOptimize(split ? DecideSplitStudAction(7, players, players, 1)
                                       : DecideStudAction(7, players, players, 1));
    });
}

void BM_FiveStudSecondCard(benchmark::State& state) {
    Run(state, 15, 2, 2, [] { benchmark::DoNotOptimize(DecideFiveStudAction(2, 2, 2, 1)); });
}

void BM_RateFiveStudBoards(benchmark::State& state) {
    Run(state, 15, 8, 5, [] { RateFiveStudBoards(); });
}

void BM_DecideMatchPot(benchmark::State& state) {
    Run(state, 16, 7, 5, [] { benchmark::DoNotOptimize(DecideMatchPot(5)); });
}

}  // namespace

// Games: 10 7 Card Stud, 11 Hi-Lo, 19 The Bitch, 18 Murder, 17 High Chicago, 16 Baseball.
BENCHMARK(BM_SeventhStreet)
    ->ArgsProduct({{10, 11, 19, 18, 17, 16}, {2, 7}})
    ->Iterations(kDeals)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveStudSecondCard)->Iterations(kDeals)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateFiveStudBoards)->Iterations(kDeals)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecideMatchPot)->Iterations(kDeals)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
