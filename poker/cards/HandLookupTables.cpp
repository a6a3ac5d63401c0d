#include "poker/cards/HandLookupTables.h"

#include <array>

namespace {

// A natural card is a two to an ace of one of the four suits. Each contributes one bit of a
// 64-bit card mask (16 bits per suit: spades, hearts, diamonds, clubs), one base-5 digit of its
// rank to the rank key, and one nibble counter of its suit. Anything else marks the hand as one
// the tables do not cover.
struct CardEntry {
    std::uint64_t bit;
    std::uint32_t rankKey;
    std::uint32_t suitCounter;
};

constexpr std::uint32_t kNotNatural = 1u << 16;

constexpr std::array<std::uint32_t, 13> MakePowers() {
    std::array<std::uint32_t, 13> p{};
    std::uint32_t v = 1;
    for (int i = 0; i < 13; ++i, v *= 5) p[i] = v;
    return p;
}
constexpr std::array<std::uint32_t, 13> kPower5 = MakePowers();

constexpr int SuitSlotOf(int code) {
    switch (code >> 4) {
        case 4: return 0;
        case 3: return 1;
        case 2: return 2;
        case 1: return 3;
        default: return -1;
    }
}

constexpr std::array<CardEntry, 256> MakeEntries() {
    std::array<CardEntry, 256> e{};
    for (int code = 0; code < 256; ++code) {
        const int rank = code & 0x0F;
        const int slot = SuitSlotOf(code);
        if (rank > 12 || slot < 0) {
            e[code] = CardEntry{0, 0, kNotNatural};
        } else {
            e[code] = CardEntry{std::uint64_t{1} << (slot * 16 + rank), kPower5[rank], 1u << (slot * 4)};
        }
    }
    return e;
}
constexpr std::array<CardEntry, 256> kEntries = MakeEntries();

constexpr std::uint8_t kSuitOfSlot[4] = {0x40, 0x30, 0x20, 0x10};

// Two-level perfect hash of the rank keys of every rank multiset of one size (no rank more than
// four times): a bucket picks the displacement that places the key in a slot of its own.
constexpr int kMinCards = 5;
constexpr int kMaxCards = 7;
constexpr int kSlotBits[kMaxCards + 1] = {0, 0, 0, 0, 0, 13, 15, 16};

struct RankHash {
    std::uint64_t m1 = 0;
    std::uint64_t m2 = 0;
    int bucketBits = 0;
    int slotBits = 0;
    std::uint16_t* displacement = nullptr;

