/*
 * Adds sets of unseen cards to a stud hand and tallies the outcome: either what the hand itself
 * becomes, or how one opponent's hand compares with the seat's. The counting functions copy the
 * cards into Codes, then Enumerate appends the added cards in that buffer and hands each finished
 * set to a visitor with its weight, which rates it as a packed value and raises one counter. Plain
 * high matchups first try the table look-ups of CountNaturalMatchups and go through Enumerate when
 * it declines. The value functions at the end use the same helpers on a single hand.
 */
#include "opponents/analysis/StudEnumeration.h"

#include <cstdint>

#include "engine/core/DebugTrace.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/cards/HandLookupTables.h"

namespace {

// Known cards taken into the fixed code arrays; a stud hand never comes near this.
constexpr int kMaxKnown = 13;
// The three spare slots match both the largest hiddenCount and the largest completion, so an
// enumeration that starts from 13 known cards still ends inside the array.
constexpr int kMaxCodes = kMaxKnown + 3;

constexpr HandOptions kHigh = HandOptions::From(true, true, true, true, false, false, false);
constexpr HandOptions kAceLow = HandOptions::From(false, false, true, false, false, false, false);

constexpr std::uint8_t kQueenOfSpades = 0x4A;

// A hand as a fixed array of card codes, with room for three added cards.
struct Codes {
    std::uint8_t code[kMaxCodes];
    int count = 0;

    // Cards past the thirteenth are dropped silently, and the slots from count on stay unset until
    // an enumeration writes them.
    explicit Codes(const CardSet& cards) {
        const int n = cards.GetCount() < kMaxKnown ? cards.GetCount() : kMaxKnown;
        for (int i = 0; i < n; ++i) code[i] = cards.GetCard(i).Code();
        count = n;
    }
};

std::uint32_t High(const std::uint8_t* codes, int count) { return HandEvaluator::Evaluate(codes, count, kHigh); }

// Stops at 32767 instead of wrapping: the sum is formed in 32 bits, so 32760 plus a weight of 10
// gives 32770 and is stored as 32767.
void Bump(std::int16_t& counter, std::int32_t weight) {
    counter = static_cast<std::int16_t>(counter + weight < INT16_MAX ? counter + weight : INT16_MAX);
}

void Zero(std::int16_t* counts, int n) {
    for (int i = 0; i < n; ++i) counts[i] = 0;
}

void Zero(std::int32_t* counts, int n) {
    for (int i = 0; i < n; ++i) counts[i] = 0;
}

int CategoryCount(std::uint32_t packed) {
    switch ((packed >> 16) & 0xF0) {
        case 0xF0: return kCountFiveOfAKind;
        case 0xC0: return kCountStraightFlush;
        case 0xB0: return kCountFourOfAKind;
        case 0xA0: return kCountFullHouse;
        case 0x90: return kCountFlush;
        case 0x60: return kCountStraight;
        case 0x50: return kCountThreeOfAKind;
        case 0x40: return kCountTwoPair;
        case 0x20: return kCountPair;
        default: return kCountOther;
    }
}

// Calls visit(codes, count, weight) for every way of adding `add` cards from the unseen mask
// after the first `count` codes: each unordered set once, the later cards taken from what the
// earlier left. Wild cards are all alike, so a set with k of the mask's w wild cards is visited
// once with the weight C(w, k) (the natural cards are weight 1).
template <typename Visit>
void EnumerateNatural(std::uint8_t* codes, int count, CardMask unseen, int add, std::int32_t weight, Visit& visit) {
    if (add <= 0) {
        visit(codes, count, weight);
        return;
    }
    Card card;
    // TakeNext removes the card from this call's copy and the deeper call gets what is left, so
    // two cards out of A, B, C come as AB, AC and BC. A branch that runs out of cards too early
    // ends without a visit.
    while (unseen.TakeNext(card)) {
        codes[count] = card.Code();
        EnumerateNatural(codes, count + 1, unseen, add - 1, weight, visit);
    }
}

template <typename Visit>
void Enumerate(std::uint8_t* codes, int count, CardMask unseen, int add, Visit& visit) {
    // The number has to be read before the loop below empties the wild cards out of the mask; from
    // then on they enter through k alone.
    const int wild = unseen.GetWildCards();
    while (unseen.GetWildCards() > 0) unseen.Remove(kWildCard);
    std::int32_t ways = 1;  // C(wild, k)
    for (int k = 0; k <= add && k <= wild; ++k) {
        if (k > 0) {
            // Wild cards fill the front slots. The natural cards of earlier passes were written no
            // lower than this slot, so the wild codes already placed survive and each pass adds
            // just one.
            codes[count + k - 1] = kWildCard.Code();
            // Multiplying before dividing keeps this exact: four wild cards give 4, 6, 4 for k =
            // 1, 2, 3.
            ways = ways * (wild - k + 1) / k;
        }
        EnumerateNatural(codes, count + k, unseen, add - k, ways, visit);
    }
}

// Cards to add for a completion to `target` cards, never more than `most`.
int MissingCards(int count, int target, int most) {
    // A four-card hand aimed at seven lacks three cards but gets two when most is 2, so it is
    // counted as a six-card hand. A complete hand gets 0 and is visited once as it stands.
    const int missing = target - count;
    if (missing <= 0) return 0;
    return missing < most ? missing : most;
}

std::uint32_t StudLow(const std::uint8_t* codes, int count) {
    std::uint32_t ranks = 0;  // bit r for ace-low rank r, 1-13
    for (int i = 0; i < count; ++i) {
        const CardRankIndex index(codes[i] & 0x0F);
        if (index.Value() > kRankIndexWild.Value()) continue;
        // One bit for each rank, so pairs fall away: A 2 3 6 8 8 K leaves six ranks, of which the
        // five lowest make 8-6-3-2-A.
        ranks |= 1u << index.ToRankAceLow().Value();
    }
    if (__builtin_popcount(ranks) < 5) return HandEvaluator::Evaluate(codes, count, kAceLow);
    CardRank low[5];
    for (int i = 0; i < 5; ++i) {
        const int r = __builtin_ctz(ranks);
        low[i] = CardRank(static_cast<std::uint8_t>(r));
        ranks &= ranks - 1;
    }
    HandValue v;
    v.Set(kCategoryHighCard, low[4], low[3], low[2], low[1], low[0]);
    return v.Packed();
}

HandValue NoSplitCard() {
    // Five of a kind carries the highest category bits, so where the smaller value wins it loses
    // to any high-card value, and two hands without the card tie.
    HandValue v;
    v.Set(kCategoryFiveOfAKind, kRankAce);
    return v;
}

HandValue HighCardOf(int rank) {
    HandValue v;
    v.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(rank)));
    return v;
}

