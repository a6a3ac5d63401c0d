// The card table's sample resources: every picture the table shows, with the cels and the size
// that the table's layout gives it, and checks that the pictures read as what they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/MemoryBlock.h"
#include "engine/sound/SoundSample.h"
#include "engine/resource/ResourceHandle.h"
#include "tests/packmaker/SamplePackFixture.h"

namespace {

struct Expected {
    std::vector<int> ids;  // pictures of the same shape
    int cels, width, height;
};

std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> ids;
    for (int id = first; id <= last; id += step) ids.push_back(id);
    return ids;
}

const Expected kPictures[] = {
    {Range(3100, 3103), 1, 640, 480},                                       // backdrops
    {Range(3105, 3108), 1, 96, 44},                                         // nameplates
    {{3200}, 1, 86, 16},                                                    // hand-label bubble
    {{3113}, 1, 83, 36},                                                    // action picture
    {Range(3470, 3476), 1, 28, 20},                                         // pot markers
    {{3700, 3710}, 3, 12, 16},                                              // card markers
    {{3115}, 1, 20, 20},                                                    // dealer button
    {{3122}, 1, 13, 14},                                                    // split-card marker
    {{3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495}, 1, 18, 18},          // pot chips
    {{3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490}, 3, 38, 38},          // bet panel chips
    {{3510, 3520, 3530, 3540, 3550, 3560, 3580, 3590}, 3, 38, 38},
    {{3315}, 1, 174, 96},                                                   // deal panel
    {{3316}, 3, 90, 28},
    {{3317}, 3, 48, 22},
    {{3300}, 1, 100, 168},                                                  // action panel
    {Range(3301, 3306), 3, 88, 23},
    {{3307}, 1, 92, 27},
    {{3310}, 1, 112, 95},                                                   // ante panel
    {{3311, 3312}, 3, 100, 28},
    {{3802}, 1, 326, 180},                                                  // discard panel
    {{2105}, 3, 54, 75},
    {{3800}, 1, 54, 75},
    {{3400, 3405, 3500, 3505}, 1, 262, 180},                                // bet panel
    {{3401, 3402}, 3, 92, 27},
    {{3403, 3404}, 3, 45, 22},
    {{2147}, 3, 41, 22},                                                    // tournament result
    {{2148}, 1, 89, 128},
    {{2149}, 1, 89, 176},
};

// The pot's loose pictures of the kitchen look: any size that keeps them apart in the pot.
const std::vector<int> kKitchenPot = [] {
    std::vector<int> ids;
    for (auto [first, last] : {std::pair{3511, 3513}, {3521, 3526}, {3531, 3536}, {3541, 3546}, {3551, 3557},
                               {3561, 3576}, {3591, 3596}})
        for (int id : Range(first, last)) ids.push_back(id);
    return ids;
}();

class TableArt : public SamplePack {
protected:
    void SetUp() override { Open("zarn.prf"); }
    RGBQUAD Colour(std::uint8_t index) { return palette_->Colours()[index]; }
    // Every colour index a picture's cels draw.
    std::set<std::uint8_t> ColoursOf(int id) {
        std::set<std::uint8_t> out;
        FramedPicture* picture = Texture(id);
        for (int cel = 0; cel < picture->CelCount(); ++cel) {
            picture->SelectCel(cel);
            for (std::uint8_t p : Pixels(picture)) out.insert(p);
        }
        out.erase(0);
        return out;
    }
    std::uint8_t PixelOf(int id, int x, int y) {
        FramedPicture* picture = Texture(id);
        return Pixels(picture)[static_cast<std::size_t>(y) * picture->GetWidth() + x];
    }
};

}  // namespace

