/*
 * Picks bets for the table's current seat in five-card stud and Pass the Trash, and chooses the
 * cards passed and discarded. On the first turn of a street DecideFiveStudAction runs
 * AnalyseStreet, which stores card counts, a win chance and a plan in the seat's memory entry;
 * later turns on that street refresh the chance, and the stored plan selects the action. The
 * estimate compares board values that RateFiveStudBoards stores, so the boards must be rated
 * before the seats bet. Pass the Trash betting reads no hand strength and rests on random draws
 * alone.
 */
#include "opponents/stud/FiveStudDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/analysis/StudEnumeration.h"
#include "opponents/draw/DrawHandClasses.h"
#include "opponents/stud/StudTurn.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The share of random five-card hands that do not beat each category: 1 - better / 2598960.
constexpr double kDrawingWeight[10] = {
    1,                   // five of a kind
    1,                   // straight flush
    0.9999846092283067,  // four of a kind: 40 better
    0.9997445131898913,  // full house: 664
    0.9983039369593991,  // flush: 4408
    0.9963385354141656,  // straight: 9516
    0.992413888632376,   // three of a kind: 19716
    0.9712854372518238,  // two pair: 74628
    0,
    0,
};

// The counts must be filled before the estimate near the end, which reads completions, beats, ties
// and loses back from the same memory entry.
void AnalyseStreet(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersDealt,
                   std::int32_t playersIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const std::int32_t r = turn.LiveHandRaises();
    const std::int32_t v = st.GetFiveStudBluffSpread();
    const std::int32_t up1 = Random(v);
    const std::int32_t deterrence = st.GetFiveStudRaiseDeterrence();
    const std::int32_t scare = Random(deterrence + 1);
    const std::int32_t up2 = Random(v);
    // The two spread draws centre on zero, and each counted raise pulls the offset down by scare.
    // With draws 12 and 5, scare 3 and two raises it is 12 - 6 - 5 = 1.
    m.bluffOffset = static_cast<std::int16_t>(up1 - scare * r - up2);

    const CardSet cards = turn.Own().GetHandCards();
    CardMask unseen = FullDeckMask();
    unseen.RemoveSet(cards);
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (s != turn.Number() && turn.IsDealtIn(s)) unseen.RemoveSet(turn.Seat(s)->GetUpCards());
    CountFiveStudCompletions(cards, unseen, m.completions);
    // Seats that are neither this one nor a live opponent keep whatever counts they had; the
    // estimate skips them by the same IsLiveOpponent test.
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        if (s == turn.Number())
            m.upcardThreat = FiveStudUpcardThreat(turn.Own().GetUpCards(), cardsDealt);
        else if (turn.IsLiveOpponent(s))
            CountStudMatchups(cards, unseen, turn.Seat(s)->GetUpCards(), 1, m.beats[s], m.ties[s], m.loses[s]);
    }
    // Matching this marker is what stops DecideFiveStudAction from repeating the analysis, and its
    // random draws, on the same street.
    m.streetMarker = static_cast<std::int16_t>(cardsDealt);
    m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
    if (cardsDealt == 2) turn.DrawHandFactors(60, 21, 4);
    m.winChance = EstimateFiveStudWinChance(cardsDealt, playersDealt);
    m.plan = STUD_PLAN_REASSESS;
    if (cardsDealt == 5) {
        if (turn.Unbeaten()) m.plan = STUD_PLAN_LOCK;
    }
}

BetAction DefaultAction(const StudTurn& turn) {
    return turn.DefaultAction(turn.Strategy().GetFiveStudReassessChance());
}

// A seat whose board shows less than an opponent's lets a level plan act only on this draw.
bool BoardTest(std::int32_t cardsDealt, std::int32_t level) {
    // Chances by street for levels 1, 2 and higher: 1/3, 1/2, 1/2 on two cards; 1/4, 1/3, 3/5 on
    // three; 1/6, 1/4, 1/3 on four; 1/8, 1/6, 1/5 after that. Each path takes exactly one draw.
    switch (cardsDealt) {
        case 2:
            return level == 1 ? Random(3) == 0 : (level == 2 ? Random(2) == 0 : Random(2) != 0);
        case 3:
            return level == 1 ? Random(4) == 0 : (level == 2 ? Random(3) == 0 : Random(5) >= 2);
        case 4:
            return level == 1 ? Random(6) == 0 : (level == 2 ? Random(4) == 0 : Random(3) == 0);
        default:
            return level == 1 ? Random(8) == 0 : (level == 2 ? Random(6) == 0 : Random(5) == 0);
    }
}

