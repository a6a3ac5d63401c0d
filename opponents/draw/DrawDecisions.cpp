/*
 * Chooses bets and discards for one seat at Draw or Lowball from its hand, the other seats' moves
 * and random draws steered by strategy numbers. A public call builds a short-lived Decider over
 * the view in gCurrent and the seat's entry in gMemory, which carries class, win chance, plan and
 * random factors from call to call. Decide sets these up when the entry's phase differs from the
 * present one, so phases must be reset between hands: a new hand meeting an old phase 1 would keep
 * the old plan. The functions without a view argument work on whichever view was set last.
 */
#include "opponents/draw/DrawDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/personality/StrategyGetters.h"

namespace {

// Shared by Draw and Lowball and indexed by seat number; it outlives the Deciders that write to
// it.
DrawSeatMemoryEntry gMemory[kDrawSeatMemorySeats];
// Not owned. The view must stay alive after a decision, because later calls without a view
// argument read through this pointer.
DrawDecisionView* gCurrent = nullptr;

const StrategyGroups& GroupsOf(const DrawDecisionView& v) {
    // Static, so the reference returned for a view without groups stays valid after the call.
    static const StrategyGroups kNone{};
    const StrategyGroups* g = v.Groups();
    return g ? *g : kNone;
}

// Divisions by the players in count at least two, as a hand in play has.
std::int32_t AtLeastTwo(std::int32_t n) { return n < 2 ? 2 : n; }

// One decision's reading of the current seat: the draw values, or their Lowball counterparts.
struct Decider {
    DrawDecisionView& view;
    DrawSeatMemoryEntry& m;
    bool lowball;

    SeatStrategy Strategy() const { return SeatStrategy(GroupsOf(view), view.Mood()); }
    // Dk, or for Lowball the matching Lk (the Lowball group lacks DrawParams 12, so 12-25 sit one lower).
    std::int32_t P(std::int32_t k) const {
        if (!lowball) return Strategy().GetDrawParam(k);
        return Strategy().GetLowballParam(k >= 12 ? k - 1 : k);
    }
    double W(std::int32_t k) const { return lowball ? Strategy().GetLowballWeight(k) : Strategy().GetDrawWeight(k); }
    // Class rates are stored in thousandths: 850 gives 0.85.
    double Rate(std::int32_t handClass) const {
        return (lowball ? Strategy().GetLowballClassRate(handClass) : Strategy().GetDrawClassRate(handClass)) / 1000.0;
    }

    template <class F>
    void ForSeatsInHand(F f) const {
        for (std::int32_t s = 0; s < kDrawSeatMemorySeats; ++s)
            if (s != view.CurrentSeat() && view.IsInHand(s)) f(s);
    }

    // Sums several small draws, which makes middling factors commoner than extreme ones. If
    // Random(n) spans 0 to n - 1, the chance factor runs from 0.60 to 1.40 in Draw and 0.80 to
    // 1.20 in Lowball, and an opponent's factor from 0.25 to 1.75, each centred on 1.
    void DrawFactors() {
        std::int32_t sum = 0;
        if (lowball) {
            for (int i = 0; i < 4; ++i) sum += Random(11);
            m.chanceFactor = (80 + sum) / 100.0;
        } else {
            for (int i = 0; i < 4; ++i) sum += Random(21);
            m.chanceFactor = (60 + sum) / 100.0;
        }
        for (double& f : m.opponentFactor) {
            std::int32_t three = 0;
            for (int i = 0; i < 3; ++i) three += Random(51);
            f = (25 + three) / 100.0;
        }
    }

