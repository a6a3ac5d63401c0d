/*
 * Keeps the device contexts that programs draw through and turns their colours into stored pixels.
 * GetDC creates a DC or hands back the one a window owns, and ReleaseDC frees it unless it is
 * persistent. Drawing code resolves the handle with FindDc, takes its target from DcSurface and
 * its pixel values from PixelForIndex or PixelForColor. A DC stores handles, not pointers, to its
 * window and palette and looks them up when needed, so it can outlive either.
 */
#include "platform/src/gdi/DeviceContext.h"

#include <memory>
#include <vector>

#include "platform/src/user/Desktop.h"
#include "platform/src/user/Handles.h"

namespace platform {
namespace {

std::vector<std::unique_ptr<DeviceContext>>& Dcs() {
    static auto* dcs = new std::vector<std::unique_ptr<DeviceContext>>();
    return *dcs;
}

}  // namespace

DeviceContext* FindDc(HDC dc) { return Resolve<DeviceContext>(HandleKind::Dc, dc); }

HDC NewDc(HWND window, bool persistent) {
    auto dc = std::make_unique<DeviceContext>();
    dc->window = window;
    dc->persistent = persistent;
    dc->handle = MakeHandle<HDC>(HandleKind::Dc, dc.get());
    const HDC h = dc->handle;
    Dcs().push_back(std::move(dc));
    return h;
}

void FreeDc(HDC h) {
    auto& dcs = Dcs();
    for (auto it = dcs.begin(); it != dcs.end(); ++it) {
        if ((*it)->handle == h) {
            // The handle goes first, because the erase destroys the object that it resolves to.
            DropHandle(h);
            dcs.erase(it);
            return;
        }
    }
}

// One window can have several DCs, since GetDC makes a new one per call without CS_OWNDC, so the
// loop goes on after a match.
void ReleaseWindowDcs(HWND window) {
    auto& dcs = Dcs();
    for (auto it = dcs.begin(); it != dcs.end();) {
        if ((*it)->window == window) {
            DropHandle((*it)->handle);
            it = dcs.erase(it);
        } else {
            ++it;
        }
    }
}

Surface* DcSurface(DeviceContext& dc) {
    Window* w = FindWindow(dc.window);
    return w ? &w->surface : nullptr;
}

LogicalPalette& DcPalette(DeviceContext& dc) {
    LogicalPalette* p = FindPalette(dc.palette);
    return p ? *p : DefaultPalette();
}

bool IsPaletteDisplay() { return TheDesktop().bits <= 8; }

std::uint32_t PixelForIndex(DeviceContext& dc, int index) {
    LogicalPalette& pal = DcPalette(dc);
    SystemPalette& sys = SystemPalette::Get();
    std::uint8_t system = static_cast<std::uint8_t>(index);
    // An index past the end wraps round: 300 in a 256-entry palette uses entry 44. This also keeps
    // the read inside the map, which has one element per entry.
    if (!pal.stock && !pal.entries.empty()) system = sys.MapOf(pal)[static_cast<std::size_t>(index) % pal.entries.size()];
    else if (pal.stock) system = static_cast<std::uint8_t>(index);
    // A true-colour display keeps the colour as it is now.
    return IsPaletteDisplay() ? IndexPixel(system) : (sys.Rgb(system) & 0xFFFFFFu);
}

std::uint32_t PixelForColor(DeviceContext* dc, COLORREF color) {
    // A high byte of 1 marks a PALETTEINDEX value, so 0x01000005 means entry 5 and not a dark red.
    // Without a DC the number is taken as a system index.
    if ((color & 0xFF000000u) == 0x01000000u) {
        if (dc) return PixelForIndex(*dc, static_cast<int>(color & 0xFFFF));
        return IndexPixel(static_cast<std::uint8_t>(color & 0xFF));
    }
    // A COLORREF has red in its low byte and a stored pixel has it in the third, so 0x0000FF
    // becomes 0xFF0000.
    return RgbPixel(static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
                    static_cast<std::uint8_t>((color >> 16) & 0xFF));
}

}  // namespace platform

using platform::TheDesktop;

PLATFORM_API HDC GetDC(HWND hwnd) {
    platform::Desktop& d = TheDesktop();
    if (!hwnd) return platform::NewDc(d.desktopWindow->handle, false);
    platform::Window* w = platform::FindWindow(hwnd);
    if (!w) return nullptr;
    if (w->cls && (w->cls->style & CS_OWNDC)) {
        // Created on the first call and reused afterwards, so a palette selected into it is still
        // there at the next GetDC.
        if (!w->ownDc) w->ownDc = platform::NewDc(hwnd, true);
        return w->ownDc;
    }
    return platform::NewDc(hwnd, false);
}

PLATFORM_API int ReleaseDC(HWND, HDC dc) {
    platform::DeviceContext* c = platform::FindDc(dc);
    if (!c) return 0;
    // A persistent DC stays alive and the call still reports success.
    if (!c->persistent) platform::FreeDc(dc);
    return 1;
}

PLATFORM_API int GetDeviceCaps(HDC, int index) {
    platform::Desktop& d = TheDesktop();
    const bool palette = d.bits <= 8;
    constexpr int kRcBitBlt = 0x0001, kRcDiBitmap = 0x0080, kRcDibToDev = 0x0200;
    switch (index) {
    case HORZRES: return d.width;
    case VERTRES: return d.height;
    case BITSPIXEL: return d.bits;
    case PLANES: return 1;
    // With 8 bits only the 20 static colours count here, while SIZEPALETTE reports all 256
    // entries.
    case NUMCOLORS: return d.bits == 4 ? 16 : d.bits == 8 ? 20 : -1;
    case RASTERCAPS: return kRcBitBlt | kRcDiBitmap | kRcDibToDev | (palette ? RC_PALETTE : 0);
    case SIZEPALETTE: return d.bits == 4 ? 16 : d.bits == 8 ? 256 : 0;
    case NUMRESERVED: return d.bits == 4 ? 16 : d.bits == 8 ? 20 : 0;
    default: return 0;
    }
}
