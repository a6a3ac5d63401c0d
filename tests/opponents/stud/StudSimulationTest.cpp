// Whole hands of every stud game among two to eight computer seats, played by a small street
// loop of the test's own (seeded deck into real seats, the first street opened by the bring-in
// in casino games and by the best hand showing otherwise, awards by the real betting round):
// chips are conserved, every decision is legal, and the tutorial's advice for a seat equals the
// computer's decision with the same parameters.
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/settings/Random.h"
#include "opponents/stud/FiveStudDecisions.h"
#include "opponents/stud/SplitStudDecisions.h"
#include "opponents/stud/StudDecisions.h"
#include "opponents/stud/StudTurn.h"
#include "tests/opponents/stud/StudTableSupport.h"

namespace {

using namespace studtest;

// Feeds the engine's random draws during decisions, apart from the generator that shuffles and
// seats the hands. Being a plain copyable object, it can be saved and put back, so a decision can
// be replayed with the same draws.
std::mt19937 gPool;
// Yields 0 to n - 1. A count of zero or less gives 0 without using up a draw, which also avoids a
// modulo by zero.
std::int32_t PoolDraw(std::int32_t n) {
    return n <= 0 ? 0 : static_cast<std::int32_t>(gPool() % static_cast<std::uint32_t>(n));
}

// The state outside the seat that has to match for two decisions to be comparable. The seat's own
// strategy and bet size class are not in it; CheckAdvice and Bet look after those.
struct Snapshot {
    std::array<StudSeatMemoryEntry, 8> memory;
    std::array<HandValue, 8> boards;
    Card spade;
    std::mt19937 pool;
    static Snapshot Take() {
        Snapshot s;
        for (int i = 0; i < 8; ++i) {
            s.memory[i] = *StudSeatMemory(i);
            s.boards[i] = GetFiveStudBoardValue(i);
        }
        s.spade = GetHighSpadeInPlay();
        s.pool = gPool;
        return s;
    }
    // Leaves the snapshot itself unchanged, so CheckAdvice can restore from the same one twice.
    void Restore() const {
        for (int i = 0; i < 8; ++i) {
            *StudSeatMemory(i) = memory[i];
            SetFiveStudBoardValue(i, boards[i]);
        }
        SetHighSpadeInPlay(spade);
        gPool = pool;
    }
};

class StudSimulationTest : public StudTableFixture {
protected:
    void SetUp() override {
        StudTableFixture::SetUp();
        SetRandomHookForTesting(&PoolDraw);
    }
    void TearDown() override {
        // The hook is shared by the whole program, so it is cleared here to keep later tests from
        // drawing on this file's pool.
        SetRandomHookForTesting(nullptr);
        StudTableFixture::TearDown();
    }

    // The default branch depends on the table's rules rather than on game_: a game with neither a
    // high-low mode nor a split rule goes to the plain stud decision, the others to the split one.
    // PlayHand must therefore have set the table's variant to game_ first.
    BetAction Decide(std::int32_t street, std::int32_t playersIn) {
        switch (game_) {
            case kFiveStud:
                return DecideFiveStudAction(street, n_, playersIn, 1);
            case kPassTrash:
                return DecidePassTrashAction(street, n_, playersIn);
            default:
                return table_->GetHiLoMode() == 0 && table_->GetSplitRule() == 0
                           ? DecideStudAction(street, n_, playersIn, 1)
                           : DecideSplitStudAction(street, n_, playersIn, 1);
        }
    }

    // Chips the seat has left, worked out from its starting stack instead of being tracked. It
    // holds only until the pots are awarded, because paying out cuts the commitments.
    std::int32_t Remaining(std::int32_t s) {
        return start_[s] - Round().GetCommitted(static_cast<std::int16_t>(Seat(s)->GetBettingPosition()));
    }

    // Pushing to the front keeps the hand list newest first. next_ runs through the shuffled
    // order, so no card is dealt twice in a hand.
    void DealCard(std::int32_t s) { Seat(s)->GetHandList()->PushFront(deck_.CardAt(order_[next_++])); }

