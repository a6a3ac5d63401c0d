/*
 * Keeps the money of one poker hand: antes, blinds, bets, uncalled amounts and the division of the
 * pot at showdown. StartHand builds the positions, and StartAnteRound or StartBettingRound then
 * sets who begins. Each action pays through PutIn and looks for the next position, returning
 * either that position or a negative code that ends the round. At showdown the pot is paid in
 * levels from the highest stake down: BeginPotLevel, NextToShow with RecordHand until it gives -1,
 * then AwardPot or AwardHighLowPot, and again until BeginPotLevel returns 0. What a position has
 * committed and the pot change together, and the later steps rely on that.
 */
#include "poker/betting/BettingRound.h"

#include <new>

#include "engine/core/Memory.h"

namespace {

// High card without ranks: below every high hand that has cards.
HandValue LowestHighValue() {
    HandValue v;
    v.Set(kCategoryHighCard, CardRank(0));
    return v;
}

// Five aces: above every low hand.
HandValue HighestLowValue() {
    HandValue v;
    v.Set(kCategoryFiveOfAKind, CardRank(14));
    return v;
}

}  // namespace

BettingRound::BettingRound() = default;

BettingRound::~BettingRound() { FreeArrays(); }

// The positions were built by placement new in raw memory, so each is destroyed by hand before the
// block is freed. This needs the old count_, which is why it is reset last.
void BettingRound::FreeArrays() {
    if (positions_) {
        for (std::int16_t i = 0; i < count_; ++i) positions_[i].~Position();
        MemFree(positions_);
        positions_ = nullptr;
    }
    // Without arrays there are no positions to address.
    count_ = 0;
}

// Drops the previous hand completely, counters included. On a count below 1 or a failed allocation
// it returns false and leaves a hand without positions.
bool BettingRound::StartHand(std::int16_t count) {
    FreeArrays();
    active_ = 0;
    roundOpen_ = 0;
    pot_ = 0;
    toMatch_ = 0;
    current_ = 0;
    returnedAmount_ = 0;
    returnedPosition_ = 0;
    levelCommitment_ = 0;
    levelMatched_ = 0;
    firstToShow_ = -1;
    raisesLeft_ = 0;
    nextOrder_ = 0;
    if (count < 1) return false;
    void* block = MemAlloc(sizeof(Position) * static_cast<std::size_t>(count));
    if (!block) return false;
    positions_ = static_cast<Position*>(block);
    for (std::int16_t i = 0; i < count; ++i) {
        Position* p = new (&positions_[i]) Position();
        // The starting order is the seat number, and nextOrder_ goes on from the count. With 4
        // positions the first bettor gets 4 and so ranks above everybody who has not bet.
        p->showdownOrder = i;
        // 1 means there is nothing to collect. AwardPot sets 0 for those who share a pot.
        p->handedOut = 1;
    }
    // Set only once all positions are built, so that FreeArrays never destroys one that was not.
    count_ = count;
    nextOrder_ = count;
    active_ = 1;
    return true;
}

void BettingRound::ClearHandCounters() {
    for (std::int16_t i = 0; i < count_; ++i) {
        positions_[i].handRaises = 0;
        positions_[i].handCalls = 0;
        positions_[i].handChecks = 0;
    }
}

// Wraps round the table: with 4 positions, 3 is followed by 0.
std::int16_t BettingRound::Next(std::int16_t position) const {
    return position + 1 >= count_ ? 0 : position + 1;
}

// Does not check the index; callers pass one that is known to exist.
bool BettingRound::CanAct(std::int16_t position) const {
    return !positions_[position].folded && !positions_[position].allIn;
}

// Compares the committed amount first and the matched amount only on a tie: (50, 0) is above (40,
// 100). Equal pairs are not above each other.
bool BettingRound::PairAbove(std::int16_t position, std::int32_t committed, std::int32_t matched) const {
    const Position& p = positions_[position];
    return p.committed > committed || (p.committed == committed && p.matched > matched);
}

