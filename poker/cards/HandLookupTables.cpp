/*
 * Builds, once per process, the tables that let poker hands be valued by lookup, and reads the
 * flush table. Build first finds a collision-free hash for each group of keys, then fills the
 * slots by calling EvaluateByRules, and at last publishes the tables through g_ready. A key
 * records how many cards of each rank a hand has but not their suits, so flushes are kept apart,
 * indexed by the ranks held in one suit. The filling order matters, because larger low hands read
 * values already stored for smaller ones.
 */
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
        // Codes that are not natural cards keep a zero mask. Slot 1 with rank 3 gives bit 19.
        if ((code & 0x0F) <= 12 && slot >= 0) b[code] = std::uint64_t{1} << (slot * 16 + (code & 0x0F));
    }
    return b;
}
constexpr std::array<std::uint64_t, 256> kCardBits = MakeCardBits();

// The seven-card keys with a joker or wild card: 116280 multisets over 15 digits less the 50388
// over 13 leave 65892, the largest set collected.
constexpr int kMaxKeys = 65892;
constexpr int kMaxBucketBits = 14;
constexpr int kMaxSlotBits = 17;

Tables g_tables;

// Working space of the construction, used once.
struct BuildSpace {
    std::uint64_t keys[kMaxKeys];
    int count = 0;
    std::uint64_t grouped[kMaxKeys];
    std::uint32_t bucketStart[(1 << kMaxBucketBits) + 1];
    // Serves twice in TryPlace: first as the write cursor of each bucket, then as the list of
    // buckets by falling size.
    std::uint32_t order[1 << kMaxBucketBits];
    std::uint8_t used[1 << kMaxSlotBits];
};
BuildSpace g_space;

// Calls visit(key) for every multiset of `remaining` cards over the digits from `digit` on.
template <typename Visit>
void ForEachKey(int digit, int digits, int remaining, std::uint64_t key, Visit& visit) {
    if (digit == digits) {
        if (remaining == 0) visit(key);
        return;
    }
    // A count is at most 7 and so fits its three bits without carrying into the next digit. Two
    // cards of digit 0 and three of digit 2 make 2 + 3 * 64 = 194.
    for (int c = 0; c <= remaining; ++c)
        ForEachKey(digit + 1, digits, remaining - c, key + static_cast<std::uint64_t>(c) * Digit(digit), visit);
}

// The keys of n natural cards, or of n cards with at least one joker or wild card.
void CollectKeys(int n, bool special) {
    g_space.count = 0;
    auto collect = [special](std::uint64_t key) {
        // The digits above the 13 ranks lie beyond kHighKeyMask, so a larger key holds a joker or
        // wild card. Filtering before the store keeps the count within kMaxKeys.
        if (!special || key > kHighKeyMask) g_space.keys[g_space.count++] = key;
    };
    ForEachKey(0, special ? 15 : 13, n, 0, collect);
}