    // Multiplies one factor per opponent still in the hand, starting from the rate of m.handClass,
    // so the class must be set beforehand. The chance factor is applied last and can lift the
    // result above 1.
    double Estimate(bool beforeDraw, std::int32_t n, bool moveCounts) const {
        // A percentage of an even share: P(2) = 80 with four players gives 0.2. An opponent whose
        // scaled estimate is above this bar counts at the plain class rate; for the others, their
        // moves are weighed.
        const double b = P(2) / 100.0 / AtLeastTwo(n);
        double product = 1;
        const double rate = Rate(m.handClass);
        const bool selfOpened = view.HasOpened(view.CurrentSeat());
        ForSeatsInHand([&](std::int32_t i) {
            const double e = view.EstimateOpponent(i, n, lowball);
            if (m.opponentFactor[i] * e > b) {
                product *= rate;
            } else {
                std::int32_t raisesNow, callsNow, prevRaises = 0, prevCalls = 0;
                if (beforeDraw) {
                    raisesNow = view.HandRaises(i);
                    callsNow = view.HandCalls(i);
                } else {
                    const std::int32_t doubling = lowball ? 1 : 2;
                    raisesNow = doubling * view.RoundRaises(i);
                    callsNow = doubling * view.RoundCalls(i);
                    // Moves from before this round are split off because they carry weights of
                    // their own, W(4) and W(5).
                    prevRaises = view.HandRaises(i) - view.RoundRaises(i);
                    prevCalls = view.HandCalls(i) - view.RoundCalls(i);
                }
                if (!lowball && selfOpened) {
                    raisesNow *= 2;
                    callsNow *= 2;
                }
                std::int32_t checks = 0;
                // Checks lower the threat only for a seat that has neither raised nor called; in
                // Draw they do not count after the draw.
                if (raisesNow == 0 && callsNow == 0) {
                    if (beforeDraw)
                        checks = view.HandChecks(i);
                    else if (lowball)
                        checks = view.RoundChecks(i);
                }
                const std::int32_t drawn = view.CardsDrawn(i);
                double t = 0;
                // Books the current moves under the weights for earlier ones and adds a weight for
                // the cards drawn, even before the draw. Only the Lowball callers ask for this.
                if (moveCounts) {
                    prevRaises = raisesNow;
                    prevCalls = callsNow;
                    raisesNow = callsNow = 0;
                    t = drawn == 1 ? W(9) : (drawn >= 2 ? W(10) : W(8));
                } else if (!beforeDraw) {
                    if (lowball)
                        t = drawn == 0 ? W(8) : (drawn == 1 ? W(9) : (drawn >= 2 ? W(10) : 0));
                    else if (drawn >= 0 && drawn <= 3)
                        t = W(8 + drawn);
                }
                const double checkWeight = lowball ? P(0) * checks / 35.0 : P(0) * checks / 100.0;
                double threat = 1 + t + W(4) * prevRaises + W(5) * prevCalls + W(6) * raisesNow + W(7) * callsNow -
                                checkWeight;
                if (!lowball && view.HasOpened(i)) threat += W(11);
                // A threat of 1 leaves the plain rate. With rate 0.7 and threat 2 the factor falls
                // to 1 - 0.3 * 2 = 0.4.
                product *= 1 - (1 - rate) * threat;
            }
            // Cut to 0 after each seat, since two negative factors would otherwise multiply into a
            // positive chance.
            if (product < 0) product = 0;
            // Once 0, the product stays 0 whatever the remaining seats add.
            if (!lowball && !beforeDraw && view.HasOpened(i) && m.handClass < 15) product = 0;
        });
        // A drawing hand is worth its own rate, so the opponents' moves drop out.
        if (m.playingDraw) product = rate;
        return std::min(m.chanceFactor * product, 100.0);
    }

    // Sets handClass and playingDraw. The made class is stored first and playingDraw cleared,
    // because Estimate reads both when it values the made hand for comparison with a draw.
    void Classify(bool beforeDraw, std::int32_t playersIn) {
        const CardSet hand = view.HandCards();
        m.playingDraw = false;
        if (!lowball) {
            m.handClass = ClassifyDrawHand(hand);
            if (!beforeDraw) return;
            const DrawHandClass d = ClassifyDrawingHand(hand);
            if (d < 0) return;
            const double c1 = Estimate(true, playersIn, false);
            if (Rate(d) > c1) {
                m.handClass = d;
                m.playingDraw = true;
            }
            return;
        }
        m.handClass = ClassifyLowballHand(hand);
        if (!beforeDraw) return;
        const LowballHandClass candidates[3] = {ClassifyLowballDrawA(hand), ClassifyLowballDrawB(hand),
                                                ClassifyLowballDrawC(hand)};
        LowballHandClass best = -1;
        // A tie keeps the earlier candidate.
        for (LowballHandClass c : candidates)
            if (c >= 0 && (best < 0 || Rate(c) > Rate(best))) best = c;
        if (best < 0) return;
        const double c1 = Estimate(true, playersIn, true);
        // A made hand below 0.2 is given up for the draw even if the draw's rate is no better.
        if (Rate(best) > c1 || c1 < 0.2) {
            m.handClass = best;
            m.playingDraw = true;
        }
    }

