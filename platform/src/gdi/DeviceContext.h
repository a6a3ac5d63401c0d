// Device contexts, brushes and palettes as GDI objects of the layer.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/src/gdi/Surface.h"
#include "platform/src/gdi/SystemPalette.h"
#include "platform/win32.h"

namespace platform {

struct DeviceContext {
    HDC handle = nullptr;
    HWND window = nullptr;    // the desktop window for the screen
    bool persistent = false;  // a class or window DC that lives with its window
    HPALETTE palette = nullptr;  // null: the default palette
    bool background = false;
};

DeviceContext* FindDc(HDC dc);
HDC NewDc(HWND window, bool persistent);
void FreeDc(HDC dc);
void ReleaseWindowDcs(HWND window);
// What the DC draws on; null when its window is gone.
Surface* DcSurface(DeviceContext& dc);
LogicalPalette& DcPalette(DeviceContext& dc);
LogicalPalette& DefaultPalette();
LogicalPalette* FindPalette(HPALETTE palette);
HPALETTE AddPalette(std::unique_ptr<LogicalPalette> palette);
bool DeletePalette(HPALETTE palette);
bool IsPaletteDisplay();
// The stored form of palette index `index` drawn through the DC's palette.
std::uint32_t PixelForIndex(DeviceContext& dc, int index);
// The stored form of a COLORREF (PALETTEINDEX values name a palette entry).
std::uint32_t PixelForColor(DeviceContext* dc, COLORREF color);

}  // namespace platform
