/*
 * Checks and greys items of the main window's menu by command number. Each call looks the menu up
 * again, because a room may put in another one, as the ATM does.
 */
#include "poker/table/TableMenu.h"

#include "engine/app/Application.h"
#include "engine/window/MainWindow.h"

namespace {
HMENU MainMenu() {
    HWND handle = MainWindowHandle();
    return handle ? GetMenu(handle) : nullptr;
}
}  // namespace

void CheckMenuCommand(std::int32_t command, bool checked) {
    if (HMENU menu = MainMenu()) CheckMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void EnableMenuCommand(std::int32_t command, bool enabled) {
    if (HMENU menu = MainMenu()) EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MFS_GRAYED));
}
