// A sample pack of the build opened as the default resource library, with its palette.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"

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
    // The current cel drawn into a blank back buffer (0 where nothing is drawn), row by row.
    std::vector<std::uint8_t> Pixels(Picture* picture) {
        const int w = picture->GetWidth(), h = picture->GetHeight();
        Picture back(w, h, 8);
        picture->Blit(&back, RECT{0, 0, w, h}, RECT{0, 0, w, h}, true);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(y) * w + x] = back.PixelAt(x, y);
        return out;
    }
    // Draws the current cel into a back buffer: at least one pixel comes out.
    bool Draws(Picture* picture) {
        for (std::uint8_t p : Pixels(picture))
            if (p) return true;
        return false;
    }
    // The picture is there with that many cels, each of that size and drawing something.
    void ExpectPicture(int id, int cels, int width, int height) {
        FramedPicture* picture = Texture(id);
        ASSERT_NE(picture, nullptr) << id;
        ASSERT_EQ(picture->CelCount(), cels) << id;
        for (int cel = 0; cel < cels; ++cel) {
            picture->SelectCel(cel);
            EXPECT_EQ(picture->GetWidth(), width) << id << " cel " << cel;
            EXPECT_EQ(picture->GetHeight(), height) << id << " cel " << cel;
            EXPECT_TRUE(Draws(picture)) << id << " cel " << cel;
        }
    }
    ResourceLibrary* library_ = nullptr;
    SystemPalette* palette_ = nullptr;
};