TEST_F(TableArt, EveryPictureHasTheCelsAndSizeOfItsPlace) {
    for (const Expected& e : kPictures)
        for (int id : e.ids) ExpectPicture(id, e.cels, e.width, e.height);
    for (int id : kKitchenPot) {
        FramedPicture* item = Texture(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_LE(std::max(item->GetWidth(), item->GetHeight()), 44) << id;
        EXPECT_TRUE(Draws(item)) << id;
    }
    for (int id : Range(3581, 3587)) {
        FramedPicture* heap = Texture(id);
        ASSERT_NE(heap, nullptr) << id;
        EXPECT_LE(std::max(heap->GetWidth(), heap->GetHeight()), 60) << id;
    }
    // An occupied seat's button (cel 2) lets its character show through.
    FramedPicture* seat = Texture(3142);
    ASSERT_EQ(seat->CelCount(), 3);
    EXPECT_EQ(seat->GetWidth(), 84);
    EXPECT_EQ(seat->GetHeight(), 84);
    seat->SelectCel(0);
    EXPECT_TRUE(Draws(seat));
    seat->SelectCel(2);
    EXPECT_FALSE(Draws(seat));
    for (int id : Range(3100, 3103)) EXPECT_NE(library_->Get(kResourcePalette, id)->Data(), nullptr) << id;
    for (int font : {1, 13}) {
        ResourceHandle resource(kResourceFont, font, nullptr);
        EXPECT_NE(resource.Data(), nullptr) << font;
    }
}

TEST_F(TableArt, ControlsFitTheirPanelsWithoutOverlapping) {
    struct Place {
        int picture, x, y;
    };
    // Each panel and the controls the table places on it.
    const std::vector<std::pair<int, std::vector<Place>>> panels = {
        {3315, {{3316, 13, 60}, {3317, 116, 64}}},
        {3300, {{3301, 6, 64}, {3303, 6, 89}, {3305, 6, 114}, {3306, 6, 139}}},
        {3310, {{3311, 6, 29}, {3312, 6, 61}}},
        {3802, {{2105, 14, 33}, {2105, 75, 33}, {2105, 136, 33}, {2105, 197, 33}, {2105, 258, 33}}},
        {3400, {{3410, 2, 40}, {3420, 42, 40}, {3430, 82, 40}, {3440, 122, 40}, {3450, 2, 94}, {3460, 42, 94},
                {3480, 82, 94}, {3490, 122, 94}, {3404, 165, 92}, {3403, 212, 92}, {3401, 165, 116}, {3402, 165, 146}}},
        {2148, {{2147, 24, 98}}},
        {2149, {{2147, 24, 146}}},
    };
    for (const auto& [panelId, places] : panels) {
        FramedPicture* panel = Texture(panelId);
        std::vector<RECT> taken;
        for (const Place& p : places) {
            FramedPicture* control = Texture(p.picture);
            const RECT r{p.x, p.y, p.x + control->GetWidth(), p.y + control->GetHeight()};
            EXPECT_LE(r.right, panel->GetWidth()) << panelId << " " << p.picture;
            EXPECT_LE(r.bottom, panel->GetHeight()) << panelId << " " << p.picture;
            EXPECT_GE(r.top, 20) << panelId << " " << p.picture << " lies on the drag bar";
            for (const RECT& t : taken)
                EXPECT_TRUE(r.left >= t.right || t.left >= r.right || r.top >= t.bottom || t.top >= r.bottom)
                    << panelId << " " << p.picture << " at " << p.x << "," << p.y;
            taken.push_back(r);
        }
    }
    // The discard panel's standard OK key (9 pixels above the bottom) clears the card labels.
    EXPECT_GE(Texture(3802)->GetHeight() - Texture(8301)->GetHeight() - 9, 118 + 25);
    // The highlight frames an action key with 2 pixels round it, and shows the key through.
    EXPECT_EQ(Texture(3307)->GetWidth(), Texture(3301)->GetWidth() + 4);
    EXPECT_EQ(Texture(3307)->GetHeight(), Texture(3301)->GetHeight() + 4);
    EXPECT_EQ(PixelOf(3307, 46, 13), 0);
    EXPECT_NE(PixelOf(3307, 0, 13), 0);
    // Nameplate labels (86 wide at +5) and a right-hand seat's markers (at +68) fit the plate.
    EXPECT_GE(Texture(3105)->GetWidth(), 5 + 86);
    EXPECT_LE(68 + Texture(3470)->GetWidth(), Texture(3105)->GetWidth());
    // The discard mark leaves the card's corner index and most of its face in view.
    std::size_t clear = 0;
    for (std::uint8_t p : Pixels(Texture(3800))) clear += p == 0;
    EXPECT_GT(clear, 54u * 75 / 2);
    EXPECT_EQ(PixelOf(3800, 8, 10), 0);
}

TEST_F(TableArt, GreenFeltIsAnOvalTableWithARail) {
    auto green = [this](std::uint8_t i) {
        const RGBQUAD c = Colour(i);
        return c.rgbGreen > c.rgbRed + 50 && c.rgbGreen > c.rgbBlue + 40;
    };
    // Felt in the middle and towards each seat, a rail that is no felt at the oval's edge, and
    // the floor in the corners.
    for (auto [x, y] : {std::pair{320, 240}, {150, 120}, {500, 360}, {60, 240}, {320, 420}})
        EXPECT_TRUE(green(PixelOf(3100, x, y))) << x << "," << y;
    for (auto [x, y] : {std::pair{320, 8}, {320, 470}, {8, 238}, {630, 238}, {2, 2}, {637, 477}})
        EXPECT_FALSE(green(PixelOf(3100, x, y))) << x << "," << y;
}

TEST_F(TableArt, RedFeltIsRed) {
    const RGBQUAD c = Colour(PixelOf(3101, 320, 240));
    EXPECT_GT(c.rgbRed, c.rgbGreen + 100);
    EXPECT_GT(c.rgbRed, c.rgbBlue + 60);
}

TEST_F(TableArt, WinMarkerIsInAColourOfItsOwn) {
    // The marker's face colour appears on no backdrop, nameplate, bubble, card or chip it
    // stands among.
    const std::uint8_t face = PixelOf(3470, 14, 4);
    std::set<std::uint8_t> around;
    std::vector<int> ids = {3100, 3101, 3102, 3103, 3105, 3106, 3107, 3108, 3200, 3113, 3115, 3122, 3142, 3471, 3472,
                            3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495};
    for (int id : Range(2800, 2851)) ids.push_back(id);  // the cards beside it
    for (int id : {2910, 2921, 2932, 2943}) ids.push_back(id);
    for (int id : ids) {
        const std::set<std::uint8_t> c = ColoursOf(id);
        around.insert(c.begin(), c.end());
    }
    EXPECT_EQ(around.count(face), 0u);
}

TEST_F(TableArt, SuitMarkersShowTheirSuits) {
    auto hasRed = [this](int id) {
        for (std::uint8_t i : ColoursOf(id)) {
            const RGBQUAD c = Colour(i);
            if (c.rgbRed > 200 && c.rgbGreen < 60 && c.rgbBlue < 60) return true;
        }
        return false;
    };
    // 3472 + n: 1 hearts, 2 clubs, 3 spades, 4 diamonds.
    EXPECT_TRUE(hasRed(3473));
    EXPECT_FALSE(hasRed(3474));
    EXPECT_FALSE(hasRed(3475));
    EXPECT_TRUE(hasRed(3476));
    std::set<std::vector<std::uint8_t>> looks;
    for (int id = 3470; id <= 3476; ++id) looks.insert(Pixels(Texture(id)));
    EXPECT_EQ(looks.size(), 7u);
    // The three card-marker cels tell high, low and best-hand cards apart.
    std::set<std::vector<std::uint8_t>> cels;
    for (int cel = 0; cel < 3; ++cel) {
        Texture(3700)->SelectCel(cel);
        cels.insert(Pixels(Texture(3700)));
    }
    EXPECT_EQ(cels.size(), 3u);
}

TEST_F(TableArt, SoundsAreShortEffects) {
    // 903 plays for every card dealt, so it is the shortest.
    for (auto [id, longest] : {std::pair{900, 0.5}, {901, 0.8}, {903, 0.2}, {913, 1.0}}) {
        WaveSound sound(id, nullptr);
        ASSERT_TRUE(sound.Found()) << id;
        ASSERT_EQ(sound.Rate(), 22050) << id;
        EXPECT_LE(sound.Count(), static_cast<std::uint32_t>(longest * 22050)) << id;
        const auto* samples = static_cast<const std::int16_t*>(sound.Samples()->Lock());
        int peak = 0;
        for (std::uint32_t i = 0; i < sound.Count(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        sound.Samples()->Unlock();
        EXPECT_GT(peak, 3000) << id;
        EXPECT_LT(peak, 32767) << id;
    }
}

TEST_F(TableArt, LabelsReadOnThePicturesUnderThem) {
    auto luminance = [this](std::uint8_t i) {
        const RGBQUAD c = Colour(i);
        return 0.299 * c.rgbRed + 0.587 * c.rgbGreen + 0.114 * c.rgbBlue;
    };
    // A font's ink: the commonest colour of its glyph sheet (7800 + font; a shadow draws less).
    auto ink = [this](int font) {
        Picture sheet(7800 + font, nullptr, false);
        std::vector<int> counts(256, 0);
        for (int y = 0; y < sheet.GetHeight(); ++y)
            for (int x = 0; x < sheet.GetWidth(); ++x) ++counts[sheet.PixelAt(x, y)];
        counts[0] = 0;
        return static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    };
    struct Under {
        int font, picture, cel, x, y;  // a point of the picture where the label's text stands
    };
    const Under cases[] = {
        {1, 3105, 0, 48, 22}, {1, 3106, 0, 48, 22}, {1, 3107, 0, 48, 22}, {5, 3108, 0, 48, 22},  // nameplates
        {5, 3200, 0, 43, 8},  {5, 3113, 0, 41, 18},                                              // bubbles
        {6, 3301, 0, 44, 11}, {6, 3303, 0, 44, 11}, {6, 3304, 0, 44, 11}, {13, 3303, 2, 44, 11},  // action keys
        {13, 3304, 2, 44, 11},
        {2, 3315, 0, 80, 40}, {7, 3315, 0, 87, 12}, {2, 3300, 0, 30, 50},                       // panel wells
        {2, 3400, 0, 211, 46}, {2, 3405, 0, 211, 78}, {2, 3500, 0, 211, 46}, {2, 3505, 0, 211, 78},
        {2, 3802, 0, 40, 130}, {5, 2148, 0, 44, 46}, {5, 2149, 0, 44, 132},
    };
    for (const Under& u : cases) {
        FramedPicture* picture = Texture(u.picture);
        picture->SelectCel(u.cel);
        const std::uint8_t ground = Pixels(picture)[static_cast<std::size_t>(u.y) * picture->GetWidth() + u.x];
        EXPECT_GT(std::abs(luminance(ink(u.font)) - luminance(ground)), 80.0)
            << "font " << u.font << " on " << u.picture << " cel " << u.cel;
    }
}
