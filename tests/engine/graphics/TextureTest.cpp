/*
 * Checks the decoding of texture rows, first on hand-made runs passed straight to DecodeTextureRow
 * and BlendIndex, then through FramedPicture on "TEX " resources loaded from a pack. A row is a
 * chain of runs, each a kind byte, a 16-bit count with the low byte first, and a payload that
 * depends on the kind; a count of zero ends the row. The resource tests cover loops, cels, drawing
 * and damaged tables. Drawing depends on global state, namely the system palette, the display
 * gamma and the graphics options, so the tests set these before the step that needs them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/PaletteFormat.h"
#include "engine/graphics/TextureDecoder.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

using packmaker::Bytes;
using packmaker::PackWriter;
using namespace graphics_test;

namespace {

// The count is kept apart from the payload, so a test can claim more pixels than it supplies bytes
// for.
struct RunSpec {
    std::uint8_t kind;
    int count;
    Bytes payload;
};

// Five pixels of colour 3 become kind, 5, 0, 3. The row's own length is not included; in a
// resource it stands in front of the row.
Bytes Row(const std::vector<RunSpec>& runs) {
    Bytes row;
    for (const RunSpec& r : runs) {
        row.push_back(r.kind);
        row.push_back(static_cast<std::uint8_t>(r.count));
        row.push_back(static_cast<std::uint8_t>(r.count >> 8));
        row.insert(row.end(), r.payload.begin(), r.payload.end());
    }
    return row;
}

// Draws columns first to first + count - 1 into an 8-bit copy of the target and returns the copy,
// so what was there before shows wherever nothing is drawn. The target needs at least count bytes.
Bytes Decode(const Bytes& row, int first, int count, Bytes target, bool* ok = nullptr) {
    RGBQUAD colours[256] = {};
    const bool result = DecodeTextureRow(target.data(), row.data(), static_cast<std::uint32_t>(row.size()), first, count,
                                         colours, 4, nullptr, 8);
    if (ok) *ok = result;
    return target;
}

// Lives outside the test because the callback that raises it captures nothing.
int g_boxes = 0;

}  // namespace

TEST(TextureDecoder, RowsFromAnyColumn) {
    struct Case {
        const char* what;
        Bytes row;
        int first, count;
        Bytes want;
    };
    const Bytes fill5 = Row({{kRunFill, 5, {3}}});
    // Columns 0 to 9 are transparent, 10 to 12 hold 4, 5, 6, and 13 to 16 hold 9. Starting at 8
    // for 7 pixels therefore gives two untouched, the three literals and two 9s.
    const Bytes mixed = Row({{kRunTransparent, 10, {}}, {kRunLiteral, 3, {4, 5, 6}}, {kRunFill, 4, {9}}, {kRunTransparent, 0, {}}});
    const Case cases[] = {
        {"fill run from column 2 for 2", fill5, 2, 2, {3, 3, 0, 0}},
        {"inside a transparent run", mixed, 4, 3, {0, 0, 0, 0}},
        {"across transparent, literal and fill", mixed, 8, 7, {0, 0, 4, 5, 6, 9, 9}},
        {"starting inside the literal", mixed, 11, 4, {5, 6, 9, 9}},
        {"past the end of the row", mixed, 15, 4, {9, 9, 0, 0}},
        {"a zero count ends the row", Row({{kRunFill, 2, {1}}, {kRunFill, 0, {2}}, {kRunFill, 2, {3}}}), 0, 4, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        // The target has the size of the wanted bytes, which in the first case is two more than
        // count, so writing too far would show.
        EXPECT_EQ(Decode(c.row, c.first, c.count, Bytes(c.want.size(), 0), &ok), c.want);
        EXPECT_TRUE(ok);
    }
}

TEST(TextureDecoder, UndecodableRunsAreReportedAndKeepWhatWasDrawn) {
    bool ok = true;
    // An unknown kind while drawing ends the row.
    EXPECT_EQ(Decode(Row({{kRunFill, 2, {7}}, {3, 2, {}}, {kRunFill, 2, {8}}}), 0, 6, Bytes(6, 0), &ok), (Bytes{7, 7, 0, 0, 0, 0}));
    // The first two pixels stay drawn, so a caller must not take false to mean an untouched
    // target.
    EXPECT_FALSE(ok);
    // While skipping it counts as having no payload.
    EXPECT_EQ(Decode(Row({{3, 2, {}}, {kRunFill, 2, {8}}}), 2, 2, Bytes(2, 0), &ok), (Bytes{8, 8}));
    // Both pixels wanted came out right, yet the unknown run passed on the way still makes the
    // result false.
    EXPECT_FALSE(ok);
    // Runs cut short by the row's end are never read past it.
    Bytes cut = Row({{kRunLiteral, 40, {1, 2, 3}}});
    // The literal claims 40 pixels and holds 3. Not even those 3 are copied.
    EXPECT_EQ(Decode(cut, 0, 4, Bytes(4, 0), &ok), (Bytes{0, 0, 0, 0}));
    EXPECT_FALSE(ok);
    // An alpha pixel takes two bytes, index and alpha, so skipping 30 of them would need 60 where
    // the row has 2.
    EXPECT_EQ(Decode(Row({{kRunAlpha, 30, {1, 2}}}), 40, 2, Bytes(2, 0), &ok), (Bytes{0, 0}));
    EXPECT_FALSE(ok);
    // Two bytes are too few for a kind and a count, so this reads as the end of the row and not as
    // an error: the target keeps its 5s and the result is true.
    EXPECT_EQ(Decode(Bytes{kRunFill, 2}, 0, 2, Bytes(2, 5), &ok), (Bytes{5, 5}));
    EXPECT_TRUE(ok);
}

TEST(TextureDecoder, BlendsThroughTheInverseTableOrTheNearestColour) {
    RGBQUAD colours[256] = {};
    colours[1] = RGBQUAD{0, 0, 200, 0};    // red
    colours[2] = RGBQUAD{200, 0, 0, 0};    // blue
    colours[3] = RGBQUAD{100, 0, 100, 0};  // purple
    std::uint8_t inverse[4096];
    // No colour set above has index 77, so that result can only come from the table.
    std::memset(inverse, 77, sizeof inverse);
    EXPECT_EQ(BlendIndex(colours, 1, 1, 128, 4, inverse), 1);  // equal: no look-up
    SetEstimateAlpha(0);
    EXPECT_EQ(BlendIndex(colours, 1, 2, 255, 4, inverse), 1);
    EXPECT_EQ(BlendIndex(colours, 1, 2, 0, 4, inverse), 2);
    // Alpha weighs the first index against the second. At 128 red 200 and blue 200 mix to about
    // 100 each, and entry 3 is the nearest colour.
    EXPECT_EQ(BlendIndex(colours, 1, 2, 128, 4, inverse), 3);
    SetEstimateAlpha(1);
    EXPECT_EQ(BlendIndex(colours, 1, 2, 128, 4, inverse), 77);
}

TEST(TextureDecoder, TwentyFourBitTargets) {
    RGBQUAD colours[256] = {};
    colours[4] = RGBQUAD{10, 20, 30, 0};
    // At 24 bits a pixel is three bytes in the order blue, green, red. Alpha 255 writes the colour
    // as it is, while alpha 0 keeps the target's 100s just as the transparent run does.
    const Bytes row = Row({{kRunFill, 1, {4}}, {kRunTransparent, 1, {}}, {kRunAlpha, 1, {4, 255}}, {kRunAlpha, 1, {4, 0}}});
    Bytes target(12, 100);
    EXPECT_TRUE(DecodeTextureRow(target.data(), row.data(), static_cast<std::uint32_t>(row.size()), 0, 4, colours, 4, nullptr, 24));
    EXPECT_EQ(target, (Bytes{10, 20, 30, 100, 100, 100, 10, 20, 30, 100, 100, 100}));
}

TEST_F(PictureTest, TextureCelsLoopsAndPixels) {
    packmaker::TextureImage a(3, 2), b(5, 4);
    a.Set(0, 0, 11);
    a.Set(2, 1, 12, 100);
    b.Set(4, 3, 13);
    PackWriter writer;
    // Loop 0 holds both cels and loop 1 only b, so the cel count depends on the loop selected.
    writer.Add("TEX ", 9, packmaker::EncodeTex(TestColours(), {packmaker::TextureLoopSpec{{a, {1, 2, 3, 4}}, {b, {}}},
                                                              packmaker::TextureLoopSpec{{b, {}}}}));
    UsePack(writer);
    FramedPicture picture(9, nullptr, false);
    ASSERT_NE(picture.Data(), nullptr);
    EXPECT_EQ(picture.Type(), 1);
    EXPECT_EQ(picture.LoopCount(), 2);
    EXPECT_EQ(picture.CelCount(), 2);
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.Cel()->extra[3], 4);
    EXPECT_EQ(picture.PixelAt(0, 0), 11);
    EXPECT_EQ(picture.PixelAt(2, 1), 0);  // an alpha pixel
    picture.SelectCel(1);
    EXPECT_EQ(picture.GetHeight(), 4);
    EXPECT_EQ(picture.PixelAt(4, 3), 13);
    picture.SelectCel(5);  // out of range: ignored
    EXPECT_EQ(picture.CurrentCel(), 1);
    picture.SelectLoop(1);
    EXPECT_EQ(picture.CelCount(), 1);
    // Cel 1 was current before, and loop 1 has no such cel, so selecting a loop has to go back to
    // cel 0.
    EXPECT_EQ(picture.CurrentCel(), 0);
}

// A "TEX " resource laid out byte by byte: colours as red, green, blue from offset 8, then loops of
// cels whose rows are listed top row first.
TEST_F(PictureTest, HandBuiltTextureLoopsCelsAndRows) {
    // Eight bytes of filler, then 768 bytes of colours, which puts the loop count at offset 776.
    Bytes tex(8, 0xEE);
    for (int i = 0; i < 256; ++i) tex.insert(tex.end(), {static_cast<std::uint8_t>(i), 0, 0});
    tex[8 + 3 * 5] = 200, tex[8 + 3 * 5 + 1] = 100, tex[8 + 3 * 5 + 2] = 50;
    auto le16 = [&](int v) { tex.insert(tex.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); };
    auto row = [&](const Bytes& runs) {
        le16(static_cast<int>(runs.size()));
        tex.insert(tex.end(), runs.begin(), runs.end());
    };
    le16(2);                                     // loops
    le16(1);                                     // loop 0: one cel, 3 x 2
    // The cel header is six 16-bit values: width, height and the four extras.
    le16(3), le16(2), le16(1), le16(2), le16(3), le16(4);
    row({kRunFill, 3, 0, 20, kRunTransparent, 0, 0});
    // This row has no closing run; its length alone ends it.
    row({kRunLiteral, 3, 0, 30, 31, 32});
    le16(1);                                     // loop 1: one cel, 2 x 1
    le16(2), le16(1), le16(0), le16(0), le16(0), le16(0);
    row({kRunTransparent, 1, 0, kRunFill, 1, 0, 40});
    PackWriter writer;
    writer.Add("TEX ", 3, tex);
    UsePack(writer);
    // The colours are corrected for gamma while the picture loads, so a gamma of 1.0 during
    // construction keeps 200, 100, 50 as written. Setting 1.1 afterwards does not change them.
    SetDisplayGamma(1.0);
    FramedPicture picture(3, nullptr, false);
    SetDisplayGamma(1.1);
    ASSERT_NE(picture.Data(), nullptr);
    EXPECT_EQ(picture.Colours()[5].rgbRed, 200);
    EXPECT_EQ(picture.Colours()[5].rgbGreen, 100);
    EXPECT_EQ(picture.Colours()[5].rgbBlue, 50);
    ASSERT_EQ(picture.LoopCount(), 2);
    EXPECT_EQ(picture.Cel()->extra[2], 3);
    EXPECT_EQ(picture.PixelAt(0, 0), 20);
    EXPECT_EQ(picture.PixelAt(2, 1), 32);
    // Without a system palette the Blit below would draw nothing.
    UseSystemPalette();
    Picture target(3, 2, 8);
    picture.Blit(&target, RECT{0, 0, 3, 2}, RECT{0, 0, 3, 2}, true);
    EXPECT_EQ(target.PixelAt(2, 0), 20);
    EXPECT_EQ(target.PixelAt(0, 1), 30);
    picture.SelectLoop(1);
    EXPECT_EQ(picture.GetWidth(), 2);
    EXPECT_EQ(picture.PixelAt(0, 0), 0);
    EXPECT_EQ(picture.PixelAt(1, 0), 40);
}

TEST_F(PictureTest, TextureDrawsOnlyWithASystemPaletteAndReportsFailureOnce) {
    packmaker::TextureImage image(4, 2);
    for (int x = 0; x < 4; ++x) image.Set(x, 0, 50), image.Set(x, 1, 60);
    Bytes tex = packmaker::EncodeTex(TestColours(), image);
    PackWriter writer;
    writer.Add("TEX ", 1, tex);
    // The same texture with an unknown run kind in its second row.
    Bytes broken = tex;
    const std::size_t secondRow = 778 + 2 + 12 + 2 + 7 + 2;  // loops, cels, cel header, row 0 (fill + end), length
    // The offset works out to 803. If the encoder's layout changed, this stops the test before
    // some other byte is spoilt.
    ASSERT_EQ(broken[secondRow], kRunFill);
    broken[secondRow] = 3;
    writer.Add("TEX ", 2, broken);
    UsePack(writer);

    Picture target(4, 2, 8);
    FramedPicture good(1, nullptr, false);
    good.Blit(&target, RECT{0, 0, 4, 2}, RECT{0, 0, 4, 2}, true);
    EXPECT_EQ(target.PixelAt(0, 0), 0);  // no system palette: nothing

    UseSystemPalette();
    good.Blit(&target, RECT{0, 0, 4, 2}, RECT{0, 0, 4, 2}, true);
    EXPECT_EQ(target.PixelAt(0, 0), 50);
    EXPECT_EQ(target.PixelAt(3, 1), 60);

    // The options are global, so a copy is changed and installed, and the standard set goes back
    // in at the end.
    GraphicsOptions options = CurrentGraphicsOptions();
    options.showTextureError = [] { ++g_boxes; };
    SetGraphicsOptions(options);
    g_boxes = 0;
    FramedPicture bad(2, nullptr, false);
    // Each of the three draws meets the bad run, but the picture remembers that it has reported
    // it, so the box appears once.
    for (int i = 0; i < 3; ++i) bad.Blit(&target, RECT{0, 0, 4, 2}, RECT{0, 0, 4, 2}, true);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_TRUE(bad.DecodeFailureReported());
    SetGraphicsOptions(ZarnGraphicsOptions());
}

TEST_F(PictureTest, DamagedTextureTablesLoadAsAbsent) {
    packmaker::TextureImage image(4, 3);
    const Bytes good = packmaker::EncodeTex(TestColours(), image);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint16_t value;
        std::size_t cut;
    };
    // Offset 776 is the loop count, 778 the cel count of loop 0, 782 the height of its first cel
    // and 792 the length of that cel's first row. Each is raised far above what the data can hold.
    // A zero offset or cut means that step is left out.
    const Case cases[] = {
        {"shorter than the colours", 0, 0, 500},
        {"more loops than data", 776, 9000, 0},
        {"more cels than data", 778, 5000, 0},
        {"more rows than data", 782, 3000, 0},
        {"row longer than the data", 792, 60000, 0},
        {"cut inside the rows", 0, 0, good.size() - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes data = good;
        if (c.cut) data.resize(c.cut);
        if (c.at) {
            data[c.at] = static_cast<std::uint8_t>(c.value);
            data[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
        }
        PackWriter writer;
        writer.Add("TEX ", 1, data);
        UsePack(writer);
        FramedPicture picture(1, nullptr, false);
        EXPECT_EQ(picture.Data(), nullptr);
        EXPECT_EQ(picture.GetWidth(), 0);
    }
}
