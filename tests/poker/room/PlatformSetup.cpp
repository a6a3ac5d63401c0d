// Every test process of this folder runs headless on the virtual clock with a platform log of
// its own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const bool kPlatformReady = [] {
    const std::string path = "poker_room_" + std::to_string(::getpid()) + ".log";
    std::remove(path.c_str());
    ::setenv("PLATFORM_LOG", path.c_str(), 1);
    ::setenv("PLATFORM_VIDEO", "headless", 0);
    ::setenv("PLATFORM_CLOCK", "virtual", 0);
    return true;
}();
}  // namespace
