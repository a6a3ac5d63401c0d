// Linked into every test program (zarn_test_suite): the program runs headless on the virtual
// clock with a platform log of its own in the current folder, "<suite>_<pid>.log" (the suite's
// name without "test_", e.g. engine_text), unless its environment says otherwise (a test that
// runs the program again as a child sets the child's). It runs before any other static
// initialisation, so a suite that wants other switches sets them in its own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

__attribute__((constructor(101))) void UseSuiteEnvironment() {
    if (!std::getenv("PLATFORM_LOG")) {
        const std::string log = std::string(ZARN_SUITE_STEM) + "_" + std::to_string(::getpid()) + ".log";
        std::remove(log.c_str());
        ::setenv("PLATFORM_LOG", log.c_str(), 1);
    }
    ::setenv("PLATFORM_VIDEO", "headless", 0);
    ::setenv("PLATFORM_CLOCK", "virtual", 0);
}

}  // namespace
