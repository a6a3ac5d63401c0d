/*
 * Picks a seat's betting action in Cincinnati and Criss Cross, and its Criss Cross declaration. An
 * entry point first makes the view current, and the steps reach the table through that pointer and
 * the seat's memory entry. The first decision of a round estimates the cards, rates them as a
 * strength and sets a plan; a later one refreshes the strength and may restart the plan. The plan
 * then selects the play, which may rewrite it for the next decision. Estimate, rating and plan
 * choice must run in that order, as each reads what the one before stored.
 */
#include "opponents/cincinnati/CincinnatiDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "opponents/personality/StrategyGetters.h"

namespace {

// Not owned, and still set after an entry point returns, so the view must outlive later calls to
// the supporting steps.
CommunityTableView* gCurrent = nullptr;

// The game a shared step runs for.
enum class Game { kCincinnati, kCrissCross };

// The current seat's parameters, read anew at every use so a mood rule with a random term draws
// each time. Without a seat every value reads 0.
class Params {
public:
    explicit Params(Game game) : game_(game) {}

    std::int16_t operator()(std::int32_t k) const {
        const StrategyGroups* g = Groups();
        if (!g) return 0;
        const SeatStrategy s(*g, gCurrent->Mood());
        return game_ == Game::kCincinnati ? s.GetCincinnatiParam(k) : s.GetCrissCrossParam(k);
    }
    double Weight(std::int32_t k) const {
        const StrategyGroups* g = Groups();
        if (!g) return 0;
        const SeatStrategy s(*g, gCurrent->Mood());
        return game_ == Game::kCincinnati ? s.GetCincinnatiWeight(k) : s.GetCrissCrossWeight(k);
    }
    // Value 2 already as value / 100.
    double Loose() const {
        const StrategyGroups* g = Groups();
        if (!g) return 0;
        const SeatStrategy s(*g, gCurrent->Mood());
        return game_ == Game::kCincinnati ? s.GetCincinnatiLooseThreshold() : s.GetCrissCrossLooseThreshold();
    }
    // The declaration's boldness, a factor below 1 counting as 1.
    std::int16_t DeclareBoth() const {
        const StrategyGroups* g = Groups();
        if (!g) return 1;
        const std::int16_t v = SeatStrategy(*g, gCurrent->Mood()).GetCrissCrossDeclareBothFactor();
        // The declaration divides by this value, so the floor of 1 keeps the divisor positive.
        return v < 1 ? std::int16_t{1} : v;
    }

private:
    static const StrategyGroups* Groups() { return gCurrent ? gCurrent->Groups() : nullptr; }
    Game game_;
};

CommunitySeatMemory& Memory() { return GetCommunitySeatMemory(gCurrent ? gCurrent->CurrentSeat() : -1); }

// The other seats still in the hand, in seat order.
template <typename Visit>
void ForSeatsInHand(Visit visit) {
    if (!gCurrent) return;
    const std::int32_t self = gCurrent->CurrentSeat();
    for (std::int32_t s = 0; s < kCommunitySeats; ++s) {
        if (s != self && gCurrent->IsInHand(s)) {
            // The visitor returns false to end the walk early, which lets a caller settle its
            // result on the first seat that matters.
            if (!visit(s)) return;
        }
    }
}

// The split card's number is its place on the board, so number 2 counts as turned from t = 2 on.
// Without a view the answer is false.
bool SplitTurned(std::int32_t t) { return gCurrent && gCurrent->GetSplitCard().number <= t; }
bool CanCheck() { return gCurrent && gCurrent->CanCheck(); }
bool CanRaise() { return gCurrent && gCurrent->CanRaise(); }
void SetBetSizeClass(std::int16_t c) {
    if (gCurrent) gCurrent->SetBetSizeClass(c);
}

// A ratio whose denominator is 0 counts 0.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// The threat an opponent's betting adds: 1 plus its weighted raises and calls less its checks.
double Threat(const Params& X, std::int32_t s, bool countChecks, Game game) {
    const std::int32_t raisesNow = gCurrent->RoundRaises(s);
    const std::int32_t callsNow = gCurrent->RoundCalls(s);
    // The hand totals include the current round, so that part comes off to weigh each action once:
    // 3 raises in the hand with 1 this round leave 2 earlier ones.
    const std::int32_t prevRaises = gCurrent->HandRaises(s) - raisesNow;
    const std::int32_t prevCalls = gCurrent->HandCalls(s) - callsNow;
    // Checks lower the threat just for a seat that has neither raised nor called this round.
    const std::int32_t checks = countChecks && raisesNow == 0 && callsNow == 0 ? gCurrent->RoundChecks(s) : 0;
    // Both branches sum the same terms in a different order. Parameter reads can draw random
    // numbers, so merging the branches would change the order of draws as well as the rounding.
    if (game == Game::kCincinnati) {
        double d = 1 + X.Weight(7) * callsNow;
        d -= X(0) * checks / 35.0;
        d += X.Weight(4) * prevRaises + X.Weight(6) * raisesNow + X.Weight(5) * prevCalls;
        return d;
    }
    double d = 1 + X.Weight(4) * prevRaises;
    d -= X(0) * checks / 35.0;
    d += X.Weight(6) * raisesNow + X.Weight(7) * callsNow + X.Weight(5) * prevCalls;
    return d;
}

// Scales the chance of losing by the threat and floors the result at 0. A chance of 0.8 under
// threat 1.5 becomes 1 - 0.2 * 1.5 = 0.7, while 0.3 under threat 2 gives -0.4 and so 0. A threat
// of 1 changes nothing.
double Discount(double chance, double threat) { return std::max(0.0, 1 - (1 - chance) * threat); }

// Sums the raises of the other seats still in, this round's or the whole hand's. The deciding
// seat's own raises are left out, as are those of seats that have folded.
std::int32_t HandRaisesInHand(bool thisRound) {
    std::int32_t r = 0;
    ForSeatsInHand([&](std::int32_t s) {
        r += thisRound ? gCurrent->RoundRaises(s) : gCurrent->HandRaises(s);
        return true;
    });
    return r;
}

// The per-hand bluff drive of the first round and its loss in later ones.
void DrawBluffDrive(const Params& X) {
    CommunitySeatMemory& m = Memory();
    const std::int32_t r = HandRaisesInHand(false);
    const std::int32_t a = Random(X(21));
    const std::int32_t b = Random(X(20) + 1) * r;
    const std::int32_t c = Random(X(21));
    // The draws a and c use the same parameter, so their difference leans to neither side; b is
    // one draw multiplied by the raises seen, so it is 0 when nobody else has raised.
    m.bluffDrive = static_cast<std::int16_t>(a - b - c);
}

// Lowers the stored drive by this round's raises alone, since earlier rounds took theirs off
// already. It runs at the seat's first decision of a round, so it sees the raises made before that
// decision.
void LoseBluffDrive(const Params& X) {
    CommunitySeatMemory& m = Memory();
    const std::int32_t r = HandRaisesInHand(true);
    m.bluffDrive = static_cast<std::int16_t>(m.bluffDrive - Random(X(20) + 1) * r);
}

// Compares the strength with three thresholds for the value plans, then a boosted strength with
// the same thresholds for the bluff plans. The boost is the bluff drive plus a random amount for
// each check by the other seats this round.
std::int32_t ChooseBetPlan(const Params& X, std::int32_t p) {
    CommunitySeatMemory& m = Memory();
    std::int32_t sum = 0;
    ForSeatsInHand([&](std::int32_t s) {
        if (gCurrent->RoundRaises(s) > 0) {
            // One raise this round discards the checks already summed from earlier seats and ends
            // the walk, leaving the bluff drive alone as the boost.
            sum = 0;
            return false;
        }
        sum += gCurrent->RoundChecks(s);
        return true;
    });
    const std::int32_t boost = m.bluffDrive + sum * Random(X(19) + 1);
    // A boost of 10 or less has no effect, and beyond that each point adds 0.01: a boost of 30
    // lifts a strength of 0.70 to 0.90.
    const double x = boost > 10 ? m.strength + (boost - 10) / 100.0 : m.strength;
    // Read once into locals so that the value and bluff tests below compare against identical
    // thresholds even if a parameter draws at each read.
    const std::int16_t c9 = X(9);
    const std::int16_t c10 = X(10);
    const std::int16_t c11 = X(11);
    const std::int32_t r1 = Random(X(12));
    const std::int32_t r2 = Random(X(12));
    // An even share of the pot with some noise: with p = 4 and equal draws it is 0.25, so c9 = 60
    // puts the top threshold at 0.85. With p = 0 the base is 0.
    const double base = Ratio(1 + r2 / 100.0 - r1 / 100.0, p);
    const double t3 = c9 / 100.0 + base;
    const double t2 = c10 / 100.0 + base;
    const double t1 = c11 / 100.0 + base;
    std::int16_t plan = 0;
    // The value tests must come first. As x is at least the strength, a bluff test placed earlier
    // would also catch hands that earn a value plan.
    if (m.strength > t3) {
        plan = kCommunityValue3;
    } else if (m.strength > t2) {
        plan = kCommunityValue2;
    } else if (m.strength > t1) {
        plan = kCommunityValue1;
    } else if (x > t3) {
        plan = kCommunityBluff3;
    } else if (x > t2) {
        plan = kCommunityBluff2;
    } else if (x > t1) {
        plan = kCommunityBluff1;
    }
    if (plan == 0) return 0;
    m.plan = plan;
    return 1;
}

// Plans 6 and 8: bet or raise at class 3; while some seat in the hand has not checked exactly
// once this round, a seat that can check checks one time in `checkOdds`.
BetAction PlaySure(std::int32_t checkOdds) {
    SetBetSizeClass(3);
    BetAction result = ACTION_BET;
    ForSeatsInHand([&](std::int32_t s) {
        // A seat with exactly one check is passed over. The first other seat settles the result
        // and stops the walk, so at most one random draw is made.
        if (gCurrent->RoundChecks(s) == 1) return true;
        result = Random(checkOdds) != 0 ? ACTION_BET : ACTION_CHECK;
        return false;
    });
    return result;
}

BetAction PlayNearSure(const Params& X) {
    SetBetSizeClass(3);
    if (CanCheck()) return PlaySure(5);
    if (!CanRaise()) return ACTION_CALL;
    // Both draws must succeed, so a parameter of 50 switches the plan about one time in four. The
    // raise below happens either way; the new plan takes effect at the next decision.
    if (Random(100) < X(17) && Random(100) < X(17)) Memory().plan = kCommunityValue3;
    return ACTION_RAISE;
}

// How a plan is played at its level: rateIndex names the parameter holding the percentage of
// aggressive play, target is the plan the seat may move to afterwards, and bluff is the plan of
// this level that can fold where a value plan calls.
struct Level {
    int level;  // 0 for a plan of no level
    std::int16_t rateIndex;
    std::int16_t target;
    std::int16_t bluff;
};

Level LevelOf(std::int16_t plan, Game game) {
    switch (plan) {
        case kCommunityValue3:
        case kCommunityBluff3:
        case kCommunityStrong:
            return {3, 14, kCommunityValue2, kCommunityBluff3};
        case kCommunitySureSplit:
            // Here a sure split plays like a top value hand. In Criss Cross the plan has no level
            // and would fall to the default play.
            if (game == Game::kCincinnati) return {3, 14, kCommunityValue2, kCommunityBluff3};
            return {0, 0, 0, 0};
        case kCommunityValue2:
        case kCommunityBluff2:
            return {2, 15, kCommunityValue1, kCommunityBluff2};
        case kCommunityValue1:
        case kCommunityBluff1:
            return {1, 16, kCommunityCallDown, kCommunityBluff1};
        default:
            return {0, 0, 0, 0};
    }
}

// The default: check or call, a bluff plan folding when it cannot check.
BetAction PlayDefault(const Params& X) {
    CommunitySeatMemory& m = Memory();
    // The range test relies on the three bluff plans having consecutive enum values.
    if (!CanCheck() && m.plan >= kCommunityBluff1 && m.plan <= kCommunityBluff3) return ACTION_FOLD;
    // A return to evaluation changes the stored plan but not the action chosen here.
    if (Random(100) < X(18)) m.plan = kCommunityEvaluate;
    return CanCheck() ? ACTION_CHECK : ACTION_CALL;
}

BetAction PlayLevel(const Params& X, std::int32_t t, Game game) {
    CommunitySeatMemory& m = Memory();
    const Level lv = LevelOf(m.plan, game);
    if (lv.level == 0) return PlayDefault(X);
    std::int32_t g = X(lv.rateIndex);
    if (game == Game::kCincinnati) {
        if (t == 4 && CanCheck()) {
            // Goes half the way to 100 when the last round can be checked: 60 becomes 80.
            g = g + (100 - g) / 2;
        } else if (t < 3 && m.plan != kCommunitySureSplit && !CanCheck()) {
            // Facing a bet before t = 3 halves the rate, 60 becoming 30, except for a sure split.
            g = g / 2;
        }
    } else if (t == 5 && CanCheck()) {
        g = g + (100 - g) / 2;
    }
    if (Random(100) >= g) return PlayDefault(X);
    SetBetSizeClass(static_cast<std::int16_t>(lv.level));
    if (!CanCheck() && !CanRaise() && m.plan == lv.bluff) return ACTION_FOLD;
    // The plan may change before the action is picked, and the tests below read the new value. A
    // bluff moved to its target here no longer matches lv.bluff, so it calls where it would have
    // folded.
    if (Random(100) < X(17)) {
        m.plan = lv.target;
    } else if (Random(100) < X(18)) {
        if (game == Game::kCrissCross || m.plan != kCommunitySureSplit) m.plan = kCommunityEvaluate;
    }
    if (CanCheck()) return ACTION_BET;
    if (lv.level == 3) {
        if (!CanRaise()) return ACTION_CALL;
        // Drawn before the plan is looked at, so a strong plan uses up a random number too.
        const bool coin = Random(2) != 0;
        return coin || m.plan == kCommunityStrong ? ACTION_RAISE : ACTION_CALL;
    }
    // Without the right to raise no number is drawn.
    if (CanRaise() && Random(2) != 0) return ACTION_RAISE;
    return m.plan == lv.bluff ? ACTION_FOLD : ACTION_CALL;
}

// strength x pot / amountToCall: amountToCall / pot as a real, 0 when either is 0.
double PotOdds(double strength) {
    const double toCall = gCurrent ? gCurrent->AmountToCall() : 0;
    const double pot = gCurrent ? gCurrent->Pot() : 0;
    // With strength 0.5, a pot of 100 and 20 to call this is 0.5 / 0.2 = 2.5, that is, the
    // strength's share of the pot is 2.5 times the price.
    return Ratio(strength, Ratio(toCall, pot));
}

// Plan 1 facing no bet or passing the fold test: choose a plan, or check or call.
BetAction PlayEvaluate(const Params& X, std::int32_t t, std::int32_t p, Game game) {
    CommunitySeatMemory& m = Memory();
    // Success stores a value or bluff plan in the seat's memory, which PlayLevel then reads back.
    const auto choose = [&] { return game == Game::kCincinnati ? ChooseCincinnatiBetPlan(t, p) : ChooseCrissCrossBetPlan(t, p); };
    if (!gCurrent || !gCurrent->MustCall()) {
        if (choose() == 0) return ACTION_CHECK;
        return PlayLevel(X, t, game);
    }
    const double R = PotOdds(m.strength);
    std::int32_t v = 0;
    if (game == Game::kCincinnati) {
        const SplitCard split = gCurrent->GetSplitCard();
        const bool turned = split.number <= t;
        const std::int32_t e = turned ? 4 - t : 0;
        const std::int32_t draws = Random(p - 1) + Random(e) + 1;
        // The noise range grows with the players in and, once the split card is turned, with the
        // board cards still to come. Before that it is set to 0.
        std::int32_t o = draws * X(13);
        if (!turned) o = 0;
        v = Random(o);
        v -= Random(o);
        v += Random(o);
        if (!turned) {
            // While the split card is hidden these draws lower the fold threshold, and more so
            // when it is due as the first or second board card.
            v -= Random(X(0));
            if (split.number == 1) v -= Random(X(0));
            if (split.number == 2) v -= Random(X(0) / 2);
        }
        // The cap at 10 keeps the range below positive through t = 4: a parameter of 4 at t = 2
        // gives 3 - 2 + 5 = 6, and the cap itself at t = 4 gives 1.
        const std::int32_t mm = std::min<std::int32_t>(X(13), 10);
        v -= Random((10 - mm) / 2 - t + 5);
    } else {
        std::int32_t o = static_cast<std::int16_t>((Random(p - 1) + 1) * X(13));
        if (t == 0) o = 0;
        v = Random(o);
        v -= Random(o);
        v += Random(o);
        if (t == 0) v -= Random(X(0));
    }
    // Holds the fold threshold at 0.05 or more. With v = 4 the threshold is 1.2, so strength times
    // pot must exceed 1.2 times the amount to call.
    if (v < -19) v = -19;
    if (R <= 1 + 0.05 * v) return ACTION_FOLD;
    if (choose() == 0) {
        // Calling down has no level, so later decisions take the default play without a new fold
        // test until the plan changes.
        if (Random(100) < X(8)) m.plan = kCommunityCallDown;
        return ACTION_CALL;
    }
    return PlayLevel(X, t, game);
}

BetAction Play(const Params& X, std::int32_t t, std::int32_t p, Game game) {
    switch (Memory().plan) {
        case kCommunitySureLast:
            SetBetSizeClass(3);
            if (CanCheck()) return PlaySure(8);
            return CanRaise() ? ACTION_RAISE : ACTION_CALL;
        case kCommunityNearSure:
            return PlayNearSure(X);
        case kCommunityEvaluate:
            return PlayEvaluate(X, t, p, game);
        default:
            return PlayLevel(X, t, game);
    }
}

// The estimate fields of the current seat's entry.
void Store(const CrissCrossEstimate& e) {
    CommunitySeatMemory& m = Memory();
    m.highChance = e.highChance;
    // The low chance goes in the field that holds the split chance in Cincinnati, so the other
    // half of the pot has one place for both games.
    m.splitChance = e.lowChance;
    m.drawChance = e.drawChance;
    m.lowChanceLine0 = e.lowChanceLine0;
    m.lowChanceLine1 = e.lowChanceLine1;
    m.highOnLine0 = e.highOnLine0;
    m.highOnLine1 = e.highOnLine1;
}

bool KeepsPlanOnRepeat(std::int16_t plan, Game game) {
    return plan == kCommunityCallDown || plan == kCommunitySureLast || plan == kCommunityNearSure ||
           plan == kCommunityStrong || (game == Game::kCincinnati && plan == kCommunitySureSplit);
}

double Rate(Game game, std::int32_t t, std::int32_t d) {
    return game == Game::kCincinnati ? RateCincinnatiStrength(t, d) : RateCrissCrossStrength(t, d);
}

// A later decision in the same round refreshes the strength; the plan restarts at 1 when the
// players in changed, unless it is one the round keeps.
void RepeatDecision(Game game, std::int32_t t, std::int32_t d, std::int32_t p) {
    CommunitySeatMemory& m = Memory();
    // The cards have not changed within the round, so the chances stand, but the strength is rated
    // again because the opponents' betting may have moved it.
    if (p == m.lastPlayersIn || KeepsPlanOnRepeat(m.plan, game)) {
        m.strength = Rate(game, t, d);
        // The player count is not updated on this path. If a kept plan later gives way to another,
        // the old count can still differ from p and restart the evaluation.
        return;
    }
    m.lastPlayersIn = static_cast<std::int16_t>(p);
    m.strength = Rate(game, t, d);
    m.plan = kCommunityEvaluate;
}

// The seat's first decision of a round: the estimate, the strength and plan 1.
void StartRound(Game game, std::int32_t t, std::int32_t d, std::int32_t p) {
    CommunitySeatMemory& m = Memory();
    m.lastBoardCount = static_cast<std::int16_t>(t);
    m.lastPlayersIn = static_cast<std::int16_t>(p);
    if (game == Game::kCincinnati) {
        EstimateCincinnatiHand(t);
    } else {
        EstimateCrissCrossHand(t);
    }
    // Rating reads the chances the estimate has just stored. The entry points may replace the plan
    // set below, so they have to do so after this call.
    m.strength = Rate(game, t, d);
    m.plan = kCommunityEvaluate;
}

// The line of a both-ways declaration: the line with the better low, unless the high sits on the
// other one.
std::int32_t BothLine(const CommunitySeatMemory& m) {
    if (m.lowChanceLine1 < m.lowChanceLine0) return m.highOnLine0 ? 0 : 1;
    return m.highOnLine1 ? 1 : 0;
}

}  // namespace

