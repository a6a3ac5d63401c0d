// The card-table room's hand cycle: the player's standing between hands (halls, no cash), the
// deal panel, the deal and hand scripts a family registers, and a deal without them.
#include <gtest/gtest.h>

#include <string>

#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "poker/room/HandCycleScript.h"
#include "poker/room/TableRoom.h"
#include "engine/game/NetworkSession.h"
#include "poker/table/FamilyScripts.h"
#include "engine/text/TextLabel.h"
#include "poker/table/GameTypes.h"
#include "poker/table/NetworkGame.h"
#include "tests/poker/table/FakeNetworkGame.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

using tabletest::FakeRoster;

class HallRoster : public FakeRoster {
public:
    std::int32_t CheckHallStatus(std::int16_t) override { return hall_; }
    static inline std::int32_t hall_ = 0;
};

PlayerRosterService* MakeHallRoster(const char*) { return new HallRoster; }

// The table screens with what the hand cycle asks of the player screens written down.
class CycleScreens : public tabletest::RecordingScreens {
public:
    // Not modal, as the table's panels are, so that the room's script goes on.
    Panel* MakeAntePanel(PlayerSeat&) override { return Keep(new Panel(nullptr, false)); }
    bool OpenRosterScreen(Script* script, std::int32_t mustChoose, std::int32_t) override {
        calls_.push_back("roster " + std::to_string(mustChoose));
        woken_ = script;
        return true;
    }
    bool OpenHallResult(std::int32_t hall, const char* name, const char* amount, Script* script) override {
        calls_.push_back("hall " + std::to_string(hall) + " " + name + " " + amount);
        woken_ = script;
        return true;
    }
    void ShowNoCashNotice() override { calls_.push_back("no cash"); }
    std::int32_t PlayerBank(std::int16_t) override { return bank_; }
    std::int32_t PlayerLoanCount(std::int16_t) override { return loans_; }
    std::int32_t RecordHallEntry(std::int16_t, std::int32_t hall) override {
        calls_.push_back("record " + std::to_string(hall));
        return recordResult_;
    }
    void ResetPlayer(std::int16_t) override { calls_.push_back("reset"); }
    void ClickTableButton(std::int32_t button) override { calls_.push_back("click " + std::to_string(button)); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls_) n += c == call;
        return n;
    }
    Script* woken_ = nullptr;
    std::int32_t bank_ = 900000;
    std::int32_t loans_ = 0;
    std::int32_t recordResult_ = 0;
};

// Scripts of a family that end at their first step, as a hand that nobody plays.
int g_deals = 0;
int g_hands = 0;
class EndingScript : public Script {
public:
    EndingScript(Script* caller, int* counter) : Script(caller) { ++*counter; }
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        if (auto* parent = dynamic_cast<Script*>(GetClient())) parent->SetChild(nullptr);
    }
};
Script* MakeDeal(Script* caller) { return new EndingScript(caller, &g_deals); }
// The hand script's last state sets the hand over again.
class EndingHand : public EndingScript {
public:
    using EndingScript::EndingScript;
    void EnterState(std::int32_t state) override {
        if (PokerTable* table = CurrentTable()) table->SetHandOver();
        EndingScript::EnterState(state);
    }
};
Script* MakeHand(Script* caller) { return new EndingHand(caller, &g_hands); }

Room* MakeTableRoom(std::int32_t, std::int32_t scheme) { return new TableRoom(scheme); }

class HandCycleTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A roster whose hall status the test sets.
        manager_.reset();
        HallRoster::hall_ = 0;
        FakeRoster::cash_[0] = 100000;
        SetPlayerRosterFactory(MakeHallRoster);
        manager_.emplace();
        manager_->SetTick(1);
        manager_->SetCurrentPlayer(0, "Player");
        g_noPlayerChosen = false;
        g_hallResult = 0;
        SetTableScreens(&screens_);
        g_deals = g_hands = 0;
    }
    void TearDown() override {
        SetFamilyScripts(0, nullptr, nullptr);
        manager_.reset();
        SetRoomFactory(nullptr);
        TableFixture::TearDown();
    }
    // The manager's first room is the table room.
    void Enter() {
        SetRoomFactory(MakeTableRoom);
        manager_->RequestRoom(kRoomCardTable);
        manager_->SwitchRoom();
        Run(3);
    }
    void Run(int passes) {
        for (int i = 0; i < passes; ++i) manager_->Pass(++tick_);
    }
    Script* Cycle() { return CurrentTableRoom()->GetScript(); }
    // A hand ends with the player in a hall.
    void ExpectHallBox(std::int32_t hall, const char* box) {
        SetFamilyScripts(0, MakeDeal, MakeHand);
        const std::size_t mark = testlog::Contents().size();
        Enter();
        HallRoster::hall_ = hall;
        CurrentTable()->StartDeal();
        Run(6);
        EXPECT_EQ(1, testlog::Count("msgbox", box, mark));
        EXPECT_EQ(1, screens_.Count("open deal"));
        // The room is built again and shows the hall the manager found on entering it.
        Run(3);
        EXPECT_EQ(2, testlog::Count("room", "9008", mark));
        EXPECT_EQ(1, screens_.Count("hall " + std::to_string(hall) + " Player $0"));
        EXPECT_EQ(0, g_hallResult);
    }
    std::int32_t tick_ = 1;
    CycleScreens screens_;
};

