// Every test process of this folder runs headless on the virtual clock.
#include <cstdlib>

namespace {
const bool kHeadless = [] {
    ::setenv("PLATFORM_VIDEO", "headless", 0);
    ::setenv("PLATFORM_CLOCK", "virtual", 0);
    return true;
}();
}  // namespace