CommunityTableView* CurrentCommunitySeat() { return gCurrent; }
void SetCurrentCommunitySeat(CommunityTableView* view) { gCurrent = view; }

void DrawCommunityHandFactors() {
    CommunitySeatMemory& m = Memory();
    const auto factor = [](int base, int draws, int n) {
        std::int32_t v = base;
        for (int i = 0; i < draws; ++i) v += Random(n);
        return v / 100.0;
    };
    // If Random(n) gives 0 to n - 1, the hand factors run from 0.60 to 1.40 and the opponent
    // factors from 0.25 to 1.75. Summing several draws makes values near 1 the most frequent.
    m.handFactor = factor(60, 4, 21);
    m.spareFactor = factor(60, 4, 21);
    for (double& f : m.opponentFactor) f = factor(25, 3, 51);
}

void EstimateCincinnatiHand(std::int32_t t) {
    if (!gCurrent) return;
    const CincinnatiEstimate e =
        EstimateCincinnatiCards(gCurrent->HandCards(), gCurrent->TurnedBoard(t), t, gCurrent->GetSplitCard());
    CommunitySeatMemory& m = Memory();
    m.highChance = e.highChance;
    m.splitChance = e.splitChance;
    m.drawChance = e.drawChance;
}

void EstimateCrissCrossHand(std::int32_t t) {
    if (!gCurrent) return;
    Store(EstimateCrissCrossCards(gCurrent->HandCards(), gCurrent->CrissCrossLine(0, t), gCurrent->CrissCrossLine(1, t),
                                  t));
}

