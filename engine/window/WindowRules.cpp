/*
 * Pure decisions on plain values: no window is read or changed, so each result depends on the
 * arguments alone.
 */
#include <strings.h>

#include "engine/window/WindowRules.h"

bool WantsFullScreenWindow(const char* fullScreenSetting, std::int32_t screenWidth) {
    const bool settingSaysNo = fullScreenSetting && strcasecmp(fullScreenSetting, "No") == 0;
    return !settingSaysNo || screenWidth <= 640;
}

RECT CentredView(std::int32_t clientWidth, std::int32_t clientHeight) {
    // An 800 x 600 client gives left 80 and top 60; a 600-wide one gives -20, which is raised to
    // 0, so the view runs past the right edge instead.
    std::int32_t left = (clientWidth - 640) / 2;
    std::int32_t top = (clientHeight - 480) / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    return RECT{left, top, left + 640, top + 480};
}

bool PassesKeyDown(WPARAM virtualKey) { return (virtualKey >= 28 && virtualKey <= 31) || (virtualKey >= 33 && virtualKey <= 40); }

bool IsCdVolume(std::uint32_t unitMask, char driveLetter) {
    char letter = driveLetter;
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return false;
    return unitMask == (1u << (letter - 'a'));
}
