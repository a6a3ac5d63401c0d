/*
 * Gives the stud deciders their common tools: a view of the table from the current seat, threat
 * scores for up cards, prior tables, and the steps that turn a win chance into a plan. A StudTurn
 * ties the current seat to its memory entry, and its const methods still write to that entry. The
 * deciders first fill the entry's counts, then ChooseStudLevelPlan compares the win chance with
 * margins and SetStudPlanByMargins stores the plan. StudPlanLevel and StudDropPlan later read that
 * plan and wear it down as it is played.
 */
#include "opponents/stud/StudTurn.h"

#include <algorithm>

#include "engine/settings/Random.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

// Without a current player no entry is attached, so callers test Valid() before they use Memory()
// or Strategy().
StudTurn::StudTurn() {
    if (!Self()) return;
    number_ = CurrentSeat();
    memory_ = StudSeatMemory(number_);
}

SeatStrategy StudTurn::Strategy() const { return SeatStrategy(Self()->GetStrategy(), Self()->GetMood()); }

bool StudTurn::IsHome() const { return Table()->IsHomeGame() == 1; }

std::int32_t StudTurn::CountLiveOpponents() const {
    std::int32_t n = 0;
    for (std::int32_t s = 0; s < kStudSeats; ++s) n += IsLiveOpponent(s) ? 1 : 0;
    return n;
}

bool StudTurn::IsDealtIn(std::int32_t s) const {
    const PlayerSeat* seat = Seat(s);
    return seat && seat->GetHandState() != kHandSittingOut;
}

std::int32_t StudTurn::LiveHandRaises() const {
    std::int32_t r = 0;
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (IsLiveOpponent(s)) r += HandRaises(s);
    return r;
}

std::int32_t StudTurn::LiveRoundChecks() const {
    std::int32_t c = 0;
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        if (!IsLiveOpponent(s)) continue;
        // One raise by a live opponent cancels the whole count: checks encourage a bluff in
        // ChooseStudLevelPlan only while nobody has shown strength this round.
        if (RoundRaises(s) > 0) return 0;
        c += RoundChecks(s);
    }
    return c;
}

BetAction StudTurn::LockBetOrCheck(std::int32_t oneIn) const {
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        // Looks for a live opponent who has not checked exactly once. If there is one, a check may
        // still draw a bet, so the strong hand is slow-played one time in oneIn. If all have
        // checked, another check would win nothing more this round, so it bets.
        if (!IsLiveOpponent(s) || RoundChecks(s) == 1) continue;
        return Random(oneIn) == 0 ? ACTION_CHECK : ACTION_BET;
    }
    return ACTION_BET;
}

// Reads the counts of the last street analysis, so that must have run. Ties don't matter, and with
// no live opponent the result is true.
bool StudTurn::Unbeaten() const {
    for (std::int32_t s = 0; s < kStudSeats; ++s)
        if (IsLiveOpponent(s) && memory_->beats[s] > 0) return false;
    return true;
}

BetAction StudTurn::LockAction() const {
    SetBetSizeClass(3);
    if (CanCheck()) return LockBetOrCheck(8);
    return CanRaise() ? ACTION_RAISE : ACTION_CALL;
}

BetAction StudTurn::DefaultAction(std::int16_t reassessChance) const {
    if (!CanCheck() && IsStudBluffPlan(memory_->plan)) return ACTION_FOLD;
    // The new plan takes effect at the seat's next decision; the action returned now is still a
    // check or call.
    if (Random(100) < reassessChance) memory_->plan = STUD_PLAN_REASSESS;
    return CanCheck() ? ACTION_CHECK : ACTION_CALL;
}

double StudTurn::DrawFactor(std::int32_t base, std::int32_t range, int draws) {
    // Sums in hundredths: base 25 with draws of 20, 30 and 25 gives 100, a factor of 1.0. Adding
    // several draws makes middle values likelier than extreme ones.
    std::int32_t sum = base;
    for (int i = 0; i < draws; ++i) sum += Random(range);
    return sum / 100.0;
}

void StudTurn::DrawHandFactors(std::int32_t streetBase, std::int32_t streetRange, int streetDraws) const {
    memory_->streetFactor = DrawFactor(streetBase, streetRange, streetDraws);
    for (double& noise : memory_->opponentNoise) noise = DrawFactor(25, 51, 3);
}

