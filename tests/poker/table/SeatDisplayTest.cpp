/*
 * Checks what a seat puts on the screen, from its texts to its labels, bubbles and markers. The
 * first tests call the text and card functions directly, handing them buffers or a bare sprite.
 * The later ones create seats on a live table through Seat(), which sets them up and keeps them
 * for deletion in TearDown, and then look at positions, pictures, priorities and visibility.
 * Showing something is also written to the log, so those tests mark the log first and search what
 * was added since.
 */
#include <set>

#include "engine/core/ObjectList.h"
#include "engine/text/TextLabel.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

std::string Money(std::int32_t n) {
    char text[32];
    FormatMoney(text, sizeof text, n);
    return text;
}

std::string ValueText(HandValue value) {
    char text[32];
    DrawHandValueText(value, text, sizeof text);
    return text;
}

// Ranks left out stay kRankNone, so a hand with fewer kickers can be built.
HandValue Value(HandCategory category, CardRank rank, CardRank k1 = kRankNone, CardRank k2 = kRankNone,
                CardRank k3 = kRankNone, CardRank k4 = kRankNone) {
    HandValue v;
    v.Set(category, rank, k1, k2, k3, k4);
    return v;
}

TEST(SeatTexts, MoneyTextGroupsThousands) {
    EXPECT_EQ(Money(0), "$0");
    EXPECT_EQ(Money(999), "$999");
    EXPECT_EQ(Money(1000), "$1,000");
    EXPECT_EQ(Money(25050), "$25,050");
    EXPECT_EQ(Money(1234567), "$1,234,567");
    // The minus sign follows the dollar sign.
    EXPECT_EQ(Money(-40), "$-40");
}

TEST(SeatTexts, DrawHandValuesSpellHighCardsAndNameTheRest) {
    EXPECT_EQ(ValueText(Value(kCategoryHighCard, kRankAce, kRankKing, kRankNine, kRankSeven, kRankThree)), "A-K-9-7-3");
    // Four ranks are given; the missing fifth is written as x.
    EXPECT_EQ(ValueText(Value(kCategoryHighCard, kRankEight, kRankFive, kRankThree, kRankTwo)), "8-5-3-2-x");
    EXPECT_EQ(ValueText(Value(kCategoryHighCard, kRankTen, kRankJack, kRankQueen, CardRank(1), CardRank(15))),
              "T-J-Q-A-?");
    // The category sits above the low 16 bits of a packed value. A royal flush has no name of its
    // own here and reads as a straight flush.
    EXPECT_EQ(ValueText(HandValue::FromPacked(std::uint32_t{kRoyalFlush} << 16)), "Straight Flush");
    const struct {
        HandCategory category;
        const char* text;
    } names[] = {{kCategoryPair, "Pair"},          {kCategoryFourFlush, "Four Flush"}, {kCategoryTwoPair, "Two Pair"},
                 {kCategoryThreeOfAKind, "3 Of A Kind"}, {kCategoryStraight, "Straight"}, {kCategoryDog, "Dog"},
                 {kCategoryTiger, "Tiger"},        {kCategoryFlush, "Flush"},          {kCategoryFullHouse, "Full House"},
                 {kCategoryFourOfAKind, "4 Of A Kind"}, {kCategoryDogFlush, "Dog Flush"},
                 {kCategoryTigerFlush, "Tiger Flush"}, {kCategoryFiveOfAKind, "5 Of A Kind"}};
    for (const auto& n : names) {
        EXPECT_STREQ(HandCategoryText(n.category), n.text);
        // With a named category the rank does not appear, so the text equals the bare category
        // name.
        EXPECT_EQ(ValueText(Value(n.category, kRankSeven)), n.text);
    }
}

