/*
 * Decides the computer seat's betting action in Hold'em, Omaha and Omaha Hi-Lo. An entry call
 * binds one shared decider to the table's current seat, runs that game's first-round or
 * later-street decision, and releases the decider again. What must last between calls (plan, win
 * estimate, counts, random factors) is kept in the seat's memory. Before the flop a plan is drawn
 * once; on later streets the board is analysed once per card count, the estimate is refreshed at
 * every call, and the plan is turned into an action by random rolls. Functions that read the
 * decider work only between the begin and end calls.
 */
#include "opponents/community/CommunityDecisions.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "opponents/analysis/HoldemStartClass.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/community/CommunityDecider.h"
#include "opponents/model/OpponentEstimates.h"
#include "opponents/model/PlayerBlock.h"
#include "poker/betting/BettingRound.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace community {

namespace {

// One decider serves all seats and games, so decisions must not overlap or nest. Its pointers are
// meant to be read only while gActive is true.
Decider gDecider;
bool gActive = false;
std::int32_t gStreetAnalyses = 0;

// Saturates where a plain cast would wrap: 40000 becomes 32767.
std::int16_t Narrow(std::int32_t v) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767)); }
// Keeps the number of dealt players within 2 to 8, so ten players are treated as eight. The lower
// bound also keeps the division in EstimateHoldemWinChance away from zero.
std::int16_t Dealt(std::int32_t n) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(n, 2, 8)); }

bool IsBluff(std::int16_t plan) { return plan >= PLAN_BLUFF_1 && plan <= PLAN_BLUFF_3; }
bool IsRaise(std::int16_t plan) { return plan >= PLAN_RAISE_1 && plan <= PLAN_RAISE_3; }
// Gives 1 to 3 for a raise or bluff plan, so PLAN_BLUFF_2 yields 2. It needs each group of three
// plan values to be consecutive, and the result is meaningless for other plans, so callers test
// the kind first.
std::int16_t LevelOf(std::int16_t plan) {
    return static_cast<std::int16_t>(IsBluff(plan) ? plan - PLAN_BLUFF_1 + 1 : plan - PLAN_RAISE_1 + 1);
}

OpponentFamily FamilyOf(CommunityGame game) {
    switch (game) {
        case CommunityGame::kOmaha: return OpponentFamily::kOmaha;
        case CommunityGame::kOmahaHiLo: return OpponentFamily::kOmahaHiLo;
        default: return OpponentFamily::kHoldem;
    }
}

// Where checking is allowed there is no bet to answer, so the aggressive action is a bet.
// Otherwise it is a raise, or a call when raising is not allowed.
BetAction BetRaiseOrCall(const Decider& d) {
    if (d.CanCheck()) return ACTION_BET;
    return d.CanRaise() ? ACTION_RAISE : ACTION_CALL;
}

// The home game's check-bluff: the bluff offset and the others' checks against 10.
BetAction CheckBluff(const Decider& d) {
    const std::int32_t sum = d.OthersChecksUnlessRaised();
    const std::int32_t r = Random(d.FirstRoundBluffFactor() + 1);
    // With a bluffDrive of 4 and three checks by others, a draw of 3 gives 4 + 9 = 13 and bets,
    // while a draw of 2 gives exactly 10 and checks. Once another active seat has raised, sum is 0
    // and the offset alone decides.
    if (d.M().bluffDrive + sum * r > 10) {
        d.SetBetSizeClass(static_cast<std::int16_t>(Random(3) + 1));
        return ACTION_BET;
    }
    return ACTION_CHECK;
}

// Hold'em's counts of one street: by start class in one pass, and the outs before the river.
void CountHoldemStreet(const Decider& d, std::int32_t boardCards) {
    CommunitySeatMemory& m = d.M();
    const CardSet hole = d.Hole();
    const CardSet board = d.Board();
    std::int32_t counts[7][3];
    CountHoldemMatchupsByClass(hole, board, counts);
    // Moves class rows 1 to 6 into the zero-based memory arrays. The unfiltered row 0 is not kept.
    for (int j = 6; j >= 1; --j) {
        m.beats[j - 1] = counts[j][0];
        m.ties[j - 1] = counts[j][1];
        m.loses[j - 1] = counts[j][2];
    }
    // On the river no card is left to come. m.outs then keeps its old value, which does no harm
    // because the win estimate reads it only before the river.
    if (boardCards < 5) {
        std::int32_t up, better, none;
        CountHoldemOuts(hole, board, m.outs, up, better, none);
    }
}

