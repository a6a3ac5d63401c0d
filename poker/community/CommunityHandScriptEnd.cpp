// The hand script's second half: the Criss Cross declarations, the showdown pot level by pot
// level, the awards, the comments on the result, the tournament end and the end of the hand.
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/settings/Random.h"
#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityScripts.h"
#include "poker/community/CommunityShowdown.h"
#include "poker/community/CommunityTable.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/TableMenu.h"
#include "poker/table/HandScriptEnd.h"
#include "poker/table/TableScreensService.h"

using namespace community;

namespace {

constexpr std::int32_t kPanelOk = 32700;

// Gives 0 when the current game manager is not a PokerGameManager, a null one included, so
// ClosingPause then falls back to its shortest wait.
std::int32_t CardSpeed() {
    const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
    return manager ? manager->GetCardSpeed() : 0;
}

// Seats run from 0 to 7 and wrap: after seat 7 comes seat 0. Both declaration passes rely on this
// to go once round the table.
std::int32_t NextSeatNumber(std::int32_t s) { return s >= 7 ? 0 : s + 1; }

// A seat takes part in the declarations while it is neither sitting out nor folded. The callers
// test for a null seat and for its kind first.
bool Declares(const PlayerSeat& seat) {
    return seat.GetHandState() != kHandSittingOut && seat.GetHandState() != kHandFolded;
}

bool CategoryAtLeast(const PlayerSeat& seat, HandCategory category) {
    HandValue v;
    return seat.GetHandCards().EvaluateHand(v, true, true, true, true, false, false, false).GetCategory().IsAtLeast(
        category);
}

}  // namespace

// Criss Cross declarations: the human's pass, then the computers'.
void CommunityHandScript::Declarations(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    TableScreensService* screens = TableScreens();
    const std::int32_t dealer = table.GetDealerSeat();
    // States 16 to 19 are the human pass and 20 to 22 the computer pass. In each pass the first
    // state of the loop (17 or 20) looks at one seat, and the last (19 or 22) moves to the next
    // seat or ends the pass. State 22 has no case of its own and runs through default.
    switch (GetState()) {
        case 16:
            // The pass starts behind the dealer and ends once the dealer's own seat is done. With
            // the dealer in seat 5 the order is 6, 7, 0, 1, 2, 3, 4, 5.
            hand.declaringSeat = NextSeatNumber(dealer);
            Go(17, 0);
            return;
        case 17: {
            PlayerSeat* seat = table.GetSeat(hand.declaringSeat);
            if (!seat || seat->GetKind() != kSeatHuman || !Declares(*seat)) {
                Go(19, 0);
                return;
            }
            const CrissCrossLines lines = EvaluateCrissCrossLines(table, *seat);
            std::int16_t suggestion = 0;
            // In tutorial mode the human gets the choice the computer logic would make.
            // ChooseCrissCrossDeclaration takes no seat, so the declaring seat is made current for
            // the call and the former one is put back.
            if (table.GetTutorialMode()) {
                const std::int32_t saved = table.GetCurrentSeat();
                table.SetCurrentSeat(hand.declaringSeat);
                std::int32_t declaration = 1, line = 0;
                ChooseCrissCrossDeclaration(declaration, line);
                table.SetCurrentSeat(saved);
                // Packs declaration and line into one number for the panel: 1 high, 2 low, 4 both
                // on the column, 5 both on the row. Outside tutorial mode it stays 0.
                suggestion = static_cast<std::int16_t>(declaration == 3 ? (line == 0 ? 4 : 5) : declaration);
            }
            const bool showHands = table.GetTutorialMode() || table.GetShowHandsMode();
            if (showHands) seat->HideStatusBubble();
            // The column has to be strictly better to be picked here; on equal values the row's
            // hand is passed on. The low hand below follows the same rule.
            const HandValue bestHigh = lines.columnHigh.IsGreater(lines.rowHigh) ? lines.columnHigh : lines.rowHigh;
            const HandValue bestLow = lines.columnLow.IsLess(lines.rowLow) ? lines.columnLow : lines.rowLow;
            if (screens && screens->OpenDeclarePanel(suggestion, static_cast<std::int16_t>(lines.Mode()), showHands ? 1 : 0,
                                                     hand.declaringSeat, bestHigh, bestLow, lines.columnHigh,
                                                     lines.columnLow, lines.rowHigh, lines.rowLow)) {
                Go(18, 0);
            } else {
                // Without the panel the human declares high.
                hand.declaration[hand.declaringSeat] = 1;
                hand.bothLine[hand.declaringSeat] = 0;
                Go(19, 0);
            }
            return;
        }
        case 18: {
            const std::int32_t result = screens ? screens->PanelResult(TablePanel::Declare) : -1;
            // Any result other than the confirmation or -1 means the panel is still open, so state
            // 18 runs again. A missing screens service was turned into -1 above and ends the wait.
            if (result != kPanelOk && result != -1) {
                Go(18, 0);
                return;
            }
            // Without a confirmation the choice is 1, high. The screens pointer is used here and
            // for the line below only after kPanelOk, which cannot come from a null service.
            const std::int32_t choice = result == kPanelOk ? screens->DeclareChoice() : 1;
            const std::int32_t s = hand.declaringSeat;
            hand.declaration[s] = choice >= 1 && choice <= 3 ? choice : 1;
            hand.bothLine[s] = choice == 3 && screens->DeclareLine() == 2 ? 1 : 0;
            Go(19, 0);
            return;
        }
        case 19:
            if (hand.declaringSeat != dealer) {
                hand.declaringSeat = NextSeatNumber(hand.declaringSeat);
                Go(17, 0);
            } else {
                // The dealer has had his turn, so the seat goes back to the one behind him and the
                // computers are asked in the same order.
                hand.declaringSeat = NextSeatNumber(dealer);
                Go(20, 0);
            }
            return;
        case 20: {
            PlayerSeat* seat = table.GetSeat(hand.declaringSeat);
            if (!seat || seat->GetKind() != kSeatComputer || !Declares(*seat)) {
                Go(22, 0);
                return;
            }
            table.SetCurrentSeat(hand.declaringSeat);
            std::int32_t declaration = 1, line = 0;
            ChooseCrissCrossDeclaration(declaration, line);
            // A declaration outside 1 to 3 is stored as high, so the record holds a valid choice
            // for this seat.
            hand.declaration[hand.declaringSeat] = declaration >= 1 && declaration <= 3 ? declaration : 1;
            hand.bothLine[hand.declaringSeat] = line == 1 ? 1 : 0;
            Go(21, 0);
            return;
        }
        case 21: {
            // The following state is set before the reaction starts, because the reactions get
            // just the script and no state number. Without a character the script advances at
            // once.
            SetNextState(22);
            TableCharacter* character = ComputerCharacter(table, hand.declaringSeat);
            const std::int32_t declaration = hand.declaration[hand.declaringSeat];
            if (!character)
                AdvanceAfter(0);
            else if (declaration == 1)
                character->ReactDeclareHigh(this);
            else if (declaration == 2)
                character->ReactDeclareLow(this);
            else
                character->ReactDeclareBoth(this);
            return;
        }
        default:
            if (hand.declaringSeat != dealer) {
                hand.declaringSeat = NextSeatNumber(hand.declaringSeat);
                Go(20, 0);
            } else {
                Go(23, 0);
            }
            return;
    }
}

