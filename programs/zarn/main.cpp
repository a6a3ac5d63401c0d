// The main program: hands its description and menus to the engine, then runs WinMain.
#include <string>

#include "engine/app/ProgramInfo.h"
#include "engine/app/WinMain.h"
#include "engine/game/ProgramServices.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/rooms/EngineRooms.h"
#include "programs/zarn/Menus.h"

namespace {

// The rooms built so far; the manager stands in with a plain room for the others.
Room* MakeZarnRoom(std::int32_t number, std::int32_t) { return BuildEngineRoom(number); }

}  // namespace

int main(int argc, char** argv) {
    SetProgramInfo(ZarnProgramInfo());
    SetResourceOptions(ZarnResourceOptions());
    RegisterZarnMenus();
    SetRoomFactory(MakeZarnRoom);
    // The command line as Windows hands it over: the arguments after the program name.
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return WinMain(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWNORMAL);
}
