// MCI with one device type, "avivideo": uncompressed 8-bit AVI movies played into a window of
// their own (a child of the window given at open), drawn through the desktop as the clock passes.
// The movie advances on its window's timer and on every call for the device; MCI_PLAY with
// MCI_NOTIFY posts MM_MCINOTIFY to the callback window when the play ends.
#include <strings.h>

#include <map>
#include <memory>
#include <string>

#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"
#include "platform/src/mm/AviFile.h"

namespace {

constexpr char kMovieClass[] = "AVIWnd32";
constexpr UINT kFrameTimer = 1;

// State of one open device. Without a movie it has no window of its own and refuses Play. A
// reference to it holds until Close erases it from Devices.
struct MciDevice {
    MCIDEVICEID id = 0;
    bool hasMovie = false;
    platform::AviMovie movie;
    HWND window = nullptr;
    // True for the window Open made; Close and Window destroy the window just in that case, and
    // leave one handed over by MCI_WINDOW to its owner.
    bool ownWindow = false;
    int mode = MCI_MODE_STOP;
    std::uint32_t position = 0;  // frames
    std::uint32_t playFrom = 0;
    // The play stops on this frame; when it equals the length, drawing falls back to the last one.
    std::uint32_t playTo = 0;
    std::uint32_t startMs = 0;
    // Cleared once its message is posted at the end, so a play does not report twice.
    HWND notify = nullptr;
    // -1 stands for nothing drawn yet and makes a playing movie redraw on the next Advance.
    int shownFrame = -1;
    RECT destination{};
};

std::map<MCIDEVICEID, std::unique_ptr<MciDevice>>& Devices() {
    static std::map<MCIDEVICEID, std::unique_ptr<MciDevice>> devices;
    return devices;
}
MCIDEVICEID g_nextId = 1;

std::uint32_t Length(const MciDevice& d) { return d.hasMovie ? static_cast<std::uint32_t>(d.movie.frames.size()) : 0; }

void Notify(HWND window, WPARAM result, MCIDEVICEID id) {
    // Posted, not sent: the caller goes on before the window handles it.
    if (window) PostMessageA(window, MM_MCINOTIFY, result, static_cast<LPARAM>(id));
}

void Draw(MciDevice& d, HDC dc) {
    if (!d.hasMovie || d.movie.frames.empty()) return;
    // position reaches the length at the end of a full play: with 30 frames it is 30, and frame 29
    // is drawn.
    const std::uint32_t frame = d.position < Length(d) ? d.position : Length(d) - 1;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = d.movie.width;
    info.bmiHeader.biHeight = d.movie.height;  // bottom-up, as the file stores it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biClrUsed = static_cast<DWORD>(d.movie.colours);
    for (int i = 0; i < d.movie.colours; ++i) info.bmiColors[i] = d.movie.palette[i];
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(d.movie.width), static_cast<DWORD>(d.movie.height), 0, 0, 0,
                      static_cast<UINT>(d.movie.height), d.movie.Pixels(frame), &info, DIB_RGB_COLORS);
    d.shownFrame = static_cast<int>(frame);
}

void DrawNow(MciDevice& d) {
    // A hidden window is left alone; the movie's own window draws the current frame in WM_PAINT
    // once it shows.
    if (!d.window || !IsWindowVisible(d.window)) return;
    HDC dc = GetDC(d.window);
    if (!dc) return;
    Draw(d, dc);
    ReleaseDC(d.window, dc);
}

// Moves a playing movie up to the clock; the end stops it and sends the notification.
void Advance(MciDevice& d) {
    if (d.mode != MCI_MODE_PLAY) return;
    // Derived from the clock and not from counted ticks, so late timers skip frames instead of
    // slowing the movie: from frame 10 at 66667 microseconds each, 200 ms give 200000 / 66667 = 2
    // and frame 12.
    const std::uint64_t elapsedUs = static_cast<std::uint64_t>(platform::NowMs() - d.startMs) * 1000;
    const std::uint64_t frame = d.playFrom + elapsedUs / d.movie.microsecondsPerFrame;
    if (frame >= d.playTo) {
        d.position = d.playTo;
        d.mode = MCI_MODE_STOP;
        if (d.window) KillTimer(d.window, kFrameTimer);
        HWND notify = d.notify;
        d.notify = nullptr;
        Notify(notify, MCI_NOTIFY_SUCCESSFUL, d.id);
    } else {
        d.position = static_cast<std::uint32_t>(frame);
    }
    // The same clamp as in Draw, so a timer tick within one frame draws nothing.
    if (d.shownFrame != static_cast<int>(d.position < Length(d) ? d.position : Length(d) - 1)) DrawNow(d);
}

