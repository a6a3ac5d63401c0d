// A test build of the main program for the end-to-end case of the screen objects: a room with a
// command button and a text entry field over a sample backdrop. Every WM_COMMAND that reaches the
// menu command dispatcher is logged, and the entry field logs its text and caret after every
// change.
#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/WinMain.h"
#include "engine/buttons/CommandButton.h"
#include "engine/game/GameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/rooms/EngineRooms.h"
#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"
#include "engine/text/TextEntryField.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

constexpr int kRoomPicture = 9996;
constexpr std::int32_t kButtonCommand = 40301;
constexpr std::uint8_t kLightGrey = 226 + 17;

class LoggingEntryField : public TextEntryField {
public:
    void Render() override {
        TextEntryField::Render();
        AnimatedView* caret = GetCaret();
        if (!caret || !initialised_) return;
        char text[320];
        std::snprintf(text, sizeof text, "%s\t%d,%d", GetText(), static_cast<int>(caret->GetLeft()),
                      static_cast<int>(caret->GetTop()));
        PlatformLogEvent("entry", text);
    }
};

class ObjectsRoom : public Room {
public:
    ObjectsRoom() { pictureId_ = kRoomPicture; }
    void Init() override {
        Room::Init();
        // The field's own background is transparent, so that the caret below it shows; a box
        // behind both gives the text its ground.
        auto* box = new TextLabel;
        box->SetPanel(roomPanel_);
        box->MoveTo(136, 374);
        box->SetWidth(208);
        box->SetHeight(22);
        box->SetBackColor(kLightGrey);
        box->SetText(" ");
        box->Init();
        box->Show();

        auto* field = new LoggingEntryField;
        field->SetPanel(roomPanel_);
        field->MoveTo(140, 378);
        field->SetWidth(200);
        field->SetHeight(16);
        field->SetMaxLength(10);
        field->Init();
        field->Show();

        auto* button = new CommandButton(kButtonCommand);
        button->SetPanel(roomPanel_);
        button->SetView(CommandButton::kAtmEnterView);
        button->MoveTo(400, 372);
        button->Init();
        button->Show();
    }
};

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomExit) return BuildEngineRoom(number);
    return new ObjectsRoom;
}

void OnCommand(HWND, WPARAM wParam) {
    char text[32];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(LOWORD(wParam)));
    PlatformLogEvent("command", text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "objects_panel: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetRoomFactory(MakeRoom);
    SetMenuCommandHandler(OnCommand);
    return WinMainFromArguments(argc, argv);
}
