/*
 * Checks the palette code from single functions up to the system palette: gamma correction, the
 * search for a near colour, parsing of PAL data, then Prepare and RealizeOn. The system palette is
 * filled from TestColours, whose cube puts levels r, g, b of 0 to 5 at entry 10 + 36r + 6g + b, so
 * expected indices can be worked out by hand. The gamma has to be set before Prepare, which
 * applies it once.
 */
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/PaletteFormat.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ByteOrder.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

using packmaker::Bytes;
using namespace graphics_test;

TEST(Palette, GammaCorrection) {
    struct Case {
        double gamma;
        std::uint8_t in, out;
    };
    // 0 and 255 stay fixed under the curve; between them 255 * (128 / 255) ^ (1 / 1.1) is about
    // 136.3, stored as 136.
    const Case cases[] = {{1.0, 255, 255}, {1.0, 0, 0}, {1.0, 77, 77}, {1.1, 128, 136}, {1.1, 0, 0}, {1.1, 255, 255}};
    for (const Case& c : cases) {
        RGBQUAD colour{c.in, c.in, c.in, 9};
        GammaCorrect(colour, c.gamma);
        EXPECT_EQ(colour.rgbBlue, c.out) << c.gamma << " " << int(c.in);
        EXPECT_EQ(colour.rgbRed, c.out);
        EXPECT_EQ(colour.rgbReserved, 9);
    }
}

TEST(Palette, NearestColourLooksOnlyNearby) {
    RGBQUAD colours[256] = {};
    // The grey filler is far from the reds asked for, so a 0 below means that nothing was near
    // enough.
    for (auto& c : colours) c = RGBQUAD{200, 200, 200, 0};
    colours[5] = RGBQUAD{0, 0, 100, 0};
    colours[6] = RGBQUAD{0, 0, 130, 0};
    colours[7] = RGBQUAD{0, 0, 131, 0};
    EXPECT_EQ(NearestColour(colours, 128, 0, 0), 6);
    EXPECT_EQ(NearestColour(colours, 115, 0, 0), 5);  // 15 away from both: the first
    EXPECT_EQ(NearestColour(colours, 100, 60, 0), 0);  // green 60 away from every red entry
    EXPECT_EQ(NearestColour(colours, 20, 20, 20), 0);
}

TEST(Palette, PalResourcesAreCheckedAgainstTheirSize) {
    // A RIFF palette laid out byte by byte: headers, version, count 2, then red, green, blue, flags.
    const Bytes hand = {'R', 'I', 'F', 'F', 16, 0, 0, 0, 'P', 'A', 'L', ' ', 'd', 'a', 't', 'a', 12, 0, 0, 0,
                        0,   3,   2,   0,   1,  2, 3, 4, 200, 100, 50, 0xFF};
    RGBQUAD handOut[256];
    ASSERT_TRUE(ParsePalResource(hand.data(), static_cast<std::uint32_t>(hand.size()), handOut));
    EXPECT_EQ(handOut[0].rgbRed, 1);
    EXPECT_EQ(handOut[0].rgbBlue, 3);
    EXPECT_EQ(handOut[1].rgbRed, 200);
    EXPECT_EQ(handOut[1].rgbGreen, 100);
    EXPECT_EQ(handOut[1].rgbBlue, 50);
    // handOut was not initialised, so the parser must have zeroed the entry past the count.
    EXPECT_EQ(handOut[2].rgbRed, 0);
    packmaker::Colours colours{};
    colours[1] = {9, 8, 7};
    Bytes pal = packmaker::EncodePal(colours, 2);
    RGBQUAD out[256];
    ASSERT_TRUE(ParsePalResource(pal.data(), static_cast<std::uint32_t>(pal.size()), out));
    EXPECT_EQ(out[1].rgbRed, 9);
    EXPECT_EQ(out[1].rgbBlue, 7);
    EXPECT_EQ(out[2].rgbRed, 0);
    // The count sits at byte 22, after 20 bytes of headers and 2 of version. Three entries would
    // need 24 + 3 * 4 = 36 bytes, more than the two-entry data has; a count of 0 is accepted.
    WriteLe16(pal.data() + 22, 3);
    EXPECT_FALSE(ParsePalResource(pal.data(), static_cast<std::uint32_t>(pal.size()), out));
    WriteLe16(pal.data() + 22, 0);
    EXPECT_TRUE(ParsePalResource(pal.data(), static_cast<std::uint32_t>(pal.size()), out));
    EXPECT_FALSE(ParsePalResource(pal.data(), 20, out));
}

TEST_F(PictureTest, PreparingCorrectsOnlyTheGamesEntriesAndBuildsTheInverseTable) {
    SystemPalette* palette = UseSystemPalette();
    // These indices lie on both sides of the borders at 10 and 245, where the corrected range
    // starts and ends.
    for (int i : {0, 9, 10, 245, 246, 255}) palette->Colours()[i] = RGBQUAD{128, 128, 128, 0};
    SetDisplayGamma(1.1);
    palette->Prepare();
    ASSERT_TRUE(palette->IsPrepared());
    for (int i : {0, 9, 246, 255}) EXPECT_EQ(palette->Colours()[i].rgbRed, 128) << i;
    for (int i : {10, 245}) EXPECT_EQ(palette->Colours()[i].rgbRed, 136) << i;
    ASSERT_NE(palette->InverseTable(), nullptr);
    // Pure red of the cube (entry 190) is where the table sends full red.
    EXPECT_EQ(palette->InverseIndex(255, 0, 0), 190);
    // The table's layout: red * 256 + green * 16 + blue, 16 levels each.
    EXPECT_EQ(palette->InverseTable()[15 * 256], 190);
    EXPECT_EQ(palette->InverseTable()[15], 15);  // full blue, the cube's (0, 0, 5)
    // Another correction would raise entry 10 above 136.
    palette->Prepare();  // once only
    EXPECT_EQ(palette->Colours()[10].rgbRed, 136);
}

TEST_F(PictureTest, RealisedPaletteReservesTheGamesEntries) {
    SystemPalette* palette = UseSystemPalette();
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    palette->RealizeOn(dc);
    ASSERT_NE(palette->Handle(), nullptr);
    PALETTEENTRY entries[256];
    ASSERT_EQ(GetPaletteEntries(palette->Handle(), 0, 256, entries), 256u);
    // The 236 flagged entries are not merged by the system with colours it already has; the ten at
    // either end are left plain.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(entries[i].peFlags, (i >= 10 && i <= 245) ? PC_NOCOLLAPSE : 0) << i;
    EXPECT_EQ(entries[190].peRed, palette->Colours()[190].rgbRed);
    ReleaseDC(nullptr, dc);
}
