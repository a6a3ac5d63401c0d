/*
 * Turns the acting seat's decision into a move on the betting round, a cash payment and an action
 * code. Each function builds a fresh Mover, which finds the current seat and measures its cash in
 * whole betting units, and then picks the covered or the all-in form of the move. Amounts stay in
 * units until the cash, the pot label or a bubble needs dollars. The order is fixed: read what is
 * owed, update the round, then pay.
 */
#include "poker/stud/StudMoves.h"

#include "poker/stud/StudHandState.h"
#include "poker/stud/StudTable.h"

using namespace studtable;

namespace {

constexpr std::int32_t kBubbleOpen = 1;
constexpr std::int32_t kBubbleRaise = 2;
constexpr std::int32_t kBubbleCall = 3;
constexpr std::int32_t kBubbleBlindOpen = 6;
constexpr std::int32_t kBubbleAllIn = 9;
constexpr std::int32_t kBubbleMatchPot = 10;

constexpr std::int32_t kCodeForced = 0;
constexpr std::int32_t kCodeCall = 3;
constexpr std::int32_t kCodeBet = 4;
constexpr std::int32_t kCodeRaise = 5;
constexpr std::int32_t kCodeAllIn = 6;

// Members initialise in declaration order, so table must stay above seat. Building a Mover also
// writes the hand's cashUnits, even for a dry run. Test Ok first: Round, Pay and Limit follow the
// pointers unchecked.
struct Mover {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    std::int32_t unit = 1;
    std::int32_t cashUnits = 0;

    Mover() {
        if (!seat) return;
        unit = Unit(*table);
        // Integer division drops what is below one unit: 1250 dollars at a unit of 100 count as
        // 12, and an all-in then pays 1200.
        cashUnits = seat->GetCash() / unit;
        CurrentStudHand().cashUnits = cashUnits;
    }
    bool Ok() const { return seat != nullptr; }
    BettingRound& Round() { return table->GetBettingRound(); }

    // After the betting-round move, so that the pot label shows the new pot.
    void Pay(std::int32_t units) {
        const std::int32_t dollars = units * unit;
        seat->SubtractCash(dollars);
        seat->UpdateCashText();
        table->UpdatePot(dollars);
    }
    void GoAllIn() {
        Pay(cashUnits);
        seat->ShowActionBubble(kBubbleAllIn, 0);
        seat->SetHandState(kHandAllIn);
    }
    // The completion of a pending bring-in is a raise to the fixed bet.
    std::int32_t Limit() const {
        // With a fixed bet of 10 and a blind of 3, a pending bring-in leaves a raise of 7.
        const std::int32_t fixed = FixedBet(*table);
        return CurrentStudHand().bringInPending ? fixed - table->GetBlind() : fixed;
    }
};

void Code(std::int32_t code) { CurrentStudHand().actionCode = code; }

}  // namespace

