// The four draw and Lowball entry points of the computer players, each over the same 10,000
// generated situations on a live table: 2-8 computer seats with dealt five-card hands, before or
// after the draw, the table's betting round advanced by a few random moves to the seat that
// decides. Time per decision is measured around the call alone (the set-up is outside it); the
// slowest decision and the blocks allocated inside the calls (0 expected) are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/draw/TableDrawDecisions.h"
#include "poker/betting/BettingRound.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// These benchmarks time the betting and discard choices of draw and Lowball on a live table.
// MakeSituations generates every situation from a constant seed, and Bench::Lay puts one on the
// table, then plays random betting moves until the deciding seat is reached. RunDecisions lays
// each situation first and times only the call that follows. The deciders find their seat through
// the current table, so Lay must run before every call. The four benchmarks work through the same
// situations in the same order.
constexpr std::int32_t kSituations = 10000;

// A generator of its own, so the situations are the same every run and the deciders' draws of
// Random stay theirs.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::int32_t Next(std::int32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the 8 lowest bits, which repeat soonest, leaves a 24-bit number, so the cast
        // cannot turn negative. The result is 0 to n - 1 for n above zero.
        return static_cast<std::int32_t>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Everything needed to lay one situation again exactly: cards are deck positions, and the betting
// is stored as a number of moves and a seed, not as a list of moves.
struct Situation {
    std::int32_t players;    // dealt, 2-8
    std::int32_t beforeDraw; // 1 before the draw, 0 after it
    std::int32_t cards[8][5];
    std::int32_t character[8];
    std::int32_t drawn[8];   // after the draw: cards each seat drew
    std::int32_t opened[8];
    std::int32_t moves;      // random moves before the deciding seat
    std::uint32_t moveSeed;
    std::int32_t blindMultiplier;
};

std::vector<Situation> MakeSituations() {
    std::vector<Situation> all(kSituations);
    Lcg rng(20261227u);
    for (Situation& s : all) {
        s.players = 2 + rng.Next(7);
        s.beforeDraw = rng.Next(2);
        std::int32_t deck[52];
        for (std::int32_t i = 0; i < 52; ++i) deck[i] = i;
        for (std::int32_t i = 51; i > 0; --i) std::swap(deck[i], deck[rng.Next(i + 1)]);
        for (std::int32_t p = 0; p < 8; ++p) {
            // Seat p takes five consecutive positions, seat 3 for example 15 to 19. All eight
            // hands are filled, using 40 of the 52 cards, though only the first players seats are
            // dealt in.
            for (std::int32_t c = 0; c < 5; ++c) s.cards[p][c] = deck[p * 5 + c];
            s.character[p] = 1 + rng.Next(10);
            // -1 marks that no draw has taken place yet; after the draw a seat has drawn 0 to 3
            // cards.
            s.drawn[p] = s.beforeDraw ? -1 : rng.Next(4);
            s.opened[p] = 0;
        }
        // One dealt seat is picked and its flag is set or left 0 with equal chance, so at most one
        // seat has opened.
        s.opened[rng.Next(s.players)] = rng.Next(2);
        // From 0 to players + 1 moves, so the betting may stop before, at or past one full turn of
        // the table.
        s.moves = rng.Next(s.players + 2);
        // The generator yields only 24 bits, below this limit, so its value passes through
        // unchanged.
        s.moveSeed = static_cast<std::uint32_t>(rng.Next(1 << 30));
        s.blindMultiplier = 1 + rng.Next(3);
    }
    return all;
}

