/*
 * Compares a seat's cards on a given board with the pairs of unseen cards an opponent could hold,
 * and tries single extra cards on a Hold'em hand. Card sets are copied into fixed code arrays, the
 * unseen deck is walked through a mask, and hands are compared as packed numbers: the larger wins
 * for high, the smaller for low. Omaha hands go through one search over two hole and three board
 * cards, while an opponent's Omaha low is built straight from rank flags. Two values may be
 * compared only when both were made for the same direction.
 */
#include "opponents/community/CommunityAnalysis.h"

#include "opponents/analysis/HoldemStartClass.h"
#include "poker/cards/CardMask.h"
#include "poker/cards/HandEvaluator.h"

namespace {

// Hands and boards past this size are cut to it: no community game comes near.
constexpr int kMaxCards = 10;

// The flags follow the order of the public functions' parameters: high, aces high, aces low,
// straights and flushes, four-flushes, tigers, dogs. The low set turns straights and flushes off,
// so 5-4-3-2-A counts as a plain five high.
constexpr HandOptions kHigh = HandOptions::From(true, true, true, true, false, false, false);
constexpr HandOptions kOmahaLow = HandOptions::From(false, false, true, false, false, false, false);

// A card set flattened to codes so that the loops can index it without going back to the set. Only
// the first count entries are filled; the rest of the array is uninitialised.
struct Codes {
    std::uint8_t code[kMaxCards];
    int count = 0;

    explicit Codes(const CardSet& cards) { Take(cards, cards.GetCount()); }
    Codes(const CardSet& cards, int most) { Take(cards, most); }

