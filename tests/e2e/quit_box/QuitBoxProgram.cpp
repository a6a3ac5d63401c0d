// A test build of the client for the shot of its quit box: the client as it starts, but its start
// room stands on the client's splash backdrop, so that the room has a palette for the popup to
// draw in (the client's own start room has no picture yet).
#include <cstdio>

#include "client/game/ClientRoom.h"
#include "engine/app/WinMain.h"
#include "engine/game/GameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/rooms/EngineRooms.h"
#include "programs/velkin/VelkinSetUp.h"

namespace {

constexpr std::int32_t kBackdrop = 9999;

class BackdropRoom : public ClientRoom {
public:
    BackdropRoom() { pictureId_ = kBackdrop; }
};

Room* MakeRoom(std::int32_t number, std::int32_t) {
    if (number == kRoomExit) return BuildClientSplashRoom();
    return new BackdropRoom;
}

}  // namespace

int main(int argc, char** argv) {
    SetUpVelkin();
    SetRoomFactory(MakeRoom);
    return WinMainFromArguments(argc, argv);
}
