// The engine's own rooms, for the programs' room factories: 9002 the intro movie, 9004 the exit
// screen and 9026 the credits in the main program; the client's splash room 9004.
#pragma once

#include <cstdint>

class Room;

// Null for any other number.
Room* BuildEngineRoom(std::int32_t number);
Room* BuildClientSplashRoom();