TEST_F(HandCycleTest, BetweenHandsTheDealPanelOpensAndWaitsForTheDeal) {
    Enter();
    ASSERT_NE(nullptr, CurrentTable());
    EXPECT_EQ(CurrentTableRoom()->GetTable(), CurrentTable());
    EXPECT_EQ(1, screens_.Count("open deal"));
    EXPECT_EQ(0, screens_.Count("no cash"));
    Run(5);
    // Nothing but the Deal button's deal moves the cycle on.
    EXPECT_EQ(1, screens_.Count("open deal"));
    EXPECT_EQ(nullptr, Cycle()->GetChild());
}

TEST_F(HandCycleTest, AFamilyWithoutScriptsKeepsTheHandOverAndOffersTheDealAgain) {
    Enter();
    const std::size_t mark = testlog::Contents().size();
    CurrentTable()->StartDeal();
    EXPECT_EQ(1, testlog::Count("msgbox", "Deal\tHands of 5 Card Draw cannot be played yet.", mark));
    EXPECT_EQ(1, CurrentTable()->IsHandOver());
    EXPECT_EQ(2, screens_.Count("open deal"));
    EXPECT_EQ(nullptr, Cycle()->GetChild());
}

TEST_F(HandCycleTest, TheDealThenTheHandScriptRunAsChildrenAndTheCycleComesBack) {
    SetFamilyScripts(0, MakeDeal, MakeHand);
    Enter();
    CurrentTable()->StartDeal();
    EXPECT_EQ(0, CurrentTable()->IsHandOver());
    EXPECT_NE(nullptr, Cycle()->GetChild());
    Run(6);
    EXPECT_EQ(1, g_deals);
    EXPECT_EQ(1, g_hands);
    EXPECT_EQ(1, CurrentTable()->IsHandOver());
    EXPECT_EQ(2, screens_.Count("open deal"));
}

TEST_F(HandCycleTest, ADealWithoutAHandScriptStillEndsTheHand) {
    SetFamilyScripts(0, MakeDeal, nullptr);
    Enter();
    CurrentTable()->StartDeal();
    Run(6);
    EXPECT_EQ(1, CurrentTable()->IsHandOver());
    EXPECT_EQ(2, screens_.Count("open deal"));
}

// A hall reached between hands is told once by a box, then the room is built again.
TEST_F(HandCycleTest, LostItAllIsToldOnceAndTheRoomIsBuiltAgain) { ExpectHallBox(2, "Hall of Shame\tYou have lost it all!"); }
TEST_F(HandCycleTest, BrokeTheBankIsToldOnceAndTheRoomIsBuiltAgain) {
    ExpectHallBox(1, "Hall of Fame\tYou have broken the bank!");
}

TEST_F(HandCycleTest, APendingHallShowsTheDialogWithTheAmountAndRecordsTheEntry) {
    g_hallResult = 1;
    FakeRoster::cash_[0] = 150000000;  // $1,500,000 cash
    screens_.bank_ = 0;
    screens_.loans_ = 2;
    Enter();
    // (1,500,000 - 30,000) dollars; the dialog wakes the cycle once a player is chosen again.
    EXPECT_EQ(1, screens_.Count("hall 1 Player $1,470,000"));
    EXPECT_EQ(1, screens_.Count("record 1"));
    EXPECT_EQ(0, screens_.Count("reset"));
    EXPECT_EQ(0, g_hallResult);
    EXPECT_EQ(nullptr, CurrentTable());
    screens_.woken_->AdvanceAfter(0);
    Run(3);
    EXPECT_NE(nullptr, CurrentTable());
}

