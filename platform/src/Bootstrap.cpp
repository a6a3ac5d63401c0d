// First light of the layer: a message box that only records itself, until the desktop draws them.
#include <cstdio>

#include "platform/win32.h"

PLATFORM_API int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    std::fprintf(stderr, "[msgbox] %s: %s\n", caption ? caption : "", text ? text : "");
    return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}
