/*
 * Draws pictures whose cels stay compressed in memory. The constructor reads the table of loops
 * and cels; selecting one points current_ at a cel and copies its size into the bitmap's own
 * fields. CopyRows then decodes the rows of that cel straight into the target, using the system
 * palette for 8-bit targets and the picture's own palette_ for 24-bit ones. Without a current cel,
 * drawing does nothing and PixelAt gives 0.
 */
#include "engine/graphics/FramedPicture.h"

#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/graphics/DrawHeader.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/graphics/TextureDecoder.h"
#include "engine/resource/ResourceType.h"

namespace {

// Target rows that blend with a view's alpha are decoded in pieces of this many pixels.
constexpr int kChunkPixels = 256;

// Moves the target towards the colour by alpha / 255, rounding the step towards zero: target 100,
// colour 200 and alpha 128 give 100 + 12800 / 255 = 150.
std::uint8_t BlendChannel(int target, int colour, int alpha) {
    return static_cast<std::uint8_t>(target + (colour - target) * alpha / 255);
}

}  // namespace

FramedPicture::FramedPicture(int id, ResourceLibrary* library, bool makePalette)
    : Picture(kResourceTexture, id, library) {
    SetType(kResourcePicture);
    const std::uint8_t* data = RawData();
    if (!data) return;
    if (!ReadTextureTable(data, Size(), &table_)) {
        DebugTraceF("Texture picture %d is damaged and was not loaded.\n", id);
        FreeData();
        return;
    }
    const std::uint8_t* colours = data + kTextureColoursOffset;
    if (makePalette) {
        // MakeSystemPalette takes its colours from the draw header, so the header is filled first.
        // It gets them without gamma correction.
        RGBQUAD* header = DrawHeader().bmiColors;
        for (int i = 0; i < 256; ++i) header[i] = RGBQUAD{colours[3 * i + 2], colours[3 * i + 1], colours[3 * i], 0};
        MakeSystemPalette();
    }
    const bool whole = CurrentGraphicsOptions().gammaWholeTexturePalette;
    for (int i = 0; i < 256; ++i) {
        // The resource stores red, green, blue while RGBQUAD starts with blue, hence the reversed
        // offsets.
        palette_[i] = RGBQUAD{colours[3 * i + 2], colours[3 * i + 1], colours[3 * i], 0};
        if (whole || (i >= 10 && i <= 245)) GammaCorrect(palette_[i]);
    }
    SelectLoop(0);
    SelectCel(0);
    // A placeholder block, so that the picture's data is not null while the resource exists.
    pixels_ = static_cast<std::uint8_t*>(MemAlloc(4));
    if (pixels_) std::memset(pixels_, 0, 4);
    pixelBytes_ = pixels_ ? 4 : 0;
}

FramedPicture::~FramedPicture() { FreeTextureTable(&table_); }

int FramedPicture::LoopCount() { return table_.loopCount; }

// An empty table has no loop 0, so the loop number is checked before it is used as an index.
int FramedPicture::CelCount() { return loop_ < table_.loopCount ? table_.loops[loop_].celCount : 0; }

void FramedPicture::UseCel(const TextureCel* cel) {
    current_ = cel;
    width_ = cel ? cel->width : 0;
    height_ = cel ? cel->height : 0;
    stride_ = static_cast<std::uint16_t>(StrideFor(width_, 8));
}

// The cel number is carried over: cel 5 stays selected in a loop of 8 cels but becomes 0 in a loop
// of 3. A loop without cels leaves no current cel.
void FramedPicture::SelectLoop(int loop) {
    if (loop < 0 || loop >= table_.loopCount) return;
    loop_ = loop;
    const TextureLoop& l = table_.loops[loop_];
    // A cel number beyond the new loop's cels falls back to its first cel.
    if (cel_ >= l.celCount) cel_ = 0;
    UseCel(l.celCount ? &l.cels[cel_] : nullptr);
}

void FramedPicture::SelectCel(int cel) {
    if (loop_ >= table_.loopCount) return;
    const TextureLoop& l = table_.loops[loop_];
    if (cel < 0 || cel >= l.celCount) return;
    cel_ = cel;
    UseCel(&l.cels[cel_]);
}

void FramedPicture::ReportFailure() {
    // One message per picture; otherwise each bad row of each blit would show another.
    if (failureShown_) return;
    failureShown_ = true;
    ShowTextureError();
}

std::uint8_t FramedPicture::PixelAt(int x, int y) {
    if (!current_ || x < 0 || y < 0 || x >= current_->width || y >= current_->height) return 0;
    // Both y and the cel's rows count from the top, so no flip is needed here.
    const TextureRow& row = current_->rows[y];
    return TextureRowPixel(row.data, row.length, x);
}

void FramedPicture::CopyRows(const RowCopy& copy) {
    SystemPalette* system = CurrentSystemPalette();
    if (!system || !current_) return;
    const bool deep = copy.targetBits == 24;
    // Must come before the inverse table is fetched below, since preparing may replace it.
    if (!deep) system->Prepare();
    const RGBQUAD* colours = deep ? palette_ : system->Colours();
    const int bytesPerPixel = deep ? 3 : 1;
    for (int r = 0; r < copy.rows; ++r) {
        // Memory rows count from the bottom; the cel's rows from the top.
        const int celRow = current_->height - 1 - (copy.sourceRow + r);
        // With a height of 10, source row 0 is cel row 9 and source row 9 is cel row 0. Rows
        // outside the cel leave the target as it was.
        if (celRow < 0 || celRow >= current_->height) continue;
        const TextureRow& row = current_->rows[celRow];
        std::uint8_t* target = copy.target + static_cast<std::size_t>(copy.targetRow + r) * copy.targetStride +
                               static_cast<std::size_t>(copy.targetX) * bytesPerPixel;
        bool ok = true;
        if (!deep || copy.alpha == 255) {
            ok = DecodeTextureRow(target, row.data, row.length, copy.sourceX, copy.width, colours, system->InverseBits(),
                                  system->InverseTable(), copy.targetBits);
        } else {
            // Decode over a copy of the target, then blend that over the target with the alpha.
            std::uint8_t piece[kChunkPixels * 3];
            // A width of 600 is done as 256, 256 and 88 pixels. A failed piece ends the row, after
            // its own pixels were blended.
            for (int done = 0; done < copy.width && ok; done += kChunkPixels) {
                const int n = copy.width - done < kChunkPixels ? copy.width - done : kChunkPixels;
                std::uint8_t* out = target + 3 * done;
                // Pixels the decoder does not write stay equal to the target, so blending leaves
                // them unchanged.
                std::memcpy(piece, out, static_cast<std::size_t>(3 * n));
                ok = DecodeTextureRow(piece, row.data, row.length, copy.sourceX + done, n, colours, 0, nullptr, 24);
                for (int i = 0; i < 3 * n; ++i) out[i] = BlendChannel(out[i], piece[i], copy.alpha);
            }
        }
        // Drawing goes on with the next row after a failure.
        if (!ok) ReportFailure();
    }
}
