#include "tools/packmaker/sound/IntroMovie.h"

#include <cmath>

#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/sound/SoundFormats.h"

namespace packmaker {
namespace {

void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    Append(b, body);
    if (body.size() & 1) b.push_back(0);
    return b;
}

Bytes List(const char* type, const Bytes& body) {
    Bytes inner(type, type + 4);
    Append(inner, body);
    return Chunk("LIST", inner);
}

}  // namespace

Bytes EncodeAvi(const std::vector<IndexImage>& frames, const Colours& colours, int framesPerSecond) {
    const int width = frames.empty() ? 0 : frames[0].width;
    const int height = frames.empty() ? 0 : frames[0].height;
    const int stride = (width + 3) & ~3;
    const auto frameBytes = static_cast<std::uint32_t>(stride * height);

    Bytes avih;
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
            for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>((height - 1 - y) * stride + x)] = frame.At(x, y);
        }
        index.insert(index.end(), {'0', '0', 'd', 'b'});
        Put32(index, 0x10);  // key frame
        Put32(index, static_cast<std::uint32_t>(4 + movi.size()));
        Put32(index, frameBytes);
        Append(movi, Chunk("00db", pixels));
    }

    Bytes strl = Chunk("strh", strh);
    Append(strl, Chunk("strf", strf));
    Bytes hdrl = Chunk("avih", avih);
    Append(hdrl, List("strl", strl));
    Bytes body = {'A', 'V', 'I', ' '};
    Append(body, List("hdrl", hdrl));
    Append(body, List("movi", movi));
    Append(body, Chunk("idx1", index));
    return Chunk("RIFF", body);
}

std::vector<IndexImage> IntroMovieFrames() {
    constexpr int kWidth = 320;
    constexpr int kHeight = 240;
    constexpr int kFrames = 45;
    std::vector<IndexImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        TextureImage image(kWidth, kHeight);
        FillRect(image, 0, 0, kWidth, kHeight, kFelt);
        FrameRect(image, 0, 0, kWidth, kHeight, 4, Cube(4, 4, 1));
        const double t = static_cast<double>(f) / (kFrames - 1);
        for (int suit = 0; suit < 4; ++suit) {
            // Each suit drops in from above, one after another, and settles in a row.
            const double start = suit * 0.12;
            const double p = std::fmin(1.0, std::fmax(0.0, (t - start) / 0.4));
            const double y = -30 + (120 + 30) * (1 - (1 - p) * (1 - p));
            DrawSuit(image, suit, 70 + suit * 60, y, 40, suit >= 2 ? kRed : kPaper);
        }
        if (t > 0.6) DrawTextCentred(image, kWidth / 2, 180, "BRENDLE POKER", Cube(5, 5, 1), 3);
        frames.push_back(Flatten(image));
    }
    return frames;
}

bool WriteIntroMovie(const std::string& path) { return WriteBytes(path, EncodeAvi(IntroMovieFrames(), GamePalette(), 15)); }

}  // namespace packmaker
