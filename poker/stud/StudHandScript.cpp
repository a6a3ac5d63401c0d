// The hand script's first part: deal notes, the streets, the bring-in, every betting round and
// the comments on the moves.
#include "engine/app/Application.h"
#include "engine/panel/MouseCursor.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "platform/win32.h"
#include "poker/draw/DrawPanels.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/stud/StudHandState.h"
#include "poker/stud/StudMoves.h"
#include "poker/stud/StudScripts.h"
#include "poker/stud/StudTable.h"
#include "poker/table/TableCursors.h"

using namespace studtable;

namespace {

// Drives a hand of stud as a numbered state machine: EnterState maps a number to one step, and a
// step names its successor through Go, or through SetNextState followed by a wait, a deal or a
// character's reaction. Betting starts in state 2 or 3, loops through 4 to 11 for every move and
// leaves through 12, 13 or 54. Streets are dealt in 14 to 18, and 19 leads back to betting. Steps
// share their data through the record from CurrentStudHand and the table's current seat, so a step
// must leave both ready before it moves on.
constexpr std::int32_t kBubbleFold = 4;
constexpr std::int32_t kBubbleCheck = 5;
constexpr std::int32_t kBubbleThinking = 99;
// ReadBetPanel reads its state again for any result other than these two and -1.
constexpr std::int32_t kBetPanelOk = 32700;
constexpr std::int32_t kBetPanelCancel = 32701;
constexpr std::int32_t kHoleMarkers = 3;
// The DealCards result that DealStreetCard answers with a message box and a redeal. RedealCard
// tests the same value as a plain 3.
constexpr std::int32_t kDeckOut = 3;
// In these two game types RaiseComment also counts a good low board as strength.
constexpr std::int32_t kHiLoCasinoType = 4;
constexpr std::int32_t kHiLoHomeType = 11;

constexpr const char kOutOfCardsText[] =
    "You just reached a nearly \"impossible\" state.  The Baseball deck is out of cards!  House Rule is that the "
    "entire hand is anted again and redealt.";

using tablecursors::RoomCursor;
using tablecursors::WaitCursor;

bool Tutorial(const PokerTable& table) { return table.GetTutorialMode() != 0; }
// Tutorial mode implies showing hands, so a tutorial turn passes through state 8 and Move takes
// down the label and hints afterwards.
bool ShowsHands(const PokerTable& table) { return Tutorial(table) || table.GetShowHandsMode() != 0; }

// Whole bet units; the remainder is dropped. Cash of 19 with a unit of 5 gives 3.
std::int32_t CashUnits(const PokerTable& table, const PlayerSeat& seat) { return seat.GetCash() / Unit(table); }

// Turns advice into the action panel's own numbering, the same one ReadActionPanel gets back: 1
// check or call, 2 bet or raise, 3 fold. 0 marks no advice.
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

// Sets just the category and its rank, which makes the result a threshold to compare real hands
// with, not a full hand.
HandValue Value(HandCategory category, std::uint8_t rank) {
    HandValue v;
    v.Set(category, CardRank(rank));
    return v;
}

void HideStatusBubbles(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
}

// The decision of the game's family for the current seat.
BetAction DecideFor(const PokerTable& table) {
    const StudHandState& hand = CurrentStudHand();
    // The order of the tests matters: Pass the Trash returns here and five stud just below, before
    // the hi-lo mode and the split rule are looked at.
    if (PassTrash(table)) return ComputerPlayers().DecidePassTrashAction(hand.street, hand.playersDealt, hand.playersIn);
    if (FiveStud(table))
        return ComputerPlayers().DecideFiveStudAction(hand.street, hand.playersDealt, hand.playersIn, table.GetBlind());
    // Plain stud needs both settings at 0; either one alone sends the game to the split decision
    // below.
    if (table.GetHiLoMode() == 0 && table.GetSplitRule() == 0)
        return ComputerPlayers().DecideStudAction(hand.street, hand.playersDealt, hand.playersIn, table.GetBlind());
    return ComputerPlayers().DecideSplitStudAction(hand.street, hand.playersDealt, hand.playersIn, table.GetBlind());
}

// The seat's up cards as a high hand; "at most" compares with a value that has no kickers.
bool UpAtMost(const PokerTable& table, const PlayerSeat& seat, HandCategory category, std::uint8_t rank) {
    // Written as "not greater", so a board equal to the threshold passes.
    return !UpValue(table, seat).IsGreater(Value(category, rank));
}

// Which raise comment the raiser's up cards call for (0 strength, 1 weakness, 2 low, 3 last
// street, 4 plain), in the order the chain tries them.
std::int32_t RaiseComment(const PokerTable& table, const PlayerSeat& seat, std::int32_t street) {
    const bool trash = PassTrash(table);
    const bool wildThrees = Baseball(table);
    // Both street limits lie one lower in five stud. A pair of rank 11 is enough strength up to
    // street 4 there and up to street 5 in the other games; after that the board needs two pair.
    const std::int32_t early = FiveStud(table) ? 4 : 5;
    const std::int32_t middle = FiveStud(table) ? 3 : 4;
    const HandValue up = UpValue(table, seat);
    const bool fourSuited = FourUpOfOneSuit(seat);
    if (!trash && !wildThrees) {
        if (street <= early && up.IsAtLeast(Value(kCategoryPair, 11))) return 0;
        if (street > early && up.GetCategory().IsAtLeast(kCategoryTwoPair)) return 0;
    }
    const std::int32_t type = table.GetPlayedGameType();
    // From street 5 an unpaired board whose low is 7 or better also counts as strength in the two
    // hi-lo types.
    if (street >= 5 && (type == kHiLoCasinoType || type == kHiLoHomeType) && up.GetCategory() == kCategoryHighCard &&
        LowOf(seat.GetUpCards()).GetRank().Value() <= 7)
        return 0;
    if (!trash && !wildThrees && fourSuited) return 0;
    if (Murder(table) && seat.GetUpCards().Contains(Card(0x4C))) return 0;
    // Strength has been ruled out by now, so a late board of 10 high or less reads as weakness.
    // The suit test matters for Pass the Trash, which skips the four-suited return above.
    if (table.GetHiLoMode() == 0 && !wildThrees && street >= middle && UpAtMost(table, seat, kCategoryHighCard, 10) &&
        !fourSuited)
        return 1;
    // Tried before the last-street test, so a raise on the last street behind a low of 8 or better
    // gives 2 and not 3. Wild-card games are left out.
    if (table.GetHiLoMode() == 2 && !trash && table.GetWildRule() == 0 && street >= middle) {
        HandValue low;
        seat.GetUpCards().EvaluateHand(low, false, true, true, true, false, false, false);
        if (!low.IsGreater(Value(kCategoryHighCard, 8))) return 2;
    }
    // Pass the Trash is excluded because its street field runs 7, 8 and then the rolls, so
    // comparing it with a last street would mean nothing.
    if (!trash && street == LastStreet(table)) return 3;
    return 4;
}

}  // namespace

