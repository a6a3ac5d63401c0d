/*
 * Turns colours into palette indices through a table that is built on demand. Prepare fills it
 * with NearestColour, and InverseIndex reads one entry after cutting each channel to its top bits.
 * Code that writes new colours must call MarkChanged, or the old table stays in use. The object
 * owns the table, and a rebuild frees it, so a pointer from InverseTable must not be kept across
 * Prepare.
 */
#include "engine/graphics/Palette.h"

#include <cstring>

#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/resource/ResourceType.h"

Palette::Palette(int id) : ResourceHandle(kResourcePalette, id, nullptr) {}

Palette::~Palette() {
    MemFree(inverse_);
    inverse_ = nullptr;
}

void Palette::Realize() {}

void Palette::Prepare() {
    if (prepared_) return;
    const GraphicsOptions& options = CurrentGraphicsOptions();
    // Three channels of 4 bits make 1 << 12 = 4096 one-byte entries.
    const std::size_t bytes = std::size_t{1} << (3 * kInverseBits);
    MemFree(inverse_);
    inverse_ = static_cast<std::uint8_t*>(MemAlloc(bytes));
    if (!inverse_) return;  // tried again at the next use
    std::memset(inverse_, 0, bytes);
    prepared_ = true;
    inverseBits_ = kInverseBits;
    // The colours are corrected in place, so this must run once per set. The failed allocation
    // above returns before it, so a retry does not correct twice.
    if (options.gammaInPalette) {
        for (int i = 10; i <= 245; ++i) GammaCorrect(colours_[i]);
    }
    // A 24-bit display has no use for the table; it stays zero.
    if (options.inverseTableOn8BitOnly && g_bitsPerPixel != 8) return;
    const DWORD start = GetTickCount();
    const int levels = 1 << kInverseBits;
    const int step = 256 / levels;
    // Each cell is matched at its lowest corner: reds 48 to 63 all use 48.
    for (int r = 0; r < levels; ++r)
        for (int g = 0; g < levels; ++g)
            for (int b = 0; b < levels; ++b)
                inverse_[(r * levels + g) * levels + b] = NearestColour(colours_, r * step, g * step, b * step);
    if (options.inverseTableOn8BitOnly)
        DebugTraceF("Time to calculate inverse table: %d ticks.\n", static_cast<int>(GetTickCount() - start));
}

std::uint8_t Palette::InverseIndex(int red, int green, int blue) const {
    if (!inverse_) return 0;
    const int shift = 8 - inverseBits_;
    // The order matches the filling loops: red 0x80, green 0x40 and blue 0xFF give 8 * 256 + 4 *
    // 16 + 15 = 2127.
    return inverse_[(((red & 0xFF) >> shift) << (2 * inverseBits_)) | (((green & 0xFF) >> shift) << inverseBits_) |
                    ((blue & 0xFF) >> shift)];
}
