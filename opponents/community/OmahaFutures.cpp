/*
 * Rates a four-card Omaha hand by counting outcomes. Hole cards become a table of rank counts; the
 * start functions read their facts from it, while the future functions walk the ways the board can
 * finish. Quads, full houses, straights and lows are judged on sets of ranks weighted by the cards
 * left, and flushes on actual cards. Both walks reach the same total: a flop and four hole cards
 * leave 45 cards, so 990 pairs are spread over the counters of each kind. The Hi-Lo count runs the
 * high count first, then walks the ranks again for the low.
 */
#include "opponents/community/OmahaFutures.h"

#include "poker/cards/CombinationIterator.h"

namespace {

// Counts by rank 0..14: an ace counts at 14 and again at 1 so runs wrap from it both ways.
struct RankTable {
    std::int16_t n[15] = {};

    void AddRank(int r) {
        ++n[r];
        if (r == 14) ++n[1];
    }
    void AddCards(const CardSet& cards) {
        for (int i = 0; i < cards.GetCount(); ++i) {
            const Card c = cards.GetCard(i);
            if (c.GetRankIndex().Value() > 12) continue;  // no jokers or wild cards in these games
            AddRank(c.GetRankIndex().ToRankAceHigh().Value());
        }
    }
};

int Max(int a, int b) { return a > b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }

// Rank r as a rank to come, 1 the ace.
void AddToCome(RankTable& t, int r, int copies) {
    t.n[r] = static_cast<std::int16_t>(t.n[r] + copies);
    // The straight windows read an ace at 14 and at 1, so one still to come must appear in both
    // places.
    if (r == 1) t.n[14] = static_cast<std::int16_t>(t.n[14] + copies);
}

// Calls visit(final board table, weight) for every set of distinct ranks to come with its
// weight, and with a three-card board also every pair of one rank; a five-card board once.
template <typename Visit>
void ForEachRankFuture(const RankTable& hand, const RankTable& board, int boardCount, Visit&& visit) {
    if (boardCount >= 5) {
        visit(board, 1);
        return;
    }
    const int toCome = 5 - boardCount;
    CombinationIterator sets(13, toCome);
    while (sets.Next()) {
        RankTable final = board;
        std::int32_t weight = 1;
        for (int i = 0; i < toCome; ++i) {
            const int r = sets.GetIndex(i) + 1;
            // Copies of the rank still unseen: with two in hand and one on the board, 1 is left.
            // Without the floor at 0, two overdrawn ranks would multiply into a positive weight.
            weight *= Max(0, 4 - hand.n[r] - board.n[r]);
            AddToCome(final, r, 1);
        }
        if (weight == 0) continue;
        visit(final, weight);
    }
    // Only with two cards to come can they share a rank, and the sets above hold distinct ranks.
    if (boardCount != 3) return;
    for (int r = 1; r <= 13; ++r) {
        const int n = hand.n[r] + board.n[r];
        // Ways to pick two of the 4 - n copies left: n = 1 gives 2 * 3 / 2 = 3. The test for n >=
        // 3 also stops larger counts, where the product of two negatives would be positive.
        const std::int32_t weight = n >= 3 ? 0 : (3 - n) * (4 - n) / 2;
        if (weight <= 0) continue;
        RankTable final = board;
        AddToCome(final, r, 2);
        visit(final, weight);
    }
}

// Adds w to exactly one counter each for quads, full house and straight, so the counters of one
// kind sum to the weight of the futures visited.
void JudgeRanks(const RankTable& p, const RankTable& h, std::int32_t w, std::int32_t high[kOmahaHighFutures]) {
    // Quads and board trips.
    int quads = kFutureNoQuadsOrTrips;
    // Stops at 2 because rank 1 repeats the ace. Exactly two hole cards play, so a board pair
    // needs a held pair, while board trips need just the one copy left.
    for (int r = 14; r >= 2; --r) {
        if (p.n[r] == 2 && h.n[r] == 2) {
            quads = kFutureSeatQuads;
            break;
        }
        if (p.n[r] == 3) {
            quads = h.n[r] == 1 ? kFutureSeatQuads : kFutureBoardTrips;
            break;
        }
    }
    high[quads] += w;

    // Full house: the first trips-over-pair the board allows is its best.
    int bestT = 0;
    int bestP = 0;
    int full = -1;
    for (int t = 14; t >= 2 && full < 0; --t) {
        // The board must supply three of the five cards, hence e + d of at least 3. On K K 7 5 2
        // the first pairing to pass is kings over sevens: holding K 7 makes the best full house,
        // while K 5 or 7 7 makes a lesser one.
        for (int q = 14; q >= 2; --q) {
            if (q == t) continue;
            const int e = Min(p.n[t], 3);
            const int d = Min(p.n[q], 2);
            if (e + d <= 2) continue;
            if (bestT == 0) {
                bestT = t;
                bestP = q;
            }
            // The last test asks for two hole cards among the two ranks, so a full house lying on
            // the board does not count for the seat by itself.
            if (e + h.n[t] > 2 && d + h.n[q] > 1 && h.n[t] + h.n[q] > 1) {
                full = t == bestT && q == bestP ? kFutureBestFullHouse : kFutureLesserFullHouse;
                break;
            }
        }
    }
    if (full < 0) full = bestT != 0 ? kFutureFullHouseNotHeld : kFutureNoFullHouse;
    high[full] += w;

    // Straights by window top, the highest first.
    int highestTop = 0;
    int straight = -1;
    // The last window, top 5, spans 1 to 5 and so uses the ace as low. On 9 8 7 K 2 the highest
    // possible top is the jack: J 10 makes the best straight, 6 5 a lesser one.
    for (int top = 14; top >= 5; --top) {
        int onBoard = 0;
        int held = 0;
        int either = 0;
        for (int r = top - 4; r <= top; ++r) {
            onBoard += p.n[r] > 0;
            held += h.n[r] > 0;
            either += p.n[r] > 0 || h.n[r] > 0;
        }
        if (onBoard < 3) continue;
        if (highestTop == 0) highestTop = top;
        // A held rank that the board also shows still counts, since the hole card can stand in for
        // the board's copy.
        if (held >= 2 && either == 5) {
            straight = top == highestTop ? kFutureBestStraight : kFutureLesserStraight;
            break;
        }
    }
    if (straight < 0) straight = highestTop != 0 ? kFutureStraightNotHeld : kFutureNoStraight;
    high[straight] += w;
}

// Card numbers 0..51 of the flush count: suit blocks spades, hearts, diamonds, clubs; in each,
// 0 the ace and k the rank k + 1.
int CardNumber(Card c) {
    int suit;
    switch (c.GetSuit().Value()) {
        case 0x40: suit = 0; break;
        case 0x30: suit = 1; break;
        case 0x20: suit = 2; break;
        case 0x10: suit = 3; break;
        // Callers skip a negative number, so a card without a known suit or rank takes no part in
        // the flush count.
        default: return -1;
    }
    const int index = c.GetRankIndex().Value();
    if (index > 12) return -1;
    return suit * 13 + (index == 12 ? 0 : index + 1);
}

void CountFlushes(const CardSet& holeCards, const CardSet& board, std::int32_t high[kOmahaHighFutures]) {
    bool held[52] = {};
    bool onBoard[52] = {};
    bool used[52] = {};
    int heldSuit[4] = {};
    for (int i = 0; i < holeCards.GetCount(); ++i) {
        const int n = CardNumber(holeCards.GetCard(i));
        if (n < 0) continue;
        // Tested before held is set, so a repeated card does not raise the suit count twice.
        if (!held[n]) ++heldSuit[n / 13];
        held[n] = used[n] = true;
    }
    for (int i = 0; i < board.GetCount(); ++i) {
        const int n = CardNumber(board.GetCard(i));
        if (n >= 0) onBoard[n] = used[n] = true;
    }
    auto judge = [&](const bool* final) {
        for (int s = 0; s < 4; ++s) {
            int count = 0;
            for (int k = 0; k < 13; ++k) count += final[s * 13 + k];
            // Five board cards can hold three of one suit only, so the first suit to pass settles
            // the future.
            if (count < 3) continue;
            if (heldSuit[s] < 2) {
                ++high[kFutureFlushNotHeld];
                return;
            }
            static const int kNutOrder[6] = {0, 12, 11, 10, 9, 8};  // ace, king ... ten, then nine
            // The nut card is the highest of the suit missing from the final board: with ace and
            // queen there, it is the king. If ace to ten all lie on the board, the nine is left.
            int nut = 8;
            for (int i = 0; i < 5; ++i) {
                if (!final[s * 13 + kNutOrder[i]]) {
                    nut = kNutOrder[i];
                    break;
                }
            }
            ++high[held[s * 13 + nut] ? kFutureNutFlush : kFutureLesserFlush];
            return;
        }
        ++high[kFutureNoFlush];
    };
    const int toCome = 5 - board.GetCount();
    if (toCome <= 0) {
        judge(onBoard);
        return;
    }
    bool final[52];
    CombinationIterator cards(52, toCome);
    while (cards.Next()) {
        bool skip = false;
        // A card in hand or already on the board cannot come. With seven known cards, 990 of the
        // 1326 pairs remain, each counting 1.
        for (int i = 0; i < toCome && !skip; ++i) skip = used[cards.GetIndex(i)];
        if (skip) continue;
        for (int i = 0; i < 52; ++i) final[i] = onBoard[i];
        for (int i = 0; i < toCome; ++i) final[cards.GetIndex(i)] = true;
        judge(final);
    }
}

// Repeated ranks to come are covered for two cards only, so a shorter board would be miscounted.
bool BoardCounted(const CardSet& board) { return board.GetCount() >= 3 && board.GetCount() <= 5; }

}  // namespace