// Multiplies one factor per opponent, built from the high and split chances after that opponent's
// threat, then adds the weighted draw chance and applies the seat's hand factor. With no opponent
// the product stays 1.
double RateCincinnatiStrength(std::int32_t t, std::int32_t n) {
    const Params C(Game::kCincinnati);
    CommunitySeatMemory& m = Memory();
    const double b = Ratio(C.Loose(), n);
    const bool turned = SplitTurned(t);
    double product = 1;
    ForSeatsInHand([&](std::int32_t i) {
        const double e = gCurrent->EstimateOpponent(i, n, false);
        double u = m.highChance;
        double s = m.splitChance;
        // An opponent whose scaled estimate exceeds the bar has its betting ignored, so both
        // chances stay whole.
        if (!(m.opponentFactor[i] * e > b)) {
            const double d = Threat(C, i, !turned, Game::kCincinnati);
            u = Discount(m.highChance, d);
            s = Discount(m.splitChance, d);
        }
        if (!turned) {
            // With the split open the factor is u + 2s - 1: 0.8 and 0.6 give 1.0, while 0.3 and
            // 0.2 give -0.3.
            product = (u + 2 * (s - 0.5)) * product;
        } else {
            // Once the split is known the better half weighs 0.8 and the other 0.2: 0.9 and 0.5
            // give 0.82.
            product = 0.2 * product * (4 * std::max(u, s) + std::min(u, s));
        }
        // Clamped inside the loop, since two negative factors would otherwise multiply into a
        // positive strength.
        if (product < 0) product = 0;
        return true;
    });
    const double r = m.handFactor * (product + m.drawChance * C(22) / 100.0);
    return std::min(r, 100.0);
}

