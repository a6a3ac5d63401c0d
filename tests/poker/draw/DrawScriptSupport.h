// The fixture of the draw script tests: a live table with seats of chosen kinds and cash,
// computer players whose decisions a test scripts, table screens that answer the action, bet and
// discard panels from queues, characters that cue at once (CardSpeed 0), and a driver that runs
// a deal and its hand pass by pass while checking that no money and no card goes astray.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/objects/CardSprite.h"
#include "poker/draw/DrawHandState.h"
#include "poker/draw/DrawScripts.h"
#include "poker/players/StandInComputerPlayers.h"
#include "tests/poker/table/TableTestSupport.h"

namespace drawtest {

struct Decision {
    std::int32_t seat;
    std::int32_t beforeDraw;
    BetAction action;
};

class ScriptedPlayers : public StandInComputerPlayers {
public:
    // The decision for the current seat; default: check when possible, else call.
    std::function<BetAction(std::int32_t seat, std::int32_t beforeDraw)> decide;
    // Discard flags for the current seat; default: stand pat.
    std::function<void(std::int32_t seat, std::int32_t flags[5])> discard;
    std::vector<Decision> decisions;
    std::vector<std::int32_t> anteMultipliers;
    std::int32_t deals = 0, showdowns = 0, uncontested = 0, resets = 0;

    BetAction Decide(std::int32_t beforeDraw) {
        const std::int32_t seat = CurrentTable()->GetCurrentSeat();
        const BetAction a = decide ? decide(seat, beforeDraw) : CheckOrCall();
        decisions.push_back({seat, beforeDraw, a});
        return a;
    }
    BetAction DecideDrawAction(std::int32_t beforeDraw, std::int32_t, std::int32_t, std::int32_t multiplier) override {
        anteMultipliers.push_back(multiplier);
        return Decide(beforeDraw);
    }
    BetAction DecideLowballAction(std::int32_t beforeDraw, std::int32_t, std::int32_t) override {
        return Decide(beforeDraw);
    }
    void Discards(std::int32_t flags[5]) {
        for (int i = 0; i < 5; ++i) flags[i] = 0;
        if (discard) discard(CurrentTable()->GetCurrentSeat(), flags);
    }
    void ChooseDrawDiscards(std::int32_t flags[5], std::int32_t) override { Discards(flags); }
    void ChooseLowballDiscards(std::int32_t flags[5], std::int32_t) override { Discards(flags); }
    void ResetDrawDecisionMarks(std::int32_t) override { ++resets; }
    void NoteDeal(PlayerSeat&, std::int32_t, std::int32_t) override { ++deals; }
    void NoteUncontested(PlayerSeat&, std::int32_t, std::int32_t) override { ++uncontested; }
    void NoteShowdown(PlayerSeat&, std::int32_t, std::int32_t, std::int32_t) override { ++showdowns; }
};

struct ActionOpen {
    std::int32_t amount, opened, lock, highlighted;
};
struct BetOpen {
    bool raise;
    std::int32_t cash, minimum, maximum, initial;
};

// Answers each panel as it opens: the action panel from a queue (default 1, check or call),
// the bet panel with OK and an amount (or Cancel), the discard panel with chosen buttons.
class PanelScreens : public tabletest::RecordingScreens {
public:
    std::deque<std::int32_t> actions;
    std::deque<std::int32_t> betAmounts;  // -1: Cancel
    std::function<void(std::int32_t marks[6])> discardMarks;  // marks[k] for button k 1-5
    std::vector<ActionOpen> actionOpens;
    std::vector<BetOpen> betOpens;
    std::vector<std::vector<std::int32_t>> discardPresets;
    std::int32_t results[static_cast<int>(TablePanel::Count)] = {};
    std::int32_t marks[6] = {};
    std::int32_t betAmount = 0;
    bool raiseLook = false;