void AnalyseOmahaStart(const CardSet& holeCards, std::int16_t facts[kOmahaStartFacts]) {
    for (int i = 0; i < kOmahaStartFacts; ++i) facts[i] = 0;
    static const std::uint8_t kSuits[4] = {0x40, 0x30, 0x20, 0x10};
    for (std::uint8_t suit : kSuits) {
        int count = 0;
        int top = 0;
        for (int i = 0; i < holeCards.GetCount(); ++i) {
            const Card c = holeCards.GetCard(i);
            if (c.GetSuit().Value() != suit) continue;
            ++count;
            top = Max(top, c.GetRankIndex().ToRankAceHigh().Value());
        }
        if (count < 2) continue;
        facts[kStartSuitedExtra] = static_cast<std::int16_t>(count - 2);
        // A top is at least 2 once set, so 0 marks the first slot as free. The order of kSuits
        // decides which suit is first, not the height of its top card.
        facts[facts[kStartFirstSuitTop] == 0 ? kStartFirstSuitTop : kStartSecondSuitTop] = static_cast<std::int16_t>(top);
    }
    RankTable held;
    held.AddCards(holeCards);
    // Going upwards, each rank found pushes the previous one into second place. K K 9 9 stores 9,
    // then moves it down when 13 arrives.
    for (int r = 2; r <= 14; ++r) {
        if (held.n[r] >= 2) {
            facts[kStartPairExtra] = static_cast<std::int16_t>(held.n[r] - 2);
            facts[kStartSecondPair] = facts[kStartTopPair];
            facts[kStartTopPair] = static_cast<std::int16_t>(r);
        }
        if (held.n[r] >= 1) {
            facts[kStartSecondRank] = facts[kStartTopRank];
            facts[kStartTopRank] = static_cast<std::int16_t>(r);
        }
    }
    std::int32_t straightFlops = 0;
    CombinationIterator flops(13, 3);
    while (flops.Next()) {
        RankTable flop;
        for (int i = 0; i < 3; ++i) AddToCome(flop, flops.GetIndex(i) + 1, 1);
        // Looks for the highest window that contains the whole flop and whose two other ranks are
        // held. With J 10 9 8, a flop of Q 9 8 fits top 12 and weighs 4 * 3 * 3 = 36. Stopping
        // there counts a flop once even if a lower window fits too.
        for (int top = 14; top >= 5; --top) {
            int inside = 0;
            std::int32_t weight = 1;
            bool passes = true;
            for (int r = top; r >= top - 4 && passes; --r) {
                if (flop.n[r] > 0) {
                    ++inside;
                    weight *= Max(0, 4 - held.n[r]);
                } else if (held.n[r] == 0) {
                    passes = false;
                }
            }
            if (passes && inside == 3) {
                straightFlops += weight;
                break;
            }
        }
    }
    facts[kStartStraightFlops] = static_cast<std::int16_t>(Min(straightFlops, INT16_MAX));
}