// Highest ace-high rank (2-14) of the suit among the codes, 0 when none.
int HighestOfSuit(const std::uint8_t* codes, int count, CardSuit suit) {
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const Card card(codes[i]);
        if (card.GetSuit().NotEquals(suit) || card.GetRankIndex().Value() > kRankIndexAce.Value()) continue;
        const int r = card.GetRankIndex().ToRankAceHigh().Value();
        if (r > best) best = r;
    }
    return best;
}

std::uint32_t HighSpade(const std::uint8_t* codes, int count) {
    const int r = HighestOfSuit(codes, count, kSuitSpades);
    // Turned round so that the smaller value wins: ace 14 becomes 1, king 2, deuce 13.
    return r == 0 ? NoSplitCard().Packed() : HighCardOf(15 - r).Packed();
}

// The high spade with the first wild card standing for the queen of spades.
std::uint32_t HighSpadeWildAsQueen(const std::uint8_t* codes, int count) {
    // During a count the codes are the enumeration's working buffer, so the replacement goes into
    // a copy. A king of spades beside the wild card still counts as the king, since the highest
    // spade is taken.
    std::uint8_t copy[kMaxCodes];
    bool replaced = false;
    for (int i = 0; i < count; ++i) {
        copy[i] = codes[i];
        if (!replaced && (codes[i] & 0x0F) == kRankIndexWild.Value()) {
            copy[i] = kQueenOfSpades;
            replaced = true;
        }
    }
    return HighSpade(copy, count);
}

