/*
 * Swaps the main window's menu, returning null with nothing changed when window or resource is
 * lacking.
 */
#include "engine/app/MainMenu.h"

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/window/MainWindow.h"

HMENU SetMainMenu(int menuId) {
    if (!g_application || !g_application->Window()) return nullptr;
    HWND window = g_application->Window()->Handle();
    if (!window) return nullptr;
    HMENU menu = LoadMenuA(g_instance, MAKEINTRESOURCE(menuId));
    if (!menu) return nullptr;
    HMENU previous = GetMenu(window);
    SetMenu(window, menu);
    // Destroyed only after the window has let go of it, since the window must not keep a dead
    // handle.
    if (previous) DestroyMenu(previous);
    if (Program().adjustMainMenu) Program().adjustMainMenu(menu);
    return menu;
}
