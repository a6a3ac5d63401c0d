/*
 * Does nothing without a window or menu; the final DrawMenuBar is needed because EnableMenuItem
 * changes an entry's state without repainting the bar.
 */
#include "engine/rooms/MenuBar.h"

#include "engine/app/Application.h"
#include "engine/window/MainWindow.h"

void SetMenuBarEntriesEnabled(int count, bool enabled) {
    HWND handle = MainWindowHandle();
    HMENU bar = handle ? GetMenu(handle) : nullptr;
    if (!bar) return;
    for (int i = 0; i < count; ++i) EnableMenuItem(bar, static_cast<UINT>(i), MF_BYPOSITION | (enabled ? MF_ENABLED : MFS_GRAYED));
    DrawMenuBar(handle);
}
