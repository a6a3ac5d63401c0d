/*
 * Turns one menu identifier into one action, in three stages: OnMenuCommand looks it up as a game
 * choice, then tests the identifier ranges, then falls into a switch for the single commands.
 * Table work goes through CurrentTableLink, which may give null, so a missing table has to be
 * tolerated on each path. Commands that would disturb play first pass Allowed, and some then ask
 * through Confirm. Where a command leaves the table for another room, cash and snapshot are stored
 * before RequestRoom is called.
 */
#include "screens/menu/MenuCommands.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/NetworkSession.h"
#include "poker/room/PokerRoom.h"
#include "screens/atm/RoomAtm.h"
#include "screens/debug/PokerificDialog.h"
#include "screens/menu/TableLink.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "screens/roster/PlayerRosterScreen.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/table/ControlsDialog.h"

namespace {

// Pairs each game command with its game type. The commands follow no order that would allow
// arithmetic, so GameTypeOfCommand searches the list. Type 22 has no entry. A command added here
// must also be covered by UncheckGameMenuItems, or its check mark stays when another game is
// chosen.
const struct {
    std::int32_t command, type;
} kGameCommands[] = {{40004, 0},  {40007, 1},  {40008, 2},  {40006, 3},  {40009, 4},  {40003, 5},  {44157, 6},  {44080, 7},
                     {44081, 8},  {44082, 9},  {44083, 10}, {44084, 11}, {44085, 12}, {44163, 13}, {44164, 14}, {44079, 15},
                     {44165, 16}, {44166, 17}, {44167, 18}, {44168, 19}, {44169, 20}, {44170, 21}, {44172, 23}};

constexpr const char* kSwitchTablesTournament = "You are not allowed to switch poker tables during a tournament.";
constexpr const char* kSwitchTablesHand = "You need to wait for the hand to end before switching poker tables.";

// Shows the wait cursor for the length of the enclosing scope. The destructor puts the earlier
// cursor back, so early returns after the declaration need no cleanup of their own.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

void Refuse(HWND window, const char* text, const char* caption) {
    MessageBoxA(window, text, caption, MB_OK | MB_ICONINFORMATION);
}

// True only for OK; Cancel, Escape and a failed message box all count as no. Cancel is the default
// button unless okDefault is set, so a hasty Enter leaves things as they are.
bool Confirm(HWND window, const char* text, const char* caption, bool okDefault = false) {
    return MessageBoxA(window, text, caption, MB_OKCANCEL | MB_ICONQUESTION | (okDefault ? 0 : MB_DEFBUTTON2)) == IDOK;
}

// The tournament refusal first, then the hand's; null skips a test. Without a table nothing runs.
bool Allowed(HWND window, const char* duringTournament, const char* duringHand, const char* caption) {
    TableLink* table = CurrentTableLink();
    if (!table) return true;
    if (duringTournament && table->IsTournament()) {
        Refuse(window, duringTournament, caption);
        return false;
    }
    if (duringHand && !table->IsHandOver()) {
        Refuse(window, duringHand, caption);
        return false;
    }
    return true;
}

void Help(HWND window, UINT command, std::uintptr_t data) { WinHelpA(window, g_helpFilePath, command, data); }

// MF_BYCOMMAND finds the item by its identifier at any depth of the menu, so callers need not know
// which submenu holds it. A window without a menu is left alone.
void Check(HWND window, std::int32_t id, bool checked) {
    if (HMENU menu = GetMenu(window)) CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The flag means disabled: true greys the item, false makes it available again.
void Grey(HWND window, std::int32_t id, bool grey) {
    if (HMENU menu = GetMenu(window)) EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (grey ? MF_GRAYED : MF_ENABLED));
}

void RequestRoom(std::int32_t room) {
    if (g_gameManager) g_gameManager->RequestRoom(room);
}

std::int32_t CurrentRoomNumber() { return g_gameManager ? g_gameManager->GetRoomNumber() : -1; }

void SaveHumanCash() {
    if (TableLink* table = CurrentTableLink()) table->SaveHumanCash();
}

// Null without a table. The snapshot belongs to the caller, and the commands here hand it straight
// to the game manager.
EngineObject* BuildSavedTable() {
    TableLink* table = CurrentTableLink();
    return table ? table->BuildSavedTable() : nullptr;
}

// The screen is created on first use and kept in the room's statistics slot; later calls find it
// there and only open another view. It is hidden before Build so that it does not appear half
// built, and shown once the view is open.
void ShowStatistics(std::int32_t view) {
    PokerRoom* room = CurrentPokerRoom();
    if (!room) return;
    auto* screen = static_cast<StatisticsScreen*>(room->GetSlot(PokerRoom::kStatisticsSlot));
    if (!screen) {
        screen = new StatisticsScreen;
        if (!screen) return;
        screen->Hide();
        screen->Build();
        room->SetSlot(PokerRoom::kStatisticsSlot, screen);
    }
    screen->Open(view);
    screen->Show();
}

// The current pointer is cleared before the delete, so code that runs during destruction cannot
// reach the dying session through it. Without a session this does nothing harmful, since deleting
// null is allowed.
void DropNetworkSession() {
    NetworkSession* session = CurrentNetworkSession();
    SetCurrentNetworkSession(nullptr);
    delete session;
}

// "<folder>Velkin <own path> -relogin"; the client restarts this program with that command.
void StartClient() {
    char path[MAX_PATH] = {};
    // Zero means failure and a length equal to the buffer size means a truncated path; both leave
    // slash null, and nothing is started.
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    const char* slash = length > 0 && length < sizeof path ? std::strrchr(path, '\\') : nullptr;
    if (!slash) return;
    char line[3 * MAX_PATH];
    // The precision slash - path + 1 keeps the folder with its backslash: for C:\Games\Poker.exe
    // the line is "C:\Games\Velkin C:\Games\Poker.exe -relogin". Both paths are shorter than
    // MAX_PATH, so three times that size leaves room for the fixed words.
    std::snprintf(line, sizeof line, "%.*sVelkin %s -relogin", static_cast<int>(slash - path + 1), path, path);
    // The client needs the sound device.
    if (g_application) g_application->DeleteMixer();
    // WinExec reports success with a value above 31.
    if (WinExec(line, SW_SHOWDEFAULT) < 32)
        MessageBoxA(nullptr, "Unable to start the Kelvo Rallon application.", "Error", MB_OK | MB_TASKMODAL);
    if (g_gameManager) g_gameManager->ConfirmQuit(true);
}

// Needs a finished hand and a seated human with at least 1000 dollars. With less, the player is
// told where money could come from: first the bank, then a loan, else nowhere.
void StartTournament(HWND window) {
    const char* caption = "Tournament Start";
    if (!Allowed(window, nullptr, "You need to wait for the hand to end before starting a tournament.", caption)) return;
    TableLink* table = CurrentTableLink();
    // No table and no seated human both give -1, so one test refuses both. Past that test table
    // cannot be null, which is why it is used unchecked below.
    const std::int32_t cash = table ? table->FirstHumanSeatCash() : -1;
    if (cash < 0) {
        Refuse(window, "You need to be sitting at the table before starting a tournament.", caption);
        return;
    }
    if (cash >= 1000) {
        table->OpenTournamentEntry();
        return;
    }
    PlayerRoster* roster = TheRoster();
    PokerGameManager* manager = ThePokerManager();
    const std::int16_t player = manager ? manager->GetCurrentPlayer() : -1;
    // The bank is divided by 100 to match the seat's cash in dollars, and is held in 64 bits so
    // that the sum below cannot overflow. With 400 at the seat and a bank of 75000, 400 + 750 =
    // 1150 reaches the limit and the ATM message appears.
    const std::int64_t bank = roster ? roster->GetBank(player) / 100 : 0;
    if (cash + bank >= 1000) Refuse(window, "You need at least $1,000 to enter a tournament, but you have money available at the ATM.", caption);
    else if (!roster || roster->GetLoanCount(player) < 3)
        Refuse(window, "You need at least $1,000 to enter a tournament, but you have loans available at the ATM.", caption);
    else Refuse(window, "You need at least $1,000 to enter a tournament.", caption);
}

// The three modes exclude one another, so each check mark is set from the same comparison. Mode
// 44142 turns the tutorial on and makes the character items 44144 to 44156 available; 48019 turns
// on the display of hand values; 44141 turns both off.
void ChangeMode(HWND window, std::int32_t mode) {
    if (!Allowed(window, nullptr, "You need to wait for the hand to end before changing mode.", "Change Mode")) return;
    Check(window, 44141, mode == 44141);
    Check(window, 44142, mode == 44142);
    Check(window, 48019, mode == 48019);
    for (std::int32_t id = 44144; id <= 44156; ++id) Grey(window, id, mode != 44142);
    if (TableLink* table = CurrentTableLink()) {
        table->SetTutorialMode(mode == 44142 ? 1 : 0);
        table->SetDisplayHandValues(mode == 48019 ? 1 : 0);
    }
}

// Picks the help context for the game being played, or -1 when there is none. Game type 23 between
// hands has its own context, 94; during a hand the type actually played decides. Several types
// share a page: types 0 and 7 both give 78.
std::int32_t HelpForGame(TableLink* table) {
    if (!table) return -1;
    if (table->IsHandOver() && table->GetGameType() == 23) return 94;
    static const std::int32_t contexts[23] = {78, 79, 80, 81, 82, 83, 84, 78, 79, 80, 81, 82,
                                               83, 84, 85, 86, 87, 88, 90, 89, 92, 93, 91};
    const std::int32_t played = table->GetPlayedGameType();
    return played >= 0 && played <= 22 ? contexts[played] : -1;
}

// Shared by the commands that change or reset the table. A level of 0 keeps the present stake
// level, and the multiplier returns to 1 only on request. The stakes are set before the seats are
// filled. The wait cursor starts only after the question has been answered.
void ChangeTable(HWND window, const char* question, const char* caption, std::int32_t level, bool resetMultiplier) {
    if (!Allowed(window, kSwitchTablesTournament, kSwitchTablesHand, caption)) return;
    if (!Confirm(window, question, caption)) return;
    WaitCursor wait;
    TableLink* table = CurrentTableLink();
    if (!table) return;
    if (resetMultiplier) table->SetStakeMultiplier(1);
    if (level > 0) table->SetStakeLevel(level);
    table->FillSeatsForTournament(0);
}

void ChangeScheme(HWND window, std::int32_t id) {
    TableLink* table = CurrentTableLink();
    // Items 48002 to 48005 stand for schemes 0 to 3. Without a table the old scheme is -1, which
    // matches none of them, so the check mark still moves.
    const std::int32_t scheme = id - 48002;
    const std::int32_t old = table ? table->GetColorScheme() : -1;
    if (scheme == old) return;
    for (std::int32_t item = 48002; item <= 48005; ++item) Check(window, item, item == id);
    WaitCursor wait;
    if (!table) return;
    // Scheme 2 on either side of the change means the pot chips must be rebuilt. They are cleared
    // while the old scheme is still set and drawn again after the new one is, but only during a
    // hand.
    const bool kitchen = old == 2 || scheme == 2;
    if (kitchen) table->ClearPotChips();
    table->SetColorScheme(scheme);
    if (kitchen && !table->IsHandOver()) table->UpdatePot();
}

}  // namespace

