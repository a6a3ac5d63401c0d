/*
 * Keeps the function pointers the program registers and forwards the engine's calls through them.
 * Each is tested first, so a call before registration yields no program object or does nothing.
 */
#include "engine/game/ProgramServices.h"

#include "engine/game/Room.h"

namespace {
RoomFactory g_roomFactory = nullptr;
MenuCommandHandler g_menuHandler = nullptr;
PlayerRosterFactory g_rosterFactory = nullptr;
}  // namespace

void SetRoomFactory(RoomFactory factory) { g_roomFactory = factory; }

Room* BuildProgramRoom(std::int32_t number, std::int32_t colorScheme) {
    return g_roomFactory ? g_roomFactory(number, colorScheme) : nullptr;
}

// The plain Room covers both a missing factory and a number for which the factory returns null.
Room* BuildRoom(std::int32_t number, std::int32_t colorScheme) {
    if (Room* room = BuildProgramRoom(number, colorScheme)) return room;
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
