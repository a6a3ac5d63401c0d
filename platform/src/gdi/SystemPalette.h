// The display's hardware palette and the logical palettes that are realised into it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32.h"

namespace platform {

struct LogicalPalette {
    HPALETTE handle = nullptr;
    bool stock = false;  // the default palette: never deleted, maps indices straight through
    std::vector<PALETTEENTRY> entries;
    // Logical index -> system index, valid while this palette holds the foreground realisation.
    std::vector<std::uint8_t> realisedMap;
    std::uint32_t realisedGeneration = 0;
    // Nearest-colour mapping for a palette that is not the foreground one, cached per colour state.
    std::vector<std::uint8_t> nearestMap;
    std::uint32_t nearestVersion = 0xFFFFFFFFu;
};

// 256 entries; 0-9 and 246-255 are the fixed static colours, 10-245 belong to whoever realises a
// palette in the foreground.
class SystemPalette {
public:
    static constexpr int kSize = 256;
    static constexpr int kFirstFree = 10;
    static constexpr int kLastFree = 245;

    static SystemPalette& Get();

    std::uint32_t Rgb(int index) const { return rgb_[index & 0xFF]; }
    const PALETTEENTRY& Entry(int index) const { return entries_[index & 0xFF]; }
    // Changes every time a colour changes (composition and nearest maps depend on it).
    std::uint32_t ColourVersion() const { return colourVersion_; }

    // Puts the palette's colours into the free entries; returns how many system entries changed.
    UINT RealizeForeground(LogicalPalette& palette);
    // The mapping of logical indices to system indices for drawing through this palette.
    const std::uint8_t* MapOf(LogicalPalette& palette);
    // Changes realised PC_RESERVED entries in place; true when a system colour changed.
    bool Animate(LogicalPalette& palette, UINT start, UINT count, const PALETTEENTRY* colours);
    std::uint8_t Nearest(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
    // Forgets a palette that is being deleted.
    void Forget(const LogicalPalette* palette);

    static const PALETTEENTRY kStatic[20];

private:
    SystemPalette();
    void SetEntry(int index, const PALETTEENTRY& e);

    PALETTEENTRY entries_[kSize];
    std::uint32_t rgb_[kSize];
    std::uint32_t colourVersion_ = 1;
    std::uint32_t generation_ = 1;
    const LogicalPalette* foreground_ = nullptr;
    std::uint8_t identity_[kSize];
};

}  // namespace platform
