// The client's card rooms in VELKIN.PKF: backdrops, the dealer button, the end-of-game
// animations and their sounds.
#pragma once

#include "tools/packmaker/content/Content.h"

namespace packmaker {

// Backdrops 4001-4054 of the random list, the seasons (4049-4052) and 4025; dealer button 27634;
// animations 2304, 2307, 2331, 2369, 2384 and pieces 2354-2368; sounds 3514, 3515, 3517, 3518.
void AddCardRoomArt(PackWriter& pack, Program program);

// The client's own user record "velkuser.log" of the installation: a new record named "You".
bool WriteClientUserFile(const std::string& path);

}  // namespace packmaker
