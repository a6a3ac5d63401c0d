// Thousands of headless hands per game, casino and home, with two to eight computer seats of
// random stacks, personalities and moods, on the real table and betting round. The community
// hand script is not built yet, so the test plays its own minimal street loop: blinds, a betting
// round before the flop and after each street, moves applied as a hand script applies them
// (short stacks all-in, the uncalled bet returned), and the pot to the best high hands at the
// end (the betting round's own tests cover side pots and high-low splits).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/settings/Random.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/personality/Personality.h"
#include "poker/players/ComputerPlayersService.h"
#include "tests/opponents/community/CommunityTable.h"
#include "tests/opponents/community/DealtCards.h"

namespace {

using community::CommunityGame;

// The decisions draw from their own generator, apart from the one that deals. CheckSameCall can
// therefore rewind it and replay a decision without disturbing the deal.
std::mt19937 gDecisions;
// Gives 0 to n - 1. Zero or a negative n gives 0, which also keeps the modulo from dividing by
// zero.
std::int32_t DrawForDecision(std::int32_t n) {
    return n <= 0 ? 0 : static_cast<std::int32_t>(gDecisions() % static_cast<std::uint32_t>(n));
}

// Compares the floating-point fields exactly, with no tolerance: a replay from the same random
// position and memory must repeat the same arithmetic, so the smallest difference means that
// something else entered the decision.
bool Same(const CommunitySeatMemory& a, const CommunitySeatMemory& b) {
    bool same = a.lastBoardCount == b.lastBoardCount && a.plan == b.plan && a.startClass == b.startClass &&
                a.bluffDrive == b.bluffDrive && a.lastPlayersIn == b.lastPlayersIn && a.strength == b.strength &&
                a.handFactor == b.handFactor && a.spareFactor == b.spareFactor &&
                a.threeFlushFear == b.threeFlushFear && a.fourFlushFear == b.fourFlushFear && a.outs == b.outs;
    for (int i = 0; i < 8; ++i) same = same && a.opponentFactor[i] == b.opponentFactor[i];
    for (int i = 0; i < 6; ++i) same = same && a.beats[i] == b.beats[i] && a.ties[i] == b.ties[i] && a.loses[i] == b.loses[i];
    for (int i = 0; i < kCommunityBoardCounts; ++i) same = same && a.boardCounts[i] == b.boardCounts[i];
    return same;
}

// All that one decision leaves behind. The memory is a copy, so a later replay that overwrites the
// seat's entry does not change it.
struct Outcome {
    BetAction action;
    std::int16_t sizeClass;
    CommunitySeatMemory memory;
};

class CommunitySimulation : public communitytest::CommunityTable {
protected:
    void SetUp() override {
        CommunityTable::SetUp();
        SetComputerPlayers(&MainProgramComputerPlayers());
        SetRandomHookForTesting(&DrawForDecision);
    }
    void TearDown() override {
        SetRandomHookForTesting(nullptr);
        SetComputerPlayers(nullptr);
        CommunityTable::TearDown();
    }

    // Plays the given number of hands from fixed seeds, so a failing run can be repeated. The rows
    // of the type table are picked by the enum's value and must stay in its order. The loop stops
    // at the first failure, since later hands would start from a doubtful state.
    void Play(CommunityGame game, bool home, int hands, std::uint32_t seed) {
        game_ = game;
        deal_.seed(seed);
        gDecisions.seed(seed + 1);
        const std::int32_t types[3][2] = {{communitytest::kCasinoHoldem, communitytest::kHomeHoldem},
                                          {communitytest::kCasinoOmaha, communitytest::kHomeOmaha},
                                          {communitytest::kCasinoOmahaHiLo, communitytest::kHomeOmahaHiLo}};
        table_->SetGameType(types[static_cast<int>(game)][home ? 1 : 0]);
        ASSERT_EQ(table_->IsHomeGame() != 0, home);
        for (int h = 0; h < hands && !HasFailure(); ++h) {
            // Hands 0, 4, 8 and so on replay each decision twice more. The other hands skip that
            // cost.
            checkSameCall_ = h % 4 == 0;
            PlayHand();
        }
        // Guards against a loop that passes because hardly anybody was asked: there must be more
        // decisions than hands.
        EXPECT_GT(decisions_, hands);
    }

private:
    int R(int n) { return static_cast<int>(deal_() % static_cast<std::uint32_t>(n)); }
    int HoleCount() const { return game_ == CommunityGame::kHoldem ? 2 : 4; }
    // The pot plus the cash of all eight seats. No action may change this sum, and empty seats
    // count as 0.
    std::int64_t Chips() const {
        std::int64_t sum = table_->GetBettingRound().GetPot();
        for (std::int32_t c : cash_) sum += c;
        return sum;
    }