// Hold'em's estimate takes no players-in count; it looks up the active seats by itself.
double WinChance(const Decider& d, std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    switch (d.game) {
        case CommunityGame::kOmaha: return EstimateOmahaWinChance(boardCards, playersDealt, playersIn);
        case CommunityGame::kOmahaHiLo: return EstimateOmahaHiLoWinChance(boardCards, playersDealt, playersIn);
        default: return EstimateHoldemWinChance(boardCards, playersDealt);
    }
}

std::int32_t ChoosePlan(const Decider& d, std::int32_t playersIn) {
    return d.game == CommunityGame::kHoldem ? ChooseHoldemPlan(playersIn) : ChooseOmahaPlan(playersIn);
}

// Draws the hand's random factors: on the flop, or at the first later street the seat analyses.
void DrawHandFactors(const Decider& d) {
    CommunitySeatMemory& m = d.M();
    m.handFactor = DrawStreetFactor();
    // Each seat gets its own factor from 25 plus three draws of 0 to 50, which gives 0.25 to 1.75.
    for (double& noise : m.opponentFactor) {
        std::int32_t sum = 25;
        for (int i = 0; i < 3; ++i) sum += Random(51);
        noise = sum / 100.0;
    }
    // The remaining factors are read by the Hold'em estimate alone, so the Omaha games stop here
    // and use up no further random numbers.
    if (d.game != CommunityGame::kHoldem) return;
    m.spareFactor = DrawStreetFactor();
    std::int32_t f = d.Strategy().GetHoldemThreeFlushFear();
    std::int32_t a = Random(f);
    std::int32_t b = Random(f);
    // Both fears are at least 1, so they can only raise an opponent's weight. A setting of 5
    // allows draws of 0 to 4 and a result between 1.0 and 1.8.
    m.threeFlushFear = 1 + (a + b) / 10.0;
    f = d.Strategy().GetHoldemFourFlushFear();
    a = Random(f);
    b = Random(f);
    m.fourFlushFear = 1 + (a + b) / 10.0;
}

// The order matters: the counts and random factors must be in memory before WinChance reads them,
// and the lock test needs the fresh counts.
void AnalyseStreet(const Decider& d, std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    CommunitySeatMemory& m = d.M();
    ++gStreetAnalyses;
    if (boardCards < 5) {
        const std::int32_t v = d.BluffSpread();
        std::int32_t raises = 0;
        for (std::int32_t s = 0; s < kCommunitySeats; ++s)
            if (d.IsOtherActive(s)) raises += d.HandRaises(s);
        const std::int32_t first = Random(v);
        const std::int32_t deterred = Random(d.RaiseDeterrence() + 1) * raises;
        const std::int32_t second = Random(v);
        // Raises by the other active seats push the drive down. A first draw of 15, a deterrence
        // draw of 2 against three raises and a second draw of 4 leave 15 - 6 - 4 = 5.
        m.bluffDrive = Narrow(first - deterred - second);
    } else {
        // This is exactly the limit the plan chooser tests with greater-than, so on the river any
        // positive contribution from the others' checks starts to lift the bluff value.
        m.bluffDrive = 10;
    }
    if (d.game == CommunityGame::kHoldem) {
        CountHoldemStreet(d, boardCards);
    } else {
        CountOmahaStreet(d, boardCards);
    }
    // A marker below 3 means no later street of this hand was analysed yet.
    const bool firstLaterStreet = m.lastBoardCount < 3;
    // Overwritten only after firstLaterStreet has been read from it; the other way round, a seat
    // whose first analysis comes after the flop would keep the previous hand's factors.
    m.lastBoardCount = Narrow(boardCards);
    m.lastPlayersIn = Narrow(playersIn);
    if (boardCards == 3 || firstLaterStreet) DrawHandFactors(d);
    m.strength = WinChance(d, boardCards, playersDealt, playersIn);
    m.plan = PLAN_REASSESS;
    // Replaces the reassess plan just set, so a locked hand skips the pot-odds test and the plan
    // chooser.
    if (boardCards == 5 && IsRiverLock(m, d.game)) m.plan = PLAN_LOCK;
}

