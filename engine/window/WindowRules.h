// The rules of the main window, apart from the window itself.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Full screen when "FullScreen" is not "No" (any case) or the screen is at most 640 wide.
bool WantsFullScreenWindow(const char* fullScreenSetting, std::int32_t screenWidth);
// The 640 x 480 view centred in a client area, never left of or above its origin.
RECT CentredView(std::int32_t clientWidth, std::int32_t clientHeight);
// Keys passed on from WM_KEYDOWN: 28 to 31 and 33 to 40 (paging, Home, End and the arrows);
// everything else arrives as a character.
bool PassesKeyDown(WPARAM virtualKey);
// A removed volume is the CD when its unit mask is exactly the bit of the drive letter (any case).
bool IsCdVolume(std::uint32_t unitMask, char driveLetter);