    // Plays one hand from seating to payout. The seats are drawn at random but then sorted, so
    // betting position p always belongs to seats_[p], in rising seat order. With seats 1, 4 and 6
    // in play, position 2 is seat 6.
    void PlayHand() {
        const int n = 2 + R(7);
        std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(all.begin(), all.end(), deal_);
        seats_.assign(all.begin(), all.begin() + n);
        std::sort(seats_.begin(), seats_.end());
        for (int s = 0; s < 8; ++s) {
            Clear(S(s));
            S(s)->SetHandState(kHandSittingOut);
            cash_[s] = 0;
        }
        cards_ = dealt::Deck();
        std::shuffle(cards_.begin(), cards_.end(), deal_);
        next_ = 0;
        for (int s : seats_) {
            Sit(s, "");
            LoadPersonality(G(s), static_cast<std::int16_t>(1 + R(10)));
            S(s)->SetMood(static_cast<std::int16_t>(R(4)));
            // The inner draw picks the range: one time in four the stack is 3 to 14 units,
            // otherwise 3 to 152. The short ones bring on the all-in branches of Apply.
            cash_[s] = 3 + R(R(4) == 0 ? 12 : 150);
            for (int c = 0; c < HoleCount(); ++c) Deal(S(s));
            ComputerPlayers().StartCommunitySeatHand(s);
        }
        for (int observer : seats_)
            for (int s : seats_) ComputerPlayers().NoteDeal(*S(observer), s, n);
        Clear(table_->GetBoard());
        StartRound(seats_);
        // Taken before the blinds, so that they too are covered by the chip count.
        total_ = Chips();
        ApplyBlind(false);
        ApplyBlind(true);
        bool over = false;
        for (const int board : {0, 3, 4, 5}) {
            while (table_->GetBoard()->GetHandList()->Count() < board) Deal(table_->GetBoard());
            if (board > 0) {
                // With fewer than two players able to act there is no betting, but the loop goes
                // on dealing, so that a showdown after an all-in still has five board cards.
                if (Round().CountPlayersToAct() < 2) continue;
                Round().StartBettingRound(FirstToAct(), 3);
            }
            while (!over && Round().IsRoundOpen() && !HasFailure()) over = Decide(board, n);
            if (over || HasFailure()) break;
        }
        Award();
        std::int64_t cash = 0;
        for (std::int32_t c : cash_) cash += c;
        EXPECT_EQ(cash, total_) << "chips created or lost";
        for (int s : seats_) EXPECT_GE(cash_[s], 0);
    }

    // Cards leave the shuffled deck strictly in order. The largest hand, eight seats with four
    // cards each and five on the board, uses 37.
    void Deal(PlayerSeat* seat) { Give(seat, Text(cards_[next_++])); }
    // The low four bits of the code index the rank and the bits above them the suit, which counts
    // from 1. Code 0x1C gives rank index 12 and suit 1, "Ac". The question mark fills the unused
    // suit 0.
    static std::string Text(Card c) {
        static const char* ranks = "23456789TJQKA";
        static const char* suits = "?cdhs";
        return std::string(1, ranks[c.Code() & 0x0F]) + suits[c.Code() >> 4];
    }

