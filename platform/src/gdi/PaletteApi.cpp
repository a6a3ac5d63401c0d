// Logical palettes: creating, selecting, realising and animating them.
#include <algorithm>
#include <memory>

#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/user/Desktop.h"

using platform::LogicalPalette;
using platform::SystemPalette;

// Only stores the colours and flags. System entries are assigned later, when the palette is
// selected into a DC and realised.
PLATFORM_API HPALETTE CreatePalette(const LOGPALETTE* lp) {
    if (!lp || lp->palNumEntries == 0 || lp->palNumEntries > 256) return nullptr;
    auto p = std::make_unique<LogicalPalette>();
    p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return platform::AddPalette(std::move(p));
}

// Changes the DC alone; the system colours stay as they are until RealizePalette. The returned
// handle can be passed back to restore the earlier selection.
PLATFORM_API HPALETTE SelectPalette(HDC dc, HPALETTE pal, BOOL background) {
    platform::DeviceContext* c = platform::FindDc(dc);
    LogicalPalette* p = platform::FindPalette(pal);
    if (!c || !p) return nullptr;
    LogicalPalette* before = platform::FindPalette(c->palette);
    // A DC with no palette, or with one that has been deleted, reports the default palette, so a
    // successful call never returns null.
    const HPALETTE previous = before ? before->handle : platform::DefaultPalette().handle;
    // The stock palette is stored as null, the value a new DC starts with.
    c->palette = p->stock ? nullptr : pal;
    c->background = background != FALSE;
    return previous;
}

PLATFORM_API UINT RealizePalette(HDC dc) {
    platform::DeviceContext* c = platform::FindDc(dc);
    if (!c) return 0xFFFFFFFFu;
    LogicalPalette& p = platform::DcPalette(*c);
    platform::Desktop& d = platform::TheDesktop();
    // A background palette maps onto what is there; a 16-colour display has nothing to give.
    if (p.stock || c->background || d.bits == 4) return 0;
    // Counts changed colours, not mapped entries. If the wanted colours are already in place it is
    // 0, and no redraw or message follows.
    const UINT changed = SystemPalette::Get().RealizeForeground(p);
    if (changed) {
        platform::MarkDirty();
        const HWND from = c->window;
        // The loop walks a copy, so a change to the window order cannot invalidate its iterators.
        std::vector<platform::Window*> tops = d.zOrder;
        // wParam carries the window that realised the palette, so that window can recognise its
        // own change and not react to it.
        for (platform::Window* t : tops) platform::PostTo(t->handle, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(from), 0);
    }
    // On a true-colour display the layer still follows the colours, but nothing was "changed".
    return platform::IsPaletteDisplay() ? changed : 0;
}

// Edits the logical palette only. If it is already realised, the screen keeps the old colours
// until the next RealizePalette.
PLATFORM_API UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries) {
    LogicalPalette* p = platform::FindPalette(pal);
    if (!p || p->stock || !entries || start >= p->entries.size()) return 0;
    // The check above keeps start below the size, so the subtraction cannot wrap. With 256
    // entries, start 250 and count 10, six are copied.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(p->entries.size()) - start);
    std::copy(entries, entries + n, p->entries.begin() + start);
    // Forces MapOf to rebuild the nearest-colour map, which otherwise notices only a new system
    // colour version or a different entry count.
    p->nearestVersion = 0xFFFFFFFFu;
    return n;
}

PLATFORM_API UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* entries) {
    LogicalPalette* p = platform::FindPalette(pal);
    if (!p) return 0;
    // A null buffer asks for the number of entries, whatever start and count say.
    if (!entries) return static_cast<UINT>(p->entries.size());
    if (start >= p->entries.size()) return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(p->entries.size()) - start);
    std::copy(p->entries.begin() + start, p->entries.begin() + start + n, entries);
    return n;
}

PLATFORM_API UINT GetSystemPaletteEntries(HDC, UINT start, UINT count, PALETTEENTRY* entries) {
    // A true-colour display reports no entries, although the layer goes on tracking palette
    // colours internally.
    if (!platform::IsPaletteDisplay()) return 0;
    if (!entries) return SystemPalette::kSize;
    if (start >= SystemPalette::kSize) return 0;
    const UINT n = std::min<UINT>(count, SystemPalette::kSize - start);
    for (UINT i = 0; i < n; ++i) entries[i] = SystemPalette::Get().Entry(static_cast<int>(start + i));
    return n;
}

PLATFORM_API BOOL AnimatePalette(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries) {
    LogicalPalette* p = platform::FindPalette(pal);
    if (!p || p->stock || !entries) return FALSE;
    // The return value is TRUE even if no entry was reserved or realised; only a changed system
    // colour causes a redraw.
    if (SystemPalette::Get().Animate(*p, start, count, entries)) platform::MarkDirty();
    return TRUE;
}

PLATFORM_API int UpdateColors(HDC dc) {
    // Stored indices are looked up in the system palette whenever the desktop is shown, so the
    // window already shows the new colours.
    if (!platform::FindDc(dc)) return 0;
    platform::MarkDirty();
    return 1;
}