void CommunityHandScript::NextPotLevel(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
    // A further pot level leads to state 24, where hands are shown. When none is left, state 27
    // follows with the comment on the result.
    Go(table.GetBettingRound().BeginPotLevel() ? 24 : 27, 0);
}

void CommunityHandScript::ShowOneHand(PokerTable& table) {
    const CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    // One hand is shown per run: the method returns to state 24 until NextToShow gives a negative
    // position, then goes on to 25 after a short pause. Positions belong to the betting round and
    // must be turned into seats before use.
    const std::int16_t position = round.NextToShow();
    if (position < 0) {
        Go(25, 10);
        return;
    }
    const std::int32_t s = table.SeatOfPosition(position);
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat) {
        Go(24, 0);
        return;
    }
    seat->SortAndLayOutHand();
    // Starting hands are classified in Hold'em alone; the other variants report class 0 to the
    // observers.
    const std::int32_t startClass =
        table.GetVariant() == kHoldem ? ComputerPlayers().ClassifyHoldemStart(seat->GetHandCards()) : 0;
    // Every occupied seat notes the shown hand, including the seat showing it and those that have
    // folded.
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        if (observer && observer->GetKind() != kSeatEmpty) observer->NoteShowdown(s, hand.playersDealt, startClass);
    }
    ShowAndRecordHand(table, *seat, position, hand.boardCount);
    Go(24, 30);
}

void CommunityHandScript::AwardLevel(PokerTable& table) {
    AwardCommunityPotLevel(table);
    // Cleared after the first level is paid, and it stays 0 through further levels. State 23 then
    // looks for the next one.
    CurrentCommunityHand().showdown = 0;
    Go(23, 30);
}

void CommunityHandScript::Uncontested(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    const std::int16_t position = round.FirstPlayerIn();
    const std::int32_t s = table.SeatOfPosition(position);
    const std::int32_t pot = round.GetPot();
    if (PlayerSeat* seat = table.GetSeat(s)) {
        seat->ShowWinMarker();
        for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
            PlayerSeat* observer = table.GetSeat(o);
            if (observer && observer->GetKind() != kSeatEmpty) observer->NoteUncontested(s, hand.playersDealt);
        }
        // The pot is counted in bet units and the cash in money: a pot of 12 with a unit of 5 adds
        // 60.
        seat->AddCash(pot * Unit(table));
        seat->UpdateCashText();
    }
    hand.actionCode = UncontestedResultCode(table, pot, hand.playersDealt);
    hand.winnerPosition = position;
    hand.reactingSeat = s;
    // Goes straight to the comment, past the pot levels and the showing of hands, since the whole
    // pot has been paid here.
    Go(27, 45);
}

