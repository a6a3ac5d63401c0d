// The main program: hands its description and menus to the engine, then runs WinMain.
#include "engine/app/ProgramInfo.h"
#include "engine/app/WinMain.h"
#include "engine/game/ProgramServices.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/rooms/EngineRooms.h"
#include "programs/zarn/Menus.h"
#include "engine/game/GameManager.h"
#include "screens/atm/RoomAtm.h"
#include "screens/records/RosterAccess.h"
#include "screens/roster/PlayerScreensRoom.h"

namespace {

// The rooms built so far; until the card table exists its player screens stand in for it.
Room* MakeZarnRoom(std::int32_t number, std::int32_t) {
    if (Room* room = BuildEngineRoom(number)) return room;
    if (number == kRoomNetworkWaiting) return nullptr;
    if (number == kRoomAtm) return new RoomAtm;
    return new PlayerScreensRoom;
}

}  // namespace

int main(int argc, char** argv) {
    SetProgramInfo(ZarnProgramInfo());
    SetResourceOptions(ZarnResourceOptions());
    RegisterZarnMenus();
    SetRoomFactory(MakeZarnRoom);
    SetPlayerRosterFactory(MakeProgramRoster);
    return WinMainFromArguments(argc, argv);
}
