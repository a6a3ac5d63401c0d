// Checks the screenshots of the table_net case: while a hand start waits, the label "Waiting for
// next hand to start..." covers 230 x 25 pixels from (215, 215), with its text inside; during
// the hand nothing is drawn there. Edges are tested at their middles, inside against outside.
#include <cstdio>
#include <map>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Shot;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "table_net_shot_check: %s\n", what.c_str());
    ++g_failures;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

constexpr int kLeft = 215, kTop = 215, kRight = 215 + 230 - 1, kBottom = 215 + 25 - 1;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <scratch folder of the case>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(argv[1], &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    if (!shots.count("net_hand.png") || !shots.count("net_waiting.png")) {
        Fail("the shots net_hand.png and net_waiting.png are missing");
        return 1;
    }
    const Shot& hand = shots["net_hand.png"];
    const Shot& waiting = shots["net_waiting.png"];
    const int mx = (kLeft + kRight) / 2, my = (kTop + kBottom) / 2;
    const struct {
        int inX, inY, outX, outY;
    } edges[] = {{kLeft, my, kLeft - 1, my}, {kRight, my, kRight + 1, my}, {mx, kTop, mx, kTop - 1}, {mx, kBottom, mx, kBottom + 1}};
    for (const auto& e : edges) {
        if (waiting.At(e.inX, e.inY) == hand.At(e.inX, e.inY)) Fail("no label at " + At(e.inX, e.inY));
        if (waiting.At(e.outX, e.outY) != hand.At(e.outX, e.outY)) Fail("the label reaches " + At(e.outX, e.outY));
    }
    // The label is one colour but for its text, which stands on the middle row.
    const e2e::Rgb fill = waiting.At(kLeft + 2, kTop + 2);
    if (fill != waiting.At(kRight - 2, kBottom - 2)) Fail("the label's corners differ");
    int text = 0;
    for (int x = kLeft; x <= kRight; ++x) text += waiting.At(x, my) != fill;
    if (text < 20) Fail("no text on the label's middle row (" + std::to_string(text) + " pixels)");
    if (g_failures == 0) std::printf("table_net_shot_check: ok\n");
    return g_failures == 0 ? 0 : 1;
}
