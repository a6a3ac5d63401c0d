/*
 * Plays 2000 random cycles of dealing, discarding and paying into the pot on a bare table, with no
 * scripts running. Each cycle resets the hand, picks a look and a game, shuffles, then runs some
 * rounds in which seats get cards and the pot grows. Meanwhile the test keeps its own chip count
 * and compares the table's label and chips with the betting round. The cards are traced by object,
 * so a lost card and one held in two places both show up.
 */
#include <map>
#include <random>
#include <string>

#include "engine/core/ObjectList.h"
#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

class DealPropertyTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        manager_->SetCardSpeed(0);
        table_ = new PokerTable;
        table_->SetUpTable();
    }
    void TearDown() override {
        // The table is deleted while the base fixture it was made under is still up.
        delete table_;
        TableFixture::TearDown();
    }

    // Every card lies in exactly one place: the undealt deck, the undealt pile, a seat's or the
    // board's list.
    std::string CheckEveryCardInOnePlace() const {
        // Keyed by the card object and not its face, so two sprites with the same face would still
        // count as two cards.
        std::map<const CountedObject*, int> places;
        Deck* deck = table_->GetDeck();
        // Dealt cards stay in the deck's list before the current position, so counting starts
        // there; the pile works the same way.
        for (std::int32_t p = table_->GetDeckPosition(); p < deck->Count(); ++p) ++places[deck->At(p)];
        ObjectList* pile = table_->GetDiscardPile();
        for (std::int32_t p = table_->GetPilePosition(); p < pile->Count(); ++p) ++places[pile->At(p)];
        auto count = [&](const ObjectList* list) {
            for (std::int32_t i = 0; list && i < list->Count(); ++i) ++places[list->At(i)];
        };
        count(table_->GetBoard()->GetHandList());
        for (std::int32_t s = 0; s < 8; ++s) {
            count(table_->GetSeat(s)->GetHandList());
            count(table_->GetSeat(s)->GetExtraList());
        }
        // A lost card makes the map too small; a card in two places leaves the size alone and is
        // caught by the loop below.
        if (places.size() != 52) return "cards placed: " + std::to_string(places.size());
        for (const auto& [card, n] : places) {
            if (n != 1) return "a card lies in " + std::to_string(n) + " places";
        }
        // Empty means all is well; otherwise the text says what is wrong and appears in the failed
        // comparison.
        return "";
    }

    PokerTable* table_ = nullptr;
};

TEST_F(DealPropertyTest, DealingDiscardingAndResettingKeepEveryCardInOnePlaceAndThePotTrue) {
    // The fixed seed makes a failing cycle come back on the next run, and the trace gives its
    // number.
    std::mt19937 rng(1997);
    // Gives 0 to n - 1, so n must be above 0.
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::int32_t games[] = {12, 13, 14, 10, 11, 15, 7, 8, 20, 21};
    for (int cycle = 0; cycle < 2000; ++cycle) {
        SCOPED_TRACE(cycle);
        table_->ResetHand(1);
        if (below(2)) {
            table_->SetAlternateLook();
        } else {
            table_->SetStandardLook();
        }
        table_->SetVariant(games[below(10)]);
        if (below(3) == 0) {
            // The three are drawn independently, so the same card can be asked for twice.
            Card top[3] = {Card::FromDeckPosition(below(52)), Card::FromDeckPosition(below(52)), Card::FromDeckPosition(below(52))};
            table_->GetDeck()->StackNextDeal(top, 3);
        }
        table_->GetDeck()->Shuffle();
        const int players = 2 + below(7);
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(static_cast<std::int16_t>(players));
        table_->SetBetUnit(1 + below(50));
        // Up to 12 rounds of 2 cards for 8 players ask for 192 cards, far more than 52, so running
        // out of cards is covered too.
        const int rounds = 1 + below(12);
        int chips = 0;
        for (int r = 0; r < rounds; ++r) {
            for (int s = 0; s < players; ++s) {
                PlayerSeat* seat = table_->GetSeat(s);
                table_->DealCards(seat, 1 + below(2), below(2), nullptr, below(2), below(3), below(4) == 0);
                // Draw games throw cards back onto the pile.
                ObjectList* hand = seat->GetHandList();
                // The count is tested first, as below cannot take 0. The card leaves the hand
                // before it joins the pile, so it never lies in both.
                if (hand->Count() > 0 && below(3) == 0) {
                    CountedObject* card = hand->At(below(hand->Count()));
                    hand->Remove(card);
                    table_->GetDiscardPile()->PushBack(card);
                }
            }
            if (table_->GetFamily() == 2 && table_->GetBoard()->GetHandList()->Count() < 5)
                table_->DealBoardCard(table_->GetBoard(), nullptr);
            // About one round in four pays nothing, which must add no chip.
            const int units = below(4) == 0 ? 0 : 1 + below(400);
            round.MatchPot(units);
            // MatchPot takes bet units, UpdatePot takes money: 20 units at a bet unit of 5 are
            // 100.
            table_->UpdatePot(units * table_->GetBetUnit());
            if (units > 0) ++chips;
            // A misplaced card stays misplaced, so most cycles are checked at their end only.
            if (cycle % 8 == 0) {
                ASSERT_EQ(CheckEveryCardInOnePlace(), "");
            }
            char money[32];
            FormatMoney(money, sizeof money, round.GetPot() * table_->GetBetUnit());
            ASSERT_EQ(std::string(table_->GetPotLabel()->GetText()), std::string("Pot ") + money);
            // Each payment above 0 adds one chip, whatever its size, until 50 are shown.
            ASSERT_EQ(table_->GetChipCount(), chips < 50 ? chips : 50);
        }
        ASSERT_EQ(CheckEveryCardInOnePlace(), "");
        int shown = 0;
        for (int i = 0; i < 50; ++i) shown += table_->GetChip(i) && table_->GetChip(i)->IsVisible();
        ASSERT_EQ(shown, table_->GetChipCount());
        // The chips have indexes 0 to 49, so the first index past them must give null.
        ASSERT_EQ(table_->GetChip(50), nullptr);
    }
}

}  // namespace
