// The client's menu-command dispatcher: every WM_COMMAND of the main window (menu items and
// posted button commands), and the question before a game in progress is left.
#pragma once

#include <cstdint>

#include "platform/win32.h"

void OnClientMenuCommand(std::int32_t command);
// The engine's dispatcher signature.
void DispatchClientMenuCommand(HWND window, WPARAM wParam);

// 1 at once in a network game's poker room or while the room has not started a game; otherwise
// "Leaving" asks, and Yes gives 1.
std::int32_t ConfirmLeaveGame();
