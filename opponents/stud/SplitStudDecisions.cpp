/*
 * Plays the current seat's betting turns in the split-pot stud games selected by the board's split
 * rule, and also finds the high spade and decides on matching the pot. DecideSplitStudAction
 * analyses each street once, storing matchup counts in nine cells per opponent, one for each
 * pairing of results on the two halves. EstimateSplitStudWinChance turns the cells into chances
 * for the whole pot and for each half; it stores the two half chances, which the plan choice and
 * the pot-odds test read, so it must run before them. The stored plan then picks the action.
 * FindHighSpadeInPlay must set the high spade before a street is analysed under kHighChicago.
 */
#include "opponents/stud/SplitStudDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/analysis/StudEnumeration.h"
#include "opponents/stud/StudTurn.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

enum class SplitGame { kHiLo, kBitch, kMurder, kHighChicago };

// Any rule value other than 2, 3 or 4 plays as kHiLo.
SplitGame GameOf(const StudTurn& turn) {
    switch (turn.Board().GetSplitRule()) {
        case 2:
            return SplitGame::kBitch;
        case 3:
            return SplitGame::kMurder;
        case 4:
            return SplitGame::kHighChicago;
        default:
            return SplitGame::kHiLo;
    }
}

// The wild reading here must agree with the pool in AnalyseStreet, which swaps the same queen for
// the wild card.
CardSet SeatCards(const StudTurn& turn, SplitGame game) {
    return game == SplitGame::kMurder ? turn.Own().GetHandCardsQueenOfSpadesWild() : turn.Own().GetHandCards();
}

// Fills out with nine counts, index h + 3 s, where 0 is a lost half, 1 a tied one and 2 a won one.
// Only kHighChicago uses down, and only kBitch looks at self.
void CountSplit(SplitGame game, bool self, const CardSet& cards, const CardMask& pool, const CardSet& down,
                const CardSet& up, std::int32_t hidden, std::int32_t out[9]) {
    switch (game) {
        case SplitGame::kHiLo:
            CountStudHiLoMatchups(cards, pool, up, hidden, out);
            break;
        case SplitGame::kBitch:
            // The seat judges its own up cards on the low, as the game always has.
            if (self)
                CountStudHiLoMatchups(cards, pool, up, hidden, out);
            else
                CountQueenOfSpadesMatchups(cards, pool, up, hidden, out);
            break;
        case SplitGame::kMurder:
            CountHighSpadeMatchups(cards, pool, up, hidden, out);
            break;
        case SplitGame::kHighChicago:
            CountHoleSpadeMatchups(cards, pool, down, up, hidden, out);
            break;
    }
}

bool AllZero(const std::int32_t counts[9], std::initializer_list<int> cells) {
    for (int c : cells)
        if (counts[c] != 0) return false;
    return true;
}

// Cells c(s, h) in storage order (h + 3 s).
constexpr int kC00 = MatchupCell(0, 0), kC01 = MatchupCell(1, 0), kC02 = MatchupCell(2, 0), kC10 = MatchupCell(0, 1),
              kC11 = MatchupCell(1, 1), kC12 = MatchupCell(2, 1), kC20 = MatchupCell(0, 2), kC21 = MatchupCell(1, 2),
              kC22 = MatchupCell(2, 2);