    // Returns 1 if a raising plan was stored in m.plan and 0 if the plan was left alone; the level
    // itself is read from the plan.
    std::int32_t RaiseLevel(std::int32_t playersIn) {
        std::int32_t sum = 0;
        bool raised = false;
        ForSeatsInHand([&](std::int32_t s) {
            sum += view.RoundChecks(s);
            raised = raised || view.RoundRaises(s) > 0;
        });
        // Checks by others invite a bluff, but one raise this round cancels them all.
        if (raised) sum = 0;
        const std::int32_t boost = sum * Random(P(23) + 1) + m.bluffDrive;
        // Only the part of the boost above 10 counts: 25 adds 0.15 to the chance used for bluffs.
        const double x = boost > 10 ? m.winChance + (boost - 10) / 100.0 : m.winChance;
        const std::int32_t t3 = P(13);
        const std::int32_t t2 = P(14);
        const std::int32_t t1 = P(15);
        const std::int32_t r1 = Random(P(16));
        const std::int32_t r2 = Random(P(16));
        // An even share with some jitter: equal draws and four players give 0.25, so t3 = 30 puts
        // the top bar at 0.55.
        const double base = (1 - r1 / 100.0 + r2 / 100.0) / AtLeastTwo(playersIn);
        const double high = base + t3 / 100.0;
        const double middle = base + t2 / 100.0;
        const double low = base + t1 / 100.0;
        std::int16_t plan = 0;
        // The order matters. The real chance is tried before the boosted one, so a hand that earns
        // its level gets a value plan; bluff plans are the ones Decide folds under pressure. A
        // stand-pat bluff comes ahead of the middle value level, a one-card bluff ahead of the
        // lowest.
        if (m.winChance > high)
            plan = kPlanValue3;
        else if (m.standPatBluff)
            plan = kPlanBluff3;
        else if (m.winChance > middle)
            plan = kPlanValue2;
        else if (m.oneCardBluff)
            plan = kPlanBluff2;
        else if (m.winChance > low)
            plan = kPlanValue1;
        else if (x > high)
            plan = kPlanBluff3;
        else if (x > middle)
            plan = kPlanBluff2;
        else if (x > low)
            plan = kPlanBluff1;
        if (plan == 0) return 0;
        m.plan = plan;
        return 1;
    }

    // The percentage of turns on which a plan of this level is pressed on with.
    std::int32_t ContinueRate(bool beforeDraw, std::int32_t level, std::int32_t playersIn) const {
        const std::int32_t g = level == 1 ? P(20) : (level == 2 ? P(19) : P(18));
        // A free check after the draw moves the rate halfway to 100: 60 becomes 80.
        if (!beforeDraw && view.CanCheck()) return g + (100 - g) / 2;
        if (lowball) return g;
        // Grows with the players left and the seat's own raises this round, and cuts the rate.
        // Four players and one raise give 3: half the rate before the draw, a third after it.
        const std::int32_t m2 = playersIn + view.RoundRaises(view.CurrentSeat()) - 2;
        if (beforeDraw) {
            if (m2 == 2) return 2 * g / 3;
            if (m2 == 3) return g / 2;
            if (m2 > 3) return g / 3;
            return g;
        }
        if (m2 == 1) return 2 * g / 3;
        if (m2 == 2) return g / 2;
        if (m2 == 3) return g / 3;
        if (m2 > 3) return g / 4;
        return g;
    }

