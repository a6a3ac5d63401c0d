// Checks the table_plain case's shot of the table between hands: the green felt in the middle of
// the table, a nameplate (96 x 44) drawn on each seat spot, and the deal panel (174 x 96) at
// (267, 193), each edge drawn inside and felt just outside at its middle.
#include <cstdio>
#include <map>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

using e2e::Spot;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "table_shot_check: %s\n", what.c_str());
    ++g_failures;
}

bool IsFelt(Rgb c) { return c.g > c.r && c.g > c.b; }

// Each edge's middle differs from the pixel just outside it.
void CheckEdges(const Shot& shot, const std::string& what, int left, int top, int right, int bottom) {
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    const struct {
        int inX, inY, outX, outY;
    } edges[] = {{left, my, left - 1, my}, {right, my, right + 1, my}, {mx, top, mx, top - 1}, {mx, bottom, mx, bottom + 1}};
    for (const auto& e : edges) {
        if (shot.At(e.inX, e.inY) == shot.At(e.outX, e.outY))
            Fail(what + ": no edge at (" + std::to_string(e.inX) + "," + std::to_string(e.inY) + ")");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(scratch, &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    if (!shots.count("table_plain.png")) {
        Fail("the table screenshot is missing");
        return 1;
    }
    const Shot& shot = shots["table_plain.png"];
    for (const Spot felt : {Spot{320, 140}, Spot{200, 300}, Spot{470, 300}})
        if (!IsFelt(shot.At(felt.x, felt.y))) Fail("no green felt at (" + std::to_string(felt.x) + "," + std::to_string(felt.y) + ")");
    for (int s = 0; s < 8; ++s) {
        const Spot seat = e2e::kSeatSpots[s];
        CheckEdges(shot, "seat " + std::to_string(s) + " nameplate", seat.x, seat.y, seat.x + 95, seat.y + 43);
    }
    CheckEdges(shot, "deal panel", 267, 193, 267 + 173, 193 + 95);
    return g_failures == 0 ? 0 : 1;
}