bool BettingRound::AtLevel(std::int16_t position) const {
    const Position& p = positions_[position];
    return !p.folded && p.committed == levelCommitment_ && p.matched == levelMatched_;
}

// A hand stays shown for the rest of the deal, so a winner at a high level competes again at the
// lower ones without showing twice.
bool BettingRound::IsCandidate(std::int16_t position) const {
    return !positions_[position].folded && positions_[position].shown;
}

// ---- antes -------------------------------------------------------------------------------------

void BettingRound::StartAnteRound(std::int32_t ante, std::int16_t firstPosition) {
    // Remembered for PayAnte, and for PayAnteAllIn when that gets 0 units.
    forcedAmount_ = ante;
    current_ = firstPosition;
    for (std::int16_t i = 0; i < count_; ++i) positions_[i].acted = 0;
}

// Takes an ante from the current position and moves on. Reaching somebody who has already paid
// means the antes are complete.
std::int16_t BettingRound::PayAnteAmount(std::int32_t units, bool allIn) {
    if (!CurrentValid()) return kRoundOver;
    const std::int16_t payer = current_;
    PutIn(units);
    positions_[payer].acted = 1;
    if (allIn) positions_[payer].allIn = 1;
    // The search stops at the payer when nobody else can act, so it always ends.
    std::int16_t p = payer;
    do {
        p = Next(p);
    } while (p != payer && !CanAct(p));
    current_ = p;
    if (positions_[p].acted) {
        // With two or more able to bet the hand goes on normally. Otherwise no betting can follow,
        // so what nobody covers is given back now.
        if (CountPlayersToAct() >= 2) return kRoundOver;
        ReturnUncalledBet();
        return kNobodyToAct;
    }
    return p;
}

std::int16_t BettingRound::PayAnte() { return PayAnteAmount(forcedAmount_, false); }

// 0 units stands for the full ante; any other number is what the player had left.
std::int16_t BettingRound::PayAnteAllIn(std::int32_t units) {
    return PayAnteAmount(units == 0 ? forcedAmount_ : units, true);
}

// ---- betting round -----------------------------------------------------------------------------

void BettingRound::StartBettingRound(std::int16_t firstPosition, std::int16_t raisesAllowed) {
    roundOpen_ = 1;
    current_ = firstPosition;
    // Committed amounts run through the whole hand, not one round. After an ante of 5 and a round
    // of 20 the level starts at 25, and a bet of 10 lifts it to 35.
    toMatch_ = Valid(firstPosition) ? positions_[firstPosition].committed : 0;
    raisesLeft_ = raisesAllowed;
    for (std::int16_t i = 0; i < count_; ++i) {
        Position& p = positions_[i];
        p.acted = 0;
        p.roundRaises = 0;
        p.roundCalls = 0;
        p.roundChecks = 0;
    }
}

// Pot and commitment rise by the same amount here. ReturnUncalledBet and CutPotLevel take both
// down again.
void BettingRound::PutIn(std::int32_t units) {
    pot_ += units;
    positions_[current_].committed += units;
}

// Looks for the next position that can act. Coming back to the mover means that nobody else can,
// which ends the round: either all others folded, or the rest are all in and any uncalled part is
// returned.
std::int16_t BettingRound::Advance() {
    const std::int16_t mover = current_;
    std::int16_t p = mover;
    do {
        p = Next(p);
    } while (p != mover && !CanAct(p));
    current_ = p;
    if (p != mover) return p;
    roundOpen_ = 0;
    if (CountPlayersIn() == 1) return kOnePlayerLeft;
    ReturnUncalledBet();
    return kNobodyToAct;
}

std::int16_t BettingRound::Check() {
    if (!CurrentValid()) return kRoundOver;
    Position& p = positions_[current_];
    p.acted = 1;
    ++p.roundChecks;
    ++p.handChecks;
    const std::int16_t next = Advance();
    if (next < 0) return next;
    // Both tests are needed. A player who has acted may face a later raise, and a blind with its
    // option may have matched the level without having acted.
    if (positions_[next].acted && positions_[next].committed == toMatch_) {
        roundOpen_ = 0;
        return kRoundOver;
    }
    return next;
}

