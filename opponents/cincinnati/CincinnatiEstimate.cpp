/*
 * Turns hole cards and turned board cards into chances of winning the halves of a pot, plus a
 * bonus for draws. Both estimators find the best hand, reduce it to a class from 0 to 8, and use a
 * ladder to place it within that class. CommunityClassShare combines class and place with the
 * count table into the high chance. The split or low half is then worked out separately, and the
 * draw bonus comes last because it depends on the made class. Nothing is kept between calls.
 */
#include "opponents/cincinnati/CincinnatiEstimate.h"

#include <algorithm>
#include <initializer_list>

#include "opponents/cincinnati/CincinnatiAnalysis.h"

// How often four hole cards with a board of each class make a best hand of each class (row 1 the
// four-card hands alone, row 2 the five-card hands): the counts the estimate's ladders divide.
const std::int32_t kCommunityHandCounts[28][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {183040, 82368, 2808, 2496, 0, 0, 0, 13, 0},  // 1
    {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40},  // 2
    {6927850, 9440300, 2264724, 605440, 347670, 84505, 125646, 9030, 635},  // 3
    {5139693, 7201377, 1764378, 471680, 294795, 448630, 97887, 7035, 4625},  // 4
    {0, 9730740, 5127408, 2196480, 76200, 76620, 666432, 88920, 600},  // 5
    {3313035, 7019298, 3035190, 557920, 776882, 104629, 224928, 10508, 806},  // 6
    {4272752, 9198360, 4031572, 740544, 895947, 667997, 300960, 14060, 6028},  // 7
    {3727647, 8668296, 4163940, 770224, 894668, 4046239, 338976, 15836, 44906},  // 8
    {0, 10865085, 11980944, 2825496, 605715, 200412, 2181168, 154768, 1548},  // 9
    {0, 10325898, 11654398, 2783844, 562535, 948541, 2165130, 153630, 9284},  // 10
    {0, 0, 0, 6461620, 50600, 76620, 3528096, 900016, 600},  // 11
    {2192904, 7420752, 5533256, 746592, 2064736, 188600, 513216, 18144, 1480},  // 12
    {2262026, 7762458, 5896275, 795520, 2357601, 768966, 561302, 19845, 6907},  // 13
    {2502170, 8686596, 6671935, 901152, 2564034, 1533431, 646786, 22869, 15207},  // 14
    {2027956, 7435944, 6105122, 819844, 2365928, 4435488, 657270, 23239, 62549},  // 15
    {723654, 2957310, 2865330, 389652, 745392, 10697016, 523368, 18507, 148611},  // 16
    {0, 4797324, 10184758, 1506708, 1136090, 195007, 2296770, 118040, 1623},  // 17
    {0, 3828767, 8166060, 1235500, 723273, 607019, 1877150, 96475, 5056},  // 18
    {0, 4807468, 10460125, 1460277, 1040290, 731944, 2384844, 122552, 7140},  // 19
    {0, 4855070, 10668894, 1645604, 1257032, 1436817, 2561436, 131660, 14767},  // 20
    {0, 3532896, 8252252, 1268136, 831466, 3546745, 2251302, 115732, 48631},  // 21
    {0, 0, 11700648, 0, 371412, 119250, 5324792, 189280, 1398},  // 22
    {0, 0, 12033304, 0, 338561, 618656, 5675762, 201760, 6217},  // 23
    {0, 0, 5691290, 0, 185350, 548078, 2808368, 99840, 6914},  // 24
    {0, 0, 0, 5577516, 243684, 91686, 6567827, 1138809, 1078},  // 25
    {0, 0, 0, 8395958, 352342, 539178, 10319382, 1789563, 7377},  // 26
    {0, 0, 0, 0, 0, 0, 0, 2529340, 200},  // 27
};