// One live table with eight seats that every situation is laid on in turn.
class Bench {
public:
    // Each benchmark builds its own Bench, but the constant seed makes the situations equal in all
    // of them.
    Bench() : situations_(MakeSituations()) {
        HandEvaluator::PrepareTables();
        SetComputerPlayers(&players_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetStakeLevel(3);
        table_->MakeSeats();
        for (std::int32_t p = 0; p < 52; ++p) {
            // The sprite's index is its deck position, so the card numbers of a situation select
            // sprites directly.
            sprites_[p] = new CardSprite;
            sprites_[p]->SetPicture(Deck::kFirstFace + p);
        }
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->SetKind(kSeatComputer);
            seat->Setup(1);
        }
    }
    // Hand lists are emptied before the sprites they point to are deleted, and the table stops
    // being the current one before it goes.
    ~Bench() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->ClearHandLists();
        table_->GetBettingRound().FreeArrays();
        SetCurrentTable(nullptr);
        delete table_;
        for (CardSprite* sprite : sprites_) delete sprite;
        SetComputerPlayers(nullptr);
    }

    // Lays situation i on the table; the players still in.
    std::int32_t Lay(std::int32_t i) {
        const Situation& s = situations_[static_cast<std::size_t>(i % kSituations)];
        // Points into situations_, which never changes size after construction, so the pointer
        // stays good until the next Lay.
        current_ = &s;
        BettingRound& round = table_->GetBettingRound();
        round.FreeArrays();
        round.StartHand(static_cast<std::int16_t>(s.players));
        round.StartBettingRound(0, 3);
        for (std::int32_t p = 0; p < 8; ++p) {
            PlayerSeat* seat = table_->GetSeat(p);
            // Cleared for undealt seats as well, which may still hold cards from a situation with
            // more players.
            seat->ClearHandLists();
            const bool dealt = p < s.players;
            seat->SetHandState(dealt ? kHandIn : kHandSittingOut);
            // Betting position and seat number are the same here; the moves below rely on it.
            seat->SetBettingPosition(dealt ? p : -1);
            if (!dealt) continue;
            for (std::int32_t c = 0; c < 5; ++c) seat->GetHandList()->PushBack(sprites_[s.cards[p][c]]);
            // The personality is picked again only when the character differs from the one already
            // seated.
            if (seat->GetCharacterId() != s.character[p]) {
                seat->SetCharacterId(s.character[p]);
                seat->PickPersonality();
            }
            seat->SetDrawCount(s.drawn[p]);
            seat->SetOpenedFlag(s.opened[p]);
        }
        // A fresh generator per situation, so its moves do not depend on which situations were
        // laid before.
        Lcg rng(s.moveSeed);
        std::int32_t in = s.players;
        // The moves stop as soon as two players are left, so a fold never leaves fewer than two. A
        // two-player situation therefore gets no moves at all and the first seat decides.
        for (std::int32_t m = 0; m < s.moves && in > 2 && round.IsRoundOpen(); ++m) {
            // Read before the move, because a fold passes the turn on and the folding seat must
            // still be marked below.
            const std::int16_t position = round.GetCurrent();
            // 0 folds, 1 bets or raises if the round allows it, and 2 and 3 check or call. A 1
            // that can do neither falls through to check or call as well.
            const std::int32_t pick = rng.Next(4);
            if (pick == 0) {
                round.Fold();
                table_->GetSeat(position)->SetHandState(kHandFolded);
                --in;
            } else if (pick == 1 && round.CanCheck()) {
                round.Bet(1);
            } else if (pick == 1 && round.CanRaise()) {
                round.Raise(1);
            } else if (round.CanCheck()) {
                round.Check();
            } else {
                round.Call();
            }
        }
        // The random moves may have closed the round, which would leave nobody to act, so a new
        // one starts at the first player still in.
        if (!round.IsRoundOpen()) round.StartBettingRound(round.FirstPlayerIn(), 3);
        table_->SetCurrentSeat(round.GetCurrent());
        return in;
    }
    const Situation& Current() const { return *current_; }

private:
    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    CardSprite* sprites_[52] = {};
    std::vector<Situation> situations_;
    const Situation* current_ = nullptr;
};

// decide receives the situation and the number of players still in, and picks the arguments its
// entry point needs.
template <typename Decide>
void RunDecisions(benchmark::State& state, Decide decide) {
    Bench bench;
    std::int64_t allocated = 0;
    double slowest = 0;
    std::int32_t i = 0;
    for (auto _ : state) {
        const std::int32_t in = bench.Lay(i++);
        const std::int64_t before = MemRunningTotal();
        const auto start = std::chrono::steady_clock::now();
        // The call sits directly between the two clock reads; the memory total is read outside
        // them and so costs no measured time.
        decide(bench.Current(), in);
        const auto end = std::chrono::steady_clock::now();
        allocated += MemRunningTotal() - before;
        const double seconds = std::chrono::duration<double>(end - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["bytes_allocated"] = static_cast<double>(allocated);
}

void BM_DecideTableDrawAction(benchmark::State& state) {
    RunDecisions(state, [](const Situation& s, std::int32_t in) {
        // s.players is the number dealt and in the number left after the folds, so the two differ
        // when the random moves included a fold.
        benchmark::DoNotOptimize(DecideTableDrawAction(s.beforeDraw, s.players, in, s.blindMultiplier));
    });
}

void BM_DecideTableLowballAction(benchmark::State& state) {
    RunDecisions(state, [](const Situation& s, std::int32_t in) {
        benchmark::DoNotOptimize(DecideTableLowballAction(s.beforeDraw, s.players, in));
    });
}

void BM_ChooseTableDrawDiscards(benchmark::State& state) {
    RunDecisions(state, [](const Situation&, std::int32_t in) {
        // One flag per card of the five-card hand, set to zero anew for every call so that no
        // choice carries over from the situation before.
        std::int32_t flags[5] = {};
        ChooseTableDrawDiscards(flags, in);
        benchmark::DoNotOptimize(flags[0]);
    });
}

void BM_ChooseTableLowballDiscards(benchmark::State& state) {
    RunDecisions(state, [](const Situation&, std::int32_t in) {
        std::int32_t flags[5] = {};
        ChooseTableLowballDiscards(flags, in);
        benchmark::DoNotOptimize(flags[0]);
    });
}

}  // namespace

// Each situation once per run.
BENCHMARK(BM_DecideTableDrawAction)->Iterations(kSituations)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The fixed count equals the number of situations, so the slowest decision is the worst of the
// full set and not of however many the library would have chosen to run.
BENCHMARK(BM_DecideTableLowballAction)->Iterations(kSituations)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseTableDrawDiscards)->Iterations(kSituations)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseTableLowballDiscards)->Iterations(kSituations)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
