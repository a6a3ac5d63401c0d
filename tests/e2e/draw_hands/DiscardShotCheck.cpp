// Checks the discard panel's screenshots of the draw_casino case: taken while the panel waits
// (the log has it shown), first with every card held, then after the keys 1 and 3 with the red
// discard mark on exactly card buttons 1 and 3, whose labels then read longer ("Discard" for
// "Hold"). The other cards and their labels look as they did before.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

// The panel at (165, 140); card button k at (14 + 61 (k - 1), 33) inside it, a card's size.
constexpr int kPanelX = 165;
constexpr int kPanelY = 140;
constexpr int kCardWidth = 54;
constexpr int kCardHeight = 75;

// Points of the mark inside a card: its frame (three pixels wide) and its band across rows 31-43.
// A card's own face keeps white or grey at its edges, so at most a pip may be red there.
constexpr struct {
    int x, y;
} kMarkPoints[] = {{1, 20}, {52, 20}, {1, 60}, {52, 60}, {27, 1}, {27, 73}, {5, 37}, {48, 37}};
constexpr int kMarkPointCount = sizeof kMarkPoints / sizeof kMarkPoints[0];
// Each card's label, 55 x 25 at the card's x and y 118, dark ink on a light well.
constexpr int kLabelY = kPanelY + 118, kLabelWidth = 55, kLabelHeight = 25;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "discard_shot_check: %s\n", what.c_str());
    ++g_failures;
}

bool Red(const Rgb& c) { return c.r >= 150 && c.g < 90 && c.b < 90; }

int CardLeft(int k) { return kPanelX + 14 + 61 * (k - 1); }
constexpr int kCardTop = kPanelY + 33;

int RedMarkPoints(const Shot& shot, int k) {
    int red = 0;
    for (const auto& p : kMarkPoints) red += Red(shot.At(CardLeft(k) + p.x, kCardTop + p.y));
    return red;
}

// Whether button k shows the mark: every point of it red; held, at most two.
void CheckMarks(const Shot& shot, const std::string& name, const bool marked[6]) {
    for (int k = 1; k <= 5; ++k) {
        const int red = RedMarkPoints(shot, k);
        if (marked[k] && red != kMarkPointCount)
            Fail(name + ": card " + std::to_string(k) + " is marked but only " + std::to_string(red) + " of its mark's points are red");
        if (!marked[k] && red > 2) Fail(name + ": card " + std::to_string(k) + " is held but shows a mark (" + std::to_string(red) + " red points)");
    }
}

int LabelInk(const Shot& shot, int k) {
    int ink = 0;
    for (int y = kLabelY; y < kLabelY + kLabelHeight; ++y)
        for (int x = CardLeft(k); x < CardLeft(k) + kLabelWidth; ++x) {
            const Rgb c = shot.At(x, y);
            ink += c.r + c.g + c.b < 240;
        }
    return ink;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    e2e::LogStates log;
    std::map<std::string, Shot> shots = e2e::ReadShots(scratch, {"discard_waiting.png", "discard_marked.png"}, &log, Fail);
    if (g_failures) return 1;
    const Shot& waiting = shots["discard_waiting.png"];
    const Shot& marked = shots["discard_marked.png"];
    for (const auto& [name, shot] : shots)
        if (!log.Shown("panel 3802", shot.time)) Fail(name + " was not taken while the discard panel waited");
    if (g_failures) return 1;

    const bool none[6] = {};
    const bool oneAndThree[6] = {false, true, false, true, false, false};
    CheckMarks(waiting, "discard_waiting.png", none);
    CheckMarks(marked, "discard_marked.png", oneAndThree);
    // Marking shows over the card: the held cards' faces are as they were.
    for (int k : {2, 4, 5})
        for (int y = 0; y < kCardHeight; y += 4)
            for (int x = 0; x < kCardWidth; x += 4)
                if (marked.At(CardLeft(k) + x, kCardTop + y) != waiting.At(CardLeft(k) + x, kCardTop + y)) {
                    Fail("held card " + std::to_string(k) + " changed at (" + std::to_string(x) + "," + std::to_string(y) + ")");
                    x = kCardWidth;
                    y = kCardHeight;
                }
    for (int k = 1; k <= 5; ++k) {
        const int before = LabelInk(waiting, k), after = LabelInk(marked, k);
        const bool discard = oneAndThree[k];
        if (discard && after < before + 10)
            Fail("card " + std::to_string(k) + "'s label did not turn to \"Discard\" (" + std::to_string(before) + " to " +
                 std::to_string(after) + " pixels of ink)");
        if (!discard && after != before) Fail("held card " + std::to_string(k) + "'s label changed");
    }
    if (g_failures) return 1;
    std::printf("discard_shot_check: marks and \"Discard\" on exactly cards 1 and 3\n");
    return 0;
}