    // Plans 6 and 7 that may check: a bet, unless a seat has not checked exactly once and a
    // slow-play draw says check.
    BetAction SlowPlayOrBet(std::int32_t odds) const {
        bool decided = false;
        BetAction result = ACTION_BET;
        ForSeatsInHand([&](std::int32_t s) {
            // The first seat that has not checked exactly once settles the matter, so at most one
            // random draw is made.
            if (decided || view.RoundChecks(s) == 1) return;
            decided = true;
            result = Random(odds) == 0 ? ACTION_CHECK : ACTION_BET;
        });
        return result;
    }

    // Order matters: the factors come first because Classify may call Estimate, and the win chance
    // comes after the class it depends on. The factors drawn before the draw are kept for the
    // round after it.
    void FirstInPhase(bool beforeDraw, std::int32_t want, std::int32_t playersDealt, std::int32_t playersIn) {
        if (beforeDraw) DrawFactors();
        Classify(beforeDraw, playersIn);
        std::int32_t r = 0;
        ForSeatsInHand([&](std::int32_t s) { r += view.HandRaises(s); });
        if (beforeDraw) {
            // Separate statements fix the order of the random draws, which C++ would leave open
            // within one expression.
            const std::int32_t first = Random(P(25));
            const std::int32_t drive = r * Random(P(24) + 1);
            m.bluffDrive = static_cast<std::int16_t>(first - drive - Random(P(25)));
        } else {
            // Carries on from the value set before the draw, and raises by others can only pull it
            // further down.
            m.bluffDrive = static_cast<std::int16_t>(m.bluffDrive - r * Random(P(24) + 1));
        }
        m.phase = static_cast<std::int16_t>(want);
        m.playersInSeen = static_cast<std::int16_t>(playersIn);
        m.winChance = Estimate(beforeDraw, playersDealt, false);
        m.plan = kPlanEvaluate;
        const std::int16_t c = m.handClass;
        // Top classes get a lasting plan at once. The classes just below get it by chance, and a
        // random number is used up only when the class matches.
        if (!lowball) {
            if (c == 28)
                m.plan = kPlanMonster;
            else if (c == 27 || c == 26)
                m.plan = kPlanStrong;
            else if (c == 25 && Random(5) < 4)
                m.plan = kPlanStrong;
            else if (c == 24 && Random(5) < 3)
                m.plan = kPlanStrong;
        } else {
            if (c == 41)
                m.plan = kPlanMonster;
            else if (c == 40 || c == 39)
                m.plan = kPlanStrong;
            else if (c == 38 && Random(10) < 8)
                m.plan = kPlanStrong;
            else if (c == 37 && Random(10) < 7)
                m.plan = kPlanStrong;
            else if (c == 36 && Random(10) < 5)
                m.plan = kPlanStrong;
        }
    }

