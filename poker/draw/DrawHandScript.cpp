// The hand script's first half: deal notes, blinds and the betting rounds.
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/settings/Random.h"
#include "engine/text/TextLabel.h"
#include "poker/draw/DrawHandState.h"
#include "poker/draw/DrawMoves.h"
#include "poker/draw/DrawPanels.h"
#include "poker/draw/DrawScripts.h"
#include "poker/draw/DrawTableHelpers.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/TableCursors.h"

using namespace drawtable;

namespace {

constexpr std::int32_t kBubbleCheck = 5;
constexpr std::int32_t kBubbleFold = 4;
constexpr std::int32_t kBubbleThinking = 99;
// ReadBetPanel compares these with BetResult(). A value that is neither of them nor -1 means no
// answer yet, and the panel is read again.
constexpr std::int32_t kBetPanelOk = 32700;
constexpr std::int32_t kBetPanelCancel = 32701;

using tablecursors::RoomCursor;
using tablecursors::WaitCursor;

bool Tutorial(const PokerTable& table) { return table.GetTutorialMode() != 0; }
bool Lowball(const PokerTable& table) { return table.GetHiLoMode() != 0; }

// Cash is held in money while bets and limits are counted in units. The division drops a
// remainder: cash 7 with a unit of 2 counts as 3 units.
std::int32_t CashUnits(const PokerTable& table, const PlayerSeat& seat) { return seat.GetCash() / Unit(table); }

std::int32_t FixedBet(const PokerTable& table) {
    return CurrentDrawHand().afterDraw ? table.GetBigBet() : table.GetSmallBet();
}
std::int32_t RoundMaximum(const PokerTable& table) {
    return CurrentDrawHand().afterDraw ? table.GetMaximumLaterRounds() : table.GetMaximumFirstRounds();
}

// Gives the advised choice the number ReadActionPanel receives for it: 1 check or call, 2 bet or
// raise, 3 fold. Zero stands for no advice.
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

}  // namespace

// Tells every occupied seat, including those sitting out, about each seat in the hand. It runs
// again when a redeal returns to state 0, so afterDraw is cleared here.
void DrawHandScript::NoteDeal(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    hand.afterDraw = 0;
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        if (!observer || observer->GetKind() == kSeatEmpty) continue;
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
            const PlayerSeat* seat = table.GetSeat(s);
            if (seat && seat->GetHandState() == kHandIn) observer->NoteDeal(s, hand.playersDealt);
        }
    }
}

// With three or more players two blinds are posted and the round allows one raise more than usual.
// With two players there is a single blind of the small bet. A result of zero or more is the
// position that acts next; state 4 then starts that seat's turn.
void DrawHandScript::Blinds(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    CurrentAfterButton(table, Dealt);
    const PlayerSeat* first = Current(table);
    round.StartBettingRound(static_cast<std::int16_t>(first ? first->GetBettingPosition() : 0),
                            static_cast<std::int16_t>(DrawHandState::kRaisesPerRound + (hand.playersDealt > 2 ? 1 : 0)));
    std::int32_t result;
    if (hand.playersDealt > 2) {
        result = DrawBlindBet(table.GetBlind());
        table.PlayChipSound();
        // The big blind is posted only if the small blind left somebody to act; otherwise the
        // negative result is kept for the branches below.
        if (result >= 0) {
            table.SetCurrentSeat(table.SeatOfPosition(result));
            result = DrawBigBlind();
        }
    } else {
        result = DrawBlindBet(table.GetSmallBet());
    }
    table.PlayChipSound();
    hand.moveResult = result;
    if (result >= 0) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(4, 0);
    } else if (result == BettingRound::kNobodyToAct) {
        Go(12, 0);
    } else {
        Go(3, 0);
    }
}

