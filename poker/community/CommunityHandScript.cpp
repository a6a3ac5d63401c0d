// The hand script's first half: deal notes, blinds, the betting rounds and the board.
#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/ObjectList.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/objects/CardSprite.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/settings/Random.h"
#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityHints.h"
#include "poker/community/CommunityMoves.h"
#include "poker/community/CommunityScripts.h"
#include "poker/community/CommunityTable.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/TableScreensService.h"
#include "poker/table/TableCursors.h"

using namespace community;

namespace {

constexpr std::int32_t kBubbleCheck = 5;
constexpr std::int32_t kBubbleFold = 4;
constexpr std::int32_t kBubbleThinking = 99;
// These are the answers of the bet panel's two buttons as PanelResult reports them; any other
// number except -1 means the player is still choosing.
constexpr std::int32_t kBetPanelOk = 32700;
constexpr std::int32_t kBetPanelCancel = 32701;

using tablecursors::RoomCursor;
using tablecursors::WaitCursor;

bool Tutorial(const PokerTable& table) { return table.GetTutorialMode() != 0; }
bool Home(const PokerTable& table) { return table.IsHomeGame() == 1; }

// The division rounds down: 250 in cash with a unit of 100 counts as 2 units.
std::int32_t CashUnits(const PokerTable& table, const PlayerSeat& seat) { return seat.GetCash() / Unit(table); }

// The numbers are those ReadActionPanel receives for the same choices: 1 for check or call, 2 for
// bet or raise, 3 for fold. Zero stands for no advice.
std::int32_t Highlight(BetAction advice) {
    switch (advice) {
        case ACTION_CHECK:
        case ACTION_CALL: return 1;
        case ACTION_BET:
        case ACTION_RAISE: return 2;
        case ACTION_FOLD: return 3;
        default: return 0;
    }
}

// The variant's decision for the table's current seat.
BetAction DecideForCurrentSeat(const PokerTable& table) {
    const CommunityHandState& hand = CurrentCommunityHand();
    const std::int32_t b = hand.boardCount, n = hand.playersDealt, in = hand.playersIn;
    switch (table.GetVariant()) {
        case kHoldem: return DecideHoldemAction(b, n, in);
        case kOmaha: return table.GetHiLoMode() == 0 ? DecideOmahaAction(b, n, in) : DecideOmahaHiLoAction(b, n, in);
        case kCincinnati: return DecideCincinnatiAction(b, n, in);
        // Any variant not named above is played by the Criss Cross rules.
        default: return DecideCrissCrossAction(b, n, in);
    }
}

// The limit is drawn anew on each call, so the same pot may count as big once and not the next
// time. With draws of 3 and 6 and a maximum of 10 the limit is (3 + 6 + 5) * 10 = 140, and a pot
// of 141 is big. The product is taken in 64 bits so that high stakes cannot overflow it.
bool BigPot(const PokerTable& table, std::int32_t amount, std::int32_t n) {
    const std::int64_t limit =
        static_cast<std::int64_t>(Random(2 * n) + Random(2 * n) + 5) * table.GetMaximumLaterRounds();
    return limit < amount;
}

void HideStatusBubbles(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
}

// Calls note for each pairing of an occupied seat with a seat still in the hand, including a
// player paired with himself. Observers need not be in the hand: five occupied seats with three
// players in give 15 calls.
template <class Note>
void NoteEverySeat(PokerTable& table, Note note) {
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        if (!observer || observer->GetKind() == kSeatEmpty) continue;
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
            const PlayerSeat* seat = table.GetSeat(s);
            if (seat && seat->GetHandState() == kHandIn) note(*observer, s);
        }
    }
}

}  // namespace

void CommunityHandScript::NoteDeal(PokerTable& table) {
    const std::int32_t n = CurrentCommunityHand().playersDealt;
    // The opponent model files the notes under the played game.
    NoteEverySeat(table, [n](PlayerSeat& observer, std::int32_t s) { observer.NoteDeal(s, n); });
}