double RateCrissCrossStrength(std::int32_t t, std::int32_t n) {
    (void)t;
    const Params X(Game::kCrissCross);
    CommunitySeatMemory& m = Memory();
    const double b = Ratio(X.Loose(), n);
    double best = 1;
    double half = 1;
    double scoop = 1;
    int opponents = 0;
    ForSeatsInHand([&](std::int32_t i) {
        ++opponents;
        const double e = gCurrent->EstimateOpponent(i, n, true);
        const double d = m.opponentFactor[i] * e > b ? 1.0 : Threat(X, i, true, Game::kCrissCross);
        double scoopLow;
        // Picks the low chance of the very line BothLine would declare, so the two choices must be
        // changed together.
        if (m.lowChanceLine1 < m.lowChanceLine0) {
            scoopLow = m.highOnLine0 ? m.lowChanceLine0 : m.lowChanceLine1;
        } else {
            scoopLow = m.highOnLine1 ? m.lowChanceLine1 : m.lowChanceLine0;
        }
        const double uH = Discount(m.highChance, d);
        const double uL = Discount(m.splitChance, d);
        const double uB = Discount(scoopLow, d);
        const double g = std::max(uH, uL);
        best *= g;
        half *= 0.5 * g + 0.5;
        // The weaker half counts 0.6 and the stronger 0.4: 0.7 and 0.9 give 0.78.
        scoop *= 0.2 * (3 * std::min(uB, uH) + 2 * std::max(uB, uH));
        return true;
    });
    const double d = m.drawChance * X(22) * 0.005;
    double pm = 1;  // 0.5^m
    for (int i = 0; i < opponents; ++i) pm *= 0.5;
    // This is 0.5^(m-1). For m = 0 it would be 2 and turn the middle weight below negative, so 1
    // stands in.
    const double pmLess = opponents == 0 ? 1.0 : pm * 2;
    // Two opponents give weights of 0.25 for best, 0.25 for half and a flat 0.125. With best 0.5,
    // half 0.75 and no draw the total is 0.4375.
    const double total = (best + d) * pm + (half + d) * (1 - pmLess) * 0.5 + pm * 0.5;
    double v;
    if (scoop > 0.1 && scoop > total) {
        v = scoop;
        // Kept in memory for the declaration, which reads the flag left by the last rating.
        m.scoopFlag = 1;
    } else {
        v = total;
        m.scoopFlag = 0;
    }
    return std::min(m.handFactor * v, 100.0);
}