void CommunityHandScript::EndComment(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    if (table.IsTournament()) {
        // A negative winner means the tournament goes on. Otherwise place and cash are kept in
        // members for TournamentResult, and the usual comment on the hand is dropped in favour of
        // state 28.
        tournamentWinner_ = table.CheckTournamentEnd(tournamentPlace_, tournamentCash_);
        if (tournamentWinner_ >= 0) {
            table.SaveHumanCash();
            Go(28, 0);
            return;
        }
    }
    const std::int32_t s = hand.reactingSeat;
    const PlayerSeat* seat = table.GetSeat(s);
    std::int32_t code = hand.actionCode;
    if (table.IsTournament() && seat && seat->GetKind() == kSeatComputer && (code == 7 || (code >= 9 && code <= 16))) {
        std::int32_t place = 0, behind = 0;
        table.GetStanding(s, place, behind);
        // A winning computer in first place swaps its usual comment for code 8 half of the time.
        // The random number is drawn last, so it is used up only when the other conditions hold.
        if (place == 1 && behind < 0 && Random(2) == 0) code = 8;
    }
    hand.actionCode = code;
    SetNextState(29);
    if (code == 0 || !seat) {
        AdvanceAfter(1);
        return;
    }
    if (seat->GetKind() == kSeatHuman) {
        CommentOnHumanWin(table, *this, code);
        return;
    }
    TableCharacter* character = ComputerCharacter(table, s);
    if (!character) {
        AdvanceAfter(1);
        return;
    }
    // Affects codes 7, 9 and 10 alone: with a full house or better, the strong-hand reaction
    // replaces the usual one half of the time.
    const bool strong =
        table.GetVariant() != kCincinnati && CategoryAtLeast(*seat, kCategoryFullHouse) && Random(2) == 0;
    switch (code) {
        case 8: character->ReactWinWhileLeading(this); break;
        case 7:
            if (strong)
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinShowdown(this);
            break;
        case 10:
            if (strong)
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinBigPot(this);
            break;
        case 9:
            if (strong)
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinSmallPot(this);
            break;
        case 11: character->ReactWinUncontested(this); break;
        case 12: character->ReactSplitPot(this); break;
        case 15: character->ReactSplitHighLow(this); break;
        case 16: character->ReactSplitHighLowAlt(this); break;
        case 13: character->ReactScoopHighLow(this); break;
        case 14: character->ReactScoopHighLowAlt(this); break;
        default: AdvanceAfter(1); break;
    }
}

void CommunityHandScript::TournamentWinnerComment(PokerTable& table) {
    SetNextState(31);
    const PlayerSeat* winner = table.GetSeat(tournamentWinner_);
    if (winner && winner->GetKind() == kSeatHuman) {
        // Drawn among the computer seats only: without one nobody comments.
        const std::int32_t computers = CountSeats(table, IsComputer);
        TableCharacter* character =
            computers > 0 ? ComputerCharacter(table, NthSeat(table, Random(computers), IsComputer)) : nullptr;
        if (!character)
            AdvanceAfter(0);
        else if (Random(2) == 0)
            character->ReactPlayerWinsTournamentAlt(this);
        else
            character->ReactPlayerWinsTournament(this);
        return;
    }
    // A winning computer comments on its own victory, with the alternative reaction in one case
    // out of three.
    TableCharacter* character = ComputerCharacter(table, tournamentWinner_);
    if (!character)
        AdvanceAfter(0);
    else if (Random(3) == 0)
        character->ReactWinTournamentAlt(this);
    else
        character->ReactWinTournament(this);
}

void CommunityHandScript::ClosingPause() {
    const std::int32_t speed = CardSpeed();
    SetNextState(30);
    // Speeds 0, 1 and 2 wait 1, 2 and 3 seconds; a value outside that range waits 4.
    WaitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void CommunityHandScript::TournamentResult(PokerTable& table) {
    SetNextState(32);
    ShowTournamentResult(table, tournamentWinner_, tournamentPlace_, tournamentCash_, this);
}

void CommunityHandScript::End(PokerTable* table) {
    EndHandScript(table, this);
}

namespace {
Script* MakeCommunityDeal(Script* caller) { return new CommunityDealScript(caller); }
Script* MakeCommunityHand(Script* caller) { return new CommunityHandScript(caller); }
}  // namespace

// Enters both factories under family 2. No script is created here; that happens when a stored
// function is called with its caller.
void RegisterCommunityFamily() { SetFamilyScripts(2, MakeCommunityDeal, MakeCommunityHand); }
