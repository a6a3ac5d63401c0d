/*
 * Serialises palette images and palettes into byte buffers, with multi-byte numbers stored low
 * byte first. EncodeBtmp puts headers and colours in front of raw rows or the output of
 * EncodeRle8. EncodeTex nests loops, cels and rows, and gets each row from EncodeTextureRow, which
 * picks run kinds by the alpha of the pixels. The functions share no state, so each result depends
 * on the arguments alone.
 */
#include "tools/packmaker/lib/ImageFormats.h"

namespace packmaker {
namespace {

void Le16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Le32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Text(Bytes& out, const char* four) { out.insert(out.end(), four, four + 4); }

constexpr std::uint8_t kTransparent = 1;
constexpr std::uint8_t kLiteral = 2;
constexpr std::uint8_t kAlpha = 4;
constexpr std::uint8_t kFill = 8;

// Writes just the three-byte head. The caller appends what the kind needs: nothing for
// transparent, one index for fill, count indices for literal, count pairs of index and alpha for
// alpha.
void Run(Bytes& out, std::uint8_t kind, int count) {
    out.push_back(kind);
    Le16(out, static_cast<std::uint32_t>(count));
}

}  // namespace

// The row 5 5 5 1 2 3 becomes 3 5 for the run, then 0 3 1 2 3 0 for the literal with its padding
// byte. An image without rows yields just the end mark 0 1.
Bytes EncodeRle8(const IndexImage& image) {
    Bytes out;
    for (int y = 0; y < image.height; ++y) {
        int x = 0;
        while (x < image.width) {
            int same = 1;
            while (x + same < image.width && same < 255 && image.At(x + same, y) == image.At(x, y)) ++same;
            // With fewer than three pixels left no literal is possible, so even a single pixel is
            // written as a run of one.
            if (same >= 2 || image.width - x < 3) {
                out.push_back(static_cast<std::uint8_t>(same));
                out.push_back(image.At(x, y));
                x += same;
                continue;
            }
            // A literal stretch up to the next pair of equal pixels.
            int n = 0;
            while (x + n < image.width && n < 255 &&
                   !(x + n + 1 < image.width && image.At(x + n, y) == image.At(x + n + 1, y)))
                ++n;
            // After a zero byte, the values 0, 1 and 2 are RLE8 escape codes, not lengths, so a
            // shorter stretch goes out one pixel at a time.
            if (n < 3) {
                out.push_back(1);
                out.push_back(image.At(x, y));
                x += 1;
                continue;
            }
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            for (int i = 0; i < n; ++i) out.push_back(image.At(x + i, y));
            // RLE8 literals take an even number of bytes; the padding is not part of n.
            if (n & 1) out.push_back(0);
            x += n;
        }
        if (y + 1 < image.height) {
            out.push_back(0);
            out.push_back(0);
        }
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

Bytes EncodeBtmp(const IndexImage& image, const Colours& colours, BtmpCompression compression, int colourCount) {
    const int stored = colourCount <= 0 || colourCount > 256 ? 256 : colourCount;
    // Raw rows are padded to a multiple of four bytes: a width of 5 takes 8, while 256 stays 256.
    const int stride = (image.width + 3) & ~3;
    Bytes pixels;
    if (compression == BtmpCompression::Raw) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < stride; ++x) pixels.push_back(x < image.width ? image.At(x, y) : 0);
        }
    } else {
        pixels = EncodeRle8(image);
    }
    // The file header's 14 bytes and the info header's 40 precede the colours; with 256 of them
    // the pixels start at 1078.
    const std::uint32_t dataOffset = 54 + 4 * static_cast<std::uint32_t>(stored);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Le32(out, dataOffset + static_cast<std::uint32_t>(pixels.size()));
    Le16(out, 0);
    Le16(out, 0);
    Le32(out, dataOffset);
    Le32(out, 40);
    Le32(out, static_cast<std::uint32_t>(image.width));
    Le32(out, static_cast<std::uint32_t>(image.height));
    Le16(out, 1);
    Le16(out, 8);
    // The enumerators' numeric values go straight into the file, so they are part of the format.
    Le32(out, static_cast<std::uint32_t>(compression));
    Le32(out, static_cast<std::uint32_t>(pixels.size()));
    Le32(out, 2835);
    Le32(out, 2835);
    Le32(out, colourCount <= 0 ? 0 : static_cast<std::uint32_t>(stored));
    Le32(out, 0);
    for (int i = 0; i < stored; ++i) {
        // Blue comes first here, whereas EncodePal writes red first.
        out.push_back(colours[i].b);
        out.push_back(colours[i].g);
        out.push_back(colours[i].r);
        out.push_back(0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

Bytes EncodePal(const Colours& colours, int count) {
    Bytes out;
    const std::uint32_t dataSize = 4 + 4 * static_cast<std::uint32_t>(count);
    Text(out, "RIFF");
    // The RIFF size leaves out its own eight-byte head: 12 covers the form type and the data
    // chunk's head. For 256 colours dataSize is 1028 and this field 1040.
    Le32(out, 12 + dataSize);
    Text(out, "PAL ");
    Text(out, "data");
    Le32(out, dataSize);
    Le16(out, 0x300);
    Le16(out, static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        out.push_back(colours[i].r);
        out.push_back(colours[i].g);
        out.push_back(colours[i].b);
        out.push_back(0);
    }
    return out;
}

// The opaque row 7 7 3 9 9 9 becomes a literal of 7 7 3, a fill of three 9s and the closing empty
// run: 6 + 4 + 3 = 13 bytes. Other runs hold at least one pixel, so a zero count cannot occur
// earlier.
Bytes EncodeTextureRow(const TextureImage& image, int y) {
    Bytes out;
    const int w = image.Width();
    int x = 0;
    while (x < w) {
        const std::uint8_t a = image.AlphaAt(x, y);
        int n = 1;
        if (a == 0) {
            while (x + n < w && n < 0x7FFF && image.AlphaAt(x + n, y) == 0) ++n;
            Run(out, kTransparent, n);
        } else if (a < 255) {
            while (x + n < w && n < 0x7FFF && image.AlphaAt(x + n, y) != 0 && image.AlphaAt(x + n, y) != 255) ++n;
            Run(out, kAlpha, n);
            for (int i = 0; i < n; ++i) {
                out.push_back(image.index.At(x + i, y));
                out.push_back(image.AlphaAt(x + i, y));
            }
        } else {
            const std::uint8_t v = image.index.At(x, y);
            while (x + n < w && n < 0x7FFF && image.AlphaAt(x + n, y) == 255 && image.index.At(x + n, y) == v) ++n;
            if (n >= 3) {
                Run(out, kFill, n);
                out.push_back(v);
            } else {
                // Opaque pixels up to the next stretch of three equal ones.
                n = 0;
                while (x + n < w && n < 0x7FFF && image.AlphaAt(x + n, y) == 255) {
                    const std::uint8_t p = image.index.At(x + n, y);
                    // A fill is worth breaking off for only if all three pixels are opaque and
                    // equal. The n > 0 test keeps at least one pixel in the literal, so x moves
                    // on.
                    if (x + n + 2 < w && image.AlphaAt(x + n + 1, y) == 255 && image.AlphaAt(x + n + 2, y) == 255 &&
                        image.index.At(x + n + 1, y) == p && image.index.At(x + n + 2, y) == p && n > 0)
                        break;
                    ++n;
                }
                Run(out, kLiteral, n);
                for (int i = 0; i < n; ++i) out.push_back(image.index.At(x + i, y));
            }
        }
        x += n;
    }
    // A run of no pixels ends the row.
    Run(out, kTransparent, 0);
    return out;
}

Bytes EncodeTex(const Colours& colours, const std::vector<TextureLoopSpec>& loops) {
    Bytes out(8, 0);
    for (const Rgb& c : colours) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    Le16(out, static_cast<std::uint32_t>(loops.size()));
    for (const TextureLoopSpec& loop : loops) {
        Le16(out, static_cast<std::uint32_t>(loop.size()));
        for (const TextureCelSpec& cel : loop) {
            Le16(out, static_cast<std::uint32_t>(cel.image.Width()));
            Le16(out, static_cast<std::uint32_t>(cel.image.Height()));
            // The cast keeps the bit pattern of negative values: -1 is stored as FF FF.
            for (std::int16_t e : cel.extra) Le16(out, static_cast<std::uint16_t>(e));
            for (int y = 0; y < cel.image.Height(); ++y) {
                const Bytes row = EncodeTextureRow(cel.image, y);
                // The length counts the closing run too and has 16 bits, so an encoded row must
                // stay below 65536 bytes.
                Le16(out, static_cast<std::uint32_t>(row.size()));
                out.insert(out.end(), row.begin(), row.end());
            }
        }
    }
    return out;
}

Bytes EncodeTex(const Colours& colours, const TextureImage& image) {
    return EncodeTex(colours, std::vector<TextureLoopSpec>{TextureLoopSpec{TextureCelSpec{image, {}}}});
}

}  // namespace packmaker