// Counts come first, then the estimate that reads them, then the plan, which starts at reassess
// and may be replaced by stronger cases.
void AnalyseStreet(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersDealt,
                   std::int32_t playersIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const SplitGame game = GameOf(turn);

    // Cleared on each street and set only under kMurder; LevelPlanAction then checks instead of
    // betting and calls instead of raising.
    m.opponentShowsSpadeAce = 0;
    std::int32_t r = 0;
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        if (!turn.IsLiveOpponent(s)) continue;
        r += turn.HandRaises(s);
        if (game == SplitGame::kMurder && HoldsCard(turn.Seat(s)->GetUpCards(), kAceOfSpades))
            m.opponentShowsSpadeAce = 1;
    }
    const std::int32_t v = st.GetSplitStudBluffSpread();
    const std::int32_t up1 = Random(v / 2);
    const std::int32_t deterrence = st.GetSplitStudRaiseDeterrence();
    const std::int32_t scare = Random(deterrence + 1);
    const std::int32_t up2 = Random(v / 2);
    // Both spread draws come from half the setting, and each opponent raise costs scare points:
    // draws 8 and 1 with scare 2 and three raises give 8 - 6 - 1 = 1.
    m.bluffOffset = static_cast<std::int16_t>(up1 - scare * r - up2);

    const CardSet cards = SeatCards(turn, game);
    CardMask unseen = FullDeckMask();
    if (game == SplitGame::kMurder) {
        // The swap must come before the seat's own cards are removed, because under kMurder those
        // cards carry the wild card in place of the queen.
        unseen.Remove(kQueenOfSpades);
        unseen.Add(kWildCard);
    }
    unseen.RemoveSet(cards);
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (s != turn.Number() && turn.IsDealtIn(s)) unseen.RemoveSet(turn.Seat(s)->GetUpCards());

    CountSevenStudCompletions(cards, unseen, m.completions);
    if (game == SplitGame::kHiLo) CountStudLowCompletions(cards, unseen, m.lowCompletions);

    const std::int32_t hidden = cardsDealt >= 7 ? 3 : 2;
    const CardSet down = turn.Own().GetDownCards();
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        std::int32_t* counts = m.splitCounts[s];
        if (s == turn.Number()) {
            const CardSet up = turn.Own().GetUpCards();
            // For its own row the seat looks at itself from outside: its down cards go back into
            // the pool, so only its up cards count as known.
            CardMask pool = unseen;
            pool.AddSet(cards);
            pool.RemoveSet(up);
            CountSplit(game, true, cards, pool, down, up, hidden, counts);
            std::int32_t all = 0;
            for (int i = 0; i < 9; ++i) all += counts[i];
            // These cells are the outcomes where the real hand wins the high half against what its
            // own board could hold. With 30 of 120 there, cut is 25 and hiddenStrength is set one
            // time in four.
            const std::int32_t lower = counts[kC02] + counts[kC12] + counts[kC22];
            const std::int32_t cut = all > 0 ? static_cast<std::int32_t>(100.0 * lower / all) : 0;
            m.hiddenStrength = Random(100) < cut ? 1 : 0;
            // The two spade games halve the plain threat, so a threat of 7 becomes 3. A shown ace
            // of spades sets 10, which always passes the Random(10) test in ChooseSplitStudPlan.
            std::int16_t threat;
            if (game == SplitGame::kHiLo) {
                threat = HiLoUpcardThreat(up, cardsDealt);
            } else {
                threat = PlainUpcardThreat(up, cardsDealt);
                if (game == SplitGame::kMurder) {
                    threat = static_cast<std::int16_t>(threat / 2);
                    if (HoldsCard(up, kAceOfSpades)) threat = 10;
                } else if (game == SplitGame::kHighChicago) {
                    threat = static_cast<std::int16_t>(threat / 2);
                }
            }
            m.upcardThreat = threat;
        } else if (turn.IsLiveOpponent(s)) {
            CountSplit(game, false, cards, unseen, down, turn.Seat(s)->GetUpCards(), hidden, counts);
        }
    }
    m.streetMarker = static_cast<std::int16_t>(cardsDealt);
    m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
    if (cardsDealt == 3) turn.DrawHandFactors(70, 21, 3);
    m.winChance = EstimateSplitStudWinChance(cardsDealt, playersDealt);
    // The assignments from here on run from weakest to strongest, and the last one that applies
    // wins: held split card, lock or even split, then the shown ace of spades.
    m.plan = STUD_PLAN_REASSESS;

    const CardSet downPlain = turn.Own().GetDownCards();
    if ((game == SplitGame::kMurder && HoldsCard(downPlain, kAceOfSpades)) ||
        (game == SplitGame::kBitch && HoldsCard(downPlain, kQueenOfSpades)) ||
        (game == SplitGame::kHighChicago && HoldsCard(downPlain, GetHighSpadeInPlay())))
        m.plan = STUD_PLAN_SPLIT_CARD_HELD;

    if (cardsDealt == 7) {
        // Against every live opponent, the tests ask in turn that neither half is ever lost, that
        // the second half is always won outright, and that the high half is always won outright.
        // One of them is enough for a lock.
        bool tests[3] = {true, true, true};
        for (std::int32_t s = 0; s < kStudSeats; ++s) {
            if (!turn.IsLiveOpponent(s)) continue;
            const std::int32_t* c = m.splitCounts[s];
            if (!AllZero(c, {kC00, kC10, kC20, kC01, kC02})) tests[0] = false;
            if (!AllZero(c, {kC00, kC01, kC02, kC10, kC11, kC12})) tests[1] = false;
            if (!AllZero(c, {kC00, kC10, kC20, kC01, kC11, kC21})) tests[2] = false;
        }
        for (bool t : tests)
            if (t) m.plan = STUD_PLAN_LOCK;
        // Against a single opponent, empty cells 11, 12, 21 and 22 leave a lock only outcomes that
        // win one half and lose the other. Raising then gains nothing from the split, so the plan
        // becomes an even split.
        if (m.plan == STUD_PLAN_LOCK && turn.CountLiveOpponents() == 1) {
            bool shared = false;
            for (std::int32_t s = 0; s < kStudSeats; ++s)
                if (turn.IsLiveOpponent(s) && !AllZero(m.splitCounts[s], {kC11, kC12, kC21, kC22})) shared = true;
            if (!shared) m.plan = STUD_PLAN_EVEN_SPLIT;
        }
    }
    if (game == SplitGame::kMurder && HoldsCard(turn.Own().GetUpCards(), kAceOfSpades))
        m.plan = STUD_PLAN_SPADE_ACE_SHOWN;
}

