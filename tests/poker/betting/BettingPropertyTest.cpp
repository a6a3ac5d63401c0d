// Many random hands played the way the hand scripts play them (antes, blinds, bets, raises under
// caps, short all-ins, folds, matched pots, high-only and high-low showdowns), checking after
// every move that the code is one a move may give and that no unit is created or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "poker/betting/BettingRound.h"

namespace {

// The values used here are small, so a larger v gives a larger packed number. The checks rely on
// HandValue ordering hands the same way as the plain integers in value_.
HandValue Val(int v) { return HandValue::FromPacked(0x100000u + static_cast<std::uint32_t>(v)); }

// What one position has in the pot, in two layers. Committed decides the order and matched breaks
// ties, so (5, 0) is above (4, 9) and (5, 2) is above (5, 0). Positions with equal pairs stand at
// the same pot level.
struct Pair {
    std::int32_t committed = 0;
    std::int32_t matched = 0;
    bool Above(const Pair& o) const {
        return committed > o.committed || (committed == o.committed && matched > o.matched);
    }
    bool operator==(const Pair& o) const { return committed == o.committed && matched == o.matched; }
};

// Plays random hands on a BettingRound and keeps its own books beside it. The round knows the pot
// and what each position has in, while the cash of each seat is held here. A move takes a
// snapshot, pays from cash_, calls the round and hands the result to Check, which compares the
// round's answer with the books.
class RandomTable {
public:
    explicit RandomTable(std::uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1, or 0 when n is not positive. The plain remainder of mt19937 gives the same
    // numbers with each standard library, which the standard distributions do not promise.
    int R(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    void PlayHand() {
        // From 2 to 8 seats.
        n_ = static_cast<std::int16_t>(2 + R(7));
        cash_.assign(n_, 0);
        // About a third of the seats get 12 units or fewer and the others up to 150, so that short
        // all-ins at different amounts, and with them side pots, come up often.
        for (auto& c : cash_) c = 1 + R(R(3) == 0 ? 12 : 150);
        total_ = Sum();
        over_ = false;
        noBetting_ = false;
        ASSERT_TRUE(b_.StartHand(n_));
        b_.ClearHandCounters();

        if (R(2)) PlayAntes();
        const int streets = 1 + R(4);
        // A failed ASSERT leaves just the function it stands in, so this loop has to ask for
        // failures itself before it plays on.
        for (int s = 0; s < streets && !over_ && !noBetting_ && !::testing::Test::HasFailure(); ++s) {
            if (s > 0 && R(3) == 0) {
                PlayPotMatch();
                if (over_ || noBetting_) break;
            }
            // With fewer than two positions able to act there is nothing to bet, and the hand goes
            // to the showdown.
            if (b_.CountPlayersToAct() < 2) break;
            PlayRound(s == 0);
        }
        if (::testing::Test::HasFailure()) return;
        if (over_) {
            const std::int16_t w = b_.FirstPlayerIn();
            ASSERT_GE(w, 0);
            // The last player in takes the pot without showing. The round is not asked to award
            // it, so the units are moved into cash_ here.
            cash_[w] += b_.GetPot();
        } else {
            PlayShowdown();
        }
        EXPECT_EQ(Sum(), total_) << "units created or lost";
    }

private:
    std::int64_t Sum() const {
        std::int64_t s = 0;
        for (auto c : cash_) s += c;
        return s;
    }

    Pair PairOf(std::int16_t p) const { return {b_.GetCommitted(p), b_.GetMatched(p)}; }
    bool CanAct(std::int16_t p) const { return !b_.IsFolded(p) && !b_.IsAllIn(p); }

    // The books as they stood before a move. After adds the move to the pairs and folds but leaves
    // pot as it was, which is why Check compares with pot + paid.
    struct Snapshot {
        std::vector<Pair> pairs;
        std::vector<bool> folded;
        std::int32_t pot = 0;
    };
    Snapshot Take() const {
        Snapshot s;
        for (std::int16_t p = 0; p < n_; ++p) {
            s.pairs.push_back(PairOf(p));
            s.folded.push_back(b_.IsFolded(p));
        }
        s.pot = b_.GetPot();
        return s;
    }

    // Checks the code of a move against the state it leaves and against the ledger of what was
    // paid in before it (the snapshot plus the mover's payment), and pays back a returned bet.
    void Check(std::int16_t r, Snapshot before, std::int32_t paid, const char* move, bool bettingMove = true) {
        // A result of 0 or more is the next position to act; the negative codes end the round, the
        // hand or the betting. Each kind leaves a different state behind and is checked on its
        // own.
        SCOPED_TRACE(move);
        if (r >= 0) {
            ASSERT_LT(r, n_);
            EXPECT_TRUE(CanAct(r)) << "the turn went to a position that cannot act";
            EXPECT_EQ(b_.GetCurrent(), r);
            EXPECT_EQ(b_.GetPot(), before.pot + paid);
            return;
        }
        if (r == BettingRound::kRoundOver) {
            // Antes and matched pots close without this test, because they do not follow the rule
            // that each position able to act has met the bet.
            if (bettingMove) {
                EXPECT_GE(b_.CountPlayersToAct(), 2);
                for (std::int16_t p = 0; p < n_; ++p) {
                    if (!CanAct(p)) continue;
                    EXPECT_EQ(b_.GetCommitted(p), b_.GetToMatch()) << "round closed with " << p << " owing";
                }
            }
            EXPECT_EQ(b_.GetPot(), before.pot + paid);
            return;
        }
        if (r == BettingRound::kOnePlayerLeft) {
            EXPECT_EQ(b_.CountPlayersIn(), 1);
            EXPECT_EQ(b_.GetPot(), before.pot + paid);
            over_ = true;
            return;
        }
        ASSERT_EQ(r, BettingRound::kNobodyToAct) << "code no move may give";
        EXPECT_LE(b_.CountPlayersToAct(), 1);
        // The uncalled part belongs to the position with the most in; folded money above what
        // anybody else can still call goes with it.
        std::int16_t top = -1;
        // Finds who has the most in among those still in, with the mover's payment counted. Above
        // is strict, so on equal pairs the first position is kept, and the round is expected to
        // name the same one.
        for (std::int16_t p = 0; p < n_; ++p) {
            if (before.folded[p]) continue;
            if (top < 0 || before.pairs[p].Above(before.pairs[top])) top = p;
        }
        ASSERT_GE(top, 0);
        // Starts at (0, 0), so with no other player in, the whole of top's stake would count as
        // uncalled.
        Pair second;
        for (std::int16_t p = 0; p < n_; ++p)
            if (p != top && !before.folded[p] && before.pairs[p].Above(second)) second = before.pairs[p];
        // Suppose top has 50 in, the next player in has 30 and a folded one has 40. Top gets back
        // 50 - 30 = 20, and the loop below adds 40 - 30 = 10 of the folded money, which nobody
        // left can contest, so 30 in all.
        std::int32_t expected = before.pairs[top].committed - second.committed + before.pairs[top].matched - second.matched;
        for (std::int16_t p = 0; p < n_; ++p)
            if (before.folded[p] && before.pairs[p].committed > second.committed)
                expected += before.pairs[p].committed - second.committed;
        EXPECT_EQ(b_.GetReturnedPosition(), top);
        EXPECT_EQ(b_.GetReturnedAmount(), expected);
        EXPECT_GE(b_.GetReturnedAmount(), 0);
        EXPECT_EQ(b_.GetPot(), before.pot + paid - expected);
        // With the uncalled part gone, top stands level with the second position, and the showdown
        // sees one level for both.
        EXPECT_TRUE(PairOf(top) == second);
        // The round has already taken the amount out of the pot. Without this line the units would
        // be missing from the sum at the end of the hand.
        if (b_.GetReturnedAmount() > 0) cash_[b_.GetReturnedPosition()] += b_.GetReturnedAmount();
        // Ends the streets in PlayHand, which then goes on to the showdown since over_ is still
        // false.
        noBetting_ = true;
    }

    // Applies the mover's payment or fold to a snapshot, as the ledger sees it.
    Snapshot After(Snapshot s, std::int16_t mover, std::int32_t paid, bool folds) {
        s.pairs[mover].committed += paid;
        if (folds) s.folded[mover] = true;
        return s;
    }

    std::int32_t Pay(std::int16_t p, std::int32_t units) {
        // The round is never told how much cash a seat has, so each caller picks the ordinary or
        // the all-in move by comparing with cash_ before it pays.
        cash_[p] -= units;
        EXPECT_GE(cash_[p], 0);
        return units;
    }

    void PlayAntes() {
        const std::int32_t ante = 1 + R(4);
        b_.StartAnteRound(ante, static_cast<std::int16_t>(R(n_)));
        // At most 8 seats pay an ante, so 20 turns are enough for any round that ends.
        for (int guard = 0; guard < 20; ++guard) {
            // The position is read before the move, because paying passes the turn on.
            const std::int16_t p = b_.GetCurrent();
            const Snapshot s = Take();
            std::int32_t paid;
            std::int16_t r;
            // The test is strict: a seat whose cash equals the ante has nothing left after it and
            // must go in by the all-in call.
            if (ante < cash_[p]) {
                paid = Pay(p, ante);
                r = b_.PayAnte();
            } else {
                paid = Pay(p, cash_[p]);
                r = b_.PayAnteAllIn(paid);
            }
            Check(r, After(s, p, paid, false), paid, "ante", false);
            if (r < 0 || ::testing::Test::HasFailure()) return;
        }
        ADD_FAILURE() << "ante round never ended";
    }

    // One turn of the current position, chosen at random among the legal ones.
    std::int16_t PlayTurn() {
        const std::int16_t p = b_.GetCurrent();
        const std::int32_t c = cash_[p];
        const std::int32_t toCall = b_.GetAmountToCall();
        const Snapshot s = Take();
        // A position on turn either may check or has to call; the choice of moves below depends on
        // one of the two being true.
        EXPECT_TRUE(b_.CanCheck() || b_.MustCall());
        std::int32_t paid = 0;
        bool folds = false;
        std::int16_t r;
        const char* move;
        // One roll serves both branches. Without a bet to meet, 0 to 4 checks, 5 to 8 bets and 9
        // folds. With one, 0 to 2 folds, 3 to 6 calls and 7 to 9 raises where that is possible.
        const int roll = R(10);
        if (b_.CanCheck()) {
            if (roll < 5) {
                move = "check";
                r = b_.Check();
            } else if (roll < 9) {
                // A roll of 8 stakes all the cash. A random size that reaches the cash ends up in
                // the same all-in branch.
                const std::int32_t units = roll == 8 ? c : 1 + R(12);
                if (units < c) {
                    move = "bet";
                    paid = Pay(p, units);
                    r = b_.Bet(units);
                } else {
                    move = "bet all in";
                    paid = Pay(p, c);
                    r = b_.BetAllIn(c);
                }
            } else {
                move = "fold";
                folds = true;
                r = b_.Fold();
            }
        } else if (roll < 3) {
            move = "fold";
            folds = true;
            r = b_.Fold();
        } else if (roll < 7 || !b_.CanRaise() || toCall >= c) {
            // A seat lands here by its roll, because raising is closed, or because its cash does
            // not go beyond the call. In the last case it calls for what it has.
            if (toCall < c) {
                move = "call";
                paid = Pay(p, toCall);
                r = b_.Call();
            } else {
                move = "call all in";
                paid = Pay(p, c);
                r = b_.CallAllIn(c);
            }
        } else {
            // On a roll of 9 the raise equals the cash, so with the call added it cannot fit and
            // the all-in branch follows. With 20 units, 5 to call and a raise of 15, the sum 20 is
            // not below 20, so this is all in too.
            const std::int32_t raise = roll == 9 ? c : 1 + R(12);
            if (toCall + raise < c) {
                move = "raise";
                paid = Pay(p, toCall + raise);
                r = b_.Raise(raise);
            } else {
                move = "raise all in";
                paid = Pay(p, c);
                // RaiseAllIn takes the part above the call, unlike CallAllIn and BetAllIn, which
                // take the whole payment. With 20 units and 5 to call it is given 15.
                r = b_.RaiseAllIn(c - toCall);
            }
        }
        Check(r, After(s, p, paid, folds), paid, move);
        return r;
    }

    void PlayRound(bool first) {
        std::int16_t start;
        // The loop ends because PlayHand starts a round just when at least two positions can act.
        do {
            start = static_cast<std::int16_t>(R(n_));
        } while (!CanAct(start));
        // About one round in six is started with -1, the others with a number from 0 to 4.
        const std::int16_t raises = static_cast<std::int16_t>(R(6) == 0 ? -1 : R(5));
        b_.StartBettingRound(start, raises);
        std::int16_t r = start;
        if (first && R(2)) r = PostBlinds();
        // The guard turns a round that keeps passing the turn into a failure instead of a test
        // that hangs.
        for (int guard = 0; r >= 0 && guard < 400 && !::testing::Test::HasFailure(); ++guard) r = PlayTurn();
        if (r >= 0 && !::testing::Test::HasFailure()) ADD_FAILURE() << "betting round never ended";
    }

    std::int16_t PostBlinds() {
        const std::int32_t blind = 1 + R(3);
        std::int16_t p = b_.GetCurrent();
        Snapshot s = Take();
        std::int32_t paid;
        std::int16_t r;
        if (blind < cash_[p]) {
            paid = Pay(p, blind);
            r = b_.PostBlind(blind, true);
        } else {
            paid = Pay(p, cash_[p]);
            r = b_.BetAllIn(paid);
        }
        Check(r, After(s, p, paid, false), paid, "small blind");
        if (r < 0 || R(3) == 0) return r;  // a bring-in stands alone
        // The next position comes from the result of the first blind. The snapshot is taken again
        // because the pot and the pairs have changed since.
        p = r;
        s = Take();
        const std::int32_t toCall = b_.GetAmountToCall();
        // Brings the second payment to twice the blind, however much the first seat could post.
        // With a blind of 3 fully posted, 3 to call leaves a raise of 3. If that seat had just 1
        // unit, 1 to call leaves a raise of 5, and the total is 6 both times.
        const std::int32_t raise = std::max(1, 2 * blind - toCall);
        if (toCall >= cash_[p]) {
            paid = Pay(p, cash_[p]);
            r = b_.CallAllIn(paid);
        } else if (toCall + raise >= cash_[p]) {
            paid = Pay(p, cash_[p]);
            // The cash covers the call but not more than the full raise, so whatever is left above
            // the call becomes the raise.
            r = b_.RaiseAllIn(paid - toCall);
        } else {
            paid = Pay(p, toCall + raise);
            r = b_.PostBlindRaise(raise, true);
        }
        Check(r, After(s, p, paid, false), paid, "big blind");
        return r;
    }

    // A seat that must match the pot or fold, between streets.
    void PlayPotMatch() {
        // Without this check the search below would loop forever when no position can act.
        if (b_.CountPlayersToAct() < 1) return;
        std::int16_t p;
        do {
            p = static_cast<std::int16_t>(R(n_));
        } while (!CanAct(p));
        if (R(3) == 0) {
            // The fold needs a round with this position on turn. The others then check until the
            // round closes or the hand ends.
            b_.StartBettingRound(p, -1);
            Snapshot s = Take();
            std::int16_t r = b_.Fold();
            Check(r, After(s, p, 0, true), 0, "decline the match");
            for (int guard = 0; r >= 0 && guard < 20 && !::testing::Test::HasFailure(); ++guard) {
                s = Take();
                r = b_.Check();
                Check(r, s, 0, "check after the decline");
            }
            return;
        }
        Snapshot s = Take();
        const std::int32_t pot = b_.GetPot();
        // The match is limited to the seat's cash: with 30 in the pot and 12 in hand, 12 units go
        // in.
        const std::int32_t units = cash_[p] > pot ? pot : cash_[p];
        Pay(p, units);
        // One payment raises the matched layer of each position that can act, not just the
        // payer's, while committed stays as it is. Positions that are folded or all in get no
        // share in this layer, which is how it becomes a pot level of its own.
        for (std::int16_t q = 0; q < n_; ++q)
            if (CanAct(q)) s.pairs[q].matched += units;
        b_.MatchPot(units);
        for (std::int16_t q = 0; q < n_; ++q) EXPECT_TRUE(PairOf(q) == s.pairs[q]);
        EXPECT_EQ(b_.GetPot(), s.pot + units);
        // The round cannot tell that the match took the seat's last unit, so it has to be told.
        // MatchPot and MarkAllIn count as one move for Check: s holds the raised pairs with the
        // old pot, and units makes up the difference.
        if (cash_[p] == 0) {
            const std::int16_t r = b_.MarkAllIn(p);
            EXPECT_TRUE(r == BettingRound::kRoundOver || r == BettingRound::kNobodyToAct);
            Check(r, s, units, "match all in", false);
        }
    }

    std::int16_t Best(const std::vector<std::int16_t>& at, bool high) const {
        // The list must not be empty. On a tie the first position is returned, so callers compare
        // its value with the winner's and not the position itself.
        std::int16_t best = at[0];
        for (auto p : at)
            if (high ? value_[p] > value_[best] : value_[p] < value_[best]) best = p;
        return best;
    }

    void PlayShowdown() {
        const bool highLow = R(2) != 0;
        const bool declares = highLow && R(2) != 0;
        value_.assign(n_, 0);
        // A hand is shown once and counts again at lower levels, so this record and value_ last
        // for the whole showdown.
        std::vector<bool> shown(n_, false);
        for (int guard = 0; guard < 20; ++guard) {
            // A result of 1 means there is a level to award and 0 that the pot has run out. The
            // top level comes first, and each pass must leave it awarded before the next begins.
            const std::int16_t more = b_.BeginPotLevel();
            if (more == 0) {
                EXPECT_EQ(b_.GetPot(), 0) << "units left behind after the last level";
                EXPECT_FALSE(b_.IsActive());
                return;
            }
            ASSERT_EQ(more, 1);
            Pair level;
            // Works out the level from the pairs: the highest one among players still in, and then
            // all who stand exactly on it. Folded positions may have paid into it but cannot win
            // it.
            for (std::int16_t p = 0; p < n_; ++p)
                if (!b_.IsFolded(p) && PairOf(p).Above(level)) level = PairOf(p);
            std::vector<std::int16_t> at;
            for (std::int16_t p = 0; p < n_; ++p)
                if (!b_.IsFolded(p) && PairOf(p) == level) at.push_back(p);
            for (int g = 0; g < 10; ++g) {
                const std::int16_t p = b_.NextToShow();
                if (p < 0) break;
                ASSERT_TRUE(std::find(at.begin(), at.end(), p) != at.end()) << "shows from another level";
                ASSERT_FALSE(shown[p]) << "shows twice";
                shown[p] = true;
                // Just six values for up to 8 seats make ties, and so split pots, common.
                value_[p] = 1 + R(6);
                if (highLow) {
                    const int declare = declares ? (R(6) == 0 ? 3 : 1 + R(2)) : 0;
                    b_.RecordHighLow(p, Val(value_[p]), Val(1 + R(8)), declare);
                } else {
                    b_.RecordHand(p, Val(value_[p]));
                }
            }
            for (auto p : at) ASSERT_TRUE(shown[p]) << "a position at the level never showed";

            // The level holds its matched layer and everything committed above the next level.
            Pair lower;
            // The next level is set by the players who have not shown yet. When all have shown,
            // lower stays (0, 0) and this level takes everything that is left.
            for (std::int16_t p = 0; p < n_; ++p)
                if (!b_.IsFolded(p) && !shown[p] && PairOf(p).Above(lower)) lower = PairOf(p);
            // The matched layer is counted once, since a single payment made it, but committed
            // units are counted for each position, folded ones included. With two players at 50,
            // one at 20 and a folded one at 30, lower is 20 and the level holds 30 + 30 + 0 + 10 =
            // 70.
            std::int32_t amount = level.matched - lower.matched;
            for (std::int16_t p = 0; p < n_; ++p) amount += std::max(0, b_.GetCommitted(p) - lower.committed);
            // Read before the award, because awarding takes the level out of the pot.
            const std::int32_t potBefore = b_.GetPot();

            std::int64_t paidOut = 0;
            auto payTo = [&](std::int16_t p, std::int32_t units) {
                ASSERT_TRUE(std::find(at.begin(), at.end(), p) != at.end()) << "paid a position outside the level";
                EXPECT_GE(units, 0);
                EXPECT_LE(units, amount) << "won more than the level holds";
                cash_[p] += units;
                paidOut += units;
            };
            if (!highLow) {
                const bool high = R(2) != 0;
                const std::int16_t w = b_.AwardPot(high);
                const std::int16_t best = Best(at, high);
                if (w == BettingRound::kSeveralWinners) {
                    // NextPaidPosition moves on with each call and ends with a negative number, so
                    // the list can be walked once.
                    for (std::int16_t p; (p = b_.NextPaidPosition()) >= 0;) {
                        EXPECT_EQ(value_[p], value_[best]);
                        payTo(p, b_.GetPayout(p));
                    }
                } else {
                    ASSERT_GE(w, 0) << "no winner for a single pot";
                    EXPECT_EQ(value_[w], value_[best]);
                    EXPECT_EQ(b_.NextPaidPosition(), -1);
                    payTo(w, b_.GetPayout(w));
                }
            } else {
                b_.AwardHighLowPot(Val(1 + R(9)));
                const std::int16_t hi = b_.GetSoleWinner(true);
                const std::int16_t lo = b_.GetSoleWinner(false);
                // If neither side had a winner the level would be left unpaid, so at least one
                // must have one.
                EXPECT_FALSE(hi == BettingRound::kNoWinner && lo == BettingRound::kNoWinner);
                // The sides are paid separately, and a position that wins both collects two
                // payouts. Their sum is held against the level through paidOut.
                for (const bool side : {true, false}) {
                    const std::int16_t sole = side ? hi : lo;
                    if (sole == BettingRound::kSeveralWinners) {
                        for (std::int16_t p; (p = b_.NextWinner(side)) >= 0;) payTo(p, b_.GetSplitPayout(p, side));
                    } else if (sole >= 0) {
                        payTo(sole, b_.GetSplitPayout(sole, side));
                    } else {
                        EXPECT_EQ(sole, BettingRound::kNoWinner);
                    }
                }
            }
            // Two separate checks: the pot must fall by the size of the level, and the payouts
            // must add up to it. A unit lost in splitting would show in the second though the
            // first still held.
            EXPECT_EQ(potBefore - b_.GetPot(), amount) << "the level is not the side pot its commitments make";
            EXPECT_EQ(paidOut, amount) << "the level was not paid out whole";
            if (::testing::Test::HasFailure()) return;
        }
        ADD_FAILURE() << "pot levels never ran out";
    }

    // One stream of numbers runs through all hands, so a failing hand can be repeated by playing
    // from the first one again, not by starting at its number.
    std::mt19937 rng_;
    // The same object serves each hand, so anything StartHand and ClearHandCounters left over from
    // the hand before would disturb the next.
    BettingRound b_;
    std::int16_t n_ = 0;
    std::vector<std::int32_t> cash_;
    std::vector<int> value_;
    // The cash dealt at the start of the hand, which Sum has to give again at its end.
    std::int64_t total_ = 0;
    // Set when one player is left: the hand ends without a showdown.
    bool over_ = false;
    // Set when at most one position can still act: no more betting, but the showdown follows.
    bool noBetting_ = false;
};

// The fixed seed makes each run play the same 20000 hands.
TEST(BettingRoundProperty, RandomHandsConserveUnits) {
    RandomTable table(20240611u);
    for (int hand = 0; hand < 20000; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        table.PlayHand();
        // Stops at the first bad hand, whose number the trace gives. The round and the cash may be
        // out of step after it, so further hands would tell nothing.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
