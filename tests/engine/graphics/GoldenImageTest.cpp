// A pack made by packmaker, opened by the library, and a raw picture, an RLE8 picture and a
// texture with soft edges drawn into back buffers; the results are compared pixel for pixel with
// the expected images in fixtures/ (written anew when ZARN_UPDATE_GOLDEN is set).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/PaletteFormat.h"
#include "engine/graphics/TextureDecoder.h"
#include "engine/resource/ResourceType.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tools/packmaker/lib/Raster.h"

using packmaker::ByteOrder;
using packmaker::Bytes;
using packmaker::PackWriter;
using namespace graphics_test;

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;

// Index of a cube colour in TestColours; each level must be 0 to 5. C(5, 0, 0) is 10 + 180 = 190.
std::uint8_t C(int r, int g, int b) { return static_cast<std::uint8_t>(10 + r * 36 + g * 6 + b); }

PackWriter ScenePack() {
    packmaker::IndexImage checks(12, 8);
    // Cells of 3 x 2 pixels: at (0, 0) the sum is 0 and gives blue, at (3, 0) it is 1 and gives
    // yellow.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) checks.At(x, y) = ((x / 3 + y / 2) % 2) ? C(5, 5, 0) : C(0, 0, 4);
    packmaker::IndexImage stripes(13, 9);
    // Solid columns give longer runs of equal pixels, the diagonal pattern on the right short
    // ones: row 0 ends in runs of 2, 1, 2 and 1.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) stripes.At(x, y) = x < 4 ? C(5, 0, 0) : x < 7 ? C(0, 5, 0) : (x + y) % 3 ? C(1, 1, 1) : 255;
    packmaker::TextureImage soft(20, 14);
    packmaker::FillRoundRect(soft, 0, 0, 20, 14, 5, 255, true);
    packmaker::FillRect(soft, 6, 4, 8, 6, 0, 0);  // a transparent window
    packmaker::FillRect(soft, 2, 2, 3, 10, C(0, 3, 5), 128);
    PackWriter writer;
    writer.Add("BTMP", 10, packmaker::EncodeBtmp(checks, TestColours(), packmaker::BtmpCompression::Raw));
    writer.Add("BTMP", 11, packmaker::EncodeBtmp(stripes, TestColours(), packmaker::BtmpCompression::Rle8, 0));
    writer.Add("TEX ", 12, packmaker::EncodeTex(TestColours(), soft));
    writer.Add("PAL ", 12, packmaker::EncodePal(TestColours()));
    return writer;
}

// Draws the scene into a back buffer of the given depth and returns its pixels, top row first
// (indices, or blue-green-red triples).
Bytes DrawScene(ResourceLibrary* library, int bits) {
    Picture back(kWidth, kHeight, bits);
    // A 24-bit Fill looks its index up in these colours, so they must be copied before the
    // background is drawn.
    CopyColours(TestColours(), back.Colours());
    for (int y = 0; y < kHeight; ++y) back.Fill(RECT{0, y, kWidth, y + 1}, y < 16 ? C(0, 2, 1) : C(2, 0, 2));
    // The texture starts at row 14, so it is blended over both background bands, which meet at row
    // 16.
    const struct {
        int id, x, y;
    } items[] = {{10, 2, 2}, {11, 18, 3}, {12, 26, 14}};
    for (const auto& item : items) {
        auto* picture = static_cast<Picture*>(library->Get(kResourcePicture, item.id));
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_NE(picture->Data(), nullptr) << item.id;
        const int w = picture->GetWidth(), h = picture->GetHeight();
        picture->Blit(&back, RECT{item.x, item.y, item.x + w, item.y + h}, RECT{0, 0, w, h}, true);
        library->Release(picture);
    }
    const int bytesPerRow = bits == 24 ? 3 * kWidth : kWidth;
    Bytes out;
    for (int y = 0; y < kHeight; ++y) {
        // Rows are stored bottom up, so the top one is last; only bytesPerRow bytes are taken,
        // which leaves out any padding.
        const std::uint8_t* row = back.PixelBlock() + (kHeight - 1 - y) * back.Stride();
        out.insert(out.end(), row, row + bytesPerRow);
    }
    return out;
}

std::string FixturePath(const char* name) { return std::string(ZARN_SOURCE_DIR) + "/tests/engine/graphics/fixtures/" + name; }

// Binary PGM (indices as grey levels) or PPM (colours).
void WriteImage(const std::string& path, const Bytes& pixels, bool colour) {
    std::ofstream out(path, std::ios::binary);
    out << (colour ? "P6\n" : "P5\n") << kWidth << " " << kHeight << "\n255\n";
    // Colour pixels are held blue first, but PPM wants red first.
    for (std::size_t i = 0; i < pixels.size(); i += colour ? 3 : 1) {
        if (colour)
            out.put(static_cast<char>(pixels[i + 2])).put(static_cast<char>(pixels[i + 1])).put(static_cast<char>(pixels[i]));
        else
            out.put(static_cast<char>(pixels[i]));
    }
}

Bytes ReadImage(const std::string& path, bool colour) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    // Takes the single newline after the header. Left in, it would shift the pixels by one byte;
    // skipping all white space could swallow pixels of value 10 or 32.
    in.get();
    // A file that cannot be opened gives no bytes, which fails the size check in Compare.
    Bytes raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!colour) return raw;
    Bytes bgr;
    for (std::size_t i = 0; i + 2 < raw.size(); i += 3) bgr.insert(bgr.end(), {raw[i + 2], raw[i + 1], raw[i]});
    return bgr;
}

void Compare(const Bytes& got, const char* fixture, bool colour) {
    const std::string path = FixturePath(fixture);
    // The variable only has to exist, whatever its value. The image is then read back and
    // compared, which covers the writing and reading code.
    if (std::getenv("ZARN_UPDATE_GOLDEN")) WriteImage(path, got, colour);
    const Bytes want = ReadImage(path, colour);
    ASSERT_EQ(want.size(), got.size()) << path;
    int differing = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
    EXPECT_EQ(differing, 0) << fixture;
}

class GoldenImage : public PictureTest {
protected:
    void SetUp() override {
        // Colour results depend on these global settings, so they are fixed before a pack or
        // palette is used.
        SetDisplayGamma(1.1);
        SetEstimateAlpha(1);
    }
};

}  // namespace

TEST_F(GoldenImage, EightBitBackBufferThroughTheSystemPalette) {
    UsePack(ScenePack(), ByteOrder::Little);
    UseSystemPalette();
    const Bytes little = DrawScene(library_, 8);
    Compare(little, "scene-8bit.pgm", false);

    // The same pack in the other byte order gives the same pictures.
    UsePack(ScenePack(), ByteOrder::Big);
    UseSystemPalette();
    // Compared with the first drawing, not the file, so the byte order is checked even while
    // fixtures are being rewritten.
    EXPECT_EQ(DrawScene(library_, 8), little);
}

TEST_F(GoldenImage, TwentyFourBitBackBufferThroughThePicturesColours) {
    UsePack(ScenePack(), ByteOrder::Little);
    UseSystemPalette();
    const Bytes little = DrawScene(library_, 24);
    Compare(little, "scene-24bit.ppm", true);
    // UsePack deletes the earlier library, so the pictures are loaded anew from the big-endian
    // pack.
    UsePack(ScenePack(), ByteOrder::Big);
    UseSystemPalette();
    EXPECT_EQ(DrawScene(library_, 24), little);
}
