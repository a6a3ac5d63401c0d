// An 8-bit (palette index) or 24-bit surface, rows stored bottom-up as in a device-independent
// bitmap, with clipped, optionally transparent and mirrored blits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/resource/ResourceHandle.h"
#include "platform/win32.h"

// One call of Bitmap::CopyRows: rows are memory rows (bottom-up), counted upwards.
struct RowCopy {
    std::uint8_t* target;
    const std::uint8_t* source;
    int targetX;
    int targetRow;
    int sourceX;
    int sourceRow;
    int width;
    int rows;
    int targetStride;
    int sourceStride;
    bool transparent;
    bool mirror;
    int targetBits;
    // 255 copies; lower values blend over a 24-bit target (the client's translucent views).
    std::uint8_t alpha;
};

class Bitmap : public ResourceHandle {
public:
    // A picture resource handle (type 1) without pixels; 8 bits.
    Bitmap(int id, ResourceLibrary* library);
    // A blank surface: zero-filled pixels, bits 8 or 24.
    Bitmap(int width, int height, int bits);
    ~Bitmap() override;

    virtual void DrawToWindow(HDC windowDC, const RECT& view, const RECT& destination, const RECT& source) = 0;
    // The 8-bit value at column x and row y counted from the top; 0 outside the bitmap.
    virtual std::uint8_t PixelAt(int x, int y);
    virtual void CopyRows(const RowCopy& copy);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int Stride() const { return stride_; }
    int BitsPerPixel() const { return bits_; }
    std::uint8_t* PixelBlock() const { return pixels_; }
    // Colours used when the bitmap is blitted into a 24-bit target.
    RGBQUAD* Colours() { return palette_; }
    void SetMirror(bool mirror) { mirror_ = mirror; }
    bool Mirror() const { return mirror_; }

    // Clipped to the bitmap; the rectangle's rows are memory rows.
    void Fill(const RECT& rectangle, std::uint8_t index);
    // No scaling: rectangles of different widths both become empty. Otherwise the source is cut
    // to its bounds and the destination moved and cut alike, then the other way round.
    static void ClipRects(RECT& destination, const RECT& destinationBounds, RECT& source, const RECT& sourceBounds);
    // Copies the source rectangle of this bitmap to the destination rectangle of the target
    // (rectangles in rows from the top); transparent skips index 0.
    void Blit(Bitmap* target, const RECT& destination, const RECT& source, bool transparent, std::uint8_t alpha = 255);

    static int StrideFor(int width, int bits);

protected:
    // A handle of another type without pixels (texture pictures).
    Bitmap(int type, int id, ResourceLibrary* library, bool);
    // Replaces the pixel block by a zero-filled one; false when it cannot be had.
    bool AllocatePixels(int width, int height, int bits);
    void FreePixels();
    // The pixel block holds every row (a texture picture's placeholder does not).
    bool HasPixelRows() const { return pixels_ && pixelBytes_ >= static_cast<std::size_t>(stride_) * height_; }
    void CopyRow(std::uint8_t* destination, const std::uint8_t* source, int count, bool transparent, int targetBits,
                 bool mirrored, std::uint8_t alpha) const;

    RGBQUAD palette_[256] = {};
    std::uint8_t* pixels_ = nullptr;
    std::size_t pixelBytes_ = 0;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::uint16_t stride_ = 0;
    bool mirror_ = false;
    int bits_ = 8;
};

inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