std::int32_t ChooseCincinnatiBetPlan(std::int32_t t, std::int32_t p) {
    (void)t;
    return ChooseBetPlan(Params(Game::kCincinnati), p);
}

std::int32_t ChooseCrissCrossBetPlan(std::int32_t t, std::int32_t p) {
    (void)t;
    return ChooseBetPlan(Params(Game::kCrissCross), p);
}

BetAction DecideCincinnatiAction(CommunityTableView& view, std::int32_t t, std::int32_t d, std::int32_t p) {
    SetCurrentCommunitySeat(&view);
    const Params C(Game::kCincinnati);
    CommunitySeatMemory& m = Memory();
    // An equal board count marks a later decision of the same round. The stored count must
    // therefore differ from 0 when a new hand begins, or no new factors and bluff drive would be
    // drawn.
    if (m.lastBoardCount == t) {
        RepeatDecision(Game::kCincinnati, t, d, p);
    } else {
        if (t == 0) {
            DrawCommunityHandFactors();
            DrawBluffDrive(C);
        } else if (SplitTurned(t)) {
            LoseBluffDrive(C);
        }
        StartRound(Game::kCincinnati, t, d, p);
        if (m.splitChance > 0.9999) {
            m.plan = t == 4 ? kCommunitySureLast : kCommunitySureSplit;
        } else if (m.highChance > 0.99) {
            if (t == 4) {
                m.plan = kCommunityNearSure;
            } else if (t == 3) {
                m.plan = kCommunityStrong;
            } else if (t == 2 && Random(3) == 0) {
                m.plan = kCommunityStrong;
            }
        }
    }
    return Play(C, t, p, Game::kCincinnati);
}

