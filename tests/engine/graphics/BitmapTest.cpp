/*
 * Checks the pixel layout of pictures, the clipping of copy rectangles and the copying itself into
 * 8-bit and 24-bit targets. Sources get known pixel values through PixelBlock, whose rows run from
 * the bottom up, while PixelAt counts rows from the top.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Picture.h"

namespace {

// Fills a picture so that the pixel at column x, row y (from the top) is 10 * y + x + 1.
void Number(Picture& p) {
    // Adding 1 keeps the value off 0, the transparent index. In a 4 x 3 picture, pixel (2, 1) is
    // byte (3 - 1 - 1) * 4 + 2 = 6 and holds 13.
    for (int y = 0; y < p.GetHeight(); ++y)
        for (int x = 0; x < p.GetWidth(); ++x)
            p.PixelBlock()[(p.GetHeight() - 1 - y) * p.Stride() + x] = static_cast<std::uint8_t>(10 * y + x + 1);
}

}  // namespace

TEST(Bitmap, StrideAndRowsAreThoseOfADeviceIndependentBitmap) {
    Picture p(10, 3, 8);
    EXPECT_EQ(p.Stride(), 12);
    p.PixelBlock()[2 * 12] = 99;
    EXPECT_EQ(p.PixelAt(0, 0), 99);
    // Column 10 lies in the two padding bytes of the row, outside the width, and reads as 0.
    EXPECT_EQ(p.PixelAt(10, 0), 0);
    EXPECT_EQ(p.PixelAt(-1, 0), 0);
    Picture deep(10, 3, 24);
    EXPECT_EQ(deep.Stride(), 32);
}

TEST(Bitmap, ClipRects) {
    struct Case {
        const char* what;
        RECT dest, src, wantDest, wantSrc;
    };
    const RECT bounds{0, 0, 10, 10};
    // What is cut from one rectangle is cut from the other too: {8, -2, 12, 2} loses two rows at
    // the top and two columns at the right, so its source {0, 0, 4, 4} shrinks to {0, 2, 2, 4}.
    // Nothing is scaled, so 4 columns against 3 empty both.
    const Case cases[] = {
        {"inside", {2, 2, 5, 5}, {0, 0, 3, 3}, {2, 2, 5, 5}, {0, 0, 3, 3}},
        {"widths differ", {0, 0, 4, 4}, {0, 0, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"half outside the target", {8, -2, 12, 2}, {0, 0, 4, 4}, {8, 0, 10, 2}, {0, 2, 2, 4}},
        {"source outside its bounds", {0, 0, 4, 4}, {-2, 8, 2, 12}, {2, 0, 4, 2}, {0, 8, 2, 10}},
        {"nowhere near", {20, 20, 24, 24}, {0, 0, 4, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT d = c.dest, s = c.src;
        Bitmap::ClipRects(d, bounds, s, bounds);
        EXPECT_EQ(d.left, c.wantDest.left);
        EXPECT_EQ(d.top, c.wantDest.top);
        EXPECT_EQ(d.right, c.wantDest.right);
        EXPECT_EQ(d.bottom, c.wantDest.bottom);
        EXPECT_EQ(s.left, c.wantSrc.left);
        EXPECT_EQ(s.top, c.wantSrc.top);
        EXPECT_EQ(s.right, c.wantSrc.right);
        EXPECT_EQ(s.bottom, c.wantSrc.bottom);
    }
}

TEST(Bitmap, BlitCopiesClippedTransparentAndMirrored) {
    Picture source(4, 3, 8);
    Number(source);
    source.PixelBlock()[(3 - 1 - 1) * source.Stride() + 1] = 0;  // (1, 1) transparent

    Picture target(6, 4, 8);
    target.Fill(RECT{0, 0, 6, 4}, 200);
    source.Blit(&target, RECT{4, 2, 8, 5}, RECT{0, 0, 4, 3}, true);
    // Only columns 4-5 and rows 2-3 of the target overlap; they take source columns 0-1, rows 0-1.
    EXPECT_EQ(target.PixelAt(4, 2), 1);
    EXPECT_EQ(target.PixelAt(5, 2), 2);
    EXPECT_EQ(target.PixelAt(4, 3), 11);
    EXPECT_EQ(target.PixelAt(5, 3), 200);  // source 0: left alone
    EXPECT_EQ(target.PixelAt(3, 2), 200);

    Picture wide(6, 4, 8);
    source.Blit(&wide, RECT{0, 0, 3, 3}, RECT{0, 0, 4, 3}, false);
    EXPECT_EQ(wide.PixelAt(0, 0), 0);  // widths differ: nothing

    source.SetMirror(true);
    Picture mirrored(4, 3, 8);
    source.Blit(&mirrored, RECT{0, 0, 4, 3}, RECT{0, 0, 4, 3}, false);
    // Row 2 holds 21 to 24, so mirrored column 0 takes 24; the transparent pixel is in row 1.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(mirrored.PixelAt(x, 2), 21 + (3 - x)) << x;
}

TEST(Bitmap, TwentyFourBitTargetsTakeThePictureColours) {
    Picture source(2, 1, 8);
    source.PixelBlock()[0] = 5;
    source.PixelBlock()[1] = 0;
    source.Colours()[5] = RGBQUAD{10, 20, 30, 0};
    Picture target(2, 1, 24);
    target.Colours()[9] = RGBQUAD{1, 2, 3, 0};
    // Fill turns index 9 into the target's own colour: blue 1, green 2, red 3.
    target.Fill(RECT{0, 0, 2, 1}, 9);
    source.Blit(&target, RECT{0, 0, 2, 1}, RECT{0, 0, 2, 1}, false);
    const std::uint8_t* px = target.PixelBlock();
    EXPECT_EQ(px[0], 10);
    EXPECT_EQ(px[1], 20);
    EXPECT_EQ(px[2], 30);
    EXPECT_EQ(px[3], 1);  // index 0 is skipped
    // Half alpha over the target's colour.
    source.Blit(&target, RECT{0, 0, 2, 1}, RECT{0, 0, 2, 1}, false, 128);
    EXPECT_EQ(px[0], 10);
    target.Fill(RECT{0, 0, 2, 1}, 9);
    source.Blit(&target, RECT{0, 0, 2, 1}, RECT{0, 0, 2, 1}, false, 128);
    // The refill put red back to 3; 27 * 128 / 255 is 13 in whole numbers, giving 16.
    EXPECT_EQ(px[2], 3 + (30 - 3) * 128 / 255);
}