// Opens the first betting round at the first dealt seat after the button. Three or more players
// post two blinds and get one raise more than usual; two players post a single blind of the small
// bet.
void CommunityHandScript::Blinds(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    CurrentAfterButton(table, Dealt);
    const PlayerSeat* first = Current(table);
    round.StartBettingRound(
        static_cast<std::int16_t>(first ? first->GetBettingPosition() : 0),
        static_cast<std::int16_t>(CommunityHandState::kRaisesPerRound + (hand.playersDealt > 2 ? 1 : 0)));
    std::int32_t result;
    if (hand.playersDealt > 2) {
        result = CommunityBlindBet(table.GetBlind());
        table.PlayChipSound();
        // A small blind that leaves no position to act goes on as the round's end would.
        if (result >= 0) {
            // CommunityBigBlind takes no seat, so the turn has to move to the next position before
            // it is called.
            table.SetCurrentSeat(table.SeatOfPosition(result));
            result = CommunityBigBlind();
        }
    } else {
        result = CommunityBlindBet(table.GetSmallBet());
    }
    table.PlayChipSound();
    hand.moveResult = result;
    // The round is already open here, so a position to act goes straight to its turn. Going
    // through state 3 would start the round again.
    if (result >= 0) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(4, 0);
    } else if (result == BettingRound::kNobodyToAct) {
        Go(12, 0);
    } else {
        Go(3, 0);
    }
}

void CommunityHandScript::OpenRound(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    // Fewer than two seats able to bet: no round (none would search forever, one would bet
    // into all-in players).
    if (!hand.noBetting && CountSeats(table, Live) < 2) hand.noBetting = 1;
    // CurrentAfterButton also moves the turn to the seat it finds, which is why Current can be
    // used below without a null check. When betting is off it is not called at all. The hand then
    // runs through states 3 and 13 and the board states until the board is complete, and the delay
    // of 30 spaces those cards out.
    if (hand.noBetting || !CurrentAfterButton(table, Live)) {
        Go(13, 30);
        return;
    }
    table.GetBettingRound().StartBettingRound(static_cast<std::int16_t>(Current(table)->GetBettingPosition()),
                                              CommunityHandState::kRaisesPerRound);
    Go(4, 0);
}

void CommunityHandScript::BeginTurn(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    // The thinking bubble covers the computation in the next state. A human gets it only in
    // tutorial mode, because only then is a decision worked out for him as advice.
    if (seat && (seat->GetKind() == kSeatComputer || (seat->GetKind() == kSeatHuman && Tutorial(table)))) {
        if (MouseCursor* cursor = RoomCursor()) cursor->UseArrowCursor(false);
        seat->ShowActionBubble(kBubbleThinking, 0);
    }
    Go(5, 0);
}

// Ends with either a decision in the hand state or the action panel open. ACTION_NONE is the sign
// that a human still has to choose, so each path sets the decision before the test below.
void CommunityHandScript::Decide(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(32, 0);
        return;
    }
    const bool home = Home(table);
    const std::int32_t kind = seat->GetKind();
    // The flag is set when the bet panel was cancelled. The advice is left as it was, so the
    // strategy does not run a second time and the player sees the same hint.
    if (hand.cancel) {
        // The human is asked again with the first advice.
        hand.cancel = 0;
        hand.decision = ACTION_NONE;
    } else if (kind == kSeatComputer || (kind == kSeatHuman && Tutorial(table))) {
        WaitCursor(true);
        const BetAction result = DecideForCurrentSeat(table);
        // Only home tables let the player pick a size, so only there does the seat choose one,
        // given the table minimum and this round's maximum. The amount is in units, and for a
        // human it later becomes the bet panel's suggestion.
        if (home && (result == ACTION_BET || result == ACTION_RAISE)) {
            seat->SetPlannedBet(seat->ChooseBetSize(table.GetMinimumBet(), RoundMaximum(table, hand.boardCount)));
            hand.plannedAmount = seat->GetPlannedBet();
        }
        WaitCursor(false);
        // In tutorial mode the strategy has run for the human's own seat; its answer is stored as
        // advice and the decision is left open.
        if (kind == kSeatHuman) {
            hand.advised = result;
            hand.decision = ACTION_NONE;
        } else {
            hand.decision = result;
        }
    } else if (kind == kSeatHuman) {
        hand.advised = ACTION_NONE;
        hand.decision = ACTION_NONE;
    } else {
        // A seat that is neither computer nor human folds, so that the round can go on.
        hand.decision = ACTION_FOLD;
    }
    if (MouseCursor* cursor = RoomCursor()) cursor->UseSpriteCursor(false);

    if (hand.decision == ACTION_NONE) {
        OpenActionPanel(table, *seat);
        return;
    }
    if (home && (hand.decision == ACTION_BET || hand.decision == ACTION_RAISE)) hand.plannedAmount = seat->GetPlannedBet();
    seat->HideStatusBubble();
    // With 250 in cash, a unit of 100 and a minimum of 3, the seat has 2 units and its bet turns
    // into a check. Raises are not changed here.
    if (home && hand.decision == ACTION_BET && CashUnits(table, *seat) < table.GetMinimumBet()) hand.decision = ACTION_CHECK;
    // Computer players pass through the reaction in state 9 first; choices made on the panels go
    // directly to the move in state 10.
    Go(9, 0);
}