// Step 3 and 4 of the later-street action for a raise, bluff or call plan.
BetAction PlayPlan(const Decider& d, std::int32_t boardCards) {
    CommunitySeatMemory& m = d.M();
    // Works on a copy: changes to m.plan below take effect at the seat's next decision, while this
    // one finishes with the plan it started with.
    const std::int16_t plan = m.plan;
    if (IsRaise(plan) || IsBluff(plan)) {
        const std::int16_t k = LevelOf(plan);
        std::int32_t t = d.RaiseChance(k);
        // On the river with no bet to answer, half of the remaining distance to 100 is added: a
        // chance of 40 becomes 70.
        if (boardCards == 5 && d.CanCheck()) t = t + (100 - t) / 2;
        if (Random(100) < t) {
            d.SetBetSizeClass(k);
            // A bluff that may neither bet nor raise could only call, so it gives up.
            if (IsBluff(plan) && !d.CanCheck() && !d.CanRaise()) return ACTION_FOLD;
            if (Random(100) < d.DropChance()) {
                // Steps one level down after the bet. A bluff also lands on the raise plans: bluff
                // 3 becomes raise 2, and from then on the seat calls a bet where a bluff would
                // fold.
                m.plan = k == 3 ? PLAN_RAISE_2 : (k == 2 ? PLAN_RAISE_1 : PLAN_CALL);
            } else if (Random(100) < d.ReassessChance()) {
                m.plan = PLAN_REASSESS;
            }
            return BetRaiseOrCall(d);
        }
    }
    // Reached when the raise roll failed. A bluff facing a bet folds here, while raise and call
    // plans go on to check or call.
    if (IsBluff(plan) && !d.CanCheck()) return ACTION_FOLD;
    if (Random(100) < d.ReassessChance()) m.plan = PLAN_REASSESS;
    return d.CanCheck() ? ACTION_CHECK : ACTION_CALL;
}

BetAction RunEntry(CommunityGame game, std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    // After a failed begin no decider is active, so the answer comes from the table alone, and
    // without a table it is a check.
    if (!BeginCommunityDecision(game)) {
        // No seat to decide for: the stand-in's answer.
        PokerTable* table = CurrentTable();
        return table && !table->GetBettingRound().CanCheck() ? ACTION_CALL : ACTION_CHECK;
    }
    BetAction a;
    // An empty board selects the first-round decision; any other count goes to the later-street
    // code.
    const bool first = boardCards == 0;
    switch (game) {
        case CommunityGame::kOmaha:
            a = first ? OmahaPreflopDecision(playersDealt, playersIn)
                      : OmahaLaterDecision(boardCards, playersDealt, playersIn);
            break;
        case CommunityGame::kOmahaHiLo:
            a = first ? OmahaHiLoPreflopDecision(playersDealt, playersIn)
                      : OmahaHiLoLaterDecision(boardCards, playersDealt, playersIn);
            break;
        default:
            a = first ? HoldemPreflopDecision(playersDealt, playersIn)
                      : HoldemLaterDecision(boardCards, playersDealt, playersIn);
            break;
    }
    // Each game's branch comes through here, so the decider is released before the action is
    // returned.
    EndCommunityDecision();
    return a;
}

}  // namespace

Decider* Current() { return gActive ? &gDecider : nullptr; }

std::int32_t StreetAnalysesRun() { return gStreetAnalyses; }

// Expects counts taken on the full board. Ties do not spoil a lock in Hold'em or Omaha. Hi-Lo
// needs either no better holding in both of its count sets, or one set with neither a better nor a
// tying holding. Counts are not negative, so a zero sum means both parts are zero.
bool IsRiverLock(const CommunitySeatMemory& m, CommunityGame game) {
    switch (game) {
        case CommunityGame::kHoldem:
            return std::all_of(m.beats, m.beats + 6, [](std::int32_t b) { return b == 0; });
        case CommunityGame::kOmaha: return m.beats[0] == 0;
        case CommunityGame::kOmahaHiLo:
            return m.beats[0] + m.beats[1] == 0 || m.beats[0] + m.ties[0] == 0 || m.beats[1] + m.ties[1] == 0;
    }
    return false;
}


// Built anew at each call from the seat's strategy and mood, so a change in either shows at the
// next reading.
SeatStrategy Decider::Strategy() const { return SeatStrategy(seat->GetStrategy(), seat->GetMood()); }
BettingRound& Decider::Round() const { return table->GetBettingRound(); }
CardSet Decider::Hole() const { return seat->GetHandCards(); }
// A table without a board seat gives an empty set.
CardSet Decider::Board() const { return table->GetBoard() ? table->GetBoard()->GetHandCards() : CardSet(); }
bool Decider::IsHomeGame() const { return table->IsHomeGame() != 0; }

