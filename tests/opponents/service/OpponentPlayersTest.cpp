/*
 * Tests OpponentPlayers as the registered computer-player service, with real seats and a real
 * table. The fixture registers the service first, so that setting up a seat loads a personality
 * through it. What a seat notes then goes into its own opponent record, in the section for the
 * table's current variant. The decision and analysis tests compare service calls with direct calls
 * to the functions beneath, so they prove the wiring and not the quality of play. Where draws
 * matter, the same script is replayed for each side.
 */
#include "opponents/OpponentPlayers.h"

#include <cstring>

#include "opponents/analysis/HoldemStartClass.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "opponents/community/OmahaFutures.h"
#include "opponents/draw/TableDrawDecisions.h"
#include "opponents/model/PlayerBlock.h"
#include "opponents/model/SeatOpponentModel.h"
#include "opponents/personality/ProfileTables.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/poker/cards/HandText.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Owns the table and the seats that MakeSeat returns, so a test must not delete them itself.
class OpponentPlayersTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Registered before a seat can be made, because seat setup gets its personality from the
        // service.
        SetComputerPlayers(&players_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetStakeLevel(3);
    }
    void TearDown() override {
        for (PlayerSeat* seat : seats_) delete seat;
        delete table_;
        // players_ is a member and ends with the fixture, so it is unregistered while it still
        // exists.
        SetComputerPlayers(nullptr);
        TableFixture::TearDown();
    }
    PlayerSeat* MakeSeat(std::int32_t number, std::int32_t characterId, std::int32_t kind = kSeatComputer) {
        auto* seat = new PlayerSeat;
        seat->SetSeatNumber(number);
        seat->SetCharacterId(characterId);
        seat->SetKind(kind);
        // Setup has to come last: the profile it loads depends on the character id and the kind
        // set above.
        seat->Setup(0);
        seats_.push_back(seat);
        return seat;
    }
    static std::int16_t Stored(StrategyGroup group, int index, int profile) {
        return GetProfileTable(group).values[index][profile - 1];
    }

    OpponentPlayers players_;
    PokerTable* table_ = nullptr;
    std::vector<PlayerSeat*> seats_;
};

TEST_F(OpponentPlayersTest, SetUpPicksTheCharactersPersonality) {
    PlayerSeat* seat = MakeSeat(2, 2);  // character 2 plays profile 7
    for (int i = 0; i < kDrawParamCount; ++i) EXPECT_EQ(seat->GetStrategy().draw[i], Stored(StrategyGroup::kDraw, i, 7));
    EXPECT_EQ(seat->GetStrategy().crissCross[23], Stored(StrategyGroup::kCrissCross, 23, 7));
    // The human takes the tutorial character's profile (the table's default character 5: profile 1).
    PlayerSeat* human = MakeSeat(5, 11, kSeatHuman);
    EXPECT_EQ(human->GetStrategy().holdem[0], Stored(StrategyGroup::kHoldem, 0, 1));

    // The client draws a profile per seat and loads every group with it.
    OpponentPlayers client(OpponentPlayers::ProfileChoice::kAtRandom);
    ScriptedRandom random({3});
    // A single draw of 3 gives profile 4 to the whole seat. Passing profile 0 to the loaders of
    // single groups is different, since there each load draws its own.
    client.PickPersonality(*seat);
    EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(seat->GetStrategy().betSizing[3], Stored(StrategyGroup::kBetSizing, 3, 4));
    EXPECT_EQ(seat->GetStrategy().lowball[93], Stored(StrategyGroup::kLowball, 93, 4));
}

