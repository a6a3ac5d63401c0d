// The widgets' fixture: the client's rules on a main window with a system window, so that clicks
// and drags go in through the platform's input and the window procedure to the room's panel.
#pragma once

#include <string>

#include "platform/win32.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace widgettest {

// Part sizes of the test pictures.
constexpr int kArrow = 16;
constexpr int kThumb = 16;
constexpr int kFrameWidth = 200;

class WidgetFixture : public clienttest::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The main window's menu bar is part of its frame, so the view lies where the input expects it.
        static const PlatformMenuItem kMenu[] = {{0, 0, "&Game", MF_POPUP}, {1, 40001, "E&xit", 0}};
        PlatformRegisterMenu(Program().mainMenuId, kMenu, 2);
        ASSERT_EQ(window_.Create(), 1);
        ASSERT_NE(window_.Handle(), nullptr);
        Pump();
    }
    void AddResources(packmaker::PackWriter& pack) override {
        ClientFixture::AddResources(pack);
        for (int id : {25022, 25019, 25098, 25099}) pack.Add("TEX ", id, objtest::CelPicture(kArrow, kArrow, 4));
        for (int id : {25021, 25100}) pack.Add("TEX ", id, objtest::CelPicture(kThumb, kThumb, 1));
        for (int id : {25026, 25025, 25089, 25090, 25091, 25092, 25093, 25094, 25095, 25096})
            pack.Add("TEX ", id, objtest::CelPicture(60, 80, 1));
        // List frames: 150 high gives 9 rows, 158 gives 10, 157 gives 9.
        pack.Add("TEX ", 25217, objtest::CelPicture(kFrameWidth, 150, 1));
        pack.Add("TEX ", 25218, objtest::CelPicture(kFrameWidth, 158, 1));
        pack.Add("TEX ", 25219, objtest::CelPicture(kFrameWidth, 157, 1));
    }
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // One step of scripted input ("click 10 20", "press ...", "move ...", "release ...",
    // "click 10 20 right"), delivered at once.
    static void Input(const std::string& step) {
        ASSERT_TRUE(PlatformInjectInput(step.c_str())) << step;
        Pump();
    }
    static void Click(int x, int y, const char* more = "") {
        Input("click " + std::to_string(x) + " " + std::to_string(y) + more);
    }
    static void Drag(int fromX, int fromY, int toX, int toY) {
        Input("press " + std::to_string(fromX) + " " + std::to_string(fromY));
        Input("move " + std::to_string(toX) + " " + std::to_string(toY));
        Input("release " + std::to_string(toX) + " " + std::to_string(toY));
    }
};

}  // namespace widgettest