    BetAction Decide(bool beforeDraw, std::int32_t playersDealt, std::int32_t playersIn, std::int32_t blindMultiplier) {
        const std::int32_t want = beforeDraw ? 1 : 2;
        // Within a phase, an unchanged player count or a settled plan needs just a fresh win
        // chance. Otherwise the hand is classified again and the plan starts over, while
        // bluffDrive and the random factors stay.
        if (m.phase == want) {
            if (playersIn == m.playersInSeen || m.plan == kPlanMonster || m.plan == kPlanStrong ||
                m.plan == kPlanCallDown) {
                m.winChance = Estimate(beforeDraw, playersDealt, false);
            } else {
                m.playersInSeen = static_cast<std::int16_t>(playersIn);
                Classify(beforeDraw, playersIn);
                m.winChance = Estimate(beforeDraw, playersDealt, false);
                m.plan = kPlanEvaluate;
            }
        } else {
            FirstInPhase(beforeDraw, want, playersDealt, playersIn);
        }

        // A seat that may open after a redeal sometimes bets out a fair hand.
        if (!lowball && beforeDraw && blindMultiplier > 1 && view.CanCheck() && m.handClass >= 14 &&
            m.handClass <= 28) {
            // Three blinds' worth and four players dealt give 3 + 2 - 1 = 4 tries, so short tables
            // and repeated redeals bet more often.
            const std::int32_t tries = blindMultiplier + (8 - playersDealt) / 2 - 1;
            for (std::int32_t i = 0; i < tries; ++i) {
                if (Random(100) < P(59)) {
                    view.SetBetSizeClass(static_cast<std::int16_t>(Random(3) + 1));
                    return ACTION_BET;
                }
            }
        }

        if (m.plan == kPlanMonster || m.plan == kPlanStrong) {
            view.SetBetSizeClass(3);
            if (view.CanCheck()) return SlowPlayOrBet(m.plan == kPlanMonster ? 8 : 5);
            if (m.plan == kPlanMonster) return view.CanRaise() ? ACTION_RAISE : ACTION_CALL;
            if (!view.CanRaise()) return ACTION_CALL;
            // Two passes are needed, so P(21) = 50 drops the strong plan about one time in four.
            // This turn still raises; later turns follow the value plan.
            if (Random(100) < P(21) && Random(100) < P(21)) m.plan = kPlanValue3;
            return ACTION_RAISE;
        }

        if (m.plan == kPlanEvaluate) {
            if (view.MustCall()) {
                const std::int32_t toCall = view.AmountToCall();
                // Win chance times pot per unit to call: 0.25 with 100 in the pot and 20 to call
                // gives 1.25. Above 1, the call pays on average.
                const double ratio = toCall > 0 ? m.winChance * view.Pot() / toCall : 100.0;
                std::int32_t o = (Random(playersIn - 1) + 1) * P(17);
                if (beforeDraw && !view.IsHomeGame()) o = 0;
                // Each point of v moves the folding bar by 0.05, so v = 4 folds at a ratio of 1.2
                // or less. The two added draws and the subtracted one blur the bar, and away from
                // a home game further draws lower it.
                std::int32_t v = Random(o);
                v -= Random(o);
                v += Random(o);
                if (beforeDraw) v -= Random(P(0));
                if (!view.IsHomeGame()) {
                    if (toCall <= view.SmallBet()) v -= Random(P(0));
                    v -= Random(P(0) / 2);
                }
                // Keeps the bar at 0.05 or higher, so a hand with a zero ratio still folds.
                if (v < -19) v = -19;
                if (1 + 0.05 * v >= ratio) return ACTION_FOLD;
                if (RaiseLevel(playersIn) == 0) {
                    // From then on the seat skips the pot odds and checks or calls, until the plan
                    // returns to evaluation.
                    if (Random(100) < P(12)) m.plan = kPlanCallDown;
                    return ACTION_CALL;
                }
            } else if (RaiseLevel(playersIn) == 0) {
                return ACTION_CHECK;
            }
        }

        std::int32_t level = 0;
        if (m.plan == kPlanValue3 || m.plan == kPlanBluff3) level = 3;
        if (m.plan == kPlanValue2 || m.plan == kPlanBluff2) level = 2;
        if (m.plan == kPlanValue1 || m.plan == kPlanBluff1) level = 1;
        if (level > 0) {
            // Relies on the three bluff plans being numbered in a row by level.
            const std::int16_t bluffPlan = static_cast<std::int16_t>(kPlanBluff1 + level - 1);
            const std::int32_t g = ContinueRate(beforeDraw, level, playersIn);
            if (Random(100) < g) {
                view.SetBetSizeClass(static_cast<std::int16_t>(level));
                // A bluff has nothing to gain from a mere call, so it folds when it can neither
                // check nor raise.
                if (!view.CanCheck() && !view.CanRaise() && m.plan == bluffPlan) return ACTION_FOLD;
                // Changes the plan for later turns, but the final fold-or-call test below reads it
                // too: a bluff whose plan has just changed calls where it would have folded.
                if (Random(100) < P(21))
                    m.plan = static_cast<std::int16_t>(kPlanCallDown + level - 1);
                else if (Random(100) < P(22))
                    m.plan = kPlanEvaluate;
                if (view.CanCheck()) return ACTION_BET;
                if (view.CanRaise() && Random(3) != 0) return ACTION_RAISE;
                if (level == 3) return ACTION_CALL;
                return m.plan == bluffPlan ? ACTION_FOLD : ACTION_CALL;
            }
        }

        // The level was not pressed this time. A bluff facing a bet gives up, while value plans
        // call.
        if (!view.CanCheck() && m.plan >= kPlanBluff1 && m.plan <= kPlanBluff3) return ACTION_FOLD;
        if (Random(100) < P(22)) m.plan = kPlanEvaluate;
        return view.CanCheck() ? ACTION_CHECK : ACTION_CALL;
    }