    // The seat's first up card dealt this street is a three in Baseball: it matches or folds.
    void MatchPots(std::int32_t street) {
        if (game_ != kBaseball || street < 3 || street > 6) return;
        for (std::int32_t s = 0; s < n_; ++s) {
            if (Seat(s)->GetHandState() != kHandIn) continue;
            const CardSet up = Seat(s)->GetUpCards();
            if (up.GetCard(up.GetCount() - 1).GetRankIndex() != kRankIndexThree) continue;
            // DecideMatchPot is given only the street and takes the seat from the table, so the
            // current seat must be set before the call.
            table_->SetCurrentSeat(s);
            const std::int32_t match = DecideMatchPot(street);
            ASSERT_TRUE(match == 0 || match == 1);
            EXPECT_EQ(StudSeatMemory(s)->potMatchStreet, street);
            // The seat is only marked here, because a fold applies to the position whose turn it
            // is; Bet folds it when its turn comes.
            if (match == 0) declined_[s] = true;
        }
    }

    // The opener is the lowest showing hand for a bring-in and the highest otherwise. Both
    // comparisons are strict, so on a tie the lower seat number keeps the place. All-in and folded
    // seats are passed over.
    std::int16_t FirstPosition(bool bringIn) {
        std::int32_t best = -1;
        HandValue bestValue;
        for (std::int32_t s = 0; s < n_; ++s) {
            if (Seat(s)->GetHandState() != kHandIn) continue;
            const HandValue v = StudHighValue(Seat(s)->GetUpCards());
            if (best < 0 || (bringIn ? v.IsLess(bestValue) : v.IsGreater(bestValue))) {
                best = s;
                bestValue = v;
            }
        }
        return static_cast<std::int16_t>(best < 0 ? 0 : Seat(best)->GetBettingPosition());
    }

    // One betting round; going_ becomes false when the hand is over (one player left).
    void Bet(std::int32_t street, bool firstStreet) {
        // These table-wide values depend on the cards showing, so they are refreshed each round
        // before any decision. Snapshot saves both.
        if (game_ == kHighChicago) FindHighSpadeInPlay();
        if (game_ == kFiveStud) RateFiveStudBoards();
        // With fewer than two players able to act there is nothing to bet. The hand still goes on
        // while more than one is in, so two all-in players get their remaining streets dealt.
        if (Round().CountPlayersToAct() < 2) {
            going_ = Round().CountPlayersIn() > 1;
            return;
        }
        const bool bringIn = firstStreet && table_->IsHomeGame() != 1;
        Round().StartBettingRound(FirstPosition(bringIn), bringIn ? 4 : 3);
        std::int16_t r = 0;
        if (bringIn) {
            const std::int32_t s = table_->SeatOfPosition(Round().GetCurrent());
            r = Remaining(s) > 1 ? Round().PostBlind(1, true) : Round().BetAllIn(Remaining(s));
        }
        // A negative result ends the round; the cap on moves keeps a round that never closes from
        // hanging the test.
        for (int moves = 0; moves < 400 && r >= 0; ++moves) {
            const std::int32_t s = table_->SeatOfPosition(Round().GetCurrent());
            table_->SetCurrentSeat(s);
            PlayerSeat* seat = Seat(s);
            // The loop counts in chips while the seat holds cash, so the cash is rewritten from
            // the remaining chips before each decision.
            seat->SetCash(Remaining(s) * table_->GetBetUnit());
            if (declined_[s]) {
                r = Round().Fold();
                seat->SetHandState(kHandFolded);
                continue;
            }
            const std::int32_t playersIn = Round().CountPlayersIn();
            // The count runs on across hands and games, so every third decision overall is
            // checked.
            if (++decisions_ % 3 == 0) CheckAdvice(s, street, playersIn);
            // CheckAdvice can leave a bet size class behind. Clearing it lets the range check
            // below show that this very decision set one.
            seat->SetBetSizeClass(0);
            const BetAction a = Decide(street, playersIn);
            const bool canCheck = Round().CanCheck();
            if (canCheck) {
                ASSERT_TRUE(a == ACTION_CHECK || a == ACTION_BET) << a;
            } else {
                ASSERT_TRUE(a == ACTION_FOLD || a == ACTION_CALL || a == ACTION_RAISE) << a;
            }
            if (a == ACTION_RAISE) {
                ASSERT_TRUE(Round().CanRaise());
            }
            if (a == ACTION_BET || a == ACTION_RAISE) {
                ASSERT_GE(seat->GetBetSizeClass(), 1);
                ASSERT_LE(seat->GetBetSizeClass(), 4);
            }
            const std::int32_t left = Remaining(s);
            const std::int32_t size = street >= 5 ? 2 : 1;
            const std::int32_t toCall = Round().GetAmountToCall();
            switch (a) {
                case ACTION_CHECK:
                    r = Round().Check();
                    break;
                case ACTION_BET:
                    // The comparison is strict because a bet that takes the last chip has to go in
                    // as an all-in: with 2 chips left, a bet of 2 becomes BetAllIn(2).
                    r = size < left ? Round().Bet(size) : Round().BetAllIn(left);
                    break;
                case ACTION_CALL:
                    r = toCall < left ? Round().Call() : Round().CallAllIn(left);
                    break;
                case ACTION_RAISE:
                    // With 2 to call and a raise of 2, a stack of 5 raises in full, 4 or 3 raises
                    // all in by 2 or 1, and 2 or less can only call all in.
                    r = toCall + size < left ? Round().Raise(size)
                                             : (left > toCall ? Round().RaiseAllIn(left - toCall) : Round().CallAllIn(left));
                    break;
                default:
                    // The round and the seat each keep their own record of a fold. Dealing and the
                    // choice of opener read the seat's state, so both must be updated.
                    r = Round().Fold();
                    seat->SetHandState(kHandFolded);
                    break;
            }
            // An all-in seat is no longer kHandIn, so it cannot open or be asked to match the pot,
            // but it is still dealt cards because dealing skips only folded seats.
            if (Remaining(s) == 0 && seat->GetHandState() == kHandIn) seat->SetHandState(kHandAllIn);
            EXPECT_GE(Remaining(s), 0);
        }
        going_ = r != -2;
    }

