// Menus: resources as data, the menu calls and their log, and the menu bar operated with the
// mouse and the keyboard.
#include <gtest/gtest.h>

#include <cstring>

#include "UserTestSupport.h"

using namespace usertest;

namespace {

constexpr int kMenuId = 4242;

// Each entry gives its depth, command id, text and flags. An entry belongs to the nearest popup
// above it that is one level higher, so 210 and 211 lie in "S&peed", which lies in "&Options". The
// array is static and so remains valid after the return.
void RegisterTestMenu() {
    static const PlatformMenuItem items[] = {
        {0, 0, "&File", MF_POPUP},      {1, 100, "&New", 0},          {1, 101, "&Open...", MF_GRAYED},
        {1, 0, nullptr, MF_SEPARATOR},  {1, 102, "E&xit\tAlt+F4", 0}, {0, 0, "&Options", MF_POPUP},
        {1, 200, "&Sound", MF_CHECKED}, {1, 0, "S&peed", MF_POPUP},   {2, 210, "&Slow", 0},
        {2, 211, "&Fast", 0},           {0, 300, "&Help", 0},
    };
    PlatformRegisterMenu(kMenuId, items, static_cast<int>(sizeof items / sizeof items[0]));
}

// A main window with the test menu whose client area is at (100, 100).
struct MenuDesk {
    // Must stay declared before main: members are initialised in this order, and the window is
    // created with the menu.
    HMENU menu;
    RecordingWindow main;
    // The comma operator registers the resource before it is loaded. The menu bar adds 19 rows
    // above the client area, so the frame starts that much higher than in a window without one.
    explicit MenuDesk()
        : menu((RegisterTestMenu(), LoadMenuA(nullptr, MAKEINTRESOURCE(kMenuId)))),
          main(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100 - 4, 100 - 22 - 19, true), nullptr, menu) {
        PumpAll();
        main.Forget();
    }
    // Lists the wParams of the recorded commands in order. For a menu choice the high word is 0,
    // so each equals the plain item id.
    std::vector<WPARAM> Commands() const {
        std::vector<WPARAM> out;
        for (const Seen& s : main.Only(WM_COMMAND)) out.push_back(s.wp);
        return out;
    }
};

TEST(Menu, ResourceBuildsBarPopupsAndStates) {
    RegisterTestMenu();
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCE(kMenuId));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    // The separator takes a position as well, which puts Exit at 3.
    EXPECT_EQ(GetMenuItemID(file, 3), 102u);
    // An item that opens a popup has no command id and answers with all bits set.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuItemID(bar, 2), 300u);
    // By command, searching the popups; by position.
    EXPECT_EQ(GetMenuState(bar, 101, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(bar, 200, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // For a popup the count of its items is in the high byte: "&Options" has two, so the result is
    // 0x0210.
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFFFFFFu);
    char text[32];
    // The item is two levels below the bar. The length counts the ampersand but not the
    // terminating zero.
    EXPECT_EQ(GetMenuStringA(bar, 211, text, sizeof text, MF_BYCOMMAND), 5);
    EXPECT_STREQ(text, "&Fast");
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCE(kMenuId + 1)), nullptr);
    DestroyMenu(bar);
    EXPECT_EQ(GetMenuItemCount(bar), -1);
}

