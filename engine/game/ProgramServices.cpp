#include "engine/game/ProgramServices.h"

#include "engine/game/Room.h"

namespace {
RoomFactory g_roomFactory = nullptr;
MenuCommandHandler g_menuHandler = nullptr;
PlayerRosterFactory g_rosterFactory = nullptr;
}  // namespace

void SetRoomFactory(RoomFactory factory) { g_roomFactory = factory; }

Room* BuildRoom(std::int32_t number, std::int32_t colorScheme) {
    if (g_roomFactory) {
        if (Room* room = g_roomFactory(number, colorScheme)) return room;
    }
    return new Room;
}

void SetMenuCommandHandler(MenuCommandHandler handler) { g_menuHandler = handler; }

void DispatchMenuCommand(HWND window, WPARAM wParam) {
    if (g_menuHandler) g_menuHandler(window, wParam);
}

void SetPlayerRosterFactory(PlayerRosterFactory factory) { g_rosterFactory = factory; }

PlayerRosterService* CreatePlayerRoster(const char* programFolder) {
    return g_rosterFactory ? g_rosterFactory(programFolder) : nullptr;
}
