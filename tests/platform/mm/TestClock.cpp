// This test program runs on the virtual clock and headless, so that audio plays in step with
// Sleep and nothing depends on the machine's timing or sound hardware.
#include <cstdlib>

namespace {
const int kEnvironment = [] {
    setenv("PLATFORM_CLOCK", "virtual", 1);
    setenv("PLATFORM_VIDEO", "headless", 1);
    return 0;
}();
}  // namespace
