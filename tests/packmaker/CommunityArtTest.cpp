// What a community-card hand shows and plays from the main pack: the win, second-win and split
// markers, the split-card marker, the card markers, the hand label, the declare panel with its
// line pictures, the tournament result's pictures and the deal, chip and shuffle sounds.
#include <gtest/gtest.h>

#include "engine/sound/SoundSample.h"
#include "tests/packmaker/SamplePackFixture.h"

namespace {

class CommunityArt : public SamplePack {
protected:
    void SetUp() override { Open("zarn.prf"); }
};

TEST_F(CommunityArt, EveryPictureAndSoundOfTheHandIsInThePack) {
    for (int id : {3470, 3471, 3472, 3473, 3474, 3475, 3476, 3122, 3700, 3710, 3200, 3816, 3815, 3817, 3308, 8313,
                   2147, 2148, 2149}) {
        FramedPicture* picture = Texture(id);
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_TRUE(Draws(picture)) << id;
    }
    for (int id : {900, 903, 913}) {
        WaveSound sound(id, nullptr);
        EXPECT_TRUE(sound.Found()) << id;
        EXPECT_GT(sound.Count(), 0u) << id;
    }
}

TEST_F(CommunityArt, TheDeclarePanelsLinePicturesLightUp) {
    FramedPicture* panel = Texture(3816);
    ASSERT_NE(panel, nullptr);
    // Room for High, Low, Both Ways, the cross of lines and the split toggles under it.
    EXPECT_EQ(panel->GetWidth(), 190);
    EXPECT_EQ(panel->GetHeight(), 222);
    for (int id : {3815, 3817}) {
        FramedPicture* line = Texture(id);
        ASSERT_NE(line, nullptr) << id;
        ASSERT_EQ(line->CelCount(), 2) << id;
        line->SelectCel(0);
        const auto dim = Pixels(line);
        line->SelectCel(1);
        EXPECT_NE(Pixels(line), dim) << id;
        // Each fits the panel where it stands (25,101 and 81,128).
        EXPECT_LE((id == 3815 ? 25 : 81) + line->GetWidth(), panel->GetWidth()) << id;
        EXPECT_LE((id == 3815 ? 101 : 128) + line->GetHeight(), panel->GetHeight()) << id;
    }
}

}  // namespace