// From the fifth card on: a chance above 0.8 may add (random(range) + random(range)) / 100.
double Boost(double chance, std::int32_t range) {
    // The difference a - b runs from -9 to 29, so a chance near 0.72 can already pass now and
    // then, and 1.1 or more always does. With range 20 the boost is at most 0.38.
    const std::int32_t a = Random(30);
    const std::int32_t b = Random(10);
    if (a - b < static_cast<std::int32_t>(chance * 100) - 80) {
        const std::int32_t u1 = Random(range);
        const std::int32_t u2 = Random(range);
        return (u1 + u2) / 100.0;
    }
    return 0;
}

BetAction DefaultAction(const StudTurn& turn) {
    return turn.DefaultAction(turn.Strategy().GetSplitStudReassessChance());
}

BetAction LevelPlanAction(const StudTurn& turn, std::int32_t cardsDealt) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const std::int32_t level = StudPlanLevel(m.plan);
    const bool held = m.plan == STUD_PLAN_SPLIT_CARD_HELD;
    // Away from home, a level plan gets past this gate on three cards only when the draw is 0,
    // about one time in the gate's value.
    if (cardsDealt == 3 && !turn.IsHome() && Random(st.GetSplitStudFirstRoundRaiseGate()) != 0)
        return DefaultAction(turn);
    std::int32_t t = st.GetSplitStudRaiseChance(static_cast<std::int16_t>(level));
    // A free last-street bet moves halfway to certainty, 60 to 80. Before the fifth card, facing a
    // bet in the three games other than kHiLo, 60 falls to 30 unless the split card is held.
    if (cardsDealt == 7 && turn.CanCheck())
        t = t + (100 - t) / 2;
    else if (cardsDealt < 5 && GameOf(turn) != SplitGame::kHiLo && !held && !turn.CanCheck())
        t = t / 2;
    const std::int32_t spread = Random(10);
    // The board's threat shortens the range: threat 5 and spread 6 give Random(70), so a t of 35
    // acts half the time.
    if (Random(100 - m.upcardThreat * spread) >= t) return DefaultAction(turn);
    // With neither a check nor a raise open, a bluff could only call, so it folds, and its plan is
    // left undropped.
    if (IsStudBluffPlan(m.plan) && !turn.CanCheck() && !turn.CanRaise()) return ACTION_FOLD;

    turn.SetBetSizeClass(static_cast<std::int16_t>(level));
    if (held) {
        // The held card keeps its plan through both draws.
        Random(100);
        Random(100);
    } else {
        StudDropPlan(m, level, st.GetSplitStudRaiseDropChance(), st.GetSplitStudReassessChance());
    }
    if (turn.CanCheck()) return m.opponentShowsSpadeAce == 1 ? ACTION_CHECK : ACTION_BET;
    // A raise needs the extra draw as well, so even an able seat just calls about one time in
    // three.
    if (turn.CanRaise() && Random(3) != 0 && m.opponentShowsSpadeAce == 0) return ACTION_RAISE;
    return ACTION_CALL;
}