    // The lowest position neither folded nor all-in. The final 0 is only a fallback, since
    // PlayHand asks for at least two players to act first.
    std::int16_t FirstToAct() {
        for (std::int16_t p = 0; p < Round().GetCount(); ++p)
            if (!Round().IsFolded(p) && !Round().IsAllIn(p)) return p;
        return 0;
    }

    void ApplyBlind(bool big) {
        // Read before posting, so that the charge goes to the seat whose turn it was even if
        // posting moves the turn on.
        const std::int16_t p = Round().GetCurrent();
        const std::int32_t before = Round().GetPot();
        if (big) {
            Round().PostBlindRaise(1, true);
        } else {
            Round().PostBlind(1, false);
        }
        // The charge is the growth of the pot, so the round alone decides what a blind costs.
        cash_[seats_[p]] -= Round().GetPot() - before;
    }

    std::int32_t BetSize(int s, int board) {
        // Casino bets are fixed: 2 up to the three-card board, 4 on four and five cards. At home
        // the seat chooses its own size.
        if (!table_->IsHomeGame()) return board > 3 ? 4 : 2;
        return ComputerPlayers().ChooseBetSize(*S(s), 2, board > 3 ? 20 : 10);
    }

    BetAction Call(int board, int n) {
        switch (game_) {
            case CommunityGame::kOmaha: return DecideOmahaAction(board, n, Round().CountPlayersIn());
            case CommunityGame::kOmahaHiLo: return DecideOmahaHiLoAction(board, n, Round().CountPlayersIn());
            default: return DecideHoldemAction(board, n, Round().CountPlayersIn());
        }
    }

    Outcome Run(int s, int board, int n) {
        // Cleared first, so that a class left by an earlier decision cannot pass for the one this
        // call sets.
        S(s)->SetBetSizeClass(0);
        const BetAction a = Call(board, n);
        return {a, S(s)->GetBetSizeClass(), M(s)};
    }

    // The same call for the seat as the human, and with the other seats' hole cards re-dealt,
    // from the same random position and memory, must match the computer's decision.
    void CheckSameCall(int s, int board, int n, const Outcome& made, const std::mt19937& random,
                       const CommunitySeatMemory& memory) {
        // Both the generator and the memory must go back, because the first call may have changed
        // either.
        gDecisions = random;
        M(s) = memory;
        S(s)->SetKind(kSeatHuman);
        const Outcome human = Run(s, board, n);
        S(s)->SetKind(kSeatComputer);
        EXPECT_EQ(human.action, made.action);
        EXPECT_EQ(human.sizeClass, made.sizeClass);
        EXPECT_TRUE(Same(human.memory, made.memory));

        // Pool the other seats' cards with the undealt ones (the board to come kept out) and deal again.
        const std::size_t toCome = static_cast<std::size_t>(5 - table_->GetBoard()->GetHandList()->Count());
        // The next cards of the deck are the board still to come, so the pool starts behind them.
        // On the flop with two Hold'em seats, next_ is 7 and two cards are to come: the pool
        // starts at index 9 and then gains the other seat's two cards.
        std::vector<Card> pool(cards_.begin() + static_cast<std::ptrdiff_t>(next_ + toCome), cards_.end());
        std::vector<std::pair<int, CardSet>> saved;
        for (int o : seats_) {
            // Folded and all-in seats keep their cards, which therefore stay out of the pool.
            if (o == s || S(o)->GetHandState() != kHandIn) continue;
            const CardSet hole = S(o)->GetHandCards();
            saved.push_back({o, hole});
            for (int i = 0; i < hole.GetCount(); ++i) pool.push_back(hole[i]);
        }
        // Shuffled with the dealing generator, so the replay's random position stays untouched.
        // The hands that follow do depend on how many replays were made.
        std::shuffle(pool.begin(), pool.end(), deal_);
        std::size_t k = 0;
        for (auto& [o, hole] : saved) {
            Clear(S(o));
            for (int i = 0; i < hole.GetCount(); ++i) Give(S(o), Text(pool[k++]));
        }
        gDecisions = random;
        M(s) = memory;
        const Outcome redealt = Run(s, board, n);
        EXPECT_EQ(redealt.action, made.action);
        EXPECT_EQ(redealt.sizeClass, made.sizeClass);
        EXPECT_TRUE(Same(redealt.memory, made.memory));
        // The real cards go back in their old order, because the hand continues and Award ranks
        // them.
        for (auto& [o, hole] : saved) {
            Clear(S(o));
            for (int i = 0; i < hole.GetCount(); ++i) Give(S(o), Text(hole[i]));
        }
    }