TEST_F(OpponentPlayersTest, MoodAndBetSizeThroughTheSeat) {
    PlayerSeat* seat = MakeSeat(1, 6);
    seat->SetMood(3);
    seat->UpdateMood();
    EXPECT_EQ(seat->GetMood(), 0);  // no tournament
    seat->SetBetSizeClass(4);
    // Class 4 goes straight to the upper limit. In class 1 below, a drawn 0 lands in the first
    // share and gives the lower limit of 25.
    EXPECT_EQ(seat->ChooseBetSize(25, 250), 250);
    seat->SetBetSizeClass(1);
    ScriptedRandom random({0});
    EXPECT_EQ(seat->ChooseBetSize(25, 250), 25);  // profile 3's minimum share of class 1 is 2
    // Profile 1 has 5 here, so the 8 shows that the seat reads its own character's numbers.
    EXPECT_EQ(StrategyOf(*seat).GetHoldemRaiseTrials(), 8);
}

TEST_F(OpponentPlayersTest, TheOpponentModelCountsInThePlayedGamesSection) {
    PlayerSeat* observer = MakeSeat(0, 5);
    // The variant on the table selects the section that later notes are counted in, so it must be
    // set before them.
    table_->SetVariant(13);  // Lowball, home
    observer->NoteDeal(4, 5);
    observer->NoteUncontested(4, 5);
    table_->SetVariant(7);  // Texas Hold'em, home
    observer->NoteDeal(4, 5);
    observer->NoteFlop(4, 5);
    observer->NoteShowdown(4, 5, 6);
    table_->SetVariant(22);  // Pass the Trash
    observer->NoteDeal(3, 2);

    // The block is read again after the swap and the forget below and must show their effect, so
    // it has to look into the observer's record and not hold a snapshot.
    const PlayerBlock block(observer->GetOpponentRecord());
    EXPECT_EQ(block.GetDealt(OpponentFamily::kLowball, 4, 5), 1);
    EXPECT_EQ(block.GetDealt(OpponentFamily::kDraw, 4, 5), 0);
    // The last argument is grouped, not kept number by number: a hand noted with 5 is found here
    // under 6, the flop noted with 5 under 4, and the Pass the Trash deal noted with 2 under 3.
    EXPECT_EQ(block.GetUncontested(OpponentFamily::kLowball, 4, 6), 1);
    EXPECT_EQ(block.GetFlops(OpponentFamily::kHoldem, 4, 4), 1);
    EXPECT_EQ(block.GetStartClassCount(4, 6, 5), 1);
    EXPECT_EQ(block.GetDealt(OpponentFamily::kPassTrash, 3, 3), 1);

    // Lowball's estimate reads its own counts: one hand dealt, one won.
    const double prior = 30 * 0.01 / 5;
    // The prior counts as one full observation and the single hand as 1/25 of one: (0.06 + 0.04) /
    // 1.04 is about 0.096. Draw has no hands noted, so its estimate stays at the prior of 0.06.
    EXPECT_DOUBLE_EQ(EstimateLowballOpponent(*observer, 4, 5), (prior + 1.0 / 25) / (1.0 / 25 + 1));
    EXPECT_DOUBLE_EQ(EstimateDrawOpponent(*observer, 4, 5), prior);
    // Seat 4 has shown class 6 once and seat 5 has shown nothing, so that one showdown must lift
    // the estimate.
    EXPECT_GT(EstimateHoldemStartClass(*observer, 4, 6, 5), EstimateHoldemStartClass(*observer, 5, 6, 5));

    // The swap moves the counts both ways: seat 6 receives the Lowball deal and seat 4 takes over
    // seat 6's empty count.
    observer->SwapOpponentSeats(4, 6);
    EXPECT_EQ(block.GetDealt(OpponentFamily::kLowball, 6, 5), 1);
    EXPECT_EQ(block.GetDealt(OpponentFamily::kLowball, 4, 5), 0);
    // Forgetting covers more than the current variant's section: the table is on Pass the Trash,
    // yet the Lowball and Hold'em counts go too.
    players_.ForgetSeat(*observer, 6);
    EXPECT_EQ(block.GetDealt(OpponentFamily::kLowball, 6, 5), 0);
    EXPECT_EQ(block.GetFlops(OpponentFamily::kHoldem, 6, 5), 0);
}

