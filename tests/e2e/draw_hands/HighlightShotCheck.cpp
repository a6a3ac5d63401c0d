// Checks the draw_jacks_tutorial case's screenshot of the action panel (taken while the log has
// it shown): the tutorial's yellow highlight frames exactly one of the call, raise and fold keys.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

// In tutorial mode the panel stands at (360, 100); its keys at (6, 64 + 25 i), 88 x 23. The
// highlight is 92 x 27, two pixels up and left of its key, a ring two pixels wide. The rings of
// neighbouring keys share rows, so only their left and right sides tell them apart.
constexpr int kPanelX = 360;
constexpr int kPanelY = 100;
const char* const kKeys[3] = {"call", "raise", "fold"};

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "highlight_shot_check: %s\n", what.c_str());
    ++g_failures;
}

bool Yellow(const Rgb& c) { return c.r >= 180 && c.g >= 180 && c.b < 100; }

// Both sides of key i's ring, at its middle row.
int RingSides(const Shot& shot, int i) {
    const int left = kPanelX + 4, top = kPanelY + 62 + 25 * i, middle = top + 13;
    return Yellow(shot.At(left, middle)) + Yellow(shot.At(left + 1, middle)) + Yellow(shot.At(left + 90, middle)) +
           Yellow(shot.At(left + 91, middle));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    e2e::LogStates log;
    std::map<std::string, Shot> shots = e2e::ReadShots(scratch, {"advice.png"}, &log, Fail);
    if (g_failures) return 1;
    const Shot& shot = shots["advice.png"];
    if (!log.Shown("panel 3300", shot.time)) {
        Fail("advice.png was not taken while the action panel was up");
        return 1;
    }
    std::string framed;
    for (int i = 0; i < 3; ++i) {
        const int sides = RingSides(shot, i);
        if (sides == 4) framed += framed.empty() ? kKeys[i] : std::string(" and ") + kKeys[i];
        else if (sides != 0) Fail(std::string("a broken highlight round the ") + kKeys[i] + " key");
    }
    if (framed.empty()) Fail("no key is highlighted");
    else if (framed.find(" and ") != std::string::npos) Fail("more than one key is highlighted: " + framed);
    if (g_failures) return 1;
    std::printf("highlight_shot_check: the %s key is highlighted\n", framed.c_str());
    return 0;
}