BetAction PlanOrCheck(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    if (!ChooseSplitStudPlan(cardsDealt, playersIn)) return ACTION_CHECK;
    return LevelPlanAction(turn, cardsDealt);
}

// Returns the points that ReassessAction multiplies by 0.05 and adds to its limit of 1; negative
// points make calling easier.
std::int32_t PotOddsNoise(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    const SplitGame game = GameOf(turn);
    const std::int32_t noise = turn.Strategy().GetSplitStudPotOddsNoise();
    // Outside kHiLo k stays zero, leaving the spread to the game's own draw in the switch below.
    std::int32_t k = 0;
    if (game == SplitGame::kHiLo) {
        if (cardsDealt == 3)
            k = noise / (Random(5) + 1);
        else if (cardsDealt == 4)
            k = noise / (Random(2) + 1);
        else
            k = noise * (playersIn - 1);
    }
    std::int32_t n = Random(k);
    n -= Random(k);
    n += Random(k);
    const std::int32_t l = std::min(noise, 10);
    // Every draw here loosens the call, and a larger noise setting narrows it. With noise 4,
    // kMurder draws from 18, while kBitch draws from 29 on three cards and from 21 on seven.
    switch (game) {
        case SplitGame::kMurder:
            n -= Random(22 - l);
            break;
        case SplitGame::kBitch:
            n -= Random(39 - 2 * cardsDealt - l);
            break;
        case SplitGame::kHighChicago:
            n -= Random(15 - l);
            break;
        case SplitGame::kHiLo:
            if (cardsDealt == 3)
                n -= Random(10 - l);
            else if (cardsDealt == 4)
                n -= RandomDiv(10 - l, 2);
            break;
    }
    // The floor keeps the limit at 0.05 or more, so a seat without any chance still folds.
    return std::max(n, -19);
}

BetAction ReassessAction(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    if (!turn.MustCall()) return turn.CanCheck() ? PlanOrCheck(turn, cardsDealt, playersIn) : ACTION_CALL;
    double w = m.winChance;
    // From the fifth card a strong half can lift the chance for this test alone; the stored
    // winChance stays as it was.
    if (cardsDealt >= 5) {
        w += Boost(m.highChance, 20);
        w += Boost(m.secondChance, 20);
    }
    // A boosted chance of 0.5 with 60 in the pot and 20 to call gives 1.5: noise 9 puts the limit
    // at 1.45 and the seat stays in, noise 10 puts it at 1.5 and the seat folds.
    const double x = w * turn.Pot() / turn.AmountToCall();
    const std::int32_t noise = PotOddsNoise(turn, cardsDealt, playersIn);
    if (1 + 0.05 * noise < x) {
        if (ChooseSplitStudPlan(cardsDealt, playersIn)) return LevelPlanAction(turn, cardsDealt);
        // Without a level plan the seat may settle on calling, which a changed player count does
        // not reset.
        if (Random(100) < turn.Strategy().GetSplitStudCallOnlyChance()) m.plan = STUD_PLAN_CALL;
        return ACTION_CALL;
    }
    return ACTION_FOLD;
}

// Blend weights (whole pot, high half, second half) by game, street and which chance leads.
struct Blend {
    double p, h, w;
};

