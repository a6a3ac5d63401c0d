// OutputDebugString: to standard error when PLATFORM_DEBUG_OUTPUT is set (and not "0").
#include <cstdio>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

PLATFORM_API void OutputDebugStringA(LPCSTR text) {
    static const bool enabled = [] {
        std::string s = platform::Switch("PLATFORM_DEBUG_OUTPUT");
        return !s.empty() && s != "0";
    }();
    if (!enabled || !text) return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}