namespace {

constexpr int kA = 14;
constexpr int kK = 13;
constexpr int kQ = 12;
constexpr int kJ = 11;
constexpr int kT = 10;

// Reciprocals the straight and draw terms multiply by, as the doubles the tables were made with.
constexpr double kPer194580 = 5.139274334463974e-06;
// 249900, 230300 and 211876 are the ways to choose four cards from 51, 50 and 49.
constexpr double kPer211876 = 4.71974173573222e-06;
constexpr double kPer230300 = 4.342162396873643e-06;
constexpr double kPer249900 = 4.001600640256103e-06;
// 16215 is the ways to choose three of 47 cards, 1035 two of 46 and 45 one of 45: the Cincinnati
// board cards still to come at t = 1, 2 and 3.
constexpr double kPer16215 = 6.167129201356769e-05;
constexpr double kPer1035 = 0.000966183574879227;
constexpr double kPer45 = 0.022222222222222223;
// 17296 is three of 48 cards, 1081 two of 47 and 46 one of 46, used for the cards a Criss Cross
// line still lacks.
constexpr double kPer17296 = 5.781683626271971e-05;
constexpr double kPer1081 = 0.0009250693802035153;
constexpr double kPer46 = 0.021739130434782608;

struct Step {
    int rank;
    double value;
};

// "ladder x: A a, K b, ..., other z": the value of the first listed rank that x equals.
double Ladder(CardRank x, std::initializer_list<Step> steps, double other) {
    for (const Step& s : steps) {
        // The match is exact, not a lower bound, so a rank missing from the list gets the final
        // value even if it is higher than those listed.
        if (x.Value() == s.rank) return s.value;
    }
    return other;
}

bool Above(CardRank a, CardRank b) { return a.IsGreater(b); }
bool Same(CardRank a, CardRank b) { return a.Equals(b); }
double Rank(CardRank r) { return r.Value(); }

HandValue HighValue(const CardSet& cards) {
    HandValue v;
    // An empty board or hand part has nothing to evaluate, so it becomes a high card without a
    // rank, which the ladders can still compare.
    if (cards.IsEmpty()) {
        v.Set(kCategoryHighCard, kRankNone);
        return v;
    }
    return cards.EvaluateHand(v, true, true, true, true, false, false, false);
}

HandValue LowValue(const CardSet& cards) {
    CardSet five;
    cards.ChooseBestFive(five, false, true, true, false);
    HandValue v;
    return five.EvaluateHand(v, false, true, true, false, false, false, false);
}

// A hand with a full Criss Cross line has seven cards, so the best five are picked before they are
// evaluated.
HandValue BestHigh(const CardSet& cards) {
    CardSet five;
    cards.ChooseBestFive(five, true, true, true, true);
    return HighValue(five);
}

double StraightLadder(CardRank r) {
    // A five-high straight, the lowest there is, takes the final 0.05.
    return Ladder(r,
                  {{kA, 0.95}, {kK, 0.85}, {kQ, 0.75}, {kJ, 0.65}, {kT, 0.55}, {9, 0.45}, {8, 0.35}, {7, 0.25}, {6, 0.15}},
                  0.05);
}

// The flush ladders give 1.0, 0.7 and 0.4 to three neighbouring ranks from their starting rank
// down, and 0.2 to the rest.
double LA(CardRank h) { return Ladder(h, {{kA, 1.0}, {kK, 0.7}, {kQ, 0.4}}, 0.2); }
double LK(CardRank h) { return Ladder(h, {{kK, 1.0}, {kQ, 0.7}, {kJ, 0.4}}, 0.2); }
double LQ(CardRank h) { return Ladder(h, {{kQ, 1.0}, {kJ, 0.7}, {kT, 0.4}}, 0.2); }
double LJ(CardRank h) { return Ladder(h, {{kJ, 1.0}, {kT, 0.7}, {9, 0.4}}, 0.2); }
double L9(CardRank h) { return Ladder(h, {{9, 1.0}, {8, 0.7}, {7, 0.4}}, 0.2); }

// A flush's hole part H against the board's flush cards X: the first of H's rank and kickers
// (up to `tests` of them) that beats X's picks the ladder LA, LK, LQ, LJ in turn; when none does,
// the ladder after the last test.
double FlushAgainst(HandValue H, HandValue X, int tests) {
    using LadderOf = double (*)(CardRank);
    static const LadderOf kLadders[5] = {LA, LK, LQ, LJ, L9};
    const CardRank h[4] = {H.GetRank(), H.GetKicker1(), H.GetKicker2(), H.GetKicker3()};
    const CardRank x[4] = {X.GetRank(), X.GetKicker1(), X.GetKicker2(), X.GetKicker3()};
    for (int i = 0; i < tests; ++i) {
        // The position of the first winning card picks the ladder, but the ladder is read with the
        // top hole card. K 9 in the hole against A 5 on the board fails the first test and wins
        // the second, so LK gives the king 1.0.
        if (h[i].IsGreater(x[i])) return kLadders[i](H.GetRank());
    }
    // The index equals the number of tests, so there may be at most four, one fewer than the
    // ladders.
    return kLadders[tests](H.GetRank());
}

// Which branches of the ladders a game has: a Criss Cross line has at most three cards, so no
// board of two pair or four of a kind, and its three-of-a-kind board ladder ends at once.
struct LadderRules {
    bool crissCross;
};

// Ranks a hand without a pair by its highest card that the board does not share. At t = 1 an ace
// on the board under a best hand of ace and queen leaves the queen to decide, for 0.7.
double HighCardPosition(HandValue B, HandValue D, std::int32_t t) {
    if (t == 0) return Ladder(B.GetRank(), {{kA, 0.9}, {kK, 0.7}, {kQ, 0.6}, {kJ, 0.4}}, 0.1);
    if (t == 1) {
        if (Same(B.GetRank(), D.GetRank()))
            return Ladder(B.GetKicker1(), {{kK, 0.9}, {kQ, 0.7}, {kJ, 0.6}, {kT, 0.4}}, 0.1);
        return Ladder(B.GetRank(), {{kA, 0.9}, {kK, 0.7}, {kQ, 0.4}}, 0.2);
    }
    if (Same(B.GetRank(), D.GetRank())) {
        if (Same(B.GetKicker1(), D.GetKicker1()))
            return Ladder(B.GetKicker2(), {{kQ, 0.9}, {kJ, 0.5}, {kT, 0.2}}, 0.05);
        return Ladder(B.GetKicker1(), {{kK, 0.9}, {kQ, 0.6}, {kJ, 0.4}, {kT, 0.2}}, 0.05);
    }
    return Ladder(B.GetRank(), {{kA, 0.9}, {kK, 0.6}, {kQ, 0.3}}, 0.1);
}

// With a pair on the board opponents share that pair, so the first kicker that differs from the
// board's decides. Otherwise the pair is placed by its rank against the board's top card.
double PairPosition(HandValue B, HandValue D, std::int32_t t) {
    if (D.GetCategory() == kCategoryPair) {
        if (Same(B.GetKicker1(), D.GetKicker1())) {
            if (Same(B.GetKicker2(), D.GetKicker2()))
                return Ladder(B.GetKicker3(), {{kQ, 0.9}, {kJ, 0.7}, {kT, 0.6}, {9, 0.4}}, 0.1);
            return Ladder(B.GetKicker2(), {{kK, 0.9}, {kQ, 0.7}, {kJ, 0.6}, {kT, 0.4}}, 0.1);
        }
        return Ladder(B.GetKicker1(), {{kA, 0.9}, {kK, 0.7}, {kQ, 0.6}, {kJ, 0.4}}, 0.1);
    }
    // With no board the ranks spread evenly, from 1/26 for twos to 25/26 for aces.
    if (t == 0) return (2.0 * Rank(B.GetRank()) - 3.0) / 26.0;
    if (Above(B.GetRank(), D.GetRank()))
        return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.9}, {kQ, 0.85}, {kJ, 0.8}}, 0.75);
    // Pairing the board's top card is worth 0.5 and a lower pair 0.2.
    return Same(B.GetRank(), D.GetRank()) ? 0.5 : 0.2;
}