Blend BlendFor(SplitGame game, std::int32_t cardsDealt, double p, double h, double w) {
    const bool early = cardsDealt <= 4;
    // Column 0 needs the whole-pot chance strictly above both halves; otherwise 1 means the second
    // half leads, and 2 that the high half leads or ties it.
    const int column = (h < p && w < p) ? 0 : (w > h ? 1 : 2);
    switch (game) {
        case SplitGame::kHiLo: {
            if (column == 0) return {1, 0, 0};
            // With p 0.5 and w 0.6 on three cards, weights 1, 0, 3 give (0.5 + 1.8) / 4 = 0.575.
            if (early) return column == 1 ? Blend{1, 0, 3} : Blend{1, 0, 0};
            if (cardsDealt == 5) return column == 1 ? Blend{1, 0, 1} : Blend{4, 1, 0};
            return column == 1 ? Blend{2, 0, 1} : Blend{2, 1, 0};
        }
        case SplitGame::kBitch:
            if (column == 0) return {4, 2, 1};
            if (column == 1) return {2, 0, 1};
            return early ? Blend{1, 7, 0} : Blend{1, 4, 0};
        case SplitGame::kHighChicago:
            if (column == 0) return {4, 2, 1};
            if (column == 1) return {2, 0, 1};
            return early ? Blend{1, 4, 0} : Blend{1, 2, 0};
        case SplitGame::kMurder:
            if (column == 0) return {2, 1, 0};
            if (column == 1) return {2, 0, 1};
            return early ? Blend{1, 3, 0} : Blend{1, 2, 0};
    }
    // Like the rows above, this fallback has a positive sum, which the caller divides by.
    return {1, 0, 0};
}

}  // namespace