std::int32_t StudPlanLevel(std::int16_t plan) {
    switch (plan) {
        case STUD_PLAN_RAISE_1:
        case STUD_PLAN_BLUFF_1:
            return 1;
        case STUD_PLAN_RAISE_2:
        case STUD_PLAN_BLUFF_2:
            return 2;
        case STUD_PLAN_RAISE_3:
        case STUD_PLAN_BLUFF_3:
        case STUD_PLAN_SPLIT_CARD_HELD:
            return 3;
        default:
            return 0;
    }
}

// Relies on the three bluff plans having consecutive numbers.
bool IsStudBluffPlan(std::int16_t plan) { return plan >= STUD_PLAN_BLUFF_1 && plan <= STUD_PLAN_BLUFF_3; }

HandValue StudHighValue(const CardSet& cards) {
    HandValue v;
    cards.EvaluateHand(v, true, true, true, true, false, false, false);
    return v;
}

HandValue StudValueOf(HandCategory category, CardRank rank) {
    HandValue v;
    v.Set(category, rank);
    return v;
}

CardMask FullDeckMask() {
    CardMask m;
    m.Fill();
    return m;
}

bool HoldsCard(const CardSet& cards, Card card) { return cards.Contains(card); }

namespace {

bool IsPair(const HandValue& v) { return v.GetCategory() == kCategoryPair; }
std::int32_t RankOf(const HandValue& v) { return v.GetRank().Value(); }
bool HasWild(const CardSet& cards) { return cards.Contains(kWildCard); }

}  // namespace

// Scores how frightening the up cards look, from 0 to 10; the score later makes raises likelier
// and margins smaller. The same cards count for less as more are dealt: a pair of tens scores 7 at
// five cards but 2 at six. Six and seven share a case because the seventh card is dealt face down.
std::int16_t PlainUpcardThreat(const CardSet& up, std::int32_t cardsDealt) {
    const HandValue v = StudHighValue(up);
    const std::int32_t r = RankOf(v);
    const HandCategory c = v.GetCategory();
    switch (cardsDealt) {
        case 3:
            return r == 14 ? 4 : (r == 13 ? 1 : 0);
        case 4:
            if (!IsPair(v)) return 0;
            return r >= 11 ? 10 : (r >= 7 ? 7 : 5);
        case 5:
            if (c == kCategoryThreeOfAKind) return 10;
            if (IsPair(v)) return r >= 13 ? 10 : (r >= 10 ? 7 : 4);
            if (up.GetLongestSuit() == 3) return 7;
            if (c == kCategoryHighCard && up.GetStraightGap() == 0) return 5;
            return 0;
        case 6:
        case 7:
            if (c.IsAtLeast(kCategoryTwoPair)) return 10;
            if (IsPair(v)) return r >= 13 ? 5 : (r >= 10 ? 2 : 0);
            // The order of tests decides the score: four up cards with no straight gap return 10
            // here before their suits are looked at.
            if (up.GetStraightGap() == 0) return 10;
            if (up.GetStraightGap() == 1) return 5;
            if (up.GetLongestSuit() == 4) return 10;
            if (up.GetLongestSuit() == 3) return 4;
            return 0;
        default:
            return 0;
    }
}

std::int16_t BaseballUpcardThreat(const CardSet& wildUp, std::int32_t cardsDealt) {
    const HandValue v = StudHighValue(wildUp);
    const bool ace = RankOf(v) == 14;
    const HandCategory c = v.GetCategory();
    switch (cardsDealt) {
        case 3:
            return HasWild(wildUp) ? 10 : 0;
        case 4:
            if (!c.IsAtLeast(kCategoryPair)) return 0;
            // With two up cards a wild one already makes a pair, so this tells a wild pair from a
            // natural one, which scores 3.
            if (HasWild(wildUp)) return ace ? 10 : 5;
            return 3;
        case 5:
            if (c.IsAtLeast(kCategoryThreeOfAKind)) return ace ? 10 : 8;
            return c.IsAtLeast(kCategoryPair) ? 3 : 0;
        case 6:
        case 7:
            if (c.IsAtLeast(kCategoryFourOfAKind)) return 10;
            if (c.IsAtLeast(kCategoryThreeOfAKind)) return ace ? 10 : 6;
            return 0;
        default:
            return 0;
    }
}

namespace {
// 10 for a low card of five or lower, mid for eight or lower, else rest.
std::int16_t ByLowCard(std::int32_t lowCard, std::int16_t mid, std::int16_t rest) {
    return lowCard <= 5 ? 10 : (lowCard <= 8 ? mid : rest);
}
}  // namespace