// Opens the betting round both before the draw and, through state 24, after it. When betting is
// closed or no live seat is found, it goes to EndRound without a bet, so the hand still reaches
// the draw or the showdown.
void DrawHandScript::OpenRound(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    hand.unopened = 1;
    if (hand.noBetting) {
        Go(13, 30);
        return;
    }
    if (!CurrentAfterButton(table, Live)) {
        Go(13, 30);
        return;
    }
    table.GetBettingRound().StartBettingRound(static_cast<std::int16_t>(Current(table)->GetBettingPosition()),
                                              DrawHandState::kRaisesPerRound);
    Go(4, 0);
}

void DrawHandScript::BeginTurn(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    if (seat && (seat->GetKind() == kSeatComputer || (seat->GetKind() == kSeatHuman && Tutorial(table)))) {
        if (MouseCursor* cursor = RoomCursor()) cursor->UseArrowCursor(false);
        seat->ShowActionBubble(kBubbleThinking, 0);
    }
    Go(5, 0);
}

// Settles the current seat's move. A computer seat's decision goes on to CommentOnMove in state 9.
// A human's stays ACTION_NONE, which opens the action panel; in the tutorial the same calculation
// runs for the human, but its result is kept only as advice. A seat of another kind folds.
void DrawHandScript::Decide(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(42, 0);
        return;
    }
    const std::int32_t beforeDraw = hand.afterDraw ? 0 : 1;
    const bool home = table.IsHomeGame() == 1;
    const std::int32_t kind = seat->GetKind();
    // Set when the player backs out of the bet panel. Skipping the calculation leaves the earlier
    // advice and planned amount in place while the action panel opens again.
    if (hand.cancel) {
        hand.cancel = 0;
        hand.decision = ACTION_NONE;
    } else if (kind == kSeatComputer || (kind == kSeatHuman && Tutorial(table))) {
        WaitCursor(true);
        BetAction result;
        if (Lowball(table)) {
            result = DecideLowballAction(beforeDraw, hand.playersDealt, hand.playersIn);
        } else {
            result = DecideDrawAction(beforeDraw, hand.playersDealt, hand.playersIn, hand.anteMultiplier);
            // Nobody may open on less than a pair of jacks.
            if (beforeDraw && table.GetOpenersRule() && result == ACTION_BET && BelowJacks(*seat)) result = ACTION_CHECK;
        }
        // In a home game the size is chosen along with the action, in units, and kept on the seat.
        // For a tutorial human, plannedAmount becomes the bet panel's suggestion.
        if (home && (result == ACTION_BET || result == ACTION_RAISE)) {
            seat->SetPlannedBet(seat->ChooseBetSize(table.GetMinimumBet(), RoundMaximum(table)));
            hand.plannedAmount = seat->GetPlannedBet();
        }
        WaitCursor(false);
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
        hand.decision = ACTION_FOLD;
    }
    if (MouseCursor* cursor = RoomCursor()) cursor->UseSpriteCursor(false);

    if (hand.decision == ACTION_NONE) {
        OpenActionPanel(table, *seat);
        return;
    }
    if (home && (hand.decision == ACTION_BET || hand.decision == ACTION_RAISE)) hand.plannedAmount = seat->GetPlannedBet();
    seat->HideStatusBubble();
    // A bet it cannot make at the minimum becomes a check.
    if (home && hand.decision == ACTION_BET && CashUnits(table, *seat) < table.GetMinimumBet()) hand.decision = ACTION_CHECK;
    Go(9, 0);
}

