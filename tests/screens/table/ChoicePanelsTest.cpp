// The game-choice panels over a live table: declare, pass, picker, Dealer's Choice, match pot.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "poker/table/GameTypes.h"
#include "screens/table/CardPickerPanel.h"
#include "screens/table/DealersChoicePanel.h"
#include "screens/table/DeclarePanel.h"
#include "screens/table/MatchPotPanel.h"
#include "screens/table/PassCardsPanel.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"
#include "tests/screens/table/PanelPictures.h"

namespace {

// Opens the choice panels over a live table, clicks their buttons directly and reads back choices,
// flags, labels, pictures and results. Seat 5 is the current human seat, and Deal fills its hand,
// which the card panels show, from a deck the fixture owns. Make builds a hidden panel, and Open
// then loads the presets and starts a round of choosing. Log checks count from a mark taken just
// before the step, so earlier entries do not disturb them. Several tests open the same panel twice
// and depend on Open clearing the last round.
class ChoicePanelsTest : public tabletest::LiveTableFixture {
protected:
    // The base SetUp runs first because the library and the table used below come from it. The
    // pictures are added before a test builds its panel, and the seats are made before seat 5 is
    // fetched.
    void SetUp() override {
        LiveTableFixture::SetUp();
        paneltest::AddPanelPictures(*library_);
        table_->MakeSeats();
        table_->SetCurrentSeat(5);
        table_->GetSeat(5)->SetKind(kSeatHuman);
        table_->GetSeat(5)->Setup(1);
        deck_ = new Deck;
    }
    // The hand refers to cards of the deck, so it is emptied while the deck still exists. The base
    // TearDown comes last because Hand() still goes through the table.
    void TearDown() override {
        Hand()->Clear();
        delete deck_;
        LiveTableFixture::TearDown();
    }
    ObjectList* Hand() { return table_->GetSeat(5)->GetHandList(); }
    // Hand position i gets deck card 20 + i, so Deal(7) uses cards 20 to 26. It appends without
    // clearing, so a second call in one test would add the same cards again.
    void Deal(int cards) {
        for (int i = 0; i < cards; ++i) Hand()->PushBack(deck_->At(20 + i));
    }
    // The panel is placed and hidden before it is built, so nothing counts as shown until the test
    // calls Open.
    template <class T>
    T* Make(int x, int y) {
        auto* panel = new T;
        panel->PlaceAt(x, y);
        panel->Hide();
        panel->Build();
        return panel;
    }
    Deck* deck_ = nullptr;
};

bool Chosen(const ChoiceButton* b) { return b->IsChosen(); }

TEST_F(ChoicePanelsTest, DeclareModesSuggestionsAndShownHands) {
    auto* panel = Make<DeclarePanel>(295, 110);
    HandValue high, low, firstHigh, firstLow, secondHigh, secondLow;
    // Each high hand gets a category of its own, so the label text in the log tells which one was
    // shown: Straight for the whole hand, Pair for the first split, Flush for the second.
    high.Set(kCategoryStraight, CardRank(8));
    firstHigh.Set(kCategoryPair, CardRank(3));
    secondHigh.Set(kCategoryFlush, CardRank(11));

    // Mode 2 with the advice "both": the second split is the one declared and shown.
    std::size_t mark = testlog::Contents().size();
    // The arguments start with the advice and the mode, and the six values come in high and low
    // pairs: the whole hand, the first split, the second split. The 5 is the seat whose label
    // appears in the log.
    panel->Open(3, 2, 1, 5, high, low, firstHigh, firstLow, secondHigh, secondLow);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3816", mark));
    EXPECT_EQ(DeclarePanel::kBoth, panel->GetChoice());
    EXPECT_EQ(2, panel->GetSplit());
    EXPECT_EQ(1, testlog::Count("label", "5\tFlush", mark));
    EXPECT_EQ(0, testlog::Count("label", "5\tPair", mark));
    EXPECT_FALSE(panel->Button(DeclarePanel::kFirstSplit)->IsEnabled());
    EXPECT_FALSE(panel->SplitPicture(1)->IsEnabled());
    EXPECT_TRUE(panel->Button(DeclarePanel::kSecondSplit)->IsEnabled());
    EXPECT_EQ(1, panel->SplitPicture(2)->GetCel());
    EXPECT_EQ(0, panel->SplitPicture(1)->GetCel());
    EXPECT_TRUE(Chosen(panel->Button(DeclarePanel::kBoth)));
    EXPECT_TRUE(Chosen(panel->Button(DeclarePanel::kSecondSplit)));
    EXPECT_TRUE(panel->Highlight(1)->IsVisible());
    // The highlight starts 2 pixels to the left of the button it frames. The last part of this
    // test checks the same offset at the top.
    EXPECT_EQ(panel->Button(DeclarePanel::kBoth)->GetLeft() - 2, panel->Highlight(1)->GetLeft());
    EXPECT_FALSE(panel->Highlight(2)->IsVisible());
    // A disabled split picture does nothing.
    panel->SplitPicture(1)->Click(0);
    EXPECT_EQ(2, panel->GetSplit());

    // Mode 3: the first split picture picks the first split and Both; High then drops them.
    mark = testlog::Contents().size();
    panel->Open(0, 3, 1, 5, high, low, firstHigh, firstLow, secondHigh, secondLow);
    EXPECT_EQ(DeclarePanel::kHigh, panel->GetChoice());
    EXPECT_EQ(1, testlog::Count("label", "5\tStraight", mark));
    EXPECT_FALSE(panel->Highlight(1)->IsVisible());
    // Split 2 is picked first so that the click on the first picture has to change the split from
    // 2 to 1 as well as choose Both.
    panel->Button(DeclarePanel::kSecondSplit)->Click(0);
    EXPECT_EQ(2, panel->GetSplit());
    panel->SplitPicture(1)->Click(0);
    EXPECT_EQ(DeclarePanel::kBoth, panel->GetChoice());
    EXPECT_EQ(1, panel->GetSplit());
    EXPECT_TRUE(Chosen(panel->Button(DeclarePanel::kFirstSplit)));
    EXPECT_FALSE(Chosen(panel->Button(DeclarePanel::kSecondSplit)));
    panel->Button(DeclarePanel::kLow)->Click(0);
    EXPECT_EQ(DeclarePanel::kLow, panel->GetChoice());
    // Low has to release the Both button and the split button that were chosen a moment ago, so
    // the other four ids are all checked.
    for (int v : {1, 3, 4, 5}) EXPECT_FALSE(Chosen(panel->Button(v))) << v;

    // Advice 5 frames Both and the second split button.
    panel->Open(5, 3, 0, 5, high, low, firstHigh, firstLow, secondHigh, secondLow);
    EXPECT_EQ(2, panel->GetSplit());
    EXPECT_EQ(panel->Button(DeclarePanel::kSecondSplit)->GetTop() - 2, panel->Highlight(2)->GetTop());
    EXPECT_TRUE(panel->Highlight(2)->IsVisible());
    // No button was clicked since Open, so the choice confirmed here is the one that advice 5
    // preselected.
    panel->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, panel->GetResult());
    EXPECT_EQ(DeclarePanel::kBoth, panel->GetChoice());
}

