// Follows the draw hands of a case through its log. Money: whenever the pot label is set, the
// seats' last cash texts plus the pot make the same total as when the first hand began; a
// tournament's start (every seat given the buy-in) and its prize (paid when its result panel
// closes) begin a new total at the next hand.
// Showdowns: in every hand with a win marker, the best hand shown among the seats that did not
// fold (the lowest in a Lowball hand, whose labels are the five ranks) is one that took it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/E2eShotSupport.h"

namespace {

int g_failures = 0;

const char* const kTournamentEntry = "3335";
const char* const kTournamentResult = "2148";
const char* const kTournamentResultTall = "2149";

void Fail(const std::string& what) {
    std::fprintf(stderr, "draw_log_check: %s\n", what.c_str());
    ++g_failures;
}

// "$1,234" and "Pot $1,234" to 1234; "$0 (All-In)" to 0.
long Dollars(const std::string& text) {
    long value = 0;
    bool digits = false;
    for (char c : text.substr(text.find('$') == std::string::npos ? text.size() : text.find('$'))) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
        } else if (c != ',' && c != '$') {
            if (digits) break;
        }
    }
    return value;
}

const char* const kCategories[] = {"High Card", "Pair",     "Two Pair",   "3 Of A Kind",   "Straight",
                                   "Flush",     "Full House", "4 Of A Kind", "Straight Flush", "5 Of A Kind"};

int CategoryRank(const std::string& label) {
    for (int i = 0; i < 10; ++i)
        if (label == kCategories[i]) return i;
    return -1;
}

// A low label "8-5-4-2-A": the ranks high to low; smaller is better.
std::vector<int> LowRanks(const std::string& label) {
    std::vector<int> ranks;
    for (char c : label) {
        const std::string order = "A23456789TJQK";
        const std::size_t at = order.find(c);
        if (at != std::string::npos) ranks.push_back(static_cast<int>(at));
    }
    return ranks;
}

struct Hand {
    std::map<int, std::string> labels;  // the last label of each seat
    std::set<int> folded;
    std::set<int> winners;
};

void CheckHand(const Hand& hand, int number) {
    if (hand.winners.empty()) return;
    std::map<int, std::string> shown;
    for (const auto& [seat, label] : hand.labels)
        if (!hand.folded.count(seat)) shown[seat] = label;
    if (shown.size() < 2) return;
    const bool low = CategoryRank(shown.begin()->second) < 0;
    int best = -1;
    for (const auto& [seat, label] : shown) {
        if (best < 0) {
            best = seat;
            continue;
        }
        const std::string& other = shown[best];
        const bool better = low ? LowRanks(label) < LowRanks(other) : CategoryRank(label) > CategoryRank(other);
        if (better) best = seat;
    }
    // A tie of categories may go to either: the winner's label must be as good as the best.
    for (int w : hand.winners) {
        if (!shown.count(w)) continue;
        const std::string& label = shown[w];
        const bool asGood = low ? LowRanks(label) <= LowRanks(shown[best]) : CategoryRank(label) >= CategoryRank(shown[best]);
        if (!asGood) Fail("hand " + std::to_string(number) + ": seat " + std::to_string(w) + " won with " + label +
                          " against " + shown[best]);
        return;
    }
    Fail("hand " + std::to_string(number) + ": the win marker went to no seat that showed down");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::ifstream log(scratch + "/platform.log");
    std::map<int, long> cash;
    long total = -1;
    int hands = 0;
    int pots = 0;
    Hand hand;
    for (std::string line; std::getline(log, line);) {
        const std::vector<std::string> f = e2e::Fields(line);
        if (f.size() < 3) continue;
        const std::string& kind = f[1];
        if (kind == "cash" && f.size() >= 4) {
            cash[std::atoi(f[2].c_str())] = Dollars(f[3]);
        } else if (kind == "pot") {
            const long pot = Dollars(f[2]);
            long sum = pot;
            for (const auto& [seat, dollars] : cash) sum += dollars;
            if (pot == 0) {
                // A new hand: the last one is judged, the total taken when none is held.
                if (total < 0) total = sum;
                if (hands) CheckHand(hand, hands);
                hand = Hand{};
                ++hands;
            }
            ++pots;
            if (total >= 0 && sum != total)
                Fail("at " + f[0] + " ms the cash and the pot make $" + std::to_string(sum) + ", not $" +
                     std::to_string(total));
        } else if (kind == "panel" && f.size() >= 4 && f[2] == "hidden" &&
                   (f[3] == kTournamentEntry || f[3] == kTournamentResult || f[3] == kTournamentResultTall)) {
            total = -1;
        } else if (kind == "label" && f.size() >= 4) {
            hand.labels[std::atoi(f[2].c_str())] = f[3];
        } else if (kind == "bubble" && f.size() >= 4 && f[3] == "Fold") {
            hand.folded.insert(std::atoi(f[2].c_str()));
        } else if (kind == "marker" && f.size() >= 5 && f[3] == "3470" && f[4] == "shown") {
            hand.winners.insert(std::atoi(f[2].c_str()));
        }
    }
    if (hands) CheckHand(hand, hands);
    if (hands == 0) Fail("no hand was dealt");
    if (pots < 2) Fail("the pot never moved");
    std::printf("draw_log_check: %d hands, %d pot lines\n", hands, pots);
    return g_failures ? 1 : 0;
}