double TwoPairPosition(HandValue B, HandValue D, std::int32_t t, const LadderRules& rules) {
    // With two pair on the board, the hand is judged by a better upper pair first, then a better
    // lower pair, then the kicker.
    if (!rules.crissCross && D.GetCategory() == kCategoryTwoPair) {
        if (Above(B.GetRank(), D.GetRank()))
            return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.85}, {kQ, 0.75}, {kJ, 0.65}}, 0.55);
        if (Above(B.GetKicker1(), D.GetKicker1()))
            return Ladder(B.GetRank(), {{kK, 0.95}, {kQ, 0.85}, {kJ, 0.75}, {kT, 0.65}}, 0.55);
        return Ladder(B.GetKicker2(), {{kA, 0.5}}, 0.2);
    }
    if (D.GetCategory() == kCategoryPair) {
        // The board's pair is the hand's upper pair here, so the seat's own contribution is the
        // lower pair, measured against the board's next card.
        if (Same(B.GetRank(), D.GetRank())) {
            if (Above(B.GetKicker1(), D.GetKicker1()))
                return Ladder(B.GetRank(), {{kK, 0.95}, {kQ, 0.85}, {kJ, 0.75}}, 0.65);
            return Same(B.GetKicker1(), D.GetKicker1()) ? 0.5 : 0.25;
        }
        // Now the board's pair is the lower one, and the seat's own upper pair is measured against
        // the board's next card.
        if (Same(B.GetKicker1(), D.GetRank())) {
            if (Above(B.GetRank(), D.GetKicker1()))
                return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.85}, {kQ, 0.75}, {kJ, 0.65}}, 0.55);
            if (Same(B.GetRank(), D.GetKicker1()))
                return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.8}, {kQ, 0.65}, {kJ, 0.5}}, 0.35);
            return 0.35;
        }
        // Neither pair is the board's, so the seat holds two pairs that both beat it.
        return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.9}, {kQ, 0.85}, {kJ, 0.8}}, 0.75);
    }
    if (t == 0) return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.85}, {kQ, 0.75}, {kJ, 0.5}}, 0.2);
    if (Above(B.GetRank(), D.GetRank()))
        return Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.8}, {kQ, 0.7}, {kJ, 0.6}}, 0.35);
    return 0.2;
}

double ThreesPosition(HandValue B, HandValue D, const LadderRules& rules) {
    if (D.GetCategory() == kCategoryThreeOfAKind) {
        // The three of a kind lies on the board for everyone, which leaves the kickers to decide.
        // The Criss Cross branch has no board kicker to beat, as the line's three cards are used
        // up.
        if (rules.crissCross || Above(B.GetKicker1(), D.GetKicker1()))
            return Ladder(B.GetKicker1(), {{kA, 0.95}, {kK, 0.7}}, 0.6);
        return Above(B.GetKicker2(), D.GetKicker2()) ? 0.5 : 0.35;
    }
    if (D.GetCategory() == kCategoryPair) {
        // The hand's three of a kind must include the board's pair, since threes of another rank
        // would make a full house with it. The kickers decide again.
        if (Above(B.GetKicker1(), D.GetKicker1())) return Ladder(B.GetKicker1(), {{kA, 0.95}, {kK, 0.75}}, 0.65);
        return Above(B.GetKicker2(), D.GetKicker2()) ? 0.5 : 0.35;
    }
    return (2.0 * Rank(B.GetRank()) - 3.0) / 26.0;
}