TEST_F(OpponentPlayersTest, ARestoredRecordIsHeldToWhatCountingReaches) {
    PlayerSeat* seat = MakeSeat(3, 1);
    std::uint8_t saved[PlayerBlock::kSize];
    std::memset(saved, 0xFF, sizeof saved);
    // With all bits set, the stored counts exceed what counting can reach, so the restore has to
    // cut each one to its own limit, such as 12287 for deals and 80 for showdowns.
    seat->SetOpponentRecord(saved);
    const PlayerBlock block(seat->GetOpponentRecord());
    EXPECT_EQ(block.GetDealt(OpponentFamily::kCincinnati, 7, 8), 12287);
    EXPECT_EQ(block.GetShowdowns(OpponentFamily::kCincinnati, 7, 8), 80);
    std::uint8_t out[PlayerBlock::kSize];
    seat->CopyOpponentRecord(out);
    // FF 2F, low byte first, is 0x2FFF = 12287, so the copy taken out holds the limited count and
    // not the bytes that were put in.
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0x2F);
}

TEST_F(OpponentPlayersTest, StudCountsThroughTheService) {
    CardSet seat;
    // The high digit of a card byte is the suit, 1 to 4, and the low digit the rank counted from
    // 0, so C is an ace and B a king.
    for (std::uint8_t c : {0x4C, 0x3C, 0x25}) seat.Add(Card(c));
    CardSet up;
    up.Add(Card(0x1B));
    CardSet unseen;
    for (std::uint8_t suit = 0x10; suit <= 0x40; suit += 0x10) {
        for (std::uint8_t r = 0; r < 13; ++r) {
            const Card c(static_cast<std::uint8_t>(suit + r));
            if (!seat.Contains(c) && !up.Contains(c)) unseen.Add(c);
        }
    }
    std::int32_t counts[10];
    players_.CountStudCompletions(seat, unseen, counts);
    std::int32_t sum = 0;
    for (std::int32_t c : counts) sum += c;
    // Four known cards leave 48 unseen, and three cards need two more to make five, so there are
    // 1128 completions and each must fall into exactly one of the ten counts.
    EXPECT_EQ(sum, 48 * 47 / 2);
    std::int32_t beats, ties, loses;
    players_.CountStudShowdowns(seat, unseen, up, 2, beats, ties, loses);
    EXPECT_EQ(beats + ties + loses, 48 * 47 / 2);
    EXPECT_GT(loses, beats);  // a pair of aces against a king and two cards
    EXPECT_EQ(players_.HighSpadeValue(seat).GetRank().Value(), 1);
    EXPECT_DOUBLE_EQ(players_.HoldemStartClassFrequency(6), 66 / 1326.0);
}