// Builds three products over the live opponents, for the whole pot, the high half and the second
// half, then blends them into one score. It also writes highChance and secondChance.
double EstimateSplitStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const SplitGame game = GameOf(turn);
    const double threshold = st.GetSplitStudLooseThreshold() / std::max(playersDealt, 1);
    const CardSet cards = SeatCards(turn, game);
    const HandValue best = StudHighValue(cards);
    const double* prior =
        StudCategoryPrior(game == SplitGame::kMurder ? StudPriorRows::kMurder : StudPriorRows::kPlain, cardsDealt);
    const double q = StudDrawingValue(m.completions, prior, StudRankFactor(best.GetRank()), best.GetCategory());
    double ql = 0;
    if (game == SplitGame::kHiLo) {
        double n = 0;
        for (std::int16_t c : m.completions) n += c;
        const double* low = StudLowPrior(cardsDealt);
        // Running sums of the low priors, so that each class is weighted by one minus the share of
        // the classes before it. Priors 0.1, 0.2, 0.3, 0.2 weight c[0] to c[4] by 1, 0.9, 0.7, 0.4
        // and 0.2.
        const double l2 = low[0] + low[1];
        const double l3 = l2 + low[2];
        const double l4 = l3 + low[3];
        const std::int16_t* c = m.lowCompletions;
        if (n > 0) ql = (c[4] * (1 - l4) + c[3] * (1 - l3) + c[2] * (1 - l2) + c[1] * (1 - low[0]) + c[0]) / n;
        if (cardsDealt >= 5) {
            HandValue bestLow;
            EvaluateStudLow(cards, bestLow);
            // From the fifth card a made low of rank value 9 or less earns no drawing credit.
            if (bestLow.GetCategory() == kCategoryHighCard && bestLow.GetRank().Value() <= 9) ql = 0;
        }
    }
    double p = 1, h = 1, w = 1;
    for (std::int32_t o = 0; o < kStudSeats; ++o) {
        if (!turn.IsLiveOpponent(o)) continue;
        const double e = turn.EstimateUncontested(o, playersDealt, OpponentFamily::kSplitStud);
        const std::int32_t* c = m.splitCounts[o];
        double total = 0;
        for (int i = 0; i < 9; ++i) total += c[i];
        // Zeroed shares mean that an opponent without counts costs no half anything.
        double f[9] = {};
        if (total > 0)
            for (int i = 0; i < 9; ++i) f[i] = c[i] / total;
        // The share of the pot lost, by outcome: both halves lost cost 1, one lost and one tied
        // 0.875, one each 0.35, both tied 0.25, one won and one tied 0.125. With 20% both lost,
        // 40% one each and the rest both won, a is 0.2 + 0.14 = 0.34.
        const double a = f[kC00] + 0.875 * (f[kC01] + f[kC10]) + 0.35 * (f[kC02] + f[kC20]) + 0.25 * f[kC11] +
                         0.125 * (f[kC12] + f[kC21]);
        // Here b is the loss on the high half and d on the second, each counting a tie as a
        // quarter of a loss.
        const double b = f[kC00] + f[kC10] + f[kC20] + 0.25 * (f[kC01] + f[kC11] + f[kC21]);
        const double d = f[kC00] + f[kC01] + f[kC02] + 0.25 * (f[kC10] + f[kC11] + f[kC12]);
        if (m.opponentNoise[o] * e > threshold) {
            p *= 1 - a + 0.5 * q + 0.5 * ql;
            h *= 1 - b;
            w *= 1 - d;
        } else {
            const double x = StudBettingWeight(turn, o, st.GetSplitStudEarlierCallWeight(),
                                               st.GetSplitStudRoundCallWeight(), st.GetSplitStudEarlierRaiseWeight(),
                                               st.GetSplitStudRoundRaiseWeight(), 1);
            // In the spade games betting says more about the second half, so its weight is pushed
            // further from 1: an x of 1.2 becomes 1.28 under kMurder and 1.4 under kHighChicago.
            double x2 = x;
            if (game == SplitGame::kMurder) x2 = 1 + 1.4 * (x - 1);
            if (game == SplitGame::kHighChicago) x2 = 1 + 2 * (x - 1);
            p *= 1 - x * a + 0.5 * q + 0.5 * ql;
            h *= 1 - x * b;
            w *= 1 - x2 * d;
        }
        // Done per opponent, since a second negative factor would turn a lost chance positive
        // again.
        if (p < 0) p = 0;
        if (h < 0) h = 0;
        if (w < 0) w = 0;
    }
    // The chances are scores that can pass 1; only 100 caps them.
    p = std::min(p * m.streetFactor, 100.0);
    h = std::min(h * m.streetFactor, 100.0);
    w = std::min(w * m.streetFactor, 100.0);
    // Stored already scaled and capped, for Boost in ReassessAction and in ChooseSplitStudPlan.
    m.highChance = h;
    m.secondChance = w;
    const Blend blend = BlendFor(game, cardsDealt, p, h, w);
    return (blend.p * p + blend.h * h + blend.w * w) / (blend.p + blend.h + blend.w);
}

