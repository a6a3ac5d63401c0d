// Checks the characters_hands case's screenshot before the deal (characters_seated.png) against
// the bare table taken while the player was still being chosen (table_bare.png): at each seat
// the log gave cash, a figure fills the box above the nameplate at the seat's anchor and spills
// out of neither side, and the nameplate's name row carries ink.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;
using e2e::Spot;

// A figure is 80 x 84 with its corner at (seat x + 6, seat y - 84), right above the nameplate.
constexpr int kFigureDx = 6, kFigureDy = -84, kFigureWidth = 80, kFigureHeight = 84;
// A side band beside the figure's box, over the table only.
constexpr int kBand = 8;
// The roster panel over the bare table (166 x 207 at 236, 100): nothing is compared under it.
constexpr int kRosterLeft = 236, kRosterTop = 100, kRosterRight = 401, kRosterBottom = 306;
// The name row of a nameplate: dark ink on the plate's light paper.
constexpr int kNameDx = 8, kNameDy = 5, kNameWidth = 80, kNameHeight = 16;
constexpr int kLeastInk = 15;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "characters_shot_check: %s\n", what.c_str());
    ++g_failures;
}

bool UnderRoster(int x, int y) { return x >= kRosterLeft && x <= kRosterRight && y >= kRosterTop && y <= kRosterBottom; }

struct Count {
    int compared = 0;
    int changed = 0;
};

Count Changed(const Shot& bare, const Shot& shot, int left, int top, int width, int height) {
    Count count;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            if (UnderRoster(x, y)) continue;
            ++count.compared;
            count.changed += bare.At(x, y) != shot.At(x, y);
        }
    return count;
}

int Brightness(const Rgb& c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::pair<long, int>> cashLines;  // time, seat
    std::map<std::string, Shot> shots = e2e::ReadShots(
        scratch, {"table_bare.png", "characters_seated.png"},
        [&](const std::vector<std::string>& f) {
            if (f.size() >= 4 && f[1] == "cash") cashLines.push_back({std::atol(f[0].c_str()), std::atoi(f[2].c_str())});
        },
        Fail);
    if (g_failures) return 1;
    const Shot& bare = shots["table_bare.png"];
    const Shot& seated = shots["characters_seated.png"];
    std::set<int> occupied;
    for (const auto& [time, seat] : cashLines)
        if (time <= seated.time && seat >= 0 && seat < 8) occupied.insert(seat);
    if (occupied.empty()) Fail("no seat was given cash before the screenshot");

    for (int s : occupied) {
        const Spot seat = e2e::kSeatSpots[s];
        const std::string name = "seat " + std::to_string(s);
        const int left = seat.x + kFigureDx, top = seat.y + kFigureDy;
        const Count figure = Changed(bare, seated, left, top, kFigureWidth, kFigureHeight);
        if (figure.changed * 3 < figure.compared)
            Fail(name + ": only " + std::to_string(figure.changed) + " of " + std::to_string(figure.compared) +
                 " pixels above the nameplate show a figure");
        // The figure's middle reaches down to the nameplate.
        const Count foot = Changed(bare, seated, left + kFigureWidth / 2 - 8, top + kFigureHeight - 6, 16, 6);
        if (foot.changed * 2 < foot.compared) Fail(name + ": the figure does not stand on the nameplate");
        for (int bandLeft : {left - kBand, left + kFigureWidth}) {
            const Count band = Changed(bare, seated, bandLeft, top, kBand, kFigureHeight);
            if (band.changed * 10 > band.compared)
                Fail(name + ": the figure spills out of its box at x " + std::to_string(bandLeft));
        }
        int ink = 0, paper = 0;
        for (int y = seat.y + kNameDy; y < seat.y + kNameDy + kNameHeight; ++y)
            for (int x = seat.x + kNameDx; x < seat.x + kNameDx + kNameWidth; ++x) {
                const int light = Brightness(seated.At(x, y));
                ink += light < 80;
                paper += light > 200;
            }
        if (paper * 2 < kNameWidth * kNameHeight) Fail(name + ": no nameplate under the figure");
        if (ink < kLeastInk) Fail(name + ": the nameplate shows no name (" + std::to_string(ink) + " pixels of ink)");
    }
    if (g_failures) return 1;
    std::printf("characters_shot_check: figures and names at %zu seats\n", occupied.size());
    return 0;
}
