// What the programs learn about the screen: its size, the work area and the sizes of window parts.
#include "platform/src/user/Desktop.h"

PLATFORM_API int GetSystemMetrics(int index) {
    const platform::Desktop& d = platform::TheDesktop();
    switch (index) {
    case SM_CXSCREEN: return d.width;
    case SM_CYSCREEN: return d.height;
    case SM_CYCAPTION: return platform::metrics::kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return platform::metrics::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return platform::metrics::kDialogFrame;
    case SM_CYMENU: return platform::metrics::kMenuBar;
    case SM_CXFRAME:
    case SM_CYFRAME: return platform::metrics::kThickFrame;
    case SM_CXFULLSCREEN: return d.width;
    case SM_CYFULLSCREEN: return d.height - platform::metrics::kCaption;
    default: return 0;
    }
}

PLATFORM_API BOOL SystemParametersInfoA(UINT action, UINT, void* out, UINT) {
    const platform::Desktop& d = platform::TheDesktop();
    if (action == SPI_GETWORKAREA && out) {
        // The virtual desktop has no task bar: the work area is the whole screen.
        *static_cast<RECT*>(out) = RECT{0, 0, d.width, d.height};
        return TRUE;
    }
    return FALSE;
}
