// Checks the draw_lowball case's screenshot after the hand the human folded (folded.png) against
// the one before the deal (felt.png): the deal panel is back as it was, with the game's name whole
// on its first line, the win marker shows at the seats where the log last showed it and nowhere
// else, and no card lies at the human's seat.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Shot;
using e2e::Spot;

// The deal panel at (267, 193), 174 x 96; the game's name in light ink on its line at (10, 5),
// 164 x 19. A name too long for the line wraps and is cut at the line's top and bottom rows.
constexpr int kDealX = 267, kDealY = 193, kDealWidth = 174, kDealHeight = 96;
constexpr int kNameX = 10, kNameY = 5, kNameWidth = 164, kNameHeight = 19;
// The new player sits at seat 5.
constexpr int kHumanSeat = 5;
// The win marker, 28 x 20 at (seat x + 5, or + 68 on seats 2-5, seat y - 22), is gold; the
// dealer button may lie over the same spot, so the marker is told by its colour.
constexpr int kMarkerWidth = 28, kMarkerHeight = 20;
// A seat's five cards, 13 pixels apart from (seat x + 73, or - 88 on seats 2-5, + 13, seat y - 77),
// 54 x 75 each; the drawn cards lie in the same band.
constexpr int kCardsWidth = 13 * 4 + 54, kCardHeight = 75;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "folded_hand_shot_check: %s\n", what.c_str());
    ++g_failures;
}

bool Light(const e2e::Rgb& c) { return c.r + c.g + c.b > 450; }

bool RightSide(int seat) { return seat >= 2 && seat <= 5; }

bool Gold(const e2e::Rgb& c) { return c.r >= 230 && c.g >= 180 && c.g <= 230 && c.b < 60; }

int GoldPixels(const Shot& shot, int left, int top) {
    int gold = 0;
    for (int y = top; y < top + kMarkerHeight; ++y)
        for (int x = left; x < left + kMarkerWidth; ++x) gold += Gold(shot.At(x, y));
    return gold;
}

// How many pixels of the box differ between the shots.
int Changed(const Shot& before, const Shot& after, int left, int top, int width, int height) {
    int changed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) changed += before.At(x, y) != after.At(x, y);
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    e2e::LogStates log;
    std::map<std::string, Shot> shots = e2e::ReadShots(scratch, {"felt.png", "folded.png"}, &log, Fail);
    if (g_failures) return 1;
    const Shot& felt = shots["felt.png"];
    const Shot& folded = shots["folded.png"];
    for (const auto& [name, shot] : shots)
        if (!log.Shown("panel 3315", shot.time)) Fail(name + " was not taken while the deal panel was up");

    if (Changed(felt, folded, kDealX, kDealY, kDealWidth, kDealHeight) != 0) Fail("the deal panel does not look as before the deal");
    for (int y : {kDealY + kNameY, kDealY + kNameY + kNameHeight - 1})
        for (int x = kDealX + kNameX; x < kDealX + kNameX + kNameWidth; ++x)
            if (Light(folded.At(x, y))) {
                Fail("the game's name is cut at the top or bottom of its line (" + std::to_string(x) + "," + std::to_string(y) + ")");
                x = kDealX + kNameX + kNameWidth;
            }

    int winners = 0;
    for (int s = 0; s < 8; ++s) {
        const Spot seat = e2e::kSeatSpots[s];
        const int gold = GoldPixels(folded, seat.x + (RightSide(s) ? 68 : 5), seat.y - 22);
        const bool logged = log.Shown("marker " + std::to_string(s) + " 3470", folded.time);
        winners += logged;
        const std::string name = "seat " + std::to_string(s);
        if (logged && gold < kMarkerWidth * kMarkerHeight / 3) Fail(name + ": the log shows the win marker, the screen does not");
        if (!logged && gold != 0) Fail(name + ": the screen shows a win marker that the log does not");
    }
    if (winners == 0) Fail("the log shows no win marker after the hand");

    const Spot human = e2e::kSeatSpots[kHumanSeat];
    const int cards = Changed(felt, folded, human.x + (RightSide(kHumanSeat) ? -88 : 73) + 13, human.y - 77, kCardsWidth, kCardHeight);
    if (cards != 0) Fail("the human's seat shows cards after the fold (" + std::to_string(cards) + " pixels changed)");
    if (g_failures) return 1;
    std::printf("folded_hand_shot_check: deal panel back, %d win marker(s) where logged, the human's seat bare\n", winners);
    return 0;
}