// State 0, entered for a new hand and again after a redeal. It sets the street to match the cards
// already dealt and lets the seats take note of the deal.
void StudHandScript::NoteDeal(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    // Eight players with seven cards each would need 56 cards, more than a 52-card deck holds, so
    // the hand ends at once. Five stud needs 40 for the same eight and may go on.
    if (hand.playersDealt < 2 || (hand.playersDealt > 7 && (SevenCard(table) || PassTrash(table)))) {
        Go(60, 0);
        return;
    }
    // StartStreet adds one before it deals, so five stud's first dealt street is 2 and the
    // seven-card games' is 3. Pass the Trash starts at 7 because all its cards are out.
    hand.street = FiveStud(table) ? 1 : PassTrash(table) ? 7 : 2;
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        // An occupied seat records the deal whether or not it was dealt in itself, and its own
        // cards are noted like the others'.
        if (!observer || observer->GetKind() == kSeatEmpty) continue;
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
            const PlayerSeat* seat = table.GetSeat(s);
            if (seat && Dealt(*seat)) observer->NoteDeal(s, hand.playersDealt);
        }
    }
    Go(1, 0);
}

void StudHandScript::ShowHumanCards(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat || seat->GetKind() != kSeatHuman || !Dealt(*seat)) continue;
        if (PassTrash(table)) {
            seat->SortAndLayOutHand();
        } else {
            seat->LayOutHand();
            seat->ShowCardMarkers(seat->GetDownCards(), kHoleMarkers);
        }
    }
    // Pass the Trash has its full hands and goes straight to betting; the other games must deal a
    // first street card.
    Go(PassTrash(table) ? 3 : 14, 30);
}