void CommunityHandScript::OpenActionPanel(PokerTable& table, PlayerSeat& seat) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    const std::int32_t unit = Unit(table);
    const std::int32_t cashUnits = CashUnits(table, seat);
    const std::int32_t toCall = round.GetAmountToCall();
    // The value -1 stays for a home table where a bet or raise is possible, since its size is
    // asked for afterwards on the bet panel.
    std::int32_t amount = -1;
    std::int32_t opened = 0;
    if (!Home(table)) {
        const std::int32_t fixed = FixedBet(table, hand.boardCount);
        // The amount is the fixed bet, or whatever is left after calling if that is less. With a
        // unit of 100, a fixed bet of 4 and 3 to call, 10 units of cash give 400, 5 units give
        // 200, and 2 units give 0 because the negative remainder is cut off.
        amount = cashUnits - toCall > fixed ? fixed * unit : std::max(0, (cashUnits - toCall) * unit);
        opened = hand.boardCount == 0 ? 1 : 0;
    } else if (!round.CanCheck() && cashUnits <= toCall) {
        amount = 0;
    }
    TableScreensService* screens = TableScreens();
    if (!screens || !screens->OpenActionPanel(amount, opened, 0, Highlight(hand.advised))) {
        // Without the panel the human checks or calls, so the hand still ends.
        hand.decision = round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
        seat.HideStatusBubble();
        Go(10, 0);
        return;
    }
    // State 8 shows the hand once and then goes on to 6; the polling afterwards repeats only state
    // 6.
    if (Tutorial(table) || table.GetShowHandsMode()) {
        seat.HideStatusBubble();
        Go(8, 0);
    } else {
        Go(6, 0);
    }
}

// Polls the action panel: without an answer, state 6 enters itself again. A missing service reads
// as -1, the same as a closed panel, and folds.
void CommunityHandScript::ReadActionPanel(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    TableScreensService* screens = TableScreens();
    const std::int32_t result = screens ? screens->PanelResult(TablePanel::Action) : -1;
    PlayerSeat* seat = Current(table);
    const std::int32_t unit = Unit(table);
    switch (result) {
        case 2: {
            // One button serves for both bet and raise; whether the player may check decides which
            // it is.
            hand.decision = round.CanCheck() ? ACTION_BET : ACTION_RAISE;
            if (!Home(table) || !seat) {
                Go(10, 0);
                return;
            }
            const bool raise = round.MustCall();
            // A raise pays the call first, so only the rest is on offer: 1000 in cash with 3 units
            // of 100 to call leaves 700.
            const std::int32_t cash = raise ? seat->GetCash() - round.GetAmountToCall() * unit : seat->GetCash();
            const bool advisedBet = hand.advised == ACTION_BET || hand.advised == ACTION_RAISE;
            // The service cannot be null here, since the answer 2 came from it.
            screens->UseBetPanelLook(raise);
            // The panel works in money while the round and the plan count units, so each figure is
            // multiplied here and divided again in ReadBetPanel. Without advice to bet or raise,
            // the suggestion is 0.
            if (!screens->OpenBetPanel(cash, table.GetMinimumBet() * unit, RoundMaximum(table, hand.boardCount) * unit,
                                       advisedBet ? hand.plannedAmount * unit : 0)) {
                // If the panel does not open, the player's wish to bet still stands, at the table
                // minimum.
                hand.plannedAmount = table.GetMinimumBet();
                Go(10, 0);
                return;
            }
            Go(7, 0);
            return;
        }
        case 1:
            hand.decision = round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
            Go(10, 0);
            return;
        case 3:
        case -1:  // the panel has gone
            hand.decision = ACTION_FOLD;
            Go(10, 0);
            return;
        default: Go(6, 0); return;
    }
}

