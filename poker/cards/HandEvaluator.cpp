#include "poker/cards/HandEvaluator.h"

#include "poker/cards/HandLookupTables.h"

namespace {

// Packed category-and-rank byte and four kicker nibbles.
constexpr std::uint32_t Pack(std::uint8_t category, int rank, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
    return (static_cast<std::uint32_t>(category + rank) << 16) |
           static_cast<std::uint32_t>((((k1 * 16 + k2) * 16 + k3) * 16) + k4);
}

constexpr std::uint32_t kLowestHighValue = Pack(0x10, 0);   // start of a high search
constexpr std::uint32_t kHighestLowValue = Pack(0xF0, 14);  // start of a low search

// Suits in the order the evaluator examines them: spades, hearts, diamonds, clubs.
inline int SuitSlot(std::uint8_t code) {
    switch (code >> 4) {
        case 4: return 0;
        case 3: return 1;
        case 2: return 2;
        case 1: return 3;
        default: return -1;
    }
}

inline bool Has(std::uint32_t mask, int rank) { return rank > 0 && ((mask >> rank) & 1u) != 0; }

// Everything the rules look at, counted once per call. Rank positions run 1-14.
struct Tally {
    int cards = 0;         // cards in the set
    int wild = 0;          // W
    int jokers = 0;        // X
    int top = 14;
    int bottom = 2;
    int count[16] = {};     // natural cards per rank
    int adjusted[16] = {};  // jokers added at the ace positions
    std::uint32_t natural = 0;       // ranks with a natural card
    std::uint32_t suitRanks[4] = {}; // ranks held per suit
    int suitCount[4] = {};           // natural cards per suit
    std::uint32_t outsideSuit[4] = {};  // ranks of natural cards not of that suit
};

void CountCards(const std::uint8_t* cards, int n, const HandOptions& o, Tally& t) {
    t.cards = n;
    t.top = o.acesHigh ? 14 : 13;
    t.bottom = o.acesHigh ? 2 : 1;
    std::uint32_t bySuitless = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t code = cards[i];
        const int index = code & 0x0F;
        if (index == 14) {
            ++t.wild;
            continue;
        }
        if (index == 13) {
            ++t.jokers;
            continue;
        }
        if (index > 14) continue;  // no card: counts nowhere
        std::uint32_t ranks = 0;
        if (index == 12) {
            if (o.acesHigh) ranks |= 1u << 14;
            if (o.acesLow) ranks |= 1u << 1;
        } else {
            ranks = 1u << (index + 2);
        }
        if (index == 12) {
            if (o.acesHigh) ++t.count[14];
            if (o.acesLow) ++t.count[1];
        } else {
            ++t.count[index + 2];
        }
        t.natural |= ranks;
        const int s = SuitSlot(code);
        if (s >= 0) {
            t.suitRanks[s] |= ranks;
            ++t.suitCount[s];
        } else {
            bySuitless |= ranks;
        }
    }
    const std::uint32_t* r = t.suitRanks;
    t.outsideSuit[0] = r[1] | r[2] | r[3] | bySuitless;
    t.outsideSuit[1] = r[0] | r[2] | r[3] | bySuitless;
    t.outsideSuit[2] = r[0] | r[1] | r[3] | bySuitless;
    t.outsideSuit[3] = r[0] | r[1] | r[2] | bySuitless;
    for (int r = 1; r <= 14; ++r) t.adjusted[r] = t.count[r];
    t.adjusted[1] += t.jokers;
    t.adjusted[14] += t.jokers;
}

// Ranks in the range that hold a card, jokers standing as the ace.
std::uint32_t HeldRanks(const Tally& t) {
    const std::uint32_t range = ((2u << t.top) - 1) & ~((1u << t.bottom) - 1);
    const std::uint32_t jokerAces = t.jokers > 0 ? (1u << 14) | (1u << 1) : 0u;
    return (t.natural | jokerAces) & range;
}