TEST_F(ChoicePanelsTest, StudDeclareAndMatchPot) {
    auto* stud = Make<StudDeclarePanel>(250, 190);
    // The argument preselects that button. The buttons exclude each other, so the click on 1 below
    // must release 2, and OnOk must leave the choice at 1.
    stud->Open(2);
    EXPECT_EQ(2, stud->GetChoice());
    EXPECT_TRUE(stud->Button(2)->IsChosen());
    stud->Button(1)->Click(0);
    EXPECT_EQ(1, stud->GetChoice());
    EXPECT_FALSE(stud->Button(2)->IsChosen());
    stud->OnOk();
    EXPECT_EQ(1, stud->GetChoice());

    auto* match = Make<MatchPotPanel>(340, 185);
    // Only 1 and 2 frame a button. The values without a frame, 0 and 7, come after them, so Open
    // has to hide a highlight that is still visible from the round before.
    for (int suggestion : {1, 2, 0, 7}) {
        match->Open(suggestion);
        // The same panel is reused, so Open must set the result back to 0 each time.
        EXPECT_EQ(0, match->GetResult());
        EXPECT_EQ(suggestion == 1 || suggestion == 2, match->Highlight()->IsVisible()) << suggestion;
        if (suggestion == 2) {
            EXPECT_EQ(match->FoldButton()->GetTop() - 2, match->Highlight()->GetTop());
        }
    }
    // The panel is still open from suggestion 7. Fold is an answer in itself: one click sets the
    // result and closes the panel, with no OK.
    match->FoldButton()->Click(0);
    EXPECT_EQ(MatchPotPanel::kFold, match->GetResult());
    EXPECT_FALSE(match->IsShown());
}