// Compares an honest chance and a bluffing one, never lower than the first, with a noisy fair
// share; zero means no level plan for the callers here.
std::int32_t ChooseSplitStudPlan(std::int32_t cardsDealt, std::int32_t playersIn) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const SplitGame game = GameOf(turn);
    const std::int32_t c = turn.LiveRoundChecks();
    const std::int32_t bluffFactor = st.GetSplitStudBluffFactor();
    std::int32_t k = Random(bluffFactor + 1);
    if (game == SplitGame::kBitch) {
        // Multiplies the value of each check by 1 to 6 on three cards but only by 1 or 2 on seven.
        const std::int32_t times = Random(9 - cardsDealt);
        k *= times + 1;
    }
    const std::int32_t threat = Random(m.upcardThreat);
    const std::int32_t s = threat * Random(5);
    double w = m.winChance;
    const std::int32_t push = m.bluffOffset + c * k + s;
    // Only the push beyond 10 points counts: 25 adds 0.15 to the bluffing chance.
    double bluff = push > 10 ? w + (push - 10) / 100.0 : w;
    if (cardsDealt >= 5) {
        const double u = Boost(m.highChance, 10);
        w += u;
        bluff += u;
    }
    // Outside kHiLo the second half rests on a spade, so its boost is open on every street instead
    // of from the fifth card. Both chances take the same amount, keeping their gap.
    if (cardsDealt >= 5 || game != SplitGame::kHiLo) {
        const double u = Boost(m.secondChance, 10);
        w += u;
        bluff += u;
    }
    std::int32_t margins[3];
    margins[2] = st.GetSplitStudRaiseMargin(3);
    margins[1] = st.GetSplitStudRaiseMargin(2);
    margins[0] = st.GetSplitStudRaiseMargin(1);
    const std::int32_t f = st.GetSplitStudFairShareNoise();
    const std::int32_t minus = Random(f);
    const std::int32_t plus = Random(f);
    // One player's even share, shifted by up to f - 1 percent either way: four players and a net 8
    // give 1.08 / 4 = 0.27. The max guards against a zero count.
    const double share = (1 + (plus - minus) / 100.0) / std::max(playersIn, 1);
    // A threat of 3 halves the margins three times in ten. Only if that fails can hidden strength
    // raise them, doubling up to the fourth card and adding half on the fifth, where integer
    // division turns 15 into 22.
    if (Random(10) < m.upcardThreat) {
        for (std::int32_t& margin : margins) margin /= 2;
    } else if (game == SplitGame::kHiLo && m.hiddenStrength == 1) {
        if (cardsDealt <= 4)
            for (std::int32_t& margin : margins) margin *= 2;
        else if (cardsDealt == 5)
            for (std::int32_t& margin : margins) margin = margin * 3 / 2;
    }
    return SetStudPlanByMargins(m, w, bluff, margins, share);
}

// A new street is analysed in full. Otherwise the chance is refreshed, and the plan goes back to
// reassess only if the player count changed and the plan is not one of the fixed ones listed
// below.
BetAction DecideSplitStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                                std::int32_t) {
    const StudTurn turn;
    if (!turn.Valid()) return ACTION_CALL;
    StudSeatMemoryEntry& m = turn.Memory();
    if (m.streetMarker != cardsDealt) {
        AnalyseStreet(turn, cardsDealt, playersDealt, playersIn);
    } else if (playersIn != m.playersInAtAnalysis && m.plan != STUD_PLAN_LOCK && m.plan != STUD_PLAN_EVEN_SPLIT &&
               m.plan != STUD_PLAN_SPADE_ACE_SHOWN && m.plan != STUD_PLAN_SPLIT_CARD_HELD &&
               m.plan != STUD_PLAN_CALL) {
        m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
        m.winChance = EstimateSplitStudWinChance(cardsDealt, playersDealt);
        m.plan = STUD_PLAN_REASSESS;
    } else {
        // The plan stays, but winChance still follows the betting since the last turn, and
        // DecideMatchPot reads it too.
        m.winChance = EstimateSplitStudWinChance(cardsDealt, playersDealt);
    }

    switch (m.plan) {
        case STUD_PLAN_SPADE_ACE_SHOWN:
            // The spade half is certain here, so the seat puts in as much as it can and has no
            // path to a fold.
            turn.SetBetSizeClass(4);
            if (turn.CanCheck()) return ACTION_BET;
            return turn.CanRaise() ? ACTION_RAISE : ACTION_CALL;
        case STUD_PLAN_EVEN_SPLIT:
            turn.SetBetSizeClass(3);
            if (turn.CanCheck()) return turn.LockBetOrCheck(8);
            if (!turn.CanRaise()) return ACTION_CALL;
            // The limit on the seat's own raises is drawn from 3 to 7: up to three raises it
            // always raises again, at four it calls one time in five, and from eight it always
            // calls.
            return Random(5) + 3 < turn.RoundRaises(turn.Number()) ? ACTION_CALL : ACTION_RAISE;
        case STUD_PLAN_LOCK:
            return turn.LockAction();
        case STUD_PLAN_REASSESS:
            return ReassessAction(turn, cardsDealt, playersIn);
        default:
            if (StudPlanLevel(m.plan) > 0) return LevelPlanAction(turn, cardsDealt);
            return DefaultAction(turn);
    }
}