// Compares the seat's threes with what the board shows: its threes, its two pairs or its pair. A
// higher rank than the board's own scores best, and sharing the board's rank passes the decision
// to the pair.
double FullHousePosition(HandValue B, HandValue D, const LadderRules& rules) {
    const HandCategory d = D.GetCategory();
    if (d == kCategoryThreeOfAKind) {
        if (Above(B.GetRank(), D.GetRank())) return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.95}}, 0.9);
        if (Above(B.GetKicker1(), D.GetKicker1())) return Ladder(B.GetKicker1(), {{kA, 0.8}, {kK, 0.7}}, 0.5);
        return 0.2;
    }
    if (!rules.crissCross && d == kCategoryTwoPair) {
        if (Above(B.GetRank(), D.GetRank())) return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.95}}, 0.9);
        if (Same(B.GetRank(), D.GetRank())) return Above(B.GetKicker1(), D.GetKicker1()) ? 0.8 : 0.5;
        return 0.2;
    }
    if (d == kCategoryPair) {
        if (Above(B.GetRank(), D.GetRank())) {
            // Threes above the board's pair are also measured against its side card, because an
            // opponent could make larger threes with that card.
            if (Above(B.GetRank(), D.GetKicker1()))
                return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.95}, {kQ, 0.9}}, 0.85);
            return Same(B.GetRank(), D.GetKicker1()) ? 0.8 : 0.75;
        }
        if (Same(B.GetRank(), D.GetRank())) {
            if (Above(B.GetKicker1(), D.GetKicker1())) return 0.65;
            return Same(B.GetKicker1(), D.GetKicker1()) ? 0.5 : 0.35;
        }
        return 0.25;
    }
    // Runs from 0 for twos to 1 for aces.
    return (Rank(B.GetRank()) - 2.0) / 12.0;
}

double FoursPosition(HandValue B, HandValue D, const LadderRules& rules) {
    const HandCategory d = D.GetCategory();
    if (!rules.crissCross && d == kCategoryFourOfAKind) {
        if (Above(B.GetRank(), D.GetRank())) return 1.0;
        // The four of a kind is on the board, so just the fifth card counts. With four aces there
        // the best possible kicker is a king, otherwise it is an ace.
        if (D.GetRank().Value() == kA) return Ladder(B.GetKicker1(), {{kK, 0.98}, {kQ, 0.3}}, 0.1);
        return Ladder(B.GetKicker1(), {{kA, 0.98}, {kK, 0.3}}, 0.1);
    }
    if (d == kCategoryThreeOfAKind) {
        if (Above(B.GetRank(), D.GetRank())) return 1.0;
        // The same rank as the board's threes means the seat holds the fourth card, and four of a
        // higher rank are the main hand ahead of it.
        return Same(B.GetRank(), D.GetRank()) ? 0.99 : 0.05;
    }
    if (!rules.crissCross && d == kCategoryTwoPair) {
        if (Above(B.GetRank(), D.GetRank())) return 1.0;
        if (Same(B.GetRank(), D.GetRank())) return 0.95;
        // The rank is below the board's upper pair here, so the remaining tests place it against
        // the lower pair.
        if (Above(B.GetRank(), D.GetKicker1())) return 0.6;
        return Same(B.GetRank(), D.GetKicker1()) ? 0.3 : 0.02;
    }
    if (d == kCategoryPair) {
        if (Above(B.GetRank(), D.GetRank()))
            return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.95}, {kQ, 0.9}, {kJ, 0.85}}, 0.8);
        if (Same(B.GetRank(), D.GetRank())) return Ladder(B.GetRank(), {{kA, 1.0}, {kK, 0.9}, {kQ, 0.8}}, 0.7);
        return 0.2;
    }
    return (Rank(B.GetRank()) - 2.0) / 12.0;
}

// The position of every class but straights and flushes, whose ladders differ by game.
double CommonPosition(std::int16_t madeClass, HandValue B, HandValue D, std::int32_t t, const LadderRules& rules) {
    switch (madeClass) {
        case 0:
            return HighCardPosition(B, D, t);
        case 1:
            return PairPosition(B, D, t);
        case 2:
            return TwoPairPosition(B, D, t, rules);
        case 3:
            return ThreesPosition(B, D, rules);
        case 6:
            return FullHousePosition(B, D, rules);
        case 7:
            return FoursPosition(B, D, rules);
        default:
            // Callers handle classes 4, 5 and 8 themselves, and for class -1 the share comes out
            // as 0 whatever the position is.
            return -0.02;
    }
}

// Suit values of the split: the high order ace 13 ... two 1, the low order ace 13, two 12 ...
// king 1.
int HighOrder(Card c) { return c.GetRankIndex().Value() + 1; }
int LowOrder(Card c) {
    // Rank index 12 is the ace and gives 13, index 0 is the two and gives 12, and index 11 is the
    // king and gives 1.
    const int i = c.GetRankIndex().Value();
    return i == 12 ? 13 : 12 - i;
}