TEST(SeatTexts, EveryActionCodeHasItsTwoLines) {
    const struct {
        std::int32_t code;
        const char* line1;
        const char* line2;
    } cases[] = {
        {1, "Open :", "$40"},          {2, "Raise :", "$40"},        {3, "Call", ""},
        {4, "Fold", ""},               {5, "Check", ""},             {6, "Blind Open :", "$40"},
        {7, "Blind Raise :", "$40"},   {8, "Open :", "$40"},         {9, "All-In", ""},
        {10, "Match Pot", ""},         {99, "Thinking...", ""},      {100, "Stand Pat", ""},
        {101, "Draw 1", ""},           {105, "Draw 5", ""},          {106, "Open :", "$40"},
        {200, "I'm In", ""},           {201, "Sit Out", ""},         {1007, "Texas", "Hold'em"},
        {1008, "Omaha", "Hold'em"},    {1009, "Omaha", "Hi-Lo"},     {1010, "7 Card Stud", ""},
        {1011, "7 Card Stud", "Hi-Lo"}, {1012, "5 Card Draw", ""},   {1013, "5 Card Draw", "Lowball"},
        {1014, "5 Card Draw", "Jacks..."}, {1015, "5 Card Stud", ""}, {1016, "Baseball", ""},
        {1017, "High", "Chicago"},     {1018, "Murder", ""},         {1019, "The Bitch", ""},
        {1020, "Cincinnati", ""},      {1021, "Criss Cross", ""},    {1022, "Pass The", "Trash"},
        {1023, "Open :", "$40"},
    };
    // The amount of 40 appears only on the second line of opens, raises and blinds. Codes 101 to
    // 105 count the cards drawn, and codes from 1007 to 1022 are 1000 plus the game type, so 1012
    // names type 12. Codes 106 and 1023 lie just beyond these ranges and fall back to "Open :".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        char line1[32], line2[32];
        ActionBubbleTexts(c.code, 40, line1, sizeof line1, line2, sizeof line2);
        EXPECT_STREQ(line1, c.line1);
        EXPECT_STREQ(line2, c.line2);
    }
}

TEST(SeatTexts, CardOfSpriteMapsTheDeckOntoTheNaturalCardsAndWildRulesChangeOnlyTheirCards) {
    std::set<std::uint8_t> seen;
    CardSprite sprite;
    // The 52 card pictures follow one another from 2800, thirteen to a suit.
    for (int p = 0; p < 52; ++p) {
        sprite.SetPicture(2800 + p);
        const Card card = PlayerSeat::CardOfSprite(&sprite);
        EXPECT_LE(card.GetRankIndex().Value(), 12);
        EXPECT_TRUE(card.GetSuit() == kSuitSpades || card.GetSuit() == kSuitClubs || card.GetSuit() == kSuitDiamonds ||
                    card.GetSuit() == kSuitHearts);
        seen.insert(card.Code());
        // Counted from the ace at 0, the three is at 2 and the nine at 8 in each suit. Picture
        // 2821 is p = 21, and 21 % 13 = 8 makes it a nine.
        const bool threeOrNine = p % 13 == 2 || p % 13 == 8;
        EXPECT_EQ(PlayerSeat::CardOfSpriteThreesNinesWild(&sprite), threeOrNine ? kWildCard : card);
        // The queen is at 11 in a suit, and only the one in the first suit is wild. The same place
        // in the last suit, p = 50, stays natural.
        EXPECT_EQ(PlayerSeat::CardOfSpriteQueenOfSpadesWild(&sprite), p == 11 ? kWildCard : card);
    }
    // Together with the checks on rank and suit, 52 different codes mean that no two pictures
    // share a card.
    EXPECT_EQ(seen.size(), 52u);
    sprite.SetPicture(2850);  // queen of hearts stays natural
    EXPECT_EQ(PlayerSeat::CardOfSpriteQueenOfSpadesWild(&sprite), Card(0x3A));
    sprite.SetPicture(2821);  // nine of clubs
    EXPECT_EQ(PlayerSeat::CardOfSpriteThreesNinesWild(&sprite), kWildCard);
    // Includes the pictures directly before and after the deck, 2799 and 2852. The wild rules must
    // pass the invalid code 255 through unchanged.
    for (std::int32_t outside : {0, 2799, 2852, 2910}) {
        sprite.SetPicture(outside);
        EXPECT_EQ(PlayerSeat::CardOfSprite(&sprite).Code(), 255);
        EXPECT_EQ(PlayerSeat::CardOfSpriteThreesNinesWild(&sprite).Code(), 255);
        EXPECT_EQ(PlayerSeat::CardOfSpriteQueenOfSpadesWild(&sprite).Code(), 255);
    }
}