    // One decision applied; true when the hand is over (one player left).
    bool Decide(int board, int n) {
        const std::int16_t p = Round().GetCurrent();
        const int s = seats_[p];
        Act(s);
        // Read before the decision, so that the move is judged by the situation the seat faced.
        const bool canCheck = Round().CanCheck(), canRaise = Round().CanRaise(), mustCall = Round().MustCall();
        const std::mt19937 random = gDecisions;
        const CommunitySeatMemory memory = M(s);
        const std::int32_t analyses = community::StreetAnalysesRun();
        const Outcome made = Run(s, board, n);
        ++decisions_;
        // A street is analysed once per seat, at its first decision there.
        const bool fresh = board > 0 && memory.lastBoardCount != board;
        // A seat whose memory says 3 must run one analysis on a four-card board, and none when
        // asked again there. This is checked before CheckSameCall, whose replays could raise the
        // counter too.
        EXPECT_EQ(community::StreetAnalysesRun() - analyses, fresh ? 1 : 0);
        EXPECT_TRUE(board == 0 || made.memory.lastBoardCount == board);
        const BetAction a = made.action;
        EXPECT_TRUE(a >= ACTION_FOLD && a <= ACTION_RAISE) << a;
        EXPECT_TRUE(canCheck || (a != ACTION_CHECK && a != ACTION_BET)) << a;
        EXPECT_TRUE(canRaise || a != ACTION_RAISE);
        EXPECT_TRUE(mustCall || a != ACTION_CALL);
        EXPECT_TRUE((a != ACTION_BET && a != ACTION_RAISE) || (made.sizeClass >= 1 && made.sizeClass <= 3)) << a;
        if (checkSameCall_) {
            // The replays leave their own traces, so the generator, memory and size class are set
            // back to the state after the real decision before it is applied.
            const std::mt19937 after = gDecisions;
            CheckSameCall(s, board, n, made, random, memory);
            gDecisions = after;
            M(s) = made.memory;
            S(s)->SetBetSizeClass(made.sizeClass);
        }
        return Apply(s, a, board);
    }

    // Turns a decision into a call on the betting round and settles the cash. The pot and the
    // amount owed are read first, because the call changes them.
    bool Apply(int s, BetAction a, int board) {
        const std::int32_t before = Round().GetPot();
        const std::int32_t owed = Round().GetAmountToCall();
        std::int16_t r = 0;
        bool allIn = false;
        switch (a) {
            case ACTION_FOLD:
                r = Round().Fold();
                S(s)->SetHandState(kHandFolded);
                break;
            case ACTION_CHECK: r = Round().Check(); break;
            case ACTION_CALL:
                // A stack that exactly equals the amount owed also counts as all-in, since nothing
                // is left afterwards.
                allIn = cash_[s] <= owed;
                r = allIn ? Round().CallAllIn(cash_[s]) : Round().Call();
                break;
            case ACTION_BET: {
                const std::int32_t amount = BetSize(s, board);
                allIn = cash_[s] <= amount;
                r = allIn ? Round().BetAllIn(cash_[s]) : Round().Bet(amount);
                break;
            }
            default: {
                const std::int32_t amount = BetSize(s, board);
                // A raise shrinks to what the stack allows. With 2 owed and a raise of 4, a stack
                // of 2 only calls all-in, 5 raises all-in by 3, 6 raises all-in by 4, and 7 makes
                // the ordinary raise.
                if (cash_[s] <= owed) {
                    allIn = true;
                    r = Round().CallAllIn(cash_[s]);
                } else if (cash_[s] <= owed + amount) {
                    allIn = true;
                    r = Round().RaiseAllIn(cash_[s] - owed);
                } else {
                    r = Round().Raise(amount);
                }
                break;
            }
        }
        if (allIn) S(s)->SetHandState(kHandAllIn);
        std::int32_t returned = 0;
        if (r == BettingRound::kNobodyToAct) {
            returned = Round().GetReturnedAmount();
            // The uncalled part goes to the position the round names, which need not be the seat
            // that just acted.
            if (returned > 0) cash_[seats_[Round().GetReturnedPosition()]] += returned;
        }
        // The returned amount is added back because it is taken to have left the pot already. If
        // the pot goes from 10 to 11 and 2 were returned, the acting seat pays 3.
        cash_[s] -= Round().GetPot() - before + returned;
        EXPECT_EQ(Chips(), total_) << "after action " << a;
        return r == BettingRound::kOnePlayerLeft;
    }