// The split half of one suit and side: the hole card's value in the side's order, raised by
// each board card of the suit that beats it; 0 without a hole card of the suit.
int SplitValue(const CardSet& hole, const CardSet& board, CardSuit suit, int (*order)(Card)) {
    int best = 0;
    for (int i = 0; i < hole.GetCount(); ++i) {
        if (hole[i].GetSuit() == suit) best = std::max(best, order(hole[i]));
    }
    if (best == 0) return 0;
    int v = best;
    for (int i = 0; i < board.GetCount(); ++i) {
        // Compared with the hole card's own value and not with the raised v, so each board card
        // counts once. A queen is 11 in the high order; with the ace and king of its suit on the
        // board it reaches 13, and no unseen card can beat it.
        if (board[i].GetSuit() == suit && order(board[i]) > best) ++v;
    }
    return v;
}

double ChanceOf(const std::int32_t counts[3]) {
    const double total = static_cast<double>(counts[0]) + counts[1] + counts[2];
    // Slot 2 counts in full and slot 1 by half: counts of 1, 2 and 5 give (5 + 1) / 8 = 0.75. An
    // empty table gives 0.
    return total > 0 ? (counts[2] + counts[1] / 2.0) / total : 0.0;
}

bool IsMadeNineLow(HandValue w) {
    // No pair and a top card of nine or lower.
    return w.GetCategory() == kCategoryHighCard && w.GetRank().Value() <= 9;
}

// The share of the completions whose low tops at 5-9, each top weighted.
double LowDrawShare(const std::int16_t counts[10], const double weights[5]) {
    double sum = 0;
    // The total covers the ten slots, while just the first five add value. Ten completions in slot
    // 0 and ten in slot 9 therefore give half of the first weight.
    for (int i = 0; i < 10; ++i) sum += counts[i];
    if (sum <= 0) return 0.0;
    double v = 0;
    for (int i = 0; i < 5; ++i) v += weights[i] * counts[i] / sum;
    return v;
}

}  // namespace

// Maps the evaluator's category codes to the columns of the count table. A code without a column
// gives -1, which CommunityClassShare turns into 0.
std::int16_t MadeHandClassOf(HandCategory category) {
    switch (category.Value()) {
        case 0x10:
            return 0;
        case 0x20:
            return 1;
        case 0x40:
            return 2;
        case 0x50:
            return 3;
        case 0x60:
            return 4;
        case 0x90:
            return 5;
        case 0xA0:
            return 6;
        case 0xB0:
            return 7;
        case 0xC0:
            return 8;
        default:
            return -1;
    }
}

// The share of counted hands below this one: the classes beneath it in full, plus the given part
// of its own class. For board class 1, a pair at position 0.5 gives (183040 + 41184) / 270725,
// about 0.828.
double CommunityClassShare(std::int16_t boardClass, std::int16_t madeClass, double position) {
    // Row 0 is an empty filler, so valid board classes begin at 1. Rejecting the rest here also
    // keeps the table index in range.
    if (boardClass < 1 || boardClass > 27 || madeClass < 0 || madeClass > 8) return 0.0;
    const std::int32_t* row = kCommunityHandCounts[boardClass];
    std::int64_t total = 0;
    std::int64_t below = 0;
    for (int c = 0; c < 9; ++c) {
        total += row[c];
        if (c < madeClass) below += row[c];
    }
    if (total == 0) return 0.0;
    const std::int64_t within = static_cast<std::int64_t>(row[madeClass] * position);
    return static_cast<double>(below + within) / static_cast<double>(total);
}

