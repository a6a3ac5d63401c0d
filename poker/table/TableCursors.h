// The cursors the table's scripts switch while a computer thinks.
#pragma once

class MouseCursor;

namespace tablecursors {

// The current room's cursor, or null.
MouseCursor* RoomCursor();
// The application's wait cursor on, or the normal one back.
void WaitCursor(bool on);

}  // namespace tablecursors