// The caller's array needs room for the three extra facts, which are not zeroed by the shared
// start analysis but written at the end in either case.
void AnalyseOmahaHiLoStart(const CardSet& holeCards, std::int16_t facts[kOmahaHiLoStartFacts]) {
    AnalyseOmahaStart(holeCards, facts);
    RankTable held;
    held.AddCards(holeCards);
    std::int16_t count = 0;
    std::int16_t found[2] = {};
    // Counts up from the ace as 1, so the first two ranks found are the lowest. A 2 9 K gives 2,
    // 1, 2; A K Q 9 has one low rank and gives three zeros.
    for (int r = 1; r <= 8; ++r) {
        if (held.n[r] == 0) continue;
        if (count < 2) found[count] = static_cast<std::int16_t>(r);
        ++count;
    }
    facts[kStartLowRanks] = count >= 2 ? count : std::int16_t{0};
    facts[kStartLowest] = count >= 2 ? found[0] : std::int16_t{0};
    facts[kStartSecondLowest] = count >= 2 ? found[1] : std::int16_t{0};
}

void CountOmahaHighFutures(const CardSet& holeCards, const CardSet& board, std::int32_t high[kOmahaHighFutures]) {
    for (int i = 0; i < kOmahaHighFutures; ++i) high[i] = 0;
    if (!BoardCounted(board)) return;
    RankTable hand;
    hand.AddCards(holeCards);
    RankTable shown;
    shown.AddCards(board);
    ForEachRankFuture(hand, shown, board.GetCount(),
                      [&](const RankTable& final, std::int32_t w) { JudgeRanks(final, hand, w, high); });
    CountFlushes(holeCards, board, high);
}

