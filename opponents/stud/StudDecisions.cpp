/*
 * Chooses the current seat's bet in the seven-card games without a split pot, with the seat's
 * memory entry as shared state. DecideStudAction runs AnalyseStreet when the stored street differs
 * from cardsDealt, which fills the counts, factors and win chance the rest depends on. The stored
 * plan then picks the path: a lock plays strongly, a reassessment weighs pot odds and may choose a
 * new plan, and a level plan goes through LevelPlanAction. EstimateStudWinChance and
 * ChooseStudPlan build their own StudTurn on the same entry, so they need the analysis first.
 */
#include "opponents/stud/StudDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/analysis/StudEnumeration.h"
#include "opponents/stud/StudTurn.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

bool IsBaseball(const StudTurn& turn) { return turn.Board().GetWildRule() == 1; }

CardSet SeatCards(const StudTurn& turn) {
    return IsBaseball(turn) ? turn.Own().GetAllCardsThreesNinesWild() : turn.Own().GetHandCards();
}

CardSet UpCardsOf(const StudTurn& turn, const PlayerSeat& seat) {
    return IsBaseball(turn) ? seat.GetUpCardsThreesNinesWild() : seat.GetUpCards();
}

// The deck less what the seat sees: its own cards and every other dealt seat's up cards. In
// Baseball the threes and nines are eight wild cards.
CardMask UnseenCards(const StudTurn& turn, const CardSet& seatCards) {
    // The deck takes its wild form before anything is removed: four suits of two ranks leave,
    // eight wild cards enter. SeatCards and UpCardsOf use the same form in Baseball; with natural
    // threes in the mask, a wild card already seen would still be counted as unseen.
    CardMask unseen = FullDeckMask();
    if (IsBaseball(turn)) {
        for (std::uint8_t suit : {0x10, 0x20, 0x30, 0x40}) {
            unseen.Remove(Card::Compose(kRankIndexThree, CardSuit(suit)));
            unseen.Remove(Card::Compose(kRankIndexNine, CardSuit(suit)));
            unseen.Add(kWildCard);
            unseen.Add(kWildCard);
        }
    }
    unseen.RemoveSet(seatCards);
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (s != turn.Number() && turn.IsDealtIn(s)) unseen.RemoveSet(UpCardsOf(turn, *turn.Seat(s)));
    return unseen;
}

double Share(std::int32_t part, std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int32_t total = a + b + c;
    return total > 0 ? static_cast<double>(part) / total : 0;
}