// Two gates come first, the board test and the raise chance; failing either gives the default
// action and leaves the choice of plan to that path.
BetAction LevelPlanAction(const StudTurn& turn, std::int32_t cardsDealt) {
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const std::int32_t level = StudPlanLevel(m.plan);
    if (m.boardFlag == 1 && !BoardTest(cardsDealt, level)) return DefaultAction(turn);
    std::int32_t t = st.GetFiveStudRaiseChance(static_cast<std::int16_t>(level));
    // On the last street a seat that may check moves halfway to certainty: 40 becomes 70.
    if (cardsDealt == 5 && turn.CanCheck()) t = t + (100 - t) / 2;
    const std::int32_t spread = Random(10);
    // A threatening board shortens the range and so makes acting likelier: threat 4 and spread 5
    // give Random(80), and a t of 40 then passes half the time.
    if (Random(100 - m.upcardThreat * spread) >= t) return DefaultAction(turn);
    if (IsStudBluffPlan(m.plan) && !turn.CanCheck() && !turn.CanRaise()) return ACTION_FOLD;
    // StudDropPlan may change m.plan, so the old value is kept to tell below whether the bluff
    // survived.
    const std::int16_t before = m.plan;
    turn.SetBetSizeClass(static_cast<std::int16_t>(level));
    StudDropPlan(m, level, st.GetFiveStudRaiseDropChance(), st.GetFiveStudReassessChance());
    if (turn.CanCheck()) return ACTION_BET;
    if (turn.CanRaise() && Random(3) != 0) return ACTION_RAISE;
    // A surviving bluff under level 3 that did not raise folds, since a call would gain nothing
    // from the bluff; if the plan was dropped, the seat calls.
    if (level < 3 && IsStudBluffPlan(before) && m.plan == before) return ACTION_FOLD;
    return ACTION_CALL;
}

BetAction PlanOrCheck(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    if (!ChooseFiveStudPlan(cardsDealt, playersIn)) return ACTION_CHECK;
    return LevelPlanAction(turn, cardsDealt);
}

BetAction ReassessAction(const StudTurn& turn, std::int32_t cardsDealt, std::int32_t playersIn) {
    StudSeatMemoryEntry& m = turn.Memory();
    if (!turn.MustCall()) return turn.CanCheck() ? PlanOrCheck(turn, cardsDealt, playersIn) : ACTION_CALL;
    // The chance times the pot, per unit to call: 0.3 with 40 in the pot and 10 to call gives 1.2,
    // which passes a limit of 1.15 and fails one of 1.25. The division stays behind the MustCall
    // test.
    const double x = m.winChance * turn.Pot() / turn.AmountToCall();
    const std::int32_t noise = turn.Strategy().GetFiveStudPotOddsNoise();
    std::int32_t k;
    if (cardsDealt == 2)
        k = noise / (Random(5) + 1);
    else if (cardsDealt == 3)
        k = noise / (Random(2) + 1);
    else
        k = noise * (playersIn - 1);
    // One draw is taken away and two are added, so the noise leans towards folding: k = 10 gives
    // -9 to 18.
    std::int32_t n = Random(k);
    n -= Random(k);
    n += Random(k);
    // Early streets loosen the limit by a further draw, whose range shrinks as the noise setting
    // grows: 4 gives 10 - 4 = 6 on two cards.
    const std::int32_t l = std::min(noise, 10);
    if (cardsDealt == 2)
        n -= Random(10 - l);
    else if (cardsDealt == 3)
        n -= RandomDiv(10 - l, 2);
    // At -19 the limit is 1 - 0.95 = 0.05; staying above zero, it makes a zero chance fold.
    n = std::max(n, -19);
    if (1 + 0.05 * n < x) {
        if (ChooseFiveStudPlan(cardsDealt, playersIn)) return LevelPlanAction(turn, cardsDealt);
        // The call-only plan is exempt from the reset on a changed player count, so it can last
        // until the next street's analysis.
        if (Random(100) < turn.Strategy().GetFiveStudCallOnlyChance()) m.plan = STUD_PLAN_CALL;
        return ACTION_CALL;
    }
    return ACTION_FOLD;
}

}  // namespace

double FiveStudDrawingWeight(std::int32_t category) {
    return category >= 0 && category < 10 ? kDrawingWeight[category] : 0;
}

