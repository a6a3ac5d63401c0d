// Checking and greying the main window's menu items by command; nothing without a menu.
#pragma once

#include <cstdint>

void CheckMenuCommand(std::int32_t command, bool checked);
void EnableMenuCommand(std::int32_t command, bool enabled);