    // Picks a discard style and may set one of two bluff flags, which RaiseLevel later turns into
    // bluff plans. Both flags are cleared first, so one from an earlier hand does not survive even
    // when the style is ordinary.
    std::int16_t DiscardStyle() {
        m.standPatBluff = false;
        m.oneCardBluff = false;
        if (m.playingDraw || view.IsLocalHuman()) return kDrawStyleOrdinary;
        HandValue v;
        view.HandCards().EvaluateHand(v, true, true, true, true, false, false, false);
        const HandCategory c = v.GetCategory();
        if (c == kCategoryFourOfAKind) return Random(2) == 0 ? kDrawStyleStandPat : kDrawStyleOrdinary;
        if (c == kCategoryThreeOfAKind) return Random(20) < P(58) ? kDrawStyleTwo : kDrawStyleOrdinary;
        if (c == kCategoryTwoPair) {
            // Both draws must pass, which keeps the bluff rare: P(25) = 30 gives 30/600 * 30/200,
            // under one percent.
            if (Random(600) < P(25) && Random(200) < P(25)) {
                m.standPatBluff = true;
                return kDrawStyleStandPat;
            }
            return kDrawStyleOrdinary;
        }
        if (c == kCategoryPair || c == kCategoryHighCard) {
            // The tests run in turn, so each later style gets its chance only when the earlier
            // ones fail.
            if (Random(80) < P(58)) return kDrawStyleTwo;
            if (Random(1200) < P(25) && Random(400) < P(25)) {
                m.oneCardBluff = true;
                return kDrawStyleOne;
            }
            if (Random(1200) < P(25) && Random(400) < P(25)) {
                m.standPatBluff = true;
                return kDrawStyleStandPat;
            }
        }
        return kDrawStyleOrdinary;
    }
};

// The decider of the current seat, or null when its number has no entry.
bool Enter(DrawDecisionView& view) {
    // The view becomes current even when its seat has no entry; the functions relying on it check
    // the seat again.
    gCurrent = &view;
    return DrawSeatMemory(view.CurrentSeat()) != nullptr;
}

// Dereferences the view and the entry unchecked, so call it only after Enter or HasCurrent has
// returned true.
Decider CurrentDecider(bool lowball) { return Decider{*gCurrent, *DrawSeatMemory(gCurrent->CurrentSeat()), lowball}; }

bool HasCurrent() { return gCurrent && DrawSeatMemory(gCurrent->CurrentSeat()); }

// A seat outside the table's numbers has no memory: it checks or calls.
BetAction Passive(const DrawDecisionView& view) { return view.CanCheck() ? ACTION_CHECK : ACTION_CALL; }

}  // namespace

DrawSeatMemoryEntry* DrawSeatMemory(std::int32_t seat) {
    return seat >= 0 && seat < kDrawSeatMemorySeats ? &gMemory[seat] : nullptr;
}

// Phase 0 matches neither betting phase, so the seat's next decision sets itself up afresh. The
// other fields keep their old values until then.
void ResetDrawSeatPhase(std::int32_t seat) {
    if (DrawSeatMemoryEntry* e = DrawSeatMemory(seat)) e->phase = 0;
}

void ResetAllDrawSeatPhases() {
    for (DrawSeatMemoryEntry& e : gMemory) e.phase = 0;
}

DrawDecisionView* CurrentDrawSeat() { return gCurrent; }
// Null is allowed: the functions without a view argument then do nothing or return 0 or the
// ordinary style.
void SetCurrentDrawSeat(DrawDecisionView* view) { gCurrent = view; }

