// The ante panel's answers: the current seat's hand state, the script woken, the keys.
#include <gtest/gtest.h>

#include "engine/core/InputEvent.h"
#include "screens/table/AntePanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Seats the table and makes seat 5 the current one before the panel exists; the panel's answers
// are then read from that seat.
class AntePanelTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->MakeSeats();
        table_->SetCurrentSeat(5);
        panel_ = new AntePanel;
        panel_->PlaceAt(268, 191);
        panel_->Hide();
        panel_->Build();
    }
    PlayerSeat* Seat() { return table_->GetSeat(5); }
    AntePanel* panel_ = nullptr;
};

TEST_F(AntePanelTest, AnswersSetTheHandStateAndWakeTheScript) {
    tabletest::ProbeScript script;
    const std::size_t mark = testlog::Contents().size();
    // Starting from folded makes the change to kHandIn visible, whatever state the seat had
    // before.
    Seat()->SetHandState(kHandFolded);
    panel_->Open(&script);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3310", mark));
    // The result stays 0 until a button is clicked.
    EXPECT_EQ(0, panel_->GetResult());
    panel_->AnteButton()->Click(0);
    EXPECT_FALSE(panel_->IsShown());
    EXPECT_EQ(AntePanel::kAnte, panel_->GetResult());
    EXPECT_EQ(kHandIn, Seat()->GetHandState());
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3310\t1", mark));
    // The script is woken exactly once, with the value 0.
    EXPECT_EQ(std::vector<std::int32_t>({0}), script.wakes_);

    // Opened without a script, the last one is not woken again.
    panel_->Open(nullptr);
    panel_->SitOutButton()->Click(0);
    EXPECT_EQ(AntePanel::kSitOut, panel_->GetResult());
    EXPECT_EQ(kHandSittingOut, Seat()->GetHandState());
    // Still one entry, from the first answer: opening with null drops the earlier script.
    EXPECT_EQ(1u, script.wakes_.size());
}

// Space and A answer for the ante button, Escape and S for the sit-out button. The event goes
// straight to the button that owns the key.
TEST_F(AntePanelTest, Keys) {
    const struct {
        std::uint8_t key;
        std::int32_t result;
    } cases[] = {{' ', AntePanel::kAnte}, {'a', AntePanel::kAnte}, {VK_ESCAPE, AntePanel::kSitOut}, {'s', AntePanel::kSitOut}};
    for (const auto& c : cases) {
        // An answer closes the panel, so each row has to open it again.
        panel_->Open(nullptr);
        InputEvent key;
        key.SetKind(InputEvent::KindKey());
        key.SetKey(c.key);
        (c.result == AntePanel::kAnte ? panel_->AnteButton() : panel_->SitOutButton())->HandleEvent(key);
        // The cast prints the key as a number; an 8-bit value would be streamed as a character,
        // unreadable for Escape.
        EXPECT_EQ(c.result, panel_->GetResult()) << int(c.key);
    }
}

}  // namespace