// Raises the level by the same units the position pays, so it fits a position that has already
// matched the level. The new showdown order makes the latest bettor the first to show.
void BettingRound::ApplyBet(std::int32_t units) {
    Position& p = positions_[current_];
    p.showdownOrder = nextOrder_++;
    ++p.roundRaises;
    ++p.handRaises;
    PutIn(units);
    toMatch_ += units;
}

// No test for the end of the round is needed, since the bet has just raised the level above what
// the others have in.
std::int16_t BettingRound::Bet(std::int32_t units) {
    if (!CurrentValid()) return kRoundOver;
    ApplyBet(units);
    positions_[current_].acted = 1;
    return Advance();
}

std::int16_t BettingRound::BetAllIn(std::int32_t units) {
    if (!CurrentValid()) return kRoundOver;
    ApplyBet(units);
    positions_[current_].allIn = 1;
    return Advance();
}

// A blind is forced, so the raise counted by ApplyBet is taken back. With keepOption the position
// counts as not having acted, and it still gets its turn when everybody merely calls.
std::int16_t BettingRound::PostBlind(std::int32_t units, bool keepOption) {
    if (!CurrentValid()) return kRoundOver;
    ApplyBet(units);
    Position& p = positions_[current_];
    p.acted = keepOption ? 0 : 1;
    --p.roundRaises;
    --p.handRaises;
    return Advance();
}

std::int16_t BettingRound::Call() {
    if (!CurrentValid()) return kRoundOver;
    Position& p = positions_[current_];
    // Pays only what is missing: with a level of 40 and 10 already in, the call costs 30.
    PutIn(toMatch_ - p.committed);
    p.acted = 1;
    ++p.roundCalls;
    ++p.handCalls;
    const std::int16_t next = Advance();
    if (next < 0) return next;
    if (positions_[next].acted && positions_[next].committed == toMatch_) {
        roundOpen_ = 0;
        // The bets are even, but only one player has chips left to bet with, so the hand goes
        // straight to showdown.
        if (CountPlayersToAct() == 1) {
            ReturnUncalledBet();
            return kNobodyToAct;
        }
        return kRoundOver;
    }
    return next;
}

// 0 units means the chips cover the call exactly. A smaller call leaves toMatch_ as it is, so the
// others still have to reach the full level.
std::int16_t BettingRound::CallAllIn(std::int32_t units) {
    if (!CurrentValid()) return kRoundOver;
    Position& p = positions_[current_];
    PutIn(units == 0 ? toMatch_ - p.committed : units);
    p.allIn = 1;
    ++p.roundCalls;
    ++p.handCalls;
    const std::int16_t next = Advance();
    if (next < 0) return next;
    // The next player still owes chips and has to decide, even if everybody else is all in.
    if (positions_[next].committed != toMatch_) return next;
    if (CountPlayersToAct() <= 1) {
        roundOpen_ = 0;
        ReturnUncalledBet();
        return kNobodyToAct;
    }
    if (positions_[next].acted) {
        roundOpen_ = 0;
        return kRoundOver;
    }
    return next;
}

// `units` is the increase over the level, not the payment. With a level of 20, 5 already in and 20
// units, the level becomes 40 and the player pays 35.
void BettingRound::ApplyRaise(std::int32_t units) {
    Position& p = positions_[current_];
    p.showdownOrder = nextOrder_++;
    ++p.roundRaises;
    ++p.handRaises;
    --raisesLeft_;
    const std::int32_t total = toMatch_ + units;
    PutIn(total - p.committed);
    toMatch_ = total;
    p.acted = 1;
}

std::int16_t BettingRound::Raise(std::int32_t units) {
    if (!CurrentValid()) return kRoundOver;
    ApplyRaise(units);
    return Advance();
}

