/*
 * Checks how a filled box paints into the window's back buffer and which rectangles it marks for
 * redrawing. The fixture swaps in a buffer of 12 x 8 pixels, sets boxes up on its panel and reads
 * pixels back as text rows or RGB triples. The tests call Draw directly with a redraw rectangle,
 * so what earlier boxes painted stays in the buffer until UseBuffer puts in a fresh one.
 */
#include "client/objects/FilledBox.h"

#include <array>
#include <string>

#include "engine/graphics/Picture.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace {

using objtest::C;

class FilledBoxTest : public clienttest::ClientFixture {
protected:
    // A small back buffer of the depth, all zero, so that clipping to it shows.
    void UseBuffer(int bits) {
        window_.SetBackBuffer(new Picture(12, 8, bits));
        window_.SetBackdrop(nullptr);
    }
    // Init comes after the panel, place and size, and Show comes last, because a box shown before
    // Init marks nothing. The box is returned visible, so a test that counts marks has to call
    // ClearDirty first.
    FilledBox* Box(int x, int y, int w, int h) {
        auto* box = new FilledBox;
        box->SetPanel(panel_);
        box->MoveTo(x, y);
        box->SetSize(w, h);
        box->Init();
        box->Show();
        return box;
    }
    // Rows bottom-up in the buffer; one character per pixel: '.' for 0, 'F' fill, 'R' frame, '?' else.
    std::string Row(int y, std::uint8_t fill, std::uint8_t frame) {
        Picture* back = window_.BackBuffer();
        std::string out;
        for (int x = 0; x < back->GetWidth(); ++x) {
            // y counts from the top while the block starts with the bottom row: with 8 rows, y = 0
            // is read at 7 * Stride().
            const std::uint8_t* row = back->PixelBlock() + static_cast<std::size_t>(back->GetHeight() - 1 - y) * back->Stride();
            int v = row[x];
            if (back->BitsPerPixel() == 24) v = row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
            // Zero is tested first, so a fill or frame index of 0 would also show as '.'.
            out += v == 0 ? '.' : v == fill ? 'F' : v == frame ? 'R' : '?';
        }
        return out;
    }
    std::array<int, 3> Rgb(int x, int y) {
        Picture* back = window_.BackBuffer();
        const std::uint8_t* p = back->PixelBlock() + static_cast<std::size_t>(back->GetHeight() - 1 - y) * back->Stride() + 3 * x;
        // A pixel's bytes lie blue, green, red, so they are turned round here.
        return {p[2], p[1], p[0]};
    }
};

TEST_F(FilledBoxTest, FillAndFrameIn8BitClippedToTheRedrawnAreaAndTheBuffer) {
    UseBuffer(8);
    const std::uint8_t fill = C(1, 2, 3), frame = C(4, 0, 0);
    // Columns 1 to 5 and rows 1 to 4; the frame is one pixel wide and leaves 3 x 2 pixels of fill.
    FilledBox* inside = Box(1, 1, 5, 4);
    inside->SetFillColor(fill);
    inside->SetFrameColor(frame);
    inside->Draw(RECT{0, 0, 640, 480});
    EXPECT_EQ(Row(0, fill, frame), "............");
    EXPECT_EQ(Row(1, fill, frame), ".RRRRR......");
    EXPECT_EQ(Row(2, fill, frame), ".RFFFR......");
    EXPECT_EQ(Row(4, fill, frame), ".RRRRR......");
    EXPECT_EQ(Row(5, fill, frame), "............");

    // Partly off the buffer on two sides and redrawn only in part: only the frame's own rows and
    // columns that lie inside are drawn.
    FilledBox* off = Box(8, 5, 10, 10);
    off->SetFillColor(fill);
    off->SetFrameColor(frame);
    // The box spans columns 8 to 17 and rows 5 to 14. Right and bottom edges are exclusive, so the
    // rectangle and the buffer leave columns 9 to 11 of rows 5 and 6. Frame column 8 is cut away,
    // which is why row 6 shows fill only.
    off->Draw(RECT{9, 0, 640, 7});
    EXPECT_EQ(Row(5, fill, frame), ".........RRR");
    EXPECT_EQ(Row(6, fill, frame), ".........FFF");
    EXPECT_EQ(Row(7, fill, frame), "............");

    // Spans -3 to 1 both ways, so its right and bottom frame lines lie at 1. Pixel (0, 0) is
    // inside and stays 0 because no fill is set. In row 1 this box gives columns 0 and 1, and the
    // first box's top edge gives 1 to 5.
    FilledBox* negative = Box(-3, -3, 5, 5);
    negative->SetFrameColor(frame);
    negative->Draw(RECT{-100, -100, 100, 100});
    EXPECT_EQ(Row(0, fill, frame), ".R..........");
    EXPECT_EQ(Row(1, fill, frame), "RRRRRR......");
}