// Works out what the panel may offer, opens it and passes control to the state that reads it. An
// amount of -1 is the starting value, kept when no branch below sets one; the opened and lock
// flags start at 0.
void DrawHandScript::OpenActionPanel(PokerTable& table, PlayerSeat& seat) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    const std::int32_t unit = Unit(table);
    const std::int32_t cashUnits = CashUnits(table, seat);
    const std::int32_t toCall = round.GetAmountToCall();
    std::int32_t amount = -1;
    std::int32_t opened = 0;
    std::int32_t lock = 0;
    if (table.IsHomeGame() != 1) {
        const std::int32_t fixed = FixedBet(table);
        // What can be bet on top of the call, in money, capped by the fixed bet and never
        // negative. With a unit of 1 and a fixed bet of 10, 12 units of cash and 5 to call give 7;
        // 3 units of cash give 0.
        amount = cashUnits - toCall > fixed ? fixed * unit : std::max(0, (cashUnits - toCall) * unit);
        opened = hand.afterDraw ? 0 : 1;
    } else if (!hand.afterDraw && round.CanCheck() && table.GetOpenersRule()) {
        lock = BelowJacks(seat) ? 1 : 0;
    } else if (!round.CanCheck() && cashUnits <= toCall) {
        amount = 0;
    }
    if (!drawpanels::OpenAction(amount, opened, lock, Highlight(hand.advised))) {
        // Without the panel the human checks or calls, so the hand still ends.
        hand.decision = round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
        seat.HideStatusBubble();
        Go(10, 0);
        return;
    }
    // The hand label is shown first, through state 8, which then goes on to read the panel already
    // open.
    if (Tutorial(table) || table.GetShowHandsMode()) {
        seat.HideStatusBubble();
        Go(8, 0);
    } else {
        Go(6, 0);
    }
}

