// A window of the virtual desktop and its class, as the rest of the layer sees them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/src/gdi/Surface.h"
#include "platform/win32.h"

namespace platform {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    int menuId = 0;  // 0: no menu resource
    int windows = 0; // live windows of the class
};

struct Window {
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string title;
    Window* parent = nullptr;        // WS_CHILD windows only
    Window* owner = nullptr;         // top-level windows only
    std::vector<Window*> children;   // bottom first
    RECT rect{};                     // screen coordinates; a child's are relative to its parent's client area
    RECT restoreRect{};
    HMENU menu = nullptr;            // the menu bar of a top-level window
    std::uintptr_t childId = 0;
    void* object = nullptr;
    std::intptr_t userData = 0;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool maximized = false;
    bool destroyed = false;
    Surface surface;                 // the client area
    bool invalid = false;
    bool erase = false;
    RECT invalidRect{};
    HDC ownDc = nullptr;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool HasCaption() const { return (style & WS_CAPTION) == WS_CAPTION; }
};

// Marks the windows the layer makes for itself (message boxes); never one of the program's.
inline constexpr DWORD kLayerWindowStyle = 0x40000000u;

// Non-client geometry, all in the window's own coordinates (0,0 = its top-left corner).
namespace metrics {
inline constexpr int kCaption = 18;
inline constexpr int kMenuBar = 19;
inline constexpr int kThickFrame = 4;
inline constexpr int kDialogFrame = 3;
inline constexpr int kBorder = 1;
}  // namespace metrics

int FrameThickness(DWORD style);
int CaptionHeight(DWORD style);
int NonClientTop(DWORD style, bool menu);
int FrameThickness(const Window& w);
int CaptionHeight(const Window& w);
int MenuBarHeight(const Window& w);

RECT ScreenRect(const Window& w);
POINT ClientOrigin(const Window& w);  // screen coordinates of client 0,0
SIZE ClientSize(const Window& w);
RECT CaptionRect(const Window& w);    // screen coordinates; empty without a caption
RECT MenuBarRect(const Window& w);    // screen coordinates; empty without a menu
RECT CloseButtonRect(const Window& w);
RECT MinimizeButtonRect(const Window& w);

Window* TopLevelOf(Window* w);
bool IsVisibleOnScreen(const Window& w);  // shown, not minimised, ancestors likewise

}  // namespace platform
