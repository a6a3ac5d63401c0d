// The discard panel over the current seat's hand: pictures, presets, the maximum, short hands.
#include <gtest/gtest.h>

#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "screens/table/DiscardPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

// Checks the discard panel over the hand of seat 5, opened with a maximum number of discards and
// optional presets. Buttons count from 1 to 5 and show the hand in reverse, so button k has hand
// position 5 - k. A click stores the button number as the result and toggles the mark if the card
// and the maximum allow it, and the panel stays open until OnOk. The fixture owns the deck and
// builds one hidden panel, which each test opens several times.
class DiscardPanelTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->MakeSeats();
        table_->SetCurrentSeat(5);
        table_->GetSeat(5)->SetKind(kSeatHuman);
        table_->GetSeat(5)->Setup(1);
        deck_ = new Deck;
        panel_ = new DiscardPanel;
        panel_->PlaceAt(165, 140);
        panel_->Hide();
        panel_->Build();
    }
    // The hand is emptied before the deck that its cards belong to is deleted, and before the base
    // takes the table down.
    void TearDown() override {
        Hand()->Clear();
        delete deck_;
        LiveTableFixture::TearDown();
    }
    ObjectList* Hand() { return table_->GetSeat(5)->GetHandList(); }
    // Deck positions 10, 11, ... as the hand.
    void Deal(int cards) {
        for (int i = 0; i < cards; ++i) Hand()->PushBack(deck_->At(10 + i));
    }
    // Returning a std::string makes EXPECT_EQ compare the text with the literal, not two pointers.
    std::string Label(int k) const { return panel_->CardLabel(k)->GetText(); }
    Deck* deck_ = nullptr;
    DiscardPanel* panel_ = nullptr;
};

TEST_F(DiscardPanelTest, CardsPresetsAndTheMaximum) {
    Deal(5);
    const std::int32_t presets[5] = {0, 1, 0, 0, 1};  // hand positions 1 and 4: buttons 4 and 1
    const std::size_t mark = testlog::Contents().size();
    panel_->Open(3, presets);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3802", mark));
    // Button 1 shows deck card 14, the last one dealt, and button 5 shows card 10.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(static_cast<CardSprite*>(deck_->At(10 + 5 - k))->GetPicture(), panel_->CardButton(k)->GetView()) << k;
    EXPECT_EQ(2, panel_->GetMarkedCount());
    EXPECT_EQ("Discard", Label(1));
    EXPECT_EQ("Discard", Label(4));
    EXPECT_EQ("Hold", Label(2));
    EXPECT_TRUE(panel_->Marker(4)->IsVisible());
    EXPECT_FALSE(panel_->Marker(2)->IsVisible());

    // Two presets and this click make three marks, which is the maximum given to Open.
    panel_->CardButton(2)->Click(0);
    EXPECT_EQ(1, panel_->GetDiscardFlag(2));
    EXPECT_EQ(2, panel_->GetResult());
    panel_->CardButton(3)->Click(0);  // the maximum is marked: nothing but the result
    EXPECT_EQ(0, panel_->GetDiscardFlag(3));
    EXPECT_EQ("Hold", Label(3));
    EXPECT_EQ(3, panel_->GetResult());
    EXPECT_EQ(3, panel_->GetMarkedCount());
    panel_->CardButton(1)->Click(0);  // un-marking is always allowed
    EXPECT_EQ(0, panel_->GetDiscardFlag(1));
    EXPECT_FALSE(panel_->Marker(1)->IsVisible());
    EXPECT_EQ(2, panel_->GetMarkedCount());
    EXPECT_TRUE(panel_->IsShown());

    panel_->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, panel_->GetResult());
    // The mark dates from before Open, so a count of one also shows that none of the clicks closed
    // the panel.
    EXPECT_EQ(1, testlog::Count("panel", "hidden\t3802\t32700", mark));

    // Presets are not held to the maximum.
    const std::int32_t all[5] = {1, 1, 1, 1, 1};
    panel_->Open(3, all);
    EXPECT_EQ(5, panel_->GetMarkedCount());
    // Null presets must clear the five marks left by the opening before.
    panel_->Open(5, nullptr);
    EXPECT_EQ(0, panel_->GetMarkedCount());
}

TEST_F(DiscardPanelTest, ShortHandsAndFlagsOutsideTheButtons) {
    Deal(3);  // positions 0-2: buttons 5, 4, 3; buttons 1 and 2 have no card
    const std::int32_t all[5] = {1, 1, 1, 1, 1};
    // All five presets are set, but hand positions 3 and 4 are empty, so only three marks are
    // taken over.
    panel_->Open(5, all);
    EXPECT_EQ(DiscardPanel::kNoCardPicture, panel_->CardButton(1)->GetView());
    EXPECT_EQ(DiscardPanel::kNoCardPicture, panel_->CardButton(2)->GetView());
    EXPECT_EQ(3, panel_->GetMarkedCount());
    EXPECT_EQ(0, panel_->GetDiscardFlag(1));
    // A button without a card cannot be marked, yet the click still stores its number as the
    // result.
    panel_->CardButton(1)->Click(0);
    EXPECT_EQ(0, panel_->GetDiscardFlag(1));
    EXPECT_EQ("Hold", Label(1));
    EXPECT_EQ(1, panel_->GetResult());

    // Valid buttons are 1 to 5. Outside that range a write is ignored and a read gives 0, so
    // neither one touches a neighbouring flag.
    for (int k : {0, 6, -1}) {
        panel_->SetDiscardFlag(k, 1);
        EXPECT_EQ(0, panel_->GetDiscardFlag(k));
    }
    // Button 2 has no card, but the setter checks only the range, so the flag is stored where a
    // click would have been refused.
    panel_->SetDiscardFlag(2, 1);
    EXPECT_EQ(1, panel_->GetDiscardFlag(2));

    Hand()->Clear();
    panel_->Open(3, nullptr);  // no cards at all
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(DiscardPanel::kNoCardPicture, panel_->CardButton(k)->GetView());
}

}  // namespace