void CommunityHandScript::ReadBetPanel(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    TableScreensService* screens = TableScreens();
    const std::int32_t result = screens ? screens->PanelResult(TablePanel::Bet) : -1;
    if (result == kBetPanelOk) {
        // The division drops any part of a unit, so the planned amount is whole units.
        if (Home(table)) hand.plannedAmount = screens->BetPanelAmount() / Unit(table);
        Go(10, 0);
    } else if (result == kBetPanelCancel || result == -1) {
        // Cancelling, or losing the panel, does not fold. State 5 sees the flag, clears the
        // decision and offers the action panel again.
        hand.cancel = 1;
        Go(5, 0);
    } else {
        Go(7, 0);
    }
}

void CommunityHandScript::ShowHumanHand(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    if (seat) ShowCommunityHandDisplay(table, *seat, CurrentCommunityHand().boardCount);
    Go(6, 0);
}

// Lets a computer player comment on its decision before Move carries it out. Bets, calls and
// raises go through the move functions with a first argument of 1, where Move passes 0; their
// results are ignored here and the switch below goes by actionCode, in which an all-in has a code
// of its own.
void CommunityHandScript::React(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    switch (hand.decision) {
        case ACTION_CHECK: hand.actionCode = 2; break;
        case ACTION_BET: CommunityBet(1, 0); break;
        case ACTION_CALL: CommunityCall(1); break;
        case ACTION_RAISE: CommunityRaise(1, 0); break;
        case ACTION_FOLD: hand.actionCode = 1; break;
        default: hand.actionCode = -1; break;
    }
    // The next state is set before any reaction starts, because the reaction is handed this
    // script. Paths without a reaction must advance the script themselves, or the hand would stand
    // still.
    SetNextState(10);
    TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat());
    if (!character) {
        AdvanceAfter(0);
        return;
    }
    const std::int32_t v = table.GetVariant();
    const bool faceUp = FaceUpBoard(table);
    const bool last = hand.boardCount == LastBoardCount(table);
    switch (hand.actionCode) {
        case 1:
            // A big pot takes precedence over the last round, so a late fold from a big pot gets
            // the big-pot remark.
            if (BigPot(table, table.GetBettingRound().GetPot(), hand.playersDealt))
                character->ReactFoldBigPot(this);
            else if (faceUp && hand.boardCount == 5)
                character->ReactFoldLastRound(this);
            else
                character->ReactFold(this);
            break;
        case 2: character->ReactCheck(this); break;
        case 3:
            if (last) {
                character->ReactCallLastRound(this);
            } else if (hand.boardCount > 0) {
                if (Random(2) == 0)
                    character->ReactCall(this);
                else
                    character->ReactCallMiddleRound(this);
            } else if (v == kHoldem || v == kOmaha) {
                if (Random(2) == 0)
                    character->ReactCall(this);
                else
                    character->ReactCallFirstRound(this);
            } else {
                character->ReactCall(this);
            }
            break;
        case 4:
            if (last)
                character->ReactBetLastRound(this);
            else
                character->ReactBet(this);
            break;
        case 5:
            if (last)
                character->ReactRaiseLastRound(this);
            else
                character->ReactRaise(this);
            break;
        case 6: character->ReactAllIn(this); break;
        default: AdvanceAfter(0); break;
    }
}

