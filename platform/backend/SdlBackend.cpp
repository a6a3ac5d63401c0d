// A real window that shows the program's window, with the mouse and keyboard of the machine.
#include "platform/backend/Backend.h"

#ifdef PLATFORM_HAVE_SDL

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/backend/ViewFit.h"
#include "platform/win32.h"

namespace platform {
namespace {

// Translates a physical key position to a virtual-key code, so the result does not follow the
// keyboard layout set on the machine. Keys without an entry give 0, which Poll drops.
int VirtualKey(SDL_Scancode s) {
    // Letters are consecutive in both numberings, so an offset is enough: SDL_SCANCODE_C is two
    // past A and gives 'C'.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    // SDL places 0 after 9, not before 1, so 0 has its own case below, on the main block and on
    // the keypad alike.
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

// The KMOD masks for shift, ctrl and alt each cover the left and right key, so either side sets
// the same bit.
unsigned Mods(SDL_Keymod m) {
    unsigned out = 0;
    if (m & KMOD_SHIFT) out |= kModShift;
    if (m & KMOD_CTRL) out |= kModCtrl;
    if (m & KMOD_ALT) out |= kModAlt;
    if (m & KMOD_CAPS) out |= kModCaps;
    return out;
}

// The real window shows a view of the desktop (the main window's menu bar and client area), scaled
// to the window's size with the aspect kept. Frames go into the window's own surface, only the parts
// that changed; the renderer (and whatever graphics stack it brings up) is the fallback for systems
// that give a window no surface.
class SdlBackend : public Backend {
public:
    // What depends on something else goes first: the texture before its renderer, the renderer
    // before its window, the video subsystem last. The surface is missing here because it belongs
    // to the window and goes with it. Each test allows for an Open that stopped halfway.
    ~SdlBackend() override {
        if (cursor_) SDL_FreeCursor(cursor_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const char* Name() const override { return "sdl"; }

    // Sets up one of two ways to draw. If the window gives a surface, renderer_ stays null and
    // Show draws on the surface; otherwise a renderer is made, and its presence sends each frame
    // through ShowByRenderer. On failure, whatever was already created is left for the destructor.
    bool Open(int width, int height, bool fullscreen) override {
        // Without this SDL backs the window's surface with an OpenGL texture, which costs about a hundred
        // megabytes of graphics stack for 8-bit frames that the surface shows just as well.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "platform: SDL video: %s\n", SDL_GetError());
            return false;
        }
        // Recorded only after success, so that the destructor gives back the subsystem just when
        // it was taken.
        started_ = true;
        // Set before the window exists, since Screen falls back on this size when SDL cannot tell
        // the display's bounds.
        viewW_ = width;
        viewH_ = height;
        fullscreen_ = fullscreen;
        if (fullscreen) {
            const SDL_Rect screen = Screen();
            window_ = SDL_CreateWindow("", screen.x, screen.y, screen.w, screen.h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            const SDL_Point size = WindowedSize(width, height);
            window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
        }
        if (!window_) {
            std::fprintf(stderr, "platform: SDL window: %s\n", SDL_GetError());
            return false;
        }
        // SDL does not allow a window's surface and a renderer to be used together, so a renderer
        // is created only when there is no surface.
        surface_ = SDL_GetWindowSurface(window_);
        if (surface_) return true;
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // The first try lets SDL choose a driver. If that fails, the software renderer is asked
        // for by name.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            std::fprintf(stderr, "platform: SDL renderer: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        return true;
    }

    bool ShowsFrames() const override { return true; }

    // Changes the size of the view, the full-screen state or both. In full screen a new view size
    // leaves the window alone and only changes how the picture is scaled into it.
    void SetView(int width, int height, bool fullscreen) override {
        if (!window_ || width <= 0 || height <= 0) return;
        // Repeating the current view does nothing, so a size the user gave the window by hand
        // survives until the view really changes.
        if (width == viewW_ && height == viewH_ && fullscreen == fullscreen_) return;
        const bool sized = width != viewW_ || height != viewH_;
        viewW_ = width;
        viewH_ = height;
        if (fullscreen && !fullscreen_) {
            // The window also covers the screen itself: without a window manager nobody acts on the
            // full-screen request.
            const SDL_Rect screen = Screen();
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (!fullscreen && (fullscreen_ || sized)) {
            const SDL_Point size = WindowedSize(width, height);
            // Full screen ends before the size is set, so that the size applies to the ordinary
            // window.
            if (fullscreen_) {
                SDL_SetWindowFullscreen(window_, 0);
                SDL_SetWindowBordered(window_, SDL_TRUE);
            }
            SDL_SetWindowSize(window_, size.x, size.y);
            // Only a window coming out of full screen is centred; one that merely changes size is
            // not moved.
            if (fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        // Updated last, because the branches above need the old state to tell a switch from a mere
        // resize.
        fullscreen_ = fullscreen;
        Invalidate();
    }

    // Takes over a frame and draws what differs from the one before. A frame whose size is not
    // that of the current view is ignored, so SetView has to come first when the size changes.
    void Present(const std::uint32_t* rgb, int width, int height) override {
        if (!window_ || width != viewW_ || height != viewH_) return;
        const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // When everything must be drawn anyway, comparing would be wasted work, so the frame is
        // simply copied.
        if (whole_ || frame_.size() != n) {
            frame_.assign(rgb, rgb + n);
            whole_ = true;
        } else {
            // The comparison needs the old pixels, so frame_ is brought up to date only
            // afterwards, and only inside the areas found.
            ChangedAreas(frame_.data(), rgb, width, height, areas_);
            if (areas_.empty()) return;
            for (const PixelRect& a : areas_)
                for (int y = a.y; y < a.y + a.h; ++y) {
                    const std::size_t at = static_cast<std::size_t>(y) * width + a.x;
                    std::copy(rgb + at, rgb + at + a.w, frame_.begin() + static_cast<std::ptrdiff_t>(at));
                }
        }
        Show();
    }

    // Empties SDL's event queue and appends one RawInput for each event that matters, with
    // positions in view pixels. In the switch, `continue` drops an event and `break` leads to the
    // push_back at the end.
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
                    Invalidate();
                    if (!frame_.empty()) Show();
                    continue;
                default: continue;
                }
                break;
            case SDL_MOUSEMOTION:
                in.kind = RawInput::MouseMove;
                // The result is ignored on purpose of position: a move over the bars still counts,
                // pinned to the nearest edge of the view.
                ToView(e.motion.x, e.motion.y, in.x, in.y);
                in.mods = Mods(SDL_GetModState());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Other buttons, such as the middle one, are dropped here, so in.button is 0 or 1.
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) continue;
                in.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawInput::ButtonDown : RawInput::ButtonUp;
                in.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 0;
                const bool inside = ToView(e.button.x, e.button.y, in.x, in.y);
                // A press on the bars around the view reaches nothing, nor does its release.
                const unsigned bit = 1u << in.button;
                if (in.kind == RawInput::ButtonDown && !inside) {
                    pressedOutside_ |= bit;
                    continue;
                }
                // The release is swallowed even if the pointer has since moved onto the view. The
                // reverse passes: a press on the view that is released over the bars still reports
                // its release, so a drag can end there.
                if (in.kind == RawInput::ButtonUp && (pressedOutside_ & bit)) {
                    pressedOutside_ &= ~bit;
                    continue;
                }
                in.mods = Mods(SDL_GetModState());
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                in.vk = VirtualKey(e.key.keysym.scancode);
                // 0 means that VirtualKey has no code for this key.
                if (!in.vk) continue;
                in.kind = e.type == SDL_KEYDOWN ? RawInput::KeyDown : RawInput::KeyUp;
                in.repeat = e.key.repeat != 0;
                // Key events carry the modifiers of their own moment, while the mouse events above
                // ask for the current state.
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

    // Uses the picture if there is one, else a system cursor by its id, else none. If no cursor
    // results, the pointer is hidden.
    void SetCursor(const CursorPicture& c) override {
        SDL_Cursor* next = nullptr;
        if (c.rgba && c.width > 0 && c.height > 0) {
            // The surface borrows the caller's pixels instead of copying them, so they must stay
            // valid until SDL_FreeSurface. SDL asks for a non-const pointer, hence the cast.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.rgba), c.width, c.height, 32,
                                                                c.width * 4, SDL_PIXELFORMAT_ARGB8888);
            if (s) {
                next = SDL_CreateColorCursor(s, c.hotX, c.hotY);
                SDL_FreeSurface(s);
            }
        } else if (c.systemId) {
            // The arrow stands for each id not listed below.
            SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
            if (c.systemId == 32514) id = SDL_SYSTEM_CURSOR_WAIT;
            else if (c.systemId == 32513) id = SDL_SYSTEM_CURSOR_IBEAM;
            else if (c.systemId == 32515) id = SDL_SYSTEM_CURSOR_CROSSHAIR;
            else if (c.systemId == 32645) id = SDL_SYSTEM_CURSOR_SIZENS;
            else if (c.systemId == 32649) id = SDL_SYSTEM_CURSOR_HAND;
            next = SDL_CreateSystemCursor(id);
        }
        hidden_ = !next;
        // The pointer shows only if there is a cursor and ShowCursor has not turned it off. The
        // two flags are kept apart so that neither call undoes the other.
        SDL_ShowCursor(hidden_ || !shown_ ? SDL_DISABLE : SDL_ENABLE);
        // The previous cursor stays in cursor_ while the pointer is hidden, and is freed when the
        // next one replaces it or in the destructor.
        if (!next) return;
        // The new cursor is set before the old one is freed, so the cursor in use is not the one
        // being destroyed.
        SDL_SetCursor(next);
        if (cursor_) SDL_FreeCursor(cursor_);
        cursor_ = next;
    }

    void ShowCursor(bool show) override {
        shown_ = show;
        SDL_ShowCursor(hidden_ || !shown_ ? SDL_DISABLE : SDL_ENABLE);
    }

    // Takes view pixels and runs the placement of ToView the other way, so the pointer lands on
    // the spot where that view pixel is drawn.
    void WarpMouse(int x, int y) override {
        if (!window_) return;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const PixelRect place = FitView(viewW_, viewH_, ww, wh);
        int wx = 0, wy = 0;
        ViewToWindow(place, viewW_, viewH_, x, y, wx, wy);
        SDL_WarpMouseInWindow(window_, wx, wy);
    }

    void Raise() override {
        if (window_) SDL_RaiseWindow(window_);
    }

    void Minimize() override {
        if (window_) SDL_MinimizeWindow(window_);
    }

    void Restore() override {
        // SDL_RestoreWindow would also shrink a maximized window, so it is called only for a
        // minimized one.
        if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(window_);
    }

private:
    // The window's size for a view: the view's own, or smaller with its aspect kept when the screen
    // (less room for the window manager's caption) is smaller.
    static SDL_Point WindowedSize(int w, int h) {
        SDL_Rect usable;
        // With a 1280 x 1024 view and 1366 x 728 usable, 688 rows remain after the 40 kept back.
        // The view is too tall, and FitView gives 860 x 688. If SDL cannot tell the bounds, the
        // view's own size is used.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 40 && (w > usable.w || h > usable.h - 40)) {
            const PixelRect fit = FitView(w, h, usable.w, usable.h - 40);
            return SDL_Point{fit.w, fit.h};
        }
        return SDL_Point{w, h};
    }

    // The screen the window is on (the first one before it exists).
    SDL_Rect Screen() const {
        SDL_Rect r{0, 0, viewW_, viewH_};
        const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        // A negative index means that SDL could not name the display, and the first one is used.
        // If the bounds fail too, the view's size at the origin stands in for the screen.
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &r) != 0) r = SDL_Rect{0, 0, viewW_, viewH_};
        return r;
    }

    // Window pixels to view pixels; false when the point lies outside the view.
    bool ToView(int x, int y, int& vx, int& vy) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        bool inside = false;
        // The placement is worked out from the current window size at each call, so it follows a
        // resize at once. Even for a point outside, vx and vy are clamped into the view.
        WindowToView(FitView(viewW_, viewH_, ww, wh), viewW_, viewH_, x, y, vx, vy, inside);
        return inside;
    }