// The SplitMix64 generator. It depends on the state alone, so a fixed seed gives the same tables
// in every run.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Places the collected keys: buckets from the largest down, each at the first displacement that
// finds free slots for all its keys.
template <int SlotBits>
bool TryPlace(RankHash<SlotBits>& h) {
    BuildSpace& s = g_space;
    constexpr int kBucketBits = RankHash<SlotBits>::kBucketBits;
    constexpr std::uint32_t kBuckets = 1u << kBucketBits, kSlots = 1u << SlotBits;
    // Displacements are stored in 16 bits, hence the cap. As both the base and the displacement
    // are below kSlots, a power of two, their XOR is a valid slot too.
    constexpr std::uint32_t kDisplacements = kSlots < 65536 ? kSlots : 65536;
    auto bucketOf = [&](std::uint64_t key) { return static_cast<std::uint32_t>((key * h.m1) >> (64 - kBucketBits)); };
    auto baseOf = [&](std::uint64_t key) { return static_cast<std::uint32_t>((key * h.m2) >> (64 - SlotBits)); };
    for (std::uint32_t b = 0; b <= kBuckets; ++b) s.bucketStart[b] = 0;
    // Counting one place ahead lets the running sum turn counts into starts: buckets of 2, 0 and 3
    // keys give 0, 2, 2, 5.
    for (int i = 0; i < s.count; ++i) ++s.bucketStart[bucketOf(s.keys[i]) + 1];
    for (std::uint32_t b = 0; b < kBuckets; ++b) s.bucketStart[b + 1] += s.bucketStart[b];
    for (std::uint32_t b = 0; b < kBuckets; ++b) s.order[b] = s.bucketStart[b];
    for (int i = 0; i < s.count; ++i) s.grouped[s.order[bucketOf(s.keys[i])]++] = s.keys[i];
    constexpr std::uint32_t kLargest = 32;
    std::uint32_t sizeCount[kLargest] = {};
    for (std::uint32_t b = 0; b < kBuckets; ++b) {
        const std::uint32_t size = s.bucketStart[b + 1] - s.bucketStart[b];
        if (size >= kLargest) return false;
        ++sizeCount[size];
    }
    std::uint32_t start[kLargest];
    // Sizes are walked downwards so that the fullest buckets come first, while most slots are
    // still free. With two buckets of 3 keys and one of 2 as the largest, size 3 starts at 0, size
    // 2 at 2 and size 1 at 3.
    for (std::uint32_t size = kLargest, at = 0; size-- > 0;) {
        start[size] = at;
        at += sizeCount[size];
    }
    for (std::uint32_t b = 0; b < kBuckets; ++b) s.order[start[s.bucketStart[b + 1] - s.bucketStart[b]]++] = b;
    std::memset(s.used, 0, kSlots);
    for (std::uint32_t i = 0; i < kBuckets; ++i) {
        const std::uint32_t b = s.order[i];
        const std::uint32_t first = s.bucketStart[b], size = s.bucketStart[b + 1] - first;
        h.displacement[b] = 0;
        if (size == 0) continue;
        bool placed = false;
        for (std::uint32_t d = 0; d < kDisplacements && !placed; ++d) {
            std::uint32_t taken[kLargest];
            std::uint32_t k = 0;
            for (; k < size; ++k) {
                const std::uint32_t slot = baseOf(s.grouped[first + k]) ^ d;
                bool clash = s.used[slot] != 0;
                // Keys of the same bucket must not meet either; their slots are marked used only
                // once the whole bucket fits.
                for (std::uint32_t j = 0; j < k && !clash; ++j) clash = taken[j] == slot;
                if (clash) break;
                taken[k] = slot;
            }
            if (k < size) continue;
            for (std::uint32_t j = 0; j < size; ++j) s.used[taken[j]] = 1;
            h.displacement[b] = static_cast<std::uint16_t>(d);
            placed = true;
        }
        // Two keys of a bucket with equal bases clash at every displacement, so only new
        // multipliers can help.
        if (!placed) return false;
    }
    return true;
}

template <int SlotBits>
void BuildHash(RankHash<SlotBits>& h, int n, bool special, std::uint64_t& seed) {
    CollectKeys(n, special);
    do {
        // An odd multiplier is invertible modulo 2^64, so distinct keys keep distinct products.
        // The seed moves on with each draw, and a failed attempt is followed by a different pair.
        h.m1 = NextRandom(seed) | 1;
        h.m2 = NextRandom(seed) | 1;
    } while (!TryPlace(h));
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

std::uint32_t* SlotValue(Tables& t, int n, int set, std::uint64_t key) {
    // Special keys have values for the low sets only, hence set - 1; kHighStandard must not be
    // passed with such a key.
    if (key > kHighKeyMask) {
        switch (n) {
            case 5: return &t.specialValues5[set - 1][t.special5.SlotOf(key)];
            case 6: return &t.specialValues6[set - 1][t.special6.SlotOf(key)];
            default: return &t.specialValues7[set - 1][t.special7.SlotOf(key)];
        }
    }
    switch (n) {
        case 5: return &t.values5[set][t.natural5.SlotOf(key)];
        case 6: return &t.values6[set][t.natural6.SlotOf(key)];
        default: return &t.values7[set][t.natural7.SlotOf(key)];
    }
}

// Values of every collected key of n cards: high hands (natural keys only) by the rules; low
// hands of five by the rules and of more as the lowest of their hands of one card fewer.
void FillValues(Tables& t, int n, bool special) {
    CollectKeys(n, special);
    for (int i = 0; i < g_space.count; ++i) {
        const std::uint64_t key = g_space.keys[i];
        int counts[15];
        std::uint8_t cards[kMaxCards];
        int count = 0;
        for (int d = 0; d < 15; ++d) {
            counts[d] = static_cast<int>((key >> (3 * d)) & 7);
            // Suits dealt in turn: no suit holds more than two cards.
            for (int c = 0; c < counts[d]; ++c, ++count) {
                // At most seven cards over four suits leave no suit with five, so the value stored
                // is that of the ranks without a flush.
                cards[count] = d == kJokerDigit  ? 0x5D
                               : d == kWildDigit ? 0x6E
                                                 : static_cast<std::uint8_t>(kSuitOfSlot[count % 4] + d);
            }
        }
        if (!special)
            *SlotValue(t, n, kHighStandard, key) = HandEvaluator::EvaluateByRules(cards, count, OptionsOf(kHighStandard));
        for (int set : {kLowAcesLow, kLowAcesBoth}) {
            std::uint32_t value = 0xFFFFFFFFu;
            if (n == kMinCards) {
                value = HandEvaluator::EvaluateByRules(cards, count, OptionsOf(set));
            } else {
                // Any five cards out of n also lie in some hand of n - 1, so the lowest of those
                // hands is the lowest of all. Digits with no card are skipped, as subtracting
                // there would borrow from a higher digit.
                for (int d = 0; d < 15; ++d) {
                    if (counts[d] == 0) continue;
                    const std::uint32_t v = *SlotValue(t, n - 1, set, key - Digit(d));
                    if (v < value) value = v;
                }
            }
            *SlotValue(t, n, set, key) = value;
        }
    }
}

void FillFlushes(Tables& t) {
    for (std::uint32_t mask = 0; mask < (1u << 13); ++mask) {
        std::uint8_t cards[13];
        int n = 0;
        for (int r = 0; r < 13; ++r)
            if ((mask >> r) & 1u) cards[n++] = static_cast<std::uint8_t>(0x40 + r);
        // Masks with too few or too many ranks store 0, and the card array still has room for all
        // 13.
        const bool flush = n >= kMinCards && n <= kMaxCards;
        t.flush[mask] = flush ? HandEvaluator::EvaluateByRules(cards, n, OptionsOf(kHighStandard)) : 0;
    }
}

void FillSmall(Tables& t) {
    for (int n = 1; n <= kMaxSmallCards; ++n) {
        const int lists = 1 << (4 * n);
        for (int list = 0; list < lists; ++list) {
            std::uint8_t cards[kMaxSmallCards];
            bool natural = true;
            bool noCard = false;
            for (int i = 0; i < n; ++i) {
                // The first card sits in the highest four bits: for n = 3, list 0x123 is read as
                // digits 1, 2, 3. Order counts, so each arrangement has its own slot.
                const int d = (list >> (4 * (n - 1 - i))) & 0x0F;
                natural = natural && d <= 12;
                noCard = noCard || d == 15;
                cards[i] = d == kJokerDigit  ? 0x5D
                           : d == kWildDigit ? 0x6E
                                             : static_cast<std::uint8_t>(kSuitOfSlot[i] + d);
            }
            if (noCard) continue;
            const int slot = kSmallOffset[n] + list;
            if (natural) t.small[kHighStandard][slot] = HandEvaluator::EvaluateByRules(cards, n, OptionsOf(kHighStandard));
            for (int set : {kLowAcesLow, kLowAcesBoth})
                t.small[set][slot] = HandEvaluator::EvaluateByRules(cards, n, OptionsOf(set));
        }
    }
}

}  // namespace

