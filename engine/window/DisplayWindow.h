// The base of the program's windows: a 640 x 480 view inside the client area, drawn into a back
// buffer from a backdrop picture and the window's panel, and copied to the window on paint.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class Panel;
class Picture;

// Process-wide display state.
// Set while WM_PAINT is handled; pictures draw into it then, else into the window's own DC.
extern HDC g_paintDC;
// 1 while the main window is minimised, the count of changed entries after a palette
// realisation, 0 once the windows have been refreshed.
extern std::int32_t g_paletteRefresh;

class DisplayWindow : public CountedObject {
public:
    DisplayWindow() = default;
    // Deletes the backdrop and the back buffer.
    ~DisplayWindow() override;

    virtual int Create();
    virtual void Show();
    virtual void Hide();
    // A rectangle of the view to redraw.
    virtual void Invalidate(const RECT& rect);
    virtual void Clear() = 0;

    std::int16_t ViewWidth() const { return static_cast<std::int16_t>(view_.right - view_.left); }
    std::int16_t ViewHeight() const { return static_cast<std::int16_t>(view_.bottom - view_.top); }
    // The view inside the client area (left, top, right, bottom).
    const RECT& ViewRect() const { return view_; }
    void SetViewRect(const RECT& view) { view_ = view; }
    void SetClientRect(const RECT& client) { client_ = client; }
    const RECT& ClientRect() const { return client_; }

    // Copies a rectangle of the backdrop into the back buffer.
    void CopyBackdrop(const RECT& rect);
    // The panel draws its screen objects inside the rectangle.
    void DrawPanel(const RECT& rect);

    Picture* Backdrop() const { return backdrop_; }
    // Replaces (deleting) the backdrop.
    void SetBackdrop(Picture* picture);
    Picture* BackBuffer() const { return backBuffer_; }
    // Replaces (deleting) the back buffer.
    void SetBackBuffer(Picture* picture);

    Panel* GetPanel() const { return panel_; }
    void SetPanel(Panel* panel) { panel_ = panel; }
    // The last position WM_MOVE reported, or the one a panel recorded.
    POINT Position() const { return position_; }
    void SetPosition(std::int32_t x, std::int32_t y) { position_ = POINT{x, y}; }

    HWND Handle() const { return hwnd_; }
    HDC Dc() const { return dc_; }
    HCURSOR BlankCursor() const { return blankCursor_; }
    HCURSOR WaitCursor() const { return waitCursor_; }
    HCURSOR ArrowCursor() const { return arrowCursor_; }

protected:
    void LoadCursors(int blankCursorId);

    RECT client_ = {0, 0, 0, 0};
    RECT view_ = {0, 0, 0, 0};
    Picture* backdrop_ = nullptr;
    Picture* backBuffer_ = nullptr;
    Panel* panel_ = nullptr;
    POINT position_ = {0, 0};
    HWND hwnd_ = nullptr;
    HDC dc_ = nullptr;
    HCURSOR blankCursor_ = nullptr;
    HCURSOR waitCursor_ = nullptr;
    HCURSOR arrowCursor_ = nullptr;
};