TEST_F(ChoicePanelsTest, PassNeedsExactlyThree) {
    Deal(7);
    auto* panel = Make<PassCardsPanel>(100, 140);
    // These are indices into the row of buttons, not a flag per card as in the other card panels.
    // Buttons 0, 2 and 6 start out chosen.
    const std::int32_t presets[3] = {0, 2, 6};
    panel->Open(presets);
    // The row shows the hand in reverse: button i has hand position 6 - i, so button 0 shows deck
    // card 26 and button 6 shows card 20.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<CardSprite*>(deck_->At(20 + 6 - i))->GetPicture(), panel->Row().buttons[i]->GetView()) << i;
    EXPECT_EQ(3, panel->GetCount());
    EXPECT_EQ(1, panel->GetPassFlag(2));
    EXPECT_EQ(std::string("Pass"), panel->Row().labels[6]->GetText());
    EXPECT_TRUE(panel->Row().markers[0]->IsVisible());

    // Four chosen: the box, and the panel stays.
    panel->Row().buttons[4]->Click(0);
    std::size_t mark = testlog::Contents().size();
    // The answer is queued before OnOk because the message box opens, and needs its answer, inside
    // that call.
    PlatformInjectInput("answer ok");
    panel->OnOk();
    EXPECT_EQ(1, testlog::Count("msgbox", "Pass 3 Cards\tYou need to select exactly 3 cards to pass.", mark));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(0, panel->GetResult());

    // One taken back: it closes.
    panel->Row().buttons[2]->Click(0);
    EXPECT_EQ(std::string("Hold"), panel->Row().labels[2]->GetText());
    EXPECT_FALSE(panel->Row().markers[2]->IsVisible());
    // A new mark keeps the box from the refused attempt out of the count.
    mark = testlog::Contents().size();
    panel->OnOk();
    EXPECT_EQ(0, testlog::Count("msgbox", "Pass 3 Cards", mark));
    EXPECT_EQ(ModalDialog::kResultOk, panel->GetResult());
    EXPECT_FALSE(panel->IsShown());
    // The flags stay readable after the panel has closed. The presets 0, 2, 6 plus 4 and minus 2
    // leave 0, 4, 6.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(i == 0 || i == 4 || i == 6 ? 1 : 0, panel->GetPassFlag(i)) << i;

    // Null means no presets, and the three cards passed in the last round must not stay chosen.
    panel->Open(nullptr);
    EXPECT_EQ(0, panel->GetCount());
}