// Carries out the decision for the current seat and keeps the round's answer for state 11, which
// reads it after a pause of 20.
void CommunityHandScript::Move(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(32, 0);
        return;
    }
    // Clears what state 8 put on the table for the player's turn.
    if (Tutorial(table) || table.GetShowHandsMode()) {
        seat->HideHandLabel();
        seat->HideActionBubble();
        seat->HideCardMarkers();
        table.HideTutorialHints();
    }
    const bool home = Home(table);
    std::int32_t result = BettingRound::kRoundOver;
    switch (hand.decision) {
        case ACTION_CHECK:
            result = round.Check();
            seat->ShowActionBubble(kBubbleCheck, 0);
            break;
        case ACTION_BET:
            // Outside home tables the size is not the player's choice, so 0 is passed in place of
            // a planned amount.
            result = CommunityBet(0, home ? hand.plannedAmount : 0);
            table.PlayChipSound();
            break;
        case ACTION_CALL:
            result = CommunityCall(0);
            table.PlayChipSound();
            break;
        case ACTION_RAISE:
            result = CommunityRaise(0, home ? hand.plannedAmount : 0);
            table.PlayChipSound();
            break;
        // Folding is also the fallback for any decision not listed. The seat's state, the round
        // and playersIn have to change together, since seat searches, betting and the strategies
        // each look at a different one of them.
        default:
            seat->SetHandState(kHandFolded);
            seat->HideCards();
            seat->ShowActionBubble(kBubbleFold, 0);
            result = round.Fold();
            --hand.playersIn;
            break;
    }
    hand.moveResult = result;
    Go(11, 20);
}

// The three named results choose how the hand goes on; anything else is taken as the betting
// position to act next and is turned into a seat.
void CommunityHandScript::ReadMoveResult(PokerTable& table) {
    const std::int32_t result = CurrentCommunityHand().moveResult;
    if (result == BettingRound::kRoundOver) {
        Go(13, 0);
    } else if (result == BettingRound::kOnePlayerLeft) {
        Go(26, 0);
    } else if (result == BettingRound::kNobodyToAct) {
        Go(12, 0);
    } else {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(4, 0);
    }
}

// Reached when no position is left to act, for example because players are all in. The part of a
// bet nobody could match goes back, converted from units to money, and noBetting makes OpenRound
// skip the remaining rounds while the board is completed.
void CommunityHandScript::ReturnUncalled(PokerTable& table) {
    BettingRound& round = table.GetBettingRound();
    if (round.GetReturnedAmount() > 0) {
        if (PlayerSeat* seat = table.GetSeat(table.SeatOfPosition(round.GetReturnedPosition()))) {
            seat->AddCash(round.GetReturnedAmount() * Unit(table));
            seat->UpdateCashText();
        }
        table.UpdatePot(0);
    }
    CurrentCommunityHand().noBetting = 1;
    Go(13, 4);
}

void CommunityHandScript::EndRound(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    // After the last board card the hand goes to the showdown, which for Criss Cross begins with
    // the declarations. Before that, a face-up board gets a new card in state 14, while a board
    // already dealt face down has one turned over in state 15.
    if (hand.boardCount >= LastBoardCount(table)) {
        hand.showdown = 1;
        SetNextState(table.GetVariant() == kCrissCross ? 16 : 23);
    } else {
        SetNextState(FaceUpBoard(table) ? 14 : 15);
    }
    WaitSeconds(1);
}

// The counter rises before the card is dealt and so includes it. Counts 1 and 2 lead back to state
// 14, while 3, 4 and 5 each open a betting round.
void CommunityHandScript::DealBoard(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    HideStatusBubbles(table);
    ++hand.boardCount;
    // The count passes 3 once in a hand, so the flop is noted a single time.
    if (hand.boardCount == 3) {
        const std::int32_t n = hand.playersDealt;
        NoteEverySeat(table, [n](PlayerSeat& observer, std::int32_t s) { observer.NoteFlop(s, n); });
    }
    // The flop comes one card at a time.
    SetNextState(hand.boardCount < 3 ? 14 : 3);
    table.DealCards(table.GetBoard(), 1, 1, this, 1, 0, 0);
}