// Any nonzero beforeDraw means before the draw.
BetAction DecideDrawAction(DrawDecisionView& view, std::int32_t beforeDraw, std::int32_t playersDealt,
                           std::int32_t playersIn, std::int32_t blindMultiplier) {
    if (!Enter(view)) return Passive(view);
    return CurrentDecider(false).Decide(beforeDraw != 0, playersDealt, playersIn, blindMultiplier);
}

BetAction DecideLowballAction(DrawDecisionView& view, std::int32_t beforeDraw, std::int32_t playersDealt,
                              std::int32_t playersIn) {
    if (!Enter(view)) return Passive(view);
    return CurrentDecider(true).Decide(beforeDraw != 0, playersDealt, playersIn, 1);
}

void ChooseDrawDiscards(DrawDecisionView& view, std::int32_t flags[5], std::int32_t playersIn) {
    // Cleared before the seat is checked, so a seat without an entry gets no flags set.
    std::fill(flags, flags + 5, 0);
    if (!Enter(view)) return;
    Decider d = CurrentDecider(false);
    // Phase 1 means the betting before the draw has already drawn this hand's factors. A seat that
    // comes here without that needs new ones, since Classify may estimate with them.
    if (d.m.phase != 1) d.DrawFactors();
    d.Classify(true, playersIn);
    // Must follow Classify, which sets the playingDraw flag that the style depends on.
    const std::int16_t style = d.DiscardStyle();
    ChooseDrawDiscardsByClass(view.HandCards(), d.m.handClass, flags, style);
}

void ChooseLowballDiscards(DrawDecisionView& view, std::int32_t flags[5], std::int32_t playersIn) {
    std::fill(flags, flags + 5, 0);
    if (!Enter(view)) return;
    Decider d = CurrentDecider(true);
    if (d.m.phase != 1) d.DrawFactors();
    // Classified as before the draw, because the drawing classes are looked for only then.
    d.Classify(true, playersIn);
    ChooseLowballDiscardsByClass(view.HandCards(), d.m.handClass, flags);
}

// Uses the class and factors left in the seat's entry, so a decision or a classification must have
// come first.
double EstimateDrawWinChance(std::int32_t beforeDraw, std::int32_t n) {
    return HasCurrent() ? CurrentDecider(false).Estimate(beforeDraw != 0, n, false) : 0.0;
}
double EstimateLowballWinChance(std::int32_t beforeDraw, std::int32_t n, std::int32_t mode) {
    return HasCurrent() ? CurrentDecider(true).Estimate(beforeDraw != 0, n, mode == 1) : 0.0;
}
void ClassifyDrawSeatHand(std::int32_t beforeDraw, std::int32_t playersIn) {
    if (HasCurrent()) CurrentDecider(false).Classify(beforeDraw != 0, playersIn);
}
void ClassifyLowballSeatHand(std::int32_t beforeDraw, std::int32_t playersIn) {
    if (HasCurrent()) CurrentDecider(true).Classify(beforeDraw != 0, playersIn);
}
// Not a mere query: it can store a new plan for the seat and uses up random numbers.
std::int32_t ChooseDrawRaiseLevel(std::int32_t playersIn) {
    return HasCurrent() ? CurrentDecider(false).RaiseLevel(playersIn) : 0;
}
std::int32_t ChooseLowballRaiseLevel(std::int32_t playersIn) {
    return HasCurrent() ? CurrentDecider(true).RaiseLevel(playersIn) : 0;
}
std::int32_t GetDrawContinueRate(std::int32_t beforeDraw, std::int32_t level, std::int32_t playersIn) {
    return HasCurrent() ? CurrentDecider(false).ContinueRate(beforeDraw != 0, level, playersIn) : 0;
}
// Also rewrites the seat's two bluff flags, so calling it again can change how the seat bets
// later.
std::int16_t ChooseDrawDiscardStyle() { return HasCurrent() ? CurrentDecider(false).DiscardStyle() : kDrawStyleOrdinary; }