const Tables* Build() {
    // The function-local static makes concurrent first callers wait for a single build. Nothing
    // run inside may call Build again, which is why the values come from EvaluateByRules and not
    // Evaluate.
    static const bool built = [] {
        Tables& t = g_tables;
        std::uint64_t seed = 0x5EED0F7AB1E5ull;
        BuildHash(t.natural5, 5, false, seed);
        BuildHash(t.natural6, 6, false, seed);
        BuildHash(t.natural7, 7, false, seed);
        BuildHash(t.special5, 5, true, seed);
        BuildHash(t.special6, 6, true, seed);
        BuildHash(t.special7, 7, true, seed);
        // Natural keys go first and n rises: taking the only joker from a six-card key leaves a
        // natural five-card key, whose value must already be there.
        for (bool special : {false, true})
            for (int n = kMinCards; n <= kMaxCards; ++n) FillValues(t, n, special);
        FillFlushes(t);
        FillSmall(t);
        return true;
    }();
    (void)built;
    // The release store ensures that a thread which reads the pointer with acquire ordering also
    // sees the filled tables.
    g_ready.store(&g_tables, std::memory_order_release);
    return &g_tables;
}

bool FlushValue(const Tables& t, const std::uint8_t* c, int n, std::uint64_t probe, std::uint32_t& value) {
    // At least one kFiveOfASuit bit must be set in probe, since __builtin_ctzll is undefined for
    // zero. Each suit takes four bits, so dividing by 4 gives its slot.
    const int slot = __builtin_ctzll(probe & kFiveOfASuit) / 4 - kSuitShift / 4;
    std::uint64_t seen = 0, twice = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t bit = kCardBits[c[i]];
        twice |= seen & bit;
        seen |= bit;
    }
    // A repeated card in any suit would vanish from the mask, so the hand is refused and value
    // left untouched.
    if (twice) return false;
    // Ranks 0, 1, 2, 3 and 12 of the suit give index 0x100F. With five ranks in one suit, the
    // other two cards at most cannot make a full house or four of a kind, so they may be ignored.
    value = t.flush[(seen >> (slot * 16)) & 0x1FFF];
    return true;
}

}  // namespace hand_tables
