// Follows the tournament of the draw_tournament case through its log and settings: every seat
// starts with the $1,000 buy-in, at least the sixteen hands are dealt (a tie at the top plays
// on), the human folds each and never wins one, the result panel has the tall layout of a first
// place, and POKER.INI's first high score of 5 Card Draw at $1,000 is the richest seat's cash
// when the panel opened, under a character's name.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

constexpr int kHands = 16;
constexpr long kBuyIn = 1000;
// The new player sits at seat 5.
const std::string kHuman = "5";

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "draw_tournament_check: %s\n", what.c_str());
    ++g_failures;
}

// "$1,234" to 1234.
long Dollars(const std::string& text) {
    long value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

std::string Setting(const std::string& path, const std::string& key) {
    std::ifstream ini(path);
    for (std::string line; std::getline(ini, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    }
    return "(missing)";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::ifstream log(scratch + "/platform.log");
    enum { kBefore, kStarting, kPlaying, kOver } phase = kBefore;
    std::map<std::string, long> cash;
    int hands = 0, humanFolds = 0;
    std::string resultPicture;
    long richest = -1;
    for (std::string line; std::getline(log, line) && phase != kOver;) {
        const std::vector<std::string> f = e2e::Fields(line);
        if (f.size() < 3) continue;
        const std::string& kind = f[1];
        if (kind == "pot" && Dollars(f[2]) == 0 && phase != kBefore) {
            phase = kPlaying;
            ++hands;
        }
        if (f.size() < 4) continue;
        if (kind == "panel" && f[2] == "shown" && f[3] == "3335") phase = kStarting;
        if (phase == kBefore) continue;
        if (kind == "cash") {
            cash[f[2]] = Dollars(f[3]);
            if (phase == kStarting && Dollars(f[3]) != kBuyIn) Fail("seat " + f[2] + " starts with " + f[3]);
        } else if (kind == "bubble" && f[2] == kHuman && f[3] == "Fold") {
            ++humanFolds;
        } else if (kind == "marker" && f.size() >= 5 && f[2] == kHuman && f[3] == "3470" && f[4] == "shown") {
            Fail("the human won hand " + std::to_string(hands) + " without playing it");
        } else if (kind == "panel" && f[2] == "shown" && (f[3] == "2148" || f[3] == "2149")) {
            resultPicture = f[3];
            for (const auto& [seat, dollars] : cash)
                if (dollars > richest) richest = dollars;
            phase = kOver;
        }
    }
    if (phase != kOver) {
        Fail("the tournament's result panel never opened");
        return 1;
    }
    if (hands < kHands) Fail("only " + std::to_string(hands) + " hands were dealt");
    if (humanFolds != hands) Fail("the human folded " + std::to_string(humanFolds) + " of " + std::to_string(hands) + " hands");
    if (cash.size() != 8) Fail(std::to_string(cash.size()) + " seats played, not 8");
    // The list was empty, so the winner takes its first place and the panel shows the score too.
    if (resultPicture != "2149") Fail("the result panel " + resultPicture + " has no high-score line");

    const std::string ini = scratch + "/bin/POKER.INI";
    const std::string score = Setting(ini, "PokerHighScore_6_1_1");
    const std::string name = Setting(ini, "PokerHighName_6_1_1");
    if (score != std::to_string(richest)) Fail("the high score is " + score + ", the winner had $" + std::to_string(richest));
    if (name.empty() || name == "Empty" || name == "(missing)" || name == "Player")
        Fail("the high score's name is \"" + name + "\", not a character's");
    if (g_failures) return 1;
    std::printf("draw_tournament_check: %d hands, %s won with $%ld\n", hands, name.c_str(), richest);
    return 0;
}