// Owns the seats a test creates; they are emptied and deleted before the live table is taken down.
class SeatDisplayTest : public tabletest::LiveTableFixture {
protected:
    void TearDown() override {
        for (PlayerSeat*& seat : seats_) {
            if (seat) seat->SetKind(kSeatEmpty);
            delete seat;
            seat = nullptr;
        }
        LiveTableFixture::TearDown();
    }
    // Number, character and kind are set before Setup, which places the objects by the seat number
    // and fills in the name. The seat belongs to seats_, so a test must not delete it.
    PlayerSeat* Seat(std::int32_t number, std::int32_t character = 2, std::int32_t kind = kSeatComputer) {
        auto* seat = new PlayerSeat;
        seat->SetSeatNumber(number);
        seat->SetCharacterId(character);
        seat->SetKind(kind);
        seat->Setup();
        seats_.push_back(seat);
        return seat;
    }
    std::vector<PlayerSeat*> seats_;
    Deck deck_;
};

TEST_F(SeatDisplayTest, ObjectsLieByTheSeatsSideWithTheirPriorities) {
    PlayerSeat* left = Seat(0);
    PlayerSeat* right = Seat(3);
    // Seat 0 (14, 95): d = +102, m = 5; seat 3 (539, 235): d = -89, m = 68.
    EXPECT_EQ(left->GetUpperBubble()->GetLeft(), 116);
    // The upper bubble is 6 below the spot, 95 + 6 = 101, and the lower one another 16 further
    // down.
    EXPECT_EQ(left->GetUpperBubble()->GetTop(), 101);
    EXPECT_EQ(left->GetLowerBubble()->GetTop(), 117);
    EXPECT_EQ(left->GetHandLabel()->GetLeft(), 112);
    EXPECT_EQ(left->GetHandLabel()->GetPriority(), 401);
    // The markers use m across, 14 + 5 = 19, and lie above the spot: 95 - 22 = 73, with the second
    // marker 21 higher at 52.
    EXPECT_EQ(left->GetWinMarker()->GetLeft(), 19);
    EXPECT_EQ(left->GetWinMarker()->GetTop(), 73);
    EXPECT_EQ(left->GetSecondWinMarker()->GetTop(), 52);
    EXPECT_EQ(left->GetWinMarker()->GetPriority(), 500);
    EXPECT_EQ(left->GetActionPicture()->GetLeft(), 116);
    // On the right the objects extend inwards: 539 - 89 = 450. The markers shift the other way,
    // 539 + 68 = 607.
    EXPECT_EQ(right->GetUpperBubble()->GetLeft(), 450);
    EXPECT_EQ(right->GetWinMarker()->GetLeft(), 607);
    EXPECT_EQ(right->GetWinMarker()->GetTop(), 213);
    EXPECT_EQ(right->GetSplitMarker()->GetLeft(), 607);
    // The stand-in's spot puts the nameplate on the seat spot; the labels inside it.
    EXPECT_EQ(right->GetNameplate()->GetLeft(), 539);
    EXPECT_EQ(right->GetNameplate()->GetTop(), 235);
    EXPECT_EQ(right->GetNameplate()->GetPriority(), 4);
    // The labels are offset from the nameplate by 5 across and by 7 or 22 down, giving 544, 242
    // and 257. The two action lines share these heights with the name and the cash.
    EXPECT_EQ(right->GetNameLabel()->GetLeft(), 544);
    EXPECT_EQ(right->GetNameLabel()->GetTop(), 242);
    EXPECT_EQ(right->GetNameLabel()->GetPriority(), 5);
    EXPECT_EQ(right->GetCashLabel()->GetTop(), 257);
    EXPECT_EQ(right->GetCashLabel()->GetPriority(), 6);
    EXPECT_EQ(right->GetActionLine1()->GetTop(), 242);
    EXPECT_EQ(right->GetActionLine2()->GetTop(), 257);
    EXPECT_EQ(right->GetCardMarker(0)->GetView(), 3700);
    EXPECT_EQ(right->GetCardMarker(4)->GetView(), 3710);
    EXPECT_EQ(right->GetCardMarker(3)->GetPriority(), 101);
    EXPECT_EQ(right->GetCardMarker(6)->GetPriority(), 121);
    EXPECT_STREQ(right->GetNameLabel()->GetText(), "Sterling");
    // Setup creates and places the nameplate but leaves it hidden until Show is called.
    EXPECT_FALSE(right->GetNameplate()->IsVisible());
}

