// Checks the screenshots of the sound_rooms case: the intro movie stands centred in the main
// window and moves on between its two screenshots and is gone at the card table; the credits
// text moves up 20 pixels a second in the hole of the frame. Times and positions come from the
// case's log.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

// The movie: 320 x 240 with a 4-pixel border, centred in the 640 x 480 client area.
constexpr int kMovieLeft = 160, kMovieTop = 120, kMovieRight = 480, kMovieBottom = 360;
// The hole of the credits frame, and the columns of the scrolling text.
constexpr int kHoleTop = 72, kHoleBottom = 408;
constexpr int kTextLeft = 89, kTextRight = 551;
// A column of the hole left of the text: the backdrop alone.
constexpr int kBackdropX = 40;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "sound_rooms_shot_check: %s\n", what.c_str());
    ++g_failures;
}

// The movie's border at its four sides, just inside its rectangle, and not just outside it.
void CheckMovieCentred(const Shot& shot, const std::string& name) {
    const Rgb border = shot.At(kMovieLeft + 1, 240);
    const int inside[][2] = {{kMovieRight - 2, 240}, {460, kMovieTop + 1}, {460, kMovieBottom - 2}};
    for (const auto& p : inside)
        if (shot.At(p[0], p[1]) != border) Fail(name + ": no movie border at " + std::to_string(p[0]) + "," + std::to_string(p[1]));
    const int outside[][2] = {{kMovieLeft - 2, 240}, {kMovieRight + 1, 240}, {460, kMovieTop - 2}, {460, kMovieBottom + 1}};
    for (const auto& p : outside)
        if (shot.At(p[0], p[1]) == border) Fail(name + ": the movie reaches " + std::to_string(p[0]) + "," + std::to_string(p[1]));
}

int DifferingPixels(const Shot& a, const Shot& b, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

// Text in the hole: what differs from the backdrop of its row.
bool Ink(const Shot& shot, int x, int y) { return shot.At(x, y) != shot.At(kBackdropX, y); }

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::map<std::string, Shot> shots = e2e::ReadShots(
        scratch, {"intro_early.png", "intro_late.png", "table.png", "credits_early.png", "credits_late.png"},
        [](const std::vector<std::string>&) {}, Fail);
    if (g_failures) return 1;

    const Shot& early = shots["intro_early.png"];
    const Shot& late = shots["intro_late.png"];
    CheckMovieCentred(early, "intro_early");
    CheckMovieCentred(late, "intro_late");
    const int moved = DifferingPixels(early, late, kMovieLeft + 4, kMovieTop + 4, kMovieRight - 4, kMovieBottom - 4);
    if (moved < 1000) Fail("the movie hardly changed between its screenshots: " + std::to_string(moved) + " pixels");
    if (shots["table.png"].At(kMovieLeft + 1, 240) == late.At(kMovieLeft + 1, 240)) Fail("the movie is still there at the table");

    // The text moves up 2 pixels every 6 ticks: the late shot's hole is the early one's moved up
    // by that much.
    const Shot& before = shots["credits_early.png"];
    const Shot& after = shots["credits_late.png"];
    const int expected = static_cast<int>((after.time - before.time) * 20 / 1000);
    int bestShift = -1, bestMismatch = 0, bestInk = 0;
    for (int d = 0; d <= 2 * expected + 20 && kHoleTop + d < kHoleBottom; ++d) {
        int mismatch = 0, ink = 0;
        for (int y = kHoleTop; y + d < kHoleBottom; ++y)
            for (int x = kTextLeft; x < kTextRight; ++x) {
                const bool a = Ink(after, x, y), b = Ink(before, x, y + d);
                mismatch += a != b;
                ink += a;
            }
        if (bestShift < 0 || mismatch < bestMismatch) {
            bestShift = d;
            bestMismatch = mismatch;
            bestInk = ink;
        }
    }
    if (bestInk < 100) Fail("too little credits text in the hole: " + std::to_string(bestInk) + " pixels");
    if (bestMismatch * 50 > bestInk) Fail("the credits text changed as it moved: " + std::to_string(bestMismatch) + " pixels");
    if (std::abs(bestShift - expected) > 4)
        Fail("the credits moved " + std::to_string(bestShift) + " pixels in " + std::to_string(after.time - before.time) +
             " ms, not about " + std::to_string(expected));
    if (g_failures) return 1;
    std::printf("sound_rooms_shot_check: movie centred and playing, credits moving %d pixels\n", bestShift);
    return 0;
}
