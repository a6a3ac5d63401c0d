/*
 * Maps room numbers to newly built rooms. The client's splash room gets the fixed picture 9999,
 * while kRoomExit leaves the picture to the constructor's default.
 */
#include "engine/rooms/EngineRooms.h"

#include "engine/game/GameManager.h"
#include "engine/rooms/CreditsRoom.h"
#include "engine/rooms/ExitSplashRoom.h"
#include "engine/rooms/MovieRoom.h"

Room* BuildEngineRoom(std::int32_t number) {
    switch (number) {
    case kRoomIntroMovie:
        return new MovieRoom;
    case kRoomExit:
        return new ExitSplashRoom;
    case kRoomCredits:
        return new CreditsRoom;
    default:
        return nullptr;
    }
}

Room* BuildClientSplashRoom() { return new ExitSplashRoom(9999); }