std::uint32_t QueenOfSpades(const std::uint8_t* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] == kQueenOfSpades) return HighCardOf(1).Packed();
    }
    return NoSplitCard().Packed();
}

// 0 when the first value wins, 1 on a tie, 2 when the second wins.
int CompareHigh(std::uint32_t opponent, std::uint32_t seat) { return opponent > seat ? 0 : (opponent == seat ? 1 : 2); }
int CompareLeast(std::uint32_t opponent, std::uint32_t seat) { return opponent < seat ? 0 : (opponent == seat ? 1 : 2); }

bool HiddenCountValid(std::int32_t hiddenCount) {
    // Codes has three slots for added cards; a fourth hidden card could run past its end.
    if (hiddenCount >= 0 && hiddenCount <= 3) return true;
    DebugTraceF("stud matchups: hidden card count %d out of range\n", static_cast<int>(hiddenCount));
    return false;
}

// The nine-cell matchups: second(codes, count, firstAdded) gives a smaller-wins value of a hand
// whose added cards start at firstAdded. With splitCard set, a tied second value under a better
// opponent high hand counts in (opponent, opponent).
template <typename Second>
void CountNineCells(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown, std::int32_t hiddenCount,
                    std::int32_t cells[kMatchupCells], std::uint32_t seatSecond, Second& second, bool splitCard) {
    Zero(cells, kMatchupCells);
    if (!HiddenCountValid(hiddenCount)) return;
    const Codes seat(cards);
    const std::uint32_t seatHigh = High(seat.code, seat.count);
    Codes opponent(opponentKnown);
    const int known = opponent.count;
    auto visit = [&](const std::uint8_t* codes, int count, std::int32_t weight) {
        const int h = CompareHigh(High(codes, count), seatHigh);
        int s = CompareLeast(second(codes, count, known), seatSecond);
        // With no spade on either side, for example, the second values tie at s = 1; under a
        // better opponent high hand this moves the count from cell 3 to cell 0. A better seat hand
        // keeps its tie in cell 5.
        if (splitCard && h == 0 && s == 1) s = 0;
        cells[MatchupCell(h, s)] += weight;
    };
    Enumerate(opponent.code, known, unseen, hiddenCount, visit);
}

void CountCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudCategoryCounts], int target) {
    Zero(counts, kStudCategoryCounts);
    Codes hand(cards);
    auto visit = [&](const std::uint8_t* codes, int count, std::int32_t weight) {
        Bump(counts[CategoryCount(High(codes, count))], weight);
    };
    Enumerate(hand.code, hand.count, unseen, MissingCards(hand.count, target, target == 7 ? 2 : 3), visit);
}

bool IsNaturalCode(std::uint8_t code) { return (code & 0x0F) <= 12 && hand_tables::SuitSlotOf(code) >= 0; }

