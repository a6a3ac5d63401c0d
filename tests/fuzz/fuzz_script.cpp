// Input scripts (PLATFORM_INPUT): every line either is reported as bad or becomes one step whose
// numbers lie in the ranges the layer can carry out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend/ScriptParser.h"

// Cuts the input at newlines and hands each piece to ParseScriptLine, trapping when a result
// breaks what the parser promises. A rejected line must carry an error text; an accepted one must
// pass range checks, some of them chosen by the step's kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // With no newline left, end is npos and end + 1 would wrap to 0, removing nothing and
        // looping forever, so the last line takes the whole rest.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        platform::ScriptStep step;
        bool empty = false;
        std::string error;
        if (!platform::ParseScriptLine(line, empty, step, error)) {
            if (error.empty()) __builtin_trap();  // a bad line always says why
            continue;
        }
        if (empty) continue;
        using platform::ScriptStep;
        if (step.timed && step.at > platform::kLatestScriptStep) __builtin_trap();
        const int limit = platform::kScriptCoordinateLimit;
        if (step.x < -limit - 1 || step.x > limit || step.y < -limit - 1 || step.y > limit) __builtin_trap();
        if (step.kind == ScriptStep::Command && (step.number < 0 || step.number > 0xFFFF)) __builtin_trap();
        if (step.kind == ScriptStep::Quit && (step.number < 0 || step.number > 255)) __builtin_trap();
        if (step.kind == ScriptStep::Key && (step.vk <= 0 || step.vk > 0xFF)) __builtin_trap();
        // The size test comes first, so text[0] is read only when there is exactly one character.
        if ((step.kind == ScriptStep::Eject || step.kind == ScriptStep::Insert) &&
            (step.text.size() != 1 || step.text[0] < 'a' || step.text[0] > 'z')) {
            __builtin_trap();
        }
    }
    return 0;
}
