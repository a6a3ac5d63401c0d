// The Omaha and Omaha Hi-Lo steps: first-round points from the starting-hand facts, the street
// counts, and the win chances that blend the showdown counts with the board's futures.
#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/community/CommunityDecider.h"
#include "opponents/community/CommunityDecisions.h"
#include "opponents/community/OmahaFutures.h"

namespace community {

namespace {

// Filled by position with four integers of one type, so a swapped order at a call would still
// compile.
struct StartBonuses {
    std::int32_t divisor, pair, suit, high;
};

// Points of the high hand, floored at 0.
std::int32_t HighPoints(const std::int16_t f[kOmahaStartFacts], const StartBonuses& b) {
    // A divisor of 0 switches the straight points off instead of dividing by zero.
    std::int32_t points = b.divisor != 0 ? f[kStartStraightFlops] / b.divisor : 0;
    // Ranks run up to 14 for the ace, and a value below 2 matches no branch and adds nothing.
    const std::int32_t p1 = f[kStartTopPair], p2 = f[kStartSecondPair];
    if (p1 == 14) points += b.pair + 9;
    else if (p1 == 13) points += b.pair + 7;
    else if (p1 == 12) points += b.pair + 3;
    else if (p1 >= 9 && p1 <= 11) points += b.pair + 1;
    else if (p1 >= 2) points += b.pair;
    if (p2 == 13) points += b.pair + 7;
    else if (p2 == 12) points += b.pair + 3;
    else if (p2 >= 9 && p2 <= 11) points += b.pair + 1;
    else if (p2 >= 2 && p2 <= 8) points += b.pair;
    const std::int32_t e = f[kStartPairExtra];
    // The penalty grows with the square: 1 extra costs 5 points, 2 cost 20.
    if (e > 0) points -= 5 * e * e;
    // Both suits are scored alike, and a top of 0 adds nothing. With a suit bonus of 4, tops of 14
    // and 9 give 13 + 5 = 18.
    for (const std::int32_t top : {f[kStartFirstSuitTop], f[kStartSecondSuitTop]}) {
        if (top == 14) points += b.suit + 9;
        else if (top == 13) points += b.suit + 7;
        else if (top == 12) points += b.suit + 3;
        else if (top != 0) points += b.suit + 1;
    }
    const std::int32_t x = f[kStartSuitedExtra];
    if (x > 0) points -= x * x;
    if (f[kStartTopRank] == 14) points += b.high + 4;
    else if (f[kStartTopRank] == 13) points += b.high + 2;
    // The two ranks add up: top 14 with second 13 gives (high + 4) + (high + 2).
    if (f[kStartSecondRank] == 13) points += b.high + 2;
    else if (f[kStartSecondRank] == 12) points += b.high;
    // The penalties above can outweigh the bonuses. Callers derive a level and a trial count from
    // the result, so it must not go negative.
    return points < 0 ? 0 : points;
}

// The bonus b can count three times. Two low ranks with lowest 1 and second lowest 2 give (b + 3)
// + (b + 8) + (b + 8) = 3b + 19. Values without a branch add nothing, and nothing is subtracted,
// so no floor is needed here.
std::int32_t LowPoints(const std::int16_t f[kOmahaHiLoStartFacts], std::int32_t b) {
    std::int32_t points = 0;
    if (f[kStartLowRanks] == 2) points += b + 3;
    else if (f[kStartLowRanks] == 3) points += b + 6;
    if (f[kStartLowest] == 1) points += b + 8;
    else if (f[kStartLowest] == 2) points += b + 4;
    else if (f[kStartLowest] == 3) points += b;
    if (f[kStartSecondLowest] == 2) points += b + 8;
    else if (f[kStartSecondLowest] == 3) points += b + 4;
    else if (f[kStartSecondLowest] == 4) points += b;
    return points;
}

// The first-round analysis of both Omaha games: the bluff offset, then the plan from the level.
void AnalyseFirstRound(const Decider& d, std::int32_t level, std::int32_t trials) {
    CommunitySeatMemory& m = d.M();
    const bool hiLo = d.game == CommunityGame::kOmahaHiLo;
    // Each successful trial lifts the level by one. A trial count of zero or less skips the loop
    // and leaves the level as passed in.
    for (std::int32_t i = 0; i < trials; ++i) {
        const std::int16_t chance = hiLo ? d.Strategy().GetOmahaHiLoTrialChance() : d.Strategy().GetOmahaTrialChance();
        if (Random(100) < chance) ++level;
    }
    // The plan stays in the seat's memory, which is why later decisions of the round can act
    // without a new analysis.
    m.plan = OmahaPlanForLevel(level);
}

// One hand category over the futures: any is the share in which it is possible, while best and
// lesser are the seat's shares within those futures only.
struct BoardShares {
    double any, best, lesser;
};

// a = 1 - (not possible) / N; best and lesser of the three holding counts.
BoardShares SharesOf(const std::int32_t* c, double n) {
    // Relies on four adjacent counts in the order not possible, best, lesser, not held. With {60,
    // 10, 10, 20} and n = 100, held is 40, any is 0.4, and best and lesser are 0.25 each.
    const double held = static_cast<double>(c[1]) + c[2] + c[3];
    return {1 - Ratio(c[0], n), Ratio(c[1], held), Ratio(c[2], held)};
}

// Each opponent's factor on the showdown product: loose players by the counts alone, the others
// weighed by their betting. Counts the betting opponents in n.
template <class Apply>
void ForEachOpponent(const Decider& d, std::int32_t playersDealt, std::int32_t& n, Apply apply) {
    // The clamp keeps the divisor between 2 and 8, so a stray player count cannot divide by zero.
    const double t = d.LooseThreshold() / std::clamp<std::int32_t>(playersDealt, 2, 8);
    for (std::int32_t o = 0; o < kCommunitySeats; ++o) {
        if (!d.IsOtherActive(o)) continue;
        const double e = d.UncontestedRate(o, playersDealt);
        // A high personal factor or a high uncontested rate puts the opponent over the threshold.
        // Such a player gets full weight and stays out of n.
        if (d.M().opponentFactor[o] * e > t) {
            apply(1.0);
        } else {
            // n is only added to, so callers must start it at 0. They use it afterwards to scale
            // the board's discounts and its weight.
            ++n;
            apply(d.BettingWeight(o));
        }
    }
}

// Bounds the value from below only.
double Floor(double v) { return v < 0 ? 0 : v; }

}  // namespace

// Walks the categories from quads down to straights, each taking its share of what the stronger
// ones left, and gives the remainder to the showdown product. The weights sum to 1: with no quads
// and any of 0.2, 0.5 and 0.5 they are 0.2, 0.4, 0.2 and 0.2 for the product. The discount for
// non-best hands goes out through k because the Hi-Lo estimate applies it to the low as well.
double OmahaBoardValue(const std::int32_t high[15], double product, double cut, double nonNut, std::int32_t betting,
                       double& k) {
    // The four full-house counts split all futures between them, so their sum serves as the total
    // for every category.
    const double n = static_cast<double>(high[kFutureNoFullHouse]) + high[kFutureBestFullHouse] +
                     high[kFutureLesserFullHouse] + high[kFutureFullHouseNotHeld];
    const double aQ = 1 - Ratio(high[kFutureNoQuadsOrTrips], n);
    const double sQ = Ratio(high[kFutureSeatQuads], static_cast<double>(high[kFutureSeatQuads]) + high[kFutureBoardTrips]);
    BoardShares fh = SharesOf(high + kFutureNoFullHouse, n);
    BoardShares fl = SharesOf(high + kFutureNoFlush, n);
    BoardShares st = SharesOf(high + kFutureNoStraight, n);
    // The + 1 keeps the division valid when nobody is betting. A weight of 0.6 with two betting
    // opponents gives 0.2.
    k = nonNut / (betting + 1);
    // Only a category possible in nearly all futures is trimmed. With cut 0.2 and one betting
    // opponent, 0.9 becomes 0.8, while 0.7 stays. This must come before the remainders below,
    // which use the trimmed values.
    for (BoardShares* s : {&fh, &fl, &st})
        if (s->any > 1 - cut) s->any -= cut / (betting + 1);
    const double q = 1 - aQ;
    const double z2 = (1 - fh.any) * q;
    const double z3 = (1 - fl.any) * z2;
    return aQ * sQ + fh.any * q * (fh.best + k * fh.lesser) + fl.any * z2 * (fl.best + k * fl.lesser) +
           st.any * z3 * (st.best + k * st.lesser) + (1 - st.any) * z3 * product;
}

// Fills the counts that the win-chance estimates read without recounting, so it has to run for the
// street before they do. The last argument of the matchup count selects high (true) or low
// (false).
void CountOmahaStreet(const Decider& d, std::int32_t) {
    CommunitySeatMemory& m = d.M();
    const CardSet hole = d.Hole();
    const CardSet board = d.Board();
    CountOmahaMatchups(hole, board, m.beats[0], m.ties[0], m.loses[0], true);
    if (d.game == CommunityGame::kOmahaHiLo) {
        CountOmahaMatchups(hole, board, m.beats[1], m.ties[1], m.loses[1], false);
        // The low counts come first and the high ones start at kOmahaLowFutures; the Hi-Lo
        // estimate uses the same offset.
        CountOmahaHiLoFutures(hole, board, m.boardCounts, m.boardCounts + kOmahaLowFutures);
    } else {
        CountOmahaHighFutures(hole, board, m.boardCounts);
    }
}


std::int32_t ScoreOmahaStart() {
    Decider* d = community::Current();
    if (!d) return 0;
    std::int16_t facts[kOmahaStartFacts];
    AnalyseOmahaStart(d->Hole(), facts);
    const SeatStrategy s = d->Strategy();
    const std::int32_t divisor = s.GetOmahaStraightDivisor();
    const std::int32_t pair = s.GetOmahaPairBonus();
    const std::int32_t suit = s.GetOmahaSuitBonus();
    const std::int32_t high = s.GetOmahaHighCardBonus();
    return community::HighPoints(facts, {divisor, pair, suit, high});
}

std::int32_t ScoreOmahaHiLoStart() {
    Decider* d = community::Current();
    if (!d) return 0;
    std::int16_t facts[kOmahaHiLoStartFacts];
    AnalyseOmahaHiLoStart(d->Hole(), facts);
    const SeatStrategy s = d->Strategy();
    const std::int32_t divisor = s.GetOmahaHiLoStraightDivisor();
    const std::int32_t pair = s.GetOmahaHiLoPairBonus();
    const std::int32_t suit = s.GetOmahaHiLoSuitBonus();
    const std::int32_t high = s.GetOmahaHiLoHighCardBonus();
    // HighPoints reads the Hi-Lo facts with the Omaha indices, so both analyses must store the
    // high facts in the same places.
    const std::int32_t highPoints = community::HighPoints(facts, {divisor, pair, suit, high});
    return community::LowPoints(facts, s.GetOmahaHiLoLowBonus()) + 2 * highPoints;
}

BetAction OmahaPreflopDecision(std::int32_t, std::int32_t playersIn) {
    Decider* d = community::Current();
    if (!d) return ACTION_CHECK;
    // Any value but 0, such as the deal's -1, means this round is not analysed yet. Setting 0
    // makes the seat's further decisions in the round reuse the plan.
    if (d->M().lastBoardCount != 0) {
        community::DrawFirstRoundBluffOffset(*d);
        d->M().lastBoardCount = 0;
        const std::int32_t points = ScoreOmahaStart();
        // More players in means fewer trials. With 42 points and 5 players the level starts at 8
        // and gets 47 trials.
        community::AnalyseFirstRound(*d, points / 5, points - playersIn + 10);
    }
    return community::FirstRoundAction(*d);
}

BetAction OmahaHiLoPreflopDecision(std::int32_t, std::int32_t playersIn) {
    Decider* d = community::Current();
    if (!d) return ACTION_CHECK;
    if (d->M().lastBoardCount != 0) {
        community::DrawFirstRoundBluffOffset(*d);
        d->M().lastBoardCount = 0;
        const std::int32_t t = ScoreOmahaHiLoStart();
        // The total holds low points plus twice the high points, so both divisors are three times
        // Omaha's 5 and 1. A total of 90 with 4 players gives level 6 and 36 trials.
        community::AnalyseFirstRound(*d, t / 15, t / 3 - playersIn + 10);
    }
    return community::FirstRoundAction(*d);
}

BetAction OmahaLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    Decider* d = community::Current();
    if (!d) return ACTION_CHECK;
    return community::LaterDecision(*d, boardCards, playersDealt, playersIn);
}

