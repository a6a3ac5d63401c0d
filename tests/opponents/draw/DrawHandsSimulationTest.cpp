// Thousands of seconds of draw play in process: the real computer players at random tables of
// the five draw games, short stacks among them, a tutorial human who takes the advice. Each
// hand must end with the money and the cards where they belong and every decision legal; the
// timid profile must fold more and bet less than the loose one.
#include <map>

#include "opponents/OpponentPlayers.h"
#include "poker/draw/DrawTableHelpers.h"
#include "tests/poker/draw/DrawScriptSupport.h"

namespace {

// Tally for one combination of game type, character and stage. Bets include raises.
struct Counts {
    std::int32_t decisions = 0, folds = 0, bets = 0;
};

// The program's computer players with characters that cue at once, every decision checked.
class CheckedPlayers : public OpponentPlayers {
public:
    // The new character is handed over as a raw pointer; nothing in this class keeps or deletes
    // it.
    TableCharacter* MakeTableCharacter(std::int32_t seat, std::int32_t id) override {
        return new StandInTableCharacter(seat, id);
    }
    // Judges an action the base class has chosen while the round still stands as it did for the
    // decision, then returns it unchanged so play goes on. It uses EXPECT because the ASSERT
    // macros need a function returning void.
    BetAction Check(BetAction a, std::int32_t beforeDraw) {
        const PokerTable* table = CurrentTable();
        // The cast only serves to reach GetBettingRound from a const table; the round is bound as
        // const and just read.
        const BettingRound& round = const_cast<PokerTable*>(table)->GetBettingRound();
        PlayerSeat* seat = table->GetSeat(table->GetCurrentSeat());
        EXPECT_TRUE(a >= ACTION_FOLD && a <= ACTION_RAISE) << a;
        EXPECT_TRUE(a != ACTION_BET || round.CanCheck()) << "a bet facing a bet";
        EXPECT_TRUE(a != ACTION_RAISE || round.CanRaise()) << "a raise where none is left";
        EXPECT_TRUE(a != ACTION_FOLD || !round.CanCheck()) << "a fold when checking is free";
        if (a == ACTION_BET || a == ACTION_RAISE) {
            EXPECT_GE(seat->GetBetSizeClass(), 1);
            EXPECT_LE(seat->GetBetSizeClass(), 4);
        }
        // Human seats are checked for legality but not counted, so their decisions can't shift a
        // profile's rates.
        if (seat->GetKind() == kSeatComputer) {
            Counts& c = counts[{table->GetHiLoMode(), seat->GetCharacterId(), beforeDraw}];
            ++c.decisions;
            c.folds += a == ACTION_FOLD;
            c.bets += a == ACTION_BET || a == ACTION_RAISE;
        }
        return a;
    }
    BetAction DecideDrawAction(std::int32_t beforeDraw, std::int32_t dealt, std::int32_t in, std::int32_t m) override {
        return Check(OpponentPlayers::DecideDrawAction(beforeDraw, dealt, in, m), beforeDraw);
    }
    BetAction DecideLowballAction(std::int32_t beforeDraw, std::int32_t dealt, std::int32_t in) override {
        return Check(OpponentPlayers::DecideLowballAction(beforeDraw, dealt, in), beforeDraw);
    }
    // (Lowball, character, before the draw)
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, Counts> counts;
};

class DrawSimulationTest : public drawtest::DrawScriptTest {
protected:
    // The base fixture's table is replaced after TutorialMode is stored, so the constructor and
    // SetUpTable both run with the mode on. The new table becomes current before its setup.
    void SetUp() override {
        DrawScriptTest::SetUp();
        SetComputerPlayers(&checked_);
        // A tutorial table: the human's panels light the advice, which the human takes.
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        delete table_;
        app_.Memory().PutInt("TutorialMode", 1);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatEmpty);
            table_->GetSeat(s)->SetHandState(kHandSittingOut);
        }
    }
    // Gives 0 to n - 1, so n must not be 0. The state wraps at 32 bits, and the lowest eight bits
    // are dropped because they repeat with short periods in a generator of this kind. The fixed
    // seed gives the same sequence on each run.
    std::uint32_t Next(std::uint32_t n) {
        seed_ = seed_ * 1664525u + 1013904223u;
        return (seed_ >> 8) % n;
    }
    CheckedPlayers checked_;
    std::uint32_t seed_ = 1997;
};

