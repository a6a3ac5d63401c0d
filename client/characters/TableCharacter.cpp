/*
 * Lets a seated character answer the hand scripts' comment numbers with speech. React picks a
 * reaction, the reactions hand a situation and an importance to Talk, and Talk copies the current
 * table's seats into a TalkSeats for TalkAmong. TalkAmong may change the situation or give the
 * line to another seat's character, going by the cash of the seats. Whichever way it ends, a
 * caller script is handed to one lip sync or advanced directly, so a script waiting on a reaction
 * is not left without its cue.
 */
#include "client/characters/TableCharacter.h"

#include "engine/settings/Random.h"
#include "poker/cards/CardSet.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace client {

namespace {

// Must match TalkSeats::kCount, because the loops below index its seats array up to this number.
constexpr std::int32_t kSeats = 8;

// The cash of the other occupied seats that still have some.
struct InPlay {
    bool any = false;
    std::int32_t richest = 0;
    std::int32_t poorest = 0;
};

// The first seat counted sets both richest and poorest, so their starting zeros are not compared
// with real cash. With any false, both numbers mean nothing.
InPlay SeatsInPlay(const TalkSeats& table, std::int32_t seat) {
    InPlay in;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const TalkSeat& other = table.seats[i];
        if (i == seat || other.kind == kSeatEmpty || other.cash <= 0) continue;
        if (!in.any || other.cash > in.richest) in.richest = other.cash;
        if (!in.any || other.cash < in.poorest) in.poorest = other.cash;
        in.any = true;
    }
    return in;
}

// True when the seat has over a third more than the richest other seat. With 300 as the richest,
// 400 fails (100 is not above 100) and 401 passes. Alone with cash counts as leading, and a seat
// outside 0-7, such as a winning seat of -1, does not.
bool FarInLead(const TalkSeats& table, std::int32_t seat) {
    if (seat < 0 || seat >= kSeats) return false;
    const std::int32_t cash = table.seats[seat].cash;
    const InPlay in = SeatsInPlay(table, seat);
    if (!in.any) return cash > 0;
    return cash - in.richest > in.richest / 3;
}

// Measured against the poorest other seat: with 300 in cash, that seat needs at least 401. A seat
// with 0 is far behind as soon as another has cash.
bool FarBehind(const TalkSeats& table, std::int32_t seat) {
    if (seat < 0 || seat >= kSeats) return false;
    const std::int32_t cash = table.seats[seat].cash;
    const InPlay in = SeatsInPlay(table, seat);
    if (!in.any) return false;
    return in.poorest - cash > cash / 3;
}

}  // namespace

TableCharacter::TableCharacter(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind,
                               std::uint32_t layoutFlags, bool buttonEnabled, const char* name)
    : SeatedCharacter(x, y, seat, kind, layoutFlags, buttonEnabled, name) {
    seatNumber_ = seat;
}

void TableCharacter::PlaceAtSeat(std::int32_t seat) { seatNumber_ = seat; }

// The category is ignored. The default still goes through Talk, so that an unmapped number cues
// the script.
void TableCharacter::React(std::int32_t comment, std::int32_t, Script* cue) {
    switch (comment) {
        case 0: ReactFold(cue); return;
        case 2: ReactFoldBigPot(cue); return;
        case 3: ReactCheck(cue); return;
        case 4: ReactRaise(cue); return;
        case 6:
        case 7: ReactBet(cue); return;
        case 10: ReactCall(cue); return;
        case 12: ReactWinShowdown(cue); return;
        case 13: ReactWinUncontested(cue); return;
        case 14: ReactWinWithStrongHand(cue); return;
        case 15: ReactWinSmallPot(cue); return;
        case 16: ReactWinBigPot(cue); return;
        case 17: ReactLoseToPlayer(cue); return;
        case 18: ReactPlayerWinsUncontested(cue); return;
        case 19: ReactLoseToPlayerShowdown(cue); return;
        case 20: ReactLoseToPlayerSmallPot(cue); return;
        case 21: ReactLoseToPlayerBigPot(cue); return;
        case 24: ReactLoseWithStrongHand(cue); return;
        default: Talk(cue, kSayNothing, 1.0); return;
    }
}

