// What the client greys in every main menu it sets: the game commands while a network session
// exists outside the network entry room.
#pragma once

#include "platform/win32.h"

// The client's hook behind SetMainMenu.
void AdjustClientMainMenu(HMENU menu);
