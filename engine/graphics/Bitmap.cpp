/*
 * Stores pictures as 8-bit palette indexes or 24-bit blue, green, red bytes and copies rectangles
 * between them. Blit clips both rectangles, turns top-down coordinates into memory rows and fills
 * a RowCopy; CopyRows finds the start of each row and CopyRow converts the pixels. PixelAt and
 * Blit take the rows as lying bottom-up in memory, each padded to a multiple of four bytes. The
 * source's palette_ supplies the colours when 8-bit pixels go into a 24-bit target.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/resource/ResourceType.h"

namespace {

// Alpha 0 keeps the target and 255 gives the colour. For target 100, colour 200 and alpha 128 the
// step is 12800 / 255 = 50, so the result is 150.
std::uint8_t BlendChannel(int target, int colour, int alpha) {
    return static_cast<std::uint8_t>(target + (colour - target) * alpha / 255);
}

void MakeEmpty(RECT& r) { r = RECT{0, 0, 0, 0}; }

// Cuts `a` to `bounds` and moves the edges of `b` by the same amounts.
void CutTo(RECT& a, const RECT& bounds, RECT& b) {
    if (a.left < bounds.left) {
        b.left += bounds.left - a.left;
        a.left = bounds.left;
    }
    if (a.top < bounds.top) {
        b.top += bounds.top - a.top;
        a.top = bounds.top;
    }
    if (a.right > bounds.right) {
        b.right -= a.right - bounds.right;
        a.right = bounds.right;
    }
    if (a.bottom > bounds.bottom) {
        b.bottom -= a.bottom - bounds.bottom;
        a.bottom = bounds.bottom;
    }
}

}  // namespace

Bitmap::Bitmap(int id, ResourceLibrary* library) : ResourceHandle(kResourcePicture, id, library) {}

Bitmap::Bitmap(int width, int height, int bits) : ResourceHandle(kResourcePicture, 0, nullptr) {
    AllocatePixels(width, height, bits);
}

Bitmap::Bitmap(int type, int id, ResourceLibrary* library, bool) : ResourceHandle(type, id, library) {}

Bitmap::~Bitmap() { FreePixels(); }

// Rounds a row up to a multiple of four bytes: width 5 takes 8 bytes at 8 bits, and 15 rounded up
// to 16 at 24 bits.
int Bitmap::StrideFor(int width, int bits) { return bits == 24 ? (3 * width + 3) & ~3 : (width + 3) & ~3; }

bool Bitmap::AllocatePixels(int width, int height, int bits) {
    FreePixels();
    // Sizes are stored in 16 bits, so larger ones are refused. The old pixels are gone by then,
    // which leaves the bitmap without any.
    if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF) return false;
    bits_ = bits == 24 ? 24 : 8;
    const int stride = StrideFor(width, bits_);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // A zero-sized bitmap still gets one byte, so pixels_ is not null after a success.
    pixels_ = static_cast<std::uint8_t*>(MemAlloc(bytes ? bytes : 1));
    if (!pixels_) return false;
    std::memset(pixels_, 0, bytes ? bytes : 1);
    pixelBytes_ = bytes;
    width_ = static_cast<std::uint16_t>(width);
    height_ = static_cast<std::uint16_t>(height);
    stride_ = static_cast<std::uint16_t>(stride);
    return true;
}

void Bitmap::FreePixels() {
    MemFree(pixels_);
    pixels_ = nullptr;
    pixelBytes_ = 0;
}

std::uint8_t Bitmap::PixelAt(int x, int y) {
    if (!HasPixelRows() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Row 0 in memory is the bottom line: with height 10, y 0 reads row 9. At 24 bits the result
    // is the blue byte alone.
    const std::uint8_t* row = pixels_ + static_cast<std::size_t>(height_ - 1 - y) * stride_;
    return bits_ == 24 ? row[3 * x] : row[x];
}

void Bitmap::Fill(const RECT& rectangle, std::uint8_t index) {
    if (!HasPixelRows()) return;
    const int left = std::max<int>(rectangle.left, 0);
    const int top = std::max<int>(rectangle.top, 0);
    const int right = std::min<int>(rectangle.right, width_);
    const int bottom = std::min<int>(rectangle.bottom, height_);
    if (right <= left || bottom <= top) return;
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = pixels_ + static_cast<std::size_t>(y) * stride_;
        if (bits_ == 8) {
            std::memset(row + left, index, static_cast<std::size_t>(right - left));
        } else {
            const RGBQUAD& c = palette_[index];
            for (int x = left; x < right; ++x) {
                row[3 * x] = c.rgbBlue;
                row[3 * x + 1] = c.rgbGreen;
                row[3 * x + 2] = c.rgbRed;
            }
        }
    }
}

void Bitmap::ClipRects(RECT& destination, const RECT& destinationBounds, RECT& source, const RECT& sourceBounds) {
    // Copies are not scaled, so unequal widths empty both rectangles. Unequal heights pass; Blit
    // then uses the smaller row count.
    if (destination.right - destination.left != source.right - source.left) {
        MakeEmpty(destination);
        MakeEmpty(source);
        return;
    }
    // Each cut moves the other rectangle's edges along. With a destination from -10 to 90 and a
    // source from 0 to 100, the second call gives 0 to 90 and 10 to 100. A rectangle wholly
    // outside its bounds ends up inverted, which the test below catches.
    CutTo(source, sourceBounds, destination);
    CutTo(destination, destinationBounds, source);
    if (source.right < source.left || source.bottom < source.top || destination.right < destination.left ||
        destination.bottom < destination.top) {
        MakeEmpty(destination);
        MakeEmpty(source);
    }
}

void Bitmap::Blit(Bitmap* target, const RECT& destination, const RECT& source, bool transparent, std::uint8_t alpha) {
    if (!target || !pixels_ || !target->HasPixelRows()) return;
    RECT d = destination;
    RECT s = source;
    ClipRects(d, RECT{0, 0, target->width_, target->height_}, s, RECT{0, 0, width_, height_});
    if (RectEmpty(s) || RectEmpty(d)) return;
    const int width = std::min(s.right - s.left, d.right - d.left);
    const int rows = std::min(s.bottom - s.top, d.bottom - d.top);
    RowCopy copy;
    copy.target = target->pixels_;
    copy.source = pixels_;
    copy.targetX = d.left;
    // The lowest memory row of each rectangle; rows are then copied upwards.
    copy.targetRow = target->height_ - (d.top + rows);
    copy.sourceX = s.left;
    // With height_ 100, s.top 10 and 20 rows this is row 70, where y 29 lies.
    copy.sourceRow = height_ - (s.top + rows);
    copy.width = width;
    copy.rows = rows;
    copy.targetStride = target->stride_;
    copy.sourceStride = stride_;
    copy.transparent = transparent;
    copy.mirror = mirror_;
    copy.targetBits = target->bits_;
    copy.alpha = alpha;
    CopyRows(copy);
}

void Bitmap::CopyRows(const RowCopy& copy) {
    if (!HasPixelRows()) return;
    const int sourceBytes = bits_ / 8;
    const int targetBytes = copy.targetBits / 8;
    // A mirrored source counts columns from the right edge: with width_ 100 and sourceX 10,
    // reading starts at column 89 and CopyRow steps left.
    const int firstColumn = copy.mirror ? width_ - copy.sourceX - 1 : copy.sourceX;
    for (int r = 0; r < copy.rows; ++r) {
        std::uint8_t* destination = copy.target + static_cast<std::size_t>(copy.targetRow + r) * copy.targetStride +
                                    static_cast<std::size_t>(copy.targetX) * targetBytes;
        const std::uint8_t* source = copy.source + static_cast<std::size_t>(copy.sourceRow + r) * copy.sourceStride +
                                     static_cast<std::size_t>(firstColumn) * sourceBytes;
        CopyRow(destination, source, copy.width, copy.transparent, copy.targetBits, copy.mirror, copy.alpha);
    }
}

// The depths pick the path: 24 to 24 applies alpha but ignores transparent, 8 to 24 looks up the
// palette and applies alpha, and 8 to 8 copies indexes with alpha unused.
void Bitmap::CopyRow(std::uint8_t* destination, const std::uint8_t* source, int count, bool transparent, int targetBits,
                     bool mirrored, std::uint8_t alpha) const {
    const int step = mirrored ? -1 : 1;
    if (bits_ == 24) {
        // A 24-bit surface only goes into another 24-bit one.
        if (targetBits != 24) return;
        for (int i = 0; i < count; ++i, destination += 3) {
            const std::uint8_t* p = source + 3 * step * i;
            for (int c = 0; c < 3; ++c) destination[c] = alpha == 255 ? p[c] : BlendChannel(destination[c], p[c], alpha);
        }
        return;
    }
    if (targetBits == 24) {
        for (int i = 0; i < count; ++i, destination += 3) {
            const std::uint8_t index = source[step * i];
            // Index 0 is left out here even when transparent is false.
            if (index == 0) continue;
            const RGBQUAD& c = palette_[index];
            if (alpha == 255) {
                destination[0] = c.rgbBlue;
                destination[1] = c.rgbGreen;
                destination[2] = c.rgbRed;
            } else {
                destination[0] = BlendChannel(destination[0], c.rgbBlue, alpha);
                destination[1] = BlendChannel(destination[1], c.rgbGreen, alpha);
                destination[2] = BlendChannel(destination[2], c.rgbRed, alpha);
            }
        }
        return;
    }
    // Only a left-to-right copy with no index skipped can move the row as one block.
    if (!mirrored && !transparent) {
        std::memcpy(destination, source, static_cast<std::size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint8_t index = source[step * i];
        if (!transparent || index != 0) destination[i] = index;
    }
}
