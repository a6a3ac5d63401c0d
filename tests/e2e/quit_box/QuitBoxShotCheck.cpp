// Checks the quit_box case's screenshot: the 320 x 140 box centred in the view with its title
// strip, the question in its middle, and the two plates at the bottom: "Yes" on the 72-pixel
// plate left of the middle, "No" on the 112-pixel one right of it.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

constexpr Rgb kInk = {0, 0, 0};
// The box: (640 - 320) / 2, (480 - 140) / 2.
constexpr int kLeft = 160, kTop = 170, kWidth = 320, kHeight = 140;
// The plates, 18 above the bottom: the first at (320 - 112 - 72 - 10) / 2, the second at 165.
constexpr int kPlateTop = kTop + kHeight - 24 - 18;
constexpr int kYesLeft = kLeft + 63, kYesWidth = 72;
constexpr int kNoLeft = kLeft + 165, kNoWidth = 112;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "quit_box_shot_check: %s\n", what.c_str());
    ++g_failures;
}

std::string Describe(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The plates' faces and the title strip are blue; the box's ground is a light grey.
bool Blue(const Rgb& c) { return c.b > c.r + 30; }
bool LightGrey(const Rgb& c) {
    return c.r > 150 && std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16;
}

int InkBetween(const Shot& shot, int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += shot.At(x, y) == kInk;
    return ink;
}

void Expect(bool ok, const std::string& what, const Rgb& seen) {
    if (!ok) Fail(what + ", seen " + Describe(seen));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::map<std::string, Shot> shots = e2e::ReadShots(scratch, {"box_up.png"}, [](const std::vector<std::string>&) {}, Fail);
    if (g_failures) return 1;
    const Shot& shot = shots.at("box_up.png");

    for (const auto& [x, y] : {std::pair{kLeft, kTop}, {kLeft + kWidth - 1, kTop}, {kLeft, kTop + kHeight - 1},
                               {kLeft + kWidth - 1, kTop + kHeight - 1}})
        Expect(shot.At(x, y) == kInk, "the box's frame corner at " + std::to_string(x) + "," + std::to_string(y), shot.At(x, y));
    Expect(Blue(shot.At(kLeft + kWidth - 12, kTop + 10)), "the title strip", shot.At(kLeft + kWidth - 12, kTop + 10));
    Expect(LightGrey(shot.At(kLeft + 8, kTop + 60)), "the box's ground", shot.At(kLeft + 8, kTop + 60));
    if (InkBetween(shot, kLeft + 5, kTop + 3, kLeft + 80, kTop + 19) < 10) Fail("no caption in the title strip");
    if (InkBetween(shot, kLeft + 20, kTop + 26, kLeft + kWidth - 20, kPlateTop - 2) < 40) Fail("no question in the box");

    const int plateMiddle = kPlateTop + 12;
    Expect(Blue(shot.At(kYesLeft + 4, plateMiddle)), "the Yes plate's face", shot.At(kYesLeft + 4, plateMiddle));
    Expect(Blue(shot.At(kYesLeft + kYesWidth - 5, plateMiddle)), "the Yes plate's right end",
           shot.At(kYesLeft + kYesWidth - 5, plateMiddle));
    Expect(!Blue(shot.At(kYesLeft + kYesWidth + 4, plateMiddle)), "the ground right of the 72-pixel Yes plate",
           shot.At(kYesLeft + kYesWidth + 4, plateMiddle));
    Expect(Blue(shot.At(kNoLeft + 4, plateMiddle)), "the No plate's face", shot.At(kNoLeft + 4, plateMiddle));
    Expect(Blue(shot.At(kNoLeft + kNoWidth - 5, plateMiddle)), "the 112-pixel No plate's right end",
           shot.At(kNoLeft + kNoWidth - 5, plateMiddle));
    // The captions: three letters on the small plate, two on the large one, both in the middle.
    const int yesInk = InkBetween(shot, kYesLeft + 16, kPlateTop + 4, kYesLeft + kYesWidth - 16, kPlateTop + 20);
    const int noInk = InkBetween(shot, kNoLeft + 36, kPlateTop + 4, kNoLeft + kNoWidth - 36, kPlateTop + 20);
    if (yesInk < 10) Fail("no caption on the Yes plate");
    if (noInk < 8) Fail("no caption on the No plate");
    if (yesInk <= noInk) Fail("the first plate's caption is not the longer \"Yes\"");
    return g_failures ? 1 : 0;
}
