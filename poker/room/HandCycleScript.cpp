/*
 * Drives the card-table room from one hand to the next as a numbered state machine. EnterState
 * hands each state to a helper, which either calls AdvanceAfter(0) to move on or returns and
 * leaves the script asleep until a screen, a child script or the network game wakes it. States 0
 * and 1 prepare the player and the table, and state 2 is the pause between hands. Local play then
 * goes 2, 5, 6 and back to 2; network play goes through 3 and repeats 4 until every seat is
 * accounted for. Helpers set the next state before starting anything that may wake the script.
 */
#include "poker/room/HandCycleScript.h"

#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/PlayerRosterService.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/ScreenObject.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "platform/win32.h"
#include "poker/room/TableRoom.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/GameTypes.h"
#include "poker/table/NetworkGame.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

// Null both when there is no game manager and when it is of another type, so callers test the
// result.
PokerGameManager* Manager() { return dynamic_cast<PokerGameManager*>(g_gameManager); }

PlayerRosterService* Roster() {
    PokerGameManager* manager = Manager();
    return manager ? manager->GetRoster() : nullptr;
}

// -1 stands for no player; BetweenHands tests for >= 0 before it asks the roster anything.
std::int16_t Player() {
    PokerGameManager* manager = Manager();
    return manager ? manager->GetCurrentPlayer() : -1;
}

// MessageBoxA returns only when the box is closed, so the state change after a call waits for the
// user. Without a main window the box simply has no owner.
void Box(const char* text, const char* caption) {
    MessageBoxA(g_application && g_application->Window() ? g_application->Window()->Handle() : nullptr, text, caption,
                MB_OK | MB_ICONINFORMATION);
}

// Every seat still in the hand shows its cash anew.
void RefreshCash(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s); seat && seat->GetKind() != kSeatEmpty) seat->UpdateCashText();
}

// Seats whose network player left become empty.
void EmptyLeftSeats(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat || !seat->GetLeftFlag()) continue;
        // Cleared at once, so that one departure is handled once even though WaitForAnswers calls
        // this on every pass.
        seat->SetLeftFlag(0);
        seat->SetKind(kSeatEmpty);
        seat->SetCharacterId(-1);
        seat->Hide();
    }
}

bool InNetworkGame() {
    TableRoom* room = CurrentTableRoom();
    return room && room->IsNetworkGame();
}

}  // namespace

void CueHandCycle() {
    TableRoom* room = CurrentTableRoom();
    // Only wakes the script; where it goes was fixed by the state it last asked for, which is 3
    // while BetweenHands waits for the network game.
    if (Script* cycle = room ? room->GetScript() : nullptr) cycle->AdvanceAfter(0);
}

HandCycleScript::~HandCycleScript() { RemoveWaitingLabel(); }

void HandCycleScript::ShowWaitingLabel() {
    // waitingLabel_ can hold one label, so an earlier one has to go before its pointer is
    // overwritten.
    RemoveWaitingLabel();
    auto* label = new TextLabel;
    if (!label) return;
    label->SetFont(5);
    label->SetWidth(230);
    label->SetHeight(25);
    label->SetBackColor(83);
    label->SetAlignment(kAlignCentre | kAlignMiddle);
    label->MoveTo(215, 215);
    label->SetPriority(999);
    label->Init();
    label->SetText("Waiting for next hand to start...");
    label->Show();
    waitingLabel_ = label;
    // The room panel may delete it first (a room switch).
    label->SetOwnerSlot(&waitingLabel_);
}

void HandCycleScript::RemoveWaitingLabel() {
    ScreenObject* label = waitingLabel_;
    waitingLabel_ = nullptr;
    if (!label) return;
    // The label is detached from the member before it is deleted, since from here on this method
    // alone ends its life.
    label->SetOwnerSlot(nullptr);
    // Hidden first, so that the table is drawn again where it stood.
    label->Hide();
    delete label;
}