// Up to `slots` ranks of `mask`, high to low, written from k[0].
int TakeHighest(std::uint32_t mask, int slots, int* k) {
    int taken = 0;
    for (; mask != 0 && taken < slots; ++taken) {
        const int r = 31 - __builtin_clz(mask);
        k[taken] = r;
        mask &= ~(1u << r);
    }
    return taken;
}

// Tiger rule: hi and lo must be there (or filled), of the four ranks between at most one may stay
// missing after fillers. Writes rank and kickers; false when there is no such hand.
bool TryRun(std::uint32_t present, int fillers, int hi, int lo, const int (&mids)[4], bool jokerForHi, int* out) {
    int f = fillers;
    if (!Has(present, hi)) {
        if (f > 0) --f;
        else if (!jokerForHi) return false;
    }
    if (!Has(present, lo)) {
        if (f > 0) --f;
        else return false;
    }
    int missing = -1;
    int missingCount = 0;
    for (int m : mids) {
        if (Has(present, m)) continue;
        if (f > 0) {
            --f;
            continue;
        }
        ++missingCount;
        missing = m;
    }
    if (missingCount > 1) return false;
    out[0] = hi;
    int k = 1;
    if (missingCount == 0) {
        out[k++] = mids[0];
        out[k++] = mids[1];
        out[k++] = mids[2];
    } else {
        for (int m : mids)
            if (m != missing) out[k++] = m;
    }
    out[k] = lo;
    return true;
}

std::uint32_t Tiger(std::uint32_t present, int fillers, std::uint8_t category) {
    static constexpr int kBig[4] = {12, 11, 10, 9};
    static constexpr int kLittle[4] = {7, 6, 5, 4};
    int r[5];
    if (TryRun(present, fillers, 13, 8, kBig, false, r) || TryRun(present, fillers, 8, 3, kLittle, false, r))
        return Pack(category, r[0], r[1], r[2], r[3], r[4]);
    return 0;
}

std::uint32_t Dog(std::uint32_t present, int fillers, bool acesHigh, bool jokerForAce, std::uint8_t category) {
    static constexpr int kBig[4] = {13, 12, 11, 10};
    static constexpr int kLittle[4] = {6, 5, 4, 3};
    int r[5];
    if ((acesHigh && TryRun(present, fillers, 14, 9, kBig, jokerForAce, r)) ||
        TryRun(present, fillers, 7, 2, kLittle, false, r))
        return Pack(category, r[0], r[1], r[2], r[3], r[4]);
    return 0;
}

// Highest top card t of a run t-4 .. t with at most `fillers` ranks missing; 0 when none.
int FindRun(std::uint32_t present, int fillers, int top, int lowestTop, std::uint32_t freeRanks) {
    static constexpr std::uint8_t kMissing[32] = {5, 4, 4, 3, 4, 3, 3, 2, 4, 3, 3, 2, 3, 2, 2, 1,
                                                  4, 3, 3, 2, 3, 2, 2, 1, 3, 2, 2, 1, 2, 1, 1, 0};
    const std::uint32_t held = present | freeRanks;
    for (int t = top; t >= lowestTop; --t)
        if (kMissing[(held >> (t - 4)) & 0x1F] <= fillers) return t;
    return 0;
}

// Flush ranks of one suit: walking down, a held rank is taken, else a filler while any remain.
int TakeSuitRanks(std::uint32_t suit, int fillers, int top, int lowest, int wanted, int* k) {
    int taken = 0;
    for (int r = top; r >= lowest && taken < wanted; --r) {
        if (Has(suit, r)) {
            k[taken++] = r;
        } else if (fillers > 0) {
            --fillers;
            k[taken++] = r;
        }
    }
    return taken;
}

// Kickers of a low hand: natural kickers and the ranks the wild cards take, high to low.
int MergeKickers(std::uint32_t natural, std::uint32_t wildRanks, int slots, int* k) {
    return TakeHighest(natural | wildRanks, slots, k);
}