// The hand scripts reach the draw and Lowball deciders through the registered service: the same
// answers and draws as the table's own deciders from the same script, never the stand-in's.
TEST_F(OpponentPlayersTest, DrawDecisionsThroughTheService) {
    for (int s = 0; s < 3; ++s) MakeSeat(s, s + 1);
    BettingRound& round = table_->GetBettingRound();
    ASSERT_TRUE(round.StartHand(3));
    round.StartBettingRound(0, 3);
    table_->SetCurrentSeat(0);
    // Seat 1 now faces a bet, which is why check and bet are ruled out as its answers below.
    round.Bet(5);
    table_->SetCurrentSeat(1);
    ScriptedRandom random;
    for (int i = 0; i < 12; ++i) {
        std::vector<std::int32_t> script;
        // Only the parity of i + k counts, so a script alternates 0 and 1, beginning with 0 for
        // even i and with 1 for odd i.
        for (int k = 0; k < 40; ++k) script.push_back((i * 7 + k * 3) % 2);
        random.Script(script);
        const BetAction viaService = ComputerPlayers().DecideDrawAction(1, 3, 3, 1);
        const std::vector<std::int32_t> asked = random.Asked();
        // Without this rewind the direct call would go on where the service call stopped and could
        // decide differently.
        random.Script(script);
        EXPECT_EQ(viaService, DecideTableDrawAction(1, 3, 3, 1));
        EXPECT_EQ(random.Asked(), asked);
        EXPECT_NE(viaService, ACTION_CHECK);
        EXPECT_NE(viaService, ACTION_BET);
        random.Script(script);
        const BetAction lowball = ComputerPlayers().DecideLowballAction(1, 3, 3);
        random.Script(script);
        EXPECT_EQ(lowball, DecideTableLowballAction(1, 3, 3));
    }
    // Both arrays start with the same filler, so a slot that one side writes and the other leaves
    // alone shows up as a difference. The Lowball half reuses them without a reset, which works as
    // long as the draw half left them equal.
    std::int32_t viaService[5] = {7, 7, 7, 7, 7}, direct[5] = {7, 7, 7, 7, 7};
    random.Script({1, 0, 1, 0});
    ComputerPlayers().ChooseDrawDiscards(viaService, 3);
    random.Script({1, 0, 1, 0});
    ChooseTableDrawDiscards(direct, 3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(viaService[k], direct[k]);
    random.Script({0, 1, 0, 1});
    ComputerPlayers().ChooseLowballDiscards(viaService, 3);
    random.Script({0, 1, 0, 1});
    ChooseTableLowballDiscards(direct, 3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(viaService[k], direct[k]);
    round.FreeArrays();
}

// The community-card analysis through the service gives what the analysis gives, each array in
// the service's order (Hi-Lo: the four low counts first); the deal's mark reaches the memory.
TEST_F(OpponentPlayersTest, CommunityAnalysisThroughTheService) {
    const CardSet two = handtext::SetOf("Ah Kh");
    const CardSet four = handtext::SetOf("Ah 2h 3c Kd");
    const CardSet board = handtext::SetOf("4h 5h 9s Jc");
    ComputerPlayersService& service = ComputerPlayers();
    EXPECT_EQ(service.ClassifyHoldemStart(two), ClassifyHoldemStart(two));
    std::int32_t b, t, l, b2, t2, l2;
    service.CountHoldemShowdowns(two, board, b, t, l, 3);
    CountHoldemMatchups(two, board, b2, t2, l2, 3);
    EXPECT_EQ(std::vector<std::int32_t>({b, t, l}), std::vector<std::int32_t>({b2, t2, l2}));
    service.CountOmahaShowdowns(four, board, b, t, l, 0);
    CountOmahaMatchups(four, board, b2, t2, l2, false);
    EXPECT_EQ(std::vector<std::int32_t>({b, t, l}), std::vector<std::int32_t>({b2, t2, l2}));
    std::int32_t rated[12];
    std::int16_t facts[kOmahaHiLoStartFacts];
    service.RateOmahaHiLoStart(four, rated);
    AnalyseOmahaHiLoStart(four, facts);
    for (int i = 0; i < kOmahaHiLoStartFacts; ++i) EXPECT_EQ(rated[i], facts[i]) << i;
    // counts holds the two result arrays end to end, so high[0] is found at
    // counts[kOmahaLowFutures].
    std::int32_t counts[19], low[kOmahaLowFutures], high[kOmahaHighFutures];
    service.AnalyseOmahaHiLoBoard(four, board, counts);
    CountOmahaHiLoFutures(four, board, low, high);
    for (int i = 0; i < kOmahaLowFutures; ++i) EXPECT_EQ(counts[i], low[i]) << i;
    for (int i = 0; i < kOmahaHighFutures; ++i) EXPECT_EQ(counts[kOmahaLowFutures + i], high[i]) << i;
    HandValue v;
    // Default HandOptions must stand for the same choices as the four true and three false flags
    // of the direct call. v merely receives the hand value and is not compared.
    EXPECT_EQ(service.EvaluateOmahaHand(four, board, HandOptions{}),
              EvaluateOmahaHand(four, v, board, true, true, true, true, false, false, false));
    // Set to something other than -1 first, so that the check below can pass only if the service
    // call really resets this seat's memory.
    GetCommunitySeatMemory(4).lastBoardCount = 5;
    service.StartCommunitySeatHand(4);
    EXPECT_EQ(GetCommunitySeatMemory(4).lastBoardCount, -1);
}

}  // namespace
