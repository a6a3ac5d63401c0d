// The table panels in a network game: the panel sound, this player's ante, call, fold and raise
// sent to the others as little-endian int32 payloads, and received game messages held after a
// move; offline nothing goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game/NetworkSession.h"
#include "engine/sound/SoundEffect.h"
#include "screens/table/ActionPanel.h"
#include "screens/table/AntePanel.h"
#include "screens/table/BetPanel.h"
#include "screens/table/DiscardPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/FakeNetworkGame.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Every message as "kind: hex bytes".
class RecordingSession : public tabletest::FakeSession {
public:
    void SendMessage(std::int32_t kind, const void* payload, std::int32_t length) override {
        std::string line = std::to_string(kind) + ":";
        // The bytes are read as unsigned because a negative char would be widened and print as
        // more than two digits.
        const auto* bytes = static_cast<const unsigned char*>(payload);
        // Room for a space, two hex digits and the terminating zero.
        char hex[4];
        for (std::int32_t i = 0; i < length; ++i) {
            std::snprintf(hex, sizeof hex, " %02x", bytes[i]);
            line += hex;
        }
        sent_.push_back(line);
    }
    std::vector<std::string> sent_;
};

// Installs a recording session and a fake network game around a table where seat 5 is current and
// a betting round has started. Both are members of the fixture, while the program reaches them
// through global pointers, so a test can make the panels offline simply by setting those pointers
// to null.
class PanelNetworkTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        SetCurrentNetworkSession(&session_);
        SetNetworkGame(&game_);
        table_->MakeSeats();
        table_->SetCurrentSeat(5);
        table_->SetBetUnit(1);
        table_->GetBettingRound().StartHand(3);
        table_->GetBettingRound().StartBettingRound(0, 3);
    }
    // The global pointers refer to members of this fixture and must be cleared before it is
    // destroyed, or the next test would start with dangling ones.
    void TearDown() override {
        SetNetworkGame(nullptr);
        SetCurrentNetworkSession(nullptr);
        LiveTableFixture::TearDown();
    }
    template <class P>
    P* Make(std::int32_t x, std::int32_t y) {
        auto* panel = new P;
        panel->PlaceAt(x, y);
        panel->Hide();
        panel->Build();
        return panel;
    }
    // Reads the id held by the manager's sound effect. In a network game the panels leave 901
    // there when they open.
    std::int32_t SoundId() { return manager_->GetSoundEffect()->SoundId(); }
    RecordingSession session_;
    tabletest::FakeNetworkGame game_;
};

TEST_F(PanelNetworkTest, AnAnswerToTheAnteQuestionGoesOutAndMarksTheSeat) {
    AntePanel* panel = Make<AntePanel>(268, 191);
    const struct {
        bool ante;
        const char* sent;
        const char* bubble;
        std::int32_t state;
    } cases[] = {{true, "17: 01 00 00 00", "bubble\t5\tI'm In", kHandIn}, {false, "17: 00 00 00 00", "bubble\t5\tSit Out", kHandSittingOut}};
    for (const auto& c : cases) {
        session_.sent_.clear();
        // Both cases use the same seat, so the flag is reset to prove that each answer sets it
        // again.
        table_->GetSeat(5)->SetAnsweredFlag(0);
        const std::size_t mark = testlog::Contents().size();
        panel->Open(nullptr);
        EXPECT_EQ(901, SoundId());
        (c.ante ? panel->AnteButton() : panel->SitOutButton())->Click(0);
        // Comparing the whole list also proves that exactly one message went out. Its payload is a
        // single int32, 1 for in and 0 for sitting out.
        EXPECT_EQ(std::vector<std::string>{c.sent}, session_.sent_);
        EXPECT_EQ(1, table_->GetSeat(5)->GetAnsweredFlag());
        EXPECT_EQ(1, testlog::Count("bubble", c.bubble, mark)) << c.bubble;
        EXPECT_EQ(c.state, table_->GetSeat(5)->GetHandState());
    }
    // The ante question asks for no hold: the hand start goes on receiving.
    EXPECT_EQ(0, game_.Count("hold 1"));
}

