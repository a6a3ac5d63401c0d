/*
 * Holds the 256 system colours and works out which of them stands for each entry of a logical
 * palette. RealizeForeground writes a palette's colours into the free range and makes that palette
 * the foreground one; MapOf then returns its exact map, while other palettes get a nearest-colour
 * map. Two counters keep these maps honest: colourVersion_ moves when colours change and outdates
 * nearest maps, and generation_ moves when the foreground palette changes and outdates realised
 * ones. Animate recolours realised entries in place without touching the map.
 */
#include "platform/src/gdi/SystemPalette.h"

#include <cstring>

#include "platform/src/gdi/Surface.h"

namespace platform {

// The twenty colours that a palette display keeps for itself: ten at the bottom, ten at the top.
const PALETTEENTRY SystemPalette::kStatic[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

SystemPalette& SystemPalette::Get() {
    static SystemPalette* palette = new SystemPalette();
    return *palette;
}

SystemPalette::SystemPalette() {
    const PALETTEENTRY black = {0, 0, 0, 0};
    for (int i = 0; i < kSize; ++i) {
        identity_[i] = static_cast<std::uint8_t>(i);
        SetEntry(i, black);
    }
    for (int i = 0; i < 10; ++i) {
        SetEntry(i, kStatic[i]);
        // The second half of the table goes to the top of the range, so kStatic[19], white, lands
        // on index 255.
        SetEntry(246 + i, kStatic[10 + i]);
    }
}

// Keeps both forms of a colour in step, so colour changes must go through here. For example, (166,
// 202, 240) is also stored as 0xA6CAF0.
void SystemPalette::SetEntry(int index, const PALETTEENTRY& e) {
    entries_[index] = PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, 0};
    rgb_[index] = RgbPixel(e.peRed, e.peGreen, e.peBlue);
}

// Compares squared RGB distances over all 256 entries. On a tie the lowest index wins, because
// only a strictly smaller distance replaces the best.
std::uint8_t SystemPalette::Nearest(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < kSize; ++i) {
        const long dr = entries_[i].peRed - r, dg = entries_[i].peGreen - g, db = entries_[i].peBlue - b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Plans the new colours in a copy, placing the most demanding entries first, and then writes only
// the differences. Free entries that the palette does not need keep their old colours.
UINT SystemPalette::RealizeForeground(LogicalPalette& palette) {
    if (palette.stock) return 0;
    const std::size_t n = palette.entries.size();
    PALETTEENTRY next[kSize];
    std::memcpy(next, entries_, sizeof next);
    bool used[kSize] = {};
    // Marks the entries that may be matched. The static ones start as used and the free range as
    // unused, so colours left by an earlier palette are overwritten rather than matched.
    for (int i = 0; i < kSize; ++i) used[i] = i < kFirstFree || i > kLastFree;
    std::vector<std::uint8_t> map(n, 0);
    std::vector<bool> placed(n, false);
    auto sameColour = [](const PALETTEENTRY& a, const PALETTEENTRY& b) {
        return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
    };
    auto nextFree = [&used]() {
        for (int i = kFirstFree; i <= kLastFree; ++i)
            if (!used[i]) return i;
        return -1;
    };
    auto nearestUsed = [&](const PALETTEENTRY& e) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < kSize; ++i) {
            if (!used[i]) continue;
            const long dr = next[i].peRed - e.peRed, dg = next[i].peGreen - e.peGreen, db = next[i].peBlue - e.peBlue;
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
        }
        return best;
    };
    auto place = [&](std::size_t i, int slot) {
        next[slot] = PALETTEENTRY{palette.entries[i].peRed, palette.entries[i].peGreen, palette.entries[i].peBlue, 0};
        used[slot] = true;
        map[i] = static_cast<std::uint8_t>(slot);
        placed[i] = true;
    };
    // Explicit entries name a system index.
    for (std::size_t i = 0; i < n; ++i) {
        if (palette.entries[i].peFlags & PC_EXPLICIT) {
            // The red byte is the index itself. The slot is not marked as used, so another entry
            // may still claim and recolour it.
            map[i] = palette.entries[i].peRed;
            placed[i] = true;
        }
    }
    // Entries that must not collapse onto others get an entry of their own, their own index
    // when it is free (so a game palette realises onto the same indices it was drawn with).
    for (std::size_t i = 0; i < n; ++i) {
        if (placed[i] || !(palette.entries[i].peFlags & (PC_NOCOLLAPSE | PC_RESERVED))) continue;
        // This pass runs before any other slot is handed out, so an entry cannot lose its own
        // index to an earlier one. With 256 flagged entries, 10 to 245 keep their indices and fill
        // the range.
        if (i >= kFirstFree && i <= kLastFree && !used[i]) place(i, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (placed[i] || !(palette.entries[i].peFlags & (PC_NOCOLLAPSE | PC_RESERVED))) continue;
        // Flagged entries whose own index was static or out of reach take the lowest free slot.
        // Once none is left, even they have to share the nearest colour.
        const int slot = nextFree();
        if (slot >= 0) place(i, slot);
        else map[i] = static_cast<std::uint8_t>(nearestUsed(palette.entries[i])), placed[i] = true;
    }
    // The others match a colour already there, else take a free entry, else the nearest.
    for (std::size_t i = 0; i < n; ++i) {
        if (placed[i]) continue;
        int match = -1;
        // Black matches static index 0 and costs no free slot. Two equal unflagged entries share
        // one, because place records the first before the second is looked up.
        for (int s = 0; s < kSize && match < 0; ++s)
            if (used[s] && sameColour(next[s], palette.entries[i])) match = s;
        if (match >= 0) {
            map[i] = static_cast<std::uint8_t>(match);
            continue;
        }
        const int slot = nextFree();
        if (slot >= 0) place(i, slot);
        else map[i] = static_cast<std::uint8_t>(nearestUsed(palette.entries[i]));
    }
    UINT changed = 0;
    for (int i = 0; i < kSize; ++i) {
        if (!sameColour(next[i], entries_[i])) {
            SetEntry(i, next[i]);
            ++changed;
        }
    }
    if (changed) ++colourVersion_;
    // Realising the same palette again keeps the generation. For a new one it must move before it
    // is stored below, so the previous palette's map stops being accepted.
    if (foreground_ != &palette) ++generation_;
    foreground_ = &palette;
    palette.realisedMap = std::move(map);
    palette.realisedGeneration = generation_;
    return changed;
}

// Returns one system index per logical entry, so the caller must keep its index below the entry
// count. The pointer leads into the palette's own vectors and holds only until that map is
// rebuilt.
const std::uint8_t* SystemPalette::MapOf(LogicalPalette& palette) {
    if (palette.stock) return identity_;
    if (foreground_ == &palette && palette.realisedGeneration == generation_ && !palette.realisedMap.empty())
        return palette.realisedMap.data();
    // Rebuilding costs a search of the system palette per ordinary entry, so the result is kept
    // until a system colour or the entry count changes.
    if (palette.nearestVersion != colourVersion_ || palette.nearestMap.size() != palette.entries.size()) {
        palette.nearestMap.resize(palette.entries.size());
        for (std::size_t i = 0; i < palette.entries.size(); ++i) {
            const PALETTEENTRY& e = palette.entries[i];
            palette.nearestMap[i] = (e.peFlags & PC_EXPLICIT) ? e.peRed : Nearest(e.peRed, e.peGreen, e.peBlue);
        }
        palette.nearestVersion = colourVersion_;
    }
    // An empty palette has no map, so indices pass straight through.
    return palette.nearestMap.empty() ? identity_ : palette.nearestMap.data();
}

// Updates reserved entries of the logical palette even when it is not realised; the system colours
// follow only if it holds the foreground.
bool SystemPalette::Animate(LogicalPalette& palette, UINT start, UINT count, const PALETTEENTRY* colours) {
    bool changed = false;
    const bool realised = foreground_ == &palette && palette.realisedGeneration == generation_;
    for (UINT k = 0; k < count; ++k) {
        const UINT i = start + k;
        // Input beyond the palette's end is ignored: with 256 entries, start 250 and count 10, the
        // last four colours are not used.
        if (i >= palette.entries.size()) break;
        PALETTEENTRY& e = palette.entries[i];
        if (!(e.peFlags & PC_RESERVED)) continue;
        e.peRed = colours[k].peRed;
        e.peGreen = colours[k].peGreen;
        e.peBlue = colours[k].peBlue;
        if (realised && i < palette.realisedMap.size()) {
            const int slot = palette.realisedMap[i];
            // A reserved entry that found no free slot may be mapped to a static colour, which
            // must not change.
            if (slot >= kFirstFree && slot <= kLastFree) {
                SetEntry(slot, e);
                changed = true;
            }
        }
    }
    // Moves once for the whole call, so nearest maps of other palettes are rebuilt at their next
    // use.
    if (changed) ++colourVersion_;
    return changed;
}

void SystemPalette::Forget(const LogicalPalette* palette) {
    // Clearing the pointer prevents a new palette at the same address from passing as the realised
    // one. The system colours themselves stay.
    if (foreground_ == palette) {
        foreground_ = nullptr;
        ++generation_;
    }
}

}  // namespace platform
