// The client's main window: dirty lists that the main loop flushes (nothing is invalidated at
// the window), the client's cursors, the session's Alt+digit sounds and the palette handling of
// displays that change.
#pragma once

#include "client/window/ClientDisplay.h"
#include "engine/window/MainWindow.h"

class ClientMainWindow : public MainWindow {
public:
    static constexpr int kFirstScreenCursor = 108;
    static constexpr int kScreenCursorCount = 5;

    ClientMainWindow() = default;
    ~ClientMainWindow() override = default;

    // A rectangle of the view for the next flush; ignored while the panel is missing or hidden.
    void Invalidate(const RECT& rect) override;
    // Restores the normal cursor after a room switch showed the wait cursor.
    void Flush(const RECT& rect) override;
    void FlushChanged();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Cursor resources 108 to 112 of the client's screens; null outside them.
    HCURSOR ScreenCursor(int id) const;
    const RECT& ChangedArea() const { return dirtyState_.changed; }

protected:
    void LoadWindowCursors() override;
    UINT ClassStyle() const override;
    HCURSOR ClassCursor() const override;
    // Navigation keys with their codes, characters as they are.
    void OnKeyMessage(UINT message, WPARAM wParam) override;

private:
    // A full-screen window on a screen at most 640 wide cannot be moved or sized.
    bool Pinned() const;
    void OnAltDigit(int digit);

    ClientDirtyState dirtyState_;
    HCURSOR screenCursors_[kScreenCursorCount] = {};
};