TEST_F(SeatDisplayTest, NamesSchemesCashAndShowingTheSeat) {
    PlayerSeat* human = Seat(5, 12, kSeatHuman);
    EXPECT_STREQ(human->GetNameLabel()->GetText(), "Player");
    human->SetCash(1234567);
    // Taken after SetCash, so the cash line found below was written by Show.
    const std::size_t mark = looptest::LogMark();
    human->Show();
    EXPECT_TRUE(human->GetNameplate()->IsVisible());
    EXPECT_TRUE(human->GetNameLabel()->IsVisible());
    EXPECT_TRUE(human->GetCashLabel()->IsVisible());
    EXPECT_STREQ(human->GetCashLabel()->GetText(), "$1,234,567");
    EXPECT_NE(looptest::LogSince(mark).find("\tcash\t5\t$1,234,567\n"), std::string::npos);
    human->Hide();
    EXPECT_FALSE(human->GetNameplate()->IsVisible());
    EXPECT_FALSE(human->GetCashLabel()->IsVisible());

    for (std::int16_t scheme = 0; scheme < 4; ++scheme) {
        human->SetColorScheme(scheme);
        EXPECT_EQ(human->GetNameplate()->GetView(), 3105 + scheme);
        // Compares two truth values: scheme 3 must use font 5, and the other three must not.
        EXPECT_EQ(human->GetNameLabel()->GetFont() == 5, scheme == 3);
    }
    // An empty seat shows no cash.
    PlayerSeat* empty = Seat(1);
    empty->SetKind(kSeatEmpty);
    // The label is hidden when its text is updated, without a call to Hide.
    empty->UpdateCashText();
    EXPECT_FALSE(empty->GetCashLabel()->IsVisible());
}

TEST_F(SeatDisplayTest, BubblesAndLabelsAreShownAndLogged) {
    PlayerSeat* seat = Seat(0);
    const std::size_t mark = looptest::LogMark();
    // The draw value uses the upper bubble and the hand value further down the lower one, so both
    // can be shown together.
    seat->ShowDrawHandValue(Value(kCategoryHighCard, kRankAce, kRankKing, kRankNine, kRankSeven, kRankThree));
    EXPECT_STREQ(seat->GetHandLabel()->GetText(), "A-K-9-7-3");
    EXPECT_TRUE(seat->GetHandLabel()->IsVisible());
    EXPECT_TRUE(seat->GetUpperBubble()->IsVisible());
    seat->ShowHandValue(Value(kCategoryFlush, kRankKing));
    EXPECT_TRUE(seat->GetValueLabel()->IsVisible());
    EXPECT_TRUE(seat->GetLowerBubble()->IsVisible());
    seat->ShowActionBubble(8, 40);
    EXPECT_STREQ(seat->GetActionLine1()->GetText(), "Open :");
    EXPECT_STREQ(seat->GetActionLine2()->GetText(), "$40");
    EXPECT_TRUE(seat->GetActionLine1()->IsVisible());
    EXPECT_TRUE(seat->GetActionPicture()->IsVisible());
    // A betting action leaves the hand labels standing.
    EXPECT_TRUE(seat->GetHandLabel()->IsVisible());
    // A game name clears the hand labels first.
    seat->ShowActionBubble(1016, 0);
    EXPECT_FALSE(seat->GetHandLabel()->IsVisible());
    EXPECT_FALSE(seat->GetValueLabel()->IsVisible());
    EXPECT_FALSE(seat->GetLowerBubble()->IsVisible());
    seat->HideStatusBubble();
    EXPECT_FALSE(seat->GetActionLine2()->IsVisible());
    EXPECT_FALSE(seat->GetActionPicture()->IsVisible());
    // Read once at the end, since everything logged after the mark is still there, including texts
    // replaced in the meantime.
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("\tlabel\t0\tA-K-9-7-3\n"), std::string::npos);
    EXPECT_NE(log.find("\tlabel\t0\tFlush\n"), std::string::npos);
    EXPECT_NE(log.find("\tbubble\t0\tOpen :\t$40\n"), std::string::npos);
    // A bubble without a second line still logs the tab before it.
    EXPECT_NE(log.find("\tbubble\t0\tBaseball\t\n"), std::string::npos);
}

