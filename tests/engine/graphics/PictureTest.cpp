/*
 * Loads BTMP resources into Picture and checks size, pixels and colours, for sound data, damaged
 * data and a missing id. Each test writes a resource into a PackWriter and hands it to UsePack,
 * which has to happen before the Picture is constructed because the constructor looks the id up.
 * Two builders supply the bytes: one reuses the encoder's header and colour table, the other sets
 * each field by hand, so the loader is also checked without trusting the encoder. The system
 * palette is state shared between pictures: one test maps pixels onto it, another replaces it.
 */
#include <gtest/gtest.h>

#include "engine/graphics/DrawHeader.h"
#include "engine/graphics/Picture.h"
#include "engine/resource/ByteOrder.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

using packmaker::Bytes;
using packmaker::PackWriter;
using namespace graphics_test;

namespace {

// A BTMP resource with the given pixel data in place of the encoder's.
Bytes WithPixels(int w, int h, int colours, std::uint16_t compression, const Bytes& pixels) {
    // The blank image only gives the encoder a width and height; its own pixels are cut off below.
    packmaker::IndexImage image(w, h);
    Bytes b = packmaker::EncodeBtmp(image, TestColours(), packmaker::BtmpCompression::Raw, colours);
    // The start of the pixels is read from the header, so the cut stays right whatever size of
    // colour table the encoder wrote.
    const std::uint32_t offset = ReadLe32(b.data() + 10);
    b.resize(offset);
    WriteLe16(b.data() + 30, compression);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

}  // namespace

// A BTMP resource laid out field by field: the offsets that the picture reads, 4 bytes a colour.
static Bytes HandBuiltBtmp(int w, int h, std::uint16_t compression, const Bytes& pixels) {
    // The header takes 54 bytes and the 256 colours 1024, so the pixels start at byte 1078. Fields
    // not written below stay 0, among them the colour count at 46.
    Bytes b(54 + 4 * 256, 0);
    b[0] = 'B';
    b[1] = 'M';
    WriteLe32(b.data() + 10, static_cast<std::uint32_t>(b.size()));
    WriteLe32(b.data() + 14, 40);
    WriteLe32(b.data() + 18, static_cast<std::uint32_t>(w));
    WriteLe32(b.data() + 22, static_cast<std::uint32_t>(h));
    WriteLe16(b.data() + 26, 1);
    WriteLe16(b.data() + 28, 8);
    WriteLe32(b.data() + 30, compression);
    // Entry i is the grey with red, green and blue all i, and its fourth byte stays 0.
    for (int i = 0; i < 256; ++i) b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = static_cast<std::uint8_t>(i);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

TEST_F(PictureTest, HandBuiltPicturesStoreTheTopRowFirst) {
    struct Case {
        const char* what;
        int w, h;
        std::uint16_t compression;
        Bytes data;
        Bytes want;  // top row first
    };
    // In the second case the literal 1, 2, 3 has a pad byte and the run adds two 5s, which fills
    // row 0. After the end of row, the move 1, 1 goes from column 0 of row 1 to column 1 of row 2,
    // where a single 4 is drawn. Pixels passed over read as 0. The third case also lacks the pad
    // byte after its last literal, and still loads.
    const Case cases[] = {
        {"raw rows padded to 4 bytes", 3, 2, 0, {1, 2, 3, 9, 4, 5, 6, 9}, {1, 2, 3, 4, 5, 6}},
        {"RLE8 literal padded to even, run, end of row, move, end of image", 5, 3, 1,
         {0, 3, 1, 2, 3, 0, 2, 5, 0, 0, 0, 2, 1, 1, 1, 4, 0, 1},
         {1, 2, 3, 5, 5, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0}},
        {"RLE8 without its end codes keeps what it holds", 3, 2, 1, {3, 7, 0, 0, 0, 3, 8, 9, 8}, {7, 7, 7, 8, 9, 8}},
        {"RLE8 cut short inside the picture", 4, 2, 1, {2, 1}, {1, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackWriter writer;
        writer.Add("BTMP", 1, HandBuiltBtmp(c.w, c.h, c.compression, c.data));
        UsePack(writer);
        Picture picture(1, nullptr, false);
        ASSERT_NE(picture.Data(), nullptr);
        ASSERT_EQ(picture.GetWidth(), c.w);
        ASSERT_EQ(picture.GetHeight(), c.h);
        // Collected from y = 0 downwards, so a picture stored upside down would fail the
        // comparison.
        Bytes got;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) got.push_back(picture.PixelAt(x, y));
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(PictureTest, Rle8RunsEndOfRowAndEndOfImage) {
    PackWriter writer;
    writer.Add("BTMP", 1, WithPixels(4, 2, 0, 1, Bytes{3, 7, 0, 0, 0, 1}));
    UsePack(writer);
    Picture picture(1, nullptr, false);
    ASSERT_NE(picture.Data(), nullptr);
    EXPECT_EQ(picture.GetWidth(), 4);
    // The run covers three of the four columns. The last column and the whole second row are never
    // drawn and must read as 0.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.PixelAt(x, 0), 7);
    EXPECT_EQ(picture.PixelAt(3, 0), 0);
    EXPECT_EQ(picture.PixelAt(0, 1), 0);
}

TEST_F(PictureTest, FewerColoursFillTheTableWithTheFirst) {
    PackWriter writer;
    writer.Add("BTMP", 1, WithPixels(2, 1, 16, 0, Bytes{1, 2, 0, 0}));
    UsePack(writer);
    Picture picture(1, nullptr, false);
    ASSERT_NE(picture.Data(), nullptr);
    const RGBQUAD first = DrawHeader().bmiColors[0];
    const RGBQUAD fifteenth = DrawHeader().bmiColors[15];
    // Entry 15 is the last one stored. Checking it shows that the fill starts at 16 and overwrites
    // no real colour.
    EXPECT_EQ(fifteenth.rgbRed, TestColours()[15].r);
    for (int i = 16; i < 256; ++i) {
        EXPECT_EQ(DrawHeader().bmiColors[i].rgbRed, first.rgbRed);
        EXPECT_EQ(DrawHeader().bmiColors[i].rgbBlue, first.rgbBlue);
    }
}

TEST_F(PictureTest, PixelsMapToTheSystemPaletteEntryOfTheSameColour) {
    packmaker::Colours colours = TestColours();
    colours[3] = colours[10 + 5 * 36];  // pure red, the system palette's entry 190
    colours[250] = colours[46];         // dark red, entry 46
    packmaker::IndexImage image(3, 1);
    image.At(0, 0) = 3;
    image.At(1, 0) = 250;
    image.At(2, 0) = 60;  // the same colour in both: stays
    PackWriter writer;
    writer.Add("BTMP", 1, packmaker::EncodeBtmp(image, colours, packmaker::BtmpCompression::Rle8));
    UsePack(writer);
    // The palette has to be current before the picture is constructed, or there would be nothing
    // to map to. Index 3 then becomes 10 + 5 * 36 = 190.
    UseSystemPalette();
    Picture picture(1, nullptr, false);
    EXPECT_EQ(picture.PixelAt(0, 0), 190);
    EXPECT_EQ(picture.PixelAt(1, 0), 46);
    EXPECT_EQ(picture.PixelAt(2, 0), 60);
}

TEST_F(PictureTest, MakePaletteReplacesTheSystemPalette) {
    packmaker::Colours colours = TestColours();
    colours[40] = {1, 2, 3};
    PackWriter writer;
    writer.Add("BTMP", 1, packmaker::EncodeBtmp(packmaker::IndexImage(2, 2, 40), colours, packmaker::BtmpCompression::Raw));
    UsePack(writer);
    Picture picture(1, nullptr, true);
    SystemPalette* system = CurrentSystemPalette();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Id(), 0);
    EXPECT_EQ(system->Colours()[40].rgbBlue, 3);
    EXPECT_EQ(picture.PixelAt(1, 1), 40);
    // The palette belongs to the library's cache.
    EXPECT_EQ(library_->ReferenceCount(system), 1);
    // The current palette is global, so it is cleared here to keep it from reaching the next test.
    SetCurrentSystemPalette(nullptr);
}

TEST_F(PictureTest, DamagedPicturesLoadAsAbsent) {
    struct Case {
        const char* what;
        Bytes data;
    };
    // The builder's result is sound; each of these three copies then has one thing spoilt, so that
    // a rejection has a single cause.
    Bytes tooManyColours = WithPixels(2, 1, 0, 0, Bytes{1, 2, 0, 0});
    WriteLe32(tooManyColours.data() + 46, 300);
    Bytes offsetOutside = WithPixels(2, 1, 0, 0, Bytes{1, 2, 0, 0});
    WriteLe32(offsetOutside.data() + 10, 0x10000000);
    Bytes colourTableCut = WithPixels(2, 1, 0, 0, Bytes{});
    // Leaves 100 bytes of colours, which is 25 entries.
    colourTableCut.resize(54 + 100);
    // Raw rows of 8 x 4 need 32 bytes and get 20. The RLE8 cases break off inside a code or leave
    // the picture, unlike the streams above that merely stop between codes and still load.
    const Case cases[] = {
        {"shorter than its header", Bytes(40, 0)},
        {"more than 256 colours", tooManyColours},
        {"colour table cut short", colourTableCut},
        {"pixel data outside", offsetOutside},
        {"raw rows cut short", WithPixels(8, 4, 0, 0, Bytes(20, 1))},
        {"RLE8 run past the row", WithPixels(4, 2, 0, 1, Bytes{5, 1, 0, 1})},
        {"RLE8 literal past the data", WithPixels(8, 2, 0, 1, Bytes{0, 6, 1, 2})},
        {"RLE8 move past the data", WithPixels(4, 2, 0, 1, Bytes{0, 2, 1})},
        {"RLE8 move below the picture", WithPixels(4, 2, 0, 1, Bytes{0, 2, 0, 5, 1, 1})},
        {"unknown compression", WithPixels(2, 1, 0, 3, Bytes{1, 2, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackWriter writer;
        writer.Add("BTMP", 1, c.data);
        UsePack(writer);
        Picture picture(1, nullptr, false);
        EXPECT_EQ(picture.Data(), nullptr);
        // A rejected picture still answers PixelAt, with 0, although it has no data to read.
        EXPECT_EQ(picture.PixelAt(0, 0), 0);
    }
}

TEST_F(PictureTest, MissingPictureIsEmpty) {
    UsePack(PackWriter{});
    Picture picture(77, nullptr, false);
    EXPECT_EQ(picture.Data(), nullptr);
    EXPECT_EQ(picture.GetWidth(), 0);
    Picture target(4, 4, 8);
    // Nothing is asserted after this call: the check is that drawing from an empty picture
    // returns.
    picture.Blit(&target, RECT{0, 0, 4, 4}, RECT{0, 0, 4, 4}, false);
}
