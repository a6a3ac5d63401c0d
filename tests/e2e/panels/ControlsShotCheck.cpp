// Checks the Controls dialog's screenshot (at 211, 95 in the view): the card speed knob at speed
// 1, and the attitude knob at attitude 2 in "controls_help.png" or nowhere on its slider in
// "controls_no_help.png". A knob is recognised by the colour at the middle of the speed knob;
// the slider is searched below its up arrow.
#include <cstdio>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

constexpr int kLeft = 211, kTop = 95;
constexpr int kKnobHalfWidth = 8, kKnobHalfHeight = 6;

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::string> unreadable;
    const auto shots = e2e::LoadCaseShots(scratch, &unreadable);
    int failures = 0;
    auto fail = [&failures](const std::string& what) {
        std::fprintf(stderr, "controls_shot_check: %s\n", what.c_str());
        ++failures;
    };
    const bool withHelp = shots.count("controls_help.png") != 0;
    const auto it = shots.find(withHelp ? "controls_help.png" : "controls_no_help.png");
    if (it == shots.end()) {
        fail("no controls screenshot");
        return 1;
    }
    const e2e::Shot& shot = it->second;
    // Card speed 1: the knob's top at 72 + 9.
    const e2e::Rgb knob = shot.At(kLeft + 71 + kKnobHalfWidth, kTop + 81 + kKnobHalfHeight);
    const e2e::Rgb track = shot.At(kLeft + 71 + kKnobHalfWidth, kTop + 81 + 40);
    if (knob == track) fail("no card speed knob at speed 1");
    const int x = kLeft + 191 + kKnobHalfWidth;
    int found = -1;
    for (int y = kTop + 75; y <= kTop + 164 && found < 0; ++y)
        if (shot.At(x, y) == knob) found = y;
    if (withHelp) {
        const int expected = kTop + 152 - 9 * 2;
        if (found < expected || found > expected + 2 * kKnobHalfHeight)
            fail("the attitude knob is not at attitude 2 (found at " + std::to_string(found - kTop) + ")");
    } else if (found >= 0) {
        fail("an attitude knob shows at " + std::to_string(found - kTop));
    }
    return failures == 0 ? 0 : 1;
}