std::int32_t StudAnte() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t ante = m.table->GetAnte();
    // The test is strict, so an ante equal to the seat's whole cash takes the all-in path. Calls,
    // bets and the bring-in compare the same way.
    if (ante < m.cashUnits) {
        const std::int32_t result = m.Round().PayAnte();
        m.Pay(ante);
        return result;
    }
    const std::int32_t result = m.Round().PayAnteAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t StudCall(std::int32_t dryRun) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    // Read before the round records the call, because Pay needs the amount that was owed until
    // then.
    const std::int32_t toCall = m.Round().GetAmountToCall();
    if (toCall < m.cashUnits) {
        Code(kCodeCall);
        if (dryRun) return kStudDryRun;
        const std::int32_t result = m.Round().Call();
        m.Pay(toCall);
        m.seat->ShowActionBubble(kBubbleCall, 0);
        return result;
    }
    Code(kCodeAllIn);
    if (dryRun) return kStudDryRun;
    const std::int32_t result = m.Round().CallAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t StudBet(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    if (units <= 0) units = FixedBet(*m.table);
    if (units < m.cashUnits) {
        Code(kCodeBet);
        if (dryRun) return kStudDryRun;
        const std::int32_t result = m.Round().Bet(units);
        m.Pay(units);
        // On a casino game's first street the bring-in has opened the pot.
        const bool raise = Casino(*m.table) && CurrentStudHand().street == FirstStreet(*m.table);
        m.seat->ShowActionBubble(raise ? kBubbleRaise : kBubbleOpen, units * m.unit);
        return result;
    }
    Code(kCodeAllIn);
    if (dryRun) return kStudDryRun;
    const std::int32_t result = m.Round().BetAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t StudRaise(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const bool given = units > 0;
    const std::int32_t raise = given ? units : m.Limit();
    const std::int32_t toCall = m.Round().GetAmountToCall();
    // Nothing would be left to raise with. StudCall builds its own Mover and puts the seat all in.
    if (toCall >= m.cashUnits) return StudCall(dryRun);
    // The sum is widened so that a very large requested raise cannot overflow it.
    if (static_cast<std::int64_t>(toCall) + raise >= m.cashUnits) {
        // With 10 units of cash, 4 to call and 8 requested, the cost of 12 is too much and 6
        // remain after the call. A minimum bet of 5 makes that an all-in raise of 6, a minimum of
        // 8 makes it a call. A default raise skips this test.
        if (given && m.cashUnits - toCall < m.table->GetMinimumBet()) return StudCall(dryRun);
        Code(kCodeAllIn);
        if (dryRun) return kStudDryRun;
        const std::int32_t result = m.Round().RaiseAllIn(m.cashUnits - toCall);
        m.GoAllIn();
        return result;
    }
    Code(kCodeRaise);
    if (dryRun) return kStudDryRun;
    // The raise was already taken from Limit while the flag was set; clearing it earlier would
    // give the full fixed bet. A raise of a given size leaves the flag alone.
    if (!given) CurrentStudHand().bringInPending = 0;
    const std::int32_t result = m.Round().Raise(raise);
    m.Pay(toCall + raise);
    m.seat->ShowActionBubble(kBubbleRaise, raise * m.unit);
    return result;
}

std::int32_t StudBringIn() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t blind = m.table->GetBlind();
    if (blind < m.cashUnits) {
        Code(kCodeForced);
        // The bring-in may act again when the betting comes back to it.
        const std::int32_t result = m.Round().PostBlind(blind, true);
        m.Pay(blind);
        m.seat->ShowActionBubble(kBubbleBlindOpen, blind * m.unit);
        return result;
    }
    Code(kCodeAllIn);
    const std::int32_t result = m.Round().BetAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t StudMatchPot() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    // Taken before MatchPot so that the round and the payment use the same figure.
    const std::int32_t pot = m.Round().GetPot();
    if (m.cashUnits > pot) {
        Code(kCodeForced);
        m.Round().MatchPot(pot);
        m.Pay(pot);
        m.seat->ShowActionBubble(kBubbleMatchPot, 0);
        return BettingRound::kRoundOver;
    }
    Code(kCodeAllIn);
    m.Round().MatchPot(m.cashUnits);
    // The short match is recorded first and the seat marked all in afterwards; the result of that
    // marking is what the caller gets, where a covered match reports the round as over.
    const std::int32_t result = m.Round().MarkAllIn(static_cast<std::int16_t>(m.seat->GetBettingPosition()));
    m.GoAllIn();
    return result;
}

std::int32_t StudMaxRaise() {
    Mover m;
    if (!m.Ok()) return 0;
    const std::int32_t limit = m.Limit();
    // With a limit of 10, 12 units of cash and 4 to call, the room is 8 and 8 units are allowed.
    // With 3 units of cash the room is -1, which comes back as 0.
    const std::int32_t room = m.cashUnits - m.Round().GetAmountToCall();
    const std::int32_t units = room > limit ? limit : room;
    return units > 0 ? units * m.unit : 0;
}