std::uint32_t EvaluateDirect(const std::uint8_t* cards, int n, const HandOptions& o) {
    Tally t;
    CountCards(cards, n, o, t);
    const bool high = o.high;
    const int W = t.wild;
    const int X = t.jokers;

    // Scanning down, the first rank of the largest count; written to select, not to branch.
    int mainRank = 0, mainCount = 0;
    for (int r = t.top; r >= t.bottom; --r) {
        const int c = t.adjusted[r];
        const bool more = c > mainCount;
        mainCount = more ? c : mainCount;
        mainRank = more ? r : mainRank;
    }
    if (high && mainRank == 0) mainRank = t.top;
    int secondRank = 0, secondCount = 0;
    for (int r = t.top; r >= t.bottom; --r) {
        const int c = r != mainRank ? t.adjusted[r] : 0;
        const bool more = c > secondCount;
        secondCount = more ? c : secondCount;
        secondRank = more ? r : secondRank;
    }
    const int G = high ? mainCount + W : mainCount;
    const int F = high ? W + X : 0;

    const std::uint32_t held = HeldRanks(t);
    // Low hands: each wild card takes the lowest free rank of the range as a kicker.
    std::uint32_t wildRanks = 0;
    if (!high && W > 0) {
        int placed = 0;
        for (int r = o.acesLow ? 1 : 2; r <= t.top && placed < W; ++r) {
            if (!Has(held, r)) {
                wildRanks |= 1u << r;
                ++placed;
            }
        }
    }
    const std::uint32_t acePositions = (1u << 14) | (1u << 1);

    // 1. Five of a kind.
    if (G >= 5) return Pack(0xF0, mainRank);

    // 2. Straight and flush detection.
    int straightTop = 0;
    bool flush = false, fourFlush = false;
    const int lowestTop = o.acesLow ? 5 : 6;
    const int lowestRank = o.acesLow ? 1 : 2;
    if (o.straightsAndFlushes && (n > 4 || (o.fourFlushes && n > 3))) {
        straightTop = FindRun(t.natural, F, t.top, lowestTop, (!high && X > 0) ? acePositions : 0u);
        for (int s = 0; s < 4; ++s) {
            if (t.suitCount[s] + F >= 5) flush = true;
            if (o.fourFlushes && t.suitCount[s] + F == 4) fourFlush = true;
        }
        if (flush) fourFlush = false;
    }

    // 3-4. Tiger flush and dog flush.
    if (flush && o.tigers) {
        std::uint32_t best = 0;
        for (int s = 0; s < 4; ++s) {
            if (t.suitCount[s] + F < 5) continue;
            const std::uint32_t v = Tiger(t.suitRanks[s], F, 0xE0);
            if (v > best) best = v;
        }
        if (best) return best;
    }
    if (flush && o.dogs) {
        std::uint32_t best = 0;
        for (int s = 0; s < 4; ++s) {
            if (t.suitCount[s] + F < 5) continue;
            const std::uint32_t v = Dog(t.suitRanks[s], F, o.acesHigh, !high && X > 0, 0xD0);
            if (v > best) best = v;
        }
        if (best) return best;
    }

    // 5. Straight flush, with wild cards and jokers as fillers in both modes.
    if (straightTop && flush) {
        int best = 0;
        for (int s = 0; s < 4; ++s) {
            if (t.suitCount[s] + W + X < 5) continue;
            const int top = FindRun(t.suitRanks[s], W + X, t.top, lowestTop, 0);
            if (top > best) best = top;
        }
        if (best) return Pack(0xC0, best);
    }

    // 6. Four of a kind.
    if (G == 4) {
        int kicker = 0;
        if (n >= 5) {
            if (!high && W > 0) {
                kicker = o.acesLow ? 1 : 2;
                if (kicker == mainRank) ++kicker;
            } else {
                for (int r = t.top; r >= t.bottom; --r) {
                    if (r != mainRank && t.adjusted[r] > 0) {
                        kicker = r;
                        break;
                    }
                }
            }
        }
        return Pack(0xB0, mainRank, kicker);
    }

    // 7. Full house.
    if (G == 3 && secondCount >= 2) {
        int pairRank = secondRank;
        if (secondCount > 2) {
            pairRank = 0;
            for (int r = t.top; r >= t.bottom; --r) {
                if (r != mainRank && t.adjusted[r] >= 2) {
                    pairRank = r;
                    break;
                }
            }
        }
        return Pack(0xA0, mainRank, pairRank);
    }

    // 8. Flush, and the four flush kept for later.
    std::uint32_t fourFlushValue = 0;
    if (flush || fourFlush) {
        std::uint32_t best = 0;
        for (int s = 0; s < 4; ++s) {
            int k[5] = {0, 0, 0, 0, 0};
            if (flush) {
                if (t.suitCount[s] + F < 5) continue;
                TakeSuitRanks(t.suitRanks[s], F, t.top, lowestRank, 5, k);
                const std::uint32_t v = Pack(0x90, k[0], k[1], k[2], k[3], k[4]);
                if (v > best) best = v;
            } else {
                if (t.suitCount[s] + F != 4) continue;
                TakeSuitRanks(t.suitRanks[s], F, t.top, lowestRank, 4, k);
                int fifth = 0;
                const std::uint32_t outside = t.outsideSuit[s];
                if (high) {
                    TakeHighest(outside, 1, &fifth);
                } else if (t.cards >= 5) {
                    // The one card besides the four: a natural card, a joker (the ace) or a wild card.
                    if (outside != 0) {
                        TakeHighest(outside, 1, &fifth);
                    } else if (X > 0) {
                        fifth = o.acesLow ? 1 : 14;
                    } else if (W > 0) {
                        std::uint32_t four = 0;
                        for (int i = 0; i < 4; ++i)
                            if (k[i]) four |= 1u << k[i];
                        for (int r = o.acesLow ? 1 : 2; r <= t.top; ++r) {
                            if (!Has(four, r)) {
                                fifth = r;
                                break;
                            }
                        }
                    }
                }
                const std::uint32_t v = Pack(0x30, k[0], k[1], k[2], k[3], fifth);
                if (v > best) best = v;
            }
        }
        if (flush) return best;
        fourFlushValue = best;
    }

    // 9-10. Tiger and dog on all the cards.
    if (o.tigers && n > 4) {
        const std::uint32_t v = Tiger(t.natural, F, 0x80);
        if (v) return v;
    }
    if (o.dogs && n > 4) {
        const std::uint32_t v = Dog(t.natural, F, o.acesHigh, !high && X > 0, 0x70);
        if (v) return v;
    }

    // 11. Straight.
    if (straightTop) return Pack(0x60, straightTop);

    const std::uint32_t mainBit = mainRank ? 1u << mainRank : 0u;
    const std::uint32_t secondBit = secondRank ? 1u << secondRank : 0u;

    // 12. Three of a kind.
    if (G == 3) {
        int k[2] = {0, 0};
        MergeKickers(held & ~mainBit, wildRanks, 2, k);
        return Pack(0x50, mainRank, k[0], k[1]);
    }

    // 13. Two pair.
    if (mainCount == 2 && secondCount == 2) {
        int k = 0;
        MergeKickers(held & ~mainBit & ~secondBit, wildRanks, 1, &k);
        return Pack(0x40, mainRank, secondRank, k);
    }

    // 14. Four flush.
    if (fourFlushValue) return fourFlushValue;

    // 15. Pair.
    if (G == 2) {
        int k[3] = {0, 0, 0};
        MergeKickers(held & ~mainBit, wildRanks, 3, k);
        return Pack(0x20, mainRank, k[0], k[1], k[2]);
    }

    // 16. High card.
    if (high && W > 0) return Pack(0x10, mainRank);  // wild cards alone: the wild card is the top
    int r[5] = {0, 0, 0, 0, 0};
    const int taken = MergeKickers(held, wildRanks, 5, r);
    if (!high && W > 0 && n == 5 && taken == 5) {
        auto resort = [&]() { TakeHighest(held | wildRanks, 5, r); };
        auto highestWild = [&](int atMost) {
            for (int x = atMost; x >= 1; --x)
                if (Has(wildRanks, x)) return x;
            return 0;
        };
        auto moveWild = [&](int from, int to) {
            wildRanks &= ~(1u << from);
            wildRanks |= 1u << to;
            resort();
        };
        if (o.straightsAndFlushes) {
            // Wild cards may not make a straight, nor a tiger or dog shape where those count.
            for (;;) {
                const bool run = r[0] - r[4] == 4;
                const bool tigerShape = o.tigers && r[0] == 8 && r[4] == 3;
                const bool dogShape = o.dogs && r[0] == 7 && r[4] == 2;
                const int w = highestWild(15);
                if (!(run || tigerShape || dogShape) || w == 0 || r[0] >= 14) break;
                moveWild(w, r[0] + 1);
            }
        } else if (o.dogs && !o.acesLow && r[0] == 7 && r[4] == 2) {
            if (Has(wildRanks, 2)) {
                for (int x = 3; x <= t.top; ++x) {
                    if (!Has(held | wildRanks, x)) {
                        moveWild(2, x);
                        break;
                    }
                }
            } else {
                const int w = highestWild(7);
                if (w) moveWild(w, 8);
            }
        }
    }
    return Pack(0x10, r[0], r[1], r[2], r[3], r[4]);
}