TEST_F(PanelNetworkTest, CallAndFoldGoOutAndHoldTheMessagesARaiseWaitsForItsAmount) {
    ActionPanel* panel = Make<ActionPanel>(340, 200);
    table_->GetSeat(5)->SetCash(500);
    // A move carries two int32 values, the action and the amount: call is 1, fold is 3, and both
    // have amount 0. Raise sends and holds nothing here because its amount is only known once the
    // bet panel confirms it.
    const struct {
        std::int32_t button;
        std::vector<std::string> sent;
        int holds;
    } cases[] = {{ActionPanel::kCall, {"19: 01 00 00 00 00 00 00 00"}, 1},
                 {ActionPanel::kFold, {"19: 03 00 00 00 00 00 00 00"}, 1},
                 {ActionPanel::kRaise, {}, 0}};
    for (const auto& c : cases) {
        session_.sent_.clear();
        // The hold counts are per case, so the recorded calls are cleared along with the messages.
        game_.calls_.clear();
        panel->Open(-2, 0, 0, 0);
        EXPECT_EQ(901, SoundId());
        ActionButton* button = c.button == ActionPanel::kCall ? panel->CallButton()
                               : c.button == ActionPanel::kFold ? panel->FoldButton()
                                                                : panel->RaiseButton();
        button->Click(0);
        EXPECT_EQ(c.button, panel->GetResult());
        EXPECT_EQ(c.sent, session_.sent_) << c.button;
        EXPECT_EQ(c.holds, game_.Count("hold 1")) << c.button;
    }
}

TEST_F(PanelNetworkTest, TheBetPanelSendsAConfirmedRaiseWithItsAmountOnly) {
    BetPanel* panel = Make<BetPanel>(340, 130);
    panel->Open(1000, 5, 300, 0);
    panel->Confirm();  // nothing bet: refused, nothing sent
    EXPECT_TRUE(session_.sent_.empty());
    // The last argument is the bet that the panel starts with. Confirm refused 0 above, while 260
    // is accepted and sent as action 2 with that amount.
    panel->Open(1000, 5, 300, 260);
    panel->Confirm();
    // 260 = 0x104
    EXPECT_EQ(std::vector<std::string>{"19: 02 00 00 00 04 01 00 00"}, session_.sent_);
    // The calls are not cleared in this test, so a count of one also shows that the refused
    // Confirm held nothing.
    EXPECT_EQ(1, game_.Count("hold 1"));
    session_.sent_.clear();
    // A bet of 20 could be confirmed, so the empty list below is due to the dismissal alone.
    panel->Open(1000, 5, 300, 20);
    panel->DismissButton()->Click(0);
    EXPECT_EQ(ModalDialog::kResultCancel, panel->GetResult());
    EXPECT_TRUE(session_.sent_.empty());
}

TEST_F(PanelNetworkTest, OfflineThePanelsSendNothingAndStaySilent) {
    // Undoes what SetUp installed. The session and the game objects still exist and would record
    // any call that reached them, which is what the last two checks rely on.
    SetNetworkGame(nullptr);
    SetCurrentNetworkSession(nullptr);
    AntePanel* ante = Make<AntePanel>(268, 191);
    ActionPanel* action = Make<ActionPanel>(340, 200);
    DiscardPanel* discard = Make<DiscardPanel>(165, 140);
    ante->Open(nullptr);
    ante->AnteButton()->Click(0);
    action->Open(0, 0, 0, 0);
    action->CallButton()->Click(0);
    discard->Open(5, nullptr);
    EXPECT_NE(901, SoundId());
    // Offline the click answers the question locally and leaves the answered flag alone.
    EXPECT_EQ(0, table_->GetSeat(5)->GetAnsweredFlag());
    EXPECT_TRUE(session_.sent_.empty());
    EXPECT_TRUE(game_.calls_.empty());
}

TEST_F(PanelNetworkTest, TheDiscardPanelPlaysThePanelSound) {
    // Opening is enough to set the sound; no button is clicked.
    DiscardPanel* discard = Make<DiscardPanel>(165, 140);
    discard->Open(5, nullptr);
    EXPECT_EQ(901, SoundId());
}

}  // namespace
