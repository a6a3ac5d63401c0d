/*
 * Walks rows made of runs: a kind byte, a little-endian 16-bit pixel count, then a payload whose
 * size depends on the kind. DecodeTextureRow skips whole runs up to the first column and then
 * expands pixels into the target, while TextureRowPixel makes the same walk to find a single
 * column. Both take payload sizes from PayloadBytes and compare them with the bytes left before
 * reading. Alpha runs mix with what the target already holds, so the background must be there
 * first. One shared flag decides how BlendIndex turns a mixed colour back into an index.
 */
#include "engine/graphics/TextureDecoder.h"

#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/PaletteFormat.h"
#include "engine/resource/ByteOrder.h"

namespace {

// Only the value 1 selects the inverse table; any other value falls through to the nearest-colour
// search.
int g_estimateAlpha = 1;

std::uint8_t BlendChannel(int target, int source, int alpha) {
    // The difference may be negative and the division drops the fraction: target 200, source 100
    // and alpha 128 give 200 - 50 = 150. Alpha 0 keeps the target and 255 gives exactly the
    // source, so the result always fits a byte.
    return static_cast<std::uint8_t>(target + alpha * (source - target) / 255);
}

// Bytes of payload behind a run's header; -1 for a kind the decoder does not know.
long PayloadBytes(std::uint8_t kind, int count) {
    switch (kind) {
    case kRunTransparent:
        return 0;
    case kRunLiteral:
        return count;
    case kRunAlpha:
        // Each pixel is a colour index followed by its alpha.
        return 2L * count;
    case kRunFill:
        return 1;
    default:
        return -1;
    }
}

}  // namespace

void SetEstimateAlpha(int value) { g_estimateAlpha = value; }
int EstimateAlpha() { return g_estimateAlpha; }

void ShowTextureError() {
    const GraphicsOptions& options = CurrentGraphicsOptions();
    if (options.showTextureError) {
        options.showTextureError();
        return;
    }
    // There is no owner window to pass, so the task-modal flag is what blocks the thread's other
    // top-level windows while the box is up.
    MessageBoxA(nullptr, "Texture decompression failed!", "Error", MB_OK | MB_TASKMODAL);
}

std::uint8_t BlendIndex(const RGBQUAD* colours, std::uint8_t source, std::uint8_t target, std::uint8_t alpha, int bits,
                        const std::uint8_t* inverse) {
    if (source == target) return source;
    const RGBQUAD& s = colours[source];
    const RGBQUAD& t = colours[target];
    const std::uint8_t red = BlendChannel(t.rgbRed, s.rgbRed, alpha);
    const std::uint8_t green = BlendChannel(t.rgbGreen, s.rgbGreen, alpha);
    const std::uint8_t blue = BlendChannel(t.rgbBlue, s.rgbBlue, alpha);
    // The table is indexed by the top bits of red, green and blue packed together, so it needs 1
    // << (3 * bits) entries. With 5 bits, red 255, green 0 and blue 8 become 31, 0 and 1, which is
    // entry 31745.
    if (g_estimateAlpha == 1 && inverse && bits > 0 && bits <= 8) {
        const int shift = 8 - bits;
        return inverse[((red >> shift) << (2 * bits)) | ((green >> shift) << bits) | (blue >> shift)];
    }
    return NearestColour(colours, red, green, blue);
}