// The hand judged is that of the pot's winning seat, which need not be this character's. Situation
// 236 passes TalkAmong unchanged, while 207 may be replaced there or taken over by another seat.
void TableCharacter::ReactWinWithStrongHand(Script* caller) {
    std::int32_t situation = kSayWin;
    const PokerTable* table = CurrentTable();
    if (const PlayerSeat* winner = table ? table->GetSeat(table->GetPotWinningSeat()) : nullptr) {
        HandValue value;
        winner->GetHandCards().EvaluateHand(value, true, true, true, true, false, false, false);
        if (value.GetCategory().IsAtLeast(kCategoryStraight)) situation = kSayWinWithStrongHand;
    }
    Talk(caller, situation, 1.0);
}

void TableCharacter::Talk(Script* caller, std::int32_t s, double w) {
    TalkSeats seats;
    const bool table = ReadTalkSeats(&seats);
    TalkAmong(table ? &seats : nullptr, caller, s, w);
}

void TableCharacter::TalkAmong(const TalkSeats* table, Script* caller, std::int32_t s, double w) {
    // After a win or a loss, the first computer character in seat order with no cash speaks
    // instead, and this may be the character itself. It speaks at importance 1.0, whatever w is.
    if (table && (s == 207 || s == 208 || s == 233 || s == 234 || s == 235)) {
        for (const TalkSeat& seat : table->seats) {
            SeatedCharacter* broke = seat.character;
            if (!broke || seat.handState == kHandSittingOut || broke->IsBoardHuman() || seat.cash != 0) continue;
            broke->DoLipSyncComplete(kSayBroke, -1, 0.0, 1.0, caller);
            return;
        }
    }
    if (table && s == kSayWin) {
        if (FarInLead(*table, seatNumber_) && Random(2) != 0) s = 12;
        // Reached with 207 only if the leader's line was not taken. The first trailing computer
        // character still in the hand or folded then speaks in place of the winner and cues the
        // caller.
        if (s == kSayWin && Random(4) == 0) {
            for (std::int32_t i = 0; i < kSeats; ++i) {
                const TalkSeat& seat = table->seats[i];
                SeatedCharacter* other = seat.character;
                if (i == seatNumber_ || !other || other->IsBoardHuman()) continue;
                if ((seat.handState != kHandIn && seat.handState != kHandFolded) || !FarBehind(*table, i)) continue;
                other->DoLipSyncComplete(16, -1, 0.0, w, caller);
                return;
            }
        }
    }
    if (table && s == kSayLoseToPlayer) {
        // The two tests cannot both hold, since one needs more cash than the richest other seat
        // and the other less than the poorest. So 17 never overwrites 13.
        const std::int32_t winner = table->potWinningSeat;
        if (FarInLead(*table, winner) && Random(2) != 0) s = 13;
        if (FarBehind(*table, winner) && Random(2) != 0) s = 17;
    }
    // Goes along as a second situation for 233, 234 and 235: 207, 208 and 226. The replaced
    // situations 12, 13 and 17 get -1.
    const std::int32_t g = s == kSayWinUncontested          ? kSayWin
                           : s == kSayPlayerWinsUncontested ? kSayLoseToPlayer
                           : s == kSayLoseWithStrongHand    ? kSayBroke
                                                            : -1;
    // Works without a table too, unlike the changes above.
    if (s == kSayWin && Random(2) == 0) s = 225;
    if (s != kSayNothing)
        DoLipSyncComplete(s, g, 0.1, w, caller);
    else if (caller)
        caller->AdvanceAfter(0);
}

// Without a table, out is left untouched. Otherwise each entry is reset first, so a missing seat
// reads as all defaults. A character that is not a SeatedCharacter is stored as null.
bool ReadTalkSeats(TalkSeats* out) {
    const PokerTable* table = CurrentTable();
    if (!table) return false;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerSeat* seat = table->GetSeat(i);
        TalkSeat& t = out->seats[i];
        t = TalkSeat{};
        if (!seat) continue;
        t.kind = seat->GetKind();
        t.handState = seat->GetHandState();
        t.cash = seat->GetCash();
        t.character = dynamic_cast<SeatedCharacter*>(seat->GetCharacter());
    }
    out->potWinningSeat = table->GetPotWinningSeat();
    return true;
}

// Null also when the seat's character is of another class.
TableCharacter* SeatTableCharacter(std::int32_t seat) {
    const PokerTable* table = CurrentTable();
    const PlayerSeat* s = table ? table->GetSeat(seat) : nullptr;
    return s ? dynamic_cast<TableCharacter*>(s->GetCharacter()) : nullptr;
}

}  // namespace client