// Multiplies one factor per live opponent into a score, not a true probability, and sets boardFlag
// for LevelPlanAction on the way.
double EstimateFiveStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const double threshold = st.GetFiveStudLooseThreshold() / std::max(playersDealt, 1);
    double n = 0, q = 0;
    for (int i = 0; i < 10; ++i) {
        n += m.completions[i];
        q += m.completions[i] * kDrawingWeight[i];
    }
    // The average weight over the counted completions; with none counted, drawing is worth
    // nothing. A hand of two pair or better also gets no drawing credit.
    q = n > 0 ? q / n : 0;
    if (StudHighValue(turn.Own().GetHandCards()).GetCategory().IsAtLeast(kCategoryTwoPair)) q = 0;
    if (cardsDealt == 2) q *= 0.2;
    if (cardsDealt == 3) q *= 0.4;
    m.boardFlag = 0;
    const HandValue own = GetFiveStudBoardValue(turn.Number());
    double p = 1;
    for (std::int32_t o = 0; o < kStudSeats; ++o) {
        if (!turn.IsLiveOpponent(o)) continue;
        if (GetFiveStudBoardValue(o).IsGreater(own)) m.boardFlag = 1;
        const double e = turn.EstimateUncontested(o, playersDealt, OpponentFamily::kFiveStud);
        const std::int32_t total = m.beats[o] + m.ties[o] + m.loses[o];
        // A tie costs a quarter of a loss: 30 beats, 20 ties and 50 loses give 35 / 100 = 0.35.
        const double l = total > 0 ? (m.beats[o] + m.ties[o] / 4.0) / total : 0;
        if (m.opponentNoise[o] * e > threshold) {
            p *= 1 + q - l;
        } else {
            // Otherwise the opponent's betting scales the loss share: with q 0.1, l 0.35 and x 1.2
            // the factor is 0.68 instead of 0.75.
            const double x = StudBettingWeight(turn, o, st.GetFiveStudEarlierCallWeight(), st.GetFiveStudRoundCallWeight(),
                                               st.GetFiveStudEarlierRaiseWeight(), st.GetFiveStudRoundRaiseWeight(), 1);
            p *= 1 + q - x * l;
        }
        // Clamping inside the loop matters: two negative factors would otherwise multiply back
        // into a positive chance.
        if (p < 0) p = 0;
    }
    return std::min(p * m.streetFactor, 100.0);
}

std::int32_t ChooseFiveStudPlan(std::int32_t cardsDealt, std::int32_t playersIn) {
    static constexpr StudPlanGetters kGetters{&SeatStrategy::GetFiveStudBluffFactor,
                                              &SeatStrategy::GetFiveStudRaiseMargin,
                                              &SeatStrategy::GetFiveStudFairShareNoise, false};
    return ChooseStudLevelPlan(kGetters, cardsDealt, playersIn);
}

BetAction DecideFiveStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                               std::int32_t) {
    const StudTurn turn;
    if (!turn.Valid()) return ACTION_CALL;
    StudSeatMemoryEntry& m = turn.Memory();
    if (m.streetMarker != cardsDealt) {
        AnalyseStreet(turn, cardsDealt, playersDealt, playersIn);
    } else if (playersIn != m.playersInAtAnalysis && m.plan != STUD_PLAN_LOCK && m.plan != STUD_PLAN_CALL) {
        // A changed player count voids the plan, except a lock or call-only one, and the new count
        // is stored so that this happens once per change.
        m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
        m.winChance = EstimateFiveStudWinChance(cardsDealt, playersDealt);
        m.plan = STUD_PLAN_REASSESS;
    } else {
        m.winChance = EstimateFiveStudWinChance(cardsDealt, playersDealt);
    }
    switch (m.plan) {
        case STUD_PLAN_LOCK:
            return turn.LockAction();
        case STUD_PLAN_REASSESS:
            return ReassessAction(turn, cardsDealt, playersIn);
        default:
            if (StudPlanLevel(m.plan) > 0) return LevelPlanAction(turn, cardsDealt);
            return DefaultAction(turn);
    }
}

void RateFiveStudBoards() {
    const PokerTable* table = CurrentTable();
    if (!table) return;
    // The pool must lose every seat's showing cards before any board is rated, hence two passes
    // over the seats.
    CardMask left = FullDeckMask();
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        const PlayerSeat* seat = table->GetSeat(s);
        if (seat && seat->GetHandState() != kHandSittingOut) left.RemoveSet(seat->GetUpCards());
    }
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        const PlayerSeat* seat = table->GetSeat(s);
        // A seat not in the hand gets a rankless high card, which replaces any value left from an
        // earlier round.
        HandValue v = StudValueOf(kCategoryHighCard, kRankNone);
        if (seat && seat->GetHandState() == kHandIn) BestHandWithOneMoreCard(seat->GetUpCards(), v, left);
        SetFiveStudBoardValue(s, v);
    }
}

