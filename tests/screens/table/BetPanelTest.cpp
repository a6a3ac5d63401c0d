// The bet panel's chips against the limits and the cash, its texts, its refusals and looks.
#include <gtest/gtest.h>

#include "engine/text/TextLabel.h"
#include "screens/table/BetPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class BetPanelTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        panel_ = new BetPanel;
        panel_->PlaceAt(340, 130);
        panel_->Hide();
        panel_->Build();
    }
    // Chip i: 0 the 1 chip ... 7 the 25,000 chip.
    void Add(int i) { panel_->Chip(i)->Click(0); }
    void Remove(int i) { panel_->Chip(i)->SecondClick(0); }
    std::string Amount() const { return panel_->AmountLabel()->GetText(); }
    std::string Rest() const { return panel_->RestLabel()->GetText(); }
    BetPanel* panel_ = nullptr;
};

TEST_F(BetPanelTest, ChipsKeepToTheLimitsAndTheCash) {
    panel_->Open(1000, 10, 50, 0);
    EXPECT_EQ(0, panel_->GetResult());
    EXPECT_EQ("", Amount());
    EXPECT_EQ("$1,000", Rest());
    Add(0);  // the first chip brings the bet up to the minimum
    EXPECT_EQ(10, panel_->GetAmount());
    EXPECT_EQ("$10 (Min)", Amount());
    EXPECT_EQ(1, panel_->GetResult());
    Add(7);
    EXPECT_EQ("$50 (Max)", Amount());
    EXPECT_EQ("$950", Rest());
    EXPECT_EQ(25000, panel_->GetResult());

    // Cash below the minimum: the cash is the bet, and OK refuses it.
    panel_->Open(30, 50, 0, 0);
    Add(1);
    EXPECT_EQ(30, panel_->GetAmount());
    EXPECT_EQ("$0", Rest());
    panel_->Confirm();
    EXPECT_TRUE(panel_->IsShown());
    EXPECT_EQ(5, panel_->GetResult());

    // Taking off below the minimum drops the bet to nothing.
    panel_->Open(1000, 10, 0, 12);
    Remove(1);
    EXPECT_EQ(0, panel_->GetAmount());
    EXPECT_EQ("$1,000", Rest());
    Remove(1);  // nothing left to take
    EXPECT_EQ(0, panel_->GetAmount());

    // No maximum: nothing but the cash caps, and no " (Max)".
    panel_->Open(2000000, 0, 0, 0);
    for (int k = 0; k < 3; ++k) Add(7);
    Add(6);
    EXPECT_EQ("$80,000", Amount());
    panel_->Open(1500000, 0, 0, 1200000);
    EXPECT_EQ("$1,200,000", Amount());
    EXPECT_EQ("$300,000", Rest());
}

TEST_F(BetPanelTest, OpeningTextsAndMarks) {
    panel_->Open(40, 5, 100, 60);  // more than the cash: the cash is the bet
    EXPECT_EQ("$40", Amount());
    EXPECT_EQ("$0", Rest());
    panel_->Open(500, 25, 25, 25);  // minimum equal to maximum: Max wins
    EXPECT_EQ("$25 (Max)", Amount());
    panel_->Open(500, 25, 100, 25);
    EXPECT_EQ("$25 (Min)", Amount());
}

TEST_F(BetPanelTest, ClearOkCancelAndTheirLogLines) {
    const std::size_t mark = testlog::Contents().size();
    panel_->Open(1000, 5, 25, 0);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3400", mark));
    BetStepButton* clear = panel_->ClearButton();
    BetStepButton* ok = panel_->ConfirmButton();
    BetStepButton* cancel = panel_->DismissButton();
    ASSERT_TRUE(clear && ok && cancel);

    clear->Click(0);  // on nothing: nothing changes
    EXPECT_EQ(0, panel_->GetAmount());
    EXPECT_EQ("", Amount());
    EXPECT_EQ("$1,000", Rest());
    ok->Click(0);  // a bet of 0 is refused
    EXPECT_TRUE(panel_->IsShown());

    Add(2);
    Add(2);
    EXPECT_EQ("$25 (Max)", Amount());
    Remove(0);
    EXPECT_EQ("$24", Amount());
    clear->Click(0);
    EXPECT_EQ(0, panel_->GetAmount());
    EXPECT_EQ("$1,000", Rest());
    EXPECT_EQ(0, clear->GetStep());
    ok->SecondClick(0);  // a step of 0: only redraws
    EXPECT_EQ(0, panel_->GetResult());

    Add(0);
    EXPECT_EQ("$5 (Min)", Amount());
    ok->Click(0);
    EXPECT_FALSE(panel_->IsShown());
    EXPECT_EQ(ModalDialog::kResultOk, panel_->GetResult());
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3400\t32700", mark));

    panel_->UseRaiseLook();
    panel_->Open(100, 5, 25, 5);
    cancel->Click(0);
    EXPECT_EQ(ModalDialog::kResultCancel, panel_->GetResult());
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3405\t32701", mark));
    // A second Hide writes nothing.
    panel_->Hide();
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3405", mark));
}

TEST_F(BetPanelTest, LooksKeysAndRepeat) {
    const std::int32_t standard[8] = {3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490};
    panel_->UseAlternateLook();
    EXPECT_EQ(3500, panel_->GetPicture());
    panel_->UseRaiseLook();
    EXPECT_EQ(3505, panel_->GetPicture());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(standard[i] + 100, panel_->Chip(i)->GetView());
    panel_->UseStandardLook();
    EXPECT_EQ(3405, panel_->GetPicture());
    panel_->UseBetLook();
    EXPECT_EQ(3400, panel_->GetPicture());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(standard[i], panel_->Chip(i)->GetView());
        EXPECT_EQ(60, panel_->Chip(i)->GetFirstRepeatDelay());
        EXPECT_EQ(6, panel_->Chip(i)->GetRepeatInterval());
    }
}

}  // namespace
