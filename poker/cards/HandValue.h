// The value of an evaluated hand: a category-and-rank byte, then a word of four kicker ranks.
// Values order by simple unsigned comparison; high hands want the greater value, low hands the
// smaller.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"

// The high nibble of a hand value.
class HandCategory {
public:
    // A default category is zero, which lies below every named category and matches none of them.
    constexpr HandCategory() = default;
    constexpr explicit HandCategory(std::uint8_t value) : value_(value) {}

    constexpr std::uint8_t Value() const { return value_; }
    constexpr bool Equals(HandCategory other) const { return value_ == other.value_; }
    constexpr bool NotEquals(HandCategory other) const { return value_ != other.value_; }
    constexpr bool IsLess(HandCategory other) const { return value_ < other.value_; }
    constexpr bool IsGreater(HandCategory other) const { return value_ > other.value_; }
    constexpr bool IsAtLeast(HandCategory other) const { return value_ >= other.value_; }
    friend constexpr bool operator==(HandCategory a, HandCategory b) { return a.value_ == b.value_; }

private:
    std::uint8_t value_ = 0;
};

// The categories step by 0x10, so the low nibble of each is free for a rank, and their numeric
// order is their strength. A new category has to keep its low nibble clear and take its place in
// that order, because comparisons look only at the number.
inline constexpr HandCategory kCategoryHighCard{0x10};
inline constexpr HandCategory kCategoryPair{0x20};
inline constexpr HandCategory kCategoryFourFlush{0x30};
inline constexpr HandCategory kCategoryTwoPair{0x40};
inline constexpr HandCategory kCategoryThreeOfAKind{0x50};
inline constexpr HandCategory kCategoryStraight{0x60};
inline constexpr HandCategory kCategoryDog{0x70};
inline constexpr HandCategory kCategoryTiger{0x80};
inline constexpr HandCategory kCategoryFlush{0x90};
inline constexpr HandCategory kCategoryFullHouse{0xA0};
inline constexpr HandCategory kCategoryFourOfAKind{0xB0};
inline constexpr HandCategory kCategoryStraightFlush{0xC0};
inline constexpr HandCategory kCategoryDogFlush{0xD0};
inline constexpr HandCategory kCategoryTigerFlush{0xE0};
inline constexpr HandCategory kCategoryFiveOfAKind{0xF0};

// Category and rank of the royal flush (ace-high straight flush).
inline constexpr std::uint8_t kRoyalFlush = 0xCE;

// Comparisons all go through Packed, so the category decides first, then the rank, then the
// kickers from the first to the fourth. For example 0x21 with no kickers packs to 0x210000 and
// beats 0x20 with kickers 0xCBA9, which packs to 0x20CBA9.
class HandValue {
public:
    constexpr HandValue() = default;

    // The whole value as one 32-bit quantity: byte in bits 16-23, kickers in bits 0-15.
    static constexpr HandValue FromPacked(std::uint32_t packed) {
        // Bits 24-31 of the input are dropped by the casts, so only a number below 0x1000000 comes
        // back unchanged from Packed.
        HandValue v;
        v.categoryRank_ = static_cast<std::uint8_t>(packed >> 16);
        v.kickers_ = static_cast<std::uint16_t>(packed);
        return v;
    }
    constexpr std::uint32_t Packed() const { return (std::uint32_t{categoryRank_} << 16) | kickers_; }

    // Each kicker is shifted one nibble further left than the next, so k1 outweighs k2 and so on.
    // With kCategoryTwoPair, rank value 9 and kickers 5, 12, 3 and 2, the byte is 0x49 and the
    // word 0x5C32. Each value must fit in four bits: a rank of 16 would carry into the category,
    // and a kicker of 16 into its left neighbour.
    constexpr void Set(HandCategory category, CardRank rank, CardRank k1 = kRankNone, CardRank k2 = kRankNone,
                       CardRank k3 = kRankNone, CardRank k4 = kRankNone) {
        categoryRank_ = static_cast<std::uint8_t>(category.Value() + rank.Value());
        kickers_ = static_cast<std::uint16_t>(((k1.Value() * 16 + k2.Value()) * 16 + k3.Value()) * 16 + k4.Value());
    }

    constexpr std::uint8_t GetCategoryRank() const { return categoryRank_; }
    constexpr std::uint16_t GetKickers() const { return kickers_; }
    // The nibble stays in its high position, so the result compares directly with the category
    // constants.
    constexpr HandCategory GetCategory() const { return HandCategory(categoryRank_ & 0xF0); }
    constexpr CardRank GetRank() const { return CardRank(categoryRank_ & 0x0F); }
    constexpr CardRank GetKicker1() const { return CardRank((kickers_ >> 12) & 0x0F); }
    constexpr CardRank GetKicker2() const { return CardRank((kickers_ >> 8) & 0x0F); }
    constexpr CardRank GetKicker3() const { return CardRank((kickers_ >> 4) & 0x0F); }
    constexpr CardRank GetKicker4() const { return CardRank(kickers_ & 0x0F); }

    constexpr bool Equals(HandValue other) const { return Packed() == other.Packed(); }
    constexpr bool NotEquals(HandValue other) const { return Packed() != other.Packed(); }
    constexpr bool IsGreater(HandValue other) const { return Packed() > other.Packed(); }
    constexpr bool IsAtLeast(HandValue other) const { return Packed() >= other.Packed(); }
    constexpr bool IsLess(HandValue other) const { return Packed() < other.Packed(); }
    constexpr bool IsAtMost(HandValue other) const { return Packed() <= other.Packed(); }
    friend constexpr bool operator==(HandValue a, HandValue b) { return a.Packed() == b.Packed(); }

private:
    // An unset value packs to zero, below anything Set makes from a named category. It loses every
    // high comparison, but wins a low one, where smaller is better.
    std::uint8_t categoryRank_ = 0;
    std::uint16_t kickers_ = 0;
};
