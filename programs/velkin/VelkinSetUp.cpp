/*
 * Hands the engine the client's options, object rules, menus and callbacks; the engine later calls
 * the room factory and the menu command handler.
 */
#include "programs/velkin/VelkinSetUp.h"

#include "client/app/ClientProgramInfo.h"
#include "client/game/ClientMenuCommands.h"
#include "client/panel/GameMessageBox.h"
#include "engine/game/ProgramServices.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/objects/ObjectRules.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/rooms/EngineRooms.h"
#include "engine/sound/SoundOptions.h"
#include "programs/velkin/Menus.h"

namespace {

constexpr std::int32_t kSplashRoom = 9004;

// The rooms built so far; the manager stands in with a plain client room for the others.
Room* MakeVelkinRoom(std::int32_t number, std::int32_t) {
    return number == kSplashRoom ? BuildClientSplashRoom() : nullptr;
}

}  // namespace

void SetUpVelkin() {
    SetProgramInfo(VelkinProgramInfo());
    SetResourceOptions(VelkinResourceOptions());
    SetGraphicsOptions(VelkinGraphicsOptions());
    InstallGameMessageBox();
    SetObjectRules(ObjectRules::Client);
    // Starts from the default sound options and changes two, so the others keep their defaults.
    SoundProgramOptions sound;
    sound.compressedSizeFromHeader = true;
    sound.traceConversion = true;
    SetSoundProgramOptions(sound);
    // The menus are registered here so that their ids can be found once a room asks for one.
    RegisterVelkinMenus();
    SetRoomFactory(MakeVelkinRoom);
    SetMenuCommandHandler(DispatchClientMenuCommand);
}
