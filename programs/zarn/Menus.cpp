/*
 * Describes the main program's menus as flat tables and registers them under the ids that rooms
 * ask for. A row gives depth, command, text and flags. A popup row has command 0 and takes in the
 * deeper rows after it, so row order decides the tree: Stakes Multiplier at depth 2 sits under
 * Table Bet Limits at depth 1, and its four choices have depth 3. Separators have no text. The
 * same command number can stand in several menus, such as 40105 for Contents, and means the same
 * command in each.
 */
#include "programs/zarn/Menus.h"

#include "programs/MenuTable.h"

namespace {

// The main window's menu.
const PlatformMenuItem kMainMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 40214, "&Controls", 0},
    {1, 48006, "C&hange Card Backs", 0},
    {1, 0, "&Background", kPopup},
    {2, 48002, "&Green Felt", 0},
    {2, 48003, "&Red Felt", 0},
    {2, 48004, "&Kitchen Table", 0},
    {2, 48005, "&Warehouse", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40225, "Change &Player", 0},
    {1, 40114, "&Reset Player", 0},
    {1, 48010, "Reset &Table", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40217, "&ATM", 0},
    {1, 0, nullptr, kSeparator},
    {1, 48001, "Sa&ve Current Game and Exit", 0},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Brendle", kPopup},
    {1, 0, "&Table Bet Limits", kPopup},
    {2, 47001, "$&1-$10 Limits", 0},
    {2, 47003, "$&5-$50 Limits", 0},
    {2, 47005, "$&25-$250 Limits", 0},
    {2, 47007, "&100&-$1,000 &Limits", 0},
    {2, 47009, "$5&00-$5,000 Limits", 0},
    {2, 47010, "$2,500-$25,000 &L&imits", 0},
    {2, 0, "&Stakes Multiplier", kPopup},
    {3, 48015, "&Normal", 0},
    {3, 48016, "&Double", 0},
    {3, 48017, "&Triple", 0},
    {3, 48018, "&Quadruple", 0},
    {1, 0, nullptr, kSeparator},
    {1, 44085, "&5 Card Draw", 0},
    {1, 44170, "&Criss Cross (Hi-Lo Declare)", 0},
    {1, 44165, "&Baseball", 0},
    {1, 44166, "&High Chicago", 0},
    {1, 44167, "&Murder", 0},
    {0, 0, "&Mode", kPopup},
    {1, 44141, "&Normal", 0},
    {1, 48019, "&Display Hand Values", 0},
    {1, 44142, "&Tutorial", 0},
    {1, 0, nullptr, kSeparator},
    {1, 0, "Tutorial &Character", kPopup},
    {2, 44150, "&Anna", 0},
    {2, 44149, "&Bart", 0},
    {2, 44151, "&Elayne", 0},
    {2, 44148, "&James", 0},
    {2, 44144, "&Kathryn", 0},
    {2, 44152, "&Mel", 0},
    {2, 44146, "Mrs. &O'Shea", 0},
    {2, 44147, "&Rick", 0},
    {2, 44145, "&Sterling", 0},
    {2, 44153, "&T-Bone", 0},
    {0, 0, "&Network", kPopup},
    {1, 40069, "Start Network &Poker", 0},
    {0, 0, "&Help", kPopup},
    {1, 48009, "Help on Current &Game", 0},
    {1, 44066, "Help on &Poker", 0},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, kSeparator},
    {1, 44077, "&About Kelvo Brendle Poker", 0},
};

// The ATM room's menu.
const PlatformMenuItem kAtmMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 43074, "&Leave ATM", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Actions", kPopup},
    {1, 43075, "&Withdraw", 0},
    {1, 43076, "&Deposit", 0},
    {1, 43077, "&Balance", 0},
    {1, 0, nullptr, kSeparator},
    {1, 43078, "&Loans", 0},
    {1, 43098, "&Repay Loan", 0},
    {1, 0, "Loan &Companies", kPopup},
    {2, 43095, "&Mama Mavel's Money Market", 0},
    {2, 43097, "&Picket Fence Payouts", 0},
    {2, 43096, "Pi&ggy Bank Loans", 0},
    {2, 0, nullptr, kSeparator},
    {2, 43093, "&Yes", 0},
    {2, 43094, "&No", 0},
    {1, 0, nullptr, kSeparator},
    {1, 0, "&Number Pad", kPopup},
    {2, 43090, "&Clear", 0},
    {2, 43091, "&Enter", 0},
    {2, 0, nullptr, kSeparator},
    {2, 43079, "&1", 0},
    {2, 43080, "&2", 0},
    {2, 43081, "&3", 0},
    {2, 43082, "&4", 0},
    {2, 43083, "&5", 0},
    {2, 43084, "&6", 0},
    {2, 43085, "&7", 0},
    {2, 43086, "&8", 0},
    {2, 43087, "&9", 0},
    {2, 43088, "&0", 0},
    {2, 43089, "&.", 0},
    {0, 0, "&Help", kPopup},
    {1, 44063, "Help on &ATM", 0},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, kSeparator},
    {1, 44077, "About Kelvo &Poker", 0},
};

// The network-play menu (card table in network play, waiting room).
const PlatformMenuItem kNetworkMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 40041, "&Leave Network", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40214, "&Controls", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Network", kPopup},
    {1, 40069, "S&tart Network Game", 0},
    {1, 40011, "Q&uit Network Game", 0},
    {0, 0, "&Help", kPopup},
    {1, 44074, "Help on 5 Card &Draw", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, kSeparator},
    {1, 44077, "&About Kelvo Poker", 0},
};

// The credits room's menu.
const PlatformMenuItem kCreditsMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 44076, "&Leave Credits", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Help", kPopup},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
};

// The developers' menu.
const PlatformMenuItem kDeveloperMenu[] = {
    {0, 0, "&Debug", kPopup},
    {1, 40002, "&Pokerific", 0},
    {1, 0, nullptr, kSeparator},
    {1, 40226, "&Show AI Cards", 0},
    {0, 0, "&Actions", kPopup},
    {1, 40219, "&Check\tC", 0},
    {1, 40220, "&Open\tO", 0},
    {1, 40221, "&Call\tC", 0},
    {1, 40222, "&Raise\tR", 0},
    {1, 40223, "&Fold\tF", 0},
    {1, 40224, "&Deal\tD", 0},
};

// A small menu with just Exit and Quit Network Game. Its command numbers are those of the network
// menu, so both menus lead to the same commands.
const PlatformMenuItem kShortMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Network", kPopup},
    {1, 40011, "Q&uit Network Game", 0},
};

}  // namespace

// The tables are static, so the pointers handed over stay valid as long as the program runs. Their
// ids hold for this program alone: 118 is the network menu here and the chat popup in the client.
void RegisterZarnMenus() {
    // Items are checked and greyed by command number, so each selectable row needs a number of its
    // own within this menu.
    RegisterMenu(15104, kMainMenu);
    // RoomAtm loads this id. It counts on the second popup being Actions and on Loans, Repay Loan,
    // Loan Companies and a separator being its entries 4 to 7, counted from 0, because it removes
    // them by position. It also does sums with the digit commands 43079 to 43088, so they must
    // stay in a row.
    RegisterMenu(15108, kAtmMenu);
    RegisterMenu(118, kNetworkMenu);
    RegisterMenu(120, kCreditsMenu);
    // The letters after the tabs are only shown; they do not make the keys work, so a changed key
    // must also be changed where keys are handled.
    RegisterMenu(117, kDeveloperMenu);
    RegisterMenu(121, kShortMenu);
}
