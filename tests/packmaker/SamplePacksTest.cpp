// The sample packs that the build makes: every resource the programs load is there, in the
// layout the engine expects, and decodes.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace {

class SamplePack : public ::testing::Test {
protected:
    void Open(const char* file) {
        library_ = new ResourceLibrary("no such folder\\no such pack");
        auto* pack = new ResourceArchive;
        const std::string path = std::string(ZARN_BIN_DIR) + "/" + file;
        // Host paths start with a slash; the platform takes them as they are.
        ASSERT_TRUE(pack->Open(path.c_str(), "rb")) << path;
        library_->AddPack(pack);
        SetDefaultResourceLibrary(library_);
        palette_ = new SystemPalette(9998);
        SetCurrentSystemPalette(palette_);
    }
    void TearDown() override {
        SetCurrentSystemPalette(nullptr);
        delete palette_;
        SetDefaultResourceLibrary(nullptr);
        delete library_;
    }
    FramedPicture* Texture(int id) {
        auto* p = dynamic_cast<FramedPicture*>(library_->Get(kResourcePicture, id));
        EXPECT_NE(p, nullptr) << id;
        return p;
    }
    // Draws the current cel into a back buffer: at least one pixel comes out.
    bool Draws(Picture* picture) {
        Picture back(picture->GetWidth(), picture->GetHeight(), 8);
        picture->Blit(&back, RECT{0, 0, picture->GetWidth(), picture->GetHeight()},
                      RECT{0, 0, picture->GetWidth(), picture->GetHeight()}, true);
        for (int y = 0; y < back.GetHeight(); ++y)
            for (int x = 0; x < back.GetWidth(); ++x)
                if (back.PixelAt(x, y)) return true;
        return false;
    }
    ResourceLibrary* library_ = nullptr;
    SystemPalette* palette_ = nullptr;
};

}  // namespace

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
        EXPECT_EQ(card->GetWidth(), Texture(2800)->GetWidth());
    }
    for (int group = 2910; group <= 2940; group += 10)
        for (int id = group; id < group + 5; ++id) EXPECT_TRUE(Draws(Texture(id))) << id;
    for (int id : {9996, 9997, 9998, 8178, 8179}) {
        FramedPicture* view = Texture(id);
        EXPECT_EQ(view->GetWidth(), 640) << id;
        EXPECT_EQ(view->GetHeight(), 480) << id;
    }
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
        ResourceHandle face(kResourceTexture, id, nullptr);
        EXPECT_NE(face.Data(), nullptr) << id;
    }
    EXPECT_EQ(Texture(9999)->GetWidth(), 640);
}

TEST_F(SamplePack, CharacterPackIsOfTheOtherByteOrder) {
    ResourceArchive pack;
    const std::string path = std::string(ZARN_BIN_DIR) + "/chars/pokrchar.prf";
    ASSERT_TRUE(pack.Open(path.c_str(), "rb"));
    EXPECT_TRUE(pack.OtherByteOrder());
    EXPECT_NE(pack.Symbols(), nullptr);
}
