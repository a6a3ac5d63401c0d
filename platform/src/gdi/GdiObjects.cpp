// Brushes, the stock objects, FillRect and DeleteObject.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/src/gdi/DeviceContext.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/Handles.h"

namespace platform {
namespace {

struct Brush {
    HBRUSH handle = nullptr;
    COLORREF color = 0;
    bool stock = false;
    bool hollow = false;
};

// Owns the brushes. The vector is never destroyed, and its elements are pointers, so a brush keeps
// its address when the vector grows.
std::vector<std::unique_ptr<Brush>>& Brushes() {
    static auto* brushes = new std::vector<std::unique_ptr<Brush>>();
    return *brushes;
}

HBRUSH MakeBrush(COLORREF color, bool stock, bool hollow) {
    auto b = std::make_unique<Brush>();
    b->color = color;
    b->stock = stock;
    b->hollow = hollow;
    b->handle = MakeHandle<HBRUSH>(HandleKind::Brush, b.get());
    const HBRUSH h = b->handle;
    Brushes().push_back(std::move(b));
    return h;
}

// Makes a stock brush on the first request and returns the same handle from then on. The index
// must be 0 to 5, which GetStockObject checks before calling.
HBRUSH StockBrush(int which) {
    static HBRUSH stock[6] = {};
    static const COLORREF colors[6] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000, 0};
    // The last colour is a placeholder: NULL_BRUSH is hollow, and FillRect returns before it reads
    // the colour.
    if (!stock[which]) stock[which] = MakeBrush(colors[which], true, which == NULL_BRUSH);
    return stock[which];
}

std::vector<std::unique_ptr<LogicalPalette>>& Palettes() {
    static auto* palettes = new std::vector<std::unique_ptr<LogicalPalette>>();
    return *palettes;
}

}  // namespace

// Built once, on first use, from the twenty static colours. The reference stays valid because
// DeletePalette refuses to remove a stock palette.
LogicalPalette& DefaultPalette() {
    static LogicalPalette* palette = [] {
        auto p = std::make_unique<LogicalPalette>();
        p->stock = true;
        for (const PALETTEENTRY& e : SystemPalette::kStatic) p->entries.push_back(e);
        p->handle = MakeHandle<HPALETTE>(HandleKind::Palette, p.get());
        LogicalPalette* raw = p.get();
        Palettes().push_back(std::move(p));
        return raw;
    }();
    return *palette;
}

LogicalPalette* FindPalette(HPALETTE palette) {
    if (!palette) return nullptr;
    return Resolve<LogicalPalette>(HandleKind::Palette, palette);
}

HPALETTE AddPalette(std::unique_ptr<LogicalPalette> p) {
    p->handle = MakeHandle<HPALETTE>(HandleKind::Palette, p.get());
    const HPALETTE h = p->handle;
    Palettes().push_back(std::move(p));
    return h;
}

// Deleting a stock palette succeeds without doing anything. A DC that still has a deleted palette
// selected falls back to the default one in DcPalette.
bool DeletePalette(HPALETTE h) {
    LogicalPalette* p = FindPalette(h);
    if (!p) return false;
    if (p->stock) return true;
    // Must come before the erase: the system palette keeps a plain pointer to the foreground
    // palette, and a later palette could be allocated at the same address.
    SystemPalette::Get().Forget(p);
    DropHandle(h);
    auto& all = Palettes();
    all.erase(std::remove_if(all.begin(), all.end(), [p](const std::unique_ptr<LogicalPalette>& q) { return q.get() == p; }),
              all.end());
    return true;
}

}  // namespace platform

PLATFORM_API HBRUSH CreateSolidBrush(COLORREF color) { return platform::MakeBrush(color, false, false); }

PLATFORM_API HGDIOBJ GetStockObject(int which) {
    if (which >= WHITE_BRUSH && which <= NULL_BRUSH) return reinterpret_cast<HGDIOBJ>(platform::StockBrush(which));
    if (which == DEFAULT_PALETTE) return reinterpret_cast<HGDIOBJ>(platform::DefaultPalette().handle);
    return nullptr;
}

// The handle is tried as a brush first and then as a palette; if it is neither, the result is
// FALSE.
PLATFORM_API BOOL DeleteObject(HGDIOBJ obj) {
    if (!obj) return FALSE;
    if (auto* b = platform::Resolve<platform::Brush>(platform::HandleKind::Brush, obj)) {
        // Stock brushes are shared through StockBrush's static array, so they must outlive this
        // call.
        if (b->stock) return TRUE;
        platform::DropHandle(obj);
        auto& all = platform::Brushes();
        all.erase(std::remove_if(all.begin(), all.end(), [b](const std::unique_ptr<platform::Brush>& q) { return q.get() == b; }),
                  all.end());
        return TRUE;
    }
    return platform::DeletePalette(reinterpret_cast<HPALETTE>(obj)) ? TRUE : FALSE;
}

PLATFORM_API int FillRect(HDC dc, const RECT* r, HBRUSH brush) {
    platform::DeviceContext* c = platform::FindDc(dc);
    auto* b = platform::Resolve<platform::Brush>(platform::HandleKind::Brush, brush);
    if (!c || !r || !b) return 0;
    // A hollow brush counts as success with nothing drawn, even if the window is gone.
    if (b->hollow) return 1;
    platform::Surface* s = platform::DcSurface(*c);
    if (!s) return 0;
    // The colour is resolved at fill time, so one PALETTEINDEX brush can give different pixels on
    // DCs with different palettes.
    const std::uint32_t pixel = platform::PixelForColor(c, b->color);
    // Clips to the surface; right and bottom are exclusive.
    const int left = std::max<int>(0, r->left), top = std::max<int>(0, r->top);
    const int right = std::min<int>(s->width, r->right), bottom = std::min<int>(s->height, r->bottom);
    // The max keeps the range from running backwards: a RECT from 50 to 20 fills from 50 to 50,
    // which is nothing.
    for (int y = top; y < bottom; ++y) std::fill(s->Row(y) + left, s->Row(y) + std::max(left, right), pixel);
    platform::MarkDirty();
    return 1;
}
