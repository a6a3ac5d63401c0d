// A set of cards as four 13-bit rank masks plus counts of jokers and wild cards: the unseen
// cards of a hand, copied by value and drained one card at a time by the enumerations.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"

class CardSet;

class CardMask {
public:
    static constexpr std::uint16_t kFullSuit = 0x1FFF;

    CardMask() = default;

    // The full 52-card deck, no jokers or wild cards.
    void Fill();
    void Add(Card card);
    void AddSet(const CardSet& set);
    void Remove(Card card);
    void RemoveSet(const CardSet& set);
    bool Contains(Card card) const;
    // Takes the lowest rank of the first non-empty suit (spades, hearts, diamonds, clubs), then a
    // joker, then a wild card. False, with out untouched, when the mask is empty.
    bool TakeNext(Card& out);

    std::uint16_t GetSpades() const { return spades_; }
    std::uint16_t GetHearts() const { return hearts_; }
    std::uint16_t GetDiamonds() const { return diamonds_; }
    std::uint16_t GetClubs() const { return clubs_; }
    std::uint8_t GetJokers() const { return jokers_; }
    std::uint8_t GetWildCards() const { return wildCards_; }

private:
    // Clubs also keep any card of a suit other than spades, hearts or diamonds.
    std::uint16_t& WordOf(CardSuit suit);
    const std::uint16_t& WordOf(CardSuit suit) const;

    std::uint16_t spades_ = 0;
    std::uint16_t hearts_ = 0;
    std::uint16_t diamonds_ = 0;
    std::uint16_t clubs_ = 0;
    std::uint8_t jokers_ = 0;
    std::uint8_t wildCards_ = 0;
};