std::int16_t HiLoUpcardThreat(const CardSet& up, std::int32_t cardsDealt) {
    const HandValue h = StudHighValue(up);
    HandValue l;
    // A second evaluation reads the same cards for the low half, so one board can threaten through
    // either its high or its low.
    up.EvaluateHand(l, false, false, true, false, false, false, false);
    const std::int32_t lowCard = RankOf(l);
    const HandCategory c = h.GetCategory();
    const bool acesPaired = IsPair(h) && RankOf(h) == 14;
    const std::int32_t kicker = h.GetKicker1().Value();
    switch (cardsDealt) {
        case 3:
            return RankOf(h) == 14 ? 3 : 0;
        case 4:
            if (IsPair(h)) return acesPaired ? 7 : 0;
            return lowCard <= 5 ? 7 : (lowCard <= 8 ? 3 : 0);
        case 5:
            if (c == kCategoryThreeOfAKind) return 10;
            // With aces paired the side card decides how good the low looks: a four scores 10, an
            // eight 7 and a king 2.
            if (acesPaired) return ByLowCard(kicker, 7, 2);
            if (IsPair(h)) return 0;
            if (up.GetLongestSuit() == 3) return ByLowCard(lowCard, 8, 3);
            if (up.GetStraightGap() == 0) return ByLowCard(lowCard, 5, 1);
            return 0;
        case 6:
        case 7:
            if (c.IsAtLeast(kCategoryTwoPair)) return 10;
            if (acesPaired) return ByLowCard(kicker, 7, 0);
            if (IsPair(h) && RankOf(h) <= 8) return ByLowCard(l.GetKicker1().Value(), 7, 0);
            if (IsPair(h)) return 0;
            if (up.GetLongestSuit() == 4) return 10;
            if (up.GetStraightGap() == 0) return ByLowCard(lowCard, 7, 5);
            if (up.GetStraightGap() == 1) return ByLowCard(lowCard, 4, 0);
            if (up.GetLongestSuit() == 3) return ByLowCard(lowCard, 8, 2);
            return ByLowCard(lowCard, 5, 0);
        default:
            return 0;
    }
}

// Here one card is hidden, so two cards dealt means a single up card, judged by rank alone; five
// dealt means four up cards.
std::int16_t FiveStudUpcardThreat(const CardSet& up, std::int32_t cardsDealt) {
    const HandValue v = StudHighValue(up);
    const std::int32_t r = RankOf(v);
    const HandCategory c = v.GetCategory();
    switch (cardsDealt) {
        case 2:
            return r == 14 ? 4 : (r == 13 ? 1 : 0);
        case 3:
            if (!IsPair(v)) return 0;
            return r >= 11 ? 10 : (r >= 7 ? 8 : 6);
        case 4:
            if (c == kCategoryThreeOfAKind) return 10;
            if (IsPair(v)) return r >= 13 ? 10 : (r >= 10 ? 8 : 6);
            if (up.GetLongestSuit() == 3) return 4;
            if (c == kCategoryHighCard && up.GetStraightGap() == 0) return 4;
            return 0;
        case 5:
            if (c.IsAtLeast(kCategoryTwoPair)) return 10;
            if (IsPair(v)) return r >= 13 ? 6 : (r >= 10 ? 4 : 0);
            if (up.GetStraightGap() == 0) return 6;
            if (up.GetStraightGap() == 1) return 3;
            if (up.GetLongestSuit() == 4) return 7;
            return 0;
        default:
            return 0;
    }
}

namespace {

// Counts of the best hand among 5, 6 and 7 random cards over C(52, k) (plain), as stated; the
// Baseball rows as given, with eight wild cards; the Murder rows for one wild card.
constexpr double kPlainPrior[3][7] = {
    {0, 0.0000153907717, 0.000240096038, 0.00144057623, 0.00196540155, 0.00392464678, 0.0211284514},
    {0, 0.0000905763287, 0.000720288115, 0.00815304845, 0.0101083969, 0.0177625879, 0.0359633215},
    {0, 0.000310828096, 0.00168067227, 0.0259610227, 0.0302549412, 0.0461938209, 0.0482986975},
};
constexpr double kBaseballPrior[3][7] = {
    {0.00313663927, 0.00441099517, 0.0502324007, 0.00711053652, 0.0102317850, 0.0343983747, 0.243143411},
    {0.0133665905, 0.0194548523, 0.0980623346, 0.0327214355, 0.0380479524, 0.0992358973, 0.239222890},
    {0.0365841320, 0.0458845774, 0.150805145, 0.0822713772, 0.0756060341, 0.141662386, 0.174137285},
};
constexpr double kMurderPrior[3][7] = {
    {0.00000461723151, 0.0000734909348, 0.00110351833, 0.00229938129, 0.00273263151, 0.00736332995, 0.0483516484},
    {0.000027703389, 0.000422181966, 0.00324129652, 0.0126975831, 0.0137805204, 0.0311073693, 0.0762797099},
    {0.0000969618617, 0.00141344412, 0.00737980526, 0.039153711, 0.0392490733, 0.0734773056, 0.0869104178},
};
constexpr double kLowPrior[3][4] = {
    {0.000394003755, 0.00197001878, 0.00591005633, 0.0137901314},
    {0.00198678489, 0.00892795744, 0.0237659712, 0.0484121636},
    {0.00584390306, 0.0235554835, 0.0555113385, 0.0984508227},
};

// Three or fewer cards dealt use the first row, four the second and five or more the last, so any
// count gives a valid index.
int PriorRow(std::int32_t cardsDealt) { return cardsDealt <= 3 ? 0 : (cardsDealt == 4 ? 1 : 2); }

}  // namespace