std::int16_t BettingRound::RaiseAllIn(std::int32_t units) {
    if (!CurrentValid()) return kRoundOver;
    ApplyRaise(units);
    positions_[current_].allIn = 1;
    return Advance();
}

// Takes back the raise counters as PostBlind does, but the raise still uses up one of raisesLeft_.
std::int16_t BettingRound::PostBlindRaise(std::int32_t units, bool keepOption) {
    if (!CurrentValid()) return kRoundOver;
    ApplyRaise(units);
    Position& p = positions_[current_];
    --p.roundRaises;
    --p.handRaises;
    if (keepOption) p.acted = 0;
    return Advance();
}

std::int16_t BettingRound::Fold() {
    if (!CurrentValid()) return kRoundOver;
    // Marked before Advance, which counts the players still in when it finds nobody else to act.
    positions_[current_].folded = 1;
    const std::int16_t next = Advance();
    if (next < 0) return next;
    if (CountPlayersIn() == 1) {
        roundOpen_ = 0;
        return kOnePlayerLeft;
    }
    const bool closes = positions_[next].committed == toMatch_;
    // With two able players the usual rule holds: the round ends at somebody who has acted and
    // matched the level.
    if (CountPlayersToAct() >= 2) {
        if (positions_[next].acted && closes) {
            roundOpen_ = 0;
            return kRoundOver;
        }
        return next;
    }
    // The last able player owes nothing, so there is no decision left. If chips are still owed,
    // the player is asked to call or fold.
    if (closes) {
        roundOpen_ = 0;
        ReturnUncalledBet();
        return kNobodyToAct;
    }
    return next;
}

// ---- outside the betting order -----------------------------------------------------------------

void BettingRound::MatchPot(std::int32_t units) {
    // The units enter the pot once, while each able player's matched amount rises by the full
    // number. CutPotLevel therefore counts a matched amount once per level and not once per
    // player.
    if (count_ < 1) return;
    pot_ += units;
    for (std::int16_t i = 0; i < count_; ++i)
        if (CanAct(i)) positions_[i].matched += units;
}

// Applies outside the turn order and does not move current_. kRoundOver is also the plain answer
// when several players can still act.
std::int16_t BettingRound::MarkAllIn(std::int16_t position) {
    if (!Valid(position)) return kRoundOver;
    positions_[position].allIn = 1;
    if (CountPlayersToAct() == 1) {
        ReturnUncalledBet();
        return kNobodyToAct;
    }
    return kRoundOver;
}

// Gives back what the highest position has in beyond the second highest. With 100 against 60 it
// returns 40. If a folded player had 80 in, the 20 above 60 go to the same position, and the pot
// falls by 60.
void BettingRound::ReturnUncalledBet() {
    returnedAmount_ = 0;
    std::int16_t top = -1;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (positions_[i].folded) continue;
        if (top < 0 || PairAbove(i, positions_[top].committed, positions_[top].matched)) top = i;
    }
    if (top < 0) return;
    // Starting from zero means that a position without any opponent left gets its whole stake
    // back.
    std::int32_t secondCommitted = 0;
    std::int32_t secondMatched = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (i == top || positions_[i].folded) continue;
        if (PairAbove(i, secondCommitted, secondMatched)) {
            secondCommitted = positions_[i].committed;
            secondMatched = positions_[i].matched;
        }
    }
    Position& t = positions_[top];
    // Cut only downwards, so the pot never grows from a return.
    const std::int32_t cutCommitted = t.committed > secondCommitted ? t.committed - secondCommitted : 0;
    const std::int32_t cutMatched = t.matched > secondMatched ? t.matched - secondMatched : 0;
    t.committed -= cutCommitted;
    t.matched -= cutMatched;
    std::int32_t returned = cutCommitted + cutMatched;
    // Folded money above what the top position still has in could only be won by it.
    for (std::int16_t i = 0; i < count_; ++i) {
        Position& p = positions_[i];
        if (p.folded && p.committed > t.committed) {
            returned += p.committed - t.committed;
            p.committed = t.committed;
        }
    }
    // Lowered by exactly what was cut from the positions, so the pot still agrees with their
    // remaining amounts.
    pot_ -= returned;
    returnedAmount_ = returned;
    returnedPosition_ = top;
}

