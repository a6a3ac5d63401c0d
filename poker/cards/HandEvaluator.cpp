#include "poker/cards/HandEvaluator.h"

#include "poker/cards/HandLookupTables.h"

namespace {

// Packed category-and-rank byte and four kicker nibbles.
constexpr std::uint32_t Pack(HandCategory category, int rank, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
    return (static_cast<std::uint32_t>(category.Value() + rank) << 16) |
           static_cast<std::uint32_t>((((k1 * 16 + k2) * 16 + k3) * 16) + k4);
}

// No hand of the category: every real value has a category, so it is never 0.
constexpr std::uint32_t kNoHand = 0;
constexpr std::uint32_t kLowestHighValue = Pack(kCategoryHighCard, 0);     // start of a high search
constexpr std::uint32_t kHighestLowValue = Pack(kCategoryFiveOfAKind, 14);  // start of a low search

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

std::uint32_t Tiger(std::uint32_t present, int fillers, HandCategory category) {
    static constexpr int kBig[4] = {12, 11, 10, 9};
    static constexpr int kLittle[4] = {7, 6, 5, 4};
    int r[5];
    if (TryRun(present, fillers, 13, 8, kBig, false, r) || TryRun(present, fillers, 8, 3, kLittle, false, r))
        return Pack(category, r[0], r[1], r[2], r[3], r[4]);
    return kNoHand;
}

std::uint32_t Dog(std::uint32_t present, int fillers, bool acesHigh, bool jokerForAce, HandCategory category) {
    static constexpr int kBig[4] = {13, 12, 11, 10};
    static constexpr int kLittle[4] = {6, 5, 4, 3};
    int r[5];
    if ((acesHigh && TryRun(present, fillers, 14, 9, kBig, jokerForAce, r)) ||
        TryRun(present, fillers, 7, 2, kLittle, false, r))
        return Pack(category, r[0], r[1], r[2], r[3], r[4]);
    return kNoHand;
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

// What the category checks read, worked out once per hand.
struct HandFacts {
    Tally tally;
    HandOptions options;
    int cardCount = 0;
    bool high = true;
    int wild = 0;    // wild cards
    int jokers = 0;  // jokers
    // The rank with the most cards (the first of them, scanning down) and the next one.
    int mainRank = 0;
    int mainCount = 0;
    int secondRank = 0;
    int secondCount = 0;
    // Cards that count as the main rank: the wild cards join it in high hands.
    int sameRank = 0;
    // Cards that may stand for any missing card of a straight or flush (high hands only).
    int fillers = 0;
    std::uint32_t held = 0;       // ranks holding a card, jokers standing as the ace
    std::uint32_t wildRanks = 0;  // low hands: the ranks the wild cards take as kickers
    int lowestStraightTop = 6;
    int lowestRank = 2;
    // Straight and flush detection (FindStraightAndFlush).
    int straightTop = 0;
    bool flush = false;
    bool fourFlush = false;
};

// Scanning down, the first rank of the largest count, leaving out one rank; written to select,
// not to branch.
void FindLargestCount(const Tally& t, int skipRank, int* rank, int* count) {
    int bestRank = 0, bestCount = 0;
    for (int r = t.top; r >= t.bottom; --r) {
        const int c = r != skipRank ? t.adjusted[r] : 0;
        const bool more = c > bestCount;
        bestCount = more ? c : bestCount;
        bestRank = more ? r : bestRank;
    }
    *rank = bestRank;
    *count = bestCount;
}

void GatherFacts(const std::uint8_t* cards, int n, const HandOptions& o, HandFacts& f) {
    Tally& t = f.tally;
    CountCards(cards, n, o, t);
    f.options = o;
    f.cardCount = n;
    f.high = o.high;
    f.wild = t.wild;
    f.jokers = t.jokers;
    FindLargestCount(t, 0, &f.mainRank, &f.mainCount);
    if (f.high && f.mainRank == 0) f.mainRank = t.top;
    FindLargestCount(t, f.mainRank, &f.secondRank, &f.secondCount);
    f.sameRank = f.high ? f.mainCount + f.wild : f.mainCount;
    f.fillers = f.high ? f.wild + f.jokers : 0;
    f.held = HeldRanks(t);
    // Low hands: each wild card takes the lowest free rank of the range as a kicker.
    if (!f.high && f.wild > 0) {
        int placed = 0;
        for (int r = o.acesLow ? 1 : 2; r <= t.top && placed < f.wild; ++r) {
            if (!Has(f.held, r)) {
                f.wildRanks |= 1u << r;
                ++placed;
            }
        }
    }
    f.lowestStraightTop = o.acesLow ? 5 : 6;
    f.lowestRank = o.acesLow ? 1 : 2;
}

// A joker stands as the ace of a low hand's straight and dog.
bool JokerStandsAsAce(const HandFacts& f) { return !f.high && f.jokers > 0; }

bool SuitMakesFlush(const HandFacts& f, int suit) { return f.tally.suitCount[suit] + f.fillers >= 5; }

std::uint32_t FiveOfAKind(const HandFacts& f) {
    return f.sameRank >= 5 ? Pack(kCategoryFiveOfAKind, f.mainRank) : kNoHand;
}

void FindStraightAndFlush(HandFacts& f) {
    const HandOptions& o = f.options;
    const Tally& t = f.tally;
    if (!o.straightsAndFlushes || !(f.cardCount > 4 || (o.fourFlushes && f.cardCount > 3))) return;
    const std::uint32_t acePositions = (1u << 14) | (1u << 1);
    f.straightTop = FindRun(t.natural, f.fillers, t.top, f.lowestStraightTop, JokerStandsAsAce(f) ? acePositions : 0u);
    for (int s = 0; s < 4; ++s) {
        if (SuitMakesFlush(f, s)) f.flush = true;
        if (o.fourFlushes && t.suitCount[s] + f.fillers == 4) f.fourFlush = true;
    }
    if (f.flush) f.fourFlush = false;
}

std::uint32_t TigerFlush(const HandFacts& f) {
    if (!f.flush || !f.options.tigers) return kNoHand;
    std::uint32_t best = kNoHand;
    for (int s = 0; s < 4; ++s) {
        if (!SuitMakesFlush(f, s)) continue;
        const std::uint32_t v = Tiger(f.tally.suitRanks[s], f.fillers, kCategoryTigerFlush);
        if (v > best) best = v;
    }
    return best;
}

std::uint32_t DogFlush(const HandFacts& f) {
    if (!f.flush || !f.options.dogs) return kNoHand;
    std::uint32_t best = kNoHand;
    for (int s = 0; s < 4; ++s) {
        if (!SuitMakesFlush(f, s)) continue;
        const std::uint32_t v = Dog(f.tally.suitRanks[s], f.fillers, f.options.acesHigh, JokerStandsAsAce(f), kCategoryDogFlush);
        if (v > best) best = v;
    }
    return best;
}

// Wild cards and jokers fill a straight flush in both modes.
std::uint32_t StraightFlush(const HandFacts& f) {
    if (!f.straightTop || !f.flush) return kNoHand;
    const Tally& t = f.tally;
    const int fillers = f.wild + f.jokers;
    int best = 0;
    for (int s = 0; s < 4; ++s) {
        if (t.suitCount[s] + fillers < 5) continue;
        const int top = FindRun(t.suitRanks[s], fillers, t.top, f.lowestStraightTop, 0);
        if (top > best) best = top;
    }
    return best ? Pack(kCategoryStraightFlush, best) : kNoHand;
}

std::uint32_t FourOfAKind(const HandFacts& f) {
    if (f.sameRank != 4) return kNoHand;
    const Tally& t = f.tally;
    int kicker = 0;
    if (f.cardCount >= 5) {
        if (!f.high && f.wild > 0) {
            kicker = f.lowestRank;
            if (kicker == f.mainRank) ++kicker;
        } else {
            for (int r = t.top; r >= t.bottom; --r) {
                if (r != f.mainRank && t.adjusted[r] > 0) {
                    kicker = r;
                    break;
                }
            }
        }
    }
    return Pack(kCategoryFourOfAKind, f.mainRank, kicker);
}

std::uint32_t FullHouse(const HandFacts& f) {
    if (f.sameRank != 3 || f.secondCount < 2) return kNoHand;
    const Tally& t = f.tally;
    int pairRank = f.secondRank;
    // A second three of a kind: the highest rank besides the main one with two or more.
    if (f.secondCount > 2) {
        pairRank = 0;
        for (int r = t.top; r >= t.bottom; --r) {
            if (r != f.mainRank && t.adjusted[r] >= 2) {
                pairRank = r;
                break;
            }
        }
    }
    return Pack(kCategoryFullHouse, f.mainRank, pairRank);
}

std::uint32_t FlushOfSuit(const HandFacts& f, int suit) {
    int k[5] = {0, 0, 0, 0, 0};
    TakeSuitRanks(f.tally.suitRanks[suit], f.fillers, f.tally.top, f.lowestRank, 5, k);
    return Pack(kCategoryFlush, k[0], k[1], k[2], k[3], k[4]);
}

std::uint32_t Flush(const HandFacts& f) {
    if (!f.flush) return kNoHand;
    std::uint32_t best = kNoHand;
    for (int s = 0; s < 4; ++s) {
        if (!SuitMakesFlush(f, s)) continue;
        const std::uint32_t v = FlushOfSuit(f, s);
        if (v > best) best = v;
    }
    return best;
}

// The one card of a four flush besides its four: in a high hand the best natural card of
// another suit; in a low hand a natural card, else a joker (the ace), else a wild card (the
// lowest rank the four leave free).
int FourFlushFifthCard(const HandFacts& f, int suit, const int (&four)[5]) {
    int fifth = 0;
    const std::uint32_t outside = f.tally.outsideSuit[suit];
    if (f.high) {
        TakeHighest(outside, 1, &fifth);
    } else if (f.tally.cards >= 5) {
        if (outside != 0) {
            TakeHighest(outside, 1, &fifth);
        } else if (f.jokers > 0) {
            fifth = f.options.acesLow ? 1 : 14;
        } else if (f.wild > 0) {
            std::uint32_t fourRanks = 0;
            for (int i = 0; i < 4; ++i)
                if (four[i]) fourRanks |= 1u << four[i];
            for (int r = f.lowestRank; r <= f.tally.top; ++r) {
                if (!Has(fourRanks, r)) {
                    fifth = r;
                    break;
                }
            }
        }
    }
    return fifth;
}

// Found together with the flush, but ranked below two pair.
std::uint32_t FourFlush(const HandFacts& f) {
    if (!f.fourFlush) return kNoHand;
    std::uint32_t best = kNoHand;
    for (int s = 0; s < 4; ++s) {
        if (f.tally.suitCount[s] + f.fillers != 4) continue;
        int k[5] = {0, 0, 0, 0, 0};
        TakeSuitRanks(f.tally.suitRanks[s], f.fillers, f.tally.top, f.lowestRank, 4, k);
        const std::uint32_t v = Pack(kCategoryFourFlush, k[0], k[1], k[2], k[3], FourFlushFifthCard(f, s, k));
        if (v > best) best = v;
    }
    return best;
}

std::uint32_t TigerOfAllCards(const HandFacts& f) {
    if (!f.options.tigers || f.cardCount <= 4) return kNoHand;
    return Tiger(f.tally.natural, f.fillers, kCategoryTiger);
}

std::uint32_t DogOfAllCards(const HandFacts& f) {
    if (!f.options.dogs || f.cardCount <= 4) return kNoHand;
    return Dog(f.tally.natural, f.fillers, f.options.acesHigh, JokerStandsAsAce(f), kCategoryDog);
}

std::uint32_t Straight(const HandFacts& f) { return f.straightTop ? Pack(kCategoryStraight, f.straightTop) : kNoHand; }

std::uint32_t RankBit(int rank) { return rank ? 1u << rank : 0u; }

std::uint32_t ThreeOfAKind(const HandFacts& f) {
    if (f.sameRank != 3) return kNoHand;
    int k[2] = {0, 0};
    MergeKickers(f.held & ~RankBit(f.mainRank), f.wildRanks, 2, k);
    return Pack(kCategoryThreeOfAKind, f.mainRank, k[0], k[1]);
}

std::uint32_t TwoPair(const HandFacts& f) {
    if (f.mainCount != 2 || f.secondCount != 2) return kNoHand;
    int kicker = 0;
    MergeKickers(f.held & ~RankBit(f.mainRank) & ~RankBit(f.secondRank), f.wildRanks, 1, &kicker);
    return Pack(kCategoryTwoPair, f.mainRank, f.secondRank, kicker);
}

std::uint32_t Pair(const HandFacts& f) {
    if (f.sameRank != 2) return kNoHand;
    int k[3] = {0, 0, 0};
    MergeKickers(f.held & ~RankBit(f.mainRank), f.wildRanks, 3, k);
    return Pack(kCategoryPair, f.mainRank, k[0], k[1], k[2]);
}

// A low hand's five kickers where wild cards took ranks: the wild cards may not make a straight,
// nor a tiger or dog shape where those count, so they move up until the shape is gone.
void KeepWildCardsOutOfShapes(const HandFacts& f, std::uint32_t wildRanks, int (&ranks)[5]) {
    const HandOptions& o = f.options;
    auto resort = [&]() { TakeHighest(f.held | wildRanks, 5, ranks); };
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
        for (;;) {
            const bool run = ranks[0] - ranks[4] == 4;
            const bool tigerShape = o.tigers && ranks[0] == 8 && ranks[4] == 3;
            const bool dogShape = o.dogs && ranks[0] == 7 && ranks[4] == 2;
            const int w = highestWild(15);
            if (!(run || tigerShape || dogShape) || w == 0 || ranks[0] >= 14) break;
            moveWild(w, ranks[0] + 1);
        }
    } else if (o.dogs && !o.acesLow && ranks[0] == 7 && ranks[4] == 2) {
        if (Has(wildRanks, 2)) {
            for (int x = 3; x <= f.tally.top; ++x) {
                if (!Has(f.held | wildRanks, x)) {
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

std::uint32_t HighCard(const HandFacts& f) {
    // Wild cards alone in a high hand: the wild card is the top.
    if (f.high && f.wild > 0) return Pack(kCategoryHighCard, f.mainRank);
    int ranks[5] = {0, 0, 0, 0, 0};
    const int taken = MergeKickers(f.held, f.wildRanks, 5, ranks);
    if (!f.high && f.wild > 0 && f.cardCount == 5 && taken == 5) KeepWildCardsOutOfShapes(f, f.wildRanks, ranks);
    return Pack(kCategoryHighCard, ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]);
}

// The categories from the highest down; the first that the cards make is the hand.
std::uint32_t EvaluateDirect(const std::uint8_t* cards, int n, const HandOptions& o) {
    HandFacts f;
    GatherFacts(cards, n, o, f);
    if (const std::uint32_t v = FiveOfAKind(f)) return v;
    FindStraightAndFlush(f);
    if (const std::uint32_t v = TigerFlush(f)) return v;
    if (const std::uint32_t v = DogFlush(f)) return v;
    if (const std::uint32_t v = StraightFlush(f)) return v;
    if (const std::uint32_t v = FourOfAKind(f)) return v;
    if (const std::uint32_t v = FullHouse(f)) return v;
    if (const std::uint32_t v = Flush(f)) return v;
    if (const std::uint32_t v = TigerOfAllCards(f)) return v;
    if (const std::uint32_t v = DogOfAllCards(f)) return v;
    if (const std::uint32_t v = Straight(f)) return v;
    if (const std::uint32_t v = ThreeOfAKind(f)) return v;
    if (const std::uint32_t v = TwoPair(f)) return v;
    if (const std::uint32_t v = FourFlush(f)) return v;
    if (const std::uint32_t v = Pair(f)) return v;
    return HighCard(f);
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

// High hands of five to seven cards with wild cards and no jokers under the standard options
// (the seven-card stud games' wild hands): the rules' answer, worked out on rank masks without
// the general tally. False for any other hand.
bool TryWildHigh(const std::uint8_t* cards, int n, const HandOptions& o, std::uint32_t& value) {
    if (!o.high || !o.acesHigh || !o.acesLow || !o.straightsAndFlushes || o.fourFlushes || o.tigers || o.dogs)
        return false;
    if (n < 5 || n > 7) return false;
    int wild = 0;
    int count[15] = {};  // natural cards per rank 2-14
    std::uint32_t natural = 0;
    std::uint32_t suitRanks[4] = {};
    int suitCount[4] = {};
    for (int i = 0; i < n; ++i) {
        const std::uint8_t code = cards[i];
        const int index = code & 0x0F;
        if (index == 14) {
            ++wild;
            continue;
        }
        const int s = SuitSlot(code);
        if (index > 12 || s < 0) return false;
        const int r = index + 2;
        ++count[r];
        const std::uint32_t bits = r == 14 ? (1u << 14) | (1u << 1) : 1u << r;
        natural |= bits;
        suitRanks[s] |= bits;
        ++suitCount[s];
    }
    if (wild == 0) return false;
    int mainRank = 0, mainCount = 0;
    for (int r = 14; r >= 2; --r) {
        if (count[r] > mainCount) {
            mainCount = count[r];
            mainRank = r;
        }
    }
    if (mainRank == 0) mainRank = 14;
    int secondRank = 0, secondCount = 0;
    for (int r = 14; r >= 2; --r) {
        if (r != mainRank && count[r] > secondCount) {
            secondCount = count[r];
            secondRank = r;
        }
    }
    const int sameRank = mainCount + wild;
    if (sameRank >= 5) {
        value = Pack(kCategoryFiveOfAKind, mainRank);
        return true;
    }
    const int straightTop = FindRun(natural, wild, 14, 5, 0u);
    bool flush = false;
    for (int s = 0; s < 4; ++s) flush = flush || suitCount[s] + wild >= 5;
    if (straightTop && flush) {
        int best = 0;
        for (int s = 0; s < 4; ++s) {
            if (suitCount[s] + wild < 5) continue;
            const int top = FindRun(suitRanks[s], wild, 14, 5, 0u);
            if (top > best) best = top;
        }
        if (best) {
            value = Pack(kCategoryStraightFlush, best);
            return true;
        }
    }
    if (sameRank == 4) {
        int kicker = 0;
        for (int r = 14; r >= 2 && !kicker; --r)
            if (r != mainRank && count[r] > 0) kicker = r;
        value = Pack(kCategoryFourOfAKind, mainRank, kicker);
        return true;
    }
    if (sameRank == 3 && secondCount >= 2) {
        int pairRank = secondRank;
        if (secondCount > 2) {
            pairRank = 0;
            for (int r = 14; r >= 2 && !pairRank; --r)
                if (r != mainRank && count[r] >= 2) pairRank = r;
        }
        value = Pack(kCategoryFullHouse, mainRank, pairRank);
        return true;
    }
    if (flush) {
        std::uint32_t best = kNoHand;
        for (int s = 0; s < 4; ++s) {
            if (suitCount[s] + wild < 5) continue;
            int k[5] = {0, 0, 0, 0, 0};
            TakeSuitRanks(suitRanks[s], wild, 14, 1, 5, k);
            const std::uint32_t v = Pack(kCategoryFlush, k[0], k[1], k[2], k[3], k[4]);
            if (v > best) best = v;
        }
        value = best;
        return true;
    }
    if (straightTop) {
        value = Pack(kCategoryStraight, straightTop);
        return true;
    }
    const std::uint32_t held = natural & ~((1u << 2) - 1) & ~RankBit(mainRank);
    int k[3] = {0, 0, 0};
    if (sameRank == 3) {
        TakeHighest(held, 2, k);
        value = Pack(kCategoryThreeOfAKind, mainRank, k[0], k[1]);
    } else if (sameRank == 2) {
        TakeHighest(held, 3, k);
        value = Pack(kCategoryPair, mainRank, k[0], k[1], k[2]);
    } else {
        value = Pack(kCategoryHighCard, mainRank);
    }
    return true;
}

}  // namespace

std::uint32_t HandEvaluator::EvaluateUncovered(const std::uint8_t* cards, int count, const HandOptions& options) {
    std::uint32_t value;
    if (TryWildHigh(cards, count, options, value)) return value;
    return EvaluateRules(cards, count, options, true);
}

std::uint32_t HandEvaluator::EvaluateByRules(const std::uint8_t* cards, int count, const HandOptions& options) {
    return EvaluateRules(cards, count, options, false);
}

void HandEvaluator::PrepareTables() { HandLookupTables::Prepare(); }