BetAction DecidePassTrashAction(std::int32_t, std::int32_t, std::int32_t) {
    const StudTurn turn;
    if (!turn.Valid()) return ACTION_CALL;
    if (turn.CanCheck()) {
        if (Random(7) != 0) return ACTION_CHECK;
        turn.SetBetSizeClass(static_cast<std::int16_t>(Random(3) + 1));
        return ACTION_BET;
    }
    // The draw comes before CanRaise, so it is spent even when raising is impossible. If no raise
    // follows, one turn in four folds.
    if (Random(7) == 0 && turn.CanRaise()) {
        turn.SetBetSizeClass(static_cast<std::int16_t>(Random(3) + 1));
        return ACTION_RAISE;
    }
    if (Random(4) == 0) return ACTION_FOLD;
    turn.SetBetSizeClass(static_cast<std::int16_t>(Random(3) + 1));
    return ACTION_CALL;
}

void ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept) {
    std::int32_t positions[3];
    PickPassCards(hand, positions, passed, kept);
    HandValue low;
    hand.EvaluateHand(low, false, true, true, false, false, false, false);
    const std::int32_t count = hand.GetCount();
    if (low.GetCategory() == kCategoryHighCard && count >= 7) {
        // Positions 1, 4 and 6 become slots 5, 2 and 0. PickPassCards has already filled passed
        // and kept for this case.
        for (int k = 0; k < 3; ++k) slots[k] = 6 - positions[k];
        std::sort(slots, slots + 3, [](std::int32_t a, std::int32_t b) { return a > b; });
        return;
    }
    // Without five different ranks the last three cards of the hand list go.
    slots[0] = 2;
    slots[1] = 1;
    slots[2] = 0;
    // The sets from PickPassCards do not fit the fixed slots and are rebuilt. Slots 2, 1, 0 are
    // indexes 4, 5, 6; a six-card hand has no index 6 and passes two cards.
    passed.Clear();
    kept.Assign(hand);
    for (int k = 0; k < 3; ++k) {
        const std::int32_t index = 6 - slots[k];
        if (index < 0 || index >= count) continue;
        passed.Add(hand.GetCard(index));
        kept.Remove(hand.GetCard(index));
    }
}

void ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]) {
    // Written first so that the caller has usable slots even without a player, in which case no
    // cards are recorded.
    slots[0] = 2;
    slots[1] = 1;
    slots[2] = 0;
    const PokerTable* table = CurrentTable();
    const PlayerSeat* player = table ? table->GetSeat(seat) : nullptr;
    if (!player) return;
    CardSet passed, kept;
    ChooseTrashCards(player->GetHandCards(), slots, passed, kept);
    SetTrashCards(seat, passed, kept);
}

namespace {
// random(7) until a slot holding `wanted` comes; a source that keeps missing gets the lowest such
// slot after 1,000 draws, so the choice always ends.
std::int32_t DrawSlot(const std::int16_t values[7], std::int16_t wanted) {
    for (int miss = 0; miss < 1000; ++miss) {
        const std::int32_t slot = Random(7);
        if (slot >= 0 && slot < 7 && values[slot] == wanted) return slot;
    }
    for (std::int32_t slot = 0; slot < 7; ++slot)
        if (values[slot] == wanted) return slot;
    return 0;
}
}  // namespace

void ChooseTrashDiscards(std::int32_t, std::int32_t flags[7], std::int16_t order[7]) {
    std::int16_t state[7];
    for (int i = 0; i < 7; ++i) {
        flags[i] = 0;
        state[i] = 0;
    }
    const std::int32_t first = Random(7);
    const std::int32_t a = first >= 0 && first < 7 ? first : 0;
    flags[a] = 1;
    // Marking the first discard makes DrawSlot pick a different slot for the second.
    state[a] = 1;
    const std::int32_t b = DrawSlot(state, 0);
    flags[b] = 1;
    for (int i = 0; i < 7; ++i) order[i] = flags[i] ? -1 : -2;
    // Each placement overwrites a -2, so the five kept slots take 0 to 4 without repeats.
    for (std::int16_t i = 0; i < 5; ++i) order[DrawSlot(order, -2)] = i;
}

std::int32_t ChooseStudDeclaration(std::int32_t) { return Random(2) == 0 ? 1 : 0; }