    std::uint32_t BucketOf(std::uint32_t key) const {
        return static_cast<std::uint32_t>((std::uint64_t{key} * m1) >> (64 - bucketBits));
    }
    std::uint32_t BaseOf(std::uint32_t key) const {
        return static_cast<std::uint32_t>((std::uint64_t{key} * m2) >> (64 - slotBits));
    }
    std::uint32_t SlotOf(std::uint32_t key) const { return BaseOf(key) ^ displacement[BucketOf(key)]; }
};

// Storage for the hashes and the value tables (one per covered option set), static so that
// nothing is allocated.
std::uint16_t g_displacement5[1 << (13 - 2)];
std::uint16_t g_displacement6[1 << (15 - 2)];
std::uint16_t g_displacement7[1 << (16 - 2)];

struct KeyList {
    std::uint32_t keys[49205];
    int count = 0;
};

template <typename Visit>
void ForEachKey(int rank, int remaining, std::uint32_t key, Visit& visit) {
    if (rank == 13) {
        if (remaining == 0) visit(key);
        return;
    }
    for (int c = 0; c <= 4 && c <= remaining; ++c) ForEachKey(rank + 1, remaining - c, key + c * kPower5[rank], visit);
}

std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool TryBuild(const KeyList& list, RankHash& h, std::uint8_t* used, std::uint32_t* order, std::uint32_t* bucketStart,
              std::uint32_t* bucketKeys) {
    const std::uint32_t buckets = 1u << h.bucketBits;
    const std::uint32_t slots = 1u << h.slotBits;
    for (std::uint32_t b = 0; b <= buckets; ++b) bucketStart[b] = 0;
    for (int i = 0; i < list.count; ++i) ++bucketStart[h.BucketOf(list.keys[i]) + 1];
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    // bucketKeys grouped by bucket (a counting sort; order[] doubles as the fill cursor).
    for (std::uint32_t b = 0; b < buckets; ++b) order[b] = bucketStart[b];
    for (int i = 0; i < list.count; ++i) bucketKeys[order[h.BucketOf(list.keys[i])]++] = list.keys[i];
    // Largest buckets first.
    for (std::uint32_t b = 0; b < buckets; ++b) order[b] = b;
    std::uint32_t sizeCount[64] = {};
    for (std::uint32_t b = 0; b < buckets; ++b) {
        const std::uint32_t size = bucketStart[b + 1] - bucketStart[b];
        if (size >= 64) return false;
        ++sizeCount[size];
    }
    {
        std::uint32_t start[64];
        std::uint32_t at = 0;
        for (int size = 63; size >= 0; --size) {
            start[size] = at;
            at += sizeCount[size];
        }
        for (std::uint32_t b = 0; b < buckets; ++b) order[start[bucketStart[b + 1] - bucketStart[b]]++] = b;
    }
    for (std::uint32_t s = 0; s < slots; ++s) used[s] = 0;
    for (std::uint32_t i = 0; i < buckets; ++i) {
        const std::uint32_t b = order[i];
        const std::uint32_t first = bucketStart[b];
        const std::uint32_t size = bucketStart[b + 1] - first;
        h.displacement[b] = 0;
        if (size == 0) continue;
        bool placed = false;
        for (std::uint32_t d = 0; d < slots && !placed; ++d) {
            std::uint32_t taken[64];
            std::uint32_t k = 0;
            for (; k < size; ++k) {
                const std::uint32_t s = h.BaseOf(bucketKeys[first + k]) ^ d;
                if (used[s]) break;
                bool clash = false;
                for (std::uint32_t j = 0; j < k; ++j) clash |= taken[j] == s;
                if (clash) break;
                taken[k] = s;
            }
            if (k == size) {
                for (std::uint32_t j = 0; j < size; ++j) used[taken[j]] = 1;
                h.displacement[b] = static_cast<std::uint16_t>(d);
                placed = true;
            }
        }
        if (!placed) return false;
    }
    return true;
}

// Working space of the hash construction, used once per size.
struct BuildSpace {
    KeyList list;
    std::uint8_t used[1 << 16];
    std::uint32_t order[1 << 14];
    std::uint32_t bucketStart[(1 << 14) + 1];
    std::uint32_t bucketKeys[49205];
};
BuildSpace g_space;

struct HashSet {
    RankHash hash[kMaxCards + 1];
};

HashSet BuildHashes() {
    HashSet set;
    std::uint16_t* storage[kMaxCards + 1] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                             g_displacement5, g_displacement6, g_displacement7};
    std::uint64_t seed = 0x5EED0F7AB1E5ull;
    for (int n = kMinCards; n <= kMaxCards; ++n) {
        RankHash& h = set.hash[n];
        h.slotBits = kSlotBits[n];
        h.bucketBits = kSlotBits[n] - 2;
        h.displacement = storage[n];
        g_space.list.count = 0;
        auto collect = [](std::uint32_t key) { g_space.list.keys[g_space.list.count++] = key; };
        ForEachKey(0, n, 0, collect);
        for (;;) {
            h.m1 = NextRandom(seed) | 1;
            h.m2 = NextRandom(seed) | 1;
            if (TryBuild(g_space.list, h, g_space.used, g_space.order, g_space.bucketStart, g_space.bucketKeys)) break;
        }
    }
    return set;
}

const HashSet& Hashes() {
    static const HashSet set = BuildHashes();
    return set;
}

// Covered option sets.
enum TableSet { kHighStandard = 0, kLowAcesLow = 1, kLowAcesBoth = 2, kTableSets = 3 };

struct ValueTables {
    std::uint32_t five[1 << 13];
    std::uint32_t six[1 << 15];
    std::uint32_t seven[1 << 16];
    std::uint32_t* BySize(int n) { return n == 5 ? five : n == 6 ? six : seven; }
    const std::uint32_t* BySize(int n) const { return n == 5 ? five : n == 6 ? six : seven; }
};
ValueTables g_values[kTableSets];
// Value of a one-suit hand of five to seven cards by its rank bits (straight flush or flush).
std::uint32_t g_flushValues[1 << 13];

HandOptions OptionsOf(int set) {
    HandOptions o;
    if (set != kHighStandard) {
        o.high = false;
        o.straightsAndFlushes = false;
        o.acesHigh = set == kLowAcesBoth;
        o.acesLow = true;
    }
    return o;
}

