// The Cincinnati and Criss Cross estimates at every number of board cards turned, and the
// costliest calls of each game on a live table: a seat's first decision of a round (which runs
// the estimate) and the Criss Cross declaration from a fresh full-board estimate. 2,000 generated
// deals, 2-8 computer seats with random characters and moods. Time per call is measured around
// the call alone; the slowest call, the bytes still held after the calls (0 expected) and the
// most bytes held at once inside a call (the estimate's few card sets; the counting loops take
// none) are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/cincinnati/CincinnatiAnalysis.h"
#include "opponents/cincinnati/CincinnatiEstimate.h"
#include "opponents/cincinnati/TableCincinnatiDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "poker/betting/BettingRound.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// These benchmarks time the Cincinnati and Criss Cross estimates, two counting loops they use and
// the deciders built on them, over one fixed set of generated deals. MakeDeals builds the set once
// from a constant seed, and each benchmark walks it from deal 0, wrapping at the end, so games and
// rounds are compared on the same cards. The plain estimates take card sets straight from a deal,
// while the deciders read the current table, so Table::Lay must put the deal there first. All
// preparation stays outside Meter::Measure, which alone supplies the time and the memory figures.
constexpr std::int32_t kDeals = 2000;

// A small generator with its own state: equal seeds give equal sequences, whatever other code
// draws. Adding, removing or reordering a call to Next changes every deal after it.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::int32_t Next(std::int32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of a generator modulo a power of two repeat quickly, so the lowest 8 are
        // dropped before the remainder. The result lies in 0 to n - 1, and n must be above zero.
        return static_cast<std::int32_t>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// One deal, held both as deck positions for the live table and as ready card sets for the direct
// estimates. The sets describe seat 0's view.
struct Deal {
    std::int32_t players;
    std::int32_t cards[8 * 4 + 5];  // deck positions: four per seat, then the board in turning order
    std::int32_t character[8];
    std::int16_t mood[8];
    std::int32_t split;
    CardSet hole;
    CardSet board;
    CardSet line[2][6];  // a line's turned cards at t = 0-5
};

std::vector<Deal> MakeDeals() {
    std::vector<Deal> all(kDeals);
    Lcg rng(20261227u);
    static const int kLine[2][3] = {{1, 3, 5}, {2, 4, 5}};
    for (Deal& d : all) {
        // Next(7) gives 0-6, so 2 to 8 players.
        d.players = 2 + rng.Next(7);
        std::int32_t deck[52];
        for (std::int32_t i = 0; i < 52; ++i) deck[i] = i;
        // A shuffle from the top down: each position swaps with one at or below it, itself
        // included, so no card is lost or repeated.
        for (std::int32_t i = 51; i > 0; --i) std::swap(deck[i], deck[rng.Next(i + 1)]);
        // Cards are kept for all eight seats even when fewer play, so the board always starts at
        // position 32.
        for (std::int32_t i = 0; i < 37; ++i) d.cards[i] = deck[i];
        for (std::int32_t p = 0; p < 8; ++p) {
            d.character[p] = 1 + rng.Next(10);
            d.mood[p] = static_cast<std::int16_t>(rng.Next(4));
        }
        d.split = 1 + rng.Next(4);
        for (std::int32_t c = 0; c < 4; ++c) d.hole.Add(Card::FromDeckPosition(d.cards[c]));
        for (std::int32_t c = 0; c < 5; ++c) d.board.Add(Card::FromDeckPosition(d.cards[32 + c]));
        for (int l = 0; l < 2; ++l)
            for (int t = 0; t <= 5; ++t)
                for (int k : kLine[l])
                    if (k <= t) d.line[l][t].Add(d.board[k - 1]);
    }
    return all;
}

// Built on first use and shared by the benchmarks. That first use falls outside a measured call,
// so the building is in no figure.
const std::vector<Deal>& Deals() {
    static const std::vector<Deal> deals = MakeDeals();
    return deals;
}

// Collects the figures of one benchmark run: held is a sum over the calls, peak and slowest are
// maxima.
struct Meter {
    std::int64_t held = 0;
    std::int64_t peak = 0;
    double slowest = 0;