void CommunityHandScript::TurnBoard(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    HideStatusBubbles(table);
    // Dealing order: Criss Cross top, left, bottom, right, centre; Cincinnati left to right.
    static constexpr std::int32_t kCrossLayers[5] = {100, 101, 104, 103, 102};
    // Both tables are indexed by turning order, so a change in how the board is dealt has to be
    // matched here.
    static constexpr std::int32_t kRowLayers[4] = {95, 96, 97, 98};
    const bool cross = table.GetVariant() == kCrissCross;
    const std::int32_t k = hand.boardCount;
    ObjectList* cards = table.GetBoard() ? table.GetBoard()->GetHandList() : nullptr;
    // The list holds the first dealt card last.
    if (cards && k < cards->Count() && k < (cross ? 5 : 4)) {
        // With five cards the first turn takes index 4 and the last index 0. In Criss Cross those
        // get priorities 100 and 102.
        if (auto* card = static_cast<CardSprite*>(cards->At(cards->Count() - 1 - k))) {
            card->ShowFace();
            if (CardFaceSprite* sprite = card->GetSprite()) sprite->SetPriority(cross ? kCrossLayers[k] : kRowLayers[k]);
        }
    }
    // The count rises even if no card was found to turn, so the hand still reaches its last round.
    ++hand.boardCount;
    Go(3, 15);
}

// Maps each state to its step and keeps the logic in the handlers. A missing table and states from
// 32 up go to End before the hand state is touched, so the handlers can rely on a table.
void CommunityHandScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    if (!table || state >= 32) {
        End(table);
        return;
    }
    CommunityHandState& hand = CurrentCommunityHand();
    switch (state) {
        case 0:
            // The deal stops early when fewer than two players could be seated, and then there is
            // no hand to play.
            if (hand.playersDealt < 2) {
                Go(32, 0);
                return;
            }
            // The hand state outlives the hand, so the board count is cleared here. noBetting is
            // left alone: seating has cleared it, and the antes may since have set it because
            // nobody can bet.
            hand.boardCount = 0;
            hand.showdown = 0;
            NoteDeal(*table);
            Go(1, 4);
            return;
        case 1:
            for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
                PlayerSeat* seat = table->GetSeat(s);
                if (!seat || seat->GetKind() != kSeatHuman) continue;
                seat->SortHand();
                seat->LayOutHand();
            }
            // Home tables have paid their antes during the deal, so they skip the blinds and open
            // a normal round.
            Go(Home(*table) ? 3 : 2, 4);
            return;
        case 2: Blinds(*table); return;
        case 3: OpenRound(*table); return;
        case 4: BeginTurn(*table); return;
        case 5: Decide(*table); return;
        case 6: ReadActionPanel(*table); return;
        case 7: ReadBetPanel(*table); return;
        case 8: ShowHumanHand(*table); return;
        case 9: React(*table); return;
        case 10: Move(*table); return;
        case 11: ReadMoveResult(*table); return;
        case 12: ReturnUncalled(*table); return;
        case 13: EndRound(*table); return;
        case 14: DealBoard(*table); return;
        case 15: TurnBoard(*table); return;
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        // EndRound enters this group at 16 for Criss Cross; the other variants skip it and start
        // at 23.
        case 22: Declarations(*table); return;
        case 23: NextPotLevel(*table); return;
        case 24: ShowOneHand(*table); return;
        case 25: AwardLevel(*table); return;
        // Reached from ReadMoveResult when all but one player have folded, so the states that show
        // hands are passed over.
        case 26: Uncontested(*table); return;
        case 27: EndComment(*table); return;
        case 28: TournamentWinnerComment(*table); return;
        case 29: ClosingPause(); return;
        case 30: Go(32, 0); return;
        case 31: TournamentResult(*table); return;
        default: End(table); return;
    }
}