bool Decider::IsOtherActive(std::int32_t s) const {
    if (s == number) return false;
    const PlayerSeat* other = table->GetSeat(s);
    return other && other->GetHandState() == kHandIn;
}

// The betting counters are kept by betting position, not by seat number, so each lookup converts
// first. An empty seat gives -1; the callers here test IsOtherActive before they ask for a
// counter.
std::int16_t Decider::Position(std::int32_t s) const {
    const PlayerSeat* other = table->GetSeat(s);
    return static_cast<std::int16_t>(other ? other->GetBettingPosition() : -1);
}

std::int32_t Decider::RoundChecks(std::int32_t s) const { return Round().GetRoundChecks(Position(s)); }
std::int32_t Decider::RoundRaises(std::int32_t s) const { return Round().GetRoundRaises(Position(s)); }
std::int32_t Decider::RoundCalls(std::int32_t s) const { return Round().GetRoundCalls(Position(s)); }
std::int32_t Decider::HandRaises(std::int32_t s) const { return Round().GetHandRaises(Position(s)); }
std::int32_t Decider::HandCalls(std::int32_t s) const { return Round().GetHandCalls(Position(s)); }

std::int32_t Decider::OthersChecksUnlessRaised() const {
    std::int32_t sum = 0;
    for (std::int32_t s = 0; s < kCommunitySeats; ++s) {
        if (!IsOtherActive(s)) continue;
        // One raise discards the checks already added up, whatever the seat order.
        if (RoundRaises(s) > 0) return 0;
        sum += RoundChecks(s);
    }
    return sum;
}

double Decider::BettingWeight(std::int32_t s) const {
    const SeatStrategy g = Strategy();
    double earlierCall, roundCall, earlierRaise, roundRaise;
    switch (game) {
        case CommunityGame::kOmaha:
            earlierCall = g.GetOmahaEarlierCallWeight();
            roundCall = g.GetOmahaRoundCallWeight();
            earlierRaise = g.GetOmahaEarlierRaiseWeight();
            roundRaise = g.GetOmahaRoundRaiseWeight();
            break;
        case CommunityGame::kOmahaHiLo:
            earlierCall = g.GetOmahaHiLoEarlierCallWeight();
            roundCall = g.GetOmahaHiLoRoundCallWeight();
            earlierRaise = g.GetOmahaHiLoEarlierRaiseWeight();
            roundRaise = g.GetOmahaHiLoRoundRaiseWeight();
            break;
        default:
            earlierCall = g.GetHoldemEarlierCallWeight();
            roundCall = g.GetHoldemRoundCallWeight();
            earlierRaise = g.GetHoldemEarlierRaiseWeight();
            roundRaise = g.GetHoldemRoundRaiseWeight();
            break;
    }
    const std::int32_t rc = RoundCalls(s), rr = RoundRaises(s);
    // The hand totals include the current round, so the round's part is subtracted to get the
    // earlier streets. Three calls in the hand, one of them now, with weights 0.2 and 0.5 and no
    // raises give 1 + 0.4 + 0.5 = 1.9.
    return 1 + earlierCall * (HandCalls(s) - rc) + roundCall * rc + earlierRaise * (HandRaises(s) - rr) +
           roundRaise * rr;
}

double Decider::UncontestedRate(std::int32_t s, std::int32_t playersDealt) const {
    if (!seat->GetOpponentRecord()) return 0;
    const PlayerBlock block(seat->GetOpponentRecord());
    return EstimateUncontestedRate(block, FamilyOf(game), seat->GetStrategy(), Narrow(s), Dealt(playersDealt),
                                   table->IsTournament() != 0);
}

double Decider::StartClassEstimate(std::int32_t s, std::int32_t startClass, std::int32_t playersDealt) const {
    // With no opponent record the estimate is 0, and in EstimateHoldemWinChance an opponent
    // weighed by it then leaves the product unchanged.
    if (!seat->GetOpponentRecord()) return 0;
    const PlayerBlock block(seat->GetOpponentRecord());
    return EstimateHoldemStartClass(block, seat->GetStrategy(), Narrow(s), Narrow(startClass), Dealt(playersDealt));
}

