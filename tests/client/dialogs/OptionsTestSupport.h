// The options dialog's fixture: the client's game manager with its user record, a card room
// that counts its card refreshes, the dialog's pictures, a scratch folder for "velkuser.log", and
// input through the platform's script onto the main window.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "client/dialogs/OptionsDialog.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientGameManager.h"
#include "client/game/ClientMenuDialog.h"
#include "client/wexo/WEXO.h"
#include "client/wexo/WexoServices.h"
#include "engine/game/NetworkSession.h"
#include "tests/client/widgets/WidgetTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

namespace optionstest {

// A session without the gaming libraries: the test fills its player table.
class TableSession : public WEXO {
public:
    TableSession(std::int32_t own, const std::vector<const char*>& names) : WEXO("KelvoPoker2", "") {
        ownNumber_ = own;
        playerCount_ = static_cast<std::int32_t>(names.size());
        for (std::size_t slot = 0; slot < names.size(); ++slot) {
            std::strncpy(names_[slot], names[slot], kWexoNameSize - 1);
            present_[slot] = 1;
        }
    }
};

class CountingRoom : public CardGameRoom {
public:
    void RefreshCards() override { ++refreshes_; }
    void OnCharacterClicked(client::SeatedCharacter* character) override {
        clicked_.push_back(character);
        CardGameRoom::OnCharacterClicked(character);
    }
    client::SeatedCharacter* GetChosenCharacter() override { return chosen_; }
    int refreshes_ = 0;
    std::vector<client::SeatedCharacter*> clicked_;
    client::SeatedCharacter* chosen_ = nullptr;
};

// The client's boxes, answered OK and recorded as "caption|text".
inline std::vector<std::string> g_boxes;
inline int RecordBox(HWND, const char* text, const char* caption, UINT) {
    g_boxes.push_back(std::string(caption) + "|" + text);
    return IDOK;
}

inline std::vector<std::int32_t> g_published;
inline void RecordShadow(std::int32_t shadow) { g_published.push_back(shadow); }

class OptionsFixture : public widgettest::WidgetFixture {
protected:
    void AddResources(packmaker::PackWriter& pack) override {
        WidgetFixture::AddResources(pack);
        pack.Add("TEX ", 25003, objtest::CelPicture(15, 15, 8));
        pack.Add("TEX ", 25017, objtest::CelPicture(84, 24, 6));
        pack.Add("TEX ", 25002, objtest::CelPicture(530, 350, 1));
        pack.Add("TEX ", 25009, objtest::CelPicture(72, 24, 4));
        pack.Add("TEX ", 25010, objtest::CelPicture(112, 24, 4));
        for (int id = 27001; id <= 27022; ++id) pack.Add("TEX ", id, objtest::CelPicture(54, 75, 1));
        for (int id : {6, 7, 8}) pack.Add("FONT", id, texttest::FontBytes(texttest::FontParams()));
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        // The client's manager and a card room take the place of the engine's.
        manager_.reset();
        room_ = nullptr;
        panel_ = nullptr;
        if (const char* log = std::getenv("PLATFORM_LOG"))
            ::setenv("PLATFORM_LOG", std::filesystem::absolute(log).string().c_str(), 1);
        folder_ = platformtest::MakeTempFolder("options_dialog");
        platformtest::RemoveAtExit(folder_);
        oldFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        client_ = new looptest::DrivenManager<ClientGameManager>;
        client_->SetTick(1);
        client_->SetCurrentRoomNumber(kClientRoomNetPoker);
        room_ = room = new CountingRoom;
        client_->Install(room);
        panel_ = room->GetRoomPanel();
        Record().SetText(UserRecord::kName, UserRecord::kNameSize, "You");
        g_boxes.clear();
        g_published.clear();
        SetGameMessageBox(RecordBox);
        SetShadowPublisher(RecordShadow);
    }
    void TearDown() override {
        SetShadowPublisher(nullptr);
        SetGameMessageBox(nullptr);
        DeleteClientDialog(ClientDialog::Options);
        SetCurrentNetworkSession(nullptr);
        delete client_;
        client_ = nullptr;
        room_ = nullptr;
        panel_ = nullptr;
        std::filesystem::current_path(oldFolder_);
        WidgetFixture::TearDown();
    }
    UserRecord& Record() { return client_->GetUserRecord(); }
    // The dialog as the menu command makes it, at the page.
    OptionsDialog* Open(std::int32_t command = 40018) {
        EXPECT_TRUE(OnOptionsCommand(command));
        OptionsDialog* dialog = GetOptionsDialog();
        EXPECT_NE(dialog, nullptr);
        Pump();
        return dialog;
    }
    // Input at a point of the dialog.
    std::string At(const OptionsDialog* dialog, int x, int y) const {
        return std::to_string(dialog->GetLeft() + x) + " " + std::to_string(dialog->GetTop() + y);
    }
    void ClickOn(const OptionsDialog* dialog, int x, int y, const char* more = "") {
        Input("click " + At(dialog, x, y) + more);
    }
    void MoveOver(const OptionsDialog* dialog, int x, int y) { Input("move " + At(dialog, x, y)); }
    // The centre of an object of the dialog.
    void ClickOn(const OptionsDialog* dialog, const ScreenObject* object) {
        ClickOn(dialog, object->GetLeft() + object->GetWidth() / 2, object->GetTop() + object->GetHeight() / 2);
    }
    static std::string UserFile() { return kClientUserFile; }

    std::string folder_;
    std::filesystem::path oldFolder_;
    looptest::DrivenManager<ClientGameManager>* client_ = nullptr;
    CountingRoom* room = nullptr;
};

}  // namespace optionstest
