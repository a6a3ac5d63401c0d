// A modal client popup over the main window to put controls on, clicked and typed at through
// the platform's input script, and the pictures of the check box and the tab.
#pragma once

#include <string>

#include "client/game/ClientRoom.h"
#include "client/panel/PopupPanel.h"
#include "engine/objects/ScreenObject.h"
#include "tests/client/widgets/WidgetTestSupport.h"

namespace toggletest {

// The check box 15 x 15 with eight cels, the tab 60 x 20 with six.
constexpr int kBoxSize = 15;
constexpr int kTabWidth = 60;
constexpr int kTabHeight = 20;

class PopupFixture : public widgettest::WidgetFixture {
protected:
    void AddResources(packmaker::PackWriter& pack) override {
        WidgetFixture::AddResources(pack);
        pack.Add("TEX ", 25003, objtest::CelPicture(kBoxSize, kBoxSize, 8));
        pack.Add("TEX ", 25017, objtest::CelPicture(kTabWidth, kTabHeight, 6));
        pack.Add("TEX ", 25002, objtest::CelPicture(400, 300, 1));
        // Caption fonts of their own ids.
        for (int id : {6, 7, 8}) pack.Add("FONT", id, texttest::FontBytes(texttest::FontParams()));
    }
    // The popup 400 x 300, centred (at 120, 90) and shown over a client room.
    void SetUp() override {
        WidgetFixture::SetUp();
        delete room_;
        room_ = new ClientRoom;
        manager_->Install(room_);
        panel_ = room_->GetRoomPanel();
        popup_ = new PopupPanel(nullptr, true);
        popup_->SetPicture(25002);
        popup_->Center();
        popup_->Show();
    }
    void TearDown() override {
        delete popup_;
        popup_ = nullptr;
        WidgetFixture::TearDown();
    }
    // On the popup, initialised and shown.
    template <class T>
    T* Add(T* object) {
        object->SetPanel(popup_);
        object->Init();
        object->Show();
        return object;
    }
    // Input at a point of the popup, through the input script.
    std::string At(int x, int y) const {
        return std::to_string(popup_->GetLeft() + x) + " " + std::to_string(popup_->GetTop() + y);
    }
    void Click(int x, int y, const char* mods = "") { Input("click " + At(x, y) + mods); }
    void Press(int x, int y, const char* mods = "") { Input("press " + At(x, y) + mods); }
    void Release(int x, int y, const char* mods = "") { Input("release " + At(x, y) + mods); }
    void Move(int x, int y) { Input("move " + At(x, y)); }
    void Key(const char* key) { Input(std::string("key ") + key); }

    PopupPanel* popup_ = nullptr;
};

}  // namespace toggletest
