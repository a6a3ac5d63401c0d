/*
 * Carries out one betting move for the seat whose turn it is. A Mover looks up the table and seat
 * and turns the seat's cash into whole units; the move then compares its amount with those units
 * to choose between a normal payment and going all in. Cash and bubble change first, then the
 * betting round takes the move, and its result goes back to the caller through Shown. In moves
 * with a dry run, the action code is set and the function returns before any cash is touched.
 */
#include "poker/community/CommunityMoves.h"

#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityTable.h"

namespace {

constexpr std::int32_t kBubbleOpen = 1;
constexpr std::int32_t kBubbleRaise = 2;
constexpr std::int32_t kBubbleCall = 3;
constexpr std::int32_t kBubbleBlindOpen = 6;
constexpr std::int32_t kBubbleBlindRaise = 7;
constexpr std::int32_t kBubbleAllIn = 9;

constexpr std::int32_t kCodeBlind = 0;
constexpr std::int32_t kCodeCall = 3;
constexpr std::int32_t kCodeBet = 4;
constexpr std::int32_t kCodeRaise = 5;
constexpr std::int32_t kCodeAllIn = 6;

struct Mover {
    // The seat initialiser reads table, so table has to stay declared before it.
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    std::int32_t unit = 1;
    std::int32_t cashUnits = 0;
    std::int32_t paid = 0;

    Mover() {
        if (!seat) return;
        unit = community::Unit(*table);
        // Whole units only: 107 dollars at a unit of 5 give 21 units. The count is taken once and
        // Pay does not lower it, so after GoAllIn it still holds the stack that went in, which the
        // all-in calls pass to the round.
        cashUnits = seat->GetCash() / unit;
        CurrentCommunityHand().cashUnits = cashUnits;
    }
    bool Ok() const { return seat != nullptr; }
    BettingRound& Round() { return table->GetBettingRound(); }
    void Pay(std::int32_t units) {
        const std::int32_t dollars = units * unit;
        seat->SubtractCash(dollars);
        seat->UpdateCashText();
        paid += dollars;
    }
    // The pot label is drawn from the betting round's pot, so it follows the move.
    std::int32_t Shown(std::int32_t result) {
        // The round's move is the argument of this call, so it has run by the time the pot is
        // redrawn.
        table->UpdatePot(paid);
        paid = 0;
        return result;
    }
    // Pays whole units, so dollars short of one unit stay with the seat.
    void GoAllIn() {
        Pay(cashUnits);
        seat->ShowActionBubble(kBubbleAllIn, 0);
        seat->SetHandState(kHandAllIn);
    }
    std::int32_t FixedBet() const { return community::FixedBet(*table, CurrentCommunityHand().boardCount); }
};

std::int32_t Code(std::int32_t code) {
    CurrentCommunityHand().actionCode = code;
    return code;
}

}  // namespace

std::int32_t CommunityAnte() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t ante = m.table->GetAnte();
    if (ante < m.cashUnits) {
        m.Pay(ante);
        return m.Shown(m.Round().PayAnte());
    }
    // Cash equal to the ante puts the seat all in.
    m.GoAllIn();
    return m.Shown(m.Round().PayAnteAllIn(m.cashUnits));
}

std::int32_t CommunityCall(std::int32_t dryRun) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t toCall = m.Round().GetAmountToCall();
    // Strictly less: 10 to call with 10 units is an all-in, with 11 units a plain call that leaves
    // 1.
    if (toCall < m.cashUnits) {
        Code(kCodeCall);
        if (dryRun) return kCommunityDryRun;
        m.Pay(toCall);
        m.seat->ShowActionBubble(kBubbleCall, 0);
        return m.Shown(m.Round().Call());
    }
    Code(kCodeAllIn);
    if (dryRun) return kCommunityDryRun;
    m.GoAllIn();
    return m.Shown(m.Round().CallAllIn(m.cashUnits));
}

std::int32_t CommunityBet(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    if (units <= 0) units = m.FixedBet();
    if (units < m.cashUnits) {
        Code(kCodeBet);
        if (dryRun) return kCommunityDryRun;
        m.Pay(units);
        // Before the flop of a casino game the blinds have opened the pot.
        const bool raise = CurrentCommunityHand().boardCount == 0 && m.table->IsHomeGame() != 1;
        m.seat->ShowActionBubble(raise ? kBubbleRaise : kBubbleOpen, units * m.unit);
        return m.Shown(m.Round().Bet(units));
    }
    Code(kCodeAllIn);
    if (dryRun) return kCommunityDryRun;
    m.GoAllIn();
    return m.Shown(m.Round().BetAllIn(m.cashUnits));
}

std::int32_t CommunityRaise(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const bool given = units > 0;
    const std::int32_t raise = given ? units : m.FixedBet();
    const std::int32_t toCall = m.Round().GetAmountToCall();
    // Nothing would be left to raise with, so the move becomes a call, which goes all in.
    if (toCall >= m.cashUnits) return CommunityCall(dryRun);
    // The sum is widened to 64 bits so a huge raise cannot overflow. With 4 to call, a raise of 8
    // and 20 units, 12 is paid but the round and the bubble get only the 8.
    if (static_cast<std::int64_t>(toCall) + raise < m.cashUnits) {
        Code(kCodeRaise);
        if (dryRun) return kCommunityDryRun;
        m.Pay(toCall + raise);
        m.seat->ShowActionBubble(kBubbleRaise, raise * m.unit);
        return m.Shown(m.Round().Raise(raise));
    }
    // A requested raise that leaves less than the minimum bet after calling falls back to a call:
    // 10 units, 4 to call and a minimum of 8 leave 6. A fixed raise skips this test and goes all
    // in.
    if (given && m.cashUnits - toCall < m.table->GetMinimumBet()) return CommunityCall(dryRun);
    Code(kCodeAllIn);
    if (dryRun) return kCommunityDryRun;
    const std::int32_t rest = m.cashUnits - toCall;
    m.GoAllIn();
    return m.Shown(m.Round().RaiseAllIn(rest));
}

std::int32_t CommunityBlindBet(std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    if (units < m.cashUnits) {
        Code(kCodeBlind);
        m.Pay(units);
        m.seat->ShowActionBubble(kBubbleBlindOpen, units * m.unit);
        return m.Shown(m.Round().PostBlind(units, true));
    }
    Code(kCodeAllIn);
    m.GoAllIn();
    return m.Shown(m.Round().BetAllIn(m.cashUnits));
}

std::int32_t CommunityBigBlind() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t toCall = m.Round().GetAmountToCall();
    const std::int32_t raise = m.table->GetSmallBet() - toCall;
    if (toCall >= m.cashUnits) {
        Code(kCodeAllIn);
        m.GoAllIn();
        return m.Shown(m.Round().CallAllIn(m.cashUnits));
    }
    // The sum equals the small bet. With a small bet of 10, 5 to call and 8 units, the seat goes
    // all in and raises by 3; the earlier test guarantees that at least 1 is left over.
    if (static_cast<std::int64_t>(toCall) + raise >= m.cashUnits) {
        Code(kCodeAllIn);
        const std::int32_t rest = m.cashUnits - toCall;
        m.GoAllIn();
        return m.Shown(m.Round().RaiseAllIn(rest));
    }
    Code(kCodeBlind);
    m.Pay(raise + toCall);
    m.seat->ShowActionBubble(kBubbleBlindRaise, raise * m.unit);
    return m.Shown(m.Round().PostBlindRaise(raise, true));
}
