/*
 * Opens a stud hand: it seats the players who can pay, shuffles, takes the antes one by one and
 * deals the face-down cards, then wakes the calling script and is deleted. EnterState runs the
 * steps in order, with two loops: states 4 and 5 repeat for each ante, and state 6 repeats for
 * each card. The steps share the single record from CurrentStudHand, where one state leaves the
 * move result and player counts that later states read.
 */
#include "poker/players/ComputerPlayersService.h"
#include "poker/stud/StudHandState.h"
#include "poker/stud/StudMoves.h"
#include "poker/stud/StudScripts.h"
#include "poker/stud/StudTable.h"
#include "poker/table/Deck.h"
#include "poker/table/GameTypes.h"

using namespace studtable;

namespace {

// Eight players with seven cards each would need 56 cards, more than a 52-card deck holds; seven
// need 49.
constexpr std::int32_t kMaxSevenCardPlayers = 7;

// Face-down passes of the deal: 2, 1 in 5 Card Stud, 7 in Pass the Trash.
std::int32_t DownPasses(const PokerTable& table) {
    if (FiveStud(table)) return 1;
    if (PassTrash(table)) return 7;
    return 2;
}

}  // namespace

// One record for the whole program, built on the first call. Callers may keep the reference across
// a reset, since the object itself is never replaced.
StudHandState& CurrentStudHand() {
    static StudHandState hand;
    return hand;
}

void ResetStudHand() {
    StudHandState& hand = CurrentStudHand();
    // Everything starts from its default except the fields copied below. A new field is therefore
    // wiped on each reset unless it is added to the copies.
    StudHandState fresh;
    fresh.baseballCaption = hand.baseballCaption;
    fresh.murderCaption = hand.murderCaption;
    fresh.cancel = hand.cancel;
    for (std::int32_t s = 0; s < 8; ++s) fresh.declaration[s] = hand.declaration[s];
    hand = fresh;
}

void StudDealScript::SeatPlayers(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    table.ResetHand(1);
    ResetStudHand();
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat) continue;
        if (seat->GetKind() != kSeatEmpty && seat->GetCash() >= Unit(table)) {
            ComputerPlayers().ResetStudSeatMarkers(s);
            seat->SetHandState(kHandIn);
            // A provisional position; seats may still be dropped below, after which the numbering
            // is done again.
            seat->SetBettingPosition(hand.playersDealt);
            ++hand.playersDealt;
        } else {
            seat->SetHandState(kHandSittingOut);
            seat->SetBettingPosition(-1);
        }
    }
    // Too few for a hand: EnterState sees the same count and goes straight to state 7.
    if (hand.playersDealt < 2) return;

    table.ShowGameName();
    table.ApplyButtonRule(true);
    table.PlaceDealerButton();
    hand.passesDealt = 0;
    CurrentAfterButton(table, Dealt);

    // Seven cards each for at most seven players: the seats before the button sit out first,
    // never the local human.
    if (SevenCard(table) || PassTrash(table)) {
        std::int32_t s = table.GetDealerSeat();
        // Walks backwards from the button, wrapping from seat 0 to the last seat. Eight players
        // lose one seat. The step limit ends the walk after one lap even if too few seats could be
        // dropped.
        for (std::int32_t steps = 0; hand.playersDealt > kMaxSevenCardPlayers && steps < PokerTable::kSeats; ++steps) {
            s = s == 0 ? PokerTable::kSeats - 1 : s - 1;
            PlayerSeat* seat = table.GetSeat(s);
            if (!seat || seat->GetHandState() == kHandSittingOut || seat->GetKind() == kSeatHuman) continue;
            seat->SetHandState(kHandSittingOut);
            --hand.playersDealt;
        }
    }

    // Counted afresh so that positions have no gaps: if seats 0, 2 and 3 play, they get 0, 1 and
    // 2. The ante round works with these positions.
    hand.playersDealt = 0;
    hand.playersIn = 0;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat) continue;
        if (seat->GetHandState() == kHandIn) {
            seat->SetBettingPosition(hand.playersDealt++);
            ++hand.playersIn;
            seat->UpdateMood();
            seat->CountHandPlayed();
        } else {
            seat->SetBettingPosition(-1);
        }
    }
    // The seat chosen earlier may have been made to sit out since, so the turn is moved to one
    // that is dealt in.
    if (!Current(table) || !Dealt(*Current(table))) CurrentAfterButton(table, Dealt);

    if (table.IsTournament()) {
        table.CountTournamentHand();
        table.ShowTournamentProgress();
    }
    hand.passesDealt = 0;
    downCards_ = 0;
}

void StudDealScript::ReadAnte(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t result = hand.moveResult;
    if (result >= 0) {
        // A result of zero or more is a betting position, not a seat number, and names the next
        // player to ante.
        table.SetCurrentSeat(table.SeatOfPosition(result));
        SetNextState(4);
    } else {
        // With nobody left to act, the uncalled bet goes back and the hand is marked as having no
        // betting; the cards are still dealt.
        if (result == BettingRound::kNobodyToAct) {
            ReturnUncalledBet(table);
            hand.noBetting = 1;
        }
        CurrentAfterButton(table, Dealt);
        SetNextState(6);
    }
    AdvanceAfter(0);
}

void StudDealScript::DealDownCard(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    // Taken before the turn moves on, because this is the seat that gets the card.
    PlayerSeat* seat = Current(table);
    const std::int32_t next = SeatAfter(table, table.GetCurrentSeat(), Dealt);
    if (next >= 0) table.SetCurrentSeat(next);
    // With five players and two passes, the fifth card completes pass 1 and the tenth pass 2,
    // which leads to state 7.
    if (++downCards_ >= hand.playersDealt) {
        downCards_ = 0;
        ++hand.passesDealt;
    }
    SetNextState(hand.passesDealt < DownPasses(table) ? 6 : 7);
    // A card that never glides (no deck left, no seat) must not leave the script waiting.
    if (!seat || table.DealCards(seat, 1, 0, this, 0, 0, 0) == 3) AdvanceAfter(0);
}

void StudDealScript::Finish() {
    Script* parent = GetCaller();
    // Acts only while the parent still holds this script as its child. The parent is woken first,
    // since no member may be touched after SetChild.
    if (parent && parent->GetChild() == this) {
        parent->AdvanceAfter(0);
        parent->SetChild(nullptr);  // deletes this script
    }
}

void StudDealScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    // Leads to Finish, so the states that dereference the table are not reached without one.
    if (!table) state = 7;
    StudHandState& hand = CurrentStudHand();
    switch (state) {
        case 0:
            SeatPlayers(*table);
            SetNextState(hand.playersDealt < 2 ? 7 : 1);
            AdvanceAfter(0);
            return;
        case 1:
            if (table->GetDeck()) table->GetDeck()->Shuffle();
            AdvanceAfter(0);
            return;
        case 2:
        case 3: {
            table->GetBettingRound().StartHand(static_cast<std::int16_t>(hand.playersDealt));
            table->UpdatePot(0);
            const PlayerSeat* seat = Current(*table);
            table->GetBettingRound().StartAnteRound(table->GetAnte(),
                                                    static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : 0));
            SetNextState(4);
            AdvanceAfter(0);
            return;
        }
        case 4:
            // Kept in the shared record because ReadAnte looks at it one state later, after the
            // pause.
            hand.moveResult = StudAnte();
            table->PlayChipSound();
            AdvanceAfter(15);
            return;
        case 5: ReadAnte(*table); return;
        case 6: DealDownCard(*table); return;
        default: Finish(); return;
    }
}