// Picks the seat with the worst board, makes the forced bet for it and hands the result to
// ReadMoveResult, so the next player is found just as after an ordinary move.
void StudHandScript::BringIn(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    HideStatusBubbles(table);
    // Cleared before the early exits, so a round that is skipped leaves no bring-in pending.
    hand.bringInPending = 0;
    // Betting is closed, but state 13 still runs, so the remaining streets are dealt out to the
    // showdown.
    if (hand.noBetting) {
        Go(13, 30);
        return;
    }
    // The lowest up cards bring it in; on a tie the first after the button.
    HandValue lowest = Value(kCategoryFiveOfAKind, 14);
    std::int32_t seatIn = -1;
    // Counting from 1 up to the number of seats puts the button last. With eight seats and the
    // button on 6, the order is 7, 0, 1 and so on to 6.
    for (std::int32_t step = 1; step <= PokerTable::kSeats; ++step) {
        const std::int32_t s = (table.GetDealerSeat() + step) % PokerTable::kSeats;
        const PlayerSeat* seat = table.GetSeat(s);
        if (!seat || !Live(*seat)) continue;
        const HandValue up = UpValue(table, *seat);
        // The strict comparison is what lets the earlier seat keep the bring-in on a tie.
        if (up.IsLess(lowest)) {
            lowest = up;
            seatIn = s;
        }
    }
    // Reached with -1 when no live board was below the starting value: the first live seat after
    // the button then pays. If there is none either, the round is closed.
    if (seatIn < 0) seatIn = SeatAfter(table, table.GetDealerSeat(), Live);
    if (seatIn < 0) {
        Go(13, 30);
        return;
    }
    table.SetCurrentSeat(seatIn);
    // The betting round counts in betting positions, not seat numbers. ReadMoveResult converts
    // back with SeatOfPosition.
    table.GetBettingRound().StartBettingRound(static_cast<std::int16_t>(Current(table)->GetBettingPosition()), 4);
    hand.bringInPending = 1;
    hand.moveResult = StudBringIn();
    table.PlayChipSound();
    // A bring-in that ends the round (all in with too little) is read like any other move.
    ReadMoveResult(table);
}

// Opens a round without a forced bet: it finds who acts first, starts the betting round there and
// lets BeginTurn take over.
void StudHandScript::OpenRound(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    HideStatusBubbles(table);
    hand.bringInPending = 0;
    if (hand.noBetting) {
        Go(13, 30);
        return;
    }
    // Both ratings are refreshed here, ahead of the round's first decision in state 5, because
    // cards may have been dealt since the last round.
    if (table.GetSplitRule() == 4) ComputerPlayers().FindHighSpadeInPlay();
    if (FiveStud(table)) ComputerPlayers().RateFiveStudBoards();
    std::int32_t opener = -1;
    // Pass the Trash opens by position in every round, even once rolled cards could be compared.
    if (PassTrash(table)) {
        opener = SeatAfter(table, table.GetDealerSeat(), Live);
    } else {
        // The highest up cards open; on a tie the first after the button.
        HandValue highest = Value(kCategoryHighCard, 0);
        for (std::int32_t step = 1; step <= PokerTable::kSeats; ++step) {
            const std::int32_t s = (table.GetDealerSeat() + step) % PokerTable::kSeats;
            const PlayerSeat* seat = table.GetSeat(s);
            if (!seat || !Live(*seat)) continue;
            const HandValue up = UpValue(table, *seat);
            // Strictly greater, so an equal board further round the table does not take the
            // opening away.
            if (up.IsGreater(highest)) {
                highest = up;
                opener = s;
            }
        }
        // No board beat the starting value, so position decides here too.
        if (opener < 0) opener = SeatAfter(table, table.GetDealerSeat(), Live);
    }
    if (opener < 0) {
        Go(13, 30);
        return;
    }
    table.SetCurrentSeat(opener);
    table.GetBettingRound().StartBettingRound(static_cast<std::int16_t>(Current(table)->GetBettingPosition()), 3);
    Go(4, 0);
}

void StudHandScript::BeginTurn(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    // The same test as in Decide: the thinking bubble goes to seats whose move or advice is about
    // to be computed. A human without the tutorial goes straight to the panel.
    if (seat && (seat->GetKind() == kSeatComputer || (seat->GetKind() == kSeatHuman && Tutorial(table)))) {
        if (MouseCursor* cursor = RoomCursor()) cursor->UseArrowCursor(false);
        seat->ShowActionBubble(kBubbleThinking, 0);
    }
    Go(5, 0);
}