// ---- queries -----------------------------------------------------------------------------------

bool BettingRound::CanCheck() const {
    return roundOpen_ && CurrentValid() && positions_[current_].committed == toMatch_;
}

bool BettingRound::MustCall() const { return roundOpen_ && GetAmountToCall() > 0; }

// Raising needs an open bet to answer. The limit on raises does not apply once two players or
// fewer can act, and a lone player able to act cannot raise because nobody could respond.
bool BettingRound::CanRaise() const {
    if (!MustCall()) return false;
    const std::int16_t toAct = CountPlayersToAct();
    return (raisesLeft_ != 0 || toAct <= 2) && toAct != 1;
}

std::int32_t BettingRound::GetAmountToCall() const {
    return CurrentValid() ? toMatch_ - positions_[current_].committed : 0;
}

std::int16_t BettingRound::GetRoundRaises(std::int16_t position) const {
    return Valid(position) ? positions_[position].roundRaises : 0;
}
std::int16_t BettingRound::GetRoundCalls(std::int16_t position) const {
    return Valid(position) ? positions_[position].roundCalls : 0;
}
std::int16_t BettingRound::GetRoundChecks(std::int16_t position) const {
    return Valid(position) ? positions_[position].roundChecks : 0;
}
std::int16_t BettingRound::GetHandRaises(std::int16_t position) const {
    return Valid(position) ? positions_[position].handRaises : 0;
}
std::int16_t BettingRound::GetHandCalls(std::int16_t position) const {
    return Valid(position) ? positions_[position].handCalls : 0;
}
std::int16_t BettingRound::GetHandChecks(std::int16_t position) const {
    return Valid(position) ? positions_[position].handChecks : 0;
}

// After kOnePlayerLeft this is the winner; -1 if nobody is in.
std::int16_t BettingRound::FirstPlayerIn() const {
    for (std::int16_t i = 0; i < count_; ++i)
        if (!positions_[i].folded) return i;
    return -1;
}

// Leaves out players who are all in, while CountPlayersIn includes them. The difference tells a
// hand that is over from one that only has no more betting.
std::int16_t BettingRound::CountPlayersToAct() const {
    std::int16_t n = 0;
    for (std::int16_t i = 0; i < count_; ++i)
        if (CanAct(i)) ++n;
    return n;
}

std::int16_t BettingRound::CountPlayersIn() const {
    std::int16_t n = 0;
    for (std::int16_t i = 0; i < count_; ++i)
        if (!positions_[i].folded) ++n;
    return n;
}

std::int32_t BettingRound::GetCommitted(std::int16_t position) const {
    return Valid(position) ? positions_[position].committed : 0;
}
std::int32_t BettingRound::GetMatched(std::int16_t position) const {
    return Valid(position) ? positions_[position].matched : 0;
}
bool BettingRound::IsFolded(std::int16_t position) const { return Valid(position) && positions_[position].folded; }
bool BettingRound::IsAllIn(std::int16_t position) const { return Valid(position) && positions_[position].allIn; }

// ---- showdown ----------------------------------------------------------------------------------

std::int16_t BettingRound::BeginPotLevel() {
    // Finds the highest stake among the players still in. With 100, 100 and 40 the first level is
    // 100; after its award the cut leaves 40 for all three, and after that nothing, which returns
    // 0 and ends the hand.
    std::int32_t committed = 0;
    std::int32_t matched = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!positions_[i].folded && PairAbove(i, committed, matched)) {
            committed = positions_[i].committed;
            matched = positions_[i].matched;
        }
    }
    if (committed > 0 || matched > 0) {
        levelCommitment_ = committed;
        levelMatched_ = matched;
        // Each level works out afresh who shows first.
        firstToShow_ = -1;
        return 1;
    }
    active_ = 0;
    return 0;
}