const double* StudCategoryPrior(StudPriorRows rows, std::int32_t cardsDealt) {
    const int row = PriorRow(cardsDealt);
    switch (rows) {
        case StudPriorRows::kBaseball:
            return kBaseballPrior[row];
        case StudPriorRows::kMurder:
            return kMurderPrior[row];
        default:
            return kPlainPrior[row];
    }
}

const double* StudLowPrior(std::int32_t cardsDealt) { return kLowPrior[PriorRow(cardsDealt)]; }

// The part of the three-of-a-kind prior that StudDrawingValue deducts. Nothing outranks three
// aces, so an ace deducts none of it; a king deducts 0.2 and ranks below seven 0.9.
double StudRankFactor(CardRank rank) {
    switch (rank.Value()) {
        case 14:
            return 0;
        case 13:
            return 0.2;
        case 12:
            return 0.3;
        case 11:
            return 0.4;
        case 10:
            return 0.5;
        case 9:
            return 0.6;
        case 8:
            return 0.7;
        case 7:
            return 0.8;
        default:
            return 0.9;
    }
}

// Averages the completions, each weighted by the chance that a random hand is not in a stronger
// category. The sums c1 to c5 add up the priors from the strongest category down. With 100 of 1000
// completions at index 4 and the plain first row, c3 is about 0.0017, so they add 100 * 0.9983 /
// 1000, or about 0.0998. Indexes 7 to 9 count only in the divisor.
double StudDrawingValue(const std::int16_t completions[10], const double prior[7], double h, HandCategory best) {
    if (best.IsGreater(kCategoryThreeOfAKind)) return 0;
    double n = 0;
    for (int i = 0; i < 10; ++i) n += completions[i];
    if (n <= 0) return 0;
    const double c1 = prior[0] + prior[1];
    const double c2 = c1 + prior[2];
    const double c3 = c2 + prior[3];
    const double c4 = c3 + prior[4];
    const double c5 = c4 + prior[5];
    double sum = 0;
    // A hand that already holds three of a kind gains nothing by completing one, so that term is
    // left out.
    if (best != kCategoryThreeOfAKind) sum += completions[6] * (1 - h * prior[6] - c5);
    sum += completions[2] * (1 - c1);
    sum += completions[1] * (1 - prior[0]);
    sum += completions[5] * (1 - c4);
    sum += completions[4] * (1 - c3);
    sum += completions[3] * (1 - c2);
    sum += completions[0];
    return sum / n;
}

double StudBettingWeight(const StudTurn& turn, std::int32_t o, double earlierCall, double roundCall,
                         double earlierRaise, double roundRaise, double scale) {
    const std::int32_t handCalls = turn.HandCalls(o);
    const std::int32_t roundCalls = turn.RoundCalls(o);
    const std::int32_t handRaises = turn.HandRaises(o);
    const std::int32_t roundRaises = turn.RoundRaises(o);
    // The hand totals include the current round, so subtracting it leaves the earlier streets.
    // Three calls, one of them this round, with weights 0.1 and 0.2 and scale 1 give 1 + 0.2 + 0.2
    // = 1.4; scale 0.25 gives 1.1.
    return 1 + scale * earlierCall * (handCalls - roundCalls) + scale * roundCall * roundCalls +
           scale * earlierRaise * (handRaises - roundRaises) + scale * roundRaise * roundRaises;
}

