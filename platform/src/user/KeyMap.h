// The keyboard as the layer models it: a US layout of virtual keys and the characters they make.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32.h"

namespace platform {

// The character that a key press makes with the given key state (0x80 down, 0x01 toggled), as
// TranslateMessage produces it; 0 when the key makes none.
int CharForKey(int vk, const std::uint8_t keyState[256]);
// The key that types `c` and whether Shift is needed; false for characters the layout lacks.
bool KeyForChar(char c, int& vk, bool& shift);
// A key of the input script: a single character or a name ("Enter", "PageUp", "F5"), with
// "Shift+", "Ctrl+" and "Alt+" in front as needed. `mods` gets the modifier bits to hold.
bool KeyByName(std::string_view name, int& vk, unsigned& mods);
// Extended keys (arrows, Home, End, ...) set bit 24 of the key messages' lParam.
bool IsExtendedKey(int vk);

// The state of Shift, Ctrl and Caps Lock in a key message's reserved lParam bits (25-27), and the
// key state they stand for (Alt is the message's context bit 29).
LPARAM KeyModifierBits(const std::uint8_t keyState[256]);
void KeyStateFromMessage(LPARAM lParam, std::uint8_t keyState[256]);

}  // namespace platform
