#include "programs/zarn/ZarnSetUp.h"

#include "engine/app/DebugLog.h"
#include "engine/app/ProgramInfo.h"
#include "engine/game/GameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/rooms/EngineRooms.h"
#include "opponents/OpponentPlayers.h"
#include "poker/community/CommunityScripts.h"
#include "poker/draw/DrawScripts.h"
#include "poker/stud/StudScripts.h"
#include "poker/table/SavedTable.h"
#include "programs/zarn/Menus.h"
#include "screens/atm/RoomAtm.h"
#include "screens/debug/PokerificDialog.h"
#include "screens/menu/MenuCommands.h"
#include "screens/records/RosterAccess.h"
#include "screens/records/SavedGameFormat.h"
#include "poker/room/TableRoom.h"
#include "screens/table/MainTableScreens.h"

namespace {

// Any number without a room of its own builds the card table.
Room* MakeZarnRoom(std::int32_t number, std::int32_t colorScheme) {
    if (Room* room = BuildEngineRoom(number)) return room;
    if (number == kRoomNetworkWaiting) return nullptr;
    if (number == kRoomAtm) return new RoomAtm;
    return new TableRoom(colorScheme);
}

// The roster writes a saved table into the player's side file through these.
constexpr SavedGameFormat kSavedTableFormat = {SavedTablePlayerName, WriteSavedTable, ReadSavedTable};

}  // namespace

void SetUpZarn() {
    SetProgramInfo(ZarnProgramInfo());
    SetResourceOptions(ZarnResourceOptions());
    RegisterZarnMenus();
    SetRoomFactory(MakeZarnRoom);
    SetPlayerRosterFactory(MakeProgramRoster);
    SetSavedGameFormat(&kSavedTableFormat);
    SetMenuCommandHandler(OnMenuCommand);
    RegisterPokerificDialog();
    // The table characters come with the rest of the computer players.
    SetComputerPlayers(&MainProgramComputerPlayers());
    SetTableScreens(&TheMainTableScreens());
    RegisterDrawFamily();
    RegisterCommunityFamily();
    RegisterStudFamily();
    InstallDebugLog();
}