void CountOmahaHiLoFutures(const CardSet& holeCards, const CardSet& board, std::int32_t low[kOmahaLowFutures],
                           std::int32_t high[kOmahaHighFutures]) {
    CountOmahaHighFutures(holeCards, board, high);
    for (int i = 0; i < kOmahaLowFutures; ++i) low[i] = 0;
    if (!BoardCounted(board)) return;
    RankTable hand;
    hand.AddCards(holeCards);
    RankTable shown;
    shown.AddCards(board);
    ForEachRankFuture(hand, shown, board.GetCount(), [&](const RankTable& final, std::int32_t w) {
        int boardRanks = 0;
        int heldRanks = 0;
        int any = 0;
        for (int r = 1; r <= 8; ++r) {
            boardRanks += final.n[r] > 0;
            heldRanks += hand.n[r] > 0;
            any += final.n[r] > 0 || hand.n[r] > 0;
        }
        // Two hole cards leave three places for the board, so fewer than three low ranks there
        // rule out any low.
        if (boardRanks <= 2) {
            low[kFutureNoLow] += w;
            return;
        }
        if (any < 5 || heldRanks < 2) {
            low[kFutureLowNotHeld] += w;
            return;
        }
        // The best low the board allows: its own low ranks, and the first two others as from a hand.
        int taken = 0;
        int fromHand = 0;
        int seatHolds = 0;
        // On 3 6 8 K K this takes ace and 2 as from a hand, then 3, 6 and 8, skipping 4 and 5. A
        // seat with A 2 holds two of these ranks and has the best low; A 4 5 holds one and has a
        // lesser low.
        for (int r = 1; r <= 8 && taken < 5; ++r) {
            if (final.n[r] == 0) {
                if (fromHand == 2) continue;
                ++fromHand;
            }
            ++taken;
            seatHolds += hand.n[r] > 0;
        }
        low[seatHolds >= 2 ? kFutureBestLowRanks : kFutureLesserLow] += w;
    });
}