// The decider carries the game, so the shared path needs no separate argument for Hi-Lo.
BetAction OmahaHiLoLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return OmahaLaterDecision(boardCards, playersDealt, playersIn);
}

double EstimateOmahaWinChance(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t) {
    Decider* d = community::Current();
    if (!d) return 0;
    const CommunitySeatMemory& m = d->M();
    // A tie counts a quarter: beats 600, ties 100 and loses 300 give 0.625. A larger share lowers
    // the product below, so beats count against the seat here.
    const double share = community::Ratio(m.beats[0] + m.ties[0] / 4.0, m.beats[0] + m.ties[0] + m.loses[0]);
    double p = 1;
    std::int32_t n = 0;
    // Each opponent multiplies p by (1 - l) six times. At full weight, a share of 0.1 leaves
    // 0.9^6, about 0.53, after one opponent and 0.28 after two. The pass also completes n, which
    // the board value needs.
    community::ForEachOpponent(*d, playersDealt, n, [&](double x) {
        const double l = x * share;
        for (int i = 0; i < 6; ++i) p = community::Floor(p * (1 - l));
    });
    const SeatStrategy s = d->Strategy();
    const double cut = s.GetOmahaBoardThreatCut() / 100.0;
    const double nonNut = s.GetOmahaNonNutWeight() / 100.0;
    double k;
    const double b = community::OmahaBoardValue(m.boardCounts, p, cut, nonNut, n, k);
    // The board's weight grows with betting opponents and shrinks as cards come: at 10 percent
    // with n = 2 it is 0.5 on the flop and 0.3 on the river.
    const double g = s.GetOmahaBoardWeight() / 100.0 * (n - boardCards + 6);
    return community::Floor((g * b + (1 - g) * p) * m.handFactor);
}