    // Clamps at both ends: a limit above the set's size takes the whole set, and a negative one
    // takes nothing. EvaluateOmahaLowPair relies on this because it passes its caller's board
    // count straight in.
    void Take(const CardSet& cards, int most) {
        int n = cards.GetCount() < most ? cards.GetCount() : most;
        if (n > kMaxCards) n = kMaxCards;
        if (n < 0) n = 0;
        for (int i = 0; i < n; ++i) code[i] = cards.GetCard(i).Code();
        count = n;
    }
};

// Starts from the full deck and strikes out both sides. With 52 cards, two in the hole and three
// on the board leave 47, which makes 47 * 46 / 2 = 1081 opponent pairs.
CardMask UnseenOf(const Codes& hole, const Codes& board) {
    CardMask m;
    m.Fill();
    for (int i = 0; i < hole.count; ++i) m.Remove(Card(hole.code[i]));
    for (int i = 0; i < board.count; ++i) m.Remove(Card(board.code[i]));
    return m;
}

std::uint32_t Evaluate(const std::uint8_t* codes, int count, const HandOptions& o) {
    return HandEvaluator::Evaluate(codes, count, o);
}

// Two hole cards with every three-card subset of the board (the whole board when it has three or
// fewer); chosen receives the best five (or fewer) codes. False when the hole has under two cards.
bool PickOmahaCodes(const Codes& hole, const Codes& board, const HandOptions& o, std::uint8_t chosen[kMaxCards],
                    int& chosenCount, std::uint32_t& bestValue) {
    bool found = false;
    std::uint8_t trial[kMaxCards];
    auto consider = [&](int count) {
        const std::uint32_t v = Evaluate(trial, count, o);
        // The first trial is taken whatever its value, since bestValue holds nothing useful until
        // then. After that only a strictly better value replaces it, so ties keep the earlier set.
        if (found && !(o.high ? v > bestValue : v < bestValue)) return;
        found = true;
        bestValue = v;
        chosenCount = count;
        for (int i = 0; i < count; ++i) chosen[i] = trial[i];
    };
    // Each unordered hole pair is tried once. Four hole cards give 6 pairs and a five-card board
    // gives 10 triples, so a full search makes 60 evaluations.
    for (int a = 0; a + 1 < hole.count; ++a) {
        for (int b = a + 1; b < hole.count; ++b) {
            trial[0] = hole.code[a];
            trial[1] = hole.code[b];
            if (board.count <= 3) {
                for (int i = 0; i < board.count; ++i) trial[2 + i] = board.code[i];
                consider(2 + board.count);
                continue;
            }
            for (int i = 0; i < board.count; ++i) {
                for (int j = i + 1; j < board.count; ++j) {
                    for (int k = j + 1; k < board.count; ++k) {
                        trial[2] = board.code[i];
                        trial[3] = board.code[j];
                        trial[4] = board.code[k];
                        consider(5);
                    }
                }
            }
        }
    }
    // When false, the outputs have not been written and callers must supply their own value.
    return found;
}

// The worst value of the direction, for a hand that has no two hole cards.
std::uint32_t WorstValue(bool high) {
    // For low, the worst value is the largest one, so five aces stands in as a hand that loses to
    // real lows.
    HandValue v;
    if (high) v.Set(kCategoryHighCard, kRankNone);
    else v.Set(kCategoryFiveOfAKind, kRankAce);
    return v.Packed();
}

// A hole too short for Omaha becomes a losing value here, so the matchup loops can compare numbers
// without a separate failure case.
std::uint32_t OmahaValue(const Codes& hole, const Codes& board, const HandOptions& o) {
    std::uint8_t chosen[kMaxCards];
    int count = 0;
    std::uint32_t value = 0;
    if (!PickOmahaCodes(hole, board, o, chosen, count, value)) return WorstValue(o.high);
    return value;
}

// Flattens everything from nine high upwards to one number. A pair of twos and a king high both
// become the no-low value and so tie, while an eight high passes through unchanged.
std::uint32_t CapLow(std::uint32_t value) {
    const std::uint32_t noLow = OmahaNoLowValue().Packed();
    return value < noLow ? value : noLow;
}

// Moves the ace to 1, so ranks 1 to 8 are exactly the ones that can be part of a qualifying low.
int LowRank(std::uint8_t code) { return Card(code).GetRankIndex().ToRankAceLow().Value(); }

// Works on ranks instead of trying board triples: it walks up from the ace and keeps the lowest
// five ranks that two hole cards and three board cards can supply together.
std::uint32_t LowPairCodes(std::uint8_t first, std::uint8_t second, const Codes& board) {
    bool inHole[9] = {};
    bool onBoard[9] = {};
    const int r1 = LowRank(first);
    const int r2 = LowRank(second);
    if (r1 <= 8) inHole[r1] = true;
    if (r2 <= 8) inHole[r2] = true;
    for (int i = 0; i < board.count; ++i) {
        const int r = LowRank(board.code[i]);
        if (r <= 8) onBoard[r] = true;
    }
    int holeRanks = 0;
    int boardRanks = 0;
    int either = 0;
    for (int r = 1; r <= 8; ++r) {
        holeRanks += inHole[r];
        boardRanks += onBoard[r];
        either += inHole[r] || onBoard[r];
    }
    // A pair in the hole counts as one rank and fails the first test. The last test catches
    // overlap: A-2 with a board of 2-3-8 passes the first two but has only four different ranks.
    if (holeRanks < 2 || boardRanks < 3 || either < 5) return OmahaNoLowValue().Packed();
    int slot[5] = {};
    int filled = 0;
    int boardUsed = 0;
    int holeUsed = 0;
    // Counts chosen ranks that both sides hold and whose source is still open. Throughout the
    // walk, filled equals boardUsed + holeUsed + undecided.
    int undecided = 0;
    for (int r = 1; r <= 8 && filled < 5; ++r) {
        if (onBoard[r] && inHole[r]) {
            ++undecided;
            slot[filled++] = r;
        } else if (onBoard[r]) {
            // The board's three places are gone, so higher board ranks are passed over. Hole 7-8
            // on A-2-3-4-5 takes A-2-3, skips 4 and 5, and ends as 8-7-3-2-A.
            if (boardUsed == 3) continue;
            ++boardUsed;
            slot[filled++] = r;
            // Once the board cannot also cover an open rank, that rank must come from the hole.
            // With A-2 on 2-3-4-8, the 2 stays open until the 8 becomes the third board card,
            // which makes the 2 the second hole card.
            while (boardUsed + undecided > 3) {
                --undecided;
                ++holeUsed;
            }
        } else if (inHole[r]) {
            if (holeUsed == 2) continue;
            ++holeUsed;
            slot[filled++] = r;
            while (holeUsed + undecided > 2) {
                --undecided;
                ++boardUsed;
            }
        }
    }
    if (filled < 5) return OmahaNoLowValue().Packed();
    // Slots were filled in rising order, so the last is the top rank. Packing from the top down
    // makes 7-5-4-3-2 smaller, and thus better, than 8-4-3-2-A.
    HandValue v;
    v.Set(kCategoryHighCard, CardRank(static_cast<std::uint8_t>(slot[4])), CardRank(static_cast<std::uint8_t>(slot[3])),
          CardRank(static_cast<std::uint8_t>(slot[2])), CardRank(static_cast<std::uint8_t>(slot[1])),
          CardRank(static_cast<std::uint8_t>(slot[0])));
    return v.Packed();
}

void Tally(std::uint32_t opponent, std::uint32_t seat, bool high, std::int32_t& opponentBetter, std::int32_t& tie,
           std::int32_t& seatBetter) {
    if (opponent == seat) ++tie;
    else if (high ? opponent > seat : opponent < seat) ++opponentBetter;
    else ++seatBetter;
}

}  // namespace

