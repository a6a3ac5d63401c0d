/*
 * Settles on a back end at run time: the PLATFORM_VIDEO switch decides, the display variables
 * decide when it is empty, and each failure ends in the headless one, so the caller gets a usable
 * object.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/backend/Backend.h"
#include "platform/src/internal/Internal.h"

namespace platform {

std::unique_ptr<Backend> CreateBackend() {
    std::string choice = Switch("PLATFORM_VIDEO");
    for (char& c : choice) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (choice.empty()) {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as no display.
        choice = ((x && *x) || (wayland && *wayland)) ? "sdl" : "headless";
    }
    if (choice == "sdl") {
        if (auto sdl = CreateSdlBackend()) return sdl;
        std::fprintf(stderr, "platform: this build has no SDL back end; running headless\n");
    } else if (choice != "headless") {
        std::fprintf(stderr, "platform: PLATFORM_VIDEO=%s is neither sdl nor headless; running headless\n", choice.c_str());
    }
    return CreateHeadlessBackend();
}

}  // namespace platform
