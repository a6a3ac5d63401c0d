/*
 * Holds the client's menus as rows of depth, command, text and flags, and registers them by id. A
 * popup row has command 0, and the deeper rows that follow are its contents. The letter after & is
 * the menu key, && prints one &, and text after a tab is only shown beside the item.
 */
#include "programs/velkin/Menus.h"

#include "programs/MenuTable.h"

namespace {

// The main window's menu.
const PlatformMenuItem kMainMenu[] = {
    {0, 0, "&File", kPopup},
    {1, 40011, "E&xit", 0},
};

// Exit is command 40001 here and 40011 in this program's other menus that have it.
const PlatformMenuItem kCreditsMenu[] = {
    {0, 0, "&Game", kPopup},
    {1, 40008, "&Leave Credits", 0},
    {1, 40001, "E&xit", 0},
};

// The network entry room's menu.
const PlatformMenuItem kEntryMenu[] = {
    {0, 0, "&Network", kPopup},
    {1, 40051, "&Leave Poker", 0},
    {1, 40011, "E&xit", 0},
};

// The network poker room's menu.
const PlatformMenuItem kPokerRoomMenu[] = {
    {0, 0, "&File", kPopup},
    {1, 40047, "Leave &Game", 0},
    {1, 40051, "&Leave Poker", 0},
    {1, 40011, "E&xit", 0},
    {0, 0, "&Options", kPopup},
    {1, 40018, "&Controls...", 0},
    {0, 0, "&Help", kPopup},
    {1, 40005, "&Contents", 0},
    {1, 40007, "&Index", 0},
    {1, 40006, "&Help on Help", 0},
};

// The chat popup, inserted into the menu bar while a network game runs.
const PlatformMenuItem kChatMenu[] = {
    {0, 0, "&Chat", kPopup},
    {1, 40078, "&Balloons && Log", 0},
    {1, 40079, "Balloons &Only", 0},
    {1, 40080, "&Log Only", 0},
    {1, 40088, "Start Chat Line\t<Enter>", 0},
    {1, 0, "Log &Scroll Speed", kPopup},
    {2, 40082, "&Slow", 0},
    {2, 40083, "&Medium", 0},
    {2, 40084, "&Fast", 0},
    {1, 0, "B&alloon Speed", kPopup},
    {2, 40085, "&Slow", 0},
    {2, 40086, "&Medium", 0},
    {2, 40087, "&Fast", 0},
    {2, 0, nullptr, kSeparator},
    {2, 40089, "F&ade", 0},
};

}  // namespace

// RegisterMenu takes the row count from the array type, so a new row needs no other change.
void RegisterVelkinMenus() {
    RegisterMenu(101, kMainMenu);
    RegisterMenu(102, kCreditsMenu);
    RegisterMenu(113, kEntryMenu);
    RegisterMenu(115, kPokerRoomMenu);
    RegisterMenu(118, kChatMenu);
}
