// A playing card as one byte: suit in the high nibble, rank index in the low nibble.
// The small value types beside it keep suits, rank indices and ranks apart in the poker code.
#pragma once

#include <cstdint>

class CardRankIndex;

// A rank as hand values carry it: 2-13 two to king, 14 an ace counted high, 1 an ace counted
// low, 0 none.
class CardRank {
public:
    constexpr CardRank() = default;
    constexpr explicit CardRank(std::uint8_t value) : value_(value) {}

    constexpr std::uint8_t Value() const { return value_; }
    constexpr CardRankIndex ToIndex() const;
    // The rank as hand texts write it: 'x' for none, '2'-'9', 'T', 'J', 'Q', 'K', 'A' (high or
    // low), '?' for anything else.
    constexpr char ToCharacter() const {
        if (value_ == 0) return 'x';
        if (value_ == 1 || value_ == 14) return 'A';
        if (value_ >= 2 && value_ <= 9) return static_cast<char>('0' + value_);
        switch (value_) {
            case 10: return 'T';
            case 11: return 'J';
            case 12: return 'Q';
            case 13: return 'K';
            default: return '?';
        }
    }

    constexpr bool Equals(CardRank other) const { return value_ == other.value_; }
    constexpr bool IsGreater(CardRank other) const { return value_ > other.value_; }
    constexpr bool IsAtLeast(CardRank other) const { return value_ >= other.value_; }
    constexpr bool IsAtMost(CardRank other) const { return value_ <= other.value_; }
    friend constexpr bool operator==(CardRank a, CardRank b) { return a.value_ == b.value_; }

private:
    std::uint8_t value_ = 0;
};

// The low nibble of a card: 0 two ... 12 ace, 13 joker, 14 wild card.
class CardRankIndex {
public:
    constexpr CardRankIndex() = default;
    constexpr explicit CardRankIndex(std::uint8_t value) : value_(value) {}

    constexpr std::uint8_t Value() const { return value_; }
    // Ace, joker and wild card all count as the high ace.
    constexpr CardRank ToRankAceHigh() const {
        return CardRank(value_ < 12 ? static_cast<std::uint8_t>(value_ + 2) : std::uint8_t{14});
    }
    // Ace and joker count as the low ace; a wild card as the king.
    constexpr CardRank ToRankAceLow() const {
        if (value_ == 14) return CardRank(13);
        if (value_ < 12) return CardRank(static_cast<std::uint8_t>(value_ + 2));
        return CardRank(1);
    }

    constexpr bool Equals(CardRankIndex other) const { return value_ == other.value_; }
    friend constexpr bool operator==(CardRankIndex a, CardRankIndex b) { return a.value_ == b.value_; }

private:
    std::uint8_t value_ = 0;
};

constexpr CardRankIndex CardRank::ToIndex() const {
    return CardRankIndex(value_ == 1 ? std::uint8_t{12} : static_cast<std::uint8_t>(value_ - 2));
}

// The high nibble of a card.
class CardSuit {
public:
    constexpr CardSuit() = default;
    constexpr explicit CardSuit(std::uint8_t value) : value_(value) {}

    constexpr std::uint8_t Value() const { return value_; }
    constexpr bool Equals(CardSuit other) const { return value_ == other.value_; }
    constexpr bool NotEquals(CardSuit other) const { return value_ != other.value_; }
    friend constexpr bool operator==(CardSuit a, CardSuit b) { return a.value_ == b.value_; }

private:
    std::uint8_t value_ = 0;
};

class Card {
public:
    // A new card is no card (255).
    constexpr Card() = default;
    constexpr explicit Card(std::uint8_t code) : code_(code) {}

    static constexpr Card Compose(CardRankIndex rank, CardSuit suit) {
        return Card(static_cast<std::uint8_t>(rank.Value() + suit.Value()));
    }
    // Deck position 0-51 (picture 2800 + position): suit blocks spades, clubs, diamonds, hearts,
    // each ace, two ... king. Any other position gives no card.
    static constexpr Card FromDeckPosition(int position);

    constexpr std::uint8_t Code() const { return code_; }
    constexpr CardSuit GetSuit() const { return CardSuit(code_ & 0xF0); }
    constexpr CardRankIndex GetRankIndex() const { return CardRankIndex(code_ & 0x0F); }
    constexpr void SetSuit(CardSuit suit) { code_ = static_cast<std::uint8_t>((code_ & 0x0F) | (suit.Value() & 0xF0)); }
    constexpr void SetRankIndex(CardRankIndex rank) {
        code_ = static_cast<std::uint8_t>((code_ & 0xF0) | (rank.Value() & 0x0F));
    }

    constexpr bool Equals(Card other) const { return code_ == other.code_; }
    friend constexpr bool operator==(Card a, Card b) { return a.code_ == b.code_; }

private:
    std::uint8_t code_ = 255;
};

// Suits.
inline constexpr CardSuit kSuitClubs{0x10};
inline constexpr CardSuit kSuitDiamonds{0x20};
inline constexpr CardSuit kSuitHearts{0x30};
inline constexpr CardSuit kSuitSpades{0x40};
inline constexpr CardSuit kSuitJoker{0x50};
inline constexpr CardSuit kSuitWild{0x60};

// Rank indices.
inline constexpr CardRankIndex kRankIndexTwo{0};
inline constexpr CardRankIndex kRankIndexThree{1};
inline constexpr CardRankIndex kRankIndexFour{2};
inline constexpr CardRankIndex kRankIndexFive{3};
inline constexpr CardRankIndex kRankIndexSix{4};
inline constexpr CardRankIndex kRankIndexSeven{5};
inline constexpr CardRankIndex kRankIndexEight{6};
inline constexpr CardRankIndex kRankIndexNine{7};
inline constexpr CardRankIndex kRankIndexTen{8};
inline constexpr CardRankIndex kRankIndexJack{9};
inline constexpr CardRankIndex kRankIndexQueen{10};
inline constexpr CardRankIndex kRankIndexKing{11};
inline constexpr CardRankIndex kRankIndexAce{12};
inline constexpr CardRankIndex kRankIndexJoker{13};
inline constexpr CardRankIndex kRankIndexWild{14};

// Ranks.
inline constexpr CardRank kRankNone{0};
inline constexpr CardRank kRankAceLow{1};
inline constexpr CardRank kRankTwo{2};
inline constexpr CardRank kRankThree{3};
inline constexpr CardRank kRankFour{4};
inline constexpr CardRank kRankFive{5};
inline constexpr CardRank kRankSix{6};
inline constexpr CardRank kRankSeven{7};
inline constexpr CardRank kRankEight{8};
inline constexpr CardRank kRankNine{9};
inline constexpr CardRank kRankTen{10};
inline constexpr CardRank kRankJack{11};
inline constexpr CardRank kRankQueen{12};
inline constexpr CardRank kRankKing{13};
inline constexpr CardRank kRankAce{14};

// Special cards.
inline constexpr Card kNoCard{255};
inline constexpr Card kJokerCard{0x5D};
inline constexpr Card kWildCard{0x6E};

constexpr Card Card::FromDeckPosition(int position) {
    if (position < 0 || position > 51) return kNoCard;
    constexpr std::uint8_t kBlockSuits[4] = {0x40, 0x10, 0x20, 0x30};
    const int place = position % 13;  // 0 ace, 1 two ... 12 king
    const std::uint8_t rank = place == 0 ? std::uint8_t{12} : static_cast<std::uint8_t>(place - 1);
    return Card(static_cast<std::uint8_t>(kBlockSuits[position / 13] + rank));
}