void HandCycleScript::FormatHallAmount(char* out, std::size_t size, std::int32_t hall, std::int64_t cashCents,
                                       std::int64_t bankCents, std::int32_t loans) {
    // The cents are dropped before the loans are taken off. Cash of 250000 cents, 50000 cents in
    // the bank and 1 loan give 3000 - 2 x 10000 = -17000, shown as "-$17,000", or as "$17,000"
    // when hall is 2. The cast keeps the loan product in 64 bits.
    const std::int64_t amount = (cashCents + bankCents) / 100 - (static_cast<std::int64_t>(loans) + 1) * 10000;
    const char* sign = amount < 0 && hall != 2 ? "-" : "";
    const long long a = std::llabs(amount);
    // Groups after the first are padded to three digits: 1002003 becomes "$1,002,003" and 1000
    // becomes "$1,000", while 999 has no comma.
    if (a >= 1000000)
        std::snprintf(out, size, "%s$%lld,%.3lld,%.3lld", sign, a / 1000000, a / 1000 % 1000, a % 1000);
    else if (a >= 1000)
        std::snprintf(out, size, "%s$%lld,%.3lld", sign, a / 1000, a % 1000);
    else
        std::snprintf(out, size, "%s$%lld", sign, a);
}

void HandCycleScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    TableRoom* room = CurrentTableRoom();
    switch (state) {
    case 0:
        ChoosePlayerOrShowHall();
        break;
    case 1:
        // The table has to exist before state 2, because BetweenHands returns without advancing
        // when there is none.
        if (room) room->SetUp();
        if (InNetworkGame()) StartNetworkGame();
        AdvanceAfter(0);
        break;
    case 2:
        BetweenHands();
        break;
    case 3:
        EndHandStart();
        AdvanceAfter(0);
        break;
    case 4:
        WaitForAnswers();
        break;
    case 5:
        StartHandScript();
        break;
    case 6:
        // The end of a hand arrives here and is sent back to state 2 for the next one.
        SetNextState(2);
        AdvanceAfter(0);
        break;
    case 7:
        // Reached after BetweenHands has shown one of the hall boxes.
        if (g_gameManager) g_gameManager->RequestRoom(kRoomCardTable);
        break;
    default:
        break;
    }
}

// Each path either opens a screen that was given this script, and then sleeps, or advances by
// itself. A missing player is dealt with before a pending hall result.
void HandCycleScript::ChoosePlayerOrShowHall() {
    if (g_win32s) {
        EnableMenuCommand(40069, false);
        EnableMenuCommand(40011, false);
    }
    TableRoom* room = CurrentTableRoom();
    const bool network = room && room->IsNetworkGame();
    TableScreensService* screens = TableScreens();
    if (g_noPlayerChosen) {
        // The roster screen wakes this script once a player is confirmed.
        if (network || !screens || !screens->OpenRosterScreen(this, 1, 0)) AdvanceAfter(0);
        return;
    }
    if (g_hallResult != 0) {
        const std::int32_t hall = g_hallResult;
        const std::int16_t player = Player();
        PlayerRosterService* roster = Roster();
        char amount[48];
        FormatHallAmount(amount, sizeof amount, hall, roster ? roster->GetCash(player) : 0,
                         screens ? screens->PlayerBank(player) : 0, screens ? screens->PlayerLoanCount(player) : 0);
        char name[16];
        // Names longer than 15 characters are cut to fit the buffer.
        std::snprintf(name, sizeof name, "%s", Manager() && Manager()->GetPlayerName() ? Manager()->GetPlayerName() : "");
        // Amount and name were captured above, so resetting the player cannot change what the
        // result screen shows.
        if (screens && screens->RecordHallEntry(player, hall) < 0) screens->ResetPlayer(player);
        // Cleared before the screen opens, so that the same result is not shown again the next
        // time state 0 runs; the local copy still serves the call below.
        g_hallResult = 0;
        if (!screens || !screens->OpenHallResult(hall, name, amount, this)) AdvanceAfter(0);
        return;
    }
    AdvanceAfter(0);
}