TEST_F(SeatDisplayTest, PotMarkersShowTheirPicturesAndLogThem) {
    PlayerSeat* seat = Seat(3);
    const std::size_t mark = looptest::LogMark();
    seat->ShowWinMarker();
    // The argument selects the picture; 3 gives 3475.
    seat->ShowSplitMarker(3);
    seat->ShowSecondWinMarker();
    EXPECT_TRUE(seat->GetWinMarker()->IsVisible());
    EXPECT_EQ(seat->GetSplitMarker()->GetView(), 3475);
    EXPECT_TRUE(seat->GetSecondWinMarker()->IsVisible());
    seat->HideWinMarker();
    seat->HideSplitMarker();
    seat->HideSecondWinMarker();
    // The three are joined, so a single marker still visible fails the check.
    EXPECT_FALSE(seat->GetWinMarker()->IsVisible() || seat->GetSplitMarker()->IsVisible() ||
                 seat->GetSecondWinMarker()->IsVisible());
    const std::string log = looptest::LogSince(mark);
    for (const char* line : {"\tmarker\t3\t3470\tshown\n", "\tmarker\t3\t3475\tshown\n", "\tmarker\t3\t3471\tshown\n",
                             "\tmarker\t3\t3470\thidden\n", "\tmarker\t3\t3475\thidden\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(SeatDisplayTest, CardMarkersFollowTheirModeAndEndAtMarkerSix) {
    PlayerSeat* seat = Seat(1);
    // Seven cards, as many as there are markers, so a mode that starts at a later marker must run
    // out of markers before it runs out of cards.
    for (int p = 0; p < 7; ++p) seat->GetHandList()->PushBack(deck_.CardAt(p));
    seat->LayOutHand();
    CardSet all = seat->GetHandCards();
    // Each row gives the first marker used and how many are shown. With seven markers, starting at
    // 2 leaves five and starting at 4 leaves three, so the last cards get none. The cel and the
    // distance below the card's top edge also depend on the mode.
    const struct {
        std::int32_t mode, first, shown, cel, dy;
    } cases[] = {{0, 0, 7, 2, 21}, {1, 0, 7, 0, 19}, {2, 2, 5, 1, 37}, {3, 4, 3, 2, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Markers from the previous mode would otherwise still be visible and be counted.
        seat->HideCardMarkers();
        seat->ShowCardMarkers(all, c.mode);
        for (std::int32_t i = 0; i < PlayerSeat::kCardMarkers; ++i) {
            View* marker = seat->GetCardMarker(i);
            const bool used = i >= c.first && i < c.first + c.shown;
            EXPECT_EQ(marker->IsVisible(), used) << i;
            if (!used) continue;
            // Marker numbers start at first but cards start at 0: in mode 2 marker 4 belongs to
            // card 2.
            auto* card = static_cast<CardSprite*>(seat->GetHandList()->At(i - c.first));
            EXPECT_EQ(marker->GetCel(), c.cel);
            EXPECT_EQ(marker->GetLeft(), card->GetSprite()->GetLeft());
            EXPECT_EQ(marker->GetTop(), card->GetSprite()->GetTop() + c.dy);
        }
    }
    // Only the cards of the set get markers, in hand order.
    seat->HideCardMarkers();
    CardSet two;
    // Card 5 is added before card 2, yet the first marker must land on card 2.
    two.Add(PlayerSeat::CardOfSprite(deck_.CardAt(5)));
    two.Add(PlayerSeat::CardOfSprite(deck_.CardAt(2)));
    seat->ShowCardMarkers(two, 1);
    EXPECT_EQ(seat->GetCardMarker(0)->GetLeft(), deck_.CardAt(2)->GetSprite()->GetLeft());
    EXPECT_EQ(seat->GetCardMarker(1)->GetLeft(), deck_.CardAt(5)->GetSprite()->GetLeft());
    EXPECT_FALSE(seat->GetCardMarker(2)->IsVisible());
    // Hiding the cards takes their markers along.
    seat->HideCards();
    EXPECT_FALSE(seat->GetCardMarker(0)->IsVisible());
}

}  // namespace
