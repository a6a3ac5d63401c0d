// The client program: hands its description and menus to the engine, then runs WinMain.
#include <string>

#include "client/app/ClientProgramInfo.h"
#include "engine/app/WinMain.h"
#include "engine/game/ProgramServices.h"
#include "engine/graphics/GraphicsOptions.h"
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

int main(int argc, char** argv) {
    SetProgramInfo(VelkinProgramInfo());
    SetResourceOptions(VelkinResourceOptions());
    SetGraphicsOptions(VelkinGraphicsOptions());
    SoundProgramOptions sound;
    sound.compressedSizeFromHeader = true;
    sound.traceConversion = true;
    SetSoundProgramOptions(sound);
    RegisterVelkinMenus();
    SetRoomFactory(MakeVelkinRoom);
    // The command line as Windows hands it over: the arguments after the program name. The
    // client passes it on to the network layer unread.
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return WinMain(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWNORMAL);
}
