// The program's main window: the 640 x 480 view centred in its client area, with the menu bar.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "engine/window/DisplayWindow.h"

class MainWindow : public DisplayWindow {
public:
    MainWindow() = default;
    // Closes help, releases the DC, detaches and destroys the window, deletes the dirty list.
    ~MainWindow() override;

    int Create() override;
    void Show() override;
    // Hides the window, then brings every room window's view up to date.
    void Hide() override;
    // Invalidates at the window and records the rectangle, merging overlapping ones.
    void Invalidate(const RECT& rect) override;
    // Paints the view black.
    void Clear() override;
    // Redraws every dirty rectangle into the back buffer, then copies the given rectangle of the
    // back buffer to the window.
    virtual void Flush(const RECT& rect);

    void RedrawAll();
    // Paints the client area outside the view black.
    void PaintBorders();

    ObjectList& DirtyList() { return dirty_; }
    // Handles one message; the window procedures dispatch to it.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    static LRESULT MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool FullScreen() const { return fullScreen_; }

    // Events built here have this window's panel as target; positions are client minus view origin.
    void RouteMouse(std::int32_t kind, LPARAM lParam, std::uint32_t flags);
    void RouteKey(std::uint8_t key, std::uint32_t flags = 0);
    // WM_PAINT: the paint rectangle in view coordinates, drawn through the paint DC.
    void Paint();

protected:
    // The cursors, class style and class cursor of the program's main window.
    virtual void LoadWindowCursors();
    virtual UINT ClassStyle() const;
    virtual HCURSOR ClassCursor() const;
    // Full-screen windows cover the screen; others have a 640 x 480 client area.
    void PlaceWindow(bool fullScreen, DWORD* style, RECT* frame) const;
    void OnDeviceChange(WPARAM wParam, LPARAM lParam);
    // WM_KEYDOWN (the passed keys only) and WM_CHAR as key events.
    virtual void OnKeyMessage(UINT message, WPARAM wParam);
    // WM_MOUSEMOVE as a move event, unless a move is being routed already.
    void OnMouseMove(LPARAM lParam, std::uint32_t flags);
    // Shared by both window procedures: attach on WM_CREATE, default processing before that.
    static LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    ObjectList dirty_;
    bool inMouseMove_ = false;
    bool fullScreen_ = false;
};