// Null while CreateWindowExA runs, since Open files the device in the map later; MovieWindowProc
// must cope with that.
MciDevice* DeviceOfWindow(HWND window) {
    for (auto& [id, d] : Devices()) {
        if (d->window == window) return d.get();
    }
    return nullptr;
}

LRESULT MovieWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MciDevice* d = DeviceOfWindow(window);
    switch (message) {
    case WM_TIMER:
        if (d && wParam == kFrameTimer) Advance(*d);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint must run even without a device, or the window stays invalid and WM_PAINT
        // keeps coming.
        HDC dc = BeginPaint(window, &ps);
        if (d && dc) Draw(*d, dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Says the background is done, so nothing is filled in before the frame and it does not
        // flicker.
        return 1;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterMovieClass() {
    static bool registered = false;
    // A failed registration leaves this false, so the next open tries again.
    if (registered) return true;
    WNDCLASS wc{};
    wc.lpfnWndProc = MovieWindowProc;
    wc.lpszClassName = kMovieClass;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    registered = RegisterClassA(&wc) != 0;
    return registered;
}

MCIERROR Open(DWORD_PTR flags, MCI_OPEN_PARMS* p) {
    if (!p) return MCIERR_MISSING_PARAMETER;
    if (flags & MCI_OPEN_TYPE) {
        if (!p->lpstrDeviceType || strcasecmp(p->lpstrDeviceType, "avivideo") != 0) return MCIERR_INVALID_DEVICE_NAME;
    }
    // Owned here until the last step, so an error return frees the device and leaves Devices as it
    // was.
    auto d = std::make_unique<MciDevice>();
    if (flags & MCI_OPEN_ELEMENT) {
        const char* name = p->lpstrElementName;
        if (!name || !*name) return MCIERR_MISSING_PARAMETER;
        if (!(flags & MCI_OPEN_TYPE)) {
            const std::string n(name);
            if (n.size() < 4 || strcasecmp(n.c_str() + n.size() - 4, ".avi") != 0) return MCIERR_INVALID_DEVICE_NAME;
        }
        bool missing = false;
        if (!platform::ReadAviMovie(platform::HostPath(name), d->movie, &missing)) {
            return missing ? MCIERR_FILE_NOT_FOUND : MCIERR_INVALID_FILE;
        }
        d->hasMovie = true;
        d->destination = RECT{0, 0, d->movie.width, d->movie.height};
        if (!RegisterMovieClass()) return MCIERR_NO_WINDOW;
        // The longer block's extra fields are read just when their flags say the caller passed
        // one.
        auto* anim = reinterpret_cast<MCI_ANIM_OPEN_PARMS*>(p);
        const HWND parent = (flags & MCI_ANIM_OPEN_PARENT) ? anim->hWndParent : nullptr;
        DWORD style = (flags & MCI_ANIM_OPEN_WS) ? anim->dwStyle : (WS_OVERLAPPED | WS_CAPTION);
        // The window stays hidden until Play or MCI_WINDOW shows it.
        style &= ~WS_VISIBLE;
        RECT r{0, 0, d->movie.width, d->movie.height};
        // Grows the rectangle so that the client area gets the movie's size; left and top can turn
        // negative, hence the differences below.
        if (!(style & WS_CHILD)) AdjustWindowRect(&r, style, FALSE);
        d->window = CreateWindowExA(0, kMovieClass, name, style, 0, 0, r.right - r.left, r.bottom - r.top, parent,
                                    nullptr, nullptr, nullptr);
        if (!d->window) return MCIERR_NO_WINDOW;
        d->ownWindow = true;
    }
    d->id = g_nextId++;
    p->wDeviceID = d->id;
    // The id is read before the assignment takes the pointer, as std::move alone moves nothing.
    Devices()[d->id] = std::move(d);
    return 0;
}

MCIERROR Close(MciDevice& d) {
    if (d.notify) Notify(d.notify, MCI_NOTIFY_ABORTED, d.id);
    // Destroyed before the erase, so messages sent meanwhile still find their device. After the
    // erase d is gone and the caller may not touch it.
    if (d.window && d.ownWindow) DestroyWindow(d.window);
    Devices().erase(d.id);
    return 0;
}

MCIERROR Play(MciDevice& d, DWORD_PTR flags, MCI_PLAY_PARMS* p) {
    if (!d.hasMovie) return MCIERR_UNSUPPORTED_FUNCTION;
    const std::uint32_t length = Length(d);
    std::uint32_t from = (flags & MCI_FROM) && p ? p->dwFrom : d.position;
    std::uint32_t to = (flags & MCI_TO) && p ? p->dwTo : length;
    // After a full play position equals the length, so the next play starts over at 0.
    if (from >= length) from = 0;
    // An end before the start plays to the end: from 20 to 10 in 30 frames becomes 20 to 30.
    if (to > length || to < from) to = length;
    // A new play supersedes the notification of the one before.
    if (d.notify) Notify(d.notify, MCI_NOTIFY_SUPERSEDED, d.id);
    d.notify = (flags & MCI_NOTIFY) && p ? reinterpret_cast<HWND>(p->dwCallback) : nullptr;
    d.playFrom = from;
    d.playTo = to;
    d.position = from;
    d.startMs = platform::NowMs();
    d.mode = MCI_MODE_PLAY;
    d.shownFrame = -1;
    if (d.window) {
        if (!IsWindowVisible(d.window)) ShowWindow(d.window, SW_SHOW);
        // Whole milliseconds, at least 1: 66667 gives 66. The rounding does not add up, as Advance
        // goes by the clock.
        SetTimer(d.window, kFrameTimer, d.movie.microsecondsPerFrame / 1000 ? d.movie.microsecondsPerFrame / 1000 : 1, nullptr);
        DrawNow(d);
    }
    if (flags & MCI_WAIT) {
        while (d.mode == MCI_MODE_PLAY) {
            Sleep(d.movie.microsecondsPerFrame / 1000 ? d.movie.microsecondsPerFrame / 1000 : 1);
            // Advance is called directly, so the wait ends without any timer message being
            // handled.
            Advance(d);
        }
    }
    return 0;
}

MCIERROR Status(MciDevice& d, DWORD_PTR flags, MCI_STATUS_PARMS* p) {
    if (!p || !(flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
    switch (p->dwItem) {
    case MCI_STATUS_LENGTH:
        p->dwReturn = Length(d);
        return 0;
    case MCI_STATUS_POSITION:
        p->dwReturn = d.position;
        return 0;
    case MCI_STATUS_MODE:
        p->dwReturn = d.hasMovie ? static_cast<DWORD_PTR>(d.mode) : MCI_MODE_NOT_READY;
        return 0;
    case MCI_ANIM_STATUS_HWND:
        p->dwReturn = reinterpret_cast<DWORD_PTR>(d.window);
        return 0;
    default:
        return MCIERR_UNSUPPORTED_FUNCTION;
    }
}

MCIERROR Window(MciDevice& d, DWORD_PTR flags, MCI_ANIM_WINDOW_PARMS* p) {
    if (!p) return MCIERR_MISSING_PARAMETER;
    if (flags & MCI_ANIM_WINDOW_HWND) {
        if (d.window && d.ownWindow) DestroyWindow(d.window);
        d.window = p->hWnd;
        d.ownWindow = false;
        d.shownFrame = -1;
    }
    if (flags & MCI_ANIM_WINDOW_STATE) {
        // Tested after the HWND flag, so one call can both hand over a window and show it.
        if (!d.window) return MCIERR_NO_WINDOW;
        ShowWindow(d.window, static_cast<int>(p->nCmdShow));
        d.shownFrame = -1;
        DrawNow(d);
    }
    return 0;
}

MCIERROR Where(MciDevice& d, DWORD_PTR flags, MCI_ANIM_RECT_PARMS* p) {
    if (!p) return MCIERR_MISSING_PARAMETER;
    if (!d.hasMovie) return MCIERR_UNSUPPORTED_FUNCTION;
    if (flags & MCI_ANIM_WHERE_DESTINATION) {
        p->rc = d.destination;
    } else {
        p->rc = RECT{0, 0, d.movie.width, d.movie.height};
    }
    return 0;
}

MCIERROR Put(MciDevice& d, DWORD_PTR flags, MCI_ANIM_RECT_PARMS* p) {
    if (!p) return MCIERR_MISSING_PARAMETER;
    if ((flags & MCI_ANIM_RECT) && (flags & MCI_ANIM_PUT_DESTINATION)) d.destination = p->rc;
    return 0;
}

}  // namespace

PLATFORM_API MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
    if (message == MCI_OPEN) {
        auto* p = reinterpret_cast<MCI_OPEN_PARMS*>(parameters);
        const MCIERROR result = Open(flags, p);
        if (result == 0 && (flags & MCI_NOTIFY)) Notify(reinterpret_cast<HWND>(p->dwCallback), MCI_NOTIFY_SUCCESSFUL, p->wDeviceID);
        return result;
    }
    auto it = Devices().find(device);
    if (it == Devices().end()) return MCIERR_INVALID_DEVICE_ID;
    MciDevice& d = *it->second;
    // Runs before the command, so a play whose time is up reports success rather than being
    // aborted by the stop or close that follows.
    Advance(d);
    // The MCI parameter blocks start with dwCallback, so the generic one fits whichever was
    // passed.
    const HWND callback = parameters ? reinterpret_cast<HWND>(reinterpret_cast<MCI_GENERIC_PARMS*>(parameters)->dwCallback) : nullptr;
    MCIERROR result = 0;
    switch (message) {
    case MCI_CLOSE:
        result = Close(d);
        break;
    case MCI_PLAY:
        // Returns past the Notify below, since Play keeps the callback for the end of the movie.
        return Play(d, flags, reinterpret_cast<MCI_PLAY_PARMS*>(parameters));
    case MCI_STOP:
    case MCI_PAUSE:
        if (d.mode == MCI_MODE_PLAY) {
            if (d.window) KillTimer(d.window, kFrameTimer);
            if (d.notify) Notify(d.notify, MCI_NOTIFY_ABORTED, d.id);
            d.notify = nullptr;
            d.mode = message == MCI_PAUSE ? MCI_MODE_PAUSE : MCI_MODE_STOP;
        }
        break;
    case MCI_RESUME:
        if (d.mode == MCI_MODE_PAUSE) {
            MCI_PLAY_PARMS p{};
            // MCI_FROM stays out of the flags, so Play goes on from position, and the old end is
            // kept.
            p.dwTo = d.playTo;
            result = Play(d, MCI_TO, &p);
        }
        break;
    case MCI_STATUS:
        result = Status(d, flags, reinterpret_cast<MCI_STATUS_PARMS*>(parameters));
        break;
    case MCI_WINDOW:
        result = Window(d, flags, reinterpret_cast<MCI_ANIM_WINDOW_PARMS*>(parameters));
        break;
    case MCI_WHERE:
        result = Where(d, flags, reinterpret_cast<MCI_ANIM_RECT_PARMS*>(parameters));
        break;
    case MCI_PUT:
        result = Put(d, flags, reinterpret_cast<MCI_ANIM_RECT_PARMS*>(parameters));
        break;
    default:
        return MCIERR_UNRECOGNIZED_COMMAND;
    }
    // device is used and not d, which a close has destroyed.
    if (result == 0 && (flags & MCI_NOTIFY)) Notify(callback, MCI_NOTIFY_SUCCESSFUL, device);
    return result;
}
