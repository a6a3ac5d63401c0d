// A default library over packs in memory and a system palette, for the picture tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceLibrary.h"
#include "tests/engine/resource/ResourceTestSupport.h"
#include "tools/packmaker/lib/ImageFormats.h"

namespace graphics_test {

// 6 x 6 x 6 colour cube at 10-225, greys at 226-245, black and white around them.
inline packmaker::Colours TestColours() {
    packmaker::Colours c{};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                c[10 + r * 36 + g * 6 + b] = {static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                                              static_cast<std::uint8_t>(51 * b)};
    for (int i = 0; i < 20; ++i) c[226 + i] = {static_cast<std::uint8_t>(12 + 12 * i), static_cast<std::uint8_t>(12 + 12 * i),
                                               static_cast<std::uint8_t>(12 + 12 * i)};
    c[255] = {255, 255, 255};
    return c;
}

inline void CopyColours(const packmaker::Colours& from, RGBQUAD* to) {
    for (int i = 0; i < 256; ++i) to[i] = RGBQUAD{from[i].b, from[i].g, from[i].r, 0};
}

class PictureTest : public ::testing::Test {
protected:
    void UsePack(const packmaker::PackWriter& writer, packmaker::ByteOrder order = packmaker::ByteOrder::Little) {
        delete library_;
        library_ = new ResourceLibrary("no such folder\\no such pack");
        library_->AddPack(resource_test::OpenInMemory(writer.Build(order)));
        SetDefaultResourceLibrary(library_);
    }
    // A system palette of the test colours (not yet prepared).
    SystemPalette* UseSystemPalette() {
        delete palette_;
        palette_ = new SystemPalette(0);
        CopyColours(TestColours(), palette_->Colours());
        SetCurrentSystemPalette(palette_);
        return palette_;
    }
    void TearDown() override {
        SetCurrentSystemPalette(nullptr);
        delete palette_;
        SetDefaultResourceLibrary(nullptr);
        delete library_;
    }
    ResourceLibrary* library_ = nullptr;
    SystemPalette* palette_ = nullptr;
};

}  // namespace graphics_test
