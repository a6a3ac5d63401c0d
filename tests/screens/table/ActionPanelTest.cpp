// The action panel's texts, pictures, raise rules and highlight for the table's current seat.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "screens/table/ActionPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class ActionPanelTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        // The panel's fonts 6 and 13, so that the labels keep them.
        packmaker::PackWriter fonts;
        for (int font : {6, 13}) fonts.Add("FONT", font, texttest::FontBytes(texttest::FontParams()));
        library_->AddPack(resource_test::OpenInMemory(fonts.Build(packmaker::ByteOrder::Little)));
        table_->MakeSeats();
        table_->SetBetUnit(5);
        panel_ = new ActionPanel;
        panel_->PlaceAt(340, 200);
        panel_->Hide();
        panel_->Build();
        Round().StartHand(3);
        Round().StartBettingRound(0, 3);
    }
    BettingRound& Round() { return table_->GetBettingRound(); }
    // The seat acting now, with its cash.
    void Acting(std::int32_t cash) {
        table_->SetCurrentSeat(2);
        table_->GetSeat(2)->SetCash(cash);
    }
    std::string Text(TextLabel* label) const { return label->GetText(); }
    ActionPanel* panel_ = nullptr;
};

TEST_F(ActionPanelTest, SomethingToCall) {
    Round().Bet(4);  // $20 to call for the next position
    Acting(1500);
    const std::size_t mark = testlog::Contents().size();
    panel_->Open(10, 0, 0, 2);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3300", mark));
    EXPECT_EQ(3301, panel_->CallButton()->GetView());
    EXPECT_EQ(3303, panel_->RaiseButton()->GetView());
    EXPECT_EQ("Call $20", Text(panel_->CallLabel()));
    EXPECT_EQ("$1,500", Text(panel_->CashLabel()));
    EXPECT_EQ("Raise $10", Text(panel_->RaiseLabel()));
    EXPECT_TRUE(panel_->RaiseButton()->IsEnabled());
    EXPECT_EQ(6, panel_->RaiseLabel()->GetFont());
    EXPECT_TRUE(panel_->Highlight()->IsVisible());
    EXPECT_EQ(panel_->RaiseButton()->GetLeft() - 2, panel_->Highlight()->GetLeft());
    EXPECT_EQ(panel_->RaiseButton()->GetTop() - 2, panel_->Highlight()->GetTop());

    panel_->FoldButton()->Click(0);
    EXPECT_FALSE(panel_->IsShown());
    EXPECT_EQ(ActionPanel::kFold, panel_->GetResult());
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3300\t3", mark));

    // More to call than the seat has: the cash is the call.
    Acting(12);
    panel_->Open(0, 0, 0, 0);
    EXPECT_EQ("Call $12", Text(panel_->CallLabel()));
    EXPECT_EQ("Raise", Text(panel_->RaiseLabel()));
    EXPECT_FALSE(panel_->RaiseButton()->IsEnabled());  // no raise amount
    EXPECT_FALSE(panel_->Highlight()->IsVisible());

    // A free raise the seat cannot afford after calling: off, font 13, the word alone, and the
    // advised raise falls back on the call button.
    Acting(20 + table_->GetBetUnit() * table_->GetMinimumBet() - 1);
    panel_->Open(-1, 0, 0, 2);
    EXPECT_FALSE(panel_->RaiseButton()->IsEnabled());
    EXPECT_EQ(13, panel_->RaiseLabel()->GetFont());
    EXPECT_EQ("Raise", Text(panel_->RaiseLabel()));
    EXPECT_EQ(panel_->CallButton()->GetTop() - 2, panel_->Highlight()->GetTop());
    // -2 skips that test.
    panel_->Open(-2, 0, 0, 2);
    EXPECT_TRUE(panel_->RaiseButton()->IsEnabled());
    EXPECT_EQ(panel_->RaiseButton()->GetTop() - 2, panel_->Highlight()->GetTop());
    panel_->RaiseButton()->Click(0);
    EXPECT_EQ(ActionPanel::kRaise, panel_->GetResult());
}

TEST_F(ActionPanelTest, NothingToCall) {
    Acting(0);
    panel_->Open(10, 0, 0, 1);
    EXPECT_EQ(3302, panel_->CallButton()->GetView());
    EXPECT_EQ(3304, panel_->RaiseButton()->GetView());
    EXPECT_EQ("", Text(panel_->CallLabel()));
    EXPECT_EQ("", Text(panel_->CashLabel()));
    EXPECT_EQ("Open $10", Text(panel_->RaiseLabel()));
    EXPECT_EQ(panel_->CallButton()->GetTop() - 2, panel_->Highlight()->GetTop());
    panel_->CallButton()->Click(0);
    EXPECT_EQ(ActionPanel::kCall, panel_->GetResult());

    // A blind's option: the second button stays a raise.
    Acting(500);
    panel_->Open(10, 1, 0, 3);
    EXPECT_EQ(3303, panel_->RaiseButton()->GetView());
    EXPECT_EQ("Raise $10", Text(panel_->RaiseLabel()));
    EXPECT_TRUE(panel_->RaiseButton()->IsEnabled());
    EXPECT_EQ(panel_->FoldButton()->GetTop() - 2, panel_->Highlight()->GetTop());
    // Without openers the seat that may check cannot open.
    panel_->Open(10, 0, 1, 0);
    EXPECT_FALSE(panel_->RaiseButton()->IsEnabled());
    EXPECT_EQ(13, panel_->RaiseLabel()->GetFont());
}

}  // namespace