TEST_F(HandCycleTest, AHallEntryThatCannotBeWrittenResetsThePlayer) {
    g_hallResult = 2;
    screens_.recordResult_ = -5;
    Enter();
    EXPECT_EQ(1, screens_.Count("record 2"));
    EXPECT_EQ(1, screens_.Count("reset"));
}

TEST_F(HandCycleTest, NoPlayerYetOpensTheRosterScreenFirst) {
    g_noPlayerChosen = true;
    Enter();
    EXPECT_EQ(1, screens_.Count("roster 1"));
    EXPECT_EQ(nullptr, CurrentTable());
    g_noPlayerChosen = false;
}

TEST_F(HandCycleTest, NoCashIsToldOutsideATournamentOnly) {
    FakeRoster::cash_[0] = 50;
    SetFamilyScripts(0, MakeDeal, MakeHand);
    Enter();
    EXPECT_EQ(1, screens_.Count("no cash"));
    CurrentTable()->StartTournament(16, 1000, 0);
    CurrentTable()->StartDeal();
    Run(6);
    EXPECT_EQ(2, screens_.Count("open deal"));
    EXPECT_EQ(1, screens_.Count("no cash"));
}

// A network game: this player in slot 5 with Ann in 0 and Bob in 2.
class NetworkHandCycleTest : public HandCycleTest {
protected:
    void SetUp() override {
        HandCycleTest::SetUp();
        SetCurrentNetworkSession(&session_);
        SetNetworkGame(&game_);
        SetFamilyScripts(kGameNetworkDraw, MakeDeal, MakeHand);
    }
    void TearDown() override {
        SetFamilyScripts(kGameNetworkDraw, nullptr, nullptr);
        HandCycleTest::TearDown();
        SetNetworkGame(nullptr);
        SetCurrentNetworkSession(nullptr);
    }
    // The first hand start has begun: the cycle waits for the players to be ready.
    PokerTable& EnterAndWait() {
        Enter();
        Run(3);
        return *CurrentTable();
    }
    // The waiting label, when one is on the room panel.
    static TextLabel* WaitingLabel() {
        Panel* panel = CurrentTableRoom()->GetRoomPanel();
        for (std::int32_t i = 0; panel && i < panel->Features().Count(); ++i) {
            auto* label = dynamic_cast<TextLabel*>(static_cast<ScreenObject*>(panel->Features().At(i)));
            if (label && std::string(label->GetText()) == "Waiting for next hand to start...") return label;
        }
        return nullptr;
    }
    void AnswerAll(PokerTable& table) {
        for (std::int32_t s : {0, 2, 5}) table.GetSeat(s)->SetAnsweredFlag(1);
    }
    tabletest::FakeSession session_;
    tabletest::FakeNetworkGame game_;
};

TEST_F(NetworkHandCycleTest, TheRoomSeatsThePresentPlayersWithTheirBankrolls) {
    PokerTable& table = EnterAndWait();
    EXPECT_EQ(1, CurrentTableRoom()->IsNetworkGame());
    // This player's seat takes the session's own bankroll, the others what their slot announced.
    const struct {
        std::int32_t seat, kind, cash;
        bool shown;
    } cases[] = {{5, kSeatHuman, 7000, true}, {0, kSeatRemote, 1000, true}, {2, kSeatRemote, 1200, true},
                 {3, kSeatEmpty, -1, false}, {7, kSeatEmpty, -1, false}};
    for (const auto& c : cases) {
        PlayerSeat* seat = table.GetSeat(c.seat);
        EXPECT_EQ(c.kind, seat->GetKind()) << c.seat;
        if (c.cash >= 0) {
            EXPECT_EQ(c.cash, seat->GetCash()) << c.seat;
        }
        EXPECT_EQ(c.shown, seat->GetNameplate() && seat->GetNameplate()->IsVisible()) << c.seat;
        EXPECT_EQ(c.shown, table.GetSeatButton(c.seat)->IsVisible()) << c.seat;
    }
    EXPECT_EQ(kGameNetworkDraw, table.GetFamily());
    EXPECT_EQ(0, screens_.Count("open deal"));
}