TEST_F(FilledBoxTest, In24BitThePaletteEntryOrTheBoxsOwnColour) {
    UseBuffer(24);
    FilledBox* box = Box(0, 0, 4, 3);
    box->SetFillColor(C(5, 0, 1));
    box->SetFrameColor(C(0, 5, 0));
    box->Draw(RECT{0, 0, 640, 480});
    // One step of a C() level is worth 51: 5 gives 255 and 1 gives 51.
    EXPECT_EQ(Rgb(1, 1), (std::array<int, 3>{255, 0, 51}));
    EXPECT_EQ(Rgb(0, 0), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Rgb(3, 2), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Rgb(4, 2), (std::array<int, 3>{0, 0, 0}));

    box->SetFillRGB(1, 2, 3);
    box->SetFrameRGB(7, 8, 9);
    box->Draw(RECT{0, 0, 640, 480});
    EXPECT_EQ(Rgb(1, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Rgb(3, 0), (std::array<int, 3>{7, 8, 9}));
    // A palette colour set again drops the box's own one.
    box->SetFillColor(C(0, 0, 5));
    box->Draw(RECT{0, 0, 640, 480});
    EXPECT_EQ(Rgb(1, 1), (std::array<int, 3>{0, 0, 255}));
    // Index 0 draws nothing, whatever RGB colour the box holds.
    UseBuffer(24);
    FilledBox* none = Box(0, 0, 4, 3);
    none->SetFillRGB(9, 9, 9);
    none->SetFillColor(0);
    none->SetFrameColor(0);
    none->Draw(RECT{0, 0, 640, 480});
    for (int y = 0; y < 8; ++y) EXPECT_EQ(Row(y, 1, 2), "............") << y;
}

TEST_F(FilledBoxTest, HiddenBoxesDrawNothingAndChangesMarkTheirPlaces) {
    UseBuffer(8);
    FilledBox* box = Box(2, 2, 3, 3);
    box->SetFillColor(C(1, 1, 1));
    box->Hide();
    box->Draw(RECT{0, 0, 640, 480});
    EXPECT_EQ(Row(3, 1, 2), "............");

    ClearDirty();
    box->Show();
    EXPECT_TRUE(Dirty(RECT{2, 2, 5, 5}));
    ClearDirty();
    box->Show();
    EXPECT_EQ(DirtyCount(), 0);
    // A move marks both the place left and the place taken, as each needs redrawing.
    box->MoveTo(7, 1);
    EXPECT_TRUE(Dirty(RECT{2, 2, 5, 5}));
    EXPECT_TRUE(Dirty(RECT{7, 1, 10, 4}));
    ClearDirty();
    box->SetSize(4, 5);
    EXPECT_TRUE(Dirty(RECT{7, 1, 11, 6}));

    // Before Init a box hides and shows without marking anything.
    auto* early = new FilledBox;
    early->SetPanel(panel_);
    ClearDirty();
    early->Show();
    early->Hide();
    EXPECT_EQ(DirtyCount(), 0);
    delete early;
}

}  // namespace
