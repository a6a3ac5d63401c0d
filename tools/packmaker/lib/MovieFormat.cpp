/*
 * Turns 8-bit indexed frames into the bytes of an uncompressed AVI file, all in memory. Width and
 * height come from the first frame alone and fix the row stride and frame size used for every
 * later one. The header bodies are filled first, then one pass over the frames grows the picture
 * data and its index side by side. Last, the finished bodies are wrapped from the inside out,
 * because a chunk's size is known only once its body is complete.
 */
#include "tools/packmaker/lib/MovieFormat.h"

#include "tools/packmaker/lib/SoundFormats.h"

namespace packmaker {
namespace {

void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

}  // namespace

Bytes EncodeAvi(const std::vector<IndexImage>& frames, const Colours& colours, int framesPerSecond) {
    const int width = frames.empty() ? 0 : frames[0].width;
    const int height = frames.empty() ? 0 : frames[0].height;
    // DIB rows fill whole groups of four bytes: width 5 gives (5 + 3) & ~3 = 8. The spare bytes
    // keep the zero the pixel buffer starts with.
    const int stride = (width + 3) & ~3;
    const auto frameBytes = static_cast<std::uint32_t>(stride * height);

    Bytes avih;
    // Whole microseconds per frame, so the rate must not be zero; 15 frames per second gives
    // 66666. The stream header below holds the exact rate.
    Put32(avih, static_cast<std::uint32_t>(1000000 / framesPerSecond));
    Put32(avih, frameBytes * static_cast<std::uint32_t>(framesPerSecond));
    Put32(avih, 0);
    Put32(avih, 0x10);  // has an index
    Put32(avih, static_cast<std::uint32_t>(frames.size()));
    Put32(avih, 0);
    Put32(avih, 1);  // one stream
    Put32(avih, frameBytes);
    Put32(avih, static_cast<std::uint32_t>(width));
    Put32(avih, static_cast<std::uint32_t>(height));
    for (int i = 0; i < 4; ++i) Put32(avih, 0);

    Bytes strh = {'v', 'i', 'd', 's', 'D', 'I', 'B', ' '};
    Put32(strh, 0);   // flags
    Put16(strh, 0);   // priority
    Put16(strh, 0);   // language
    Put32(strh, 0);   // initial frames
    Put32(strh, 1);   // scale
    Put32(strh, static_cast<std::uint32_t>(framesPerSecond));  // rate
    Put32(strh, 0);   // start
    Put32(strh, static_cast<std::uint32_t>(frames.size()));
    Put32(strh, frameBytes);
    Put32(strh, 0xFFFFFFFFu);  // quality
    Put32(strh, 0);   // sample size
    Put16(strh, 0);
    Put16(strh, 0);
    Put16(strh, static_cast<std::uint32_t>(width));
    Put16(strh, static_cast<std::uint32_t>(height));

    Bytes strf;
    Put32(strf, 40);
    Put32(strf, static_cast<std::uint32_t>(width));
    Put32(strf, static_cast<std::uint32_t>(height));  // bottom-up rows
    Put16(strf, 1);
    Put16(strf, 8);
    Put32(strf, 0);  // BI_RGB
    Put32(strf, frameBytes);
    Put32(strf, 0);
    Put32(strf, 0);
    Put32(strf, 256);
    Put32(strf, 0);
    for (const Rgb& c : colours) {
        strf.push_back(c.b);
        strf.push_back(c.g);
        strf.push_back(c.r);
        strf.push_back(0);
    }

    Bytes movi;
    Bytes index;
    for (const IndexImage& frame : frames) {
        Bytes pixels(frameBytes, 0);
        for (int y = 0; y < height; ++y) {
            // A positive height means the last row comes first: with height 3 and stride 8, pixel
            // (1, 0) goes to 2 * 8 + 1 = 17.
            for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>((height - 1 - y) * stride + x)] = frame.At(x, y);
        }
        index.insert(index.end(), {'0', '0', 'd', 'b'});
        Put32(index, 0x10);  // key frame
        // Counted from the "movi" type word, hence the 4, and taken before the chunk is appended.
        // With 24-byte frames the entries read 4, then 4 + 32 = 36.
        Put32(index, static_cast<std::uint32_t>(4 + movi.size()));
        Put32(index, frameBytes);
        Append(movi, RiffChunk("00db", pixels));
    }

    Bytes strl = RiffChunk("strh", strh);
    Append(strl, RiffChunk("strf", strf));
    Bytes hdrl = RiffChunk("avih", avih);
    Append(hdrl, RiffList("strl", strl));
    Bytes body = {'A', 'V', 'I', ' '};
    Append(body, RiffList("hdrl", hdrl));
    Append(body, RiffList("movi", movi));
    Append(body, RiffChunk("idx1", index));
    return RiffChunk("RIFF", body);
}

}  // namespace packmaker
