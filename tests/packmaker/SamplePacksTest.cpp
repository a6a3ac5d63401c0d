// The sample packs that the build makes: every resource the programs load is there, in the
// layout the engine expects, and decodes.
#include <gtest/gtest.h>

#include <string>

#include "tests/packmaker/SamplePackFixture.h"

// Open comes first because the checks below read what it loads. ASSERT guards results that later
// lines use, such as a cel count before the cels are stepped through; EXPECT lets the run go on,
// so one run reports all the bad ids it meets.
TEST_F(SamplePack, MainProgramPack) {
    Open("zarn.prf");
    ASSERT_NE(palette_->Data(), nullptr);
    Picture loading(8061, nullptr, false);
    ASSERT_NE(loading.Data(), nullptr);
    EXPECT_EQ(loading.GetWidth(), 203);
    EXPECT_EQ(loading.GetHeight(), 224);
    for (int id : {8301, 8303, 8305}) {
        FramedPicture* button = Texture(id);
        ASSERT_EQ(button->CelCount(), 4) << id;
        for (int cel = 0; cel < 4; ++cel) {
            button->SelectCel(cel);
            EXPECT_EQ(button->GetWidth(), 60);
            EXPECT_TRUE(Draws(button));
        }
    }
    EXPECT_TRUE(Draws(Texture(1)));
    for (int id = 2800; id <= 2851; ++id) {
        FramedPicture* card = Texture(id);
        EXPECT_TRUE(Draws(card)) << id;
        // Card 2800 is the yardstick: the 52 ids from 2800 to 2851 must share its width, whatever
        // that is. Heights are not compared.
        EXPECT_EQ(card->GetWidth(), Texture(2800)->GetWidth());
    }
    // Four groups start at 2910, 2920, 2930 and 2940 with five ids in each, so the first covers
    // 2910 to 2914 and 2915 to 2919 are not asked for.
    for (int group = 2910; group <= 2940; group += 10)
        for (int id = group; id < group + 5; ++id) EXPECT_TRUE(Draws(Texture(id))) << id;
    for (int id : {9996, 9997, 9998, 8178, 8179}) {
        FramedPicture* view = Texture(id);
        EXPECT_EQ(view->GetWidth(), 640) << id;
        EXPECT_EQ(view->GetHeight(), 480) << id;
    }
    // 8179 is measured with the full-screen pictures above, but no palette is looked up for it.
    for (int id : {9996, 9997, 9998, 8178}) EXPECT_NE(library_->Get(kResourcePalette, id)->Data(), nullptr) << id;
    // The credits text is taller than the point where the scrolling pauses.
    EXPECT_GT(Texture(8180)->GetHeight(), 2100);
}

TEST_F(SamplePack, ClientPack) {
    Open("VELKIN.PKF");
    Picture loading(8061, nullptr, false);
    ASSERT_NE(loading.Data(), nullptr);
    EXPECT_EQ(loading.GetWidth(), 342);
    EXPECT_EQ(loading.GetHeight(), 238);
    for (int id = 2800; id <= 2851; ++id) {
        // For the faces it is enough that the data is found; their size and drawing are not
        // checked in this pack.
        ResourceHandle face(kResourceTexture, id, nullptr);
        EXPECT_NE(face.Data(), nullptr) << id;
    }
    EXPECT_EQ(Texture(9999)->GetWidth(), 640);
    // The message boxes: the normal and the large one, with room for the plates below the text.
    const struct {
        int id, width, height;
    } boxes[] = {{25060, 320, 140}, {25166, 440, 220}};
    for (const auto& box : boxes) {
        FramedPicture* picture = Texture(box.id);
        EXPECT_EQ(picture->GetWidth(), box.width) << box.id;
        EXPECT_EQ(picture->GetHeight(), box.height) << box.id;
        EXPECT_TRUE(Draws(picture)) << box.id;
    }
    for (int id : {25009, 25010}) EXPECT_EQ(Texture(id)->CelCount(), 4) << id;
    // The Alt+digit sounds.
    for (int id = 202; id <= 211; ++id) {
        ResourceHandle sound(kResourceSound, id, nullptr);
        EXPECT_NE(sound.Data(), nullptr) << id;
    }
}

// This pack is opened through an archive of its own, not the fixture's Open, because the test asks
// about the archive itself: its byte order and its symbols.
TEST_F(SamplePack, CharacterPackIsOfTheOtherByteOrder) {
    ResourceArchive pack;
    const std::string path = std::string(ZARN_BIN_DIR) + "/chars/pokrchar.prf";
    ASSERT_TRUE(pack.Open(path.c_str(), "rb"));
    EXPECT_TRUE(pack.OtherByteOrder());
    EXPECT_NE(pack.Symbols(), nullptr);
}
