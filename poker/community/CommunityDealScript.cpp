/*
 * Deals one hand of a community card game as a chain of script states, each doing one small step
 * and naming or leaving the next. The chain seats the players, places the button and shuffles,
 * opens the pot, takes antes at home tables, deals hole cards one at a time and, for variants
 * whose board starts face down, deals the board. Counters and move results live in the shared hand
 * state, which the betting script goes on to read, so seating has to come first. The last state
 * wakes the parent script and deletes this one.
 */
#include "engine/settings/Random.h"
#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityMoves.h"
#include "poker/community/CommunityScripts.h"
#include "poker/community/CommunityTable.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/table/Deck.h"

using namespace community;

// There is one hand state for the whole program, built on the first call and kept from hand to
// hand. Nothing clears it by itself, so each hand must reset the fields it uses.
CommunityHandState& CurrentCommunityHand() {
    static CommunityHandState hand;
    return hand;
}

// Betting positions are dense while seats may have gaps: players in seats 0, 2 and 5 get positions
// 0, 1 and 2. Results of the betting round are positions and must go through SeatOfPosition before
// they are used as seats.
void CommunityDealScript::SeatPlayers(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    table.ResetHand(1);
    hand.noBetting = 0;
    hand.playersDealt = 0;
    hand.playersIn = 0;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat) continue;
        // Amounts are wagered in whole units, so a player with less than one unit sits the hand
        // out.
        if (seat->GetKind() != kSeatEmpty && seat->GetCash() >= Unit(table)) {
            ComputerPlayers().StartCommunitySeatHand(s);
            seat->SetHandState(kHandIn);
            // Positions count from seat 0, not from the button.
            seat->SetBettingPosition(hand.playersDealt);
            seat->UpdateMood();
            seat->CountHandPlayed();
            ++hand.playersDealt;
            ++hand.playersIn;
        } else {
            seat->SetHandState(kHandSittingOut);
            seat->SetBettingPosition(-1);
        }
    }
}

void CommunityDealScript::Ante(PokerTable& table) {
    // The result is parked in the hand state because it is read only in state 5, after the pause.
    CurrentCommunityHand().moveResult = CommunityAnte();
    table.PlayChipSound();
    SetNextState(5);
    AdvanceAfter(15);
}

// A result of zero or more is the position that antes next, so states 4 and 5 alternate until a
// negative result ends the antes.
void CommunityDealScript::ReadAnte(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    const std::int32_t result = hand.moveResult;
    if (result >= 0) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        SetNextState(4);
        AdvanceAfter(0);
        return;
    }
    if (result == BettingRound::kNobodyToAct) {
        BettingRound& round = table.GetBettingRound();
        // The round counts in units while seats hold money, hence the multiplication when the
        // uncalled part goes back.
        if (round.GetReturnedAmount() > 0) {
            if (PlayerSeat* back = table.GetSeat(table.SeatOfPosition(round.GetReturnedPosition()))) {
                back->AddCash(round.GetReturnedAmount() * Unit(table));
                back->UpdateCashText();
            }
            table.UpdatePot(0);
        }
        hand.noBetting = 1;
    }
    // The antes have moved the current seat, so dealing starts again from the button.
    CurrentAfterButton(table, Playing);
    SetNextState(6);
    AdvanceAfter(0);
}

// Each entry deals one card. In Hold'em with three players, entries 1 to 3 complete the first
// round and entries 4 to 6 the second, after which the next state is no longer 6.
void CommunityDealScript::DealHoleCard(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    PlayerSeat* seat = Current(table);
    const bool dealt = seat && Dealt(*seat);
    // Only seats in the hand take cards and count towards a round.
    if (dealt && ++holeCards_ >= hand.playersDealt) {
        holeCards_ = 0;
        ++hand.roundsDealt;
    }
    const std::int32_t rounds = table.GetVariant() == kHoldem ? 2 : 4;
    if (hand.roundsDealt < rounds) {
        SetNextState(6);
    } else if (FaceUpBoard(table)) {
        SetNextState(8);
    } else {
        // The same counter now counts board cards in state 7, so it starts again from zero.
        hand.roundsDealt = 0;
        SetNextState(7);
    }
    // The turn moves on before the card is dealt; seat still points to the player who receives it.
    const std::int32_t next = SeatAfter(table, table.GetCurrentSeat(), Dealt);
    if (next >= 0) table.SetCurrentSeat(next);
    if (dealt)
        table.DealCards(seat, 1, 0, this, 0, 0, 0);
    else
        AdvanceAfter(0);
}

void CommunityDealScript::DealBoardCard(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    // Cincinnati re-enters state 7 after cards 1 to 3 and leaves after the fourth; the others
    // leave after the fifth.
    ++hand.roundsDealt;
    const std::int32_t cards = table.GetVariant() == kCincinnati ? 4 : 5;
    SetNextState(hand.roundsDealt < cards ? 7 : 8);
    if (table.GetVariant() == kCrissCross)
        table.DealBoardCard(table.GetBoard(), this);
    else
        table.DealCards(table.GetBoard(), 1, 0, this, 1, 0, 0);
}

void CommunityDealScript::Finish(PokerTable* table) {
    if (table && table->GetVariant() == kCincinnati && CurrentCommunityHand().playersDealt >= 2)
        table->SetSplitCardNumber(Random(4) + 1);
    Script* parent = GetCaller();
    // The parent is touched only while this script is still its child. Clearing the child deletes
    // this object, so it must be the last statement and no member may be used after it.
    if (parent && parent->GetChild() == this) {
        parent->AdvanceAfter(0);
        parent->SetChild(nullptr);  // deletes this script
    }
}

void CommunityDealScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    CommunityHandState& hand = CurrentCommunityHand();
    // Without a table the state becomes 8, since Finish is the one step that accepts a null table.
    if (!table) state = 8;
    switch (state) {
        case 0:
            SeatPlayers(*table);
            if (hand.playersDealt < 2) {
                SetNextState(8);
                AdvanceAfter(0);
                return;
            }
            if (table->IsTournament()) {
                table->CountTournamentHand();
                table->ShowTournamentProgress();
            }
            table->ShowGameName();
            // The button has to be settled before CurrentAfterButton looks for the first seat
            // behind it.
            table->ApplyButtonRule(table->IsHomeGame() != 1);
            hand.roundsDealt = 0;
            CurrentAfterButton(*table, Dealt);
            holeCards_ = 0;
            SetNextState(1);
            AdvanceAfter(0);
            return;
        case 1:
            table->PlaceDealerButton();
            if (table->GetDeck()) table->GetDeck()->Shuffle();
            AdvanceAfter(0);
            return;
        case 2:
            table->GetBettingRound().StartHand(static_cast<std::int16_t>(hand.playersDealt));
            table->UpdatePot(0);
            // Only home tables ante; elsewhere the hand script takes blinds once the cards are
            // out.
            SetNextState(table->IsHomeGame() == 1 ? 3 : 6);
            AdvanceAfter(0);
            return;
        case 3: {
            const PlayerSeat* seat = Current(*table);
            table->GetBettingRound().StartAnteRound(table->GetAnte(),
                                                    static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : 0));
            AdvanceAfter(0);
            return;
        }
        case 4: Ante(*table); return;
        case 5: ReadAnte(*table); return;
        case 6: DealHoleCard(*table); return;
        case 7: DealBoardCard(*table); return;
        default: Finish(table); return;
    }
}