// Natural cards only, the usual case: the unseen cards listed once and the opponent's table key
// (rank indexes up to four cards, summed card words from five) carried down the loops, so a set
// of hidden cards costs one step and one look-up. False when the hands need the general path.
bool CountNaturalMatchups(const Codes& opponent, CardMask unseen, int hidden, std::uint32_t seatHigh,
                          std::int32_t* results[3]) {
    using namespace hand_tables;
    const int known = opponent.count;
    const int n = known + hidden;
    // Each false return comes before the first count, and the mask is a copy, so the caller can go
    // on to the general path with its counters still at zero.
    if (n < 1 || n > kMaxCards || unseen.GetJokers() != 0 || unseen.GetWildCards() != 0) return false;
    for (int i = 0; i < known; ++i)
        if (!IsNaturalCode(opponent.code[i])) return false;
    std::uint8_t list[52];
    int listed = 0;
    Card card;
    while (listed < 52 && unseen.TakeNext(card)) list[listed++] = card.Code();
    // A card is left over here only when the list is already full at 52, so a larger mask is
    // turned down rather than cut short.
    if (unseen.TakeNext(card)) return false;

    const Tables& t = Ready();
    const bool small = n <= kMaxSmallCards;
    std::uint8_t codes[kMaxCodes];
    std::uint64_t key = 0;
    for (int i = 0; i < known; ++i) {
        codes[i] = opponent.code[i];
        // For small hands the key is a row of base-16 digits: rank indexes 12 and 3 give 12 x 16 +
        // 3 = 195. Longer hands add up words, so card order does not matter.
        key = small ? key * 16 + (codes[i] & 0x0F) : key + kHighWords[codes[i]];
    }
    auto leaf = [&](std::uint64_t k) {
        std::uint32_t v;
        if (small) {
            v = t.small[kHighStandard][kSmallOffset[n] + k];
        } else if ((k + kSuitBias) & kFiveOfASuit) {
            // The rank key cannot show a flush, so with five of a suit the evaluator reads the
            // codes themselves; this is why the loops below store each card in codes as well as in
            // the key.
            v = High(codes, n);
        } else {
            const std::uint64_t ranks = k & kHighKeyMask;
            // Sizes other than five and six are read as seven, so kMaxCards must keep longer hands
            // from getting here.
            v = n == 5 ? t.Natural<5>(kHighStandard, ranks)
                       : (n == 6 ? t.Natural<6>(kHighStandard, ranks) : t.Natural<7>(kHighStandard, ranks));
        }
        ++*results[CompareHigh(v, seatHigh)];
    };
    auto step = [&](std::uint64_t k, std::uint8_t code) {
        return small ? k * 16 + (code & 0x0F) : k + kHighWords[code];
    };
    if (hidden == 0) {
        leaf(key);
        return true;
    }
    for (int a = 0; a < listed; ++a) {
        codes[known] = list[a];
        const std::uint64_t ka = step(key, list[a]);
        if (hidden == 1) {
            leaf(ka);
            continue;
        }
        // Starting after a keeps each pair single: 45 listed cards give 45 x 44 / 2 = 990 pairs.
        for (int b = a + 1; b < listed; ++b) {
            codes[known + 1] = list[b];
            const std::uint64_t kb = step(ka, list[b]);
            if (hidden == 2) {
                leaf(kb);
                continue;
            }
            for (int c = b + 1; c < listed; ++c) {
                codes[known + 2] = list[c];
                leaf(step(kb, list[c]));
            }
        }
    }
    return true;
}

}  // namespace

void CountSevenStudCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudCategoryCounts]) {
    CountCompletions(cards, unseen, counts, 7);
}

void CountFiveStudCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudCategoryCounts]) {
    CountCompletions(cards, unseen, counts, 5);
}

HandValue& BestHandWithOneMoreCard(const CardSet& cards, HandValue& out, CardMask unseen) {
    Codes hand(cards);
    // Serves as the floor: with an empty mask visit never runs and this value is returned.
    out.Set(kCategoryHighCard, kRankNone);
    std::uint32_t best = out.Packed();
    auto visit = [&](const std::uint8_t* codes, int count, std::int32_t) {
        const std::uint32_t v = High(codes, count);
        if (v > best) best = v;
    };
    Enumerate(hand.code, hand.count, unseen, 1, visit);
    out = HandValue::FromPacked(best);
    return out;
}

void CountStudMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown, std::int32_t hiddenCount,
                       std::int32_t& opponentBetter, std::int32_t& tie, std::int32_t& seatBetter) {
    opponentBetter = tie = seatBetter = 0;
    if (!HiddenCountValid(hiddenCount)) return;
    const Codes seat(cards);
    const std::uint32_t seatHigh = High(seat.code, seat.count);
    Codes opponent(opponentKnown);
    std::int32_t* results[3] = {&opponentBetter, &tie, &seatBetter};
    if (CountNaturalMatchups(opponent, unseen, hiddenCount, seatHigh, results)) return;
    auto visit = [&](const std::uint8_t* codes, int count, std::int32_t weight) {
        *results[CompareHigh(High(codes, count), seatHigh)] += weight;
    };
    Enumerate(opponent.code, opponent.count, unseen, hiddenCount, visit);
}