bool Decider::CanCheck() const { return Round().CanCheck(); }
bool Decider::CanRaise() const { return Round().CanRaise(); }
bool Decider::MustCall() const { return Round().MustCall(); }
void Decider::SetBetSizeClass(std::int16_t sizeClass) const { seat->SetBetSizeClass(sizeClass); }

std::int16_t Decider::RaiseChance(std::int16_t level) const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaRaiseChance(level);
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoRaiseChance(level);
        default: return Strategy().GetHoldemRaiseChance(level);
    }
}
std::int16_t Decider::DropChance() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaRaiseDropChance();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoRaiseDropChance();
        default: return Strategy().GetHoldemRaiseDropChance();
    }
}
std::int16_t Decider::ReassessChance() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaReassessChance();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoReassessChance();
        default: return Strategy().GetHoldemReassessChance();
    }
}
// Hi-Lo has its own factor for the first round only; LaterBluffFactor gives it Omaha's. The other
// two games use one factor throughout.
std::int16_t Decider::FirstRoundBluffFactor() const {
    if (game == CommunityGame::kOmahaHiLo) return Strategy().GetOmahaHiLoBluffFactor();
    return LaterBluffFactor();
}
std::int16_t Decider::LaterBluffFactor() const {
    return game == CommunityGame::kHoldem ? Strategy().GetHoldemBluffFactor() : Strategy().GetOmahaBluffFactor();
}
std::int16_t Decider::RaiseDeterrence() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaRaiseDeterrence();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoRaiseDeterrence();
        default: return Strategy().GetHoldemRaiseDeterrence();
    }
}
std::int16_t Decider::BluffSpread() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaBluffSpread();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoBluffSpread();
        default: return Strategy().GetHoldemBluffSpread();
    }
}
std::int16_t Decider::CallOnlyChance() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaCallOnlyChance();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoCallOnlyChance();
        default: return Strategy().GetHoldemCallOnlyChance();
    }
}
std::int16_t Decider::PotOddsNoise() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaPotOddsNoise();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoPotOddsNoise();
        default: return Strategy().GetHoldemPotOddsNoise();
    }
}
std::int16_t Decider::RaiseMargin(std::int16_t level) const {
    return game == CommunityGame::kHoldem ? Strategy().GetHoldemRaiseMargin(level)
                                          : Strategy().GetOmahaRaiseMargin(level);
}
std::int16_t Decider::FairShareNoise() const {
    return game == CommunityGame::kHoldem ? Strategy().GetHoldemFairShareNoise() : Strategy().GetOmahaFairShareNoise();
}
double Decider::LooseThreshold() const {
    switch (game) {
        case CommunityGame::kOmaha: return Strategy().GetOmahaLooseThreshold();
        case CommunityGame::kOmahaHiLo: return Strategy().GetOmahaHiLoLooseThreshold();
        default: return Strategy().GetHoldemLooseThreshold();
    }
}

// Four added draws average 40, so the factor centres on 1.00 and its extremes are rare.
double DrawStreetFactor() {
    std::int32_t sum = 60;
    for (int i = 0; i < 4; ++i) sum += Random(21);
    return sum / 100.0;
}

void DrawFirstRoundBluffOffset(const Decider& d) {
    const std::int32_t v = d.BluffSpread();
    // The two draws are separate statements because the order of calls inside one expression is
    // not fixed. With a spread of 20 the offset runs from -9 to 9, since halving 19 rounds toward
    // zero.
    const std::int32_t a = Random(v);
    const std::int32_t b = Random(v);
    d.M().bluffDrive = Narrow((a - b) / 2);
}

// The plan was drawn earlier in the round, so repeated calls act on the same plan unless a drop
// roll lowers it.
BetAction FirstRoundAction(const Decider& d) {
    CommunitySeatMemory& m = d.M();
    if (m.plan == PLAN_NONE) {
        if (!d.CanCheck()) return ACTION_FOLD;
        return d.IsHomeGame() ? CheckBluff(d) : ACTION_CHECK;
    }
    if (IsRaise(m.plan)) {
        const std::int16_t k = LevelOf(m.plan);
        const std::int16_t chance = d.RaiseChance(k);
        if (Random(100) < chance) {
            d.SetBetSizeClass(k);
            // The lower plan applies from the next call on; this bet or raise still goes ahead at
            // level k.
            if (Random(100) < d.DropChance()) m.plan = static_cast<std::int16_t>(k == 1 ? PLAN_CALL : m.plan - 1);
            return BetRaiseOrCall(d);
        }
    }
    // Reached by a call plan and by a raise plan whose roll failed: both pay to stay in, and where
    // checking is free they are treated like a hand without a plan.
    if (!d.CanCheck()) return ACTION_CALL;
    return d.IsHomeGame() ? CheckBluff(d) : ACTION_CHECK;
}

