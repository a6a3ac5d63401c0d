// Checks the table_hand case's shots against the one taken before the deal (table_felt): a card
// in flight above every seat's cards in the mid-deal shot (against the dealt one), then five
// cards 13 pixels apart at every seat (each strip drawn, nothing left of the first), and the
// dealer button on one of the eight button spots.
#include <cstdio>
#include <map>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Shot;

using e2e::Spot;
constexpr Spot kButtons[8] = {{21, 75}, {225, 75}, {600, 75}, {609, 215}, {600, 355}, {391, 355}, {21, 355}, {9, 215}};
constexpr int kCardHeight = 75;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "table_hand_shot_check: %s\n", what.c_str());
    ++g_failures;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(scratch, &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    for (const char* name : {"table_felt.png", "table_dealing.png", "table_dealt.png"}) {
        if (!shots.count(name)) {
            Fail(std::string("missing ") + name);
            return 1;
        }
    }
    const Shot& felt = shots["table_felt.png"];
    const Shot& dealing = shots["table_dealing.png"];
    const Shot& dealt = shots["table_dealt.png"];

    // Cards fly in from above the table: mid-deal, one crosses the band above the seats' cards.
    bool inFlight = false;
    for (int y = 0; y < 16 && !inFlight; ++y)
        for (int x = 0; x < 640 && !inFlight; ++x) inFlight = dealing.At(x, y) != dealt.At(x, y);
    if (!inFlight) Fail("no card in flight in the mid-deal shot");

    for (int s = 0; s < 8; ++s) {
        const Spot seat = e2e::kSeatSpots[s];
        const std::string name = "seat " + std::to_string(s);
        const int first = seat.x + (s >= 2 && s <= 5 ? -88 : 73) + 13;
        const int row = seat.y - 77 + kCardHeight / 2;
        if (dealt.At(first - 1, row) != felt.At(first - 1, row)) Fail(name + ": drawn left of the first card at " + At(first - 1, row));
        for (int k = 0; k < 5; ++k) {
            const int x = first + 13 * k;
            if (dealt.At(x, row) == felt.At(x, row)) Fail(name + ": no card " + std::to_string(k) + " at " + At(x, row));
        }
    }

    int buttons = 0;
    // Placed before the shuffle; the mid-deal shot has no panel over the spots.
    for (const Spot spot : kButtons) buttons += dealing.At(spot.x + 9, spot.y + 9) != felt.At(spot.x + 9, spot.y + 9);
    if (buttons != 1) Fail("the dealer button is on " + std::to_string(buttons) + " spots");
    return g_failures == 0 ? 0 : 1;
}