std::uint32_t EvaluateRules(const std::uint8_t* cards, int n, const HandOptions& options, bool useTables);

// Low hands of six or more cards: the lowest value of any five.
std::uint32_t LowestOfFives(const std::uint8_t* cards, int n, const HandOptions& o, bool useTables) {
    std::uint32_t best = kHighestLowValue;
    std::uint8_t five[5];
    int idx[5] = {0, 1, 2, 3, 4};
    for (;;) {
        for (int i = 0; i < 5; ++i) five[i] = cards[idx[i]];
        const std::uint32_t v = EvaluateRules(five, 5, o, useTables);
        if (v < best) best = v;
        int i = 4;
        while (i >= 0 && idx[i] == n - 5 + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int j = i + 1; j < 5; ++j) idx[j] = idx[j - 1] + 1;
    }
    return best;
}

std::uint32_t EvaluateRules(const std::uint8_t* cards, int n, const HandOptions& options, bool useTables) {
    if (n <= 0) return kLowestHighValue;
    if (useTables) {
        std::uint32_t v;
        if (HandLookupTables::TryLookup(cards, n, options, v)) return v;
    }
    if (!options.high) {
        if (n >= 6) return LowestOfFives(cards, n, options, useTables);
        if (options.acesHigh && options.acesLow) {
            HandOptions highOnly = options;
            highOnly.acesLow = false;
            HandOptions lowOnly = options;
            lowOnly.acesHigh = false;
            const std::uint32_t a = EvaluateDirect(cards, n, highOnly);
            const std::uint32_t b = EvaluateDirect(cards, n, lowOnly);
            return a < b ? a : b;
        }
    }
    return EvaluateDirect(cards, n, options);
}

}  // namespace

std::uint32_t HandEvaluator::EvaluateUncovered(const std::uint8_t* cards, int count, const HandOptions& options) {
    return EvaluateRules(cards, count, options, true);
}

std::uint32_t HandEvaluator::EvaluateByRules(const std::uint8_t* cards, int count, const HandOptions& options) {
    return EvaluateRules(cards, count, options, false);
}

void HandEvaluator::PrepareTables() { HandLookupTables::Prepare(); }