    template <typename Call>
    void Measure(benchmark::State& state, Call call) {
        // Both memory figures are taken relative to this total, so what the table and the deals
        // already hold does not count.
        const std::int64_t before = MemRunningTotal();
        MemResetPeak();
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto end = std::chrono::steady_clock::now();
        // A net change: memory taken and released within the call adds nothing here and shows only
        // in the peak.
        held += MemRunningTotal() - before;
        peak = std::max(peak, MemPeak() - before);
        const double seconds = std::chrono::duration<double>(end - start).count();
        slowest = std::max(slowest, seconds);
        // With UseManualTime this is the time the library reports, so each iteration has to make
        // exactly one Measure call.
        state.SetIterationTime(seconds);
    }
    void Report(benchmark::State& state) const {
        // Seconds to microseconds: 0.000035 becomes 35.
        state.counters["slowest_us"] = slowest * 1e6;
        state.counters["bytes_held_after"] = static_cast<double>(held);
        state.counters["peak_bytes_in_call"] = static_cast<double>(peak);
    }
};

void BM_EstimateCincinnatiCards(benchmark::State& state) {
    const std::int32_t t = static_cast<std::int32_t>(state.range(0));
    HandEvaluator::PrepareTables();
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        // The index starts at 0 in every run and wraps after 2,000, so each argument sees the
        // deals in the same order.
        const Deal& d = Deals()[static_cast<std::size_t>(i++ % kDeals)];
        CardSet board;
        for (std::int32_t c = 0; c < t; ++c) board.Add(d.board[c]);
        SplitCard split;
        split.number = d.split;
        // The split card's suit can be read only once that card is turned. With split 3 and t = 2
        // the set has no third card, so spades fills the field; at t = 3 the suit comes from
        // board[2].
        split.suit = d.split <= t ? d.board[d.split - 1].GetSuit() : kSuitSpades;
        meter.Measure(state, [&] { benchmark::DoNotOptimize(EstimateCincinnatiCards(d.hole, board, t, split)); });
    }
    meter.Report(state);
}
// Cincinnati has four board cards, so the rounds run from 0 to 4; Criss Cross below has five.
BENCHMARK(BM_EstimateCincinnatiCards)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EstimateCrissCrossCards(benchmark::State& state) {
    const std::int32_t t = static_cast<std::int32_t>(state.range(0));
    HandEvaluator::PrepareTables();
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        const Deal& d = Deals()[static_cast<std::size_t>(i++ % kDeals)];
        // The lines for each t were prepared with the deal, so no set is built per iteration.
        meter.Measure(state, [&] {
            benchmark::DoNotOptimize(EstimateCrissCrossCards(d.hole, d.line[0][t], d.line[1][t], t));
        });
    }
    meter.Report(state);
}
BENCHMARK(BM_EstimateCrissCrossCards)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The counting alone, which must hold no memory at any point.
void BM_CountCrissCrossLowMatchups(benchmark::State& state) {
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        const Deal& d = Deals()[static_cast<std::size_t>(i++ % kDeals)];
        HandValue a;
        // One fixed value serves as both comparison hands for every deal, so only the cards differ
        // between calls.
        a.Set(kCategoryHighCard, CardRank(8), CardRank(5), CardRank(4), CardRank(3), CardRank(1));
        std::int32_t counts[6];
        meter.Measure(state, [&] { CountCrissCrossLowMatchups(d.hole, a, a, d.line[0][5], d.line[1][5], counts); });
        benchmark::DoNotOptimize(counts[0]);
    }
    meter.Report(state);
}
BENCHMARK(BM_CountCrissCrossLowMatchups)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CountCincinnatiStraights(benchmark::State& state) {
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        const Deal& d = Deals()[static_cast<std::size_t>(i++ % kDeals)];
        std::int32_t ways = 0;
        std::int16_t suit = 0;
        meter.Measure(state, [&] { CountCincinnatiStraights(d.hole, ways, suit); });
        benchmark::DoNotOptimize(ways);
    }
    meter.Report(state);
}
BENCHMARK(BM_CountCincinnatiStraights)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One live table that every deal is laid on in turn.
class Table {
public:
    // The table becomes the current one before its seats are made and set up, and the deciders
    // later find it the same way.
    Table() {
        HandEvaluator::PrepareTables();
        SetComputerPlayers(&players_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetStakeLevel(3);
        table_->MakeSeats();
        // Sprite p shows the card at deck position p, so a deal's numbers index this array
        // directly. The 52 sprites serve every deal.
        for (std::int32_t p = 0; p < 52; ++p) {
            sprites_[p] = new CardSprite;
            sprites_[p]->SetPicture(Deck::kFirstFace + p);
        }
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatComputer);
            table_->GetSeat(s)->Setup(1);
        }
        // Lay pushes cards into the board's hand list, so the board must have one.
        if (!table_->GetBoard()->GetHandList()) table_->GetBoard()->Setup(1);
    }
    // The lists are emptied before the table and the sprites are deleted, so none is left pointing
    // at a deleted sprite. The sprites belong to this class.
    ~Table() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->ClearHandLists();
        table_->GetBoard()->ClearHandLists();
        table_->GetBettingRound().FreeArrays();
        SetCurrentTable(nullptr);
        delete table_;
        for (CardSprite* sprite : sprites_) delete sprite;
        SetComputerPlayers(nullptr);
        // The seat memory lives outside the table and would otherwise carry over into the next
        // benchmark's table.
        ResetCommunitySeatMemory();
    }

    // Lays deal i for round t with seat 0 to act first in the round; the players in.
    std::int32_t Lay(std::int32_t i, std::int32_t t, bool crissCross) {
        const Deal& d = Deals()[static_cast<std::size_t>(i % kDeals)];
        BettingRound& round = table_->GetBettingRound();
        round.FreeArrays();
        round.StartHand(static_cast<std::int16_t>(d.players));
        round.StartBettingRound(0, 3);
        for (std::int32_t p = 0; p < 8; ++p) {
            PlayerSeat* seat = table_->GetSeat(p);
            // All eight seats are cleared, since the deal before may have had more players.
            // Clearing must leave the sprites alive, because they are laid again.
            seat->ClearHandLists();
            const bool dealt = p < d.players;
            seat->SetHandState(dealt ? kHandIn : kHandSittingOut);
            seat->SetBettingPosition(dealt ? p : -1);
            if (!dealt) continue;
            // Seat p owns four consecutive positions: seat 2 gets cards 8 to 11.
            for (std::int32_t c = 0; c < 4; ++c) seat->GetHandList()->PushBack(sprites_[d.cards[p * 4 + c]]);
            // A seat whose character stays the same keeps the personality it already has.
            if (seat->GetCharacterId() != d.character[p]) {
                seat->SetCharacterId(d.character[p]);
                seat->PickPersonality();
            }
            seat->SetMood(d.mood[p]);
            // The round before was this seat's last: the decision runs the estimate.
            GetCommunitySeatMemory(p).lastBoardCount = static_cast<std::int16_t>(t - 1);
        }
        PlayerSeat* board = table_->GetBoard();
        board->ClearHandLists();
        // The whole board is laid whatever t is. In Cincinnati list position 0 gets cards[35] and
        // position 3 gets cards[32], the first turned; cards[36] is used only in Criss Cross.
        const std::int32_t boardCards = crissCross ? 5 : 4;
        // The k-th turned card lies at list position boardCards - k.
        for (std::int32_t pos = 0; pos < boardCards; ++pos)
            board->GetHandList()->PushBack(sprites_[d.cards[32 + boardCards - 1 - pos]]);
        if (!crissCross) table_->SetSplitCardNumber(d.split);
        // The deciders take no seat argument; they act for the current seat.
        table_->SetCurrentSeat(0);
        return d.players;
    }

