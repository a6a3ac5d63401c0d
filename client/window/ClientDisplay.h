// What the client's windows share: the changed-area bookkeeping of their dirty lists, the
// navigation keys, and the redraw of every window after a palette change.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "platform/win32.h"

class MainWindow;

// A window's dirty list and the rectangle that covers everything changed since its last flush.
struct ClientDirtyState {
    RECT changed = {0, 0, 0, 0};
};

// Ignores an empty rectangle; otherwise widens the changed area, appends and merges overlaps
// (the first of a pair takes the union). More than 10 become one rectangle over the whole view.
void AddClientDirtyRect(ObjectList& list, ClientDirtyState& state, const RECT& rect, const RECT& wholeView);

// Adds to the window's list when its panel is shown.
void InvalidateClientWindow(MainWindow& window, ObjectList& list, ClientDirtyState& state, const RECT& rect);
// The client's key events: navigation keys with their code and flag 32, characters with flags 0.
bool RouteClientKey(MainWindow& window, UINT message, WPARAM wParam);

// The navigation code of a virtual key (1 Up ... 20 F12), 0 when the key has none.
std::uint8_t NavigationCode(WPARAM virtualKey);

// Flushes the whole view of the room panel's window, of every shown listed panel's window and
// of the main window.
void RedrawEveryWindow();
// Flushes what changed in those windows since their last flush (the end of a client pass).
void FlushChangedWindows();
