// The main program's dispatcher of WM_COMMAND identifiers: menu choices and the commands that
// buttons post. It guards each command against the state of the table, asks where the table
// would be disturbed, and calls into the table, the rooms, the screens, the roster and help.
#pragma once

#include <cstdint>

#include "platform/win32.h"

void OnMenuCommand(HWND window, WPARAM command);
// Removes the check mark from every game item of the window's menu.
void UncheckGameMenuItems(HWND window);
// The game type a game-choice command selects, or -1.
std::int32_t GameTypeOfCommand(std::int32_t command);