// Fills in the decision for the current seat. ACTION_NONE means that the human must be asked, and
// opens the panel; anything else goes on to the comment in state 9.
void StudHandScript::Decide(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(60, 0);
        return;
    }
    const bool home = !Casino(table);
    const std::int32_t kind = seat->GetKind();
    // The advice and planned amount from the first pass are kept, so cancelling a bet does not
    // compute new advice. The flag is cleared at once, or the next player's turn would be taken
    // for a cancelled one.
    if (hand.cancel) {
        // Back from the bet panel: the first advice stands.
        hand.cancel = 0;
        hand.decision = ACTION_NONE;
    } else if (kind == kSeatComputer || (kind == kSeatHuman && Tutorial(table))) {
        WaitCursor(true);
        const BetAction result = DecideFor(table);
        // Casino games need no size here. In home games the size is chosen in bet units and stored
        // on both the seat and the record.
        if (home && (result == ACTION_BET || result == ACTION_RAISE)) {
            seat->SetPlannedBet(seat->ChooseBetSize(table.GetMinimumBet(), RoundMaximum(table)));
            hand.plannedAmount = seat->GetPlannedBet();
        }
        WaitCursor(false);
        // Advice is stored apart from the decision, which stays at ACTION_NONE so that the panel
        // still opens for the human.
        if (kind == kSeatHuman) {
            hand.advised = result;
            hand.decision = ACTION_NONE;
        } else {
            hand.decision = result;
        }
    } else if (kind == kSeatHuman) {
        // Wipes the advice of an earlier turn, so the panel highlights nothing.
        hand.advised = ACTION_NONE;
        hand.decision = ACTION_NONE;
    } else {
        // A seat that is neither computer nor human folds, which keeps the round moving.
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

// Opens the choice of moves for a human seat and picks the state that waits for the answer: 6
// directly, or 8 first when the hand is to be labelled.
void StudHandScript::OpenActionPanel(PokerTable& table, PlayerSeat& seat) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    // In home games this is 0 when a call would take all the seat's whole units, and -1 otherwise.
    // To call 3 units with 3 in hand gives 0, with 4 gives -1.
    std::int32_t amount;
    if (Casino(table))
        amount = StudMaxRaise();
    else
        amount = round.CanCheck() || CashUnits(table, seat) > round.GetAmountToCall() ? -1 : 0;
    // The same condition that makes state 19 choose BringIn, so it marks the round that began with
    // the forced bet.
    const std::int32_t opened = Casino(table) && hand.street == FirstStreet(table) ? 1 : 0;
    if (!drawpanels::OpenAction(amount, opened, 0, Highlight(hand.advised))) {
        // Without the panel the human checks or calls, so the hand still ends.
        hand.decision = round.CanCheck() ? ACTION_CHECK : ACTION_CALL;
        seat.HideStatusBubble();
        Go(10, 0);
        return;
    }
    // A human gets the thinking bubble in tutorial mode alone, and that mode is included here, so
    // the other branch has no bubble to remove.
    if (ShowsHands(table)) {
        seat.HideStatusBubble();
        Go(8, 0);
    } else {
        Go(6, 0);
    }
}

