// Checks that the pass-cards and card-picker panels show the human's own seven cards. The case
// writes "stud_panels.txt" into its current folder, one line per panel opening:
//   <hand shot>.png <panel shot>.png
// the first taken with the human's seven cards laid out at seat 5 just before the panel opens,
// the second with the panel up. Button i of the panel (its card at (114 + 61 i, 173), the panel
// standing at (100, 140)) shows the card at hand position 6 - i, which lies at (246 + 13 i, 298)
// in the hand; the card's corner index (10 x 16 pixels from (2, 3) of the card, inside the
// strip that the next card leaves visible) must be the same in both shots.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Shot;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "seven_card_panel_shot_check: %s\n", what.c_str());
    ++g_failures;
}

int CornerDifferences(const Shot& hand, int hx, int hy, const Shot& panel, int px, int py) {
    int differences = 0;
    for (int y = 3; y < 19; ++y)
        for (int x = 2; x < 12; ++x) differences += hand.At(hx + x, hy + y) != panel.At(px + x, py + y);
    return differences;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(scratch, &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    std::ifstream list(scratch + "/run/stud_panels.txt");
    int panels = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::string handName, panelName;
        if (!(in >> handName >> panelName)) continue;
        if (!shots.count(handName) || !shots.count(panelName)) {
            Fail("no screenshots " + handName + " and " + panelName);
            continue;
        }
        const Shot& hand = shots[handName];
        const Shot& panel = shots[panelName];
        for (int i = 0; i < 7; ++i) {
            const int differences = CornerDifferences(hand, 246 + 13 * i, 298, panel, 114 + 61 * i, 173);
            if (differences > 0)
                Fail(panelName + ": button " + std::to_string(i) + " differs from hand position " + std::to_string(6 - i) +
                     " in " + std::to_string(differences) + " corner pixels");
        }
        ++panels;
    }
    if (panels == 0) Fail("stud_panels.txt names no panel");
    if (g_failures == 0) std::printf("seven_card_panel_shot_check: %d panels show the human's cards\n", panels);
    return g_failures == 0 ? 0 : 1;
}