// The last to bet or raise at this level shows first, then the others in table order. The same
// position is returned until RecordHand marks it as shown; -1 means that the level is complete.
std::int16_t BettingRound::NextToShow() {
    if (firstToShow_ < 0) {
        for (std::int16_t i = 0; i < count_; ++i) {
            if (AtLevel(i) && (firstToShow_ < 0 || positions_[i].showdownOrder > positions_[firstToShow_].showdownOrder))
                firstToShow_ = i;
        }
        if (firstToShow_ < 0) return -1;
    }
    if (!positions_[firstToShow_].shown) return firstToShow_;
    for (std::int16_t p = Next(firstToShow_); p != firstToShow_; p = Next(p)) {
        if (!positions_[p].shown && AtLevel(p)) return p;
    }
    return -1;
}

// For games with one winning direction: the same value serves for high and low, and AwardPot's
// argument picks the one to compare.
void BettingRound::RecordHand(std::int16_t position, const HandValue& value) {
    RecordHighLow(position, value, value, 0);
}

void BettingRound::RecordHighLow(std::int16_t position, const HandValue& high, const HandValue& low,
                                 std::int32_t declare) {
    if (!Valid(position)) return;
    Position& p = positions_[position];
    p.shown = 1;
    p.highHand = high;
    p.lowHand = low;
    // As AwardHighLowPot reads it: 1 plays for high, 2 for low, 3 for both, and 0 makes no
    // declaration and competes for either half.
    p.declare = declare;
}

// Takes the current level out of the pot, down to the highest stake that has not shown yet. With
// 100 and 100 shown, 40 not shown and 70 folded, the lower level is 40 and the amount is 60 + 60 +
// 30 = 150. The hands of the level must be recorded first, as an unshown one holds the lower level
// up.
std::int32_t BettingRound::CutPotLevel() {
    std::int32_t lowerCommitted = 0;
    std::int32_t lowerMatched = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        const Position& p = positions_[i];
        if (!p.folded && !p.shown && PairAbove(i, lowerCommitted, lowerMatched)) {
            lowerCommitted = p.committed;
            lowerMatched = p.matched;
        }
    }
    // The matched part enters once, just as MatchPot added it to the pot once.
    std::int32_t amount = levelMatched_ - lowerMatched;
    for (std::int16_t i = 0; i < count_; ++i) {
        Position& p = positions_[i];
        if (!p.folded && p.matched > lowerMatched) p.matched = lowerMatched;
        if (p.shown) {
            // Payouts are cleared here for each level, because Share only adds to them.
            p.payout = 0;
            p.highPayout = 0;
            p.lowPayout = 0;
        }
        // Folded chips are cut as well, so that they go to the winners of the level they reached.
        if (p.committed > lowerCommitted) {
            amount += p.committed - lowerCommitted;
            p.committed = lowerCommitted;
        }
    }
    pot_ -= amount;
    return amount;
}

template <class IsWinner>
void BettingRound::Share(std::int32_t amount, IsWinner isWinner, std::int32_t Position::*payout) {
    // Splits evenly and gives the rest to the winner with the latest showdown order: 100 among
    // three gives 33, 33 and 34. Without a winner nothing is paid.
    std::int32_t n = 0;
    std::int16_t odd = -1;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!isWinner(positions_[i])) continue;
        ++n;
        if (odd < 0 || positions_[i].showdownOrder > positions_[odd].showdownOrder) odd = i;
    }
    if (n == 0) return;
    const std::int32_t share = amount / n;
    for (std::int16_t i = 0; i < count_; ++i)
        if (isWinner(positions_[i])) positions_[i].*payout += share;
    positions_[odd].*payout += amount % n;
}

