// A test build of the main program for the end-to-end test of the game loop: stand-in rooms, an
// exit room that ends the run after a second, and a menu command that opens a modal dialog.
#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/WinMain.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/rooms/EngineRooms.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/ModalDialog.h"
#include "engine/script/Script.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"
#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/Raster.h"

namespace {

constexpr int kRoomPicture = 9996;
constexpr int kDialogPicture = 7002;
constexpr WPARAM kOpenDialogCommand = 40214;

// The colour cube of the sample packs' palette: entry 10 + 36 r + 6 g + b.
constexpr std::uint8_t Cube(int r, int g, int b) { return static_cast<std::uint8_t>(10 + r * 36 + g * 6 + b); }

packmaker::Colours CubePalette() {
    packmaker::Colours colours{};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours[Cube(r, g, b)] = packmaker::Rgb{static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                                                        static_cast<std::uint8_t>(51 * b)};
    return colours;
}

// The dialog's backdrop, with its drag bar drawn darker, in a pack of its own beside the sample one.
bool WriteDialogPack() {
    packmaker::TextureImage image(300, 150);
    packmaker::FillRect(image, 0, 0, 300, 150, Cube(4, 4, 3));
    packmaker::FillRect(image, 0, 0, 300, 20, Cube(0, 0, 3));
    packmaker::DrawText(image, 8, 7, "TEST DIALOG", Cube(5, 5, 5));
    packmaker::FrameRect(image, 0, 0, 300, 150, 2, Cube(0, 0, 0));
    packmaker::PackWriter pack;
    pack.Add("TEX ", kDialogPicture, packmaker::EncodeTex(CubePalette(), image));
    return pack.WriteFile("loopdlg.prf", packmaker::ByteOrder::Little);
}

// Logs every press it is offered, so that a refused click shows as a missing line.
class PressProbe : public ScreenObject {
public:
    std::int32_t HandleEvent(InputEvent& event) override {
        if (event.IsPress() && !event.Claimed()) {
            char text[64];
            std::snprintf(text, sizeof text, "press\t%d\t%d", static_cast<int>(event.X()), static_cast<int>(event.Y()));
            PlatformLogEvent("probe", text);
        }
        return 0;
    }
};

class StandInRoom : public Room {
public:
    explicit StandInRoom(int picture) { pictureId_ = picture; }
    void Init() override {
        Room::Init();
        auto* probe = new PressProbe;
        if (!probe) return;
        probe->SetPanel(roomPanel_);
        probe->SetSize(640, 480);
        probe->Init();
        probe->Show();
    }
};

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomExit) return BuildEngineRoom(number);
    return new StandInRoom(kRoomPicture);
}

class TestDialog : public ModalDialog {
public:
    TestDialog() : ModalDialog(nullptr, true) {}
    void OnOk() override {
        ModalDialog::OnOk();
        char text[32];
        std::snprintf(text, sizeof text, "result\t%d", static_cast<int>(GetResult()));
        PlatformLogEvent("dialog", text);
    }
};

void OnCommand(HWND, WPARAM wParam) {
    if (LOWORD(wParam) != kOpenDialogCommand) return;
    auto* dialog = new TestDialog;
    if (!dialog) return;
    dialog->SetPicture(kDialogPicture);
    dialog->AddStandardButtons(1);
    dialog->PlaceAt(170, 140);
    dialog->Show();
    char text[64];
    std::snprintf(text, sizeof text, "open\t%dx%d", static_cast<int>(dialog->GetWidth()), static_cast<int>(dialog->GetHeight()));
    PlatformLogEvent("dialog", text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0]) || !WriteDialogPack()) {
        std::fprintf(stderr, "loop_dialog: cannot prepare the packs\n");
        return 3;
    }
    SetUpZarn();
    SetRoomFactory(MakeRoom);
    SetMenuCommandHandler(OnCommand);
    return WinMainFromArguments(argc, argv);
}