// Polls the action panel: a result not listed in the switch re-enters state 6 until the player
// chooses. Bet and raise share one result, as do check and call, and CanCheck tells them apart.
void DrawHandScript::ReadActionPanel(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    const std::int32_t result = drawpanels::ActionResult();
    PlayerSeat* seat = Current(table);
    const std::int32_t unit = Unit(table);
    switch (result) {
        case 2: {
            hand.decision = round.CanCheck() ? ACTION_BET : ACTION_RAISE;
            // A casino bet has a fixed size, so no amount has to be asked for.
            if (table.IsHomeGame() != 1 || !seat) {
                Go(10, 0);
                return;
            }
            const bool raise = round.MustCall();
            // For a raise the call is taken off first, so the panel offers only what is left. Cash
            // 100 with 20 units to call at 2 each leaves 60. The limits are turned into money as
            // well.
            const std::int32_t cash = raise ? seat->GetCash() - round.GetAmountToCall() * unit : seat->GetCash();
            const bool advisedBet = hand.advised == ACTION_BET || hand.advised == ACTION_RAISE;
            if (!drawpanels::OpenBet(raise, cash, table.GetMinimumBet() * unit, RoundMaximum(table) * unit,
                                       advisedBet ? hand.plannedAmount * unit : 0)) {
                // If the bet panel cannot open, the move goes ahead with the minimum bet.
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
        default:
            Go(6, 0);
            return;
    }
}

void DrawHandScript::ReadBetPanel(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    const std::int32_t result = drawpanels::BetResult();
    if (result == kBetPanelOk) {
        // The panel's amount is money; plannedAmount is in units, so 30 at a unit of 5 is stored
        // as 6.
        if (table.IsHomeGame() == 1) hand.plannedAmount = drawpanels::BetAmount() / Unit(table);
        Go(10, 0);
    } else if (result == kBetPanelCancel || result == -1) {
        // Cancelling, or losing the panel, returns to Decide with the cancel flag, which offers
        // the action panel again instead of making a move.
        hand.cancel = 1;
        Go(5, 0);
    } else {
        Go(7, 0);
    }
}

// Labels the hand by its low value in lowball and by its category otherwise. The two rule lines
// are filled only before the draw and shown only in the tutorial; afterwards they are set to empty
// text, which clears the earlier hints.
void DrawHandScript::ShowHumanHand(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    const DrawHandState& hand = CurrentDrawHand();
    const char* first = "";
    const char* second = "";
    if (!hand.afterDraw) {
        first = "Maximum Draw of 3 Cards";
        if (table.IsHomeGame() != 1)
            second = "Blind Open and Raise in First Round";
        else if (Lowball(table))
            second = "5-4-3-2-A Best Low Hand";
        else if (table.GetOpenersRule())
            second = "Pair of Jacks or Better To Open";
    }
    if (seat) {
        if (Lowball(table))
            seat->ShowDrawHandValue(LowValue(*seat));
        else
            seat->ShowHandCategory(HighValue(*seat).GetCategory());
    }
    if (Tutorial(table)) {
        if (TextLabel* line = table.GetHintLabel(0)) line->SetText(first);
        if (TextLabel* line = table.GetHintLabel(1)) line->SetText(second);
        table.ShowTutorialHints();
    }
    Go(6, 0);
}

// Lets a computer character react before its move is carried out. DrawBet, DrawCall and DrawRaise
// are called with a first argument of 1 and their results dropped, as only the action code matters
// here; Move calls them with 0 and keeps the result.
void DrawHandScript::CommentOnMove(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    switch (hand.decision) {
        case ACTION_CHECK: hand.actionCode = 2; break;
        case ACTION_BET: DrawBet(1, 0); break;
        case ACTION_CALL: DrawCall(1); break;
        case ACTION_RAISE: DrawRaise(1, 0); break;
        case ACTION_FOLD: hand.actionCode = 1; break;
        default: hand.actionCode = -1; break;
    }
    // The next state is set before a reaction starts, because each reaction receives this script
    // and nothing is advanced here after it. Without a character or a matching code the script
    // advances itself.
    SetNextState(10);
    TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat());
    if (!character) {
        AdvanceAfter(0);
        return;
    }
    switch (hand.actionCode) {
        case 1:
            if (BigPot(table, round.GetPot(), hand.playersDealt))
                character->ReactFoldBigPot(this);
            else
                character->ReactFold(this);
            break;
        case 2: character->ReactCheck(this); break;
        case 3: character->ReactCall(this); break;
        case 4: character->ReactBet(this); break;
        case 5: character->ReactOpenJacks(this); break;
        case 6: character->ReactRaise(this); break;
        case 7: character->ReactAllIn(this); break;
        default: AdvanceAfter(0); break;
    }
}

// Carries out the decision on the betting round and stores the outcome in moveResult for state 11.
// Labels and hints put up by ShowHumanHand are taken down first. A casino game passes 0 as the
// amount, a home game the planned units.
void DrawHandScript::Move(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(42, 0);
        return;
    }
    if (Tutorial(table) || table.GetShowHandsMode()) {
        seat->HideHandLabel();
        seat->HideActionBubble();
        table.HideTutorialHints();
    }
    const bool home = table.IsHomeGame() == 1;
    std::int32_t result = BettingRound::kRoundOver;
    switch (hand.decision) {
        case ACTION_CHECK:
            result = round.Check();
            seat->ShowActionBubble(kBubbleCheck, 0);
            break;
        case ACTION_BET:
            result = DrawBet(0, home ? hand.plannedAmount : 0);
            // Only a bet clears this. If it is still 1 at the end of the first round, EndRound may
            // send the hand to a redeal under the openers rule.
            hand.unopened = 0;
            table.PlayChipSound();
            break;
        case ACTION_CALL:
            result = DrawCall(0);
            table.PlayChipSound();
            break;
        case ACTION_RAISE:
            result = DrawRaise(0, home ? hand.plannedAmount : 0);
            table.PlayChipSound();
            break;
        // ACTION_FOLD lands here, and so does a decision with no case of its own. The seat is
        // marked folded and its cards discarded before the round is told, and playersIn drops by
        // one, which later decisions take as input.
        default:
            seat->SetHandState(kHandFolded);
            seat->HideCards();
            seat->ShowActionBubble(kBubbleFold, 0);
            DiscardCards(table, *seat, nullptr);
            result = round.Fold();
            --hand.playersIn;
            break;
    }
    hand.moveResult = result;
    Go(11, 20);
}

// The named results end the betting: a finished round goes to EndRound, a lone remaining player to
// the uncontested award, and nobody left to act to the return of the uncalled bet. Another value
// is taken as the position of the next seat to act.
void DrawHandScript::ReadMoveResult(PokerTable& table) {
    const std::int32_t result = CurrentDrawHand().moveResult;
    if (result == BettingRound::kRoundOver) {
        Go(13, 0);
    } else if (result == BettingRound::kOnePlayerLeft) {
        Go(36, 0);
    } else if (result == BettingRound::kNobodyToAct) {
        Go(12, 0);
    } else {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(4, 0);
    }
}

