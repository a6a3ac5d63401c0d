// What the client's windows share: the changed-area bookkeeping of their dirty lists, the
// navigation keys, and the redraw of every window after a palette change.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "platform/win32.h"
#include "engine/window/DirtyRects.h"

class MainWindow;

// A window's dirty list and the rectangle that covers everything changed since its last flush.
struct ClientDirtyState {
    RECT changed = {0, 0, 0, 0};
};

// Ignores an empty rectangle; otherwise widens the changed area, appends and merges overlaps
// (the first of a pair takes the union). More than 10 become one rectangle over the whole view.
void AddClientDirtyRect(ObjectList& list, ClientDirtyState& state, const RECT& rect, const RECT& wholeView);

// Flushes what changed in the window since its last flush (through its own Flush) and starts a
// new changed area.
void FlushChangedArea(MainWindow& window, ClientDirtyState& state);
// After a flush: the wait cursor of a room switch gives way to the normal one.
void RestoreCursorAfterFlush();

// Adds to the window's list when its panel is shown.
void InvalidateClientWindow(MainWindow& window, ObjectList& list, ClientDirtyState& state, const RECT& rect);
// The client's key events: navigation keys with their code and flag 32, characters with flags 0.
bool RouteClientKey(MainWindow& window, UINT message, WPARAM wParam);

// The screen position of the main window's view origin (the client's popups are placed from it);
// 0,0 without a main window.
POINT ViewOriginOnScreen();

// The navigation code of a virtual key (1 Up ... 20 F12), 0 when the key has none.
std::uint8_t NavigationCode(WPARAM virtualKey);

// Flushes the whole view of the room panel's window, of every shown listed panel's window and
// of the main window.
void RedrawEveryWindow();
// Flushes what changed in those windows since their last flush (the end of a client pass).
void FlushChangedWindows();