    // The next frame is drawn whole, into a surface taken anew (a resize makes the old one invalid).
    void Invalidate() {
        whole_ = true;
        // Only the pointer is dropped: the surface is SDL's to free. With a renderer this has no
        // effect, as surface_ is not used then.
        surface_ = nullptr;
    }

    // Draws frame_ by whichever way Open set up. Partial drawing relies on areas_ as filled by
    // Present; when whole_ is set, they are replaced by one area that covers the view.
    void Show() {
        if (whole_) areas_.assign(1, PixelRect{0, 0, viewW_, viewH_});
        // What could not be shown goes whole next time.
        whole_ = !(renderer_ ? ShowByRenderer() : ShowOnSurface());
    }

    // Scales the changed areas of frame_ into the window's surface by picking the nearest earlier
    // pixel, then has SDL show them. False means that the screen may not match frame_, and Show
    // then asks for a whole redraw.
    bool ShowOnSurface() {
        if (!surface_) {
            surface_ = SDL_GetWindowSurface(window_);
            if (!surface_) return false;
            // A surface just taken holds nothing of earlier frames, so drawing only the changes
            // would leave gaps.
            whole_ = true;
            areas_.assign(1, PixelRect{0, 0, viewW_, viewH_});
        }
        const PixelRect place = FitView(viewW_, viewH_, surface_->w, surface_->h);
        // The column table depends only on the placement and the view's width, so it is rebuilt
        // only when one of them changes.
        if (!(place == placed_) || columnsViewW_ != viewW_) {
            placed_ = place;
            columnsViewW_ = viewW_;
            columns_.resize(static_cast<std::size_t>(place.w));
            // With a 640-pixel view shown 1280 wide, column 5 takes view column 5 * 640 / 1280 =
            // 2. The product is taken in long long so that it cannot overflow int.
            for (int x = 0; x < place.w; ++x) columns_[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * viewW_ / place.w);
        }
        if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return false;
        // Blackens the bars around the view. This is needed only for a whole redraw, since the
        // areas never reach the bars.
        if (whole_) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
        const SDL_PixelFormat* f = surface_->format;
        // True when the surface stores pixels just as frame_ does, as 0x00RRGGBB in 32 bits. Rows
        // are then scaled straight into it; otherwise they are scaled into row_ and converted from
        // there.
        const bool direct = f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
        rects_.clear();
        for (const PixelRect& a : areas_) {
            const PixelRect d = ScaledArea(place, viewW_, viewH_, a);
            // When the view is scaled down, an area can vanish. At half size, view column 11 alone
            // gives 6 for both its left and right edge, because only even columns are shown.
            if (d.w <= 0 || d.h <= 0) continue;
            row_.resize(static_cast<std::size_t>(d.w));
            for (int y = d.y; y < d.y + d.h; ++y) {
                // Rounds down like the column table, which is also what ScaledArea assumes when it
                // works out the edges of an area.
                const int sy = static_cast<int>(static_cast<long long>(y - place.y) * viewH_ / place.h);
                const std::uint32_t* src = frame_.data() + static_cast<std::size_t>(sy) * viewW_;
                auto* line = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
                std::uint32_t* dst = direct ? reinterpret_cast<std::uint32_t*>(line) + d.x : row_.data();
                // columns_ counts from the left edge of the placed view, not of the window, hence
                // the subtraction of place.x.
                for (int x = 0; x < d.w; ++x) dst[x] = src[columns_[static_cast<std::size_t>(d.x - place.x + x)]];
                if (!direct)
                    SDL_ConvertPixels(d.w, 1, SDL_PIXELFORMAT_RGB888, row_.data(), d.w * 4, f->format,
                                      line + static_cast<std::size_t>(d.x) * f->BytesPerPixel, surface_->pitch);
            }
            rects_.push_back(SDL_Rect{d.x, d.y, d.w, d.h});
        }
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        // A whole redraw also painted the bars, which no rectangle in rects_ covers, so the full
        // window is updated.
        if (whole_) return SDL_UpdateWindowSurface(window_) == 0;
        // No rectangles means that the changes fell between the pixels shown. The screen is
        // already right, so this counts as success.
        return rects_.empty() || SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) == 0;
    }

