// The seat's cards: lists of the deck's sprites, their order and layout, and the card sets the
// hand scripts and the computer players read.
#include <initializer_list>

#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

constexpr std::int32_t kQueenOfSpadesPicture = Deck::kFirstFace + 11;

// Each suit takes 13 positions with the ace at 0, so 2 is the three and 8 the nine: position 34
// leaves 8 and is a nine.
bool IsThreeOrNine(std::int32_t p) { return p % 13 == 2 || p % 13 == 8; }

// The card's sort key: its rank order, 100 more when wild under the table's rule.
std::int32_t SortKey(const CardSprite* card, std::int32_t wildRule) {
    std::int32_t key = card->GetRank();
    const std::int32_t p = card->GetPicture() - Deck::kFirstFace;
    // The range test matters because the remainder alone would also accept pictures outside the
    // deck: 54 leaves 2, like a three.
    if (wildRule == 1 && p >= 0 && p < 52 && IsThreeOrNine(p)) key += 100;
    if (wildRule == 2 && card->GetPicture() == kQueenOfSpadesPicture) key += 100;
    return key;
}

}  // namespace

Card PlayerSeat::CardOfSprite(const CardSprite* card) {
    if (!card) return kNoCard;
    return Card::FromDeckPosition(card->GetPicture() - Deck::kFirstFace);
}

Card PlayerSeat::CardOfSpriteThreesNinesWild(const CardSprite* card) {
    // The plain conversion comes first, so a null sprite returns as no card before its picture is
    // read below.
    const Card c = CardOfSprite(card);
    if (c == kNoCard) return c;
    return IsThreeOrNine(card->GetPicture() - Deck::kFirstFace) ? kWildCard : c;
}

Card PlayerSeat::CardOfSpriteQueenOfSpadesWild(const CardSprite* card) {
    const Card c = CardOfSprite(card);
    if (c == kNoCard) return c;
    return card->GetPicture() == kQueenOfSpadesPicture ? kWildCard : c;
}

CardSprite* PlayerSeat::HandCardAt(std::int32_t position) const {
    return hand_ ? static_cast<CardSprite*>(hand_->At(position)) : nullptr;
}

// New cards go to the front of the list, so the deal order runs backwards: of 7 cards the first
// dealt is at position 6 and the last at 0. This holds only until SortHand reorders the list, so
// the up and down card sets need an unsorted hand.
CardSprite* PlayerSeat::DealtCard(std::int32_t i) const {
    if (!hand_ || i < 0 || i >= hand_->Count()) return nullptr;
    return HandCardAt(hand_->Count() - 1 - i);
}

void PlayerSeat::ClearHandLists() {
    if (hand_) hand_->Clear();
    if (extra_) extra_->Clear();
}

// The cards stay in their lists and only their sprites are hidden; ClearHandLists is what forgets
// them.
void PlayerSeat::HideCards() {
    if (seatNumber_ != kBoard) HideCardMarkers();
    for (ObjectList* list : {hand_, extra_}) {
        if (!list) continue;
        for (std::int32_t i = 0; i < list->Count(); ++i) {
            auto* card = static_cast<CardSprite*>(list->At(i));
            if (card && card->GetSprite()) card->GetSprite()->Hide();
        }
    }
}

void PlayerSeat::SortHand() {
    if (!hand_) return;
    const PokerTable* table = CurrentTable();
    const std::int32_t wildRule = table ? table->GetWildRule() : 0;
    const std::int32_t count = hand_->Count();
    // Each pass leaves the smallest key not yet settled behind all the other unsettled ones, so as
    // many passes as there are cards are enough.
    for (std::int32_t pass = 0; pass < count; ++pass) {
        for (std::int32_t i = 0; i + 1 < count; ++i) {
            auto* card = static_cast<CardSprite*>(hand_->At(i));
            auto* next = static_cast<CardSprite*>(hand_->At(i + 1));
            if (!card || !next) continue;
            if (SortKey(card, wildRule) < SortKey(next, wildRule)) {
                // The higher card moves to the very front rather than changing places with its
                // neighbour: keys 3, 1, 2 become 2, 3, 1 and the next pass gives 3, 2, 1. It is
                // removed first so that it is never in the list twice.
                hand_->Remove(next);
                hand_->PushFront(next);
            }
        }
    }
}

void PlayerSeat::PlaceHandCards(std::int32_t priorityBase) {
    if (!hand_) return;
    const std::int32_t count = hand_->Count();
    const std::int32_t dx = IsRightSide() ? -88 : 73;
    // From the last position to the first: position 0 (newest, or highest once sorted) lies rightmost.
    for (std::int32_t position = count - 1; position >= 0; --position) {
        CardSprite* card = HandCardAt(position);
        if (!card) continue;
        if (!card->GetSprite()) card->CreateSprite();
        CardFaceSprite* sprite = card->GetSprite();
        if (!sprite) continue;
        // For seat 0 with five cards, position 4 goes to x 14 + 73 + 13 = 100 and position 0 to
        // 152, both at y 18. A seat number outside -1 to 7 has no spot, so its sprites stay where
        // they are but are still shown.
        if (seatNumber_ >= kBoard && seatNumber_ <= 7) sprite->MoveTo(seatX_ + dx + 13 * (count - position), seatY_ - 77);
        if (priorityBase < 0) {
            card->ShowFace();
        } else {
            sprite->SetPriority(priorityBase - position);
            sprite->Show();
        }
    }
}

