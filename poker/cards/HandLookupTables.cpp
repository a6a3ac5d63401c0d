#include "poker/cards/HandLookupTables.h"

#include "poker/cards/HandEvaluator.h"

namespace hand_tables {

std::atomic<const Tables*> g_ready{nullptr};

namespace {

constexpr std::uint8_t kSuitOfSlot[4] = {0x40, 0x30, 0x20, 0x10};

// One bit per natural card, 16 per suit in slot order (only natural cards reach the flush test).
constexpr std::array<std::uint64_t, 256> MakeCardBits() {
    std::array<std::uint64_t, 256> b{};
    for (int code = 0; code < 256; ++code) {
        const int slot = SuitSlotOf(code);
        if ((code & 0x0F) <= 12 && slot >= 0) b[code] = std::uint64_t{1} << (slot * 16 + (code & 0x0F));
    }
    return b;
}
constexpr std::array<std::uint64_t, 256> kCardBits = MakeCardBits();
constexpr int kMaxKeys = 50388;

Tables g_tables;

std::uint32_t SlotOf(const Tables& t, int n, std::uint64_t key) {
    return n == 5 ? SlotOf<5>(t, key) : n == 6 ? SlotOf<6>(t, key) : SlotOf<7>(t, key);
}

std::uint16_t* DisplacementOf(Tables& t, int n) {
    return n == 5 ? t.displacement5 : n == 6 ? t.displacement6 : t.displacement7;
}
std::uint32_t* ValuesOf(Tables& t, int n, int set) {
    return n == 5 ? t.values5[set] : n == 6 ? t.values6[set] : t.values7[set];
}

template <typename Visit>
void ForEachKey(int rank, int remaining, std::uint64_t key, Visit& visit) {
    if (rank == 13) {
        if (remaining == 0) visit(key);
        return;
    }
    for (int c = 0; c <= remaining; ++c)
        ForEachKey(rank + 1, remaining - c, key + (static_cast<std::uint64_t>(c) << (3 * rank)), visit);
}

std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Working space of the construction, used once.
struct BuildSpace {
    std::uint64_t keys[kMaxKeys];
    int count = 0;
    std::uint64_t grouped[kMaxKeys];
    std::uint32_t bucketStart[(1 << BucketBits(7)) + 1];
    std::uint32_t order[1 << BucketBits(7)];
    std::uint8_t used[1 << SlotBits(7)];
};
BuildSpace g_space;

std::uint32_t BucketOf(std::uint64_t key, std::uint64_t m1, int bits) {
    return static_cast<std::uint32_t>((key * m1) >> (64 - bits));
}
std::uint32_t BaseOf(std::uint64_t key, std::uint64_t m2, int bits) {
    return static_cast<std::uint32_t>((key * m2) >> (64 - bits));
}

bool TryPlace(int n, std::uint64_t m1, std::uint64_t m2, std::uint16_t* displacement) {
    BuildSpace& s = g_space;
    const int bb = BucketBits(n), sb = SlotBits(n);
    const std::uint32_t buckets = 1u << bb, slots = 1u << sb;
    for (std::uint32_t b = 0; b <= buckets; ++b) s.bucketStart[b] = 0;
    for (int i = 0; i < s.count; ++i) ++s.bucketStart[BucketOf(s.keys[i], m1, bb) + 1];
    for (std::uint32_t b = 0; b < buckets; ++b) s.bucketStart[b + 1] += s.bucketStart[b];
    for (std::uint32_t b = 0; b < buckets; ++b) s.order[b] = s.bucketStart[b];
    for (int i = 0; i < s.count; ++i) s.grouped[s.order[BucketOf(s.keys[i], m1, bb)]++] = s.keys[i];
    // Largest buckets first, while the table is still empty.
    constexpr std::uint32_t kLargest = 32;
    std::uint32_t sizeCount[kLargest] = {};
    for (std::uint32_t b = 0; b < buckets; ++b) {
        const std::uint32_t size = s.bucketStart[b + 1] - s.bucketStart[b];
        if (size >= kLargest) return false;
        ++sizeCount[size];
    }
    std::uint32_t start[kLargest];
    for (std::uint32_t size = kLargest, at = 0; size-- > 0;) {
        start[size] = at;
        at += sizeCount[size];
    }
    for (std::uint32_t b = 0; b < buckets; ++b) s.order[start[s.bucketStart[b + 1] - s.bucketStart[b]]++] = b;
    std::memset(s.used, 0, slots);
    for (std::uint32_t i = 0; i < buckets; ++i) {
        const std::uint32_t b = s.order[i];
        const std::uint32_t first = s.bucketStart[b], size = s.bucketStart[b + 1] - first;
        displacement[b] = 0;
        if (size == 0) continue;
        bool placed = false;
        for (std::uint32_t d = 0; d < slots && !placed; ++d) {
            std::uint32_t taken[kLargest];
            std::uint32_t k = 0;
            for (; k < size; ++k) {
                const std::uint32_t slot = BaseOf(s.grouped[first + k], m2, sb) ^ d;
                bool clash = s.used[slot] != 0;
                for (std::uint32_t j = 0; j < k && !clash; ++j) clash = taken[j] == slot;
                if (clash) break;
                taken[k] = slot;
            }
            if (k < size) continue;
            for (std::uint32_t j = 0; j < size; ++j) s.used[taken[j]] = 1;
            displacement[b] = static_cast<std::uint16_t>(d);
            placed = true;
        }
        if (!placed) return false;
    }
    return true;
}

void CollectKeys(int n) {
    g_space.count = 0;
    auto collect = [](std::uint64_t key) { g_space.keys[g_space.count++] = key; };
    ForEachKey(0, n, 0, collect);
}

void BuildHash(Tables& t, int n, std::uint64_t& seed) {
    CollectKeys(n);
    for (;;) {
        const std::uint64_t m1 = NextRandom(seed) | 1, m2 = NextRandom(seed) | 1;
        if (TryPlace(n, m1, m2, DisplacementOf(t, n))) {
            t.m1[n] = m1;
            t.m2[n] = m2;
            return;
        }
    }
}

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

void FillValues(Tables& t, int n) {
    CollectKeys(n);
    for (int i = 0; i < g_space.count; ++i) {
        const std::uint64_t key = g_space.keys[i];
        int counts[13];
        std::uint8_t cards[kMaxCards];
        int count = 0;
        for (int r = 0; r < 13; ++r) {
            counts[r] = static_cast<int>((key >> (3 * r)) & 7);
            // Suits dealt in turn: no suit holds more than two cards.
            for (int c = 0; c < counts[r]; ++c, ++count)
                cards[count] = static_cast<std::uint8_t>(kSuitOfSlot[count % 4] + r);
        }
        const std::uint32_t slot = SlotOf(t, n, key);
        ValuesOf(t, n, kHighStandard)[slot] = HandEvaluator::EvaluateByRules(cards, count, OptionsOf(kHighStandard));
        for (int set : {kLowAcesLow, kLowAcesBoth}) {
            std::uint32_t value;
            if (n == kMinCards) {
                value = HandEvaluator::EvaluateByRules(cards, count, OptionsOf(set));
            } else {
                // A low hand of n cards is the lowest of its hands of n - 1 cards.
                value = 0xFFFFFFFFu;
                const std::uint32_t* smaller = ValuesOf(t, n - 1, set);
                for (int r = 0; r < 13; ++r) {
                    if (counts[r] == 0) continue;
                    const std::uint32_t v = smaller[SlotOf(t, n - 1, key - (std::uint64_t{1} << (3 * r)))];
                    if (v < value) value = v;
                }
            }
            ValuesOf(t, n, set)[slot] = value;
        }
    }
}

void FillFlushes(Tables& t) {
    for (std::uint32_t mask = 0; mask < (1u << 13); ++mask) {
        std::uint8_t cards[13];
        int n = 0;
        for (int r = 0; r < 13; ++r)
            if ((mask >> r) & 1u) cards[n++] = static_cast<std::uint8_t>(0x40 + r);
        const bool flush = n >= kMinCards && n <= kMaxCards;
        t.flush[mask] = flush ? HandEvaluator::EvaluateByRules(cards, n, OptionsOf(kHighStandard)) : 0;
    }
}

}  // namespace

const Tables* Build() {
    static const bool built = [] {
        std::uint64_t seed = 0x5EED0F7AB1E5ull;
        for (int n = kMinCards; n <= kMaxCards; ++n) BuildHash(g_tables, n, seed);
        for (int n = kMinCards; n <= kMaxCards; ++n) FillValues(g_tables, n);
        FillFlushes(g_tables);
        return true;
    }();
    (void)built;
    g_ready.store(&g_tables, std::memory_order_release);
    return &g_tables;
}

// A high hand with five cards of one suit: the flush table, unless a card is there twice.
bool FlushValue(const Tables& t, const std::uint8_t* c, int n, std::uint64_t probe, std::uint32_t& value) {
    const int slot = __builtin_ctzll(probe & kFiveOfASuit) / 4 - kSuitShift / 4;
    std::uint64_t seen = 0, twice = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t bit = kCardBits[c[i]];
        twice |= seen & bit;
        seen |= bit;
    }
    if (twice) return false;
    value = t.flush[(seen >> (slot * 16)) & 0x1FFF];
    return true;
}

}  // namespace hand_tables
