// The client fixture with the pictures of the client's popups and message boxes.
#pragma once

#include "tests/client/objects/ClientObjectTestSupport.h"

namespace paneltest {

// Box pictures 300 x 120 and 400 x 200; the buttons' four looks, 80 x 24 and 60 x 24.
class PanelFixture : public clienttest::ClientFixture {
protected:
    void AddResources(packmaker::PackWriter& pack) override {
        ClientFixture::AddResources(pack);
        pack.Add("TEX ", 25060, objtest::CelPicture(300, 120, 1));
        pack.Add("TEX ", 25166, objtest::CelPicture(400, 200, 1));
        pack.Add("TEX ", 25009, objtest::CelPicture(80, 24, 4));
        pack.Add("TEX ", 25010, objtest::CelPicture(60, 24, 4));
    }
    // A key typed into a panel's own window.
    static void Type(Panel* panel, char key) {
        panel->GetWindow()->HandleMessage(WM_CHAR, static_cast<unsigned char>(key), 0);
    }
};

}  // namespace paneltest