    // The advice for the seat as the human with a tutorial character's profile equals the
    // computer's decision with that profile, memory and pool restored between the calls.
    void CheckAdvice(std::int32_t s, std::int32_t street, std::int32_t playersIn) {
        PlayerSeat* seat = Seat(s);
        // A copy, since LoadPersonality overwrites the seat's strategy in place; it is put back at
        // the end.
        const StrategyGroups own = seat->GetStrategy();
        // The profile, 1 to 10, is drawn before the snapshot, so restoring does not rewind this
        // draw.
        LoadPersonality(seat->GetStrategy(), static_cast<std::int16_t>(1 + gPool() % 10));
        const Snapshot before = Snapshot::Take();
        const BetAction advice = Decide(street, playersIn);
        const std::int16_t adviceClass = seat->GetBetSizeClass();
        before.Restore();
        const BetAction computer = Decide(street, playersIn);
        EXPECT_EQ(advice, computer);
        EXPECT_EQ(adviceClass, seat->GetBetSizeClass());
        // The second restore keeps the trial calls from affecting the real decision that Bet makes
        // next.
        before.Restore();
        seat->GetStrategy() = own;
    }

    void PlayHand(std::mt19937& rng) {
        // Seven cards each for at most seven seats fit the deck (the redeal for want of cards
        // belongs to the hand script); 5 Card Stud seats eight.
        n_ = 2 + static_cast<std::int32_t>(rng() % (game_ == kFiveStud ? 7 : 6));
        // All eight seats are cleared, not just n_, because the previous hand may have had more
        // players.
        for (std::int32_t s = 0; s < 8; ++s) {
            Seat(s)->ClearHandLists();
            Seat(s)->SetHandState(kHandSittingOut);
            Seat(s)->SetBettingPosition(-1);
            declined_[s] = false;
        }
        table_->SetVariant(game_);
        std::int64_t total = 0;
        for (std::int32_t s = 0; s < n_; ++s) {
            Sit(s, static_cast<std::int16_t>(1 + rng() % 10));
            // Position and seat number are equal here, which is why the payouts below can index
            // stacks by position.
            Seat(s)->SetBettingPosition(s);
            // Stacks of 3 to 62 chips are uneven and often short, which brings about all-ins and
            // several pot levels.
            start_[s] = 3 + static_cast<std::int32_t>(rng() % 60);
            total += start_[s];
            ResetStudSeatMarkers(s);
        }
        for (std::int32_t i = 0; i < 52; ++i) order_[i] = i;
        // The standard does not fix how shuffle uses the generator, so the same seed may deal
        // other hands with another standard library.
        std::shuffle(order_, order_ + 52, rng);
        next_ = 0;
        Round().StartHand(static_cast<std::int16_t>(n_));

        going_ = true;
        if (game_ == kPassTrash) {
            for (int c = 0; c < 7; ++c)
                for (std::int32_t s = 0; s < n_; ++s) DealCard(s);
            // The choices are checked for form only; no card is passed or discarded, and the
            // betting below is on all seven cards.
            for (std::int32_t s = 0; s < n_; ++s) {
                std::int32_t slots[3];
                ChooseTrashToPass(s, slots);
                // Strictly descending slots also rule out choosing the same card twice.
                EXPECT_TRUE(slots[0] > slots[1] && slots[1] > slots[2] && slots[2] >= 0 && slots[0] <= 6);
                std::int32_t flags[7];
                std::int16_t roll[7];
                ChooseTrashDiscards(s, flags, roll);
                EXPECT_EQ(std::count(flags, flags + 7, 1), 2);
                const std::int32_t declaration = ChooseStudDeclaration(s);
                EXPECT_TRUE(declaration == 0 || declaration == 1);
            }
            Bet(7, false);
        } else {
            const bool five = game_ == kFiveStud;
            const std::int32_t first = five ? 2 : 3;
            const std::int32_t last = five ? 5 : 7;
            for (std::int32_t street = first; street <= last && going_; ++street) {
                for (std::int32_t s = 0; s < n_; ++s) {
                    if (Seat(s)->GetHandState() == kHandFolded) continue;
                    // The first street deals its full count, such as c = 0, 1, 2 on street 3; each
                    // later one deals a single card, such as c = 3 on street 4.
                    for (int c = street == first ? 0 : street - 1; c < street; ++c) DealCard(s);
                }
                MatchPots(street);
                Bet(street, street == first);
                // A failed ASSERT leaves only the function it stands in, so the failure has to be
                // passed on by hand here and again in the test body.
                if (HasFatalFailure()) return;
            }
        }
        // The pot goes by the high hands through the betting round's levels (which cut the
        // commitments as they pay, so the stacks are taken first).
        std::int64_t stacks[8] = {};
        for (std::int32_t s = 0; s < n_; ++s) stacks[s] = Remaining(s);
        // Each pass settles one pot level: the hands are recorded for those who show, then the
        // level is paid to one winner or shared.
        for (int guard = 0; guard < 20 && Round().BeginPotLevel() == 1; ++guard) {
            for (std::int16_t p; (p = Round().NextToShow()) >= 0;) {
                const std::int32_t s = table_->SeatOfPosition(p);
                Round().RecordHand(p, StudHighValue(Seat(s)->GetHandCards()));
            }
            const std::int16_t w = Round().AwardPot(true);
            // AwardPot returns either a position or this marker, so the marker is tested before
            // the result is used as an index.
            if (w == BettingRound::kSeveralWinners) {
                for (std::int16_t p; (p = Round().NextPaidPosition()) >= 0;) stacks[p] += Round().GetPayout(p);
            } else if (w >= 0) {
                stacks[w] += Round().GetPayout(w);
            }
        }
        // An empty pot shows that everything was paid out; the total below shows that it was paid
        // in the right amount.
        EXPECT_EQ(Round().GetPot(), 0);
        std::int64_t after = 0;
        for (std::int32_t s = 0; s < n_; ++s) after += stacks[s];
        EXPECT_EQ(after, total) << "game " << game_;
        Round().FreeArrays();
    }

    std::int32_t game_ = 0;
    std::int32_t n_ = 0;
    // Chips at the start of the hand, unchanged while it is played; Remaining subtracts from them.
    std::int32_t start_[8] = {};
    bool declined_[8] = {};
    std::int32_t order_[52] = {};
    std::int32_t next_ = 0;
    long decisions_ = 0;
    bool going_ = true;
};

// Plays 120 hands of each of the ten games, 1200 in all, from fixed seeds.
TEST_F(StudSimulationTest, WholeHandsOfEveryStudGame) {
    std::mt19937 rng(20261227);
    gPool.seed(7);
    for (const std::int32_t game : {kCasinoStud, kCasinoHiLo, kHomeStud, kHomeHiLo, kFiveStud, kBaseball, kHighChicago,
                                    kMurder, kBitch, kPassTrash}) {
        game_ = game;
        for (int hand = 0; hand < 120; ++hand) {
            PlayHand(rng);
            if (HasFatalFailure()) return;
        }
    }
    // The checks inside the betting loop prove nothing if it hardly runs, so a minimum number of
    // decisions is required.
    EXPECT_GT(decisions_, 2000);
}

}  // namespace