BetAction LaterStreetAction(const Decider& d, std::int32_t boardCards, std::int32_t playersIn) {
    CommunitySeatMemory& m = d.M();
    if (m.plan == PLAN_LOCK) {
        d.SetBetSizeClass(3);
        if (!d.CanCheck()) return d.CanRaise() ? ACTION_RAISE : ACTION_CALL;
        // The first active seat that has not checked exactly once settles the choice, as it may
        // still bet. If all the others have checked, there is nobody left to wait for and the lock
        // bets.
        for (std::int32_t s = 0; s < kCommunitySeats; ++s) {
            if (!d.IsOtherActive(s) || d.RoundChecks(s) == 1) continue;
            // Now and then let another player bet into the lock.
            return Random(8) == 0 ? ACTION_CHECK : ACTION_BET;
        }
        return ACTION_BET;
    }
    if (m.plan == PLAN_REASSESS) {
        if (d.MustCall()) {
            const std::int32_t owed = d.Round().GetAmountToCall();
            // Win estimate times pot over price: 0.25 with 80 in the pot and 20 to call gives 1.0,
            // the break-even point. With nothing owed, the huge value rules out a fold.
            const double x = owed > 0 ? m.strength * d.Round().GetPot() / owed : 1e9;
            const std::int32_t k = d.PotOddsNoise() * (playersIn - 1);
            const std::int32_t a = Random(k);
            const std::int32_t b = Random(k);
            const std::int32_t c = Random(k);
            // One draw is subtracted and two are added, so the bar sits above 1 on average and
            // rises with the number of players. A noise setting of 5 with three players in gives
            // draws of 0 to 9 and a bar between 0.1 and 2.8.
            if (1 + (a - b + c) / 10.0 >= x) return ACTION_FOLD;
            // A chooser result of 0 means it left the plan at reassess. Without the roll below,
            // the seat would weigh the pot odds again at its next turn.
            if (!ChoosePlan(d, playersIn)) {
                // A call plan skips the pot-odds test until PlayPlan's reassess roll or a new
                // street resets it.
                if (Random(100) < d.CallOnlyChance()) m.plan = PLAN_CALL;
                return ACTION_CALL;
            }
        } else if (!ChoosePlan(d, playersIn)) {
            return ACTION_CHECK;
        }
    }
    // By now the plan is a raise, a bluff or a call, which are the cases PlayPlan handles.
    return PlayPlan(d, boardCards);
}

BetAction LaterDecision(const Decider& d, std::int32_t boardCards, std::int32_t playersDealt,
                        std::int32_t playersIn) {
    CommunitySeatMemory& m = d.M();
    if (m.lastBoardCount != boardCards) {
        // Covers a new street as well as a first analysis. The count stored there makes further
        // calls on the same board take the cheaper branches below.
        AnalyseStreet(d, boardCards, playersDealt, playersIn);
    } else if (playersIn != m.lastPlayersIn && m.plan != PLAN_LOCK && m.plan != PLAN_CALL) {
        m.lastPlayersIn = Narrow(playersIn);
        // The card counts do not depend on how many players remain, so only the estimate is
        // redone. Lock and call plans skip this branch and survive a fold by another player.
        m.strength = WinChance(d, boardCards, playersDealt, playersIn);
        m.plan = PLAN_REASSESS;
    } else {
        m.strength = WinChance(d, boardCards, playersDealt, playersIn);
    }
    return LaterStreetAction(d, boardCards, playersIn);
}

std::int16_t OmahaPlanForLevel(std::int32_t level) {
    // A failed roll falls through to the next level. From level 12 up the chances are 9/27 for
    // raise 3, 6/27 for raise 2, 4/27 for raise 1 and 8/27 for a call.
    if (level >= 12 && Random(3) == 0) return PLAN_RAISE_3;
    if (level >= 10 && Random(3) == 0) return PLAN_RAISE_2;
    if (level >= 8 && Random(3) == 0) return PLAN_RAISE_1;
    if (level >= 5) return PLAN_CALL;
    return PLAN_NONE;
}


