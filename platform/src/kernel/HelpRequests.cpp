// WinHelp: there is no help viewer; each request is recorded in the platform log.
#include <string>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

namespace {

std::string CommandName(UINT command) {
    switch (command) {
        case HELP_CONTEXT: return "HELP_CONTEXT";
        case HELP_QUIT: return "HELP_QUIT";
        case HELP_CONTENTS: return "HELP_CONTENTS";
        case HELP_HELPONHELP: return "HELP_HELPONHELP";
        case HELP_FINDER: return "HELP_FINDER";
        default: return std::to_string(command);
    }
}

}  // namespace

PLATFORM_API BOOL WinHelpA(HWND, LPCSTR file, UINT command, std::uintptr_t data) {
    platform::LogFields("help", {file ? file : "", CommandName(command), std::to_string(data)});
    return TRUE;
}