    // The texture holds the view at its own size and keeps its pixels between frames, so only
    // changed areas are uploaded. The renderer does the scaling.
    bool ShowByRenderer() {
        int tw = 0, th = 0;
        // A texture of another size belongs to an earlier view and is made again.
        if (texture_ && (SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th) != 0 || tw != viewW_ || th != viewH_)) {
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        }
        if (!texture_) {
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, viewW_, viewH_);
            if (!texture_) return false;
            // A new texture has no earlier content, so it needs the whole frame whatever had
            // changed.
            areas_.assign(1, PixelRect{0, 0, viewW_, viewH_});
        }
        for (const PixelRect& a : areas_) {
            const SDL_Rect r{a.x, a.y, a.w, a.h};
            // The source starts at the area's first pixel, but the pitch is that of a full view
            // row, so each next line skips the pixels beside the area.
            SDL_UpdateTexture(texture_, &r, frame_.data() + static_cast<std::size_t>(a.y) * viewW_ + a.x, viewW_ * 4);
        }
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        const PixelRect place = FitView(viewW_, viewH_, ow, oh);
        const SDL_Rect dst{place.x, place.y, place.w, place.h};
        // The back buffer's content is not kept after a present, so bars and view are drawn in
        // full each time, however small the change.
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        return true;
    }

    bool started_ = false;
    int viewW_ = 0;
    int viewH_ = 0;
    bool fullscreen_ = false;
    SDL_Window* window_ = nullptr;
    // Owned by the window. Null after Invalidate until the next draw takes it again.
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::vector<std::uint32_t> frame_;  // the view as last handed over
    // Set when the next draw must cover everything: at the start, after Invalidate and after a
    // draw that failed.
    bool whole_ = true;
    std::vector<PixelRect> areas_;      // what changed in frame_ since it was last shown
    std::vector<SDL_Rect> rects_;
    // One scaled row waiting for conversion, used only when the surface has another pixel format.
    std::vector<std::uint32_t> row_;
    std::vector<int> columns_;          // the view column under each column of the placed view
    PixelRect placed_{};
    // The view width that columns_ was built for. 0 matches no real view, so the first draw builds
    // the table.
    int columnsViewW_ = 0;
    // One bit for each button, 1 for left and 2 for right, set from a press on the bars until its
    // release.
    unsigned pressedOutside_ = 0;
    bool shown_ = true;
    bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform

#else

namespace platform {
// Built without SDL there is no window to offer, and the caller gets a null pointer instead of a
// back end.
std::unique_ptr<Backend> CreateSdlBackend() { return nullptr; }
}  // namespace platform

#endif