BetAction DecideCrissCrossAction(CommunityTableView& view, std::int32_t t, std::int32_t d, std::int32_t p) {
    SetCurrentCommunitySeat(&view);
    const Params X(Game::kCrissCross);
    CommunitySeatMemory& m = Memory();
    if (m.lastBoardCount == t) {
        RepeatDecision(Game::kCrissCross, t, d, p);
    } else {
        if (t == 0) {
            DrawCommunityHandFactors();
            DrawBluffDrive(X);
        } else {
            LoseBluffDrive(X);
        }
        StartRound(Game::kCrissCross, t, d, p);
        const double low = m.splitChance;
        const double high = m.highChance;
        if (t == 5 && (low > 0.9999 || high > 0.9999)) {
            m.plan = kCommunitySureLast;
        } else if (t == 5 && (low > 0.99 || high > 0.99)) {
            m.plan = kCommunityNearSure;
        } else if (t == 4 && (low > 0.99 || high > 0.99)) {
            m.plan = kCommunityStrong;
        } else if (t == 3 || t == 2) {
            const std::int32_t odds = t == 3 ? 2 : 3;
            // When both halves pass 0.99 there are two separate draws, so the strong plan comes up
            // 3 times in 4 at t = 3 and 5 in 9 at t = 2.
            if ((low > 0.99 && Random(odds) == 0) || (high > 0.99 && Random(odds) == 0)) m.plan = kCommunityStrong;
        }
    }
    return Play(X, t, p, Game::kCrissCross);
}