TEST_F(NetworkHandCycleTest, TheChatLineIsMadeWithTheRoomAndGoesWithIt) {
    tabletest::FakeChatPanel::gone_ = 0;
    Enter();
    EXPECT_EQ(1, game_.Count("chat 13 110 180"));
    ASSERT_NE(nullptr, CurrentChatPanel());
    EXPECT_EQ(CurrentTableRoom()->GetChatPanel(), CurrentChatPanel());
    manager_->RequestRoom(kRoomCardTable);
    manager_->SwitchRoom();
    EXPECT_EQ(1, tabletest::FakeChatPanel::gone_);
    // The new room has a chat line of its own.
    EXPECT_EQ(2, game_.Count("chat 13 110 180"));
    EXPECT_EQ(CurrentTableRoom()->GetChatPanel(), CurrentChatPanel());
    manager_.reset();
    EXPECT_EQ(2, tabletest::FakeChatPanel::gone_);
    EXPECT_EQ(nullptr, CurrentChatPanel());
}

TEST_F(NetworkHandCycleTest, TheFirstStepsOfTheGameDependOnHowThisPlayerJoined) {
    const struct {
        std::int32_t running, master;
        int seeds;
    } cases[] = {
        {0, 1, 1},  // the game master of a new game sends the deck seed and dealer
        {0, 0, 0},  // any other player waits for them
        {1, 1, 0},  // a player joining a running game sends nothing
        {1, 0, 0},
    };
    for (const auto& c : cases) {
        game_.calls_.clear();
        game_.wasRunning_ = c.running;
        game_.master_ = c.master;
        EnterAndWait();
        EXPECT_EQ(c.seeds, game_.Count("seed and dealer")) << c.running << c.master;
        // Then every player starts the first hand's handshake.
        EXPECT_EQ(1, game_.Count("begin hand")) << c.running << c.master;
        EXPECT_NE(nullptr, WaitingLabel()) << c.running << c.master;
    }
}

TEST_F(NetworkHandCycleTest, TheWaitingLabelHasItsLookAndPlace) {
    game_.wasRunning_ = 1;
    EnterAndWait();
    TextLabel* label = WaitingLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(215, label->GetLeft());
    EXPECT_EQ(215, label->GetTop());
    EXPECT_EQ(230, label->GetBoxWidth());
    EXPECT_EQ(25, label->GetBoxHeight());
    EXPECT_EQ(5, label->GetFont());
    EXPECT_EQ(kAlignCentre | kAlignMiddle, label->GetAlignment());
    EXPECT_EQ(999, label->GetPriority());
    // Only one label stands while the handshake runs.
    int labels = 0;
    Panel* panel = CurrentTableRoom()->GetRoomPanel();
    for (std::int32_t i = 0; i < panel->Features().Count(); ++i) {
        auto* other = dynamic_cast<TextLabel*>(static_cast<ScreenObject*>(panel->Features().At(i)));
        labels += other && std::string(other->GetText()) == label->GetText();
    }
    EXPECT_EQ(1, labels);
}

TEST_F(NetworkHandCycleTest, TheAntesWaitForTheHandshakeAndItsEndClearsTheAnswers) {
    PokerTable& table = EnterAndWait();
    table.GetSeat(2)->SetAnsweredFlag(1);
    Run(10);
    EXPECT_EQ(1, game_.Count("begin hand"));
    EXPECT_EQ(0, screens_.Count("open ante"));
    EXPECT_NE(nullptr, WaitingLabel());
    CueHandCycle();
    Run(2);
    EXPECT_EQ(nullptr, WaitingLabel());
    EXPECT_EQ(1, game_.Count("clear answers"));
    // An answer given before the handshake ended counts for nothing.
    EXPECT_EQ(0, table.GetSeat(2)->GetAnsweredFlag());
    EXPECT_EQ(1, screens_.Count("open ante"));
}

TEST_F(NetworkHandCycleTest, EveryPresentSeatAnswersBeforeTheScriptDeals) {
    game_.readyAtOnce_ = true;
    PokerTable& table = EnterAndWait();
    EXPECT_EQ(1, screens_.Count("open ante"));
    // Two answers are not enough; the third deals on the next pass, with nobody waking the cycle.
    table.GetSeat(0)->SetAnsweredFlag(1);
    table.GetSeat(5)->SetAnsweredFlag(1);
    Run(4);
    EXPECT_EQ(0, g_deals);
    table.GetSeat(2)->SetAnsweredFlag(1);
    Run(2);
    EXPECT_EQ(1, g_deals);
    EXPECT_EQ(0, table.GetSeat(2)->GetAnsweredFlag());
}

