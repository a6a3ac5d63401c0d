// What the buttons share: the four looks, each shown by a cel of the button's view, and the
// hot-key comparison.
#pragma once

#include <cstdint>

constexpr std::int32_t kLookNormal = 0;
constexpr std::int32_t kLookPressed = 1;
constexpr std::int32_t kLookDisabled = 2;
constexpr std::int32_t kLookHover = 3;

// How long a hot key shows the pressed look before the click.
constexpr std::uint32_t kHotKeyFlashMs = 100;

constexpr std::uint8_t UpperKey(std::uint8_t key) { return (key >= 'a' && key <= 'z') ? static_cast<std::uint8_t>(key - 32) : key; }

// Set by a left release with Shift, Ctrl and Alt held over the ATM's Enter button; the ATM
// keypad reads and clears it.
extern bool AtmGestureFlag;