double EstimateOmahaHiLoWinChance(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t) {
    Decider* d = community::Current();
    if (!d) return 0;
    const CommunitySeatMemory& m = d->M();
    const double highShare = community::Ratio(m.beats[0] + m.ties[0] / 4.0, m.beats[0] + m.ties[0] + m.loses[0]);
    // Unlike the high share, ties add nothing on top and only enlarge the total: 200, 100 and 700
    // give 0.2.
    const double lowShare = community::Ratio(m.beats[1], m.beats[1] + m.ties[1] + m.loses[1]);
    double ph = 1, pl = 1;
    std::int32_t n = 0;
    // High and low are multiplied in one pass so that n counts each betting opponent once.
    community::ForEachOpponent(*d, playersDealt, n, [&](double x) {
        for (int i = 0; i < 6; ++i) {
            ph = community::Floor(ph * (1 - x * highShare));
            pl = community::Floor(pl * (1 - x * lowShare));
        }
    });
    const SeatStrategy s = d->Strategy();
    const double cut = s.GetOmahaHiLoBoardThreatCut() / 100.0;
    const double nonNut = s.GetOmahaHiLoNonNutWeight() / 100.0;
    const std::int32_t* low = m.boardCounts;
    double k;
    // Also sets k, so it must precede the low terms that use it.
    const double bh = community::OmahaBoardValue(low + kOmahaLowFutures, ph, cut, nonNut, n, k);
    const std::int32_t* high = low + kOmahaLowFutures;
    const double total = static_cast<double>(high[kFutureNoFullHouse]) + high[kFutureBestFullHouse] +
                         high[kFutureLesserFullHouse] + high[kFutureFullHouseNotHeld];
    // Share of futures in which a low is possible, measured against the total taken from the high
    // counts.
    const double aLo = 1 - community::Ratio(low[kFutureNoLow], total);
    const double held = static_cast<double>(low[kFutureBestLowRanks]) + low[kFutureLesserLow] + low[kFutureLowNotHeld];
    const double bestLo = community::Ratio(low[kFutureBestLowRanks], held);
    const double lesserLo = community::Ratio(low[kFutureLesserLow], held);
    // Without a low the high takes the whole pot, otherwise each side is worth half. With aLo 0.6,
    // bh 0.5 and a low part of 0.4 this is 0.2 + 0.27 = 0.47.
    const double b = bh * (1 - aLo) + 0.5 * aLo * (bh + k * lesserLo + bestLo);
    if (m.loses[1] + m.beats[1] == 0) pl = b + k * lesserLo + bestLo;
    // The same pot split for the showdown products: ph 0.6, pl 0.2 and aLo 0.5 give 0.3 + 0.2 =
    // 0.5.
    const double pp = ph * (1 - aLo) + 0.5 * aLo * (ph + pl);
    const double g = s.GetOmahaHiLoBoardWeight() / 100.0 * (n - boardCards + 6);
    return community::Floor((g * b + (1 - g) * pp) * m.handFactor);
}

}  // namespace community