bool BeginCommunityDecision(CommunityGame game) {
    // Cleared first, so that a failed begin leaves Current() null and not pointing at an earlier
    // seat.
    community::gActive = false;
    PokerTable* table = CurrentTable();
    if (!table) return false;
    PlayerSeat* seat = table->GetSeat(table->GetCurrentSeat());
    if (!seat) return false;
    Decider& d = community::gDecider;
    d.table = table;
    d.seat = seat;
    d.number = table->GetCurrentSeat();
    // Points into the stored memory of that seat, so what a decision writes there is still present
    // at the seat's next one.
    d.memory = &GetCommunitySeatMemory(d.number);
    d.game = game;
    community::gActive = true;
    return true;
}

void EndCommunityDecision() { community::gActive = false; }

BetAction DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return community::RunEntry(CommunityGame::kHoldem, boardCards, playersDealt, playersIn);
}
BetAction DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return community::RunEntry(CommunityGame::kOmaha, boardCards, playersDealt, playersIn);
}
BetAction DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return community::RunEntry(CommunityGame::kOmahaHiLo, boardCards, playersDealt, playersIn);
}

BetAction HoldemPreflopDecision(std::int32_t playersDealt, std::int32_t playersIn) {
    Decider* d = community::Current();
    if (!d) return ACTION_CHECK;
    CommunitySeatMemory& m = d->M();
    // The marker shows whether this hand's first round was already planned. It has to be nonzero
    // when a hand starts, or the old plan and start class would be used again.
    if (m.lastBoardCount != 0) {
        community::DrawFirstRoundBluffOffset(*d);
        m.startClass = ClassifyHoldemStart(d->Hole());
        m.lastBoardCount = 0;
        const std::int16_t n = community::Dealt(playersDealt);
        const double p = d->Strategy().GetHoldemStartPrior(m.startClass, n);
        // The prior is used as a percentage: 0.5 becomes 50 and plays on draws 0 to 49. Otherwise
        // the seat has no plan, and folds unless it can check.
        if (static_cast<std::int32_t>(p * 100) > Random(100)) {
            // Fewer players in means more trials. Class 2 with a setting of 4 and six players
            // gives 2 + 4 - 6 + 9 = 9; zero or a negative number runs no trial and ends in a call
            // plan.
            const std::int32_t trials = m.startClass + d->Strategy().GetHoldemRaiseTrials() - playersIn + 9;
            std::int32_t successes = 0;
            for (std::int32_t i = 0; i < trials; ++i) {
                const double q = d->Strategy().GetHoldemStartPrior(m.startClass, n);
                // Here the same prior counts a tenth as much: 0.5 gives each trial a 5 in 100
                // chance. One success makes raise 1, three raise 2 and five raise 3.
                if (static_cast<std::int32_t>(q * 10) > Random(100)) ++successes;
            }
            m.plan = successes >= 5 ? PLAN_RAISE_3
                                    : (successes >= 3 ? PLAN_RAISE_2 : (successes >= 1 ? PLAN_RAISE_1 : PLAN_CALL));
        } else {
            m.plan = PLAN_NONE;
        }
    }
    return community::FirstRoundAction(*d);
}

BetAction HoldemLaterDecision(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    Decider* d = community::Current();
    if (!d) return ACTION_CHECK;
    return community::LaterDecision(*d, boardCards, playersDealt, playersIn);
}

