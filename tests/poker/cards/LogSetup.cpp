// The test process logs what the platform shows (the out-of-memory box) to a file of its own.
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
const bool kLogReady = [] {
    const std::string path = "poker_cards_" + std::to_string(::getpid()) + ".log";
    ::setenv("PLATFORM_LOG", path.c_str(), 1);
    ::setenv("PLATFORM_VIDEO", "headless", 0);
    ::setenv("PLATFORM_CLOCK", "virtual", 0);
    return true;
}();
}  // namespace
