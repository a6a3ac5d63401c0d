// Precomputed values for the hands the computer players evaluate by the million: one to seven
// cards, as high hands of natural cards under the ordinary options, or as low hands without
// straights (where only ranks, jokers and wild cards matter). The tables are filled from the
// evaluator's own rules on first use. The lookup is inline so that callers passing constant
// options reach the table without a call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "poker/cards/HandOptions.h"

namespace hand_tables {

// Every card byte maps to one 64-bit word; the words of a hand are summed. High hands:
//   bits 0-38   the rank key: three bits per rank index counting its cards (base 8, so even a
//               rank held more than four times, by a card given twice, keeps its own digit),
//   bits 40-55  a card counter per suit (spades, hearts, diamonds, clubs), a nibble each,
//   bits 56-63  a counter of cards that are not natural (jokers, wild cards, anything else).
// Adding 3 to every suit nibble sets its top bit exactly when the suit holds five or more.
// Low hands: the same rank key with two more digits, jokers (bits 39-41) and wild cards (42-44),
// whatever the suit; bits 56-63 count cards that are no card at all.
inline constexpr std::uint64_t kHighKeyMask = (std::uint64_t{1} << 39) - 1;
inline constexpr std::uint64_t kLowKeyMask = (std::uint64_t{1} << 45) - 1;
inline constexpr int kSuitShift = 40;
inline constexpr int kJokerDigit = 13;
inline constexpr int kWildDigit = 14;
inline constexpr std::uint64_t kNotCounted = std::uint64_t{1} << 56;
inline constexpr std::uint64_t kSuitBias = std::uint64_t{0x3333} << kSuitShift;
inline constexpr std::uint64_t kFiveOfASuit = std::uint64_t{0x8888} << kSuitShift;
inline constexpr std::uint64_t kNotCountedBits = std::uint64_t{0xFF} << 56;

// Suits in the order spades, hearts, diamonds, clubs; -1 for any other.
constexpr int SuitSlotOf(int code) {
    switch (code >> 4) {
        case 4: return 0;
        case 3: return 1;
        case 2: return 2;
        case 1: return 3;
        default: return -1;
    }
}

constexpr std::uint64_t Digit(int digit) { return std::uint64_t{1} << (3 * digit); }

constexpr std::array<std::uint64_t, 256> MakeHighWords() {
    std::array<std::uint64_t, 256> w{};
    for (int code = 0; code < 256; ++code) {
        const int rank = code & 0x0F;
        const int slot = SuitSlotOf(code);
        w[code] = rank > 12 || slot < 0 ? kNotCounted : Digit(rank) | (std::uint64_t{1} << (kSuitShift + 4 * slot));
    }
    return w;
}
constexpr std::array<std::uint64_t, 256> MakeLowWords() {
    std::array<std::uint64_t, 256> w{};
    for (int code = 0; code < 256; ++code) w[code] = (code & 0x0F) == 15 ? kNotCounted : Digit(code & 0x0F);
    return w;
}
inline constexpr std::array<std::uint64_t, 256> kHighWords = MakeHighWords();
inline constexpr std::array<std::uint64_t, 256> kLowWords = MakeLowWords();

inline constexpr int kMinCards = 5;
inline constexpr int kMaxCards = 7;

// Hands of one to four cards make no straight or flush, so their value is that of their rank
// indexes alone: one slot per ordered list of indexes (a hex digit each), after the slots of the
// shorter lists.
inline constexpr int kMaxSmallCards = 4;
inline constexpr int kSmallOffset[kMaxSmallCards + 1] = {0, 0, 16, 16 + 256, 16 + 256 + 4096};
inline constexpr int kSmallSlots = 16 + 256 + 4096 + 65536;

// Covered option sets.
enum TableSet { kHighStandard = 0, kLowAcesLow = 1, kLowAcesBoth = 2, kTableSets = 3 };
inline constexpr int kLowSets = 2;

// A two-level perfect hash of the keys of one hand size: the bucket's displacement sends each
// key to a slot of its own.
template <int SlotBits>
struct RankHash {
    static constexpr int kSlotBits = SlotBits;
    static constexpr int kBucketBits = SlotBits - 3;
    std::uint64_t m1 = 0;
    std::uint64_t m2 = 0;
    std::uint16_t displacement[1 << kBucketBits] = {};

    std::uint32_t SlotOf(std::uint64_t key) const {
        const auto bucket = static_cast<std::uint32_t>((key * m1) >> (64 - kBucketBits));
        return static_cast<std::uint32_t>((key * m2) >> (64 - kSlotBits)) ^ displacement[bucket];
    }
};

// Slots per hand size: natural rank multisets number 6,188, 18,564 and 50,388 for five, six and
// seven cards; those with at least one joker or wild card 5,440, 20,196 and 65,892.
struct Tables {
    RankHash<13> natural5;
    RankHash<15> natural6;
    RankHash<16> natural7;
    RankHash<13> special5;
    RankHash<15> special6;
    RankHash<17> special7;
    std::uint32_t values5[kTableSets][1 << 13] = {};
    std::uint32_t values6[kTableSets][1 << 15] = {};
    std::uint32_t values7[kTableSets][1 << 16] = {};
    std::uint32_t specialValues5[kLowSets][1 << 13] = {};
    std::uint32_t specialValues6[kLowSets][1 << 15] = {};
    std::uint32_t specialValues7[kLowSets][1 << 17] = {};
    // Value of one suit's five to seven distinct cards by their rank bits.
    std::uint32_t flush[1 << 13] = {};
    std::uint32_t small[kTableSets][kSmallSlots] = {};