// bestFive is cleared before the inputs are read, so it must not be the same object as holeCards
// or board. It stays empty when the hole has fewer than two cards.
void PickOmahaHand(const CardSet& holeCards, CardSet& bestFive, const CardSet& board, bool high, bool acesHigh,
                   bool acesLow, bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs) {
    const HandOptions o = HandOptions::From(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    std::uint8_t chosen[kMaxCards];
    int count = 0;
    std::uint32_t value = 0;
    bestFive.Clear();
    if (!PickOmahaCodes(Codes(holeCards), Codes(board), o, chosen, count, value)) return;
    for (int i = 0; i < count; ++i) bestFive.Add(Card(chosen[i]));
}

HandValue& EvaluateOmahaHand(const CardSet& holeCards, HandValue& out, const CardSet& board, bool high, bool acesHigh,
                             bool acesLow, bool straightsAndFlushes, bool fourFlushes, bool tigers, bool dogs) {
    const HandOptions o = HandOptions::From(high, acesHigh, acesLow, straightsAndFlushes, fourFlushes, tigers, dogs);
    std::uint8_t chosen[kMaxCards];
    int count = 0;
    std::uint32_t value = 0;
    // The chosen cards evaluated again: the same as the best value of the search.
    if (!PickOmahaCodes(Codes(holeCards), Codes(board), o, chosen, count, value)) value = Evaluate(chosen, 0, o);
    out = HandValue::FromPacked(value);
    return out;
}

void CountHoldemMatchupsByClass(const CardSet& holeCards, const CardSet& board, std::int32_t counts[7][3]) {
    for (int c = 0; c < 7; ++c) counts[c][0] = counts[c][1] = counts[c][2] = 0;
    const Codes hole(holeCards, 2);
    // Leaves two places in the ten-card array for the hole cards.
    const Codes shown(board, kMaxCards - 2);
    std::uint8_t codes[kMaxCards];
    for (int i = 0; i < hole.count; ++i) codes[i] = hole.code[i];
    for (int i = 0; i < shown.count; ++i) codes[hole.count + i] = shown.code[i];
    const std::uint32_t seat = Evaluate(codes, hole.count + shown.count, kHigh);
    // From here slots 0 and 1 belong to the opponent. The board is written again at slot 2 because
    // a hole of fewer than two cards would have put it lower.
    for (int i = 0; i < shown.count; ++i) codes[2 + i] = shown.code[i];
    CardMask unseen = UnseenOf(hole, shown);
    Card first;
    while (unseen.TakeNext(first)) {
        // The copy no longer contains first, so a card is not paired with itself and each pair
        // comes up once.
        CardMask rest = unseen;
        Card second;
        while (rest.TakeNext(second)) {
            codes[0] = first.Code();
            codes[1] = second.Code();
            const std::uint32_t opponent = Evaluate(codes, shown.count + 2, kHigh);
            const int c = ClassifyHoldemStartCodes(first.Code(), second.Code());
            const int cell = opponent > seat ? 0 : opponent == seat ? 1 : 2;
            // Each holding is counted in row 0 and in its class row. The class indexes the array
            // directly, so it has to be 1 to 6; a 0 would count the holding twice in row 0.
            ++counts[0][cell];
            ++counts[c][cell];
        }
    }
}

void CountHoldemMatchups(const CardSet& holeCards, const CardSet& board, std::int32_t& opponentBetter,
                         std::int32_t& tie, std::int32_t& seatBetter, std::int32_t classFilter) {
    std::int32_t counts[7][3];
    CountHoldemMatchupsByClass(holeCards, board, counts);
    const int row = classFilter >= 1 && classFilter <= 6 ? classFilter : 0;
    // A filter above 6 matches no holding.
    const bool none = classFilter > 6;
    opponentBetter = none ? 0 : counts[row][0];
    tie = none ? 0 : counts[row][1];
    seatBetter = none ? 0 : counts[row][2];
}

void CountHoldemOuts(const CardSet& holeCards, const CardSet& board, std::int32_t& toStraightOrBetter,
                     std::int32_t& categoryUp, std::int32_t& betterWithinCategory, std::int32_t& noBetter) {
    toStraightOrBetter = categoryUp = betterWithinCategory = noBetter = 0;
    const Codes hole(holeCards, 2);
    // Three places are held back: two for the hole and one for the trial card.
    const Codes shown(board, kMaxCards - 3);
    std::uint8_t codes[kMaxCards];
    int n = 0;
    for (int i = 0; i < hole.count; ++i) codes[n++] = hole.code[i];
    for (int i = 0; i < shown.count; ++i) codes[n++] = shown.code[i];
    const std::uint32_t current = Evaluate(codes, n, kHigh);
    // The shift and mask keep just the category part of the packed value, on the same scale as
    // kCategoryStraight.Value(), and drop the ranks.
    const std::uint32_t currentCategory = (current >> 16) & 0xF0;
    CardMask unseen = UnseenOf(hole, shown);
    Card card;
    while (unseen.TakeNext(card)) {
        codes[n] = card.Code();
        const std::uint32_t v = Evaluate(codes, n + 1, kHigh);
        const std::uint32_t category = (v >> 16) & 0xF0;
        // Going from a pair to a flush raises both toStraightOrBetter and categoryUp; going from a
        // pair to three of a kind raises categoryUp alone.
        if (category > currentCategory) {
            if (category >= kCategoryStraight.Value()) ++toStraightOrBetter;
            ++categoryUp;
        } else if (v > current && category == currentCategory) {
            ++betterWithinCategory;
        } else {
            ++noBetter;
        }
    }
}

void CountOmahaMatchups(const CardSet& holeCards, const CardSet& board, std::int32_t& opponentBetter,
                        std::int32_t& tie, std::int32_t& seatBetter, bool high) {
    opponentBetter = tie = seatBetter = 0;
    const Codes hole(holeCards);
    const Codes shown(board);
    // The seat's low comes from the full search and the opponents' from LowPairCodes. Capping the
    // seat's value puts both on one scale, so two hands without a low compare as equal.
    std::uint32_t seat = OmahaValue(hole, shown, high ? kHigh : kOmahaLow);
    if (!high) seat = CapLow(seat);
    CardMask unseen = UnseenOf(hole, shown);
    // Starts empty and has its count forced to 2; both codes are written in the loop before the
    // high search reads them.
    Codes pair(CardSet(), 0);
    pair.count = 2;
    Card first;
    while (unseen.TakeNext(first)) {
        CardMask rest = unseen;
        Card second;
        while (rest.TakeNext(second)) {
            std::uint32_t opponent;
            if (high) {
                pair.code[0] = first.Code();
                pair.code[1] = second.Code();
                opponent = OmahaValue(pair, shown, kHigh);
            } else {
                opponent = CapLow(LowPairCodes(first.Code(), second.Code(), shown));
            }
            Tally(opponent, seat, high, opponentBetter, tie, seatBetter);
        }
    }
}

HandValue& EvaluateOmahaLowPair(const CardSet& twoCards, HandValue& out, const CardSet& board,
                                std::int32_t boardCount) {
    if (twoCards.GetCount() < 2) {
        out = OmahaNoLowValue();
        return out;
    }
    const Codes shown(board, boardCount);
    out = HandValue::FromPacked(LowPairCodes(twoCards.GetCard(0).Code(), twoCards.GetCard(1).Code(), shown));
    return out;
}