// Starts at 1 and multiplies in a factor for each active opponent and start class, smaller the
// more likely that class is and the more often it beats the seat. The result is a score, not a
// strict probability: the hand factor and the draw bonus can lift it above 1.
double EstimateHoldemWinChance(std::int32_t boardCards, std::int32_t playersDealt) {
    Decider* d = community::Current();
    if (!d) return 0;
    const CommunitySeatMemory& m = d->M();
    double p = 1;
    const double t = d->LooseThreshold() / community::Dealt(playersDealt);
    // The seat's own hand against a flush board, for the betting opponents' weight.
    const CardSet board = d->Board();
    const int longest = board.GetLongestSuit();
    double fear = 1;
    // Five cards of one suit are left out because the seat then has at least a flush itself.
    if (longest == 3 || longest == 4) {
        CardSet all;
        d->Hole().Combine(board, all);
        HandValue own;
        all.EvaluateHand(own, true, true, true, true, false, false, false);
        // A seat holding a flush or better keeps a fear of 1, so only weaker hands give betting
        // opponents more weight.
        if (own.GetCategory().IsLess(kCategoryFlush)) fear = longest == 3 ? m.threeFlushFear : m.fourFlushFear;
    }
    for (std::int32_t o = 0; o < kCommunitySeats; ++o) {
        if (!d->IsOtherActive(o)) continue;
        const double e = d->UncontestedRate(o, playersDealt);
        // A loose opponent is taken to hold any start class at its general frequency, and its
        // betting is ignored. Otherwise the estimated class chances are scaled by its betting and
        // the flush fear.
        const bool loose = m.opponentFactor[o] * e > t;
        const double x = loose ? 1.0 : d->BettingWeight(o) * fear;
        for (std::int32_t j = 1; j <= 6; ++j) {
            // A tie counts a quarter of a loss. With 10 better, 8 tied and 30 worse holdings the
            // share is 12 / 48 = 0.25; a class with no holdings left gives 0.
            const double share = community::Ratio(m.beats[j - 1] + m.ties[j - 1] / 4.0,
                                                  m.beats[j - 1] + m.ties[j - 1] + m.loses[j - 1]);
            const double weight = loose ? HoldemStartClassFrequency(j) : x * d->StartClassEstimate(o, j, playersDealt);
            p *= 1 - weight * share;
            // A large betting weight can push the factor below zero. Stopping at 0 keeps two
            // negative factors from multiplying back into a good chance.
            if (p < 0) p = 0;
        }
    }
    double win = p * m.handFactor;
    // 50 less the board is the number of unseen cards, 47 on the flop. Nine outs there add 9 / 47,
    // about 0.19, before the weight and the random factor.
    if (boardCards < 5) win += d->Strategy().GetHoldemDrawWeight() * m.spareFactor * m.outs / (50.0 - boardCards);
    return win;
}

namespace {

// The plan chooser of both families; Omaha weighs the others' checks checkWeight = 5 times.
std::int32_t ChoosePlanWeighingChecks(std::int32_t playersIn, std::int32_t checkWeight) {
    Decider* d = community::Current();
    if (!d) return 0;
    CommunitySeatMemory& m = d->M();
    const std::int32_t c = d->OthersChecksUnlessRaised();
    // With a drive of 6, two checks and a draw of 3, Hold'em gets 6 + 6 = 12 and adds 0.02 to the
    // strength; Omaha's weight of 5 gets 6 + 30 = 36 and adds 0.26.
    const std::int32_t k = c * Random(d->LaterBluffFactor() + 1) * checkWeight;
    const double bluff = m.bluffDrive + k > 10 ? m.strength + (m.bluffDrive + k - 10) / 100.0 : m.strength;
    const double m3 = d->RaiseMargin(3) / 100.0;
    const double m2 = d->RaiseMargin(2) / 100.0;
    const double m1 = d->RaiseMargin(1) / 100.0;
    const std::int32_t f = d->FairShareNoise();
    const std::int32_t a = Random(f);
    const std::int32_t b = Random(f);
    // An equal share of the pot with a little noise, on which the raise margins are stacked. For
    // four players and a noise setting of 11 it lies between 0.225 and 0.275. The lower limit of 1
    // avoids dividing by zero.
    const double share = (1 + (a - b) / 100.0) / std::max<std::int32_t>(playersIn, 1);
    const double t3 = m3 + share, t2 = m2 + share, t1 = m1 + share;
    std::int16_t plan;
    // Real strength is tried at all three levels before the bluff value. A hand that passes only
    // the lowest bar becomes raise 1 even if its bluff value would reach the highest.
    if (m.strength > t3) {
        plan = PLAN_RAISE_3;
    } else if (m.strength > t2) {
        plan = PLAN_RAISE_2;
    } else if (m.strength > t1) {
        plan = PLAN_RAISE_1;
    } else if (bluff > t3) {
        plan = PLAN_BLUFF_3;
    } else if (bluff > t2) {
        plan = PLAN_BLUFF_2;
    } else if (bluff > t1) {
        plan = PLAN_BLUFF_1;
    } else {
        // Leaves m.plan untouched, and the caller then checks, calls or rolls for a call plan.
        return 0;
    }
    m.plan = plan;
    return 1;
}

}  // namespace

std::int32_t ChooseHoldemPlan(std::int32_t playersIn) { return ChoosePlanWeighingChecks(playersIn, 1); }
std::int32_t ChooseOmahaPlan(std::int32_t playersIn) { return ChoosePlanWeighingChecks(playersIn, 5); }

}  // namespace community
