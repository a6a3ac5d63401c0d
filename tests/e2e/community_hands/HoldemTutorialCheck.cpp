// Follows the casino Hold'em hands of a tutorial case through its log: a hand runs from the deal
// panel's going to its coming back. Each has three seats acting, one shuffle sound and at least the six hole cards'
// deal sounds; the player's first hint lines are the first round's ("Blind Open and Raise in
// First Round" over an empty line); a finished hand shows the win marker at one seat. The board
// shots of the first hand (board_3, board_4, board_5) show that many faces in the board's places
// and nothing right of the last.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "holdem_tutorial_check: %s\n", what.c_str());
    ++g_failures;
}

struct Hand {
    int shuffles = 0, deals = 0, hints = 0;
    std::string line1, line2;
    std::set<int> winners, acting;
};

void CheckHand(const Hand& hand, int number, bool finished) {
    const std::string name = "hand " + std::to_string(number);
    if (hand.shuffles != 1) Fail(name + ": " + std::to_string(hand.shuffles) + " shuffle sounds");
    if (hand.acting.size() != 3) Fail(name + ": " + std::to_string(hand.acting.size()) + " seats act, not three");
    if (hand.deals < 6) Fail(name + ": " + std::to_string(hand.deals) + " deal sounds");
    if (hand.hints == 0) {
        Fail(name + ": no hint lines");
    } else if (hand.line1 != "Blind Open and Raise in First Round" || !hand.line2.empty()) {
        Fail(name + ": first hint lines \"" + hand.line1 + "\" / \"" + hand.line2 + "\"");
    }
    if (finished && hand.winners.size() != 1)
        Fail(name + ": the win marker at " + std::to_string(hand.winners.size()) + " seats");
}

// The board's cards lie 13 pixels apart from x 205, y 191 (54 x 75 each, the newest rightmost).
constexpr int kFirstX = 205, kTop = 191, kCardWidth = 54, kStep = 13;

bool Paper(const e2e::Rgb& c) { return c.r > 180 && c.g > 180 && c.b > 180; }

// A face shows paper in its left strip; the felt beyond the last card shows none.
void CheckBoard(const e2e::Shot& shot, int cards) {
    const std::string name = "board_" + std::to_string(cards);
    const int row = kTop + 40;
    for (int k = 0; k < cards; ++k) {
        const int x = kFirstX + kStep * k + 6;
        if (!Paper(shot.At(x, row)))
            Fail(name + ": no face " + std::to_string(k + 1) + " at (" + std::to_string(x) + "," + std::to_string(row) + ")");
    }
    const int beyond = kFirstX + kStep * (cards - 1) + kCardWidth + 2;
    if (Paper(shot.At(beyond, row))) Fail(name + ": a card right of the last");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<Hand> hands;
    bool open = false;
    const auto shots = e2e::ReadShots(
        scratch, {},
        [&](const std::vector<std::string>& f) {
            if (f.size() < 3) return;
            const std::string& kind = f[1];
            if (kind == "panel" && f.size() >= 4 && f[3] == "3315") {
                if (f[2] == "hidden") {
                    hands.emplace_back();
                    open = true;
                } else if (open) {
                    CheckHand(hands.back(), static_cast<int>(hands.size()), true);
                    open = false;
                }
                return;
            }
            if (!open) return;
            Hand& hand = hands.back();
            if (kind == "sound" && f.size() >= 4 && f[2] == "start") {
                hand.shuffles += f[3] == "913";
                hand.deals += f[3] == "903";
            } else if (kind == "caption" && hand.hints++ == 0) {
                hand.line1 = f[2];
                hand.line2 = f.size() >= 4 ? f[3] : "";
            } else if (kind == "bubble") {
                hand.acting.insert(std::atoi(f[2].c_str()));
            } else if (kind == "marker" && f.size() >= 5 && f[3] == "3470" && f[4] == "shown") {
                hand.winners.insert(std::atoi(f[2].c_str()));
            }
        },
        Fail);
    // The last hand may be cut short by the end of the case.
    if (open) CheckHand(hands.back(), static_cast<int>(hands.size()), false);
    if (hands.size() < 2) Fail("only " + std::to_string(hands.size()) + " hands");
    for (int cards : {3, 4, 5}) {
        const std::string name = "board_" + std::to_string(cards) + ".png";
        if (shots.count(name))
            CheckBoard(shots.at(name), cards);
        else
            Fail("no screenshot " + name);
    }
    std::printf("holdem_tutorial_check: %zu hands\n", hands.size());
    return g_failures ? 1 : 0;
}
