// Precomputed values for the hands the computer players evaluate by the million: natural cards,
// five to seven of them, as high hands under the ordinary options or as low hands without
// straights. The tables are filled from the evaluator's own rules on first use. The lookup is
// inline so that callers passing constant options reach the table without a call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "poker/cards/HandOptions.h"

namespace hand_tables {

// Every card byte maps to one 64-bit word; the words of a hand are summed:
//   bits 0-38   the rank key: three bits per rank index counting its cards (base 8, so even a
//               rank held more than four times, by a card given twice, keeps its own digit),
//   bits 40-55  a card counter per suit (spades, hearts, diamonds, clubs), a nibble each,
//   bits 56-63  a counter of cards that are not natural (jokers, wild cards, anything else).
// Adding 3 to every suit nibble sets its top bit exactly when the suit holds five or more.
inline constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << 39) - 1;
inline constexpr int kSuitShift = 40;
inline constexpr std::uint64_t kNotNatural = std::uint64_t{1} << 56;
inline constexpr std::uint64_t kSuitBias = std::uint64_t{0x3333} << kSuitShift;
inline constexpr std::uint64_t kFiveOfASuit = std::uint64_t{0x8888} << kSuitShift;
inline constexpr std::uint64_t kNotNaturalBits = std::uint64_t{0xFF} << 56;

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

constexpr std::array<std::uint64_t, 256> MakeWords() {
    std::array<std::uint64_t, 256> w{};
    for (int code = 0; code < 256; ++code) {
        const int rank = code & 0x0F;
        const int slot = SuitSlotOf(code);
        w[code] = rank > 12 || slot < 0
                      ? kNotNatural
                      : (std::uint64_t{1} << (3 * rank)) | (std::uint64_t{1} << (kSuitShift + 4 * slot));
    }
    return w;
}
inline constexpr std::array<std::uint64_t, 256> kWords = MakeWords();

inline constexpr int kMinCards = 5;
inline constexpr int kMaxCards = 7;
// Hash slots per hand size: 6,188, 18,564 and 50,388 rank multisets of five, six and seven cards.
constexpr int SlotBits(int n) { return n == 5 ? 13 : n == 6 ? 15 : 16; }
constexpr int BucketBits(int n) { return SlotBits(n) - 3; }

// Covered option sets.
enum TableSet { kHighStandard = 0, kLowAcesLow = 1, kLowAcesBoth = 2, kTableSets = 3 };

// A two-level perfect hash per hand size (a bucket's displacement sends each of its keys to a
// slot of its own), and the values of every covered option set by slot.
struct Tables {
    std::uint64_t m1[kMaxCards + 1] = {};
    std::uint64_t m2[kMaxCards + 1] = {};
    std::uint16_t displacement5[1 << BucketBits(5)] = {};
    std::uint16_t displacement6[1 << BucketBits(6)] = {};
    std::uint16_t displacement7[1 << BucketBits(7)] = {};
    std::uint32_t values5[kTableSets][1 << SlotBits(5)] = {};
    std::uint32_t values6[kTableSets][1 << SlotBits(6)] = {};
    std::uint32_t values7[kTableSets][1 << SlotBits(7)] = {};
    // Value of one suit's five to seven distinct cards by their rank bits.
    std::uint32_t flush[1 << 13] = {};

    template <int N>
    const std::uint16_t* Displacement() const {
        if constexpr (N == 5) return displacement5;
        else if constexpr (N == 6) return displacement6;
        else return displacement7;
    }
    template <int N>
    const std::uint32_t* Values(int set) const {
        if constexpr (N == 5) return values5[set];
        else if constexpr (N == 6) return values6[set];
        else return values7[set];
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

template <int N>
inline std::uint32_t SlotOf(const Tables& t, std::uint64_t key) {
    const auto bucket = static_cast<std::uint32_t>((key * t.m1[N]) >> (64 - BucketBits(N)));
    return static_cast<std::uint32_t>((key * t.m2[N]) >> (64 - SlotBits(N))) ^ t.Displacement<N>()[bucket];
}

inline std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The summed words of N cards, read in two 32-bit loads.
template <int N>
inline std::uint64_t SumWords(const std::uint8_t* c) {
    const std::uint32_t a = Load32(c);
    std::uint64_t sum = kWords[a & 0xFF] + kWords[(a >> 8) & 0xFF] + kWords[(a >> 16) & 0xFF] + kWords[a >> 24];
    const std::uint32_t b = Load32(c + N - 4);
    if constexpr (N == 7) sum += kWords[(b >> 8) & 0xFF];
    if constexpr (N >= 6) sum += kWords[(b >> 16) & 0xFF];
    sum += kWords[b >> 24];
    return sum;
}

template <int N>
inline bool Look(int set, const std::uint8_t* c, std::uint32_t& value) {
    const Tables& t = Ready();
    const std::uint64_t sum = SumWords<N>(c);
    if (set == kHighStandard) {
        const std::uint64_t probe = sum + kSuitBias;
        if (probe & (kFiveOfASuit | kNotNaturalBits)) [[unlikely]] {
            if (probe & kNotNaturalBits) return false;
            return FlushValue(t, c, N, probe, value);
        }
    } else if (sum & kNotNaturalBits) [[unlikely]] {
        return false;
    }
    value = t.Values<N>(set)[SlotOf<N>(t, sum & kKeyMask)];
    return true;
}

}  // namespace hand_tables

namespace hand_tables {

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
            default: return false;
        }
    }

    static void Prepare() { hand_tables::Ready(); }
};
