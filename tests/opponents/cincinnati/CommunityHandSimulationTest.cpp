// Thousands of Cincinnati and Criss Cross hands between 2-8 computer seats on the real table and
// betting round, every decision and declaration checked: legal, the same for the human seat
// advised by the tutorial character, and blind to the cards the seat cannot see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/objects/CardSprite.h"
#include "engine/settings/Random.h"
#include "opponents/OpponentPlayers.h"
#include "opponents/cincinnati/CincinnatiEstimate.h"
#include "opponents/cincinnati/TableCincinnatiDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "poker/betting/BettingRound.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// The generator of the set-up (hands, stacks, moods), apart from the deciders' Random.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    // The state steps even when n is below 1, and the unsigned arithmetic wraps by design. The low
    // eight bits are dropped because they repeat soonest in such a generator.
    std::int32_t Next(std::int32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return n < 1 ? 0 : static_cast<std::int32_t>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// The deciders' Random, whose position a test can save and restore.
std::uint32_t gRandomState = 1;
// One word holds the whole position, so saving and restoring it replays the same draws. It moves
// on for n below 1 as well, so even a Random(0) made in one run and not in another shows up in the
// final state.
std::int32_t SavedRandom(std::int32_t n) {
    gRandomState = gRandomState * 22695477u + 1u;
    return n < 1 ? 0 : static_cast<std::int32_t>((gRandomState >> 10) % static_cast<std::uint32_t>(n));
}

// The doubles are compared exactly: the same inputs and draws must give the same bits. A field
// added to the memory has to be added here too, or a difference in it would go unnoticed.
bool SameMemory(const CommunitySeatMemory& a, const CommunitySeatMemory& b) {
    bool same = a.lastBoardCount == b.lastBoardCount && a.plan == b.plan && a.bluffDrive == b.bluffDrive &&
                a.lastPlayersIn == b.lastPlayersIn && a.strength == b.strength && a.handFactor == b.handFactor &&
                a.spareFactor == b.spareFactor && a.highChance == b.highChance && a.splitChance == b.splitChance &&
                a.drawChance == b.drawChance && a.highOnLine0 == b.highOnLine0 && a.highOnLine1 == b.highOnLine1 &&
                a.scoopFlag == b.scoopFlag && a.lowChanceLine0 == b.lowChanceLine0 &&
                a.lowChanceLine1 == b.lowChanceLine1;
    for (int i = 0; i < kCommunitySeats; ++i) same = same && a.opponentFactor[i] == b.opponentFactor[i];
    return same;
}

// All that a call can leave behind and that the runs are compared on. A decision fills the action
// and a declaration the other two, so the defaults stay equal in the part a call does not use.
struct Outcome {
    std::int32_t action = -1;
    std::int32_t declare = 0;
    std::int32_t line = -1;
    std::int16_t sizeClass = 0;
    std::uint32_t randomAfter = 0;
    CommunitySeatMemory memory;
};

// Plays whole hands on a real table. Deal sets up seats and board, PlayHand runs the betting, and
// Checked wraps every decision in repeated runs from one saved state. The table, the random
// position and the seat memory are global, so SetUp installs them and TearDown must take them down
// again.
class CommunityHandSimulation : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ResetCommunitySeatMemory();
        SetComputerPlayers(&players_);
        SetRandomHookForTesting(&SavedRandom);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetStakeLevel(3);
        table_->MakeSeats();
        // One sprite for each card, owned by the fixture and dealt again in every hand; the seats'
        // lists merely point at them.
        for (std::int32_t p = 0; p < 52; ++p) {
            sprites_[p] = new CardSprite;
            sprites_[p]->SetPicture(Deck::kFirstFace + p);
        }
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatComputer);
            table_->GetSeat(s)->Setup(1);
        }
        if (!table_->GetBoard()->GetHandList()) table_->GetBoard()->Setup(1);
    }
    void TearDown() override {
        // The lists are emptied before the sprites are deleted, so none is left holding a deleted
        // card.
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->ClearHandLists();
        table_->GetBoard()->ClearHandLists();
        table_->GetBettingRound().FreeArrays();
        // Unset before the delete, so that the global never points at a freed table.
        SetCurrentTable(nullptr);
        delete table_;
        for (CardSprite* sprite : sprites_) delete sprite;
        SetRandomHookForTesting(nullptr);
        SetComputerPlayers(nullptr);
        ResetCommunitySeatMemory();
        TableFixture::TearDown();
    }

    // Deals a hand to n seats: four hole cards each and the board, the k-th turned board card at
    // list position boardCards - k.
    void Deal(Lcg& rng, std::int32_t n, bool crissCross) {
        std::int32_t deck[52];
        for (std::int32_t i = 0; i < 52; ++i) deck[i] = i;
        // Swaps each position from the top with one at or below it. The most cards used are 8 x 4
        // + 5 = 37, so the deck cannot run out.
        for (std::int32_t i = 51; i > 0; --i) std::swap(deck[i], deck[rng.Next(i + 1)]);
        std::int32_t next = 0;
        // Goes through all eight seats, not just n, so that a seat used in the last hand is
        // emptied and sits out.
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            seat->ClearHandLists();
            const bool dealt = s < n;
            seat->SetHandState(dealt ? kHandIn : kHandSittingOut);
            seat->SetBettingPosition(dealt ? s : -1);
            if (!dealt) continue;
            // The kind comes before the cash because setting a computer kind changes the cash and
            // would undo the stack drawn below.
            seat->SetKind(kSeatComputer);
            // Seat 0 gets the tutorial character in each hand, so there is at least one seat whose
            // calls can be compared with the human's.
            const std::int32_t character = s == 0 ? table_->GetTutorialCharacter() : 1 + rng.Next(10);
            seat->SetCharacterId(character);
            seat->PickPersonality();
            seat->SetMood(static_cast<std::int16_t>(rng.Next(4)));
            // Stacks run from 20 to 519, so short and deep ones meet in one hand.
            seat->SetCash(20 + rng.Next(500));
            for (std::int32_t c = 0; c < 4; ++c) seat->GetHandList()->PushBack(sprites_[deck[next++]]);
            StartCommunitySeatHand(s);
        }
        boardCards_ = crissCross ? 5 : 4;
        PlayerSeat* board = table_->GetBoard();
        board->ClearHandLists();
        for (std::int32_t c = 0; c < boardCards_; ++c) board->GetHandList()->PushBack(sprites_[deck[next++]]);
        // The split card may be any of the four board cards; Criss Cross has none.
        if (!crissCross) table_->SetSplitCardNumber(1 + rng.Next(4));
        players_n_ = n;
    }

    // The slots the seat cannot see at t: other seats' hole cards and the board cards not turned.
    std::vector<std::pair<ObjectList*, std::int32_t>> HiddenSlots(std::int32_t seat, std::int32_t t) const {
        std::vector<std::pair<ObjectList*, std::int32_t>> slots;
        for (std::int32_t s = 0; s < players_n_; ++s) {
            if (s == seat) continue;
            for (std::int32_t c = 0; c < 4; ++c) slots.emplace_back(table_->GetSeat(s)->GetHandList(), c);
        }
        // Board cards turn from the end of the list. With four cards and t = 2, the third and
        // fourth are hidden, at positions 1 and 0.
        for (std::int32_t k = t + 1; k <= boardCards_; ++k)
            slots.emplace_back(table_->GetBoard()->GetHandList(), boardCards_ - k);
        return slots;
    }

    template <typename Call>
    Outcome Run(std::int32_t seat, std::uint32_t random, const CommunitySeatMemory& memory, Call call) {
        // Random position, memory and size class are all put back, so that runs differ only in
        // what the caller changed on the table.
        gRandomState = random;
        GetCommunitySeatMemory(seat) = memory;
        table_->GetSeat(seat)->SetBetSizeClass(0);
        Outcome o;
        call(o);
        o.sizeClass = table_->GetSeat(seat)->GetBetSizeClass();
        o.randomAfter = gRandomState;
        o.memory = GetCommunitySeatMemory(seat);
        return o;
    }

    // The call for the current seat, checked against the same call with the hidden cards moved
    // round and (for seat 0) the same call for the human seat; the state goes on as the plain call left it.
    template <typename Call>
    Outcome Checked(std::int32_t seat, std::int32_t t, Call call) {
        const std::uint32_t random = gRandomState;
        // A copy, not a reference: each Run writes to the live record, and the later runs need it
        // as it was.
        const CommunitySeatMemory memory = GetCommunitySeatMemory(seat);

        auto slots = HiddenSlots(seat, t);
        std::vector<CountedObject*> original;
        for (auto& [list, i] : slots) original.push_back(list->At(i));
        // Each slot takes the card seven places on, wrapping round: with 6 slots that is the next
        // one. There are at least four slots, since another seat is always in the deal, so the
        // division is never by zero.
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].first->SetAt(slots[i].second, original[(i + 7) % original.size()]);
        const Outcome moved = Run(seat, random, memory, call);
        // The cards go back before the next runs, which must see the true deal.
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i].first->SetAt(slots[i].second, original[i]);

        PlayerSeat* s = table_->GetSeat(seat);
        Outcome human;
        // Goes by character and not by seat number, so another seat dealt the tutorial character
        // is checked as well.
        const bool checkHuman = s->GetCharacterId() == table_->GetTutorialCharacter();
        if (checkHuman) {
            const std::int32_t character = s->GetCharacterId();
            const std::int32_t cash = s->GetCash();  // a computer seat's kind sets its cash
            s->SetKind(kSeatHuman);
            s->SetCharacterId(11);
            s->PickPersonality();
            human = Run(seat, random, memory, call);
            // The kind is restored first because it sets the cash, which is then put right; the
            // personality is picked again once the old character is back.
            s->SetKind(kSeatComputer);
            s->SetCash(cash);
            s->SetCharacterId(character);
            s->PickPersonality();
        }
        // Run last, since the random position, memory and size class it leaves are the ones the
        // hand continues with.
        const Outcome plain = Run(seat, random, memory, call);
        const auto same = [](const Outcome& a, const Outcome& b) {
            return a.action == b.action && a.declare == b.declare && a.line == b.line && a.sizeClass == b.sizeClass &&
                   a.randomAfter == b.randomAfter && SameMemory(a.memory, b.memory);
        };
        EXPECT_TRUE(same(plain, moved)) << "hidden cards changed the call of seat " << seat << " at " << t;
        EXPECT_TRUE(!checkHuman || same(plain, human)) << "the human's advice differs at " << t;
        return plain;
    }

    // One hand; the number of decisions made.
    std::int32_t PlayHand(Lcg& rng, bool crissCross) {
        // Two to eight players.
        const std::int32_t n = 2 + rng.Next(7);
        Deal(rng, n, crissCross);
        BettingRound& round = table_->GetBettingRound();
        round.FreeArrays();
        EXPECT_TRUE(round.StartHand(static_cast<std::int16_t>(n)));
        std::int32_t stacks = 0;
        // The total before any bet, compared at the end with the stacks left plus the pot.
        for (std::int32_t s = 0; s < n; ++s) stacks += table_->GetSeat(s)->GetCash();
        std::int32_t decisions = 0;
        bool over = false;
        const std::int32_t lastRound = crissCross ? 5 : 4;
        for (std::int32_t t = 0; t <= lastRound && !over; ++t) {
            round.StartBettingRound(round.FirstPlayerIn(), 3);
            while (round.IsRoundOpen()) {
                const std::int16_t position = round.GetCurrent();
                // Deal gives seat s the betting position s, so the two numbers can stand for each
                // other.
                const std::int32_t seat = position;
                table_->SetCurrentSeat(seat);
                // Read before the decision is played, because the answers change once the round
                // moves on.
                const bool canCheck = round.CanCheck();
                const bool canRaise = round.CanRaise();
                const bool mustCall = round.MustCall();
                const std::int32_t in = round.CountPlayersIn();
                const Outcome o = Checked(seat, t, [&](Outcome& out) {
                    out.action = crissCross ? DecideTableCrissCrossAction(t, n, in) : DecideTableCincinnatiAction(t, n, in);
                });
                ++decisions;
                const std::int32_t a = o.action;
                EXPECT_TRUE(a >= 0 && a <= 4) << a;
                // A failed EXPECT does not stop the test, so this return keeps a bad action from
                // indexing outside actions_.
                if (a < 0 || a > 4) return decisions;
                ++actions_[a];
                EXPECT_TRUE(canCheck || (a != ACTION_CHECK && a != ACTION_BET)) << a;
                EXPECT_TRUE(canRaise || a != ACTION_RAISE);
                EXPECT_TRUE(mustCall || a != ACTION_CALL);
                // Run sets the size class to 0, so a value of 1 or more must have been chosen by
                // this call.
                EXPECT_TRUE((a != ACTION_BET && a != ACTION_RAISE) || o.sizeClass >= 1) << a;
                PlayerSeat* s = table_->GetSeat(seat);
                const std::int32_t before = round.GetCommitted(position);
                std::int16_t next = 0;
                switch (a) {
                    case ACTION_FOLD:
                        // A fold where checking is free is played as a check and the seat stays in
                        // the hand.
                        next = canCheck ? round.Check() : round.Fold();
                        if (!canCheck) s->SetHandState(kHandFolded);
                        break;
                    case ACTION_CHECK:
                        next = round.Check();
                        break;
                    case ACTION_BET:
                        // Bets and raises are played with 1, whatever size class was chosen; the
                        // class itself is only checked above.
                        next = round.Bet(1);
                        break;
                    case ACTION_RAISE:
                        next = round.Raise(1);
                        break;
                    default:
                        next = mustCall ? round.Call() : round.Check();
                        break;
                }
                // The stack pays the growth of the seat's commitment: from 4 to 10 costs 6, and a
                // check or fold costs nothing.
                s->SetCash(s->GetCash() - (round.GetCommitted(position) - before));
                if (next == BettingRound::kOnePlayerLeft || next == BettingRound::kNobodyToAct) over = true;
                // A negative result ends this betting round; the hand goes on to the next one
                // unless over was set.
                if (next < 0) break;
            }
        }
        std::int32_t left = round.GetPot();
        std::int32_t committed = 0;
        for (std::int32_t s = 0; s < n; ++s) {
            left += table_->GetSeat(s)->GetCash();
            committed += round.GetCommitted(static_cast<std::int16_t>(s));
        }
        // No chip may appear or vanish: stacks and pot together must equal the starting total, and
        // the pot must equal the sum of the commitments.
        EXPECT_EQ(left, stacks);
        EXPECT_EQ(committed, round.GetPot());
        // Declarations are made when the betting ran its course, by the seats still in. With the
        // whole board turned, only the other seats' hole cards are hidden.
        if (crissCross && !over) {
            for (std::int32_t s = 0; s < n; ++s) {
                if (table_->GetSeat(s)->GetHandState() != kHandIn) continue;
                table_->SetCurrentSeat(s);
                const Outcome o = Checked(s, 5, [&](Outcome& out) { ChooseTableCrissCrossDeclaration(out.declare, out.line); });
                EXPECT_TRUE(o.declare >= 1 && o.declare <= 3) << o.declare;
                if (o.declare >= 1 && o.declare <= 3) ++declarations_[o.declare];
                // The line matters just for a declaration of both, where it must name one of the
                // two.
                EXPECT_TRUE(o.declare != 3 || o.line == 0 || o.line == 1) << o.line;
            }
        }
        return decisions;
    }

    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    CardSprite* sprites_[52] = {};
    std::int32_t boardCards_ = 4;
    std::int32_t players_n_ = 0;
    std::int32_t actions_[5] = {};
    // Indexed by the declaration, 1 to 3, so slot 0 stays unused.
    std::int32_t declarations_[4] = {};
};