// Polls the action panel: until there is an answer the state enters itself again. The choice
// depends on the round, so result 1 is a check or a call and result 2 a bet or a raise.
void StudHandScript::ReadActionPanel(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    PlayerSeat* seat = Current(table);
    const std::int32_t unit = Unit(table);
    switch (drawpanels::ActionResult()) {
        case 2: {
            hand.decision = round.CanCheck() ? ACTION_BET : ACTION_RAISE;
            // Casino moves carry no chosen amount, so the bet panel is skipped.
            if (Casino(table) || !seat) {
                Go(10, 0);
                return;
            }
            const bool raise = round.MustCall();
            // A raise is paid on top of the call. With 100 in cash, 3 units to call and a unit of
            // 5, the panel may offer 85. The panel works in money and the record in units, hence
            // the multiplications.
            const std::int32_t cash = raise ? seat->GetCash() - round.GetAmountToCall() * unit : seat->GetCash();
            const bool advisedBet = hand.advised == ACTION_BET || hand.advised == ACTION_RAISE;
            if (!drawpanels::OpenBet(raise, cash, table.GetMinimumBet() * unit, RoundMaximum(table) * unit,
                                       advisedBet ? hand.plannedAmount * unit : 0)) {
                // Without the bet panel the move is still made, at the minimum.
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

// Waits for the size of a home-game bet. A cancelled panel leads back to Decide, which discards
// the move and offers the choice again.
void StudHandScript::ReadBetPanel(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t result = drawpanels::BetResult();
    if (result == kBetPanelOk) {
        // Back from money to units, rounded down: 37 with a unit of 5 becomes 7.
        if (!Casino(table)) hand.plannedAmount = drawpanels::BetAmount() / Unit(table);
        // The decision was already set by ReadActionPanel, so Move can play it without a further
        // step.
        Go(10, 0);
    } else if (result == kBetPanelCancel || result == -1) {
        hand.cancel = 1;
        Go(5, 0);
    } else {
        Go(7, 0);
    }
}

// Labels the human's hand and, in tutorial mode, puts up two lines of hints before state 6 waits
// for the panel. Move removes both.
void StudHandScript::ShowHumanHand(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    PlayerSeat* seat = Current(table);
    if (seat) {
        const HandValue high = HandHighValue(table, *seat);
        seat->ShowHandCategory(high.GetCategory());
        if (table.GetHiLoMode() == 2) seat->ShowHandValue(LowOf(seat->GetHandCards()));
    }
    if (Tutorial(table)) {
        const char* first = "";
        const char* second = "";
        const std::int32_t street = hand.street;
        const bool hiLo = table.GetHiLoMode() == 2;
        // The first matching game wins, so Baseball and Murder do not reach the captions chosen by
        // split rule.
        if (Baseball(table)) {
            if (street == 3) {
                static const char* const kLines[3] = {"3's and 9's Wild", "3 Showing Requires Match of Pot",
                                                      "4 Showing Receives Another Card"};
                // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. The counter outlives the
                // hand, so the next showing continues with the next caption.
                hand.baseballCaption = static_cast<std::int16_t>(hand.baseballCaption % 3 + 1);
                first = kLines[hand.baseballCaption - 1];
            }
        } else if (Murder(table)) {
            if (street == 3) {
                static const char* const kFirst[3] = {"High Spade Splits Pot", "High Spade Splits Pot",
                                                      "Q of Spades Showing Forces Redeal"};
                static const char* const kSecond[3] = {"Q of Spades Showing Forces Redeal",
                                                       "Q of Spades \"in the hole\" is Wild",
                                                       "Q of Spades \"in the hole\" is Wild"};
                hand.murderCaption = static_cast<std::int16_t>(hand.murderCaption % 3 + 1);
                first = kFirst[hand.murderCaption - 1];
                second = kSecond[hand.murderCaption - 1];
            }
        } else if (table.GetSplitRule() == 4) {
            if (street == 3) {
                first = "High Spade \"in the hole\" Splits Pot";
                second = "High Hand Showing Opens";
            }
        } else if (table.GetSplitRule() == 2) {
            if (street == 3) {
                first = "Q of Spades Showing Forces Redeal";
                second = "Q of Spades \"in the hole\" Splits Pot";
            }
        } else if (FiveStud(table)) {
            if (street == 2) first = "High Hand Showing Opens";
        } else if (Casino(table)) {
            if (street == 3) first = "Worst Card Showing Blind Open";
            if (street == 4) first = "High Hand Showing Opens";
            if (hiLo && (street == 3 || street == 4)) second = "5-4-3-2-A Best Low Hand";
        } else if (street == 3) {
            first = "High Hand Showing Opens";
            if (hiLo) second = "5-4-3-2-A Best Low Hand";
        }
        if (TextLabel* line = table.GetHintLabel(0)) line->SetText(first);
        if (TextLabel* line = table.GetHintLabel(1)) line->SetText(second);
        table.ShowTutorialHints();
    }
    Go(6, 0);
}

// Works out what the computer's move will amount to and lets its character react before the move
// is played in state 10. Human moves go to state 10 directly and get no comment here.
void StudHandScript::CommentOnMove(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    switch (hand.decision) {
        case ACTION_CHECK: hand.actionCode = 2; break;
        // The stud moves are called with 1 here and their results dropped, since the action code
        // they leave is what counts. Move calls them again with 0 to play. A call or bet can come
        // out as code 6, all in.
        case ACTION_BET: StudBet(1, 0); break;
        case ACTION_CALL: StudCall(1); break;
        case ACTION_RAISE: StudRaise(1, 0); break;
        default: hand.actionCode = 1; break;
    }
    // Set before any reaction starts, because the reaction is handed this script and the move must
    // follow whichever one runs.
    SetNextState(10);
    const PlayerSeat* seat = Current(table);
    TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat());
    if (!character || !seat) {
        AdvanceAfter(0);
        return;
    }
    const std::int32_t street = hand.street;
    const bool last = !PassTrash(table) && street == LastStreet(table);
    switch (hand.actionCode) {
        case 1:
            // A big pot outranks the last round, so a fold on the last street with a big pot gets
            // the big-pot reaction.
            if (BigPot(table, round.GetPot(), hand.playersDealt))
                character->ReactFoldBigPot(this);
            else if (last)
                character->ReactFoldLastRound(this);
            else
                character->ReactFold(this);
            return;
        case 2: character->ReactCheck(this); return;
        case 3:
            // As with raises, a low board is remarked on just in hi-lo games without wild cards,
            // and from the street where five stud counts one less.
            if (last)
                character->ReactCallLastRound(this);
            else if (table.GetHiLoMode() == 2 && !PassTrash(table) && table.GetWildRule() == 0 &&
                     street >= (FiveStud(table) ? 3 : 4) && UpAtMost(table, *seat, kCategoryHighCard, 8))
                character->ReactCallShowingLow(this);
            else
                character->ReactCall(this);
            return;
        case 4:
            if (last)
                character->ReactBetLastRound(this);
            else
                character->ReactBet(this);
            return;
        case 5:
            switch (RaiseComment(table, *seat, street)) {
                case 0: character->ReactRaiseShowingStrength(this); return;
                case 1: character->ReactRaiseShowingWeakness(this); return;
                case 2: character->ReactRaiseShowingLow(this); return;
                case 3: character->ReactRaiseLastRound(this); return;
                default: character->ReactRaise(this); return;
            }
        case 6: character->ReactAllIn(this); return;
        default: AdvanceAfter(0); return;
    }
}

// Plays the decision on the betting round, shows it at the table and keeps the result for state
// 11, which reads it after a pause.
void StudHandScript::Move(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(60, 0);
        return;
    }
    if (ShowsHands(table)) {
        seat->HideHandLabel();
        seat->HideActionBubble();
        table.HideTutorialHints();
    }
    const bool home = !Casino(table);
    std::int32_t result;
    switch (hand.decision) {
        case ACTION_CHECK:
            result = round.Check();
            seat->ShowActionBubble(kBubbleCheck, 0);
            break;
        case ACTION_BET:
            // Casino games pass 0, so a planned amount left in the record has no effect there.
            result = StudBet(0, home ? hand.plannedAmount : 0);
            table.PlayChipSound();
            break;
        case ACTION_CALL:
            result = StudCall(0);
            table.PlayChipSound();
            break;
        case ACTION_RAISE:
            result = StudRaise(0, home ? hand.plannedAmount : 0);
            table.PlayChipSound();
            break;
        default:
            // Anything that is not a check, bet, call or raise is a fold.
            seat->SetHandState(kHandFolded);
            seat->HideCards();
            seat->ShowActionBubble(kBubbleFold, 0);
            result = round.Fold();
            // Later decisions are given this count, so it must drop with every fold. FoldOnThree
            // does the same for folds outside normal betting.
            --hand.playersIn;
            break;
    }
    hand.moveResult = result;
    Go(11, 20);
}

// Turns a move's result into the next state. A result of 0 or more is the betting position that
// acts next; it is followed if a seat stands behind it, and otherwise the round ends.
void StudHandScript::ReadMoveResult(PokerTable& table) {
    const std::int32_t result = CurrentStudHand().moveResult;
    if (result == BettingRound::kOnePlayerLeft) {
        Go(54, 0);
    } else if (result == BettingRound::kNobodyToAct) {
        Go(12, 0);
    } else if (result >= 0 && table.GetSeat(table.SeatOfPosition(result))) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(4, 0);
    } else {
        Go(13, 0);
    }
}

void StudHandScript::ReturnUncalled(PokerTable& table) {
    ReturnUncalledBet(table);
    // Later rounds see this flag and skip their betting, while the cards still come.
    CurrentStudHand().noBetting = 1;
    Go(13, 4);
}

// Chooses what follows a betting round, whether it was played or skipped, and waits a second
// before going there.
void StudHandScript::EndRound(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    std::int32_t next = 14;
    if (PassTrash(table)) {
        // Pass the Trash passes cards after the round at 7, discards after the one at 8 and
        // declares after the fourth roll. After the first three rolls it just rolls again.
        next = hand.street == 7 ? 34 : hand.street == 8 ? 40 : hand.street == 4 ? 46 : 44;
    } else if (hand.street >= LastStreet(table)) {
        hand.showdown = 1;
        next = 51;
    }
    SetNextState(next);
    WaitSeconds(1);
}

void StudHandScript::StartStreet(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    // Lets the open-pair remark come up once more on the new street.
    hand.openPair = 0;
    HideStatusBubbles(table);
    ++hand.street;
    // Dealing steps to the next seat first, so starting on the button gives the first card to the
    // seat after it.
    table.SetCurrentSeat(table.GetDealerSeat());
    Go(15, 0);
}

// Deals one card to one seat per visit; AfterCard decides whether to come back for the next seat.
// The result of the deal selects the house rule to run in between.
void StudHandScript::DealStreetCard(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    // An earned extra card goes to the same seat, so the turn does not move on.
    if (!hand.extraCard) table.NextSeat();
    PlayerSeat* seat = Current(table);
    if (!seat || (seat->GetHandState() != kHandIn && seat->GetHandState() != kHandAllIn)) {
        // A seat without a hand still goes through AfterCard, because the test for the end of the
        // street is made there.
        Go(17, 0);
        return;
    }
    // Seventh street is dealt face down in stud, so no rule about showing cards is passed for it.
    const bool seventh = hand.street >= 7;
    const bool computerSeventh = seventh && seat->GetKind() == kSeatComputer;
    const std::int32_t check = seventh ? 0 : table.GetShowingRule();
    const std::int32_t toExtra = hand.extraCard;
    // Cleared before dealing, so that the extra card can itself earn another one through result 2.
    hand.extraCard = 0;
    const std::int32_t result =
        table.DealCards(seat, 1, computerSeventh ? 0 : 1, this, computerSeventh ? 1 : 0, check, toExtra);
    switch (result) {
        case 2:
            hand.extraCard = 1;
            // A computer's character remarks on the extra card first; a human is dealt it at once.
            SetNextState(seat->GetKind() == kSeatComputer ? 16 : 15);
            return;
        case 1:
            // The question of matching the pot comes up when betting is open and the seat is not
            // all in. Otherwise the card simply stands.
            SetNextState(!hand.noBetting && seat->GetHandState() == kHandIn ? 20 : 17);
            return;
        case 4: SetNextState(25); return;
        case kDeckOut: {
            MessageBoxA(MainWindowHandle(), kOutOfCardsText, "Out of Cards",
                        MB_OK | MB_ICONQUESTION | MB_TASKMODAL);
            // Goes directly to clearing the table, past the queen's cue and its pause.
            SetNextState(27);
            WaitSeconds(5);
            return;
        }
        default: SetNextState(17); return;
    }
}

void StudHandScript::ExtraCardCue(PokerTable& table) {
    // The extra-card flag is still set, so state 15 serves the same seat again.
    SetNextState(15);
    if (TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat()))
        character->ReactExtraCard(this);
    else
        AdvanceAfter(0);
}

