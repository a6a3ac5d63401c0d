// The fixture of the community script tests: a live table with seats of chosen kinds and cash,
// computer players whose decisions a test scripts (Omaha hands evaluated by brute force), table
// screens that answer the action, bet and declare panels from queues, characters that cue at
// once (CardSpeed 0), and a driver that runs a deal and its hand pass by pass while checking
// that no money goes astray and no card is dealt twice.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/objects/CardSprite.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityScripts.h"
#include "poker/players/StandInComputerPlayers.h"
#include "tests/poker/table/TableTestSupport.h"

namespace commtest {

// Runs community deals and hands without a player or real time. A test calls Game, Seat and
// Button, perhaps StackHand, fills the answers in players_ and panels_, and then calls PlayHand.
// That runs Deal first and then hangs the hand script under the same parent, while Step moves the
// clock to the innermost script's wake tick and updates the room. The scripts call back into the
// two fakes, which record what they were asked and answer at once. The cash total taken before the
// deal is the yardstick for the later money checks.
struct Decision {
    std::int32_t seat;
    std::int32_t boardCount;
    BetAction action;
};

class ScriptedPlayers : public StandInComputerPlayers {
public:
    // May stay empty; each decision is then CheckOrCall.
    std::function<BetAction(std::int32_t seat, std::int32_t boardCount)> decide;
    std::vector<Decision> decisions;
    // Given to every computer seat that has to declare, so seats cannot differ unless the test
    // changes these between calls.
    std::int32_t declaration = 1, bothLine = 0;
    // These count calls, not hands: a hand in which several seats take note raises a counter
    // several times.
    std::int32_t deals = 0, flops = 0, showdowns = 0, uncontested = 0, seatHands = 0;

    // The seat is read from the table, so the script must have made the deciding seat current
    // before it asks. The decision is recorded after the callback returns, so decisions does not
    // yet hold the current one while decide runs.
    BetAction Decide(std::int32_t boardCount) {
        const std::int32_t seat = CurrentTable()->GetCurrentSeat();
        const BetAction a = decide ? decide(seat, boardCount) : CheckOrCall();
        decisions.push_back({seat, boardCount, a});
        return a;
    }
    // All five games end in Decide with the board count; the other two arguments are dropped, so a
    // scripted decision cannot depend on them.
    BetAction DecideHoldemAction(std::int32_t b, std::int32_t, std::int32_t) override { return Decide(b); }
    BetAction DecideOmahaAction(std::int32_t b, std::int32_t, std::int32_t) override { return Decide(b); }
    BetAction DecideOmahaHiLoAction(std::int32_t b, std::int32_t, std::int32_t) override { return Decide(b); }
    BetAction DecideCincinnatiAction(std::int32_t b, std::int32_t, std::int32_t) override { return Decide(b); }
    BetAction DecideCrissCrossAction(std::int32_t b, std::int32_t, std::int32_t) override { return Decide(b); }
    void ChooseCrissCrossDeclaration(std::int32_t& d, std::int32_t& line) override {
        d = declaration;
        line = bothLine;
    }
    void StartCommunitySeatHand(std::int32_t) override { ++seatHands; }
    void NoteDeal(PlayerSeat&, std::int32_t, std::int32_t) override { ++deals; }
    void NoteFlop(PlayerSeat&, std::int32_t, std::int32_t) override { ++flops; }
    void NoteUncontested(PlayerSeat&, std::int32_t, std::int32_t) override { ++uncontested; }
    void NoteShowdown(PlayerSeat&, std::int32_t, std::int32_t, std::int32_t) override { ++showdowns; }

    // Two of the hole cards and three of the board, every way.
    HandValue EvaluateOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& o) override {
        // The search needs somewhere to put its five cards, though this caller wants the value
        // alone. PickOmahaHand uses the same search, so its cards always belong to the value given
        // here.
        CardSet best;
        return Omaha(hole, board, o, best);
    }
    // With fewer than two hole cards or three board cards no five can be formed, and out keeps
    // what it held.
    void PickOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& o, CardSet& out) override {
        Omaha(hole, board, o, out);
    }
    // Ace low 1 ... king 13, ace high 14; a lower value is the better card; pair rank 2 fails.
    HandValue SuitCardValue(const CardSet& cards, CardSuit suit, std::int32_t high) override {
        // Real values run from 1 to 13, so -1 can mark that no card of the suit has turned up.
        std::int32_t best = -1;
        for (int i = 0; i < cards.GetCount(); ++i) {
            const Card c = cards[i];
            if (!(c.GetSuit() == suit)) continue;
            const std::int32_t r = c.GetRankIndex().Value() + 2;  // 2..14
            // For high, ace 14 becomes 1, king 13 becomes 2 and two becomes 13. For low, the ace
            // becomes 1 and the others keep their rank, so the smallest v wins either way.
            const std::int32_t v = high ? 15 - r : (r == 14 ? 1 : r);
            if (best < 0 || v < best) best = v;
        }
        HandValue value;
        if (best < 0)
            value.Set(kCategoryPair, CardRank(2));
        else
            value.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(best & 15)));
        return value;
    }

