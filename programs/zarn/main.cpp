// The main program: hands its description and menus to the engine, then runs WinMain.
#include "engine/app/ProgramInfo.h"
#include "engine/app/WinMain.h"
#include "engine/game/ProgramServices.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/rooms/EngineRooms.h"
#include "programs/zarn/Menus.h"
#include "screens/records/RosterAccess.h"

namespace {

// The rooms built so far; the manager stands in with a plain room for the others.
Room* MakeZarnRoom(std::int32_t number, std::int32_t) { return BuildEngineRoom(number); }

}  // namespace

int main(int argc, char** argv) {
    SetProgramInfo(ZarnProgramInfo());
    SetResourceOptions(ZarnResourceOptions());
    RegisterZarnMenus();
    SetRoomFactory(MakeZarnRoom);
    SetPlayerRosterFactory(MakeProgramRoster);
    return WinMainFromArguments(argc, argv);
}
