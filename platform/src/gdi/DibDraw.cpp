// SetDIBitsToDevice: device-independent bitmaps (8-bit with a colour table or palette indices,
// 24-bit), bottom-up or top-down, into a window's pixels.
#include <cstring>

#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/user/Desktop.h"

// Copies pixel by pixel, clipping against the bitmap, the supplied scan lines and the surface, so
// a rectangle that lies partly or wholly outside is allowed. An unsupported format returns 0
// before anything is drawn.
PLATFORM_API int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                                   UINT scanLines, const void* bits, const BITMAPINFO* info, UINT colorUse) {
    platform::DeviceContext* c = platform::FindDc(dc);
    if (!c || !bits || !info) return 0;
    platform::Surface* s = platform::DcSurface(*c);
    if (!s) return 0;
    const BITMAPINFOHEADER& hdr = info->bmiHeader;
    if (hdr.biCompression != BI_RGB || (hdr.biBitCount != 8 && hdr.biBitCount != 24) || hdr.biWidth <= 0 || hdr.biHeight == 0)
        return 0;
    if (colorUse != DIB_RGB_COLORS && colorUse != DIB_PAL_COLORS) return 0;
    if (scanLines == 0) return 0;
    const long width = hdr.biWidth;
    const bool topDown = hdr.biHeight < 0;
    const long height = topDown ? -static_cast<long>(hdr.biHeight) : hdr.biHeight;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which round
    // up to 4 words or 16 bytes.
    const std::size_t stride = static_cast<std::size_t>((width * hdr.biBitCount + 31) / 32) * 4;
    const auto* data = static_cast<const std::uint8_t*>(bits);

    std::uint32_t table[256] = {};
    if (hdr.biBitCount == 8) {
        // Here the colour table holds 16-bit indices into the DC's palette instead of RGB values.
        // They are resolved once, before the pixel loop.
        if (colorUse == DIB_PAL_COLORS) {
            WORD indices[256];
            std::memcpy(indices, info->bmiColors, sizeof indices);
            for (int i = 0; i < 256; ++i) table[i] = platform::PixelForIndex(*c, indices[i]);
        } else {
            // A biClrUsed of 0 means a full table. With a shorter table, the remaining entries
            // stay 0, which is black.
            const DWORD used = hdr.biClrUsed == 0 || hdr.biClrUsed > 256 ? 256 : hdr.biClrUsed;
            for (DWORD i = 0; i < used; ++i)
                table[i] = platform::RgbPixel(info->bmiColors[i].rgbRed, info->bmiColors[i].rgbGreen, info->bmiColors[i].rgbBlue);
        }
    }
    for (DWORD r = 0; r < h; ++r) {
        const long dy = yDest + static_cast<long>(r);
        if (dy < 0 || dy >= s->height) continue;
        // Scan lines count from the bottom of a bottom-up bitmap and from the top of a top-down one.
        const long scan = topDown ? ySrc + static_cast<long>(r) : ySrc + static_cast<long>(h - 1 - r);
        if (scan < static_cast<long>(startScan) || scan >= static_cast<long>(startScan) + static_cast<long>(scanLines) || scan < 0 ||
            scan >= height)
            continue;
        const std::uint8_t* row = data + static_cast<std::size_t>(scan - startScan) * stride;
        std::uint32_t* out = s->Row(static_cast<int>(dy));
        for (DWORD col = 0; col < w; ++col) {
            const long sx = xSrc + static_cast<long>(col);
            const long dx = xDest + static_cast<long>(col);
            if (sx < 0 || sx >= width || dx < 0 || dx >= s->width) continue;
            if (hdr.biBitCount == 8) {
                out[dx] = table[row[sx]];
            } else {
                const std::uint8_t* p = row + sx * 3;
                // 24-bit pixels are stored as blue, green, red.
                out[dx] = platform::RgbPixel(p[2], p[1], p[0]);
            }
        }
    }
    platform::MarkDirty();
    // Reports the lines supplied, even when clipping left some of them undrawn.
    return static_cast<int>(scanLines);
}