void HandCycleScript::BetweenHands() {
    // Arms WaitForAnswers to ask the seats for their ante once in the coming hand.
    firstPass_ = 1;
    PokerTable* table = CurrentTable();
    TableRoom* room = CurrentTableRoom();
    TableScreensService* screens = TableScreens();
    if (!table) return;
    RefreshCash(*table);
    if (room && room->IsNetworkGame()) {
        NetworkGame* game = CurrentNetworkGame();
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
            ScreenObject* button = table->GetSeatButton(s);
            if (!button) continue;
            if (game && game->IsSlotPresent(s)) {
                button->Show();
            } else {
                button->Hide();
            }
        }
        table->SetGameType(kGameNetworkDraw);
        EmptyLeftSeats(*table);
        // The game cues state 3 once every player is ready; without one nobody is waited for.
        SetNextState(3);
        // State 3 is already set here, so a cue that came from inside BeginHand would still lead
        // to the right place.
        if (game) {
            game->BeginHand();
        } else {
            AdvanceAfter(0);
        }
        ShowWaitingLabel();
        return;
    }
    // A tournament skips the seat buttons, the hall check and the notice about missing cash.
    const bool tournament = table->IsTournament() != 0;
    if (!tournament) {
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
            if (ScreenObject* button = table->GetSeatButton(s)) button->Show();
        PlayerRosterService* roster = Roster();
        // Stays 0, meaning no hall, when there is no roster or no current player.
        const std::int32_t hall = roster && Player() >= 0 ? roster->CheckHallStatus(Player()) : 0;
        if (hall == 2 || hall == 1) {
            if (hall == 2) {
                Box("You have lost it all!", "Hall of Shame");
            } else {
                Box("You have broken the bank!", "Hall of Fame");
            }
            SetNextState(7);
            AdvanceAfter(0);
            return;
        }
        // Cash is counted in cents, so the notice appears below one dollar: at 99 but not at 100.
        if (roster && Player() >= 0 && roster->GetCash(Player()) < 100 && screens) {
            for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
                PlayerSeat* seat = table->GetSeat(s);
                if (!seat || seat->GetKind() != kSeatHuman) continue;
                screens->ShowNoCashNotice();
                // One notice is enough, so the search ends at the first human seat.
                break;
            }
        }
    }
    if (screens && table->GetDealPanel()) screens->OpenDealPanel(table->GetDealPanel());
    // The Deal button's deal script runs as the child and wakes this script when it ends.
    SetNextState(5);
}

// A game that was already running takes precedence over the master's role: this machine then shows
// the label and sends nothing.
void HandCycleScript::StartNetworkGame() {
    NetworkGame* game = CurrentNetworkGame();
    if (!game) return;
    if (game->WasGameRunning() == 1) {
        ShowWaitingLabel();
    } else if (game->IsGameMaster()) {
        game->SendDeckSeedAndDealer();
    }
}

// Old answers are wiped before state 4 starts counting, or the last hand's flags would pass for
// new ones.
void HandCycleScript::EndHandStart() {
    RemoveWaitingLabel();
    if (PokerTable* table = CurrentTable()) {
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
            if (PlayerSeat* seat = table->GetSeat(s)) seat->SetAnsweredFlag(0);
    }
    if (NetworkGame* game = CurrentNetworkGame()) game->ClearPendingAnswerState();
}

void HandCycleScript::WaitForAnswers() {
    PokerTable* table = CurrentTable();
    if (!table) return;
    EmptyLeftSeats(*table);
    // State 4 is entered again and again while answers are missing; the flag keeps the ante
    // request to the first pass.
    if (firstPass_) {
        firstPass_ = 0;
        for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
            if (PlayerSeat* seat = table->GetSeat(s)) seat->AnteOrSitOut(this);
    }
    std::int32_t sittingOut = 0;
    std::int32_t ready = 0;
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table->GetSeat(s);
        if (!seat || seat->GetKind() == kSeatEmpty) {
            ++sittingOut;
        } else if (seat->GetCash() < table->GetBetUnit()) {
            // The cash test comes before the answer test, so a seat that cannot pay the bet unit
            // counts as out even if it has answered.
            seat->SetHandState(kHandSittingOut);
            ++sittingOut;
        } else if (seat->GetAnsweredFlag()) {
            ++ready;
        }
    }
    // The counts start from zero on each pass. With three seats out, ready must reach kSeats - 3;
    // a player who leaves raises sittingOut, so the wait can still end.
    if (ready < PokerTable::kSeats - sittingOut) {
        // A remote answer wakes nobody, so the count is taken again every pass.
        SetNextState(4);
        AdvanceAfter(0);
        return;
    }
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table->GetSeat(s)) seat->SetAnsweredFlag(0);
    // What the deal panel's Deal button does in network play; the panel itself was never opened,
    // so a click on its button would be refused.
    if (table->ChooseDealersGame()) table->StartDeal();
}

void HandCycleScript::StartHandScript() {
    // Set before the hand script starts, so that its end wakes this script into state 6.
    SetNextState(6);
    PokerTable* table = CurrentTable();
    if (table) RefreshCash(*table);
    FamilyScriptMaker maker = table ? FamilyHandScript(table->GetFamily()) : nullptr;
    Script* hand = maker ? maker(this) : nullptr;
    if (hand) {
        // No AdvanceAfter here: the script sleeps while its child plays the hand.
        SetChild(hand);
        return;
    }
    // Without a hand script nothing would end the hand.
    if (table) table->SetHandOver();
    AdvanceAfter(0);
}