void AnalyseStreet(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersDealt,
                   std::int32_t playersIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const bool baseball = IsBaseball(turn);

    const std::int32_t r = turn.LiveHandRaises();
    const std::int32_t v = st.GetStudBluffSpread();
    // Separate statements fix the order of the draws, which C++ leaves open inside one expression.
    // Each raise by a live opponent lowers the offset by scare: draws of 12 and 5, scare 3 and two
    // raises give 12 - 6 - 5 = 1.
    const std::int32_t up1 = Random(v);
    const std::int32_t deterrence = st.GetStudRaiseDeterrence();
    const std::int32_t scare = Random(deterrence + 1);
    const std::int32_t up2 = Random(v);
    m.bluffOffset = static_cast<std::int16_t>(up1 - scare * r - up2);

    const CardSet cards = SeatCards(turn);
    const CardMask unseen = UnseenCards(turn, cards);
    CountSevenStudCompletions(cards, unseen, m.completions);

    const std::int32_t hidden = cardsDealt >= 7 ? 3 : 2;
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        if (s == turn.Number()) {
            // For its own seat the counts tell how well the up cards hide the hand: the hole cards
            // go back into the pool and only the up cards stay fixed. If 800 of 1000 such hands
            // lose to the real one, cut is 80 and hiddenStrength becomes 1 on a draw below 80.
            const CardSet up = UpCardsOf(turn, turn.Own());
            CardMask pool = unseen;
            pool.AddSet(cards);
            pool.RemoveSet(up);
            CountStudMatchups(cards, pool, up, hidden, m.beats[s], m.ties[s], m.loses[s]);
            const std::int32_t cut =
                static_cast<std::int32_t>(100 * Share(m.loses[s], m.beats[s], m.ties[s], m.loses[s]));
            m.hiddenStrength = Random(100) < cut ? 1 : 0;
            m.upcardThreat = baseball ? BaseballUpcardThreat(up, cardsDealt) : PlainUpcardThreat(up, cardsDealt);
        } else if (turn.IsLiveOpponent(s)) {
            CountStudMatchups(cards, unseen, UpCardsOf(turn, *turn.Seat(s)), hidden, m.beats[s], m.ties[s],
                              m.loses[s]);
        }
    }
    m.streetMarker = static_cast<std::int16_t>(cardsDealt);
    m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
    // Must come before the win estimate, which multiplies by streetFactor and reads opponentNoise.
    // Later streets of the hand reuse both.
    if (cardsDealt == 3) turn.DrawHandFactors(60, 21, 4);
    m.winChance = EstimateStudWinChance(cardsDealt, playersDealt);
    m.plan = STUD_PLAN_REASSESS;

    if (cardsDealt >= 5) {
        // Ties count against a near lock: 988 losing and 12 tying hands of 1000 give 0.988, below
        // 0.99. One opponent under the limit is enough to refuse it.
        const double nearLock = baseball ? 0.995 : 0.99;
        bool all = true;
        for (std::int32_t s = 0; s < kStudSeats; ++s)
            if (turn.IsLiveOpponent(s) && Share(m.loses[s], m.beats[s], m.ties[s], m.loses[s]) < nearLock) all = false;
        if (all) m.plan = STUD_PLAN_NEAR_LOCK;
    }
    if (cardsDealt == 7) {
        // With seven cards dealt a tie is acceptable: this asks only that no possible opposing
        // hand wins, and it replaces a near lock.
        if (turn.Unbeaten()) m.plan = STUD_PLAN_LOCK;
    }
}

// The default step: a bluff folds facing a bet; the plan may be reassessed; check or call.
BetAction DefaultAction(const StudTurn& turn) {
    return turn.DefaultAction(turn.Strategy().GetStudReassessChance());
}

BetAction LevelPlanAction(const StudTurn& turn, std::int32_t cardsDealt) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const std::int32_t level = StudPlanLevel(m.plan);
    const bool baseball = IsBaseball(turn);
    if (cardsDealt == 3 && !turn.IsHome() && Random(st.GetStudFirstRoundRaiseGate()) != 0) return DefaultAction(turn);
    std::int32_t t = st.GetStudRaiseChance(static_cast<std::int16_t>(level));
    if (cardsDealt == 7 && turn.CanCheck())
        t = t + (100 - t) / 2;
    else if (baseball && cardsDealt < 5 && !turn.CanCheck())
        t = t / 2;
    const std::int32_t spread = Random(10);
    // The up cards' threat narrows the draw and so makes the plan's move likelier: threat 10 and
    // spread 4 leave Random(60), which falls below t = 30 more often than Random(100).
    if (Random(100 - m.upcardThreat * spread) >= t) return DefaultAction(turn);
    if (IsStudBluffPlan(m.plan) && !turn.CanCheck() && !turn.CanRaise()) return ACTION_FOLD;

    // Kept because StudDropPlan may change the plan, and the last test must know whether this was
    // a bluff and whether it survived.
    const std::int16_t bluffPlan = m.plan;
    turn.SetBetSizeClass(static_cast<std::int16_t>(level));
    StudDropPlan(m, level, st.GetStudRaiseDropChance(), st.GetStudReassessChance());
    if (turn.CanCheck()) return ACTION_BET;
    if (turn.CanRaise()) {
        bool street;
        if (baseball)
            street = Random(3) != 0;
        else if (cardsDealt >= 6)
            street = Random(4) != 0;
        else if (cardsDealt == 5)
            street = Random(3) != 0;
        else if (cardsDealt == 4)
            street = Random(2) != 0;
        else
            street = Random(5) < 2;
        if (street) return ACTION_RAISE;
    }
    // A bluff of level 1 or 2 that neither bet nor raised and kept its plan gives up. A level 3
    // bluff, or one whose plan was just dropped or set to reassess, calls.
    if (level < 3 && IsStudBluffPlan(bluffPlan) && m.plan == bluffPlan) return ACTION_FOLD;
    return ACTION_CALL;
}

