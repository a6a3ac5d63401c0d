/*
 * Loads a picture resource into a block of its own and draws such blocks into windows. LoadBtmp
 * puts the colours into the shared draw header and palette_, may turn them into the system
 * palette, and only then maps and decodes the pixels, because the map depends on the system
 * palette current at that moment. DrawToWindow clips, describes the visible rows in the same draw
 * header and passes them to GDI. It restores the header's size and depth afterwards, but not its
 * colour table.
 */
#include "engine/graphics/Picture.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/graphics/BtmpFormat.h"
#include "engine/graphics/DrawHeader.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/window/DisplayWindow.h"

namespace {

// Index i of a picture goes to the first system palette entry 1-255 of exactly its colour.
void BuildColourMap(const RGBQUAD* colours, std::uint8_t map[256]) {
    // Index 0 stays 0 and the search below starts at entry 1, so no other index is turned into the
    // value that transparent blits skip.
    map[0] = 0;
    const SystemPalette* system = CurrentSystemPalette();
    for (int i = 1; i < 256; ++i) {
        // Stays as it is when there is no system palette or no entry has exactly this colour.
        map[i] = static_cast<std::uint8_t>(i);
        if (!system) continue;
        const RGBQUAD* target = system->Colours();
        for (int j = 1; j < 256; ++j) {
            if (target[j].rgbRed == colours[i].rgbRed && target[j].rgbGreen == colours[i].rgbGreen &&
                target[j].rgbBlue == colours[i].rgbBlue) {
                // The first match wins: if entries 20 and 90 share a colour, pixels of that colour
                // become 20.
                map[i] = static_cast<std::uint8_t>(j);
                break;
            }
        }
    }
}

}  // namespace

Picture::Picture(int id, ResourceLibrary* library, bool makePalette) : Bitmap(id, library) { LoadBtmp(makePalette); }

Picture::Picture(int width, int height, int bits) : Bitmap(width, height, bits) { FillDrawHeader(); }

Picture::Picture(int type, int id, ResourceLibrary* library) : Bitmap(type, id, library, true) {}

void Picture::LoadBtmp(bool makePalette) {
    const std::uint8_t* data = RawData();
    if (!data) return;
    BtmpInfo info;
    if (!ParseBtmp(data, Size(), &info)) {
        DebugTraceF("Picture %d is damaged and was not loaded.\n", Id());
        FreeData();
        return;
    }
    if (!AllocatePixels(info.width, info.height, 8)) {
        FreeData();
        return;
    }
    RGBQUAD* table = DrawHeader().bmiColors;
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Entries beyond the resource's colours repeat its first one: with 16 colours, 16 to 255
        // are copies of colour 0.
        const std::uint8_t* c = info.colours + 4 * (i < info.colourCount ? i : 0);
        table[i] = RGBQUAD{c[0], c[1], c[2], c[3]};
        palette_[i] = table[i];
    }
    // Must follow the filling of the header's table, which it reads, and come before the map,
    // which looks colours up in the new palette.
    if (makePalette) MakeSystemPalette();
    std::uint8_t map[256];
    BuildColourMap(palette_, map);
    if (info.compression == kBtmpRaw) {
        CopyRawRows(pixels_, height_, stride_, info.pixels, map);
    } else if (info.compression == kBtmpRle8) {
        if (!DecodeRle8(pixels_, width_, height_, stride_, info.pixels, info.pixelBytes, map)) {
            DebugTraceF("Picture %d: damaged RLE8 data; not loaded.\n", Id());
            // A partly decoded picture is not kept, though a system palette made above remains.
            FreePixels();
        }
    } else {
        FreePixels();
    }
    // Pixels and colours have been copied by now; the pointers in info must not be used after
    // this.
    FreeData();
}

void* Picture::Data() { return pixels_; }

void Picture::SelectCel(int) {}
void Picture::SelectLoop(int) {}
int Picture::LoopCount() { return 1; }
int Picture::CelCount() { return 1; }

void Picture::MakeSystemPalette() {
    ResourceLibrary* library = DefaultResourceLibrary();
    if (!library) return;
    SystemPalette* current = CurrentSystemPalette();
    // Cleared before the discard, so that the current palette does not point to an object being
    // given up.
    SetCurrentSystemPalette(nullptr);
    if (current) library->Discard(current);
    auto* palette = static_cast<SystemPalette*>(library->Get(kResourcePalette, 0));
    SetCurrentSystemPalette(palette);
    if (!palette) return;
    std::memcpy(palette->Colours(), DrawHeader().bmiColors, sizeof(RGBQUAD) * 256);
    // The colours were written directly, so the palette has to be told; otherwise a prepared one
    // would keep its old inverse table.
    palette->MarkChanged();
    palette->Realize();
}

