// What the engine reaches of the program's own screens, registered by the program at start-up:
// the room factory, the menu-command dispatcher and the player roster. The engine includes no
// screen or poker header.
#pragma once

#include <cstdint>

#include "platform/win32.h"

class PlayerRosterService;
class Room;

// Builds the room for a number (the colour scheme is for the card table). Returns null for a
// number the program builds nothing of its own for; a plain Room stands in then.
using RoomFactory = Room* (*)(std::int32_t number, std::int32_t colorScheme);
void SetRoomFactory(RoomFactory factory);
// The program's room for the number, or null when it builds none of its own.
Room* BuildProgramRoom(std::int32_t number, std::int32_t colorScheme);
// The program's room for the number, a plain Room in its place, or null when none could be made.
Room* BuildRoom(std::int32_t number, std::int32_t colorScheme);

// The dispatcher of WM_COMMAND identifiers (menu choices and posted button commands).
using MenuCommandHandler = void (*)(HWND window, WPARAM wParam);
void SetMenuCommandHandler(MenuCommandHandler handler);
void DispatchMenuCommand(HWND window, WPARAM wParam);

// Makes the roster held by the main program's game manager for the program folder.
using PlayerRosterFactory = PlayerRosterService* (*)(const char* programFolder);
void SetPlayerRosterFactory(PlayerRosterFactory factory);
// Null when the program registered no roster.
PlayerRosterService* CreatePlayerRoster(const char* programFolder);
