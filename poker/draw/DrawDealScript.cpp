/*
 * Runs the deal of one draw hand as a state machine: seat the players, shuffle, take antes in a
 * home game, then deal one card per step until five rounds are done. Progress lives in the single
 * DrawHandState from CurrentDrawHand(), which the hand script reads afterwards, so SeatPlayers has
 * to reset it before anything else runs. The table's current seat says who antes or gets a card
 * next. With fewer than two players, or no table, the script goes straight to its closing state.
 */
#include "poker/draw/DrawHandState.h"
#include "poker/draw/DrawMoves.h"
#include "poker/draw/DrawScripts.h"
#include "poker/draw/DrawTableHelpers.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/table/Deck.h"
#include "poker/table/GameTypes.h"

using namespace drawtable;

namespace {
constexpr std::int32_t kRounds = 5;
}

DrawHandState& CurrentDrawHand() {
    static DrawHandState hand;
    return hand;
}

// Betting positions are handed out without gaps to seats that hold at least one unit of cash; the
// others sit out with position -1. If seats 0, 2 and 5 qualify, they get positions 0, 1 and 2, and
// playersDealt ends at 3.
void DrawDealScript::SeatPlayers(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    table.ResetHand(1);
    hand.noBetting = 0;
    hand.playersDealt = 0;
    hand.playersIn = 0;
    // Every deal, casino too: a multiplier left over from a redeal would make the next casino
    // hand's decisions think the antes had been doubled.
    hand.anteMultiplier = 1;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat) continue;
        seat->SetOpenedFlag(0);
        if (seat->GetKind() != kSeatEmpty && seat->GetCash() >= Unit(table)) {
            hand.decisionMark[s] = 0;
            ComputerPlayers().ResetDrawDecisionMarks(s);
            seat->SetHandState(kHandIn);
            seat->SetDrawCount(-1);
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

void DrawDealScript::DealOne(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    PlayerSeat* seat = Current(table);
    const bool dealt = seat && seat->GetHandState() != kHandSittingOut;
    if (dealt) table.DealCards(seat, 1, 0, this, 0, 0, 0);
    table.NextSeat();
    // Only seats in the hand count towards a round.
    if (dealt && ++cardCounter_ >= hand.playersDealt) {
        // With four players the fourth card resets the counter and completes a round; the
        // twentieth makes roundsDealt 5, which selects state 8 instead of another card.
        cardCounter_ = 0;
        ++hand.roundsDealt;
    }
    SetNextState(hand.roundsDealt >= kRounds ? 8 : 6);
    // For a dealt seat no advance is made here, as DealCards was handed this script. A seat
    // sitting out started no deal, so the script must move itself on.
    if (!dealt) AdvanceAfter(0);
}

void DrawDealScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    DrawHandState& hand = CurrentDrawHand();
    if (!table && state != 8) state = 8;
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
            table->ApplyButtonRule(table->IsHomeGame() != 1);
            hand.roundsDealt = 0;
            CurrentAfterButton(*table, Dealt);
            cardCounter_ = 0;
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
            SetNextState(table->IsHomeGame() == 1 ? 3 : 6);
            AdvanceAfter(0);
            return;
        case 3: {
            hand.anteMultiplier = 1;
            const PlayerSeat* seat = Current(*table);
            table->GetBettingRound().StartAnteRound(table->GetAnte(),
                                                    static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : 0));
            AdvanceAfter(0);
            return;
        }
        case 4:
            hand.moveResult = DrawAnte();
            table->PlayChipSound();
            AdvanceAfter(15);
            return;
        case 5: {
            const std::int32_t result = hand.moveResult;
            // A result of zero or more is the betting position that antes next, so states 4 and 5
            // loop. A negative one ends the antes; the loop has moved the current seat, which is
            // why it is set from the button again before dealing. When nobody can act, noBetting
            // is set but the cards are still dealt.
            if (result >= 0) {
                table->SetCurrentSeat(table->SeatOfPosition(result));
                SetNextState(4);
            } else {
                if (result == BettingRound::kNobodyToAct) {
                    ReturnUncalledBet(*table);
                    hand.noBetting = 1;
                }
                CurrentAfterButton(*table, Playing);
                SetNextState(6);
            }
            AdvanceAfter(0);
            return;
        }
        case 6:
            DealOne(*table);
            return;
        default: {
            Script* parent = GetCaller();
            if (parent && parent->GetChild() == this) {
                // The parent is advanced first because clearing its child deletes this object; no
                // member may be touched after that.
                parent->AdvanceAfter(0);
                parent->SetChild(nullptr);  // deletes this script
            }
            return;
        }
    }
}