TEST_F(CommunityHandSimulation, CincinnatiHandsPlayLegallyAndSeeOnlyTheirCards) {
    Lcg rng(20261227u);
    std::int32_t decisions = 0;
    // Stops at the first hand with a failure, so that one fault does not print a report for each
    // later hand.
    for (int hand = 0; hand < 1500 && !HasFailure(); ++hand) decisions += PlayHand(rng, false);
    EXPECT_GT(decisions, 6000);
    // Every action must turn up at least once; otherwise the legality checks could pass without
    // having met it.
    for (std::int32_t a : actions_) EXPECT_GT(a, 0);
}

TEST_F(CommunityHandSimulation, CrissCrossHandsPlayLegallyAndSeeOnlyTheirCards) {
    Lcg rng(19970101u);
    std::int32_t decisions = 0;
    for (int hand = 0; hand < 1500 && !HasFailure(); ++hand) decisions += PlayHand(rng, true);
    EXPECT_GT(decisions, 6000);
    for (std::int32_t a : actions_) EXPECT_GT(a, 0);
    // High, low and both must each be declared somewhere in the run.
    for (int d = 1; d <= 3; ++d) EXPECT_GT(declarations_[d], 0) << d;
}

}  // namespace

namespace {

// Compares the service, which reads the current table and seat, with a direct call on the same
// cards. The results must be equal, not merely close.
TEST_F(CommunityHandSimulation, ServiceEstimatesFillTheCurrentSeatsMemory) {
    Lcg rng(5u);
    Deal(rng, 4, true);
    table_->SetCurrentSeat(2);
    ComputerPlayers().EstimateCrissCrossHand(3);
    const CrissCrossEstimate e =
        EstimateCrissCrossCards(table_->GetSeat(2)->GetHandCards(), table_->GetBoard()->GetCrissCrossLine(0, 3),
                                table_->GetBoard()->GetCrissCrossLine(1, 3), 3);
    EXPECT_EQ(GetCommunitySeatMemory(2).highChance, e.highChance);
    // In Criss Cross the memory's splitChance field holds the low chance.
    EXPECT_EQ(GetCommunitySeatMemory(2).splitChance, e.lowChance);
    EXPECT_EQ(GetCommunitySeatMemory(2).drawChance, e.drawChance);
    // A seat that was not current keeps its empty chances, so the service wrote to seat 2 and not
    // to seat 1.
    EXPECT_EQ(GetCommunitySeatMemory(1).highChance, 0.0);

    Deal(rng, 4, false);
    table_->SetCurrentSeat(1);
    ComputerPlayers().EstimateCincinnatiHand(2);
    // Built from the table's own split card, because the direct estimate takes the card as an
    // argument while the service is given just the count of turned cards.
    SplitCard split;
    split.number = table_->GetSplitCardNumber();
    split.suit = table_->GetSplitCardSuit();
    split.high = table_->IsSplitCardHigh() != 0;
    const CincinnatiEstimate c =
        EstimateCincinnatiCards(table_->GetSeat(1)->GetHandCards(), table_->GetBoard()->GetTurnedBoardCards(2), 2, split);
    EXPECT_EQ(GetCommunitySeatMemory(1).highChance, c.highChance);
    EXPECT_EQ(GetCommunitySeatMemory(1).splitChance, c.splitChance);
}

}  // namespace