TEST_F(NetworkHandCycleTest, ASeatWhosePlayerLeftIsEmptiedAndNotWaitedFor) {
    game_.readyAtOnce_ = true;
    PokerTable& table = EnterAndWait();
    table.GetSeat(0)->SetAnsweredFlag(1);
    table.GetSeat(5)->SetAnsweredFlag(1);
    // Bob leaves while his answer is awaited.
    table.GetSeat(2)->SetLeftFlag(1);
    Run(2);
    EXPECT_EQ(1, g_deals);
    PlayerSeat* bob = table.GetSeat(2);
    EXPECT_EQ(kSeatEmpty, bob->GetKind());
    EXPECT_EQ(-1, bob->GetCharacterId());
    EXPECT_EQ(0, bob->GetLeftFlag());
    EXPECT_FALSE(bob->GetNameplate()->IsVisible());
}

TEST_F(NetworkHandCycleTest, HandsFollowOneAnotherThroughTheNetworkFamilysScripts) {
    game_.readyAtOnce_ = true;
    PokerTable& table = EnterAndWait();
    AnswerAll(table);
    Run(8);
    EXPECT_EQ(1, g_deals);
    EXPECT_EQ(1, g_hands);
    // The next hand starts with the handshake again, never with the deal panel.
    EXPECT_EQ(2, game_.Count("begin hand"));
    EXPECT_EQ(2, screens_.Count("open ante"));
    EXPECT_EQ(0, screens_.Count("open deal"));
    // A player who left during the hand is gone at the next hand start.
    table.GetSeat(0)->SetLeftFlag(1);
    AnswerAll(table);
    Run(8);
    EXPECT_EQ(2, g_hands);
    EXPECT_EQ(kSeatEmpty, table.GetSeat(0)->GetKind());
}

TEST_F(NetworkHandCycleTest, ARegisteredGameWithoutASessionStaysOffline) {
    SetCurrentNetworkSession(nullptr);
    Enter();
    EXPECT_EQ(0, CurrentTableRoom()->IsNetworkGame());
    EXPECT_EQ(nullptr, CurrentChatPanel());
    EXPECT_TRUE(game_.calls_.empty());
    EXPECT_EQ(1, screens_.Count("open deal"));
    EXPECT_EQ(kSeatHuman, CurrentTable()->GetSeat(5)->GetKind());
    EXPECT_EQ(kSeatComputer, CurrentTable()->GetSeat(0)->GetKind());
}

TEST_F(HandCycleTest, TheNetworkSettingAloneKeepsTheTableOffline) {
    app_.Memory().values_["NetworkGame"] = "1";
    Enter();
    EXPECT_EQ(0, CurrentTableRoom()->IsNetworkGame());
    EXPECT_EQ(1, screens_.Count("open deal"));
    EXPECT_EQ(0, screens_.Count("open ante"));
}

TEST(StartingMoney, FromTheMoneyOption) {
    const struct {
        const char* option;
        std::int32_t money;
    } cases[] = {{"3", 25000}, {"4", 50000}, {"5", 100000}, {"2", 5000}, {"6", 5000}, {"", 5000},
                 {"lots", 5000}, {nullptr, 5000}, {"99999999999999999999", 5000}};
    for (const auto& c : cases) EXPECT_EQ(c.money, StartingMoneyFromOption(c.option)) << (c.option ? c.option : "null");
}

TEST(HallAmount, TextsAndSign) {
    const struct {
        std::int32_t hall;
        std::int64_t cash, bank;
        std::int32_t loans;
        const char* text;
    } cases[] = {
        {1, 0, 0, 0, "-$10,000"},              // below the start: fame shows the sign
        {2, 0, 0, 0, "$10,000"},               // shame does not
        {1, 100000, 50000, 0, "-$8,500"},      // (1,000 + 500) - 10,000
        {2, 1050000, 0, 0, "$500"},            // 10,500 - 10,000
        {1, 200000000, 34567, 3, "$1,960,345"},  // 2,000,345 - 40,000
        {1, 1000000, 0, 0, "$0"},
    };
    for (const auto& c : cases) {
        char out[48];
        HandCycleScript::FormatHallAmount(out, sizeof out, c.hall, c.cash, c.bank, c.loans);
        EXPECT_STREQ(c.text, out) << c.hall << " " << c.cash << " " << c.bank << " " << c.loans;
    }
}

}  // namespace
