// How a view of the desktop lies in a real window of another size, and which parts of a frame
// changed since the last one. Header-only arithmetic, so the back-end tests can check it directly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest size that fits with the view's aspect kept, by a whole factor whenever the view fits at
// least once (pixels stay sharp), else scaled down as far as needed; centred.
inline PixelRect FitView(int viewW, int viewH, int outW, int outH) {
    if (viewW <= 0 || viewH <= 0 || outW <= 0 || outH <= 0) return PixelRect{0, 0, outW > 0 ? outW : 0, outH > 0 ? outH : 0};
    PixelRect r;
    const int whole = std::min(outW / viewW, outH / viewH);
    if (whole >= 1) {
        r.w = viewW * whole;
        r.h = viewH * whole;
    } else if (static_cast<long long>(outW) * viewH <= static_cast<long long>(outH) * viewW) {
        r.w = outW;
        r.h = static_cast<int>(static_cast<long long>(viewH) * outW / viewW);
    } else {
        r.h = outH;
        r.w = static_cast<int>(static_cast<long long>(viewW) * outH / viewH);
    }
    if (r.w < 1) r.w = 1;
    if (r.h < 1) r.h = 1;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

// The view pixel under a pixel of the real window, clamped into the view; `inside` tells whether
// the pixel lay on the view at all (not on the bars around it).
inline void WindowToView(const PixelRect& place, int viewW, int viewH, int x, int y, int& vx, int& vy, bool& inside) {
    inside = x >= place.x && y >= place.y && x < place.x + place.w && y < place.y + place.h;
    const long long dx = static_cast<long long>(x) - place.x, dy = static_cast<long long>(y) - place.y;
    long long sx = place.w > 0 ? (dx * viewW) / place.w : 0, sy = place.h > 0 ? (dy * viewH) / place.h : 0;
    if (dx < 0) sx = 0;
    if (dy < 0) sy = 0;
    vx = static_cast<int>(sx < viewW ? sx : viewW - 1);
    vy = static_cast<int>(sy < viewH ? sy : viewH - 1);
}

// The window pixel where a view pixel's top-left corner shows.
inline void ViewToWindow(const PixelRect& place, int viewW, int viewH, int vx, int vy, int& x, int& y) {
    x = place.x + (viewW > 0 ? static_cast<int>(static_cast<long long>(vx) * place.w / viewW) : 0);
    y = place.y + (viewH > 0 ? static_cast<int>(static_cast<long long>(vy) * place.h / viewH) : 0);
}

// The window pixels whose view pixel lies in `r` (the scaling picks the view pixel below-left).
inline PixelRect ScaledArea(const PixelRect& place, int viewW, int viewH, const PixelRect& r) {
    auto up = [](long long a, long long b) { return static_cast<int>((a + b - 1) / b); };
    const int l = place.x + up(static_cast<long long>(r.x) * place.w, viewW);
    const int t = place.y + up(static_cast<long long>(r.y) * place.h, viewH);
    const int rr = place.x + up(static_cast<long long>(r.x + r.w) * place.w, viewW);
    const int b = place.y + up(static_cast<long long>(r.y + r.h) * place.h, viewH);
    return PixelRect{l, t, rr - l, b - t};
}

// The parts of `now` that differ from `before` (both w x h): one rectangle for each band of rows
// that holds a change, from its first changed column to its last. Bands are 16 rows: few
// rectangles to hand over, and little unchanged area inside them.
inline void ChangedAreas(const std::uint32_t* before, const std::uint32_t* now, int w, int h, std::vector<PixelRect>& out) {
    out.clear();
    constexpr int kBand = 16;
    for (int top = 0; top < h; top += kBand) {
        const int bottom = top + kBand < h ? top + kBand : h;
        int left = w, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* a = before + static_cast<std::size_t>(y) * w;
            const std::uint32_t* b = now + static_cast<std::size_t>(y) * w;
            int x = 0;
            while (x < w && a[x] == b[x]) ++x;
            if (x == w) continue;
            int e = w - 1;
            while (a[e] == b[e]) --e;
            if (x < left) left = x;
            if (e > right) right = e;
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) continue;
        // A band that continues the one above over the same columns joins it.
        if (!out.empty()) {
            PixelRect& prev = out.back();
            if (prev.y + prev.h == first && prev.x == left && prev.x + prev.w == right + 1 && first == top) {
                prev.h = last + 1 - prev.y;
                continue;
            }
        }
        out.push_back(PixelRect{left, first, right + 1 - left, last + 1 - first});
    }
}

}  // namespace platform
