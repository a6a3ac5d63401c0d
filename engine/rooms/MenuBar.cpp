#include "engine/rooms/MenuBar.h"

#include "engine/app/Application.h"
#include "engine/window/MainWindow.h"

void SetMenuBarEntriesEnabled(int count, bool enabled) {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    HWND handle = window ? window->Handle() : nullptr;
    HMENU bar = handle ? GetMenu(handle) : nullptr;
    if (!bar) return;
    for (int i = 0; i < count; ++i) EnableMenuItem(bar, static_cast<UINT>(i), MF_BYPOSITION | (enabled ? MF_ENABLED : MFS_GRAYED));
    DrawMenuBar(handle);
}
