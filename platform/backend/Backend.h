// What the desktop needs of the machine it runs on: somewhere to show frames and a source of
// mouse and keyboard input. One implementation shows a real window (SDL2), the other none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Modifier bits carried by every input event.
inline constexpr unsigned kModShift = 1;
inline constexpr unsigned kModCtrl = 2;
inline constexpr unsigned kModAlt = 4;
inline constexpr unsigned kModCaps = 8;

// One piece of raw input, before the layer turns it into messages.
struct RawInput {
    enum Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        DeviceChange,   // a CD removed or inserted: `code` is the DBT_ event, `unitMask` the drive bit
        CloseRequest,   // the user closed the real window
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
    };
    Kind kind = MouseMove;
    int x = 0;
    int y = 0;
    int button = 0;   // 0 left, 1 right
    int vk = 0;
    bool repeat = false;
    unsigned mods = 0;
    unsigned code = 0;
    std::uint32_t unitMask = 0;
};

// A cursor picture the back end may show; rgba null for the system arrow.
struct CursorPicture {
    int systemId = 0;  // 32512 arrow, 32514 wait, 32645 north-south sizing, ...; 0 for a picture
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    const std::uint32_t* rgba = nullptr;  // 0xAARRGGBB, row by row
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    // Opens the real window for a view of this size (at full screen or not); false when it cannot
    // (the layer then goes headless).
    virtual bool Open(int width, int height, bool fullscreen) = 0;
    // Whether frames should be composed and handed over as the desktop changes.
    virtual bool ShowsFrames() const = 0;
    // The part of the desktop the real window shows changed size, or went to or from full screen.
    virtual void SetView(int width, int height, bool fullscreen) { (void)width, (void)height, (void)fullscreen; }
    // A frame of the view, 0x00RRGGBB, row by row; what is not the view's size is dropped.
    virtual void Present(const std::uint32_t* rgb, int width, int height) = 0;
    // Input positions are view pixels.
    virtual void Poll(std::vector<RawInput>& out) = 0;
    virtual void SetTitle(const std::string& utf8) { (void)utf8; }
    virtual void SetCursor(const CursorPicture& cursor) { (void)cursor; }
    virtual void ShowCursor(bool show) { (void)show; }
    virtual void WarpMouse(int x, int y) { (void)x, (void)y; }
    virtual void Raise() {}
    virtual void Minimize() {}
    virtual void Restore() {}
};

std::unique_ptr<Backend> CreateHeadlessBackend();
// Null when SDL is not built in.
std::unique_ptr<Backend> CreateSdlBackend();
// By PLATFORM_VIDEO: "sdl" or "headless"; by default sdl when a display is there.
std::unique_ptr<Backend> CreateBackend();

}  // namespace platform