bool DecodeTextureRow(std::uint8_t* target, const std::uint8_t* row, std::uint32_t rowBytes, int firstColumn, int count,
                      const RGBQUAD* colours, int inverseBits, const std::uint8_t* inverse, int targetBits) {
    bool ok = true;
    std::uint32_t at = 0;
    long column = firstColumn;
    // Whole runs that end at or before the first column are skipped without decoding.
    for (;;) {
        // The offset never passes rowBytes, so the unsigned subtraction cannot wrap. Fewer than
        // three bytes left is a normal end of row, and the target pixels not reached keep their
        // contents.
        if (rowBytes - at < 3) return ok;
        const std::uint8_t kind = row[at];
        const auto pixels = static_cast<std::int16_t>(ReadLe16(row + at + 1));
        // The count is signed, so 0x8000 and above reads as negative and ends the row just as zero
        // does.
        if (pixels <= 0) return ok;
        // The column counts the pixels still to skip. For first column 12 and runs of 5 and 10,
        // the first run leaves 7 and the second contains it, so decoding starts at pixel 7 of that
        // run.
        if (pixels > column) break;
        long payload = PayloadBytes(kind, pixels);
        if (payload < 0) {
            // Reported, and skipped as if it had no payload.
            ok = false;
            payload = 0;
        }
        if (static_cast<std::uint64_t>(payload) > rowBytes - at - 3) return false;
        at += 3 + static_cast<std::uint32_t>(payload);
        column -= pixels;
    }
    const int bytesPerPixel = targetBits == 24 ? 3 : 1;
    std::uint8_t* out = target;
    int offset = static_cast<int>(column);
    int left = count;
    while (left > 0) {
        if (rowBytes - at < 3) return ok;
        const std::uint8_t kind = row[at];
        const auto pixels = static_cast<std::int16_t>(ReadLe16(row + at + 1));
        if (pixels <= 0) return ok;
        const long payload = PayloadBytes(kind, pixels);
        // Unlike the skipping loop, this one stops at an unknown kind, because there are no pixels
        // it could produce for the columns asked for.
        if (payload < 0 || static_cast<std::uint64_t>(payload) > rowBytes - at - 3) return false;
        const std::uint8_t* data = row + at + 3;
        // The last run may reach beyond the requested width, so only the part that still fits is
        // taken.
        const int n = pixels - offset < left ? pixels - offset : left;
        for (int i = 0; i < n; ++i, out += bytesPerPixel) {
            const int p = offset + i;
            // The loop header still advances the output pointer, so the background shows through
            // these pixels.
            if (kind == kRunTransparent) continue;
            if (bytesPerPixel == 1) {
                if (kind == kRunLiteral)
                    *out = data[p];
                else if (kind == kRunFill)
                    *out = data[0];
                else
                    *out = BlendIndex(colours, data[2 * p], *out, data[2 * p + 1], inverseBits, inverse);
            } else {
                // At 24 bits the colour is written directly in blue, green, red order; neither the
                // inverse table nor the nearest-colour search takes part.
                const RGBQUAD& c = colours[kind == kRunLiteral ? data[p] : kind == kRunFill ? data[0] : data[2 * p]];
                if (kind == kRunAlpha) {
                    const int alpha = data[2 * p + 1];
                    out[0] = BlendChannel(out[0], c.rgbBlue, alpha);
                    out[1] = BlendChannel(out[1], c.rgbGreen, alpha);
                    out[2] = BlendChannel(out[2], c.rgbRed, alpha);
                } else {
                    out[0] = c.rgbBlue;
                    out[1] = c.rgbGreen;
                    out[2] = c.rgbRed;
                }
            }
        }
        left -= n;
        // Only the first run can be entered part way; the following ones start at their first
        // pixel.
        offset = 0;
        at += 3 + static_cast<std::uint32_t>(payload);
    }
    return ok;
}

std::uint8_t TextureRowPixel(const std::uint8_t* row, std::uint32_t rowBytes, int column) {
    if (column < 0) return 0;
    std::uint32_t at = 0;
    long left = column;
    while (rowBytes - at >= 3) {
        const std::uint8_t kind = row[at];
        const auto pixels = static_cast<std::int16_t>(ReadLe16(row + at + 1));
        if (pixels <= 0) return 0;
        const long payload = PayloadBytes(kind, pixels);
        if (payload < 0 || static_cast<std::uint64_t>(payload) > rowBytes - at - 3) return 0;
        // A literal or fill pixel may itself hold index 0, so a caller cannot tell that result
        // from a transparent, alpha or missing pixel.
        if (left < pixels) {
            if (kind == kRunLiteral) return row[at + 3 + left];
            if (kind == kRunFill) return row[at + 3];
            return 0;
        }
        left -= pixels;
        at += 3 + static_cast<std::uint32_t>(payload);
    }
    return 0;
}
