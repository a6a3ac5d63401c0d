/*
 * Checks PlayerSeat: its cash and ante decision, the card sets read from its lists, the layout and
 * sorting of a hand, and the money it returns to the roster. MakeSeat builds a seat at a given
 * number, Deal fills its lists from an unshuffled deck, and Text turns the resulting CardSet into
 * hex codes to compare. Lists run from the newest card at index 0 to the first dealt at the end,
 * and many expected values depend on that order. Network play is switched on by setting a current
 * session, which the tests clear again afterwards.
 */
#include <random>

#include "engine/core/ObjectList.h"
#include "engine/game/NetworkSession.h"
#include "engine/script/Script.h"
#include "poker/players/TableCharacter.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

using tabletest::FakeSession;
using tabletest::ProbeScript;

// The seat's lists point at cards of deck_. The seat is deleted in TearDown, before the fixture's
// members are destroyed, so the cards outlive it.
class PlayerSeatTest : public tabletest::LiveTableFixture {
protected:
    void TearDown() override {
        delete seat_;
        seat_ = nullptr;
        LiveTableFixture::TearDown();
    }
    // A computer seat with lists at the number.
    PlayerSeat* MakeSeat(std::int32_t number, std::int32_t kind = kSeatComputer) {
        delete seat_;
        seat_ = new PlayerSeat;
        seat_->SetSeatNumber(number);
        seat_->SetCharacterId(3);
        seat_->SetKind(kind);
        seat_->Setup(1);
        return seat_;
    }
    // Deals deck cards by picture to the hand list, first dealt first.
    void Deal(std::initializer_list<std::int32_t> pictures, ObjectList* list = nullptr) {
        // Picture minus 2800 is the deck position only because deck_ is never shuffled here.
        // Without a list argument the cards go to the hand.
        for (std::int32_t picture : pictures) (list ? list : seat_->GetHandList())->PushFront(deck_.CardAt(picture - 2800));
    }
    static std::string Text(const CardSet& set) {
        std::string out;
        for (int i = 0; i < set.GetCount(); ++i) {
            // Room for two hex digits and the closing zero.
            char b[4];
            std::snprintf(b, sizeof b, "%02X", set.GetCard(i).Code());
            out += (i ? " " : "") + std::string(b);
        }
        return out;
    }

    PlayerSeat* seat_ = nullptr;
    Deck deck_;
};

// Cash depends on the stake level and not on the multiplier: level 1 gives 200 with a multiplier
// of 1 or 4, and level 10 gives 500000 with either.
TEST_F(PlayerSeatTest, AComputerSeatsCashFollowsTheBigBetPerMultiplier) {
    const struct {
        std::int32_t level, multiplier, cash;
    } cases[] = {
        {1, 1, 200},    {1, 4, 200},     {2, 1, 200},     {3, 1, 1000},    {4, 1, 1000},   {5, 1, 5000},
        {6, 3, 1000},   {7, 1, 25000},   {8, 1, 25000},   {9, 2, 100000},  {10, 1, 500000}, {10, 4, 500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " x" + std::to_string(c.multiplier));
        table_->SetStakeMultiplier(c.multiplier);
        table_->SetStakeLevel(c.level);
        PlayerSeat* seat = MakeSeat(2, kSeatHuman);
        // The seat starts as human, so the cash checked is what the change to a computer player
        // sets.
        seat->SetKind(kSeatComputer);
        EXPECT_EQ(seat->GetCash(), c.cash);
    }
    // A stored multiplier of 0 plays as 1 instead of dividing by it.
    table_->SetStakeMultiplier(0);
    table_->SetStakeLevel(1);
    EXPECT_EQ(table_->GetStakeMultiplier(), 1);
    EXPECT_EQ(MakeSeat(2)->GetCash(), 200);
}

