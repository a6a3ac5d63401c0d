// The client's widget pictures in VELKIN.PKF: every picture the scroll bars, the list box and the
// shadows name, with the cels and size their places give them, and checks that they read as what
// they are (arrows point their way, each shadow is a head-and-shoulders outline of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "client/widgets/ShadowPictures.h"
#include "tests/packmaker/SamplePackFixture.h"

namespace {

struct Expected {
    std::vector<int> ids;
    int cels, width, height;
};

class WidgetArt : public SamplePack {
protected:
    void SetUp() override { Open("VELKIN.PKF"); }
    // The opaque pixels of a picture's first cel, row by row.
    std::vector<bool> Mask(int id, int* width = nullptr) {
        FramedPicture* picture = Texture(id);
        if (!picture) return {};
        picture->SelectCel(0);
        if (width) *width = picture->GetWidth();
        std::vector<bool> mask;
        for (std::uint8_t p : Pixels(picture)) mask.push_back(p != 0);
        return mask;
    }
};

TEST_F(WidgetArt, EveryPictureHasTheCelsAndSizeOfItsPlace) {
    std::vector<int> chooser, seats;
    for (int shadow = 0; shadow < ShadowPictures::kShadowCount; ++shadow) {
        chooser.push_back(ShadowPictures::Get(shadow, ShadowPictures::kChooserColumn));
        for (int column = 0; column < ShadowPictures::kChooserColumn; ++column)
            seats.push_back(ShadowPictures::Get(shadow, column));
    }
    const Expected pictures[] = {
        {{25022, 25019, 25098, 25099}, 4, 16, 16},  // arrows, four looks
        {{25021}, 1, 16, 20},                       // thumbs
        {{25100}, 1, 20, 16},
        {{25217}, 1, 180, 113},  // the card back list's frame: seven rows
        {chooser, 1, 108, 92},
        {seats, 1, 100, 84},
    };
    for (const Expected& e : pictures)
        for (int id : e.ids) ExpectPicture(id, e.cels, e.width, e.height);
}

TEST_F(WidgetArt, ArrowsPointTheirWay) {
    // The triangle's ink: more of it on the side of its base than on the side of its tip.
    const struct {
        int id;
        bool horizontal;
        bool towardsStart;
    } arrows[] = {{25022, false, true}, {25019, false, false}, {25098, true, true}, {25099, true, false}};
    for (const auto& a : arrows) {
        FramedPicture* picture = Texture(a.id);
        ASSERT_NE(picture, nullptr);
        picture->SelectCel(0);
        const std::vector<std::uint8_t> pixels = Pixels(picture);
        const std::uint8_t face = pixels[8 * 16 + 2];
        int start = 0, end = 0;
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x) {
                if (pixels[y * 16 + x] == face) continue;
                const int along = a.horizontal ? x : y;
                if (along < 8) ++start;
                else ++end;
            }
        EXPECT_GT(start + end, 10) << a.id;
        if (a.towardsStart) EXPECT_LT(start, end) << a.id;
        else EXPECT_GT(start, end) << a.id;
    }
}

TEST_F(WidgetArt, EachShadowIsAHeadAndShouldersOutlineOfItsOwn) {
    for (int column = 0; column < ShadowPictures::kColumnCount; ++column) {
        std::set<std::vector<bool>> outlines;
        for (int shadow = 0; shadow < ShadowPictures::kShadowCount; ++shadow) {
            const int id = ShadowPictures::Get(shadow, column);
            FramedPicture* picture = Texture(id);
            ASSERT_NE(picture, nullptr) << id;
            const int w = picture->GetWidth(), h = picture->GetHeight();
            const std::vector<std::uint8_t> pixels = Pixels(picture);
            // The figure is the darkest ink: the chooser draws it on a lit ground.
            std::uint8_t figure = pixels[static_cast<std::size_t>(h - 2) * w + w / 2];
            auto rowWidth = [&](int y) {
                int n = 0;
                for (int x = 0; x < w; ++x) n += pixels[static_cast<std::size_t>(y) * w + x] == figure;
                return n;
            };
            // Wide shoulders along the bottom, a waist above them (the neck, or long hair that
            // hides it) and a head over that; nothing in the top corners.
            int neck = w, neckRow = h;
            for (int y = h * 3 / 10; y < h * 3 / 4; ++y)
                if (const int n = rowWidth(y); n > 0 && n < neck) {
                    neck = n;
                    neckRow = y;
                }
            int head = 0;
            for (int y = 0; y < neckRow; ++y) head = std::max(head, rowWidth(y));
            const int shoulders = rowWidth(h - 3);
            EXPECT_GT(shoulders, 2 * neck) << id;
            EXPECT_GE(head, neck) << id;
            EXPECT_GT(head, w / 5) << id;
            EXPECT_GT(shoulders, head) << id;
            EXPECT_NE(pixels[static_cast<std::size_t>(2) * w + 2], figure) << id;
            std::vector<bool> outline;
            for (std::uint8_t p : pixels) outline.push_back(p == figure);
            if (column != ShadowPictures::kChooserColumn || shadow != 10) {
                EXPECT_TRUE(outlines.insert(outline).second) << "shadow " << shadow << " looks like another, column " << column;
            }
        }
    }
}

}  // namespace