// Takes the highest spade that no seated player shows; it may be in a hand or still undealt.
// Without a table that is the ace.
void FindHighSpadeInPlay() {
    const PokerTable* table = CurrentTable();
    CardMask left = FullDeckMask();
    if (table) {
        for (std::int32_t s = 0; s < kStudSeats; ++s) {
            const PlayerSeat* seat = table->GetSeat(s);
            if (seat && seat->GetHandState() != kHandSittingOut) left.RemoveSet(seat->GetUpCards());
        }
    }
    // The two is the fallback, because the loop stops above it.
    Card high = Card::Compose(kRankIndexTwo, kSuitSpades);
    for (int rank = kRankIndexAce.Value(); rank > kRankIndexTwo.Value(); --rank) {
        const Card c = Card::Compose(CardRankIndex(static_cast<std::uint8_t>(rank)), kSuitSpades);
        if (left.Contains(c)) {
            high = c;
            break;
        }
    }
    SetHighSpadeInPlay(high);
}

// Answers 1 or 0 with threes and nines read as wild. Up to the fourth card the opponents' showing
// wild cards decide; later the boards and the stored winChance do.
std::int32_t DecideMatchPot(std::int32_t cardsDealt) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    StudSeatMemoryEntry& m = turn.Memory();
    m.potMatchStreet = static_cast<std::int16_t>(cardsDealt);
    const std::int32_t pot = turn.Pot();
    const std::int32_t unit = turn.Board().GetBetUnit();
    const std::int32_t cashUnits = unit > 0 ? turn.Own().GetCash() / unit : 0;
    // A quarter of the cash-to-pot ratio, capped at 0.25: 30 units against a pot of 120 give
    // 0.0625. An empty pot leaves the full 0.25.
    double p = 1;
    if (cashUnits <= pot && pot > 0) p = static_cast<double>(cashUnits) / pot;
    p *= 0.25;
    const HandValue hand = StudHighValue(turn.Own().GetAllCardsThreesNinesWild());

    if (cardsDealt <= 4) {
        std::int32_t showing = 0;
        for (std::int32_t s = 0; s < kStudSeats; ++s)
            if (turn.IsLiveOpponent(s) && turn.Seat(s)->GetUpCardsThreesNinesWild().Contains(kWildCard)) ++showing;
        // With no wild card showing against it, the seat answers 1 whatever it holds.
        if (showing == 0) return 1;
        const bool one = showing == 1;
        HandValue needed;
        double factor;
        if (cardsDealt <= 3) {
            needed = StudValueOf(kCategoryPair, kRankAce);
            factor = one ? 150 : 300;
        } else {
            needed = StudValueOf(kCategoryThreeOfAKind, one ? kRankEight : kRankAce);
            factor = one ? 100 : 350;
        }
        if (hand.IsAtLeast(needed)) return 1;
        // Being rich against the pot widens the range and makes a 1 less likely: p 0.25 and factor
        // 150 give Random(37), set against the bluff spread.
        const std::int32_t draw = Random(static_cast<std::int32_t>(p * factor));
        return draw < turn.Strategy().GetStudBluffSpread() ? 1 : 0;
    }
    // One live opponent whose up cards alone beat the whole hand is enough for 0.
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (turn.IsLiveOpponent(s) && StudHighValue(turn.Seat(s)->GetUpCardsThreesNinesWild()).IsGreater(hand))
            return 0;
    if (hand.GetCategory().IsAtLeast(kCategoryStraightFlush)) return 1;
    const std::int32_t spread = turn.Strategy().GetStudBluffSpread();
    const std::int32_t a = Random(spread / 4);
    const std::int32_t b = Random(13);
    // The factor starts at 0.70 and each point of b adds 0.05. With p 0.25 the bar is 0.125, so a
    // winChance of 0.15 and v 0.9 make 0.135 and answer 1.
    const double v = (a + 5 * b + 70) / 100.0;
    return 0.5 * p < m.winChance * v ? 1 : 0;
}