// Setting noBetting makes OpenRound skip later betting. A hand closed this way before the draw
// therefore still draws cards and reaches the showdown with no second betting round.
void DrawHandScript::ReturnUncalled(PokerTable& table) {
    ReturnUncalledBet(table);
    CurrentDrawHand().noBetting = 1;
    Go(13, 4);
}

// After the second round the hand goes to the showdown. After the first, a redeal needs all three
// conditions: the openers rule, betting still possible and nobody having bet. A hand with betting
// closed goes on to the draw instead.
void DrawHandScript::EndRound(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    if (hand.afterDraw) {
        hand.showdown = 1;
        SetNextState(33);
    } else if (!hand.noBetting && table.GetOpenersRule() && hand.unopened == 1) {
        SetNextState(25);
    } else {
        SetNextState(14);
    }
    WaitSeconds(1);
}

// Dispatches one step of the hand per state. States 0 to 13 prepare and run the betting, 14 to 24
// the draw, 25 to 32 the redeal, and 33 to 41 the awards and closing comments. A state of 42 or
// more, or a lost table, ends the script.
void DrawHandScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    if (!table || state >= 42) {
        End(table);
        return;
    }
    DrawHandState& hand = CurrentDrawHand();
    switch (state) {
        case 0:
            if (hand.playersDealt < 2) {
                Go(42, 0);
                return;
            }
            NoteDeal(*table);
            Go(1, 4);
            return;
        case 1:
            for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
                PlayerSeat* seat = table->GetSeat(s);
                // Only human hands are sorted and laid out.
                if (!seat || seat->GetKind() != kSeatHuman) continue;
                seat->SortHand();
                seat->LayOutHand();
            }
            // A casino game posts blinds in state 2. A home game goes directly to the opening
            // round, its antes having been taken during the deal.
            Go(table->IsHomeGame() != 0 ? 3 : 2, 4);
            return;
        case 2: Blinds(*table); return;
        case 3: OpenRound(*table); return;
        case 4: BeginTurn(*table); return;
        case 5: Decide(*table); return;
        case 6: ReadActionPanel(*table); return;
        case 7: ReadBetPanel(*table); return;
        case 8: ShowHumanHand(*table); return;
        case 9: CommentOnMove(*table); return;
        case 10: Move(*table); return;
        case 11: ReadMoveResult(*table); return;
        case 12: ReturnUncalled(*table); return;
        case 13: EndRound(*table); return;
        case 14: BeginDraw(*table); return;
        case 15: NextDrawer(*table); return;
        case 16: ComputerDiscards(*table); return;
        case 17: CommentOnOwnDraw(*table); return;
        case 18: ComputerDiscardCards(*table); return;
        case 19: ReadDiscardPanel(*table); return;
        case 20: Replace(*table); return;
        case 21: LayOutDrawnHand(*table); return;
        case 22: CommentOnHumanDraw(*table); return;
        case 23: AfterDrawer(*table); return;
        // Leads back to OpenRound for the betting round after the draw.
        case 24: Go(3, 30); return;
        case 25: Redeal(*table); return;
        case 26: RedealShuffle(*table); return;
        case 27: RedealAntes(*table); return;
        case 28: RedealComment(*table); return;
        case 29: RedealAnte(*table); return;
        case 30: ReadRedealAnte(*table); return;
        case 31: RedealCard(*table); return;
        // A finished redeal starts the hand again from state 0, so the deal is noted afresh and
        // the player count is checked again.
        case 32: Go(0, 0); return;
        case 33: NextPotLevel(*table); return;
        case 34: ShowOneHand(*table); return;
        case 35: AwardLevel(*table); return;
        case 36: Uncontested(*table); return;
        case 37: EndComment(*table); return;
        case 38: TournamentWinnerComment(*table); return;
        case 39: ClosingPause(); return;
        case 40: Go(42, 0); return;
        case 41: TournamentResult(*table); return;
        default: End(table); return;
    }
}