TEST_F(DrawSimulationTest, RandomTablesOfEveryDrawGamePlayLegallyToTheEnd) {
    const std::int32_t games[] = {5, 6, 12, 13, 14};
    const std::int32_t stacks[] = {1, 8, 30, 120, 1000};
    for (std::int32_t n = 0; n < 120; ++n) {
        SCOPED_TRACE(n);
        // Clears the previous round's players, since the next table may seat fewer.
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        // The second argument comes out as 1, 3 or 5, and the line below seats two to eight
        // players.
        Game(games[Next(5)], 1 + 2 * static_cast<std::int32_t>(Next(3)));
        const std::int32_t players = 2 + static_cast<std::int32_t>(Next(7));
        for (std::int32_t s = 0; s < players; ++s)
            Seat(s, s == 0 && Next(2) ? kSeatHuman : kSeatComputer, stacks[Next(5)], 1 + static_cast<std::int32_t>(Next(10)));
        Button(static_cast<std::int32_t>(Next(players)));
        bool openedBelowJacks = false;
        // The callback looks at the table during the hand and records in the outer flag if a seat
        // that opened and hasn't folded is below jacks. The flag is only ever set, so a single
        // sighting survives until the check after the hand.
        ASSERT_TRUE(PlayHand([&](DrawHandScript* hand) {
            if (hand->GetState() != 14 || !table_->GetOpenersRule()) return;
            for (std::int32_t s = 0; s < 8; ++s) {
                const PlayerSeat* seat = table_->GetSeat(s);
                if (seat->GetOpenedFlag() && seat->GetHandState() != kHandFolded && drawtable::BelowJacks(*seat))
                    openedBelowJacks = true;
            }
        }));
        EXPECT_FALSE(openedBelowJacks);
        EXPECT_LE(table_->GetSeat(0)->GetDrawCount(), 3);
        // The script keeps its own number of players in, which must still agree with the betting
        // round after the hand.
        EXPECT_EQ(CurrentDrawHand().playersIn, table_->GetBettingRound().CountPlayersIn());
    }
}

// Two seats of each character alternate and the button moves round, so neither profile gains from
// position. Equal deep stacks keep shortage of money out of the comparison.
TEST_F(DrawSimulationTest, TheTimidProfileFoldsMoreAndBetsLessThanTheLooseOne) {
    // Character 3 plays profile 6, character 6 profile 3.
    for (std::int32_t game : {12, 13}) {
        for (std::int32_t n = 0; n < 150; ++n) {
            for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
            Game(game);
            const std::int32_t characters[4] = {3, 6, 3, 6};
            for (std::int32_t s = 0; s < 4; ++s) Seat(s, kSeatComputer, 1000, characters[s]);
            Button(n % 4);
            ASSERT_TRUE(PlayHand());
        }
        // Game 13 is tallied under hi-lo mode 1 and game 12 under 0, so the two games don't mix in
        // the counts.
        const std::int32_t low = game == 13 ? 1 : 0;
        const Counts timid = checked_.counts[{low, 3, 1}];
        const Counts loose = checked_.counts[{low, 6, 1}];
        // Looking up a missing key creates a zero tally, so this guards the divisions below.
        ASSERT_GT(timid.decisions, 0);
        ASSERT_GT(loose.decisions, 0);
        // Shares are compared, not totals, because the two profiles make different numbers of
        // decisions.
        EXPECT_GT(static_cast<double>(timid.folds) / timid.decisions, static_cast<double>(loose.folds) / loose.decisions)
            << game;
        EXPECT_LT(static_cast<double>(timid.bets) / timid.decisions, static_cast<double>(loose.bets) / loose.decisions)
            << game;
    }
}

}  // namespace
