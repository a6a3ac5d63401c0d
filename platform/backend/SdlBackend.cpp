// A real window that shows the desktop, with the mouse and keyboard of the machine.
#include "platform/backend/Backend.h"

#ifdef PLATFORM_HAVE_SDL

#include <SDL.h>

#include <cstdio>

#include "platform/win32.h"

namespace platform {
namespace {

int VirtualKey(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return VK_F1 + (s - SDL_SCANCODE_F1);
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return VK_MENU;
    default: return 0;
    }
}

unsigned Mods(SDL_Keymod m) {
    unsigned out = 0;
    if (m & KMOD_SHIFT) out |= kModShift;
    if (m & KMOD_CTRL) out |= kModCtrl;
    if (m & KMOD_ALT) out |= kModAlt;
    if (m & KMOD_CAPS) out |= kModCaps;
    return out;
}

class SdlBackend : public Backend {
public:
    ~SdlBackend() override {
        if (cursor_) SDL_FreeCursor(cursor_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const char* Name() const override { return "sdl"; }

    bool Open(int width, int height) override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "platform: SDL video: %s\n", SDL_GetError());
            return false;
        }
        started_ = true;
        width_ = width;
        height_ = height;
        // A desktop larger than the display is shown scaled down.
        int w = width, h = height;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
            const double sx = static_cast<double>(usable.w) / w, sy = static_cast<double>(usable.h - 40) / h;
            const double s = sx < sy ? sx : sy;
            if (s > 0.2) w = static_cast<int>(w * s), h = static_cast<int>(h * s);
        }
        window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            std::fprintf(stderr, "platform: SDL window: %s\n", SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            std::fprintf(stderr, "platform: SDL renderer: %s\n", SDL_GetError());
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, width, height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_) {
            std::fprintf(stderr, "platform: SDL texture: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        return true;
    }

    bool ShowsFrames() const override { return true; }

    void Present(const std::uint32_t* rgb, int width, int height) override {
        if (!Draw(rgb, width, height)) return;
        SDL_RenderPresent(renderer_);
    }

    bool ReadBack(const std::uint32_t* rgb, int width, int height, std::vector<std::uint32_t>& out) override {
        if (!Draw(rgb, width, height)) return false;
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow != width || oh != height) {
            SDL_RenderPresent(renderer_);
            return false;
        }
        out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
        SDL_RenderPresent(renderer_);
        for (std::uint32_t& p : out) p &= 0xFFFFFFu;
        return ok;
    }

    void Poll(std::vector<RawInput>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            RawInput in;
            switch (e.type) {
            case SDL_QUIT: in.kind = RawInput::CloseRequest; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: in.kind = RawInput::CloseRequest; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: in.kind = RawInput::FocusGained; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: in.kind = RawInput::FocusLost; break;
                case SDL_WINDOWEVENT_MINIMIZED: in.kind = RawInput::Minimized; break;
                case SDL_WINDOWEVENT_RESTORED: in.kind = RawInput::Restored; break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (texture_) {
                        SDL_RenderClear(renderer_);
                        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
                        SDL_RenderPresent(renderer_);
                    }
                    continue;
                default: continue;
                }
                break;
            case SDL_MOUSEMOTION:
                in.kind = RawInput::MouseMove;
                in.x = e.motion.x;
                in.y = e.motion.y;
                in.mods = Mods(SDL_GetModState());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) continue;
                in.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawInput::ButtonDown : RawInput::ButtonUp;
                in.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 0;
                in.x = e.button.x;
                in.y = e.button.y;
                in.mods = Mods(SDL_GetModState());
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                in.vk = VirtualKey(e.key.keysym.scancode);
                if (!in.vk) continue;
                in.kind = e.type == SDL_KEYDOWN ? RawInput::KeyDown : RawInput::KeyUp;
                in.repeat = e.key.repeat != 0;
                in.mods = Mods(static_cast<SDL_Keymod>(e.key.keysym.mod));
                break;
            default: continue;
            }
            out.push_back(in);
        }
    }

    void SetTitle(const std::string& utf8) override {
        if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
    }

    void SetCursor(const CursorPicture& c) override {
        SDL_Cursor* next = nullptr;
        if (c.rgba && c.width > 0 && c.height > 0) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.rgba), c.width, c.height, 32,
                                                                c.width * 4, SDL_PIXELFORMAT_ARGB8888);
            if (s) {
                next = SDL_CreateColorCursor(s, c.hotX, c.hotY);
                SDL_FreeSurface(s);
            }
        } else if (c.systemId) {
            SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
            if (c.systemId == 32514) id = SDL_SYSTEM_CURSOR_WAIT;
            else if (c.systemId == 32513) id = SDL_SYSTEM_CURSOR_IBEAM;
            else if (c.systemId == 32515) id = SDL_SYSTEM_CURSOR_CROSSHAIR;
            else if (c.systemId == 32645) id = SDL_SYSTEM_CURSOR_SIZENS;
            else if (c.systemId == 32649) id = SDL_SYSTEM_CURSOR_HAND;
            next = SDL_CreateSystemCursor(id);
        }
        hidden_ = !next;
        SDL_ShowCursor(hidden_ || !shown_ ? SDL_DISABLE : SDL_ENABLE);
        if (!next) return;
        SDL_SetCursor(next);
        if (cursor_) SDL_FreeCursor(cursor_);
        cursor_ = next;
    }

    void ShowCursor(bool show) override {
        shown_ = show;
        SDL_ShowCursor(hidden_ || !shown_ ? SDL_DISABLE : SDL_ENABLE);
    }

    void WarpMouse(int x, int y) override {
        if (!window_) return;
        // From desktop pixels to the window's, which may be scaled.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_WarpMouseInWindow(window_, width_ ? x * ww / width_ : x, height_ ? y * wh / height_ : y);
    }

    void Raise() override {
        if (window_) SDL_RaiseWindow(window_);
    }

    void Minimize() override {
        if (window_) SDL_MinimizeWindow(window_);
    }

    void Restore() override {
        if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(window_);
    }

private:
    bool Draw(const std::uint32_t* rgb, int width, int height) {
        if (!texture_ || width != width_ || height != height_) return false;
        SDL_UpdateTexture(texture_, nullptr, rgb, width * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        return true;
    }

    bool started_ = false;
    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    bool shown_ = true;
    bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform

#else

namespace platform {
std::unique_ptr<Backend> CreateSdlBackend() { return nullptr; }
}  // namespace platform

#endif