    template <int N>
    std::uint32_t Natural(int set, std::uint64_t key) const {
        if constexpr (N == 5) return values5[set][natural5.SlotOf(key)];
        else if constexpr (N == 6) return values6[set][natural6.SlotOf(key)];
        else return values7[set][natural7.SlotOf(key)];
    }
    template <int N>
    std::uint32_t Special(int set, std::uint64_t key) const {
        if constexpr (N == 5) return specialValues5[set - 1][special5.SlotOf(key)];
        else if constexpr (N == 6) return specialValues6[set - 1][special6.SlotOf(key)];
        else return specialValues7[set - 1][special7.SlotOf(key)];
    }
};

extern std::atomic<const Tables*> g_ready;
const Tables* Build();
// A high hand with five cards of one suit: the flush table, unless a card is there twice.
bool FlushValue(const Tables& t, const std::uint8_t* cards, int n, std::uint64_t probe, std::uint32_t& value);

inline const Tables& Ready() {
    const Tables* t = g_ready.load(std::memory_order_acquire);
    return t ? *t : *Build();
}

inline std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The summed words of N cards, read in two 32-bit loads.
template <int N>
inline std::uint64_t SumWords(const std::array<std::uint64_t, 256>& w, const std::uint8_t* c) {
    const std::uint32_t a = Load32(c);
    std::uint64_t sum = w[a & 0xFF] + w[(a >> 8) & 0xFF] + w[(a >> 16) & 0xFF] + w[a >> 24];
    const std::uint32_t b = Load32(c + N - 4);
    if constexpr (N == 7) sum += w[(b >> 8) & 0xFF];
    if constexpr (N >= 6) sum += w[(b >> 16) & 0xFF];
    sum += w[b >> 24];
    return sum;
}

template <int N>
inline bool Look(int set, const std::uint8_t* c, std::uint32_t& value) {
    const Tables& t = Ready();
    if (set == kHighStandard) {
        const std::uint64_t sum = SumWords<N>(kHighWords, c);
        const std::uint64_t probe = sum + kSuitBias;
        if (probe & (kFiveOfASuit | kNotCountedBits)) [[unlikely]] {
            if (probe & kNotCountedBits) return false;
            return FlushValue(t, c, N, probe, value);
        }
        value = t.Natural<N>(set, sum & kHighKeyMask);
        return true;
    }
    const std::uint64_t sum = SumWords<N>(kLowWords, c);
    if (sum & kNotCountedBits) [[unlikely]] return false;
    const std::uint64_t key = sum & kLowKeyMask;
    value = key > kHighKeyMask ? t.Special<N>(set, key) : t.Natural<N>(set, key);
    return true;
}

// High hands take natural cards of the four suits; low hands any card but no card at all.
inline bool LookSmall(int set, const std::uint8_t* c, int n, std::uint32_t& value) {
    std::uint32_t index = 0;
    for (int i = 0; i < n; ++i) {
        const int rank = c[i] & 0x0F;
        if (set == kHighStandard ? rank > 12 || SuitSlotOf(c[i]) < 0 : rank == 15) return false;
        index = index * 16 + static_cast<std::uint32_t>(rank);
    }
    value = Ready().small[set][kSmallOffset[n] + index];
    return true;
}

inline int TableSetOf(const HandOptions& o) {
    if (o.tigers || o.dogs) return -1;
    if (o.high) return o.acesHigh && o.acesLow && o.straightsAndFlushes && !o.fourFlushes ? kHighStandard : -1;
    // Four flushes count only with straights, so they do not change a low hand without them.
    if (o.straightsAndFlushes || !o.acesLow) return -1;
    return o.acesHigh ? kLowAcesBoth : kLowAcesLow;
}

}  // namespace hand_tables

class HandLookupTables {
public:
    // Writes the value and returns true when the hand is one the tables cover.
    static bool TryLookup(const std::uint8_t* cards, int count, const HandOptions& options, std::uint32_t& value) {
        using namespace hand_tables;
        const int set = TableSetOf(options);
        if (set < 0) return false;
        switch (count) {
            case 7: return Look<7>(set, cards, value);
            case 6: return Look<6>(set, cards, value);
            case 5: return Look<5>(set, cards, value);
            case 4: return LookSmall(set, cards, 4, value);
            case 3: return LookSmall(set, cards, 3, value);
            case 2: return LookSmall(set, cards, 2, value);
            case 1: return LookSmall(set, cards, 1, value);
            default: return false;
        }
    }

    static void Prepare() { hand_tables::Ready(); }
};
