// What the client's engine classes reach of the network client, registered by the program: the
// client's own message box, the chat window's sound lines and the flag that the validation
// library is running.
#pragma once

#include <cstdint>

#include "client/wexo/WexoServices.h"
#include "platform/win32.h"

// Adds the caption line of a sound to the chat window when one is open.
using ChatSoundLineFunction = void (*)(std::int32_t soundId);
void SetChatSoundLine(ChatSoundLineFunction function);
void AddChatSoundLine(std::int32_t soundId);