CincinnatiEstimate EstimateCincinnatiCards(const CardSet& hole, const CardSet& board, std::int32_t t,
                                           const SplitCard& split) {
    // Splits the best five into cards from the hole and from the board, and keeps the unused board
    // cards too, since the flush ladders compare these parts. The sums further down add to the
    // result's fields, so they have to start at 0.
    CincinnatiEstimate out;
    CardSet all;
    hole.Combine(board, all);
    CardSet best;
    all.ChooseBestFive(best, true, true, true, true);
    CardSet holePart;
    best.Without(board, holePart);
    CardSet boardPart;
    best.Without(holePart, boardPart);
    CardSet leftover;
    board.Without(boardPart, leftover);

    const HandValue B = HighValue(best);
    const HandValue D = HighValue(board);
    const HandValue H = HighValue(holePart);
    const HandValue P = HighValue(boardPart);
    const HandValue U = HighValue(leftover);
    const std::int16_t madeClass = MadeHandClassOf(B.GetCategory());
    const std::int16_t boardClass = ClassifyCommunityCards(board);

    std::int32_t straightWays = 0;
    std::int16_t longestSuit = 0;
    // At t = 4 no card is to come, so the counts stay 0 and no draw is credited.
    if (t < 4) CountCincinnatiStraights(all, straightWays, longestSuit);
    std::int32_t boardWays = 0;
    std::int16_t boardLongestSuit = 0;
    CountCincinnatiStraights(board, boardWays, boardLongestSuit);

    const LadderRules rules{false};
    double R = -0.02;
    if (madeClass == 4 || madeClass == 8) {
        const double k = t <= 1 ? kPer194580 : (t == 2 ? kPer211876 : (t == 3 ? kPer230300 : kPer249900));
        // Straights and straight flushes share this ladder, and the straight ways found on the
        // board alone lower the position.
        R = StraightLadder(B.GetRank()) * (1.0 - boardWays * k);
    } else if (madeClass == 5) {
        // The more cards of one suit the board shows, the more of its cards the hole cards are
        // tested against, before the lowest ladder is used.
        if (boardLongestSuit == 4) {
            R = FlushAgainst(H, P, 4);
        } else if (boardLongestSuit == 3) {
            R = FlushAgainst(H, P, 3);
        } else if (boardLongestSuit == 2 && (boardClass == 14 || boardClass == 20 || boardClass == 24)) {
            // For these board classes a hole card must beat both the board cards in the best hand
            // and those left out of it.
            if (Above(H.GetRank(), P.GetRank()) && Above(H.GetRank(), U.GetRank())) {
                R = LA(H.GetRank());
            } else if (Above(H.GetKicker1(), P.GetKicker1()) && Above(H.GetKicker1(), U.GetKicker1())) {
                R = LK(H.GetRank());
            } else {
                R = LQ(H.GetRank());
            }
        } else if (boardLongestSuit == 2) {
            R = FlushAgainst(H, P, 2);
        } else {
            // With at most one board card of the suit, the flush uses the four hole cards, so its
            // own top rank is enough.
            R = Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.7}, {kQ, 0.4}}, 0.1);
        }
    } else {
        R = CommonPosition(madeClass, B, D, t, rules);
    }
    out.highChance = CommunityClassShare(boardClass, madeClass, R);

    // The split half, suit by suit.
    const bool turned = split.number <= t;
    int sureCount = 0;
    const CardSuit kOrder[4] = {kSuitSpades, kSuitHearts, kSuitDiamonds, kSuitClubs};
    // The 52 cards less four in the hole and t on the board.
    const double unseen = 48.0 - t;
    for (CardSuit suit : kOrder) {
        // Once the split card is turned, one suit and one side remain, and the result is set
        // directly. Until then the eight combinations of suit and side are added up.
        if (turned && suit != split.suit) continue;
        if (!(turned && !split.high)) {
            const int v = SplitValue(hole, board, suit, HighOrder);
            if (v > 0) {
                double q = 1.0;
                // The chance that four unseen cards, taken one after another, include none of the
                // 13 - v that win. At t = 2 and v = 12 the product is 45/46 * 44/45 * 43/44 *
                // 42/43 = 42/46, about 0.913. With v = 13 it is exactly 1.
                for (int j = 48; j >= 45; --j) q *= (j - t + v - 13.0) / (j - t);
                if (!turned) {
                    if (v == 13) ++sureCount;
                    // Eight combinations of suit and side at one eighth each. The ace tops both
                    // orders, so holding all four aces makes the sum 1.0.
                    out.splitChance += 0.125 * q;
                } else {
                    out.splitChance = q;
                }
            }
        }
        if (!(turned && split.high)) {
            const int v = SplitValue(hole, board, suit, LowOrder);
            if (v > 0) {
                const double first = (unseen + v - 13.0) / unseen;
                // The low side repeats its first factor instead of removing the drawn cards: at t
                // = 2 and v = 12 it gives (45/46)^4, about 0.916.
                const double q = first * first * first * first;
                if (!turned) {
                    if (v == 13) ++sureCount;
                    out.splitChance += 0.125 * q;
                } else {
                    out.splitChance = q;
                }
            }
        }
    }

    // The draw bonus.
    out.drawChance = 0.125 * sureCount;
    if (madeClass >= 0 && madeClass < 4) {
        if (t == 0) {
            out.drawChance += straightWays * kPer194580;
        } else if (t == 1) {
            // Takes off the straight ways the board offers to everyone. The difference can fall
            // below 0, and then it adds nothing.
            const double x = straightWays * kPer16215 - boardWays * kPer249900;
            if (x > 0) out.drawChance += x;
        } else if (t == 2 && boardClass < 4) {
            const double x = straightWays * kPer1035;
            if (x > 0) out.drawChance += x;
        } else if (t == 3 && boardClass < 7) {
            const double x = straightWays * kPer45;
            if (x > 0) out.drawChance += x;
        }
        if (t == 0) {
            if (longestSuit == 4) out.drawChance += 0.574992207295982;
            if (longestSuit == 3) out.drawChance += 0.09994603761948814;
        } else if (t == 1) {
            if (longestSuit == 4) out.drawChance += 0.4909343200740056;
        } else if (t == 2) {
            if (boardClass < 4 && longestSuit == 4) out.drawChance += 0.3652173913043478;
            // Exactly half the value given for the lower board classes.
            if (boardClass == 4 && longestSuit == 4) out.drawChance += 0.1826086956521739;
        } else if (t == 3 && longestSuit == 4) {
            // Equals 9/45: four cards of a suit leave nine of it among the 45 unseen cards.
            if (boardClass < 7) out.drawChance += 0.2;
            if (boardClass == 7) out.drawChance += 0.14;
        }
    }
    return out;
}