void Picture::DrawToWindow(DisplayWindow* window, const RECT& destination, const RECT& source) {
    if (!window) return;
    DrawToWindow(g_paintDC ? g_paintDC : window->Dc(), window->ViewRect(), destination, source);
}

void Picture::DrawToWindow(HDC dc, const RECT& view, const RECT& destination, const RECT& source) {
    // A block too small for its rows, such as a placeholder, is not drawn.
    if (!HasPixelRows() || !dc) return;
    // The destination is relative to the view: left 5 in a view starting at 10 becomes 15 in the
    // device context.
    RECT d = RECT{destination.left + view.left, destination.top + view.top, destination.right + view.left,
                  destination.bottom + view.top};
    RECT s = source;
    ClipRects(d, view, s, RECT{0, 0, width_, height_});
    const int rows = s.bottom - s.top;
    const int columns = s.right - s.left;
    if (rows <= 0 || columns <= 0) return;
    BITMAPINFO& header = DrawHeader();
    const LONG savedWidth = header.bmiHeader.biWidth;
    const LONG savedHeight = header.bmiHeader.biHeight;
    const WORD savedBits = header.bmiHeader.biBitCount;
    // The rows to draw are a bottom-up image of their own, starting at the lowest of them.
    const std::uint8_t* bits = pixels_ + static_cast<std::size_t>(height_ - s.bottom) * stride_;
    // GDI derives the row length from biWidth, so it stays the full width even when fewer columns
    // are drawn. For source rows 10 to 30 of a picture 100 high, the image is 20 rows starting at
    // memory row 70.
    header.bmiHeader.biWidth = width_;
    header.bmiHeader.biHeight = rows;
    int result = 0;
    std::uint8_t* converted = nullptr;
    if (bits_ == 24 && CurrentGraphicsOptions().convert24To8) {
        // An 8-bit display that cannot take 24-bit images: through the inverse colour table.
        const SystemPalette* palette = CurrentSystemPalette();
        const int stride8 = StrideFor(width_, 8);
        // Only the visible rows are converted, but at full width, so that s.left still counts from
        // the picture's left edge.
        converted = static_cast<std::uint8_t*>(MemAlloc(static_cast<std::size_t>(stride8) * rows));
        if (converted && palette) {
            for (int r = 0; r < rows; ++r) {
                const std::uint8_t* in = bits + static_cast<std::size_t>(r) * stride_;
                std::uint8_t* out = converted + static_cast<std::size_t>(r) * stride8;
                // Pixels are stored blue, green, red. Until the palette has been prepared, every
                // result is index 0.
                for (int x = 0; x < width_; ++x) out[x] = palette->InverseIndex(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
            }
            bits = converted;
        } else {
            // Without memory or a palette nothing is drawn. The pointer is cleared because it is
            // freed again at the end.
            MemFree(converted);
            converted = nullptr;
            bits = nullptr;
        }
    }
    if (bits) {
        UINT use = DIB_PAL_COLORS;
        if (bits_ == 24 && !converted) {
            header.bmiHeader.biBitCount = 24;
            use = DIB_RGB_COLORS;
        } else {
            header.bmiHeader.biBitCount = 8;
            // The pixel values are indices into the realised palette.
            WORD indices[256];
            for (int i = 0; i < 256; ++i) indices[i] = static_cast<WORD>(i);
            // With DIB_PAL_COLORS the colour table holds 16-bit palette indices. These 512 bytes
            // overwrite the first 128 colours in the shared header, so code that needs a picture's
            // colours there must fill them in again.
            std::memcpy(header.bmiColors, indices, sizeof indices);
        }
        // The source row is 0 because bits already starts at the lowest visible row.
        result = SetDIBitsToDevice(dc, d.left, d.top, static_cast<DWORD>(columns), static_cast<DWORD>(rows), s.left, 0, 0,
                                   static_cast<UINT>(rows), bits, &header, use);
        if (result == 0) DebugTrace("Error returned by SetDIBitsToDevice.\n");
    }
    MemFree(converted);
    // Other drawing shares this header, so its fields are put back even when the call failed.
    header.bmiHeader.biWidth = savedWidth;
    header.bmiHeader.biHeight = savedHeight;
    header.bmiHeader.biBitCount = savedBits;
}