    // The pot to the best high hands still in, split evenly (the odd units to the first).
    void Award() {
        const CardSet board = table_->GetBoard()->GetHandCards();
        std::vector<int> winners;
        std::uint32_t best = 0;
        for (std::size_t p = 0; p < seats_.size(); ++p) {
            if (Round().IsFolded(static_cast<std::int16_t>(p))) continue;
            const CardSet hole = S(seats_[p])->GetHandCards();
            HandValue v;
            if (game_ == CommunityGame::kHoldem) {
                CardSet all;
                hole.Combine(board, all);
                // Hold'em ranks the hole and board cards as one set. Omaha keeps them apart,
                // because exactly two hole cards must play with three from the board.
                all.EvaluateHand(v, true, true, true, true, false, false, false);
            } else {
                EvaluateOmahaHand(hole, v, board, true, true, true, true, false, false, false);
            }
            // The first hand still in is accepted whatever its value, so a lone survivor wins even
            // on an unfinished board.
            if (winners.empty() || v.Packed() > best) {
                winners.assign(1, seats_[p]);
                best = v.Packed();
            } else if (v.Packed() == best) {
                winners.push_back(seats_[p]);
            }
        }
        ASSERT_FALSE(winners.empty());
        const std::int32_t pot = Round().GetPot();
        const std::int32_t share = pot / static_cast<std::int32_t>(winners.size());
        for (int w : winners) cash_[w] += share;
        // A pot of 17 among three winners gives 5 each, and the 2 left over go to the one in the
        // lowest position.
        cash_[winners[0]] += pot - share * static_cast<std::int32_t>(winners.size());
        // Comes last, since the folds and the pot are read from the round above.
        Round().FreeArrays();
    }

    CommunityGame game_ = CommunityGame::kHoldem;
    std::mt19937 deal_;
    std::vector<Card> cards_;
    std::size_t next_ = 0;
    std::vector<int> seats_;
    // Indexed by seat number, not by betting position; go through seats_ to get from one to the
    // other.
    std::int32_t cash_[8] = {};
    std::int64_t total_ = 0;
    bool checkSameCall_ = false;
    // Counts each real decision once, without the replays.
    int decisions_ = 0;
};

// Each test has its own seed, so the games do not share one sequence of deals.
TEST_F(CommunitySimulation, HoldemCasino) { Play(CommunityGame::kHoldem, false, 3000, 11); }
TEST_F(CommunitySimulation, HoldemHome) { Play(CommunityGame::kHoldem, true, 3000, 12); }
TEST_F(CommunitySimulation, OmahaCasino) { Play(CommunityGame::kOmaha, false, 2000, 21); }
TEST_F(CommunitySimulation, OmahaHome) { Play(CommunityGame::kOmaha, true, 2000, 22); }
TEST_F(CommunitySimulation, OmahaHiLoCasino) { Play(CommunityGame::kOmahaHiLo, false, 2000, 31); }
TEST_F(CommunitySimulation, OmahaHiLoHome) { Play(CommunityGame::kOmahaHiLo, true, 2000, 32); }

}  // namespace
