// Checks the screenshots of the objects_panel case: the command button's normal and pressed
// looks, and the typed text with the caret after it. Positions come from the case's log: the
// main window's client origin of each screenshot and the caret that the entry field reported.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

// The looks differ by the brightness of their faces (the pictures' colours pass the display's
// gamma): pressed darker than normal, hover lighter.
constexpr int kLookStep = 30;
constexpr Rgb kInk = {0, 0, 0};
// A point of the button's face left of its caption.
constexpr int kFaceX = 404;
constexpr int kFaceY = 386;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "objects_shot_check: %s\n", what.c_str());
    ++g_failures;
}

int Brightness(const Rgb& c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

std::string Describe(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

bool ParsePoint(const std::string& text, int* x, int* y) { return std::sscanf(text.c_str(), "%d,%d", x, y) == 2; }

int InkBetween(const Shot& shot, int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += shot.At(x, y) == kInk;
    return ink;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    int caretX = -1, caretY = -1;
    std::map<std::string, Shot> shots = e2e::ReadShots(
        scratch, {"objects_idle.png", "objects_pressed.png", "objects_typed.png"},
        [&](const std::vector<std::string>& f) {
            if (f.size() >= 4 && f[1] == "entry" && f[2] == "Alice") ParsePoint(f[3], &caretX, &caretY);
        },
        Fail);
    if (g_failures) return 1;

    const Shot& idle = shots["objects_idle.png"];
    const Shot& pressed = shots["objects_pressed.png"];
    const Shot& typed = shots["objects_typed.png"];
    const Rgb normal = idle.At(kFaceX, kFaceY);
    const Rgb held = pressed.At(kFaceX, kFaceY);
    const Rgb hover = typed.At(kFaceX, kFaceY);  // released inside, the pointer still over it
    if (normal.b < normal.r + 60) Fail("the idle button's face is not blue: " + Describe(normal));
    if (Brightness(held) > Brightness(normal) - kLookStep)
        Fail("the held button " + Describe(held) + " is not darker than the idle one " + Describe(normal));
    if (Brightness(hover) < Brightness(normal) + kLookStep)
        Fail("the released button " + Describe(hover) + " does not show the hover look over " + Describe(normal));

    if (caretX < 0) {
        Fail("the entry field never reported \"Alice\"");
    } else {
        // The caret: two columns of ink right after the text, on the line's middle row.
        for (int dx = 0; dx < 2; ++dx)
            if (!(typed.At(caretX + dx, caretY + 6) == kInk))
                Fail("no caret at " + std::to_string(caretX + dx) + "," + std::to_string(caretY + 6) + ": " +
                     Describe(typed.At(caretX + dx, caretY + 6)));
        // The text: ink left of the caret that the empty field did not have.
        const int before = InkBetween(idle, 142, caretY, caretX, caretY + 13);
        const int after = InkBetween(typed, 142, caretY, caretX, caretY + 13);
        if (after < before + 20) Fail("too little text ink: " + std::to_string(before) + " before, " + std::to_string(after) + " after");
    }
    if (g_failures) return 1;
    std::printf("objects_shot_check: button looks, text and caret as expected\n");
    return 0;
}
