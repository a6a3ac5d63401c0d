// The client's replacement of the main window's menu: game commands are greyed while a network
// session exists outside the network entry room.
#pragma once

#include "platform/win32.h"

HMENU SetRoomMenu(int menuId);
