// Replacing the main window's menu by a menu resource of the program.
#pragma once

#include "platform/win32.h"

// Loads the menu resource, makes it the main window's menu and destroys the previous one; then
// the program adjusts the new menu (ProgramInfo::adjustMainMenu).
// Returns the new menu (null when it could not be loaded; the old menu stays then).
HMENU SetMainMenu(int menuId);