// Cards of a rank multiset, suits dealt in turn so that no suit holds more than two.
int CardsOfCounts(const int* counts, std::uint8_t* cards) {
    int n = 0;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < counts[r]; ++c, ++n) cards[n] = static_cast<std::uint8_t>(kSuitOfSlot[n % 4] + r);
    return n;
}

void CountsOfKey(std::uint32_t key, int* counts) {
    for (int r = 0; r < 13; ++r) {
        counts[r] = static_cast<int>(key % 5);
        key /= 5;
    }
}

void FillValues(int set) {
    const HashSet& hs = Hashes();
    const HandOptions o = OptionsOf(set);
    ValueTables& v = g_values[set];
    for (int n = kMinCards; n <= kMaxCards; ++n) {
        const RankHash& h = hs.hash[n];
        std::uint32_t* out = v.BySize(n);
        auto fill = [&](std::uint32_t key) {
            int counts[13];
            CountsOfKey(key, counts);
            std::uint32_t value;
            if (set == kHighStandard || n == kMinCards) {
                std::uint8_t cards[kMaxCards];
                const int count = CardsOfCounts(counts, cards);
                value = HandEvaluator::EvaluateByRules(cards, count, o);
            } else {
                // A low hand of n cards is its best hand of n - 1 cards, over the card left out.
                value = 0xFFFFFFFFu;
                const RankHash& smaller = hs.hash[n - 1];
                const std::uint32_t* less = v.BySize(n - 1);
                for (int r = 0; r < 13; ++r) {
                    if (counts[r] == 0) continue;
                    const std::uint32_t candidate = less[smaller.SlotOf(key - kPower5[r])];
                    if (candidate < value) value = candidate;
                }
            }
            out[h.SlotOf(key)] = value;
        };
        ForEachKey(0, n, 0, fill);
    }
    if (set == kHighStandard) {
        for (std::uint32_t mask = 0; mask < (1u << 13); ++mask) {
            std::uint8_t cards[13];
            int n = 0;
            for (int r = 0; r < 13; ++r)
                if ((mask >> r) & 1u) cards[n++] = static_cast<std::uint8_t>(0x40 + r);
            g_flushValues[mask] = n >= 5 && n <= 7 ? HandEvaluator::EvaluateByRules(cards, n, o) : 0;
        }
    }
}

struct Ready {
    explicit Ready(int set) { FillValues(set); }
};

const ValueTables& Values(int set) {
    // One guard per option set: the tables of a set are filled the first time it is asked for.
    switch (set) {
        case kHighStandard: {
            static const Ready ready(kHighStandard);
            break;
        }
        case kLowAcesLow: {
            static const Ready ready(kLowAcesLow);
            break;
        }
        default: {
            static const Ready ready(kLowAcesBoth);
            break;
        }
    }
    return g_values[set];
}

int TableSetOf(const HandOptions& o) {
    if (o.high) {
        if (o.acesHigh && o.acesLow && o.straightsAndFlushes && !o.fourFlushes && !o.tigers && !o.dogs)
            return kHighStandard;
        return -1;
    }
    if (o.straightsAndFlushes || o.tigers || o.dogs || !o.acesLow) return -1;
    return o.acesHigh ? kLowAcesBoth : kLowAcesLow;
}

}  // namespace

bool HandLookupTables::TryLookup(const std::uint8_t* cards, int count, const HandOptions& options,
                                 std::uint32_t& value) {
    if (count < kMinCards || count > kMaxCards) return false;
    const int set = TableSetOf(options);
    if (set < 0) return false;
    std::uint64_t mask = 0, twice = 0;
    std::uint32_t key = 0, suits = 0;
    for (int i = 0; i < count; ++i) {
        const CardEntry& e = kEntries[cards[i]];
        twice |= mask & e.bit;
        mask |= e.bit;
        key += e.rankKey;
        suits += e.suitCounter;
    }
    if (twice != 0 || suits >= kNotNatural) return false;
    const ValueTables& v = Values(set);
    if (set == kHighStandard) {
        // A suit counter of five or more: with at most seven distinct cards nothing beats the flush.
        const std::uint32_t flushes = (suits + 0x3333u) & 0x8888u;
        if (flushes != 0) {
            const int slot = __builtin_ctz(flushes) / 4;
            value = g_flushValues[(mask >> (slot * 16)) & 0x1FFFu];
            return true;
        }
    }
    value = v.BySize(count)[Hashes().hash[count].SlotOf(key)];
    return true;
}

void HandLookupTables::Prepare() {
    for (int set = 0; set < kTableSets; ++set) Values(set);
}