std::int16_t BettingRound::AwardPot(bool high) {
    // Clears marks left over from an earlier pot, so that NextPaidPosition reports only the
    // winners of this one.
    for (std::int16_t i = 0; i < count_; ++i) positions_[i].handedOut = 1;
    std::int16_t best = -1;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!AtLevel(i)) continue;
        const Position& p = positions_[i];
        if (best < 0 || (high ? p.highHand.IsGreater(positions_[best].highHand)
                              : p.lowHand.IsLess(positions_[best].lowHand)))
            best = i;
    }
    if (best < 0) return kNoWinner;
    // The winners are fixed before the cut moves them down to the next level.
    std::int16_t n = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!AtLevel(i)) continue;
        const bool equal = high ? positions_[i].highHand.Equals(positions_[best].highHand)
                                : positions_[i].lowHand.Equals(positions_[best].lowHand);
        if (equal) {
            // Used as the winner mark until NextPaidPosition collects it.
            positions_[i].handedOut = 0;
            ++n;
        }
    }
    const std::int32_t amount = CutPotLevel();
    // A sole winner is returned directly, so its mark is taken off and NextPaidPosition will not
    // report it again.
    if (n == 1) {
        positions_[best].handedOut = 1;
        positions_[best].payout = amount;
        return best;
    }
    Share(amount, [](const Position& p) { return !p.handedOut; }, &Position::payout);
    return kSeveralWinners;
}

std::int32_t BettingRound::GetPayout(std::int16_t position) const {
    return Valid(position) ? positions_[position].payout : 0;
}

// Each call reports one winner and clears the mark, so a loop until -1 visits every winner once.
// Read the amounts with GetPayout.
std::int16_t BettingRound::NextPaidPosition() {
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!positions_[i].handedOut) {
            positions_[i].handedOut = 1;
            return i;
        }
    }
    return -1;
}

void BettingRound::FindBestHighLow(const HandValue& qualifier, HandValue& bestHigh, HandValue& bestLow) const {
    bestHigh = LowestHighValue();
    // A low hand has to beat the qualifier to replace it. If none does, the qualifier itself stays
    // as the best, and a hand exactly equal to it can still win the low half.
    bestLow = qualifier;
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!IsCandidate(i)) continue;
        const Position& p = positions_[i];
        if (p.declare != 2 && p.highHand.IsGreater(bestHigh)) bestHigh = p.highHand;
        if (p.declare != 1 && p.lowHand.IsLess(bestLow)) bestLow = p.lowHand;
    }
}

