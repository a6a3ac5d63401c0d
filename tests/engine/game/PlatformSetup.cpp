// Every test process of this folder runs headless on the virtual clock with a platform log of
// its own; message boxes are answered No, Yes, Yes in turn (the quit question's test).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
const bool kPlatformReady = [] {
    const std::string stem = "engine_game_" + std::to_string(::getpid());
    std::remove((stem + ".log").c_str());
    std::ofstream(stem + ".input") << "answer no\nanswer yes\nanswer yes\n";
    ::setenv("PLATFORM_LOG", (stem + ".log").c_str(), 1);
    ::setenv("PLATFORM_INPUT", (stem + ".input").c_str(), 1);
    ::setenv("PLATFORM_VIDEO", "headless", 0);
    ::setenv("PLATFORM_CLOCK", "virtual", 0);
    return true;
}();
}  // namespace
