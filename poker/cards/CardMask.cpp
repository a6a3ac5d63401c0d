/*
 * Keeps suited cards as bits and jokers and wild cards as counts, so adding, removing and testing
 * a card need no search. The rank index picks a counter or a bit, and WordOf picks the suit's
 * word. A suited card added twice is held once, while jokers and wild cards add up. TakeNext hands
 * the contents out one by one and empties the mask as it goes.
 */
#include "poker/cards/CardMask.h"

#include "poker/cards/CardSet.h"

void CardMask::Fill() {
    spades_ = hearts_ = diamonds_ = clubs_ = kFullSuit;
    jokers_ = 0;
    wildCards_ = 0;
}

std::uint16_t& CardMask::WordOf(CardSuit suit) {
    if (suit == kSuitSpades) return spades_;
    if (suit == kSuitHearts) return hearts_;
    if (suit == kSuitDiamonds) return diamonds_;
    return clubs_;
}

const std::uint16_t& CardMask::WordOf(CardSuit suit) const { return const_cast<CardMask*>(this)->WordOf(suit); }

void CardMask::Add(Card card) {
    const CardRankIndex index = card.GetRankIndex();
    if (index == kRankIndexWild) {
        // The count stops at 255, as one more would wrap the byte to 0 and the mask would seem to
        // hold none.
        if (wildCards_ < 255) ++wildCards_;
    } else if (index == kRankIndexJoker) {
        if (jokers_ < 255) ++jokers_;
    } else if (index.Value() <= kRankIndexAce.Value()) {
        WordOf(card.GetSuit()) |= static_cast<std::uint16_t>(1u << index.Value());
    }
}

void CardMask::AddSet(const CardSet& set) {
    for (int i = 0; i < set.GetCount(); ++i) Add(set.GetCard(i));
}

void CardMask::Remove(Card card) {
    const CardRankIndex index = card.GetRankIndex();
    if (index == kRankIndexWild) {
        if (wildCards_ > 0) --wildCards_;
    } else if (index == kRankIndexJoker) {
        if (jokers_ > 0) --jokers_;
    } else {
        std::uint16_t& word = WordOf(card.GetSuit());
        // A rank index above the ace shifts its bit outside kFullSuit, so the word stays as it
        // was.
        word = static_cast<std::uint16_t>(word & ~(1u << index.Value()) & kFullSuit);
    }
}

void CardMask::RemoveSet(const CardSet& set) {
    for (int i = 0; i < set.GetCount(); ++i) Remove(set.GetCard(i));
}

bool CardMask::Contains(Card card) const {
    const CardRankIndex index = card.GetRankIndex();
    if (index == kRankIndexWild) return wildCards_ != 0;
    if (index == kRankIndexJoker) return jokers_ != 0;
    if (index.Value() > kRankIndexAce.Value()) return false;
    return (WordOf(card.GetSuit()) >> index.Value()) & 1u;
}

bool CardMask::TakeNext(Card& out) {
    struct Source {
        std::uint16_t* word;
        CardSuit suit;
    };
    const Source sources[4] = {{&spades_, kSuitSpades}, {&hearts_, kSuitHearts}, {&diamonds_, kSuitDiamonds},
                               {&clubs_, kSuitClubs}};
    for (const Source& s : sources) {
        const std::uint16_t word = *s.word & kFullSuit;
        if (word == 0) continue;
        // The lowest set bit is the rank index, and word & (word - 1) clears it: 0x14 gives 2 and
        // leaves 0x10.
        const int rank = __builtin_ctz(word);
        *s.word = static_cast<std::uint16_t>(word & (word - 1));
        out = Card::Compose(CardRankIndex(static_cast<std::uint8_t>(rank)), s.suit);
        return true;
    }
    if (jokers_ != 0) {
        --jokers_;
        out = kJokerCard;
        return true;
    }
    if (wildCards_ != 0) {
        --wildCards_;
        out = kWildCard;
        return true;
    }
    return false;
}