// Walks the picker through its two phases. First two cards are marked as discards, then the other
// five are numbered in the order they are clicked. Next leads from the first phase to the second
// and there confirms, and Back returns to the discards. Each phase has its own panel picture and
// Next button picture, which is how the test tells them apart besides IsDiscardPhase.
TEST_F(ChoicePanelsTest, PickerDiscardsThenOrders) {
    Deal(7);
    auto* panel = Make<CardPickerPanel>(100, 140);
    panel->Open(nullptr, nullptr);
    EXPECT_EQ(3801, panel->GetPicture());
    EXPECT_FALSE(panel->NextButton()->IsEnabled());
    EXPECT_FALSE(panel->BackButton()->IsEnabled());

    // A third discard is allowed but disables Next.
    for (int i : {1, 3}) panel->Row().buttons[i]->Click(0);
    EXPECT_TRUE(panel->NextButton()->IsEnabled());
    panel->Row().buttons[5]->Click(0);
    EXPECT_FALSE(panel->NextButton()->IsEnabled());
    EXPECT_EQ(std::string("Discard"), panel->Row().labels[5]->GetText());
    panel->NextButton()->Click(0);  // disabled: nothing
    EXPECT_TRUE(panel->IsDiscardPhase());
    // Taking the third mark off leaves buttons 1 and 3, the two discards that Next needs.
    panel->Row().buttons[5]->Click(0);

    panel->NextButton()->Click(0);
    EXPECT_FALSE(panel->IsDiscardPhase());
    EXPECT_EQ(3807, panel->GetPicture());
    EXPECT_EQ(3808, panel->NextButton()->GetView());
    EXPECT_TRUE(panel->BackButton()->IsEnabled());
    // Next is disabled again because it now waits for five numbers.
    EXPECT_FALSE(panel->NextButton()->IsEnabled());

    // A discarded card and an already numbered one take no number.
    panel->Row().buttons[1]->Click(0);
    EXPECT_EQ(-1, panel->GetShowOrder(1));
    panel->Row().buttons[6]->Click(0);
    panel->Row().buttons[6]->Click(0);
    EXPECT_EQ(0, panel->GetShowOrder(6));
    EXPECT_EQ(3901, panel->Row().markers[6]->GetView());
    // Button 6 was clicked twice but used up only number 0, so this card gets 1. The marker
    // picture follows the number: 3901 for 0, 3902 for 1.
    panel->Row().buttons[0]->Click(0);
    EXPECT_EQ(1, panel->GetShowOrder(0));
    EXPECT_EQ(3902, panel->Row().markers[0]->GetView());

    // Clear takes the numbers away; the discards stay marked.
    panel->ClearButton()->Click(0);
    EXPECT_EQ(-1, panel->GetShowOrder(6));
    EXPECT_FALSE(panel->Row().markers[6]->IsVisible());
    EXPECT_TRUE(panel->Row().markers[1]->IsVisible());

    // Back returns to the discards with Next enabled.
    panel->Row().buttons[2]->Click(0);
    // Card 2 has just been given a number, so the check for -1 below proves that Back drops the
    // order while it keeps the discards.
    panel->BackButton()->Click(0);
    EXPECT_TRUE(panel->IsDiscardPhase());
    EXPECT_EQ(3801, panel->GetPicture());
    EXPECT_EQ(3810, panel->NextButton()->GetView());
    EXPECT_TRUE(panel->NextButton()->IsEnabled());
    EXPECT_FALSE(panel->BackButton()->IsEnabled());
    EXPECT_EQ(-1, panel->GetShowOrder(2));

    // Discards 1 and 3 survived Back, so Next leads straight to the ordering. The five clicks then
    // number all the cards that are left, which enables Next again.
    panel->NextButton()->Click(0);
    for (int i : {6, 5, 4, 2, 0}) panel->Row().buttons[i]->Click(0);
    EXPECT_TRUE(panel->NextButton()->IsEnabled());
    panel->NextButton()->Click(0);
    EXPECT_EQ(ModalDialog::kResultOk, panel->GetResult());
    EXPECT_FALSE(panel->IsShown());
    // The clicks went 6, 5, 4, 2, 0, so those cards hold 0, 1, 2, 3, 4 in that order. The discards
    // at 1 and 3 keep -1.
    const std::int16_t expected[7] = {4, -1, 3, -1, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(expected[i], panel->GetShowOrder(i)) << i;
        EXPECT_EQ(i == 1 || i == 3 ? 1 : 0, panel->GetDiscardFlag(i)) << i;
    }

    // In the discard phase Clear drops every discard.
    panel->Open(nullptr, nullptr);
    panel->Row().buttons[0]->Click(0);
    panel->ClearButton()->Click(0);
    EXPECT_EQ(0, panel->GetDiscardCount());
    EXPECT_EQ(std::string("Hold"), panel->Row().labels[0]->GetText());
}

