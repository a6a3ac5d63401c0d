// The fixture of the stud script tests: a live table with seats of chosen kinds and cash,
// computer players whose decisions a test scripts, table screens that answer every stud panel
// from queues, characters that cue at once (CardSpeed 0), and a driver that runs a deal and its
// hand pass by pass while checking that no money goes astray and no card is dealt twice.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "engine/settings/SettingsStore.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/stud/StudHandState.h"
#include "poker/stud/StudScripts.h"
#include "tests/poker/table/TableTestSupport.h"

namespace studtest {

// Drives the stud deal and hand scripts without a player or a real screen. The fixture installs
// scripted computer players and panels that answer the moment they are opened, then a test chooses
// the game, fills seats, places the button and may stack the deck. PlayHand runs Deal first, which
// hangs the deal script under a probe script and notes the table's cash, then puts the hand script
// in the same place. Step moves the clock on and updates the room once, and the end of a script
// shows as the probe having no child left.
struct Decision {
    std::int32_t seat;
    std::int32_t street;
    BetAction action;
};

// The betting hooks lead to Decide; the others answer from a field, count their calls or hand over
// to a test's function.
class ScriptedPlayers : public StandInComputerPlayers {
public:
    // When empty, the seat checks or calls.
    std::function<BetAction(std::int32_t seat, std::int32_t street)> decide;
    std::vector<Decision> decisions;
    std::int32_t matchPot = 1;
    std::int32_t declaration = 1;
    std::int32_t deals = 0, showdowns = 0, uncontested = 0, markerResets = 0, spadeScans = 0, boardRatings = 0;
    // The seats asked whether to match the pot, in the order they were asked.
    std::vector<std::int32_t> matchAsked;
    std::function<void(std::int32_t seat, std::int32_t slots[3])> pass;
    std::function<void(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7])> discards;

    // The hooks are given the street but not the seat, so the seat is read from the table; the
    // script must have made it current before asking. The default answers are logged too.
    BetAction Decide(std::int32_t street) {
        const std::int32_t seat = CurrentTable()->GetCurrentSeat();
        const BetAction a = decide ? decide(seat, street) : CheckOrCall();
        decisions.push_back({seat, street, a});
        return a;
    }
    BetAction DecideStudAction(std::int32_t s, std::int32_t, std::int32_t, std::int32_t) override { return Decide(s); }
    BetAction DecideSplitStudAction(std::int32_t s, std::int32_t, std::int32_t, std::int32_t) override {
        return Decide(s);
    }
    BetAction DecideFiveStudAction(std::int32_t s, std::int32_t, std::int32_t, std::int32_t) override {
        return Decide(s);
    }
    BetAction DecidePassTrashAction(std::int32_t s, std::int32_t, std::int32_t) override { return Decide(s); }
    std::int32_t DecideMatchPot(std::int32_t) override {
        matchAsked.push_back(CurrentTable()->GetCurrentSeat());
        return matchPot;
    }
    void FindHighSpadeInPlay() override { ++spadeScans; }
    void RateFiveStudBoards() override { ++boardRatings; }
    void ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]) override {
        if (pass)
            pass(seat, slots);
        else
            StandInComputerPlayers::ChooseTrashToPass(seat, slots);
    }
    void ChooseTrashDiscards(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7]) override {
        if (discards)
            discards(seat, flags, order);
        else
            StandInComputerPlayers::ChooseTrashDiscards(seat, flags, order);
    }
    std::int32_t ChooseStudDeclaration(std::int32_t) override { return declaration; }
    void ResetStudSeatMarkers(std::int32_t) override { ++markerResets; }
    void NoteDeal(PlayerSeat&, std::int32_t, std::int32_t) override { ++deals; }
    void NoteUncontested(PlayerSeat&, std::int32_t, std::int32_t) override { ++uncontested; }
    void NoteShowdown(PlayerSeat&, std::int32_t, std::int32_t, std::int32_t) override { ++showdowns; }
    // Lower the better: the rank of the best spade (ace best); without one the highest value.
    HandValue HighSpadeValue(const CardSet& cards) override { return SpadeValue(cards, -1); }
    // Rank 10 is the queen, as ranks count from 0 for the two.
    HandValue QueenOfSpadesValue(const CardSet& cards) override { return SpadeValue(cards, 10); }

    // Finds the highest spade, or just the spade of rank `only` when that is 0 or more, and turns
    // it into a hand value where lower wins.
    static HandValue SpadeValue(const CardSet& cards, std::int32_t only) {
        std::int32_t best = -1;
        for (int i = 0; i < cards.GetCount(); ++i) {
            const Card c = cards[i];
            // Spades run from 0x40 (two) to 0x4C (ace); the low four bits are the rank.
            if (c.Code() < 0x40 || c.Code() > 0x4C) continue;
            const std::int32_t r = c.Code() & 15;
            if (only >= 0 && r != only) continue;
            if (r > best) best = r;
        }
        HandValue value;
        // No matching spade gives the top category, so such a hand loses to one with a spade.
        // Otherwise the rank is turned round: the ace (12) becomes 14 - 12 = 2, the queen (10)
        // becomes 4 and the two (0) becomes 14.
        if (best < 0)
            value.Set(kCategoryFiveOfAKind, CardRank(14));
        else
            value.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(14 - best)));
        return value;
    }
};