BetAction PlanOrCheck(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    if (!ChooseStudPlan(cardsDealt, playersIn)) return ACTION_CHECK;
    return LevelPlanAction(turn, cardsDealt);
}

// The pot-odds noise: a spread drawn by street, lowered by the street's fixed draws.
std::int32_t PotOddsNoise(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn,
                          std::int32_t bringIn) {
    const std::int32_t noise = turn.Strategy().GetStudPotOddsNoise();
    const bool baseball = IsBaseball(turn);
    std::int32_t k;
    if (cardsDealt == 3 && !turn.IsHome() && turn.AmountToCall() == bringIn)
        k = 0;
    else if (cardsDealt == 3)
        k = noise / (Random(5) + 1);
    else if (cardsDealt == 4)
        k = noise / (Random(2) + 1);
    else
        k = noise * (playersIn - 1);
    std::int32_t n = Random(k);
    n -= Random(k);
    n += Random(k);
    // The cap keeps the arguments below from turning negative: with l = 10 the smallest are 10 -
    // 10 and, at seven cards, 17 - 7 - 10, both 0.
    const std::int32_t l = std::min(noise, 10);
    if (baseball) {
        if (cardsDealt == 3)
            n -= Random(22 - l);
        else if (cardsDealt == 4)
            n -= Random(15 - l);
        else
            n -= Random(10 - l);
    } else if (cardsDealt == 3) {
        n -= Random(20 - l);
        n -= Random(17 - l);
        n -= Random(10 - l);
    } else if (cardsDealt == 4) {
        n -= Random(18 - l);
        n -= Random(16 - l);
        n -= Random(10 - l);
    } else if (cardsDealt == 5) {
        n -= Random(10 - l);
        n -= RandomDiv(10 - l, 3);
        n -= RandomDiv(10 - l, 3);
    } else if (cardsDealt == 6) {
        n -= RandomDiv(10 - l, 3);
    }
    if (baseball)
        for (int i = 0; i < 3; ++i) n -= Random(17 - cardsDealt - l);
    // The floor keeps the limit in ReassessAction above zero: 1 + 0.05 * -19 = 0.05.
    return std::max(n, -19);
}

BetAction ReassessAction(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn,
                         std::int32_t bringIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    if (!turn.MustCall()) return turn.CanCheck() ? PlanOrCheck(turn, cardsDealt, playersIn) : ACTION_CALL;
    // The expected return for each chip called. A win chance of 0.25, a pot of 60 and 10 to call
    // give 1.5: noise 4 sets the limit at 1.2 and the seat stays in, while noise 12 sets it at 1.6
    // and leads towards a fold.
    const double x = m.winChance * turn.Pot() / turn.AmountToCall();
    const std::int32_t noise = PotOddsNoise(turn, cardsDealt, playersIn, bringIn);
    if (1 + 0.05 * noise < x) {
        if (ChooseStudPlan(cardsDealt, playersIn)) return LevelPlanAction(turn, cardsDealt);
        if (Random(100) < turn.Strategy().GetStudCallOnlyChance()) m.plan = STUD_PLAN_CALL;
        return ACTION_CALL;
    }
    // Poor odds are mostly overlooked on the street stored in potMatchStreet. The draw is
    // Random(7) at three cards but Random(3) at seven, so a fold gets likelier later.
    if (m.potMatchStreet == cardsDealt && Random(10 - cardsDealt) != 0) {
        m.plan = STUD_PLAN_CALL;
        return ACTION_CALL;
    }
    return ACTION_FOLD;
}

}  // namespace

double EstimateStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    const StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const bool baseball = IsBaseball(turn);
    const double threshold = st.GetStudLooseThreshold() / std::max(playersDealt, 1);
    const double* prior = StudCategoryPrior(baseball ? StudPriorRows::kBaseball : StudPriorRows::kPlain, cardsDealt);
    const HandValue best = StudHighValue(SeatCards(turn));
    const double h = baseball ? 0 : StudRankFactor(best.GetRank());
    double q;
    if (baseball) {
        double n = 0;
        for (std::int16_t c : m.completions) n += c;
        q = best.GetCategory().IsGreater(kCategoryThreeOfAKind) || n <= 0
                ? 0
                : (m.completions[kCountStraightFlush] * (1 - prior[0]) + m.completions[kCountFiveOfAKind]) / n;
    } else {
        q = StudDrawingValue(m.completions, prior, h, best.GetCategory());
    }
    const double scale = baseball ? 0.25 : 1;
    double p = 1;
    for (std::int32_t o = 0; o < kStudSeats; ++o) {
        if (!turn.IsLiveOpponent(o)) continue;
        const double e = turn.EstimateUncontested(o, playersDealt, OpponentFamily::kStud);
        const std::int32_t total = m.beats[o] + m.ties[o] + m.loses[o];
        // Tied hands weigh a quarter: 200 beating and 40 tying hands of 1000 give (200 + 10) /
        // 1000 = 0.21.
        const double l = total > 0 ? (m.beats[o] + m.ties[o] / 4.0) / total : 0;
        if (m.opponentNoise[o] * e > threshold) {
            p *= 1 + q - l;
        } else {
            // At or below the threshold the opponent's calls and raises scale the share: with q
            // 0.05, l 0.21 and x 1.5 the factor is 1 + 0.05 - 0.315 = 0.735, against 0.84
            // unscaled.
            const double x = StudBettingWeight(turn, o, st.GetStudEarlierCallWeight(), st.GetStudRoundCallWeight(),
                                               st.GetStudEarlierRaiseWeight(), st.GetStudRoundRaiseWeight(), scale);
            p *= 1 + q - x * l;
        }
        // Clamped inside the loop, since two negative factors would multiply into a positive
        // chance.
        if (p < 0) p = 0;
    }
    return p * m.streetFactor;
}

std::int32_t ChooseStudPlan(std::int32_t cardsDealt, std::int32_t playersIn) {
    static constexpr StudPlanGetters kGetters{&SeatStrategy::GetStudBluffFactor, &SeatStrategy::GetStudRaiseMargin,
                                              &SeatStrategy::GetStudFairShareNoise, true};
    return ChooseStudLevelPlan(kGetters, cardsDealt, playersIn);
}

BetAction DecideStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                           std::int32_t bringIn) {
    const StudTurn turn;
    if (!turn.Valid()) return ACTION_CALL;
    StudSeatMemoryEntry& m = turn.Memory();
    if (m.streetMarker != cardsDealt) {
        AnalyseStreet(turn, cardsDealt, playersDealt, playersIn);
    } else if (playersIn != m.playersInAtAnalysis && m.plan != STUD_PLAN_LOCK && m.plan != STUD_PLAN_NEAR_LOCK &&
               m.plan != STUD_PLAN_CALL) {
        // A plan made for another number of players is thrown away, but a lock, near lock or call
        // plan stays. In the branch below only the win chance is renewed, because the betting it
        // reads may have moved on.
        m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
        m.winChance = EstimateStudWinChance(cardsDealt, playersDealt);
        m.plan = STUD_PLAN_REASSESS;
    } else {
        m.winChance = EstimateStudWinChance(cardsDealt, playersDealt);
    }

    switch (m.plan) {
        case STUD_PLAN_LOCK:
            return turn.LockAction();
        case STUD_PLAN_NEAR_LOCK: {
            turn.SetBetSizeClass(3);
            if (turn.CanCheck()) return turn.LockBetOrCheck(5);
            if (!turn.CanRaise()) return ACTION_CALL;
            const std::int16_t drop = turn.Strategy().GetStudRaiseDropChance();
            const bool first = Random(100) < drop;
            const bool second = Random(100) < drop;
            // Both draws must hit before the plan steps down, so a drop chance of 30 works out at
            // about 9 in 100.
            if (first && second) m.plan = STUD_PLAN_RAISE_3;
            return ACTION_RAISE;
        }
        case STUD_PLAN_REASSESS:
            return ReassessAction(turn, cardsDealt, playersIn, bringIn);
        default:
            if (StudPlanLevel(m.plan) > 0) return LevelPlanAction(turn, cardsDealt);
            return DefaultAction(turn);
    }
}
