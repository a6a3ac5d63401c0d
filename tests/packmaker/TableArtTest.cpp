// The card table's sample resources: every picture the table shows, with the cels and the size
// that the table's layout gives it, and checks that the pictures read as what they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/MemoryBlock.h"
#include "engine/sound/SoundSample.h"
#include "engine/resource/ResourceHandle.h"
#include "tests/packmaker/SamplePackFixture.h"

namespace {

struct Expected {
    int first, last;  // a range of ids with the same shape
    int cels, width, height;
};

const Expected kPictures[] = {
    {3100, 3100, 1, 640, 480},  // backdrops
    {3105, 3108, 1, 96, 44},    // nameplates
    {3200, 3200, 1, 86, 16},    // hand-label bubble
    {3113, 3113, 1, 83, 36},    // action picture
    {3470, 3476, 1, 28, 20},    // pot markers
    {3700, 3700, 3, 12, 16},    // card markers
    {3710, 3710, 3, 12, 16},
};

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
        for (int id = e.first; id <= e.last; ++id) {
            FramedPicture* picture = Texture(id);
            ASSERT_NE(picture, nullptr) << id;
            ASSERT_EQ(picture->CelCount(), e.cels) << id;
            for (int cel = 0; cel < e.cels; ++cel) {
                picture->SelectCel(cel);
                EXPECT_EQ(picture->GetWidth(), e.width) << id << " cel " << cel;
                EXPECT_EQ(picture->GetHeight(), e.height) << id << " cel " << cel;
                EXPECT_TRUE(Draws(picture)) << id << " cel " << cel;
            }
        }
    for (int id = 3100; id <= 3100; ++id) EXPECT_NE(library_->Get(kResourcePalette, id)->Data(), nullptr) << id;
    for (int font : {1, 13}) {
        ResourceHandle resource(kResourceFont, font, nullptr);
        EXPECT_NE(resource.Data(), nullptr) << font;
    }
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

TEST_F(TableArt, WinMarkerIsInAColourOfItsOwn) {
    // The marker's face colour appears on no backdrop, nameplate or bubble it stands among.
    const std::uint8_t face = PixelOf(3470, 14, 4);
    std::set<std::uint8_t> around;
    for (int id : {3100, 3105, 3106, 3107, 3108, 3200, 3113, 3471, 3472}) {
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