std::int32_t GameTypeOfCommand(std::int32_t command) {
    for (const auto& g : kGameCommands)
        if (g.command == command) return g.type;
    return -1;
}

// Covers each command of kGameCommands by a list and two ranges, so that the caller can then check
// the one chosen item.
void UncheckGameMenuItems(HWND window) {
    HMENU menu = GetMenu(window);
    if (!menu) return;
    for (std::int32_t id : {40003, 40004, 40006, 40007, 40008, 40009, 44157}) CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_UNCHECKED);
    for (std::int32_t id = 44079; id <= 44085; ++id) CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_UNCHECKED);
    for (std::int32_t id = 44163; id <= 44172; ++id) CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_UNCHECKED);
}

// Only the low word of wParam is read, so menu choices and button notifications with the same
// identifier act alike. The range tests each return, so the switch sees only what they leave over;
// an unknown identifier does nothing.
void OnMenuCommand(HWND window, WPARAM wParam) {
    const std::int32_t id = LOWORD(wParam);
    TableLink* table = CurrentTableLink();
    PokerGameManager* manager = ThePokerManager();

    const std::int32_t gameType = GameTypeOfCommand(id);
    if (gameType >= 0) {
        if (!Allowed(window, "You are not allowed to switch poker games during a tournament.",
                     "You need to wait for the hand to end before switching poker games.", "Change Poker Game"))
            return;
        UncheckGameMenuItems(window);
        Check(window, id, true);
        if (table) table->SetGameType(gameType);
        return;
    }
    // 43092 lies between the two ranges and is left out on purpose of the test; it reaches the
    // switch and has no effect there.
    if ((id >= 43074 && id <= 43091) || (id >= 43093 && id <= 43098)) {
        if (RoomAtm* atm = CurrentAtmRoom()) atm->OnCommand(id);
        return;
    }
    if (id >= 44144 && id <= 44156) {
        for (std::int32_t item = 44144; item <= 44156; ++item) Check(window, item, item == id);
        if (table) {
            // Items 44144 to 44156 become characters 1 to 13. The character is set before the
            // human seats pick their personalities.
            table->SetTutorialCharacter(id - 44143);
            table->PickHumanPersonalities();
        }
        return;
    }
    if (id >= 46011 && id <= 46070) {
        // Sixty items form ten groups of six: the quotient selects the game and the remainder the
        // buy-in class, both counted from 1. For 46018 the offset is 7, which gives game 2 and
        // class 2.
        if (table) table->ShowHighScores((id - 46011) / 6 + 1, (id - 46011) % 6 + 1);
        return;
    }
    if (id >= 47001 && id <= 47010) {
        // Choosing the present level ends here without a question. 47003 stands for level 3.
        if (table && table->GetStakeLevel() == id - 47000) return;
        ChangeTable(window, "Are you sure you want to change poker tables?", "Change Poker Table", id - 47000, true);
        return;
    }
    if (id >= 44051 && id <= 44060) {
        // Unlike the 47001 range, this asks even when the level is already the present one, and it
        // keeps the stake multiplier.
        ChangeTable(window, "Are you sure you want to change poker tables?", "Change Table", id - 44050, false);
        return;
    }
    if (id >= 48002 && id <= 48005) {
        ChangeScheme(window, id);
        return;
    }
    if (id >= 48011 && id <= 48018) {
        // Two runs of four items give the same multipliers: 48011 and 48015 both mean 1, 48014 and
        // 48018 both mean 4.
        const std::int32_t multiplier = (id - 48011) % 4 + 1;
        if (table && table->GetStakeMultiplier() == multiplier) return;
        if (!Allowed(window, "You are not allowed to change stakes during a tournament.",
                     "You need to wait for the hand to end before changing stakes.", "Change Stakes"))
            return;
        if (table) table->SetStakeMultiplier(multiplier);
        return;
    }

    switch (id) {
    case 40001: {
        const char* text = CurrentNetworkSession()
                               ? "Are you sure you want to exit?"
                               : "Note: \"Exit\" saves bankroll and statistics (does not save current game).  Are you sure you want to exit?";
        if (Confirm(window, text, "Exit", true)) RequestRoom(kRoomExit);
        return;
    }
    case 40002:
        DialogBoxParamA(g_instance, MAKEINTRESOURCE(kPokerificDialog), nullptr, PokerificDialogProc, 0);
        return;
    case 40011:
    case 40072:
        // The session's connection check joins with the network session; until then the
        // session always goes.
        if (CurrentNetworkSession()) {
            DropNetworkSession();
            // The card table is requested again only if it is the present room; elsewhere the
            // player stays where he is.
            if (CurrentRoomNumber() == kRoomCardTable) RequestRoom(kRoomCardTable);
        }
        return;
    case 40041:
        DropNetworkSession();
        RequestRoom(kRoomCardTable);
        return;
    case 40069:
        StartClient();
        return;
    case 40105: Help(window, HELP_CONTENTS, 0); return;
    case 40117: Help(window, HELP_FINDER, 0); return;
    case 40116: Help(window, HELP_HELPONHELP, 0); return;
    case 40114:
        if (!Allowed(window, "You are not allowed to reset player during a tournament.",
                     "You need to wait for the hand to end before resetting.", "Reset Player"))
            return;
        if (table) table->OpenResetPlayer();
        return;
    case 40200:
        StartTournament(window);
        return;
    case 40201:
        if (!Allowed(window, nullptr, "You need to wait for the hand to end before quitting the tournament.", "Tournament Quit")) return;
        if (!Confirm(window, "Are you sure you want to quit the tournament?", "Quit Poker Tournament")) return;
        // Starting a tournament becomes available again and quitting one does not, the two items
        // being opposites.
        Grey(window, 40200, false);
        Grey(window, 40201, true);
        if (table) table->EndTournament();
        return;
    case 40214:
        OpenRoomControls();
        return;
    case 40217:
        if (!Allowed(window, "You are not allowed to visit the ATM during a tournament.",
                     "You need to wait for the hand to end before going to the ATM.", "ATM"))
            return;
        // The order matters: cash is saved and the snapshot handed over while the table is still
        // there, and only then is the room change requested. The ATM flag tells this snapshot from
        // the one the credits command leaves.
        SaveHumanCash();
        if (manager) {
            manager->SetSnapshotFromAtm(true);
            manager->SetTableSnapshot(BuildSavedTable());
        }
        RequestRoom(kRoomAtm);
        return;
    case 40219:
    case 40221:
        if (table) table->ClickTableButton(1);
        return;
    case 40220:
    case 40222:
        if (table) table->ClickTableButton(2);
        return;
    case 40223:
        if (table) table->ClickTableButton(3);
        return;
    case 40224:
        if (table) table->ClickTableButton(4);
        return;
    case 40225:
        if (!Allowed(window, "You are not allowed to change player during a tournament.",
                     "You need to wait for the hand to end before changing player.", "Change Player"))
            return;
        if (PlayerRosterScreen* screen = CurrentRosterScreen()) screen->Open(nullptr, 0, 1);
        return;
    case 42101:
        if (table) table->AwardTournament();
        return;
    case 44041:
        // Cash is saved first here; 44050 opens the same view without saving.
        SaveHumanCash();
        ShowStatistics(0);
        return;
    case 44042: ShowStatistics(6); return;
    case 44043: ShowStatistics(7); return;
    case 44050: ShowStatistics(0); return;
    case 44063: Help(window, HELP_CONTEXT, 71); return;
    case 44066: Help(window, HELP_CONTEXT, 1); return;
    case 44071: Help(window, HELP_CONTEXT, 70); return;
    case 44074: Help(window, HELP_CONTEXT, 119); return;
    case 44075: Help(window, HELP_CONTEXT, 83); return;
    case 44076: RequestRoom(kRoomCardTable); return;
    case 44077:
        if (CurrentRoomNumber() != kRoomCardTable) {
            Refuse(window, "Please view the credits from the poker table.", "About Kelvo Poker");
            return;
        }
        if (!Allowed(window, nullptr, "You need to wait for the hand to end before viewing credits.", "About Kelvo Poker")) return;
        SaveHumanCash();
        if (manager) manager->SetTableSnapshot(BuildSavedTable());
        RequestRoom(kRoomCredits);
        return;
    case 44141:
    case 44142:
    case 48019:
        ChangeMode(window, id);
        return;
    case 48001:
        if (!Allowed(window, nullptr, "You need to wait for the hand to end before saving game.", "Save Game")) return;
        if (!Confirm(window,
                     "Note: \"Exit\" will save your bankroll and statistics.  \"Save Current Game\" will also save your current "
                     "opponents and their bankrolls.  Do you want to save current game?",
                     "Save Current Game", true))
            return;
        // This goes to the saved game, not to the table snapshot that visits to other rooms use,
        // and must be set before the exit is requested.
        if (manager) manager->SetSavedGame(BuildSavedTable());
        RequestRoom(kRoomExit);
        return;
    case 48006:
        if (table) table->OpenCardBacks();
        return;
    case 48009: {
        const std::int32_t context = HelpForGame(table);
        if (context > 0) Help(window, HELP_CONTEXT, static_cast<std::uintptr_t>(context));
        return;
    }
    case 48010:
        ChangeTable(window, "Are you sure you want to reset the players at the table?", "Reset Table", 0, true);
        return;
    default:
        return;
    }
}