private:
    // Four hole cards and five on the board give 6 pairs times 10 triples, so 60 hands are
    // evaluated. The inner indexes start past the outer ones, which visits each combination once.
    static HandValue Omaha(const CardSet& hole, const CardSet& board, const HandOptions& o, CardSet& bestFive) {
        HandValue best;
        // Makes the first five win without a comparison, so the default value of best never
        // competes.
        bool any = false;
        for (int a = 0; a < hole.GetCount(); ++a)
            for (int b = a + 1; b < hole.GetCount(); ++b)
                for (int x = 0; x < board.GetCount(); ++x)
                    for (int y = x + 1; y < board.GetCount(); ++y)
                        for (int z = y + 1; z < board.GetCount(); ++z) {
                            CardSet five;
                            for (Card c : {hole[a], hole[b], board[x], board[y], board[z]}) five.Add(c);
                            HandValue v;
                            five.EvaluateHand(v, o.high, o.acesHigh, o.acesLow, o.straightsAndFlushes, false, false,
                                              false);
                            // The comparison is strict: among equal hands the first one found
                            // stays.
                            if (!any || (o.high ? v.IsGreater(best) : v.IsLess(best))) {
                                best = v;
                                bestFive = five;
                                any = true;
                            }
                        }
        return best;
    }
};

struct ActionOpen {
    std::int32_t amount, opened, highlighted;
};

// Stands in for the panels by storing a result as soon as one is opened, which the script then
// collects through PanelResult. An empty queue still gives a usable answer, so a hand can finish
// with nothing scripted.
class PanelScreens : public tabletest::RecordingScreens {
public:
    std::deque<std::int32_t> actions;     // default 1, check or call
    std::deque<std::int32_t> betAmounts;  // -1: Cancel
    std::vector<ActionOpen> actionOpens;
    std::vector<std::int32_t> declareSuggestions;
    std::int32_t declareChoice = 1, declareLine = 1;
    // One pending answer per panel, indexed by TablePanel; 0 means none is waiting.
    std::int32_t results[static_cast<int>(TablePanel::Count)] = {};
    std::int32_t betAmount = 0;
    std::string tournamentWinner, tournamentPrize;

    // Each opening takes one answer from the queue, so an action panel that opens again after a
    // cancelled bet needs its own entry.
    bool OpenActionPanel(std::int32_t amount, std::int32_t opened, std::int32_t, std::int32_t highlighted) override {
        actionOpens.push_back({amount, opened, highlighted});
        std::int32_t answer = 1;
        if (!actions.empty()) {
            answer = actions.front();
            actions.pop_front();
        }
        results[static_cast<int>(TablePanel::Action)] = answer;
        return true;
    }
    bool OpenBetPanel(std::int32_t, std::int32_t minimum, std::int32_t, std::int32_t) override {
        // Without a queued amount the bet is the minimum the script offered.
        std::int32_t amount = minimum;
        if (!betAmounts.empty()) {
            amount = betAmounts.front();
            betAmounts.pop_front();
        }
        betAmount = amount;
        // A queued -1 gives 32701 for Cancel and any amount from 0 up gives 32700. The amount
        // itself is fetched separately through BetPanelAmount.
        results[static_cast<int>(TablePanel::Bet)] = amount < 0 ? 32701 : 32700;
        return true;
    }
    std::int32_t BetPanelAmount() override { return betAmount; }
    bool OpenDeclarePanel(std::int16_t suggestion, std::int16_t, std::int32_t, std::int32_t, HandValue, HandValue,
                          HandValue, HandValue, HandValue, HandValue) override {
        declareSuggestions.push_back(suggestion);
        // This only reports that the panel was answered; the script reads the choice from
        // DeclareChoice and DeclareLine, which keep their values from one opening to the next.
        results[static_cast<int>(TablePanel::Declare)] = 32700;
        return true;
    }
    std::int32_t DeclareChoice() override { return declareChoice; }
    std::int32_t DeclareLine() override { return declareLine; }
    std::int32_t PanelResult(TablePanel panel) override {
        const std::int32_t r = results[static_cast<int>(panel)];
        // Reading clears the answer, so it cannot be taken a second time for a later opening of
        // the same panel.
        results[static_cast<int>(panel)] = 0;
        return r;
    }
    bool OpenTournamentResult(bool, const char* winner, const char* prize, const char*, Script* script) override {
        // The texts are copied into strings, so winner and prize must not be null.
        tournamentWinner = winner;
        tournamentPrize = prize;
        // The award comes before the script is told to advance, so the script goes on with the
        // tournament already paid. The script pointer may be null.
        CurrentTable()->AwardTournament();
        if (script) script->AdvanceAfter(0);
        return true;
    }
};

class CommunityScriptTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        // The table reads the mode when it is made.
        if (g_application && g_application->Settings()) g_application->Settings()->PutInt("TutorialMode", Tutorial());
        LiveTableFixture::SetUp();
        SetTableScreens(&panels_);
        SetComputerPlayers(&players_);
        manager_->SetCardSpeed(0);
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
        // Every seat starts empty and sitting out, so the hand has just the players a test adds
        // with Seat.
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatEmpty);
            table_->GetSeat(s)->SetHandState(kHandSittingOut);
        }
        // The hand state is shared and outlives a test, so leftovers from the previous one are
        // wiped here.
        CurrentCommunityHand() = CommunityHandState{};
    }
    void TearDown() override {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        // players_ is a member of this fixture, so the registered pointer must go before the
        // fixture does.
        SetComputerPlayers(nullptr);
        LiveTableFixture::TearDown();
    }
    // Read during SetUp, before the table exists, so a test changes the mode by overriding this
    // and not from its body.
    virtual std::int32_t Tutorial() const { return 0; }
    void Seat(std::int32_t s, std::int32_t kind, std::int32_t cash) {
        PlayerSeat* seat = table_->GetSeat(s);
        seat->SetCharacterId(s + 1);
        seat->SetKind(kind);
        seat->Setup();
        // Cash is set after Setup so that the test's amount is the one that stands.
        seat->SetCash(cash);
    }
    void Game(std::int32_t type, std::int32_t level = 3) {
        table_->SetGameType(type);
        table_->SetStakeLevel(level);
    }
    // The deal's button rule puts the button on seat b (a seat dealt in).
    void Button(std::int32_t b) {
        table_->SetHomePosition(-1);
        table_->SetCasinoPosition(-1);
        // Names the seat before b, wrapping round the table: b = 3 gives 2 and b = 0 gives 7.
        table_->SetFirstDealer((b + 7) % 8);
    }
    // Hole cards by dealt seat (first dealt first, round by round), then the board in order.
    void StackHand(const std::vector<std::vector<std::uint8_t>>& holes, const std::vector<std::uint8_t>& board) {
        std::vector<Card> cards;
        // holes must not be empty, and each hand needs at least as many cards as the first. Hands
        // {a, b} and {c, d} are stacked as a, c, b, d, followed by the board.
        for (std::size_t r = 0; r < holes[0].size(); ++r)
            for (const auto& h : holes) cards.push_back(Card(h[r]));
        for (std::uint8_t c : board) cards.push_back(Card(c));
        table_->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    }
    std::int64_t TableMoney() const {
        std::int64_t sum = 0;
        for (std::int32_t s = 0; s < 8; ++s) sum += table_->GetSeat(s)->GetCash();
        return sum;
    }
    // The pot is counted in bet units and cash in dollars, so the pot is converted before adding:
    // 30 units at a unit of 5 are 150.
    std::int64_t MoneyWithPot() { return TableMoney() + table_->GetBettingRound().GetPot() * table_->GetBetUnit(); }
    // "Pot $1,234" as 1234; -1 without a label.
    std::int64_t PotLabelDollars() const {
        const TextLabel* label = table_->GetPotLabel();
        // A pot is never negative, so a missing label cannot pass for a matching amount.
        if (!label) return -1;
        std::int64_t dollars = 0;
        for (const char* c = label->GetText(); *c; ++c)
            if (*c >= '0' && *c <= '9') dollars = dollars * 10 + (*c - '0');
        return dollars;
    }
    void ExpectNoCardTwice() {
        // Compares card codes across the board and all eight seats together. The ASSERT below
        // leaves only this function, so the caller has to look at HasFailure itself.
        std::multiset<std::uint8_t> seen;
        for (PlayerSeat* seat : {table_->GetBoard(), table_->GetSeat(0), table_->GetSeat(1), table_->GetSeat(2),
                                 table_->GetSeat(3), table_->GetSeat(4), table_->GetSeat(5), table_->GetSeat(6),
                                 table_->GetSeat(7)}) {
            const CardSet cards = seat->GetHandCards();
            for (int i = 0; i < cards.GetCount(); ++i) seen.insert(cards[i].Code());
        }
        for (std::uint8_t c : seen) {
            ASSERT_EQ(seen.count(c), 1u) << "card " << int(c) << " dealt twice";
        }
    }
    // Runs the deal; false when it does not end within the passes.
    bool Deal(std::int32_t passes = 20000) {
        cycle_ = new tabletest::ProbeScript;
        room_->SetScript(cycle_);
        // Taken before the deal starts, so whatever the seats put into the pot during it is still
        // part of the total.
        money_ = TableMoney();
        cycle_->SetChild(new CommunityDealScript(cycle_));
        // A finished script is no longer the parent's child, which ends the loop; the pass limit
        // turns a stuck deal into a failure instead of a hang.
        for (std::int32_t i = 0; i < passes && cycle_->GetChild(); ++i) Step();
        if (cycle_->GetChild()) {
            ADD_FAILURE() << "the deal stopped in state " << cycle_->GetChild()->GetState();
            return false;
        }
        EXPECT_EQ(MoneyWithPot(), money_);
        return true;
    }
    // Runs the deal and its hand; `onPass` sees the hand script after each pass.
    bool PlayHand(std::function<void(CommunityHandScript*)> onPass = nullptr, std::int32_t passes = 100000) {
        if (!Deal()) return false;
        auto* hand = new CommunityHandScript(cycle_);
        // Uses the parent left by Deal, so the hand cannot be started without a completed deal.
        cycle_->SetChild(hand);
        std::int32_t i = 0;
        for (; i < passes && cycle_->GetChild(); ++i) {
            Step();
            // The hand script may be gone once it has finished, so this must come before hand is
            // used again.
            if (!cycle_->GetChild()) break;
            const std::int32_t state = hand->GetState();
            // Money is compared in these states alone. If the script's states are renumbered,
            // these numbers must follow, or the checks quietly stop running or run at the wrong
            // moment.
            if (state == 4 || state == 13 || state == 23) {
                EXPECT_EQ(MoneyWithPot(), money_) << "state " << state;
                // Between moves the label shows the pot after the last one, not before it.
                if (state != 23) {
                    EXPECT_EQ(PotLabelDollars(), table_->GetBettingRound().GetPot() * table_->GetBetUnit())
                        << "state " << state;
                }
            }
            ExpectNoCardTwice();
            // Called after the checks and while the hand still runs; the pass that ends the hand
            // does not reach it.
            if (onPass) onPass(hand);
            // Stops at the first failure, including one from the money check at the end of Deal,
            // instead of repeating it for thousands of passes.
            if (HasFailure()) return false;
        }
        if (cycle_->GetChild()) {
            ADD_FAILURE() << "the hand stopped in state " << hand->GetState();
            return false;
        }
        // By now the pot must be paid out in full, so seat cash alone has to equal the starting
        // total.
        EXPECT_EQ(TableMoney(), money_);
        EXPECT_TRUE(table_->IsHandOver());
        return true;
    }
    void Step() {
        Script* script = room_->GetScript();
        while (script && script->GetChild()) script = script->GetChild();
        const std::int32_t wake = script ? script->GetWakeTick() : 0;
        // Jumps straight to the wake tick but always moves on by at least one: from 10, a wake of
        // 50 gives 50, and a wake of 0 gives 11.
        tick_ = wake > tick_ + 1 ? wake : tick_ + 1;
        manager_->SetTick(tick_);
        room_->Update();
        AfterPass();
    }
    // Runs after each pass of the deal as well as the hand, ahead of PlayHand's own checks.
    virtual void AfterPass() {}

    ScriptedPlayers players_;
    PanelScreens panels_;
    // Null until Deal creates it; the room is handed the script, and the fixture does not delete
    // it.
    tabletest::ProbeScript* cycle_ = nullptr;
    std::int64_t money_ = 0;
    // Carries on from one hand to the next within a test, so time never runs backwards.
    std::int32_t tick_ = 10;
};

// Reruns the same setup in tutorial mode; the override takes effect because SetUp, not a
// constructor, calls Tutorial.
class TutorialCommunityTest : public CommunityScriptTest {
protected:
    std::int32_t Tutorial() const override { return 1; }
};

// Cards: suit 0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades; rank 0 two ... 12 ace.
constexpr std::uint8_t C(std::uint8_t suit, std::uint8_t rank) { return static_cast<std::uint8_t>(suit | rank); }

}  // namespace commtest