TEST_F(ChoicePanelsTest, PickerPresets) {
    Deal(7);
    auto* panel = Make<CardPickerPanel>(100, 140);
    // Here the presets hold one flag per card. Cards 1 and 4 are discarded and have -1 in the
    // order, and the other five share the numbers 0 to 4.
    const std::int32_t discards[7] = {0, 1, 0, 0, 1, 0, 0};
    const std::int16_t order[7] = {2, -1, 0, 4, -1, 1, 3};
    panel->Open(discards, order);
    // Two discards and a full order are a finished choice, so Open goes on to the ordering phase
    // by itself and Next can confirm at once.
    EXPECT_FALSE(panel->IsDiscardPhase());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(order[i], panel->GetShowOrder(i)) << i;
    EXPECT_TRUE(panel->NextButton()->IsEnabled());
    EXPECT_TRUE(panel->IsShown());

    // Presets with three discards cannot pass the two-discard rule: the player is left to choose.
    const std::int32_t three[7] = {1, 1, 1, 0, 0, 0, 0};
    const std::int16_t none[7] = {-1, -1, -1, 0, 1, 2, 3};
    panel->Open(three, none);
    EXPECT_TRUE(panel->IsDiscardPhase());
    EXPECT_EQ(3, panel->GetDiscardCount());
    // The numbers 0 to 3 given for the other cards are dropped, because an order means nothing
    // until the discards are settled.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(-1, panel->GetShowOrder(i)) << i;
}

TEST_F(ChoicePanelsTest, DealersChoiceRowsAndTheRememberedRow) {
    auto* panel = Make<DealersChoicePanel>(245, 50);
    EXPECT_TRUE(panel->IsModal());
    // The remembered row is static and shared by all panels of this type, so the test sets it
    // before the first Open and puts it back to 0 at the end. Otherwise the result would depend on
    // which tests ran before.
    DealersChoicePanel::SetRememberedRow(0);
    panel->Open();
    EXPECT_EQ(0, panel->GetChoice());
    EXPECT_TRUE(panel->Row(0)->IsChosen());
    // Pass the Trash must not be offered in any row.
    for (int row = 0; row < DealersChoicePanel::kRows; ++row)
        EXPECT_NE(kGamePassTheTrash, DealersChoicePanel::GameTypeOfRow(row)) << row;

    panel->Row(13)->Click(0);
    EXPECT_FALSE(panel->Row(0)->IsChosen());
    // OnOk does two things with the chosen row: it sets the table's game type, here 13 for row 13,
    // and it remembers the row.
    panel->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, panel->GetResult());
    EXPECT_EQ(13, table_->GetPlayedGameType());
    EXPECT_EQ(13, DealersChoicePanel::RememberedRow());
    // A second panel is used so that row 13 can only come from the shared memory, not from the
    // state of the first panel.
    auto* again = Make<DealersChoicePanel>(245, 50);
    again->Open();
    EXPECT_TRUE(again->Row(13)->IsChosen());
    EXPECT_EQ(13, again->GetChoice());
    DealersChoicePanel::SetRememberedRow(0);
}

}  // namespace