void ChooseCrissCrossDeclaration(CommunityTableView& view, std::int32_t& declare, std::int32_t& line) {
    // Made current before anything is read, so no other seat's scoop flag and chances are used.
    SetCurrentCommunitySeat(&view);
    const Params X(Game::kCrissCross);
    CommunitySeatMemory& m = Memory();
    // A seat with no decision at five cards holds chances from an earlier round, so they are
    // estimated anew first.
    if (m.lastBoardCount != 5) {
        EstimateCrissCrossHand(5);
        const std::int32_t k = view.CountPlayersIn();
        const std::int32_t a = Random(20);
        const std::int32_t b = Random(20);
        // Four players, equal draws and a factor of 100 give 0.75; a factor of 150 lowers that to
        // 0.5, so a larger factor declares both more readily.
        const double th = (1 - Ratio(1, k)) * (1 + (a - b) / 100.0) / X.DeclareBoth() * 100;
        if (m.highChance * m.splitChance > th) {
            // Provisional: when the high sits on the line with the poorer low and that line fails
            // its own test, control falls through and the last statement overwrites this.
            declare = 3;
            if (m.lowChanceLine1 < m.lowChanceLine0) {
                if (m.highOnLine0) {
                    line = 0;
                    return;
                }
                if (m.highChance * m.lowChanceLine1 > th) {
                    line = 1;
                    return;
                }
            } else {
                if (m.highOnLine1) {
                    line = 1;
                    return;
                }
                if (m.highChance * m.lowChanceLine0 > th) {
                    line = 0;
                    return;
                }
            }
        }
        // A flag left by an earlier round's rating would otherwise force a both-ways declaration
        // just below.
        m.scoopFlag = 0;
    }
    if (m.scoopFlag) {
        declare = 3;
        line = BothLine(m);
        return;
    }
    // Equal chances declare low.
    declare = m.splitChance < m.highChance ? 1 : 2;
}