TEST(Menu, ChangesAreMadeAndLoggedOnce) {
    MenuDesk d;
    ForgetLog();
    // The return value is the earlier state, so the first call reports enabled and the repeat
    // greyed. The repeat changes nothing and must add no second line to the log.
    EXPECT_EQ(EnableMenuItem(d.menu, 100, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(d.menu, 100, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(d.menu, 200, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(d.menu, 200, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_TRUE(ModifyMenuA(d.menu, 2, MF_BYPOSITION | MF_STRING, 300, "&About"));
    EXPECT_TRUE(InsertMenuA(GetSubMenu(d.menu, 0), 102, MF_BYCOMMAND | MF_STRING, 103, "&Save"));
    // Inserting goes before the item named: New, Open, separator, Save, Exit.
    EXPECT_EQ(GetMenuItemID(GetSubMenu(d.menu, 0), 3), 103u);
    EXPECT_TRUE(AppendMenuA(GetSubMenu(d.menu, 0), MF_STRING | MF_GRAYED, 104, "&Print"));
    EXPECT_TRUE(RemoveMenu(d.menu, 101, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(d.menu, 101, MF_BYCOMMAND), 0xFFFFFFFFu);
    // The item has just been removed, so this expects the "no such item" result of all bits set,
    // and again no line in the log.
    EXPECT_FALSE(EnableMenuItem(d.menu, 101, MF_BYCOMMAND) != 0xFFFFFFFFu);
    const std::vector<std::string> expected = {
        "menu\tgrayed\t100\t&New",        "menu\tunchecked\t200\t&Sound", "menu\trenamed\t300\t&About",
        "menu\tinserted\t103\t&Save",     "menu\tappended\t104\t&Print",  "menu\tremoved\t101\t&Open...",
    };
    EXPECT_EQ(LogLines("menu"), expected);
    ForgetLog();
    HMENU other = CreateMenu();
    AppendMenuA(other, MF_STRING, 1, "&Only");
    ForgetLog();
    EXPECT_TRUE(SetMenu(d.main.hwnd, other));
    EXPECT_EQ(GetMenu(d.main.hwnd), other);
    EXPECT_EQ(LogLines("menu"), std::vector<std::string>{"menu\tset\t&Only"});
    // Gives the window its own menu back before the other is destroyed, so that it is not left
    // holding a dead handle.
    SetMenu(d.main.hwnd, d.menu);
    DestroyMenu(other);
}

TEST(Menu, MouseOpensTheBarGreyedItemsCannotBeChosenCommandsArriveAfterTheLoop) {
    MenuDesk d;
    // The bar is the 19 rows above the client area; "&File" is its first item.
    Input("click 5 -10");
    EXPECT_EQ(d.main.Count(WM_ENTERMENULOOP), 1);
    EXPECT_EQ(d.main.Count(WM_INITMENU), 1);
    EXPECT_EQ(d.main.Count(WM_INITMENUPOPUP), 1);
    // The popup lies over the client area: New at y 3-20, the greyed Open at 20-37.
    Input("click 30 28");
    EXPECT_EQ(d.main.Count(WM_COMMAND), 0);
    EXPECT_EQ(d.main.Count(WM_EXITMENULOOP), 0) << "a greyed item leaves the menu open";
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 0) << "clicks in an open menu do not reach the window";
    // Row 10 falls on New, which is enabled, so this click chooses it and ends the menu.
    Input("click 30 10");
    EXPECT_EQ(d.Commands(), std::vector<WPARAM>{100});
    ASSERT_EQ(d.main.Count(WM_EXITMENULOOP), 1);
    std::size_t exitAt = 0, commandAt = 0;
    for (std::size_t i = 0; i < d.main.seen.size(); ++i) {
        if (d.main.seen[i].msg == WM_EXITMENULOOP) exitAt = i;
        if (d.main.seen[i].msg == WM_COMMAND) commandAt = i;
    }
    // The program must be out of the menu loop before it handles the command, as the handler may
    // open a dialog or change the menu.
    EXPECT_LT(exitAt, commandAt);
    // A click outside an open menu closes it and goes no further.
    Input("click 5 -10");
    Input("click 400 300");
    // One exit came from choosing New and one from the click outside, which sent neither a button
    // message nor a second command.
    EXPECT_EQ(d.main.Count(WM_EXITMENULOOP), 2);
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(d.Commands().size(), 1u);
    // Greyed by the program: clicking it does nothing either.
    EnableMenuItem(d.menu, 100, MF_BYCOMMAND | MF_GRAYED);
    Input("click 5 -10");
    Input("click 30 10");
    EXPECT_EQ(d.Commands().size(), 1u);
    // The first Escape closes the popup and leaves the bar highlighted; the second leaves the bar,
    // and only then is the loop over.
    Input("key Escape");
    Input("key Escape");
    EXPECT_EQ(d.main.Count(WM_EXITMENULOOP), 3);
}

TEST(Menu, KeyboardOpensAndChoosesWithAltMnemonicsAndArrows) {
    MenuDesk d;
    // Alt+o opens Options, p opens its Speed submenu and f picks Fast, whose id is 211. Inside an
    // open menu the letters work without Alt.
    Input("key Alt+o");
    Input("key p");
    Input("key f");
    EXPECT_EQ(d.Commands(), std::vector<WPARAM>{211});
    // Alt on its own highlights the bar; Right, Down and Enter choose the first item of Options.
    Input("key Alt");
    EXPECT_EQ(d.main.Count(WM_ENTERMENULOOP), 2);
    // The highlight starts on File, so Right takes it to Options. Down then opens that popup on
    // its first item, Sound, with id 200.
    Input("key Right");
    Input("key Down");
    Input("key Enter");
    EXPECT_EQ(d.Commands(), (std::vector<WPARAM>{211, 200}));
    EXPECT_EQ(d.main.Count(WM_EXITMENULOOP), 2);
    // A command on the bar itself.
    Input("key Alt+h");
    // "&Help" has no popup, so its mnemonic sends command 300 at once, though a menu loop is still
    // entered and left.
    EXPECT_EQ(d.Commands(), (std::vector<WPARAM>{211, 200, 300}));
    EXPECT_EQ(d.main.Count(WM_EXITMENULOOP), 3);
}

TEST(Menu, AltWithADigitIsASystemKeyAndOpensNoMenu) {
    MenuDesk d;
    Input("key Alt+3");
    EXPECT_EQ(d.main.Count(WM_SYSKEYDOWN), 2);  // Alt, then 3
    // Alt by itself makes no character, so there is one WM_SYSCHAR for two keys pressed.
    ASSERT_EQ(d.main.Only(WM_SYSCHAR).size(), 1u);
    EXPECT_EQ(d.main.Only(WM_SYSCHAR)[0].wp, static_cast<WPARAM>('3'));
    // Keys pressed while Alt is down arrive as system keys, and no item on the bar has 3 as its
    // mnemonic.
    EXPECT_EQ(d.main.Count(WM_KEYDOWN), 0);
    EXPECT_EQ(d.main.Count(WM_ENTERMENULOOP), 0);
}

}  // namespace
