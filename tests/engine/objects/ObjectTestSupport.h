// The fixture of the screen-object tests: an application with a 640 x 480 main window (a back
// buffer, no system window), a room with its panel, a driven game manager, a system palette and
// a default library over a pack built in memory.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/InputEvent.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/panel/Panel.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/window/MainWindow.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/resource/ResourceTestSupport.h"
#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/Raster.h"

namespace objtest {

inline std::uint8_t C(int r, int g, int b) { return static_cast<std::uint8_t>(10 + r * 36 + g * 6 + b); }

// A picture of `cels` cels, each filled with its own colour (cel k: C(k, 0, 5 - k)).
inline packmaker::Bytes CelPicture(int width, int height, int cels) {
    packmaker::TextureLoopSpec loop;
    for (int k = 0; k < cels; ++k) {
        packmaker::TextureImage cel(width, height);
        packmaker::FillRect(cel, 0, 0, width, height, C(k % 6, 0, 5 - k % 6));
        loop.push_back(packmaker::TextureCelSpec{cel, {}});
    }
    return packmaker::EncodeTex(graphics_test::TestColours(), std::vector<packmaker::TextureLoopSpec>{loop});
}

// A "CW  " record.
inline packmaker::Bytes Placement(int x, int y, int w, int h, int picture) {
    packmaker::Bytes b;
    for (int v : {x, y, w, h, picture}) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return b;
}

// Events built in place (events are not copied).
struct MouseEvent : InputEvent {
    MouseEvent(std::int32_t kind, std::int32_t x, std::int32_t y, std::uint32_t flags = 0) {
        SetKind(kind);
        SetPosition(x, y);
        SetFlags(flags);
    }
};
struct KeyEvent : InputEvent {
    explicit KeyEvent(std::uint8_t key, std::uint32_t flags = 0) {
        SetKind(KindKey());
        SetKey(key);
        SetFlags(flags);
    }
};

class TestApp : public looptest::TestApplication {
public:
    void SetLibrary(ResourceLibrary* library) { defaultLibrary_ = library; }
};

class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window_.SetViewRect(RECT{0, 0, 640, 480});
        window_.SetClientRect(RECT{0, 0, 640, 480});
        window_.SetBackBuffer(new Picture(640, 480, 8));
        app_.SetWindow(&window_);
        library_ = new ResourceLibrary("no such folder\\no such pack");
        library_->AddPack(MakePack());
        app_.SetLibrary(library_);
        palette_ = MakePalette();
        SetCurrentSystemPalette(palette_);
        manager_.emplace();
        manager_->SetTick(1);
        room_ = new Room;
        manager_->Install(room_);
        panel_ = room_->GetRoomPanel();
        // A blank backdrop, so that redrawn places are cleared.
        window_.SetBackdrop(new Picture(640, 480, 8));
        ClearDirty();
    }
    void TearDown() override {
        manager_.reset();
        app_.SetLibrary(nullptr);
        delete library_;
        SetCurrentSystemPalette(nullptr);
        delete palette_;
        app_.SetWindow(nullptr);
    }

    // The pack of the default library: the test pack unless a fixture opens another.
    virtual ResourceArchive* MakePack() {
        packmaker::PackWriter pack;
        AddResources(pack);
        return resource_test::OpenInMemory(pack.Build(packmaker::ByteOrder::Little));
    }
    // The system palette: the test colours unless a fixture takes another.
    virtual SystemPalette* MakePalette() {
        auto* palette = new SystemPalette(0);
        graphics_test::CopyColours(graphics_test::TestColours(), palette->Colours());
        return palette;
    }
    // The resources of the test pack; fixtures add their own.
    virtual void AddResources(packmaker::PackWriter& pack) {
        pack.Add("TEX ", 100, CelPicture(16, 12, 4));
        pack.Add("TEX ", 101, CelPicture(20, 10, 1));
        pack.Add("CW  ", 200, Placement(30, 40, 20, 10, 101));
        pack.Add("CW  ", 201, Placement(5, 6, 8, 8, 0));
    }

    void ClearDirty() {
        while (window_.DirtyList().Count() > 0) {
            CountedObject* d = window_.DirtyList().At(0);
            window_.DirtyList().Remove(d);
            delete d;
        }
    }
    int DirtyCount() { return window_.DirtyList().Count(); }
    // One pass's worth of the loop's work at a tick: the room's scripts and updaters.
    void RunPass(std::int32_t tick) {
        manager_->SetTick(tick);
        room_->Update();
    }

    // The back buffer's index at a view pixel.
    std::uint8_t PixelAt(int x, int y) { return window_.BackBuffer()->PixelAt(x, y); }

    TestApp app_;
    MainWindow window_;
    SystemPalette* palette_ = nullptr;
    ResourceLibrary* library_ = nullptr;
    std::optional<looptest::DrivenManager<GameManager>> manager_;
    Room* room_ = nullptr;
    Panel* panel_ = nullptr;
};

}  // namespace objtest
