/*
 * Carries out one betting move for the seat whose turn it is: an ante, call, bet, raise or blind.
 * A Mover first finds the table and seat and turns the cash into bet units. The move compares its
 * amount with that cash, tells the betting round, and then takes the money, going all in when the
 * amount reaches the cash. What the betting round answers is returned to the caller. Call, bet and
 * raise can also be run dry, which stops before the round or the cash is touched.
 */
#include "poker/draw/DrawMoves.h"

#include "poker/draw/DrawHandState.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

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
constexpr std::int32_t kCodeOpen = 5;
constexpr std::int32_t kCodeRaise = 6;
constexpr std::int32_t kCodeAllIn = 7;

// Members are initialised in order, so table must stay declared before seat, whose initialiser
// reads it. Without a table or seat Ok() is false and the moves return kRoundOver.
struct Mover {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    std::int32_t unit = 1;
    std::int32_t cashUnits = 0;

    Mover() {
        if (!seat) return;
        // A unit below 1 counts as 1, which keeps the division below valid. That division rounds
        // down: a cash of 57 at a unit of 5 is 11 units.
        unit = table->GetBetUnit() > 0 ? table->GetBetUnit() : 1;
        cashUnits = seat->GetCash() / unit;
        CurrentDrawHand().cashUnits = cashUnits;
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
    // Pays the units counted when the Mover was built, so it must not follow another payment by
    // the same Mover.
    void GoAllIn() {
        Pay(cashUnits);
        seat->ShowActionBubble(kBubbleAllIn, 0);
        seat->SetHandState(kHandAllIn);
    }
    std::int32_t FixedBet() const {
        return CurrentDrawHand().afterDraw ? table->GetBigBet() : table->GetSmallBet();
    }
};

// The moves store the code before their dry-run test, so a dry run still tells what the move would
// be.
std::int32_t Code(std::int32_t code) {
    CurrentDrawHand().actionCode = code;
    return code;
}

}  // namespace

std::int32_t DrawAnte() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    DrawHandState& hand = CurrentDrawHand();
    // 64 bits: after many redeals the product passes any stack, and the seat goes all in.
    const std::int64_t owed = static_cast<std::int64_t>(m.table->GetAnte()) * hand.anteMultiplier;
    // Strictly less: an ante of 5 with a multiplier of 4 owes 20, which a seat with 21 units pays
    // and a seat with 20 goes all in for.
    if (owed < m.cashUnits) {
        const std::int32_t result = m.Round().PayAnte();
        m.Pay(static_cast<std::int32_t>(owed));
        return result;
    }
    const std::int32_t result = m.Round().PayAnteAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t DrawCall(std::int32_t dryRun) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t toCall = m.Round().GetAmountToCall();
    if (toCall < m.cashUnits) {
        Code(kCodeCall);
        if (dryRun) return kDryRun;
        const std::int32_t result = m.Round().Call();
        m.Pay(toCall);
        m.seat->ShowActionBubble(kBubbleCall, 0);
        return result;
    }
    Code(kCodeAllIn);
    if (dryRun) return kDryRun;
    const std::int32_t result = m.Round().CallAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t DrawBet(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const DrawHandState& hand = CurrentDrawHand();
    if (units <= 0) units = m.FixedBet();
    if (units < m.cashUnits) {
        // Uncontested later reads the opened flag to decide whether the winner shows his hand.
        if (!hand.afterDraw && m.table->GetOpenersRule()) {
            m.seat->SetOpenedFlag(1);
            Code(kCodeOpen);
        } else {
            Code(kCodeBet);
        }
        if (dryRun) return kDryRun;
        const std::int32_t result = m.Round().Bet(units);
        m.Pay(units);
        // Before the draw of a casino game the blinds have opened, so any bet is a raise.
        const bool open = hand.afterDraw || m.table->IsHomeGame();
        m.seat->ShowActionBubble(open ? kBubbleOpen : kBubbleRaise, units * m.unit);
        return result;
    }
    Code(kCodeAllIn);
    if (dryRun) return kDryRun;
    const std::int32_t result = m.Round().BetAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t DrawRaise(std::int32_t dryRun, std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const bool given = units > 0;
    const std::int32_t raise = given ? units : m.FixedBet();
    const std::int32_t toCall = m.Round().GetAmountToCall();
    if (toCall >= m.cashUnits) return DrawCall(dryRun);
    // With 4 to call and a raise of 4 the cost is 8: a cash of 10 pays it, a cash of 7 falls
    // through. The 64-bit sum keeps a very large raise from wrapping.
    if (static_cast<std::int64_t>(toCall) + raise < m.cashUnits) {
        Code(kCodeRaise);
        if (dryRun) return kDryRun;
        const std::int32_t result = m.Round().Raise(raise);
        m.Pay(toCall + raise);
        m.seat->ShowActionBubble(kBubbleRaise, raise * m.unit);
        return result;
    }
    // In that case 3 units are left after the call. If the amount was given and the minimum bet is
    // 5, this becomes a plain call; with the fixed bet the seat goes all in, raising by 3.
    if (given && m.cashUnits - toCall < m.table->GetMinimumBet()) return DrawCall(dryRun);
    Code(kCodeAllIn);
    if (dryRun) return kDryRun;
    const std::int32_t result = m.Round().RaiseAllIn(m.cashUnits - toCall);
    m.GoAllIn();
    return result;
}

std::int32_t DrawBlindBet(std::int32_t units) {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    if (units < m.cashUnits) {
        Code(kCodeBlind);
        const std::int32_t result = m.Round().PostBlind(units, true);
        m.Pay(units);
        m.seat->ShowActionBubble(kBubbleBlindOpen, units * m.unit);
        return result;
    }
    Code(kCodeAllIn);
    const std::int32_t result = m.Round().BetAllIn(m.cashUnits);
    m.GoAllIn();
    return result;
}

std::int32_t DrawBigBlind() {
    Mover m;
    if (!m.Ok()) return BettingRound::kRoundOver;
    const std::int32_t toCall = m.Round().GetAmountToCall();
    // The call and this raise add up to the small bet. With a small bet of 4 and 2 to call, a cash
    // of 2 calls all in, 3 or 4 raises all in, and 5 posts the full blind.
    const std::int32_t raise = m.table->GetSmallBet() - toCall;
    Code(kCodeAllIn);
    if (toCall >= m.cashUnits) {
        const std::int32_t result = m.Round().CallAllIn(m.cashUnits);
        m.GoAllIn();
        return result;
    }
    if (static_cast<std::int64_t>(toCall) + raise >= m.cashUnits) {
        const std::int32_t result = m.Round().RaiseAllIn(m.cashUnits - toCall);
        m.GoAllIn();
        return result;
    }
    Code(kCodeBlind);
    const std::int32_t result = m.Round().PostBlindRaise(raise, true);
    m.Pay(raise + toCall);
    m.seat->ShowActionBubble(kBubbleBlindRaise, raise * m.unit);
    return result;
}
