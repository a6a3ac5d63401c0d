// One line of the input script as a step: what it does, when, and its numbers, each within the
// range the layer can carry out (platform/README.md has the format).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct ScriptStep {
    enum Kind { Click, Move, Press, Release, Key, Type, Command, Close, Screenshot, Answer, Eject, Insert, Quit, After };
    Kind kind = Click;
    bool timed = false;
    std::uint32_t at = 0;
    int x = 0;
    int y = 0;
    int button = 0;
    unsigned mods = 0;
    int vk = 0;
    long long number = 0;
    std::string text;
};

// The latest "at" (milliseconds since start): the clock since start stays well within 32 bits.
inline constexpr long long kLatestScriptStep = 2147483647;
// How long an "after" step waits for its line (the program's clock) before the script gives up,
// and the exit code of the process then.
inline constexpr std::uint32_t kAfterWaitLimitMs = 30000;
inline constexpr int kAfterGiveUpExitCode = 124;
// Coordinates beyond this are pinned to it, so the desktop arithmetic cannot overflow.
inline constexpr int kScriptCoordinateLimit = 32767;

// Parses one line. False (and a reason) when it does not parse; blank and comment lines parse
// to nothing (`empty`).
bool ParseScriptLine(std::string_view line, bool& empty, ScriptStep& step, std::string& error);

}  // namespace platform