// Marks the winners of both halves, cuts the level and then divides the amount. The marks have to
// be complete before CutPotLevel, which moves the players down to the next level.
void BettingRound::AwardHighLowPot(const HandValue& qualifier) {
    const auto kHighWinner = [](const Position& p) { return p.highWinner != 0; };
    const auto kLowWinner = [](const Position& p) { return p.lowWinner != 0; };
    std::int16_t candidates = 0;
    std::int16_t bothWays = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        positions_[i].highWinner = 0;
        positions_[i].lowWinner = 0;
        if (!IsCandidate(i)) continue;
        ++candidates;
        if (positions_[i].declare == 3) ++bothWays;
    }
    HandValue bestHigh;
    HandValue bestLow;
    FindBestHighLow(qualifier, bestHigh, bestLow);
    // Mixed with other declarations, a player going both ways must be best in both. Failing one
    // half replaces both stored hands by the worst values, also for the lower levels. If everybody
    // went both ways, this step is left out.
    if (bothWays > 0 && bothWays < candidates) {
        for (std::int16_t i = 0; i < count_; ++i) {
            Position& p = positions_[i];
            if (!IsCandidate(i) || p.declare != 3) continue;
            if (p.highHand.NotEquals(bestHigh) || p.lowHand.NotEquals(bestLow)) {
                p.highHand = LowestHighValue();
                p.lowHand = HighestLowValue();
            }
        }
        // The best hands may have belonged to a player just ruled out, so they are looked up
        // again.
        FindBestHighLow(qualifier, bestHigh, bestLow);
    }
    std::int16_t highCount = 0;
    std::int16_t lowCount = 0;
    for (std::int16_t i = 0; i < count_; ++i) {
        Position& p = positions_[i];
        if (!IsCandidate(i)) continue;
        const bool highBest = p.highHand.Equals(bestHigh);
        const bool lowBest = p.lowHand.Equals(bestLow);
        // A both-ways hand wins either half only when it is best in both at once.
        if (highBest && (p.declare == 0 || p.declare == 1 || (p.declare == 3 && lowBest))) {
            p.highWinner = 1;
            ++highCount;
        }
        if (lowBest && (p.declare == 0 || p.declare == 2 || (p.declare == 3 && highBest))) {
            p.lowWinner = 1;
            ++lowCount;
        }
    }
    // Happens when everybody went both ways and different players hold the best high and the best
    // low. Each half then goes to its own best hand.
    if (highCount == 0 && lowCount == 0) {
        for (std::int16_t i = 0; i < count_; ++i) {
            Position& p = positions_[i];
            if (!IsCandidate(i) || p.declare != 3) continue;
            if (p.highHand.Equals(bestHigh)) {
                p.highWinner = 1;
                ++highCount;
            }
            if (p.lowHand.Equals(bestLow)) {
                p.lowWinner = 1;
                ++lowCount;
            }
        }
    }
    if (highCount == 0 && lowCount == 0) {
        // Nobody won either half (every hand declared low and none qualified): the players of
        // the level share it as the high half, so that no unit of it is lost. Before anybody has
        // shown, those are the positions at the level.
        for (std::int16_t i = 0; i < count_; ++i) {
            if (candidates > 0 ? IsCandidate(i) : AtLevel(i)) {
                positions_[i].highWinner = 1;
                ++highCount;
            }
        }
    }
    const std::int32_t amount = CutPotLevel();
    // With no low winner the high hands take everything, and the other way round below.
    if (lowCount == 0) {
        Share(amount, kHighWinner, &Position::highPayout);
        return;
    }
    if (highCount == 0) {
        Share(amount, kLowWinner, &Position::lowPayout);
        return;
    }
    // Example: 103 with one high and two low winners. Half is 51, each low gets 25, and the
    // leftover is 1 + 1 = 2, so the high gets 51 + 2 = 53.
    const std::int32_t half = amount / 2;
    const std::int32_t lowShare = half / lowCount;
    const std::int32_t leftover = half % lowCount + amount % 2;
    // The leftover goes to the high side unless that is shared and a single low winner can take it
    // whole: 101 with two highs and one low gives 25, 25 and 51.
    const bool leftoverToLow = highCount >= 2 && lowCount == 1;
    Share(leftoverToLow ? half : half + leftover, kHighWinner, &Position::highPayout);
    for (std::int16_t i = 0; i < count_; ++i) {
        if (!positions_[i].lowWinner) continue;
        positions_[i].lowPayout += lowShare + (leftoverToLow ? leftover : 0);
    }
}

// Reads the marks without changing them, so it has to be asked before NextWinner clears them.
std::int16_t BettingRound::GetSoleWinner(bool high) const {
    std::int16_t winner = kNoWinner;
    for (std::int16_t i = 0; i < count_; ++i) {
        const Position& p = positions_[i];
        if (p.folded || !(high ? p.highWinner : p.lowWinner)) continue;
        if (winner >= 0) return kSeveralWinners;
        winner = i;
    }
    return winner;
}

// Clears the mark it reports, so repeated calls walk through the winners of one half and end with
// -1. A player who won both halves is reported once for each.
std::int16_t BettingRound::NextWinner(bool high) {
    for (std::int16_t i = 0; i < count_; ++i) {
        Position& p = positions_[i];
        if (p.folded) continue;
        std::int32_t& mark = high ? p.highWinner : p.lowWinner;
        if (mark) {
            mark = 0;
            return i;
        }
    }
    return -1;
}

std::int32_t BettingRound::GetSplitPayout(std::int16_t position, bool high) const {
    if (!Valid(position)) return 0;
    return high ? positions_[position].highPayout : positions_[position].lowPayout;
}