void CountStudLowCompletions(const CardSet& cards, CardMask unseen, std::int16_t counts[kStudLowCounts]) {
    Zero(counts, kStudLowCounts);
    Codes hand(cards);
    auto visit = [&](const std::uint8_t* codes, int count, std::int32_t weight) {
        const HandValue low = HandValue::FromPacked(StudLow(codes, count));
        const int top = low.GetRank().Value();
        // An eight-high low goes to index 3 and a king-high one to 8. The lower bound keeps a top
        // rank under 5, possible with only four cards, from making the index negative.
        const bool noPair = low.GetCategory() == kCategoryHighCard && top >= 5 && top <= 13;
        Bump(counts[noPair ? top - 5 : kCountNoLow], weight);
    };
    Enumerate(hand.code, hand.count, unseen, MissingCards(hand.count, 7, 2), visit);
}

void CountStudHiLoMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                           std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]) {
    const Codes seat(cards);
    auto second = [](const std::uint8_t* codes, int count, int) { return StudLow(codes, count); };
    // A tied low stays a tie, since false leaves the split-card rule off. The seat's low is taken
    // from its present cards, without completion.
    CountNineCells(cards, unseen, opponentKnown, hiddenCount, cells, StudLow(seat.code, seat.count), second, false);
}

void CountHighSpadeMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                            std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]) {
    const Codes seat(cards);
    auto second = [](const std::uint8_t* codes, int count, int) { return HighSpadeWildAsQueen(codes, count); };
    CountNineCells(cards, unseen, opponentKnown, hiddenCount, cells, HighSpadeWildAsQueen(seat.code, seat.count),
                   second, true);
}

void CountQueenOfSpadesMatchups(const CardSet& cards, CardMask unseen, const CardSet& opponentKnown,
                                std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]) {
    const Codes seat(cards);
    auto second = [](const std::uint8_t* codes, int count, int) { return QueenOfSpades(codes, count); };
    CountNineCells(cards, unseen, opponentKnown, hiddenCount, cells, QueenOfSpades(seat.code, seat.count), second,
                   true);
}

void CountHoleSpadeMatchups(const CardSet& cards, CardMask unseen, const CardSet& holeCards,
                            const CardSet& opponentKnown, std::int32_t hiddenCount, std::int32_t cells[kMatchupCells]) {
    const Codes hole(holeCards);
    // The opponent's hole cards are the hidden ones, added after its known cards.
    auto second = [](const std::uint8_t* codes, int count, int firstAdded) {
        // With hiddenCount 0 the range is empty and the opponent gets the no-spade value, whatever
        // its known cards show.
        return HighSpade(codes + firstAdded, count - firstAdded);
    };
    CountNineCells(cards, unseen, opponentKnown, hiddenCount, cells, HighSpade(hole.code, hole.count), second, true);
}

HandValue& EvaluateStudLow(const CardSet& cards, HandValue& out) {
    const Codes hand(cards);
    out = HandValue::FromPacked(StudLow(hand.code, hand.count));
    return out;
}

HandValue& HighSpadeValue(const CardSet& cards, HandValue& out) {
    const Codes hand(cards);
    out = HandValue::FromPacked(HighSpade(hand.code, hand.count));
    return out;
}

HandValue& QueenOfSpadesValue(const CardSet& cards, HandValue& out) {
    const Codes hand(cards);
    out = HandValue::FromPacked(QueenOfSpades(hand.code, hand.count));
    return out;
}

HandValue& SuitCardValue(const CardSet& cards, HandValue& out, CardSuit suit, bool high) {
    const Codes hand(cards);
    if (high) {
        const int r = HighestOfSuit(hand.code, hand.count, suit);
        out = r == 0 ? NoSplitCard() : HighCardOf(15 - r);
        return out;
    }
    // 0 marks no card found, which works because ace-low ranks start at 1. With the four and nine
    // of the suit, the low form gives 4 and the high form 15 - 9 = 6.
    int lowest = 0;
    for (int i = 0; i < hand.count; ++i) {
        const Card card(hand.code[i]);
        if (card.GetSuit().NotEquals(suit) || card.GetRankIndex().Value() > kRankIndexAce.Value()) continue;
        const int r = card.GetRankIndex().ToRankAceLow().Value();
        if (lowest == 0 || r < lowest) lowest = r;
    }
    out = lowest == 0 ? NoSplitCard() : HighCardOf(lowest);
    return out;
}