void PlayerSeat::LayOutHand() { PlaceHandCards(-1); }

void PlayerSeat::SortAndLayOutHand() {
    SortHand();
    LayOutHand();
}

// Position 0 gets the base itself and each later position one less: five cards take 104 down to
// 100, or 13 down to 9. The faces are not turned up here.
void PlayerSeat::LayOutHandInFront(std::int32_t front) { PlaceHandCards(front ? 104 : 13); }

CardSet PlayerSeat::GetHandCards() const {
    CardSet set;
    if (!hand_) return set;
    for (std::int32_t i = 0; i < hand_->Count(); ++i) set.Add(CardOfSprite(HandCardAt(i)));
    return set;
}

// Each entry pairs a list position with the number of turned cards from which it counts. With 3
// turned, the column gives positions 4 and 2 and the row only position 3; position 0 belongs to
// both lines and joins at 5. A row of 0 picks the column, any other value the row.
CardSet PlayerSeat::GetCrissCrossLine(std::int32_t row, std::int32_t turned) const {
    CardSet set;
    // Column: positions 4, 2, 0 as the cards are turned; row: 3, 1, 0.
    const std::int32_t column[3][2] = {{4, 1}, {2, 3}, {0, 5}};
    const std::int32_t across[3][2] = {{3, 2}, {1, 4}, {0, 5}};
    const auto& line = row == 0 ? column : across;
    for (const auto& entry : line) {
        if (turned < entry[1]) continue;
        if (CardSprite* card = HandCardAt(entry[0])) set.Add(CardOfSprite(card));
    }
    return set;
}

CardSet PlayerSeat::GetTurnedBoardCards(std::int32_t turned) const {
    CardSet set;
    if (!hand_) return set;
    // The first four turns uncover positions 3, 2, 1 and 0 in that order.
    for (std::int32_t k = 1; k <= 4; ++k) {
        if (turned < k) break;
        if (CardSprite* card = HandCardAt(4 - k)) set.Add(CardOfSprite(card));
    }
    // Cards from position 4 on count whatever turned says: with five cards and 2 turned, the set
    // holds positions 3, 2 and 4.
    for (std::int32_t position = 4; position < hand_->Count(); ++position) set.Add(CardOfSprite(HandCardAt(position)));
    return set;
}

CardSet PlayerSeat::GetAllCardsThreesNinesWild() const {
    CardSet set;
    for (ObjectList* list : {hand_, extra_}) {
        if (!list) continue;
        for (std::int32_t i = 0; i < list->Count(); ++i)
            set.Add(CardOfSpriteThreesNinesWild(static_cast<CardSprite*>(list->At(i))));
    }
    return set;
}

CardSet PlayerSeat::GetHandCardsQueenOfSpadesWild() const {
    CardSet set;
    if (!hand_) return set;
    for (std::int32_t i = 0; i < hand_->Count(); ++i) set.Add(CardOfSpriteQueenOfSpadesWild(HandCardAt(i)));
    return set;
}

namespace {
// The first up card dealt: the 3rd, or the 2nd in 5 Card Stud.
std::int32_t FirstUpCard() {
    const PokerTable* table = CurrentTable();
    return table && table->GetVariant() == 2 ? 1 : 2;
}
}  // namespace

CardSet PlayerSeat::GetUpCards() const {
    CardSet set;
    const std::int32_t first = FirstUpCard();
    // Covers four cards in deal order, the 3rd to the 6th or, in variant 2, the 2nd to the 5th.
    // Cards not dealt yet come back null and are skipped.
    for (std::int32_t i = first; i < first + 4; ++i) {
        if (CardSprite* card = DealtCard(i)) set.Add(CardOfSprite(card));
    }
    return set;
}

CardSet PlayerSeat::GetUpCardsThreesNinesWild() const {
    CardSet set;
    // The start is fixed at the 3rd card here and does not follow the variant.
    for (std::int32_t i = 2; i < 6; ++i) {
        if (CardSprite* card = DealtCard(i)) set.Add(CardOfSpriteThreesNinesWild(card));
    }
    if (extra_) {
        // The extra list is read from its last position back, the same direction DealtCard takes
        // through the hand.
        for (std::int32_t i = extra_->Count() - 1; i >= 0; --i)
            set.Add(CardOfSpriteThreesNinesWild(static_cast<CardSprite*>(extra_->At(i))));
    }
    return set;
}

CardSet PlayerSeat::GetDownCards() const {
    CardSet set;
    const std::int32_t down = FirstUpCard();
    const std::int32_t count = hand_ ? hand_->Count() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // Of seven cards the 1st, 2nd and 7th are down; in variant 2 with five cards it is the 1st
        // alone.
        if (i < down || i >= 6) set.Add(CardOfSprite(DealtCard(i)));
    }
    return set;
}