struct ActionOpen {
    std::int32_t amount, opened, highlighted;
};

// Opening a panel stores its answer in `results` at once, and the script collects it through
// PanelResult, so a test must queue its answers before the panel opens.
class PanelScreens : public tabletest::RecordingScreens {
public:
    std::deque<std::int32_t> actions;     // default 1, check or call
    std::deque<std::int32_t> betAmounts;  // -1: Cancel
    std::vector<ActionOpen> actionOpens;
    // One pending answer for each panel; 0 means there is none.
    std::int32_t results[static_cast<int>(TablePanel::Count)] = {};
    std::int32_t betAmount = 0;
    std::int32_t matchAnswer = 1;
    std::vector<std::int32_t> matchSuggestions, declareSuggestions;
    std::int32_t declareChoice = 1;
    // Pass the Trash: the marked slots; the picker's discard flags and order values by slot.
    std::vector<std::int32_t> passSlots = {0, 1, 2};
    std::int32_t pickerFlags[7] = {1, 1, 0, 0, 0, 0, 0};
    // By default slots 0 and 1 are thrown away and have no place (-1), while the five kept cards
    // take places 0 to 4.
    std::int16_t pickerOrder[7] = {-1, -1, 0, 1, 2, 3, 4};
    std::int32_t passOpens = 0, pickerOpens = 0;
    bool awardTournament = true;
    std::int32_t tournamentResults = 0;

    bool OpenActionPanel(std::int32_t amount, std::int32_t opened, std::int32_t, std::int32_t highlighted) override {
        actionOpens.push_back({amount, opened, highlighted});
        std::int32_t answer = 1;
        // A queued answer is used once; when the queue runs out the panel goes back to check or
        // call, so a test need queue just the turns it cares about.
        if (!actions.empty()) {
            answer = actions.front();
            actions.pop_front();
        }
        results[static_cast<int>(TablePanel::Action)] = answer;
        return true;
    }
    bool OpenBetPanel(std::int32_t, std::int32_t minimum, std::int32_t, std::int32_t) override {
        // With nothing queued the bet is the minimum the script offers.
        std::int32_t amount = minimum;
        if (!betAmounts.empty()) {
            amount = betAmounts.front();
            betAmounts.pop_front();
        }
        betAmount = amount;
        // A negative amount closes the panel with the Cancel result, any other with the accepting
        // one.
        results[static_cast<int>(TablePanel::Bet)] = amount < 0 ? 32701 : 32700;
        return true;
    }
    std::int32_t BetPanelAmount() override { return betAmount; }
    bool OpenMatchPotPanel(std::int32_t suggestion) override {
        matchSuggestions.push_back(suggestion);
        results[static_cast<int>(TablePanel::MatchPot)] = matchAnswer;
        return true;
    }
    bool OpenPassCardsPanel(const std::int32_t*) override {
        ++passOpens;
        results[static_cast<int>(TablePanel::PassCards)] = 32700;
        return true;
    }
    std::int32_t PassMark(std::int32_t slot) override {
        for (std::int32_t s : passSlots)
            if (s == slot) return 1;
        return 0;
    }
    bool OpenCardPickerPanel(const std::int32_t*, const std::int32_t*) override {
        ++pickerOpens;
        results[static_cast<int>(TablePanel::CardPicker)] = 32700;
        return true;
    }
    std::int32_t CardPickerDiscard(std::int32_t slot) override { return pickerFlags[slot]; }
    std::int16_t CardPickerOrder(std::int32_t slot) override { return pickerOrder[slot]; }
    bool OpenStudDeclarePanel(std::int32_t suggestion) override {
        declareSuggestions.push_back(suggestion);
        results[static_cast<int>(TablePanel::StudDeclare)] = 32700;
        return true;
    }
    std::int16_t StudDeclareChoice() override { return static_cast<std::int16_t>(declareChoice); }
    std::int32_t PanelResult(TablePanel panel) override {
        const std::int32_t r = results[static_cast<int>(panel)];
        // Reading clears the answer, so one opening gives one answer and a later read finds 0
        // until the panel opens again.
        results[static_cast<int>(panel)] = 0;
        return r;
    }
    bool OpenTournamentResult(bool, const char*, const char*, const char*, Script* script) override {
        ++tournamentResults;
        // A test can switch this off to keep the cash as the hand left it, since PlayHand compares
        // the cash at the end with the cash before the deal.
        if (awardTournament) CurrentTable()->AwardTournament();
        // There is no panel for anyone to close, so the script is told to go on from here.
        if (script) script->AdvanceAfter(0);
        return true;
    }
};

class StudScriptTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        // Stored before the base fixture sets up, so anything that reads the setting from then on
        // finds it. Tutorial() is virtual and is called here, after construction, so a derived
        // fixture's value counts.
        if (g_application && g_application->Settings()) g_application->Settings()->PutInt("TutorialMode", Tutorial());
        LiveTableFixture::SetUp();
        SetTableScreens(&panels_);
        SetComputerPlayers(&players_);
        manager_->SetCardSpeed(0);
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
        // A test starts with eight empty seats and fills the ones it needs with Seat.
        for (std::int32_t s = 0; s < 8; ++s) {
            table_->GetSeat(s)->SetKind(kSeatEmpty);
            table_->GetSeat(s)->SetHandState(kHandSittingOut);
        }
        // The hand state is reached through a free function and not held by the fixture, so it is
        // blanked here to keep one test's values out of the next.
        CurrentStudHand() = StudHandState{};
    }
    void TearDown() override {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        // players_ is a member of the fixture, so it is unhooked before it goes away.
        SetComputerPlayers(nullptr);
        LiveTableFixture::TearDown();
    }
    virtual std::int32_t Tutorial() const { return 0; }
    void Seat(std::int32_t s, std::int32_t kind, std::int32_t cash) {
        PlayerSeat* seat = table_->GetSeat(s);
        seat->SetCharacterId(s + 1);
        seat->SetKind(kind);
        seat->Setup();
        // Comes last, so the seat has this cash whatever Setup did to it.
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
        // Names the seat before b as first dealer, from which the deal moves on to b. For b = 3
        // that is 10 % 8 = 2; for b = 0 it wraps to 7.
        table_->SetFirstDealer((b + 7) % 8);
    }
    // Cards by dealt seat (the first after the button first), each in the order it gets them.
    void Stack(const std::vector<std::vector<std::uint8_t>>& hands) {
        std::vector<Card> cards;
        std::size_t longest = 0;
        for (const auto& h : hands) longest = std::max(longest, h.size());
        // Takes one card from each hand in turn: {A, B} and {C, D} become A, C, B, D. A hand that
        // has run out is passed over, so hands may differ in length.
        for (std::size_t r = 0; r < longest; ++r)
            for (const auto& h : hands)
                if (r < h.size()) cards.push_back(Card(h[r]));
        table_->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    }
    // Takes the cards in plain deal order, for deals that do not go round one card at a time.
    void StackCards(const std::vector<std::uint8_t>& order) {
        std::vector<Card> cards;
        for (std::uint8_t c : order) cards.push_back(Card(c));
        table_->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    }
    std::int64_t TableMoney() const {
        std::int64_t sum = 0;
        for (std::int32_t s = 0; s < 8; ++s) sum += table_->GetSeat(s)->GetCash();
        return sum;
    }
    // The pot is kept in bet units and the seats' cash in money, so the pot is multiplied first:
    // 30 units at a bet unit of 2 add 60.
    std::int64_t MoneyWithPot() { return TableMoney() + table_->GetBettingRound().GetPot() * table_->GetBetUnit(); }
    void ExpectNoCardTwice() {
        std::multiset<std::uint8_t> seen;
        for (std::int32_t s = 0; s < 8; ++s) {
            const PlayerSeat* seat = table_->GetSeat(s);
            // A seat's cards may lie in either list, so both are searched; a missing list counts
            // as empty.
            for (ObjectList* list : {seat->GetHandList(), seat->GetExtraList()}) {
                for (std::int32_t i = 0; list && i < list->Count(); ++i)
                    seen.insert(PlayerSeat::CardOfSprite(static_cast<CardSprite*>(list->At(i))).Code());
            }
        }
        // The assertion leaves just this function, so PlayHand asks HasFailure afterwards to stop
        // the hand.
        for (std::uint8_t c : seen) ASSERT_EQ(seen.count(c), 1u) << "card " << int(c) << " dealt twice";
    }
    bool Deal(std::int32_t passes = 20000) {
        cycle_ = new tabletest::ProbeScript;
        room_->SetScript(cycle_);
        // Taken before the deal script runs, so whatever the deal moves from the seats into the
        // pot must still add up to it.
        money_ = TableMoney();
        cycle_->SetChild(new StudDealScript(cycle_));
        // The limit on passes turns a script that never ends into a failure naming its state, not
        // a test that hangs.
        for (std::int32_t i = 0; i < passes && cycle_->GetChild(); ++i) Step();
        if (cycle_->GetChild()) {
            ADD_FAILURE() << "the deal stopped in state " << cycle_->GetChild()->GetState();
            return false;
        }
        EXPECT_EQ(MoneyWithPot(), money_);
        return true;
    }
    // Runs the deal and its hand; `onPass` sees the hand script after each pass.
    bool PlayHand(std::function<void(StudHandScript*)> onPass = nullptr, std::int32_t passes = 200000) {
        // Also sets cycle_ and money_, which the rest of this method uses.
        if (!Deal()) return false;
        auto* hand = new StudHandScript(cycle_);
        cycle_->SetChild(hand);
        for (std::int32_t i = 0; i < passes && cycle_->GetChild(); ++i) {
            Step();
            // Once the child is gone the hand script may be gone too, so `hand` is not touched
            // after this point.
            if (!cycle_->GetChild()) break;
            // Before each turn and after each round (a move that leaves one player able to act
            // has taken the uncalled part out of the pot until state 12 pays it back).
            const std::int32_t state = hand->GetState();
            if (state == 3 || state == 12 || state == 13 || state == 50) {
                EXPECT_EQ(MoneyWithPot(), money_) << "before state " << state + 1;
            }
            ExpectNoCardTwice();
            if (onPass) onPass(hand);
            // Stops at the first broken pass, as the later ones would just repeat the same
            // failure.
            if (HasFailure()) return false;
        }
        if (cycle_->GetChild()) {
            ADD_FAILURE() << "the hand stopped in state " << hand->GetState();
            return false;
        }
        // The pot is left out here: by now the money must be back in the seats.
        EXPECT_EQ(TableMoney(), money_);
        EXPECT_TRUE(table_->IsHandOver());
        return true;
    }
    void Step() {
        // The innermost script is the one whose wait matters, so the chain of children is followed
        // to its end.
        Script* script = room_->GetScript();
        while (script && script->GetChild()) script = script->GetChild();
        const std::int32_t wake = script ? script->GetWakeTick() : 0;
        // Jumps straight to the wake tick but moves on by at least 1. From tick 10, a wake at 50
        // gives 50; a wake at 11 or in the past gives 11. Waits cost no extra passes and time
        // never stands still.
        tick_ = wake > tick_ + 1 ? wake : tick_ + 1;
        manager_->SetTick(tick_);
        room_->Update();
    }

    ScriptedPlayers players_;
    PanelScreens panels_;
    tabletest::ProbeScript* cycle_ = nullptr;
    std::int64_t money_ = 0;
    // Runs on from one hand to the next within a test, so the clock does not go back.
    std::int32_t tick_ = 10;
};

class TutorialStudTest : public StudScriptTest {
protected:
    std::int32_t Tutorial() const override { return 1; }
};

// Cards: suit 0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades; rank 0 two ... 12 ace.
constexpr std::uint8_t C(std::uint8_t suit, std::uint8_t rank) { return static_cast<std::uint8_t>(suit | rank); }
// Suit and rank share one byte: S(12) is 0x40 | 12 = 0x4C, the ace of spades.
constexpr std::uint8_t S(std::uint8_t rank) { return C(0x40, rank); }
constexpr std::uint8_t H(std::uint8_t rank) { return C(0x30, rank); }
constexpr std::uint8_t D(std::uint8_t rank) { return C(0x20, rank); }
// Clubs, not kings: K(11) is 0x1B, the king of clubs.
constexpr std::uint8_t K(std::uint8_t rank) { return C(0x10, rank); }

inline std::size_t Count(const std::string& log, const std::string& what) {
    std::size_t n = 0;
    // The search goes on one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa". An empty `what` matches at each position, which gives the length plus
    // one.
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

}  // namespace studtest