// Weakens a plan after it is played, so that a seat does not raise for ever. Level 2 or 3 falls by
// one step, or by two on a second draw below half the chance: under 15 for a chance of 30. A
// dropped bluff becomes a call or raise plan and no longer counts as a bluff.
void StudDropPlan(StudSeatMemoryEntry& m, std::int32_t level, std::int16_t dropChance, std::int16_t reassessChance) {
    if (Random(100) < dropChance) {
        if (level == 1) {
            m.plan = STUD_PLAN_CALL;
        } else if (level == 2) {
            m.plan = Random(100) < dropChance / 2 ? STUD_PLAN_CALL : STUD_PLAN_RAISE_1;
        } else {
            m.plan = Random(100) < dropChance / 2 ? STUD_PLAN_RAISE_1 : STUD_PLAN_RAISE_2;
        }
    } else if (Random(100) < reassessChance) {
        m.plan = STUD_PLAN_REASSESS;
    }
}

std::int32_t RandomDiv(std::int32_t n, std::int32_t divisor) { return Random(n) / divisor; }

std::int32_t SetStudPlanByMargins(StudSeatMemoryEntry& m, double win, double bluff, const std::int32_t margins[3],
                                  double share) {
    // Margins are percentages above the fair share. With share 0.25 and margins 5, 10 and 20 the
    // limits are 0.30, 0.35 and 0.45: a win chance of 0.37 gives RAISE_2, while 0.28 with a bluff
    // value of 0.36 gives BLUFF_2. The real chance is tested first, so a hand that earns a raise
    // is not marked as a bluff.
    const double t1 = margins[0] / 100.0 + share;
    const double t2 = margins[1] / 100.0 + share;
    const double t3 = margins[2] / 100.0 + share;
    std::int16_t plan = 0;
    if (win > t3)
        plan = STUD_PLAN_RAISE_3;
    else if (win > t2)
        plan = STUD_PLAN_RAISE_2;
    else if (win > t1)
        plan = STUD_PLAN_RAISE_1;
    else if (bluff > t3)
        plan = STUD_PLAN_BLUFF_3;
    else if (bluff > t2)
        plan = STUD_PLAN_BLUFF_2;
    else if (bluff > t1)
        plan = STUD_PLAN_BLUFF_1;
    // The old plan stays in place when no limit is passed; callers rely on the zero to check, call
    // or fold.
    if (plan == 0) return 0;
    m.plan = plan;
    return 1;
}

std::int32_t ChooseStudLevelPlan(const StudPlanGetters& getters, std::int32_t cardsDealt, std::int32_t playersIn) {
    const StudTurn turn;
    if (!turn.Valid()) return 0;
    StudSeatMemoryEntry& m = turn.Memory();
    const SeatStrategy st = turn.Strategy();
    const std::int32_t c = turn.LiveRoundChecks();
    const std::int32_t bluffFactor = (st.*getters.bluffFactor)();
    const std::int32_t k = c * Random(bluffFactor + 1);
    const std::int32_t threat = Random(m.upcardThreat);
    const std::int32_t s = threat * Random(5);
    const std::int32_t push = m.bluffOffset + k + s;
    // Only the push above 10 counts, as percentage points: a push of 25 lifts a win chance of 0.20
    // to a bluff value of 0.35. A low or negative push leaves both equal, so no bluff can result.
    const double bluff = push > 10 ? m.winChance + (push - 10) / 100.0 : m.winChance;

    std::int32_t margins[3];
    margins[2] = (st.*getters.raiseMargin)(3);
    margins[1] = (st.*getters.raiseMargin)(2);
    margins[0] = (st.*getters.raiseMargin)(1);
    const std::int32_t f = (st.*getters.fairShareNoise)();
    const std::int32_t plus = Random(f);
    const std::int32_t minus = Random(f);
    // An equal share of the pot, blurred by two opposing draws: 12 up and 4 down with four players
    // give 1.08 / 4 = 0.27.
    const double share = (1 + (plus - minus) / 100.0) / std::max(playersIn, 1);
    if (Random(10) < m.upcardThreat) {
        for (std::int32_t& margin : margins) margin /= 2;
    } else if (getters.hiddenStrength && m.hiddenStrength == 1) {
        // A hand stronger than it looks asks for wider margins at four and five cards, so it
        // raises less readily and stays hidden. Multiplying before dividing keeps precision: 7
        // becomes 21 / 2 = 10.
        if (cardsDealt == 4)
            for (std::int32_t& margin : margins) margin *= 2;
        else if (cardsDealt == 5)
            for (std::int32_t& margin : margins) margin = margin * 3 / 2;
    }
    return SetStudPlanByMargins(m, m.winChance, bluff, margins, share);
}