CrissCrossEstimate EstimateCrissCrossCards(const CardSet& hole, const CardSet& line0, const CardSet& line1,
                                           std::int32_t t) {
    // Each line is joined with the hole cards and evaluated on its own, and the better high of the
    // two is then placed against the stronger line. The draw bonus is added to the result's field,
    // which has to start at 0.
    CrissCrossEstimate out;
    CardSet set1;
    hole.Combine(line1, set1);
    CardSet set0;
    hole.Combine(line0, set0);

    const HandValue L1 = HighValue(line1);
    const HandValue L0 = HighValue(line0);
    const HandValue B1 = BestHigh(set1);
    const HandValue B0 = BestHigh(set0);
    const HandValue B = B1.IsGreater(B0) ? B1 : B0;
    const HandValue D = L1.IsGreater(L0) ? L1 : L0;
    const HandValue W1 = LowValue(set1);
    const HandValue W0 = LowValue(set0);
    const HandValue H = HighValue(hole);

    std::int32_t ways1 = 0;
    std::int32_t ways0 = 0;
    std::int16_t suit1 = 0;
    std::int16_t suit0 = 0;
    // With all five cards turned nothing is left to draw, so these counts stay 0.
    if (t < 5) {
        CountCrissCrossStraights(set1, ways1, suit1);
        CountCrissCrossStraights(set0, ways0, suit0);
    }
    const std::int16_t longestSuit = std::max(suit1, suit0);
    std::int32_t lineWays1 = 0;
    std::int32_t lineWays0 = 0;
    std::int16_t lineSuit1 = 0;
    std::int16_t lineSuit0 = 0;
    CountCrissCrossStraights(line1, lineWays1, lineSuit1);
    CountCrissCrossStraights(line0, lineWays0, lineSuit0);
    const std::int16_t boardLongestSuit = std::max(lineSuit1, lineSuit0);
    const std::int16_t lineClass1 = ClassifyCrissCrossCards(line1);
    const std::int16_t lineClass0 = ClassifyCrissCrossCards(line0);
    const std::int16_t madeClass = MadeHandClassOf(B.GetCategory());

    // Which line carries the high; both when they make the same category and rank, until the
    // better low takes its line.
    const auto sameRank = [](HandValue a, HandValue b) {
        return a.GetCategory() == b.GetCategory() && a.GetRank() == b.GetRank();
    };
    if (B1.IsGreater(B0)) {
        out.highOnLine1 = 1;
        out.highOnLine0 = sameRank(B0, B1) ? 1 : 0;
    } else {
        out.highOnLine0 = 1;
        out.highOnLine1 = sameRank(B1, B0) ? 1 : 0;
    }
    // Whichever branch runs, exactly one of the two flags is left set, and the declaration relies
    // on that to pick its line.
    if (W1.IsLess(W0)) {
        if (out.highOnLine1) out.highOnLine0 = 0;
    } else {
        if (out.highOnLine0) out.highOnLine1 = 0;
    }

    const LadderRules rules{true};
    double R = -0.02;
    if (madeClass == 4 || madeClass == 8) {
        const double m = std::max(lineWays0, lineWays1);
        double reduction = 1.0;
        if (t == 1) {
            reduction = 1.0 - lineWays0 * kPer249900;
        } else if (t == 2) {
            reduction = 1.0 - m * kPer249900;
        } else if (t == 3) {
            reduction = lineWays0 * kPer230300 > lineWays1 * kPer249900 ? 1.0 - lineWays0 * kPer230300
                                                                        : 1.0 - lineWays1 * kPer249900;
        } else if (t == 4) {
            reduction = 1.0 - m * kPer230300;
        } else if (t >= 5) {
            reduction = 1.0 - m * kPer211876;
        }
        R = StraightLadder(B.GetRank()) * reduction;
    } else if (madeClass == 5) {
        bool useLine1 = lineSuit0 < lineSuit1;
        if (!useLine1) {
            useLine1 = Above(L1.GetRank(), L0.GetRank()) ||
                       (Same(L1.GetRank(), L0.GetRank()) && Above(L1.GetKicker1(), L0.GetKicker1())) ||
                       (boardLongestSuit == 3 && Same(L1.GetRank(), L0.GetRank()) &&
                        Same(L1.GetKicker1(), L0.GetKicker1()) && Above(L1.GetKicker2(), L0.GetKicker2()));
        }
        const HandValue Lx = useLine1 ? L1 : L0;
        if (boardLongestSuit == 3 || boardLongestSuit == 2) {
            // H is the value of the four hole cards together here, not just of those in the best
            // hand as in Cincinnati. The number of tests equals the length of the line's suit.
            R = FlushAgainst(H, Lx, boardLongestSuit);
        } else {
            R = Ladder(B.GetRank(), {{kA, 0.95}, {kK, 0.7}, {kQ, 0.4}}, 0.1);
        }
    } else {
        R = CommonPosition(madeClass, B, D, t, rules);
    }
    const double share0 = CommunityClassShare(lineClass0, madeClass, R);
    if (t == 0 || t == 1 || t == 3) {
        out.highChance = share0;
    } else {
        out.highChance = std::min(share0, CommunityClassShare(lineClass1, madeClass, R));
    }

    // The low chances against every opponent holding on each line.
    if (t == 1) {
        // Slots 0 to 2 belong to the first line passed and 3 to 5 to the second. If the count adds
        // nothing to these seeds, ChanceOf gives 0.
        std::int32_t c[6] = {1, 0, 0, 1, 0, 0};
        CountCrissCrossLowMatchups(hole, W0, W0, line0, line1, c);
        out.lowChanceLine0 = ChanceOf(c);
    } else if (t >= 2) {
        std::int32_t first[6] = {1, 0, 0, 1, 0, 0};
        std::int32_t second[6] = {1, 0, 0, 1, 0, 0};
        // Runs the matchup twice with the lines swapped, so each line is counted once as the first
        // and once as the second.
        CountCrissCrossLowMatchups(hole, W0, W1, line0, line1, first);
        CountCrissCrossLowMatchups(hole, W1, W0, line1, line0, second);
        out.lowChanceLine0 = std::min(ChanceOf(first), ChanceOf(second + 3));
        out.lowChanceLine1 = std::min(ChanceOf(first + 3), ChanceOf(second));
    }
    out.lowChance = std::max(out.lowChanceLine0, out.lowChanceLine1);

    // The draw bonus while cards are to come; a made nine-low or better takes none at all.
    if (t >= 5) return out;
    static const double kW1[5] = {1, 0.9980132151060097, 0.9890852576709899, 0.9653192864707257, 0.9169071229146323};
    static const double kW2[5] = {1, 0.9941560969367467, 0.9706006134041177, 0.9150892748759648, 0.8166384521502332};
    std::int16_t low1[10];
    std::int16_t low0[10];
    CountCrissCrossLowCompletions(set1, low1);
    CountCrissCrossLowCompletions(set0, low0);
    double bonus = 0;
    if (t == 0) {
        // Both lines are still empty, so either set holds just the hole cards and one count is
        // enough. Four cards cannot be a made low, which is why the test is absent here.
        bonus = LowDrawShare(low0, kW1);
    } else if (t == 1) {
        if (IsMadeNineLow(W0)) return out;
        bonus = 0.65 * LowDrawShare(low1, kW1) + 0.35 * LowDrawShare(low0, kW2);
    } else {
        if (IsMadeNineLow(W1) || IsMadeNineLow(W0)) return out;
        const double v0 = LowDrawShare(low0, kW2);
        const double v1 = LowDrawShare(low1, kW2);
        bonus = t == 2 ? 0.65 * v0 + 0.35 * v1 : (t == 3 ? 0.35 * v0 + 0.65 * v1 : std::max(v0, v1));
    }
    out.drawChance += bonus;
    // A straight or better, or a hand without a class, gets no straight or flush bonus.
    if (madeClass < 0 || madeClass >= 4) return out;

    // At most one line's value is added, not the sum of both.
    const auto addBetter = [&](double a, double b) {
        if (b > a) {
            out.drawChance += b;
        } else if (a > 0) {
            out.drawChance += a;
        }
    };
    if (t == 0) {
        out.drawChance += ways0 * kPer17296;
    } else if (t == 1) {
        out.drawChance += std::max(ways0 * kPer1081 - lineWays0 * kPer249900, ways1 * kPer17296);
    } else if (t == 2) {
        addBetter(ways0 * kPer1081 - lineWays0 * kPer249900, ways1 * kPer1081 - lineWays1 * kPer249900);
    } else if (lineClass0 < 4 && lineClass1 < 4) {
        if (t == 3) addBetter(ways0 * kPer46, ways1 * kPer1081 - lineWays1 * kPer249900);
        if (t == 4) addBetter(ways0 * kPer46, ways1 * kPer46);
    }
    if (t == 0) {
        if (longestSuit == 4) out.drawChance += 0.6637530485240939;
        if (longestSuit == 3) out.drawChance += 0.07284921369102684;
    } else if (t <= 2) {
        if (longestSuit == 4) out.drawChance += 0.3538390379278446;
    } else if (longestSuit == 4) {
        if (lineClass0 < 4 && lineClass1 < 4) {
            // Equals 9/46, nine cards of the suit still to be had from 46. When exactly one line
            // has class 4 and the other is lower, half of it is added below, and in the remaining
            // cases nothing.
            out.drawChance += 0.1956521739130435;
        } else if ((lineClass0 == 4 && lineClass1 < 4) || (lineClass1 == 4 && lineClass0 < 4)) {
            out.drawChance += 0.09782608695652174;
        }
    }
    return out;
}