// A result of 1 means that the seat can still take part, not that it has anted. A human who is
// asked returns 1 but sits out for now, and the script is not woken because the open panel holds
// it. Computer players, empty seats and humans settled without a question wake it at once. Remote
// seats keep their hand state and wake nothing.
TEST_F(PlayerSeatTest, AnteOrSitOutByKindCashAutoAnteDealerAndNetwork) {
    const struct {
        const char* title;
        std::int32_t kind, cash, autoAnte, dealer;
        bool network;
        std::int32_t left;
        std::int32_t result, state;
        bool woken, panel;
    } cases[] = {
        {"empty", kSeatEmpty, 500, 1, 0, false, 0, 0, kHandSittingOut, true, false},
        {"computer with cash", kSeatComputer, 1, 0, 0, false, 0, 1, kHandIn, true, false},
        {"computer broke", kSeatComputer, 0, 0, 0, false, 0, 0, kHandSittingOut, true, false},
        {"human, auto ante", kSeatHuman, 50, 1, 0, false, 0, 1, kHandIn, true, false},
        {"human dealer", kSeatHuman, 50, 0, 1, false, 0, 1, kHandIn, true, false},
        {"human dealer broke", kSeatHuman, 0, 0, 1, false, 0, 0, kHandSittingOut, true, false},
        {"human asked", kSeatHuman, 50, 0, 0, false, 0, 1, kHandSittingOut, false, true},
        {"human broke, not asked", kSeatHuman, 0, 0, 0, false, 0, 0, kHandSittingOut, true, false},
        {"network human asked despite auto ante", kSeatHuman, 50, 1, 1, true, 0, 1, kHandSittingOut, false, true},
        {"remote with cash", kSeatRemote, 50, 0, 0, true, 0, 1, kHandFolded, false, false},
        {"remote that left", kSeatRemote, 50, 0, 0, true, 1, 0, kHandFolded, false, false},
        {"remote broke", kSeatRemote, 0, 0, 0, true, 0, 0, kHandFolded, false, false},
        {"unknown kind", 7, 50, 0, 0, false, 0, 0, kHandFolded, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FakeSession session;
        // Set before the seat is made, because a seat notes at its creation whether it belongs to
        // network play.
        if (c.network) SetCurrentNetworkSession(&session);
        table_->SetAutoAnte(c.autoAnte);
        // Starts away from seat 4, so that the check below can see the panel case move it there.
        table_->SetCurrentSeat(0);
        PlayerSeat* seat = MakeSeat(4, kSeatHuman);
        seat->SetKind(c.kind);
        // Must come after SetKind, which gives a computer player cash of its own and would spoil
        // the broke row.
        seat->SetCash(c.cash);
        seat->SetDealer(c.dealer);
        seat->SetLeftFlag(c.left);
        // A state that AnteOrSitOut does not set in these rows, so finding it afterwards shows
        // that the seat was left untouched.
        seat->SetHandState(kHandFolded);
        // Making a seat already logs a call, which must not be taken for the opening of the panel.
        screens_.calls_.clear();
        ProbeScript script;
        EXPECT_EQ(seat->AnteOrSitOut(&script), c.result);
        EXPECT_EQ(seat->GetHandState(), c.state);
        EXPECT_EQ(script.wakes_ == std::vector<std::int32_t>{0}, c.woken);
        const bool opened = !screens_.calls_.empty() && screens_.calls_.back() == "open ante";
        EXPECT_EQ(opened, c.panel);
        if (c.panel) {
            EXPECT_EQ(screens_.anteScript_, &script);
            EXPECT_EQ(table_->GetCurrentSeat(), 4);
        }
        SetCurrentNetworkSession(nullptr);
    }
}

// In the stud game, variant 10, the first two cards and the seventh are down and the third to
// sixth are up. In variant 15 only the first is down. Up and down sets follow dealing order, while
// the whole hand runs from the newest card: three cards read 21 10 4C.
TEST_F(PlayerSeatTest, CardSetGettersTakeTheirCardsByDealingOrder) {
    // Dealt in this order: AS, 2C, 3D, 4H, 5S, 6C, 7D (pictures 2800, 2814, 2828, 2842, 2804, 2818, 2832).
    const std::int32_t dealt[7] = {2800, 2814, 2828, 2842, 2804, 2818, 2832};
    const char* codes[7] = {"4C", "10", "21", "32", "43", "14", "25"};
    const struct {
        std::int32_t count, variant;
        const char* up;
        const char* down;
    } cases[] = {
        {0, 1, "", ""},
        {2, 1, "", "4C 10"},
        {3, 1, "21", "4C 10"},
        {6, 1, "21 32 43 14", "4C 10"},
        {7, 1, "21 32 43 14", "4C 10 25"},
        {1, 2, "", "4C"},
        {2, 2, "10", "4C"},
        {5, 2, "10 21 32 43", "4C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " cards, variant " + std::to_string(c.variant));
        // The column holds 1 or 2 as shorthand for the two games, not the variant number itself.
        table_->SetVariant(c.variant == 2 ? 15 : 10);
        MakeSeat(1);
        for (int i = 0; i < c.count; ++i) Deal({dealt[i]});
        EXPECT_EQ(Text(seat_->GetUpCards()), c.up);
        EXPECT_EQ(Text(seat_->GetDownCards()), c.down);
        std::string hand;
        for (int i = c.count - 1; i >= 0; --i) hand += std::string(hand.empty() ? "" : " ") + codes[i];
        EXPECT_EQ(Text(seat_->GetHandCards()), hand);
    }
}

// 6E is the code a wild card reads as. Under threes and nines the 3 of spades, the 9 of clubs and
// the extra 9 of hearts turn into it; under the queen rule only 4A does, and 3A, the queen of
// hearts, stays. The up cards leave out the first two dealt and end with the extra card.
TEST_F(PlayerSeatTest, WildCardGettersChangeOnlyTheirWildCards) {
    table_->SetVariant(16);
    MakeSeat(1);
    // 3 of spades, 9 of clubs, queen of spades, queen of hearts, 4 of diamonds dealt; nine of hearts extra.
    Deal({2802, 2821, 2811, 2850, 2829});
    Deal({2847}, seat_->GetExtraList());
    EXPECT_EQ(Text(seat_->GetAllCardsThreesNinesWild()), "22 3A 4A 6E 6E 6E");
    EXPECT_EQ(Text(seat_->GetHandCardsQueenOfSpadesWild()), "22 3A 6E 17 41");
    EXPECT_EQ(Text(seat_->GetUpCardsThreesNinesWild()), "4A 3A 22 6E");
}

// The column takes the first, third and fifth board cards and the row the second, fourth and
// fifth, so the fifth is shared as the centre of the cross. The plain board set shows one card
// more than the number turned, up to five: with 2 turned it holds three.
TEST_F(PlayerSeatTest, BoardLinesFollowTheTurnedCards) {
    MakeSeat(PlayerSeat::kBoard);
    // Five board cards AS 2S 3S 4S 5S: list positions 4 (first dealt) to 0 (last).
    Deal({2800, 2801, 2802, 2803, 2804});
    const struct {
        std::int32_t turned;
        const char* column;
        const char* row;
        const char* cincinnati;
    } cases[] = {
        {0, "", "", "4C"},
        {1, "4C", "", "40 4C"},
        {2, "4C", "40", "40 41 4C"},
        {3, "4C 41", "40", "40 41 42 4C"},
        {4, "4C 41", "40 42", "40 41 42 43 4C"},
        {5, "4C 41 43", "40 42 43", "40 41 42 43 4C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turned);
        EXPECT_EQ(Text(seat_->GetCrissCrossLine(0, c.turned)), c.column);
        EXPECT_EQ(Text(seat_->GetCrissCrossLine(1, c.turned)), c.row);
        EXPECT_EQ(Text(seat_->GetTurnedBoardCards(c.turned)), c.cincinnati);
    }
}

TEST_F(PlayerSeatTest, LayOutHandPlacesFacesThirteenPixelsApartBySide) {
    const struct {
        std::int32_t seat, x, y;
    } spots[] = {{-1, 119, 268}, {0, 14, 95},   {1, 218, 95},  {2, 530, 95}, {3, 539, 235},
                 {4, 530, 375},  {5, 321, 375}, {6, 14, 375}, {7, 2, 235}};
    for (const auto& s : spots) {
        SCOPED_TRACE(s.seat);
        MakeSeat(s.seat);
        EXPECT_EQ(seat_->GetSeatX(), s.x);
        EXPECT_EQ(seat_->GetSeatY(), s.y);
        Deal({2800, 2801, 2802});
        seat_->LayOutHand();
        // Seats 2 to 5 lay their cards out to the left of their spot, the others and the board to
        // the right.
        const std::int32_t dx = s.seat >= 2 && s.seat <= 5 ? -88 : 73;
        for (std::int32_t position = 0; position < 3; ++position) {
            auto* card = static_cast<CardSprite*>(seat_->GetHandList()->At(position));
            ASSERT_NE(card->GetSprite(), nullptr);
            // The first card dealt, at position 2, gets 13 pixels and the newest 39. At seat 0 the
            // first one lands at 14 + 73 + 13 = 100.
            EXPECT_EQ(card->GetSprite()->GetLeft(), s.x + dx + 13 * (3 - position));
            EXPECT_EQ(card->GetSprite()->GetTop(), s.y - 77);
            EXPECT_TRUE(card->GetSprite()->IsVisible());
            EXPECT_EQ(card->GetSprite()->GetView(), card->GetPicture());
        }
        // The argument chooses between the raised priorities and the low ones; the same card goes
        // from 102 to 11.
        seat_->LayOutHandInFront(1);
        EXPECT_EQ(static_cast<CardSprite*>(seat_->GetHandList()->At(2))->GetSprite()->GetPriority(), 102);
        seat_->LayOutHandInFront(0);
        EXPECT_EQ(static_cast<CardSprite*>(seat_->GetHandList()->At(2))->GetSprite()->GetPriority(), 11);
        seat_->HideCards();
        EXPECT_FALSE(static_cast<CardSprite*>(seat_->GetHandList()->At(0))->GetSprite()->IsVisible());
        // The next seat is dealt the same three cards of deck_, so this one gives them up first.
        seat_->ClearHandLists();
    }
}

// Compares neighbours in 200 random hands for each of three games: 12 without wild cards, 16 with
// threes and nines wild, 18 with the queen of spades wild. The fixed seed lets a failing round be
// run again.
TEST_F(PlayerSeatTest, SortHandOrdersRandomHandsUnderEveryWildRule) {
    std::mt19937 random(7);
    for (std::int32_t type : {12, 16, 18}) {
        table_->SetVariant(type);
        for (int round = 0; round < 200; ++round) {
            MakeSeat(1);
            // Zero to ten cards, so empty and single-card hands are covered too.
            const int count = static_cast<int>(random() % 11);
            std::vector<std::int32_t> positions(52);
            for (int i = 0; i < 52; ++i) positions[i] = i;
            // Shuffles positions rather than the deck, which stays in order for Deal, and gives no
            // card twice.
            std::shuffle(positions.begin(), positions.end(), random);
            for (int i = 0; i < count; ++i) seat_->GetHandList()->PushFront(deck_.CardAt(positions[i]));
            seat_->SortHand();
            ASSERT_EQ(seat_->GetHandList()->Count(), count);
            auto key = [&](int position) {
                auto* card = static_cast<CardSprite*>(seat_->GetHandList()->At(position));
                const Card c = type == 16 ? PlayerSeat::CardOfSpriteThreesNinesWild(card)
                                          : type == 18 ? PlayerSeat::CardOfSpriteQueenOfSpadesWild(card)
                                                       : PlayerSeat::CardOfSprite(card);
                // Ranks end at 13, so adding 100 lifts any wild card above an ace: a wild nine
                // scores 108. Wild cards are ordered among themselves by their own rank.
                return card->GetRank() + (c == kWildCard ? 100 : 0);
            };
            for (int i = 0; i + 1 < count; ++i) ASSERT_GE(key(i), key(i + 1)) << "game " << type << " round " << round;
        }
    }
    // Baseball: a nine goes before an ace.
    table_->SetVariant(16);
    MakeSeat(1);
    Deal({2800, 2821});
    seat_->SortHand();
    EXPECT_EQ(static_cast<CardSprite*>(seat_->GetHandList()->At(0))->GetPicture(), 2821);
}

// A seat takes its cash from the roster when it is made and pays it back when it is deleted. The
// roster counts cents and the seat whole dollars.
TEST_F(PlayerSeatTest, TheHumansMoneyGoesBackToTheRosterOutsideNetworkPlay) {
    tabletest::FakeRoster::cash_[0] = 99950;
    auto* seat = new PlayerSeat;
    EXPECT_EQ(seat->GetCash(), 999);  // cents / 100, truncated
    seat->SetSeatNumber(5);
    seat->SetCash(123);
    seat->SetReserve(7);
    delete seat;
    // Cash and reserve are added, 123 + 7 = 130 dollars, and the 50 cents cut off at the start are
    // put back: 13000 + 50.
    EXPECT_EQ(tabletest::FakeRoster::cash_[0], 13050);
    EXPECT_EQ(tabletest::FakeRoster::lastCategory_, 1);
    EXPECT_EQ(tabletest::FakeRoster::saves_, 1);

    // Home games and tournaments count in their own winnings.
    table_->SetGameType(12);
    seat = new PlayerSeat;
    delete seat;
    EXPECT_EQ(tabletest::FakeRoster::lastCategory_, 2);

    // Past $21,474,836 the cents stay at the largest amount instead of wrapping.
    seat = new PlayerSeat;
    // 30,000,000 dollars would be 3,000,000,000 cents, more than a signed 32-bit number can hold.
    seat->SetCash(30000000);
    delete seat;
    EXPECT_EQ(tabletest::FakeRoster::cash_[0], INT32_MAX);

    // A seat made in network play leaves the roster alone.
    const int sets = tabletest::FakeRoster::sets_;
    FakeSession session;
    SetCurrentNetworkSession(&session);
    seat = new PlayerSeat;
    EXPECT_EQ(seat->GetNetworkFlag(), 1);
    EXPECT_EQ(seat->GetCash(), 5000);
    // The session is gone before the seat is deleted, so the seat has to go by the network flag it
    // took at its creation.
    SetCurrentNetworkSession(nullptr);
    delete seat;
    EXPECT_EQ(tabletest::FakeRoster::sets_, sets);
}

TEST_F(PlayerSeatTest, ANewSeatHasItsStartingStateAndAZeroedOpponentRecord) {
    PlayerSeat seat;
    EXPECT_EQ(seat.GetKind(), kSeatHuman);
    EXPECT_EQ(seat.GetHandState(), kHandIn);
    EXPECT_EQ(seat.GetBettingPosition(), -1);
    EXPECT_EQ(seat.GetCharacterId(), 1);
    EXPECT_EQ(seat.GetSeatNumber(), 1);
    ASSERT_NE(seat.GetOpponentRecord(), nullptr);
    for (int i = 0; i < PlayerSeat::kOpponentRecordSize; ++i) ASSERT_EQ(seat.GetOpponentRecord()[i], 0);
    // A pattern other than zero, so that a copy that did nothing could not pass.
    std::vector<std::uint8_t> bytes(PlayerSeat::kOpponentRecordSize, 0x5A);
    seat.SetOpponentRecord(bytes.data());
    std::vector<std::uint8_t> out(PlayerSeat::kOpponentRecordSize, 0);
    seat.CopyOpponentRecord(out.data());
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(screens_.calls_.back(), "make ante");
    // The seat is destroyed at the end of the test, and a human seat pays its cash into the roster
    // then; this one is made empty first.
    seat.SetKind(kSeatEmpty);
}

}  // namespace