private:
    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    CardSprite* sprites_[52] = {};
};

// A seat's first decision of round t.
void RunDecisions(benchmark::State& state, bool crissCross) {
    const std::int32_t t = static_cast<std::int32_t>(state.range(0));
    Table table;
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        const std::int32_t n = table.Lay(i++, t, crissCross);
        meter.Measure(state, [&] {
            // n is passed twice because everyone dealt is still in.
            benchmark::DoNotOptimize(crissCross ? DecideTableCrissCrossAction(t, n, n) : DecideTableCincinnatiAction(t, n, n));
        });
    }
    meter.Report(state);
}

void BM_DecideTableCincinnatiAction(benchmark::State& state) { RunDecisions(state, false); }
BENCHMARK(BM_DecideTableCincinnatiAction)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DecideTableCrissCrossAction(benchmark::State& state) { RunDecisions(state, true); }
BENCHMARK(BM_DecideTableCrissCrossAction)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ChooseTableCrissCrossDeclaration(benchmark::State& state) {
    Table table;
    Meter meter;
    std::int32_t i = 0;
    for (auto _ : state) {
        table.Lay(i++, 5, true);  // last decision at t = 4: a fresh full-board estimate
        std::int32_t declare = 0;
        std::int32_t line = 0;
        meter.Measure(state, [&] { ChooseTableCrissCrossDeclaration(declare, line); });
        benchmark::DoNotOptimize(declare);
    }
    meter.Report(state);
}
BENCHMARK(BM_ChooseTableCrissCrossDeclaration)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