    bool OpenActionPanel(std::int32_t amount, std::int32_t opened, std::int32_t lock, std::int32_t highlighted) override {
        actionOpens.push_back({amount, opened, lock, highlighted});
        std::int32_t answer = 1;
        if (!actions.empty()) {
            answer = actions.front();
            actions.pop_front();
        }
        results[static_cast<int>(TablePanel::Action)] = answer;
        return true;
    }
    void UseBetPanelLook(bool raise) override { raiseLook = raise; }
    bool OpenBetPanel(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initial) override {
        betOpens.push_back({raiseLook, cash, minimum, maximum, initial});
        std::int32_t amount = minimum;
        if (!betAmounts.empty()) {
            amount = betAmounts.front();
            betAmounts.pop_front();
        }
        betAmount = amount;
        results[static_cast<int>(TablePanel::Bet)] = amount < 0 ? 32701 : 32700;
        return true;
    }
    std::int32_t BetPanelAmount() override { return betAmount; }
    bool OpenDiscardPanel(std::int32_t maxDiscards, const std::int32_t* preset) override {
        EXPECT_EQ(maxDiscards, 3);
        discardPresets.emplace_back(preset, preset + 5);
        for (std::int32_t& m : marks) m = 0;
        if (discardMarks) discardMarks(marks);
        results[static_cast<int>(TablePanel::Discard)] = 32700;
        return true;
    }
    std::int32_t DiscardFlag(std::int32_t k) override { return k >= 1 && k <= 5 ? marks[k] : 0; }
    // A result is taken once, but the discard panel's stays, as the real panel's does, until
    // the script resets it.
    std::int32_t PanelResult(TablePanel panel) override {
        const std::int32_t r = results[static_cast<int>(panel)];
        if (panel != TablePanel::Discard) results[static_cast<int>(panel)] = 0;
        return r;
    }
    void ResetPanelResult(TablePanel panel) override { results[static_cast<int>(panel)] = 0; }
    bool OpenTournamentResult(bool, const char* winner, const char*, const char*, Script* script) override {
        tournamentWinner = winner;
        // Closing it at once settles the tournament and wakes the hand.
        CurrentTable()->AwardTournament();
        if (script) script->AdvanceAfter(0);
        return true;
    }
    std::string tournamentWinner;
};

class DrawScriptTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        SetTableScreens(&panels_);
        SetComputerPlayers(&players_);
        manager_->SetCardSpeed(0);
        table_->SetUpTable();
        // The set-up may leave a panel modal; the hands here need the room's script to run.
        room_->SetModalPanel(nullptr);
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatEmpty);
            table_->GetSeat(s)->SetHandState(kHandSittingOut);
        }
        CurrentDrawHand() = DrawHandState{};
    }
    void TearDown() override {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        SetComputerPlayers(nullptr);
        LiveTableFixture::TearDown();
    }
    void Seat(std::int32_t s, std::int32_t kind, std::int32_t cash, std::int32_t character = 0) {
        PlayerSeat* seat = table_->GetSeat(s);
        seat->SetCharacterId(character ? character : s + 1);
        seat->SetKind(kind);
        seat->Setup();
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
        table_->SetFirstDealer((b + 7) % 8);
    }
    void Stack(const std::vector<std::uint8_t>& codes) {
        std::vector<Card> cards;
        for (std::uint8_t c : codes) cards.push_back(Card(c));
        table_->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    }
    // Deals round by round: hands[i] is the i-th dealt seat's five cards (first dealt first).
    void StackHands(const std::vector<std::vector<std::uint8_t>>& hands) {
        std::vector<std::uint8_t> order;
        for (std::size_t r = 0; r < 5; ++r)
            for (const auto& h : hands) order.push_back(h[r]);
        Stack(order);
    }
    std::int64_t TableMoney() const {
        std::int64_t sum = 0;
        for (std::int32_t s = 0; s < 8; ++s) sum += table_->GetSeat(s)->GetCash();
        return sum;
    }
    // Every card of the deck is in exactly one place: a hand, the discard pile or not yet dealt.
    void ExpectCardsInOnePlace() {
        std::multiset<const CountedObject*> seen;
        for (std::int32_t s = 0; s < 8; ++s) {
            ObjectList* hand = table_->GetSeat(s)->GetHandList();
            for (std::int32_t i = 0; hand && i < hand->Count(); ++i) seen.insert(hand->At(i));
        }
        // The pile deals by position: the cards before it have gone to the hands.
        ObjectList* pile = table_->GetDiscardPile();
        for (std::int32_t i = table_->GetPilePosition(); i < pile->Count(); ++i) seen.insert(pile->At(i));
        for (const CountedObject* card : seen) ASSERT_EQ(seen.count(card), 1u) << "a card in two places";
    }
    // Runs one deal and its hand. `onPass` sees the hand script after each pass.
    // Returns false when the hand does not end within the passes given.
    bool PlayHand(std::function<void(DrawHandScript*)> onPass = nullptr, std::int32_t passes = 100000) {
        auto* cycle = new tabletest::ProbeScript;
        room_->SetScript(cycle);
        const std::int64_t money = TableMoney();
        cycle->SetChild(new DrawDealScript(cycle));
        std::int32_t i = 0;
        for (; i < passes && cycle->GetChild(); ++i) {
            Step();
            if (HasFailure()) return false;
        }
        if (cycle->GetChild()) {
            ADD_FAILURE() << "the deal stopped in state " << cycle->GetChild()->GetState() << " modal "
                          << (room_->GetModalPanel() != nullptr) << " wake " << cycle->GetChild()->GetWakeTick()
                          << " script " << (room_->GetScript() == cycle);
            return false;
        }
        dealt_ = CurrentDrawHand().playersDealt;
        const std::int64_t before = TableMoney() + table_->GetBettingRound().GetPot() * table_->GetBetUnit();
        EXPECT_EQ(before, money);
        auto* hand = new DrawHandScript(cycle);
        cycle->SetChild(hand);
        for (; i < passes && cycle->GetChild(); ++i) {
            Step();
            if (!cycle->GetChild()) break;
            const std::int32_t state = hand->GetState();
            // At the turns, the end of a round and the showdown, cash plus pot is what it was.
            if (state == 4 || state == 13 || state == 15) {
                EXPECT_EQ(TableMoney() + table_->GetBettingRound().GetPot() * table_->GetBetUnit(), money)
                    << "state " << state;
            }
            ExpectCardsInOnePlace();
            if (onPass) onPass(hand);
            if (HasFailure()) return false;
        }
        if (cycle->GetChild()) {
            ADD_FAILURE() << "the hand stopped in state " << hand->GetState();
            return false;
        }
        EXPECT_EQ(TableMoney(), money);
        EXPECT_TRUE(table_->IsHandOver());
        return !cycle->GetChild();
    }

    // One pass of the room alone (the manager's own room request is never served here), the
    // clock jumped to the script's next wake when it sleeps longer.
    void Step() {
        Script* script = room_->GetScript();
        while (script && script->GetChild()) script = script->GetChild();
        const std::int32_t wake = script ? script->GetWakeTick() : 0;
        tick_ = wake > tick_ + 1 ? wake : tick_ + 1;
        manager_->SetTick(tick_);
        room_->Update();
    }

    ScriptedPlayers players_;
    PanelScreens panels_;
    std::int32_t tick_ = 10;
    std::int32_t dealt_ = 0;
};

}  // namespace drawtest
