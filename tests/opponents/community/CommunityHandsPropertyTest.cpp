// Thousands of community-card hands through the real deal and hand scripts with the program's
// computer players: the five games, casino and home, 2-8 seats with short stacks among them,
// some with a tutorial human who always takes the lit advice. Every hand must end within its
// tick bound with the money where it belongs, no card dealt twice, every move legal and the
// highlighted answer the one the advice named.
#include <algorithm>

#include "engine/window/DirtyRects.h"
#include "opponents/OpponentPlayers.h"
#include "tests/poker/community/CommunityScriptSupport.h"

namespace {

// The program's computer players with characters that cue at once, every decision checked.
class CheckedPlayers : public OpponentPlayers {
public:
    TableCharacter* MakeTableCharacter(std::int32_t seat, std::int32_t id) override {
        return new StandInTableCharacter(seat, id);
    }
    BetAction Check(BetAction a) {
        const PokerTable* table = CurrentTable();
        const BettingRound& round = const_cast<PokerTable*>(table)->GetBettingRound();
        const PlayerSeat* seat = table->GetSeat(table->GetCurrentSeat());
        ++decisions;
        EXPECT_TRUE(a >= ACTION_FOLD && a <= ACTION_RAISE) << a;
        EXPECT_TRUE(a != ACTION_BET || round.CanCheck()) << "a bet facing a bet";
        EXPECT_TRUE(a != ACTION_CHECK || round.CanCheck()) << "a check facing a bet";
        EXPECT_TRUE(a != ACTION_CALL || round.MustCall()) << "a call with nothing to call";
        EXPECT_TRUE(a != ACTION_RAISE || (round.MustCall() && round.CanRaise())) << "a raise where none is left";
        EXPECT_EQ(seat->GetHandState(), kHandIn) << "a decision of a seat out of the hand";
        if (seat->GetKind() == kSeatHuman) {
            advice = a;
            ++advised;
        }
        return a;
    }
    BetAction DecideHoldemAction(std::int32_t b, std::int32_t n, std::int32_t in) override {
        return Check(OpponentPlayers::DecideHoldemAction(b, n, in));
    }
    BetAction DecideOmahaAction(std::int32_t b, std::int32_t n, std::int32_t in) override {
        return Check(OpponentPlayers::DecideOmahaAction(b, n, in));
    }
    BetAction DecideOmahaHiLoAction(std::int32_t b, std::int32_t n, std::int32_t in) override {
        return Check(OpponentPlayers::DecideOmahaHiLoAction(b, n, in));
    }
    BetAction DecideCincinnatiAction(std::int32_t b, std::int32_t n, std::int32_t in) override {
        return Check(OpponentPlayers::DecideCincinnatiAction(b, n, in));
    }
    BetAction DecideCrissCrossAction(std::int32_t b, std::int32_t n, std::int32_t in) override {
        return Check(OpponentPlayers::DecideCrissCrossAction(b, n, in));
    }
    void ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) override {
        OpponentPlayers::ChooseCrissCrossDeclaration(declaration, bothLine);
        EXPECT_TRUE(declaration >= 1 && declaration <= 3) << declaration;
        EXPECT_TRUE(bothLine == 0 || bothLine == 1) << bothLine;
    }
    BetAction advice = ACTION_NONE;
    std::int32_t decisions = 0, advised = 0;
};

// The tutorial human: answers what the panel lights, bets the amount offered.
class AutopilotScreens : public commtest::PanelScreens {
public:
    CheckedPlayers* players = nullptr;
    std::int32_t opens = 0;
    bool OpenActionPanel(std::int32_t amount, std::int32_t opened, std::int32_t lock, std::int32_t highlighted) override {
        ++opens;
        const BetAction a = players->advice;
        const std::int32_t expected = a == ACTION_CHECK || a == ACTION_CALL ? 1
                                      : a == ACTION_BET || a == ACTION_RAISE ? 2
                                      : a == ACTION_FOLD                     ? 3
                                                                             : 0;
        EXPECT_EQ(highlighted, expected) << "advice " << a;
        actions.push_back(highlighted ? highlighted : 1);
        return PanelScreens::OpenActionPanel(amount, opened, lock, highlighted);
    }
    bool OpenBetPanel(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initial) override {
        EXPECT_LE(minimum, maximum);
        if (initial > 0) {
            EXPECT_GE(initial, minimum);
            EXPECT_LE(initial, maximum);
        }
        betAmounts.push_back(initial > 0 ? initial : minimum);
        return PanelScreens::OpenBetPanel(cash, minimum, maximum, initial);
    }
};

class CommunityHandsProperty : public commtest::TutorialCommunityTest {
protected:
    void SetUp() override {
        TutorialCommunityTest::SetUp();
        SetComputerPlayers(&checked_);
        autopilot_.players = &checked_;
        SetTableScreens(&autopilot_);
    }
    void TearDown() override {
        SetTableScreens(&panels_);
        TutorialCommunityTest::TearDown();
    }
    // What a paint would take away.
    void AfterPass() override { DeleteDirtyRects(window_.DirtyList()); }
    std::uint32_t Next(std::uint32_t n) {
        seed_ = seed_ * 1664525u + 1013904223u;
        return (seed_ >> 8) % n;
    }
    CheckedPlayers checked_;
    AutopilotScreens autopilot_;
    std::uint32_t seed_ = 2113;
};

TEST_F(CommunityHandsProperty, RandomTablesOfEveryCommunityGamePlayLegallyToTheEnd) {
    // Casino and home Hold'em, Omaha, Omaha Hi-Lo; Cincinnati; Criss Cross.
    const std::int32_t games[] = {0, 1, 2, 7, 8, 9, 20, 21};
    const std::int32_t stacks[] = {1, 3, 12, 40, 150, 1000};
    // The longest of these hands takes under 2,000 ticks at CardSpeed 0; three times that is a stall.
    constexpr std::int32_t kTickBound = 6000;
    std::int32_t humanHands = 0, longest = 0;
    for (std::int32_t n = 0; n < 1000; ++n) {
        SCOPED_TRACE(n);
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        const std::int32_t game = games[Next(8)];
        Game(game, 1 + static_cast<std::int32_t>(Next(5)));
        const std::int32_t players = 2 + static_cast<std::int32_t>(Next(7));
        const bool human = Next(3) == 0;
        humanHands += human;
        for (std::int32_t s = 0; s < players; ++s)
            Seat(s, human && s == 0 ? kSeatHuman : kSeatComputer, stacks[Next(6)] * table_->GetBetUnit());
        Button(static_cast<std::int32_t>(Next(players)));
        checked_.advice = ACTION_NONE;
        const std::int32_t start = tick_;
        ASSERT_TRUE(PlayHand(nullptr, 20000)) << "game " << game;
        const std::int32_t length = tick_ - start;
        longest = std::max(longest, length);
        ASSERT_LE(length, kTickBound) << "game " << game;
    }
    EXPECT_GT(humanHands, 250);
    EXPECT_GT(checked_.advised, 250);
    EXPECT_EQ(autopilot_.opens, checked_.advised);
    RecordProperty("longest_hand_ticks", longest);
}

}  // namespace