// Finishes one seat's card. The button is served last, so reaching it ends the street and state 19
// picks the betting; otherwise the next card is dealt.
void StudHandScript::AfterCard(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    PlayerSeat* seat = Current(table);
    std::int32_t next = table.GetCurrentSeat() == table.GetDealerSeat() ? 19 : 15;
    if (seat && (seat->GetHandState() == kHandIn || seat->GetHandState() == kHandAllIn)) {
        if (seat->GetKind() == kSeatHuman && hand.street == 7) seat->ShowCardMarkers(seat->GetDownCards(), kHoleMarkers);
        // This is the street on which players have two cards up. The first pair shown on it gets a
        // remark, unless the game is hi-lo or Baseball.
        if (!hand.openPair && hand.street == (FiveStud(table) ? 3 : 4) && table.GetHiLoMode() == 0 &&
            !Baseball(table) && UpValue(table, *seat).GetCategory() == kCategoryPair)
            next = 18;
    }
    Go(next, 0);
}

void StudHandScript::OpenPairCue(PokerTable& table) {
    CurrentStudHand().openPair = 1;
    // Repeats the choice made in AfterCard, which was replaced by state 18.
    SetNextState(table.GetCurrentSeat() == table.GetDealerSeat() ? 19 : 15);
    const PlayerSeat* seat = Current(table);
    TableCharacter* character = nullptr;
    if (seat && seat->GetKind() == kSeatComputer) {
        if ((character = ComputerCharacter(table, table.GetCurrentSeat()))) {
            character->ReactOpenPair(this);
            return;
        }
    } else if (seat && seat->GetKind() == kSeatHuman) {
        // A pair in front of a human is remarked on by a live computer player drawn for it.
        if ((character = ComputerCharacter(table, DrawSeat(table, LiveComputer)))) {
            character->ReactOtherOpenPair(this);
            return;
        }
    }
    AdvanceAfter(0);
}

void StudHandScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    PokerTable* table = CurrentTable();
    // Go(60, 0) is how steps end the hand, and it arrives here. So does a script that has lost its
    // table.
    if (!table || state >= 60) {
        End(table);
        return;
    }
    switch (state) {
        case 0: NoteDeal(*table); return;
        case 1: ShowHumanCards(*table); return;
        case 2: BringIn(*table); return;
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
        case 14: StartStreet(*table); return;
        case 15: DealStreetCard(*table); return;
        case 16: ExtraCardCue(*table); return;
        case 17: AfterCard(*table); return;
        case 18: OpenPairCue(*table); return;
        // The first street of a casino game starts with the forced bet; every other round is
        // opened by OpenRound.
        case 19: Go(Casino(*table) && CurrentStudHand().street == FirstStreet(*table) ? 2 : 3, 0); return;
        case 20: AskMatchPot(*table); return;
        case 21: ReadMatchPotPanel(*table); return;
        case 22: FoldOnThree(*table); return;
        case 23: MatchOnThree(*table); return;
        // Both ways of settling a Baseball three meet here and resume after the card as if nothing
        // had interrupted the deal.
        case 24: Go(17, 30); return;
        case 25: QueenCue(*table); return;
        case 26:
            SetNextState(27);
            WaitSeconds(3);
            return;
        case 27: ClearForRedeal(*table); return;
        case 28: RedealShuffle(*table); return;
        case 29: {
            // RedealShuffle has already moved the current seat to the player who antes first.
            const PlayerSeat* seat = Current(*table);
            table->GetBettingRound().StartAnteRound(table->GetAnte(),
                                                    static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : 0));
            Go(30, 0);
            return;
        }
        case 30: RedealAnte(*table); return;
        case 31: ReadRedealAnte(*table); return;
        case 32: RedealCard(*table); return;
        // The redealt hand starts over from the first state, which sets the street back to its
        // opening value.
        case 33: Go(0, 0); return;
        case 34: PassTargets(*table); return;
        case 35: AskPass(*table); return;
        case 36: ReadPassPanel(*table); return;
        case 37: NextPasser(*table); return;
        case 38: PassCards(*table); return;
        case 39: AfterPassing(*table); return;
        case 40:
            // Discards are asked from the seat after the button round to the button, where
            // NextDiscarder stops.
            CurrentStudHand().seatCounter = (table->GetDealerSeat() + 1) % PokerTable::kSeats;
            Go(41, 0);
            return;
        case 41: AskDiscards(*table); return;
        case 42: ReadPickerPanel(*table); return;
        case 43: NextDiscarder(*table); return;
        case 44: BeginRoll(*table); return;
        case 45: RollCard(*table); return;
        case 46:
            CurrentStudHand().seatCounter = 0;
            Go(47, 0);
            return;
        case 47: AskDeclaration(*table); return;
        case 48: ReadDeclarePanel(*table); return;
        case 49:
            // Counts through the human declarations; the counter then restarts for the computers
            // in state 50.
            if (++CurrentStudHand().seatCounter >= PokerTable::kSeats) {
                CurrentStudHand().seatCounter = 0;
                Go(50, 0);
            } else {
                Go(47, 0);
            }
            return;
        case 50: ComputersDeclare(*table); return;
        case 51: NextPotLevel(*table); return;
        case 52: ShowOneHand(*table); return;
        case 53: AwardLevel(*table); return;
        case 54: Uncontested(*table); return;
        case 55: ResultComment(*table); return;
        case 56: TournamentWinnerComment(*table); return;
        case 57: ClosingPause(); return;
        case 58: Go(60, 0); return;
        case 59: TournamentResult(*table); return;
        default: End(table); return;
    }
}
