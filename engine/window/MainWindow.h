// The program's main window (the 640 x 480 view centred in its client area, with the menu bar)
// and the popup windows of panels that have one of their own.
#pragma once

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "engine/window/DisplayWindow.h"

// A changed rectangle of the view, waiting to be redrawn into the back buffer.
class DirtyRect : public EngineObject {
public:
    explicit DirtyRect(const RECT& rect) : rect_(rect) {}
    ~DirtyRect() override = default;
    RECT rect_;
};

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

class ChildWindow : public MainWindow {
public:
    static constexpr std::int32_t kDragBarHeight = 20;

    ChildWindow() = default;
    ~ChildWindow() override = default;

    int Create() override;
    // Shown over the main window; a modal panel's window takes the activation.
    void Show() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetDragBarHeight(std::int32_t height) { dragBarHeight_ = height; }
    std::int32_t DragBarHeight() const { return dragBarHeight_; }

    static LRESULT ChildWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    std::int32_t dragBarHeight_ = kDragBarHeight;
};

// The rules of the main window, apart from the window itself.
// Full screen when "FullScreen" is not "No" (any case) or the screen is at most 640 wide.
bool WantsFullScreenWindow(const char* fullScreenSetting, std::int32_t screenWidth);
// The 640 x 480 view centred in a client area, never left of or above its origin.
RECT CentredView(std::int32_t clientWidth, std::int32_t clientHeight);
// Keys passed on from WM_KEYDOWN: 28 to 31 and 33 to 40 (paging, Home, End and the arrows);
// everything else arrives as a character.
bool PassesKeyDown(WPARAM virtualKey);
// Their intersection is not empty (touching or empty rectangles do not overlap).
bool RectsOverlap(const RECT& a, const RECT& b);
// The rectangle covering both; an empty first one counts for nothing.
RECT RectsUnion(const RECT& a, const RECT& b);
// How an overlapping pair becomes one: both replaced by their union at the end of the list (the
// main program), or the first of the pair widened and the second deleted (the client).
enum class DirtyMerge { kUnionAtEnd, kIntoFirst };
// Merges, starting again from the first after every merge, until no two rectangles overlap.
void MergeDirtyRects(ObjectList& list, DirtyMerge how);
// Empties the list, deleting the records.
void DeleteDirtyRects(ObjectList& list);
// Appends a rectangle and merges the main program's way.
void AddDirtyRect(ObjectList& list, const RECT& rect);
// A removed volume is the CD when its unit mask is exactly the bit of the drive letter (any case).
bool IsCdVolume(std::uint32_t unitMask, char driveLetter);
