// Checks the cards of stud seats in a case's screenshots. The case writes "stud_shots.txt" into
// its current folder, one line per seat to look at:
//   <shot>.png <seat> <cards>     e.g. "street3.png 0 BBF"
// where cards are the seat's cards from the first dealt (leftmost) on: F a face, H a face with
// the hole-card marker, B a back. A card lies at (seat x + 13 k + 73, or - 88 on seats 2-5,
// seat y - 77) for the k-th card, 54 x 75, each later one over all but a 13-pixel strip of the
// one before; so a B after an F is a back drawn above the faces (raised), and the strip right
// of the last card is not looked at. Tested in each card's strip: a card has a paper rim; below
// the corner index a face is paper and a back is not; a hole marker (12 x 16 at card top + 21)
// is teal beside its arrow.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "stud_shot_check: %s\n", what.c_str());
    ++g_failures;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
std::string Colour(Rgb c) { return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b); }

bool IsPaper(Rgb c) { return c.r >= 235 && c.g >= 235 && c.b >= 235; }
bool IsMarkerTeal(Rgb c) { return c.r < 80 && c.g > 100 && c.b > 100; }

// What the strip of one card shows: 'F', 'H', 'B', or '?' with the reason. Both kinds have a
// paper rim inside their grey outline.
char Look(const Shot& shot, int left, int top, std::string* why) {
    const Rgb rim = shot.At(left + 1, top + 45);
    const Rgb upper = shot.At(left + 8, top + 45);
    const Rgb lower = shot.At(left + 8, top + 60);
    const Rgb marker = shot.At(left + 2, top + 33);
    if (!IsPaper(rim)) {
        *why = "no card: " + Colour(rim) + " at " + At(left + 1, top + 45);
        return '?';
    }
    if (IsPaper(upper) && IsPaper(lower)) {
        if (IsMarkerTeal(marker)) return 'H';
        if (IsPaper(marker)) return 'F';
        *why = "a face with " + Colour(marker) + " at " + At(left + 2, top + 33);
        return '?';
    }
    if (!IsPaper(upper) && !IsPaper(lower)) return 'B';
    *why = Colour(upper) + " at " + At(left + 8, top + 45) + ", " + Colour(lower) + " at " + At(left + 8, top + 60);
    return '?';
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(scratch, &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    std::ifstream list(scratch + "/run/stud_shots.txt");
    if (!list) {
        Fail("no stud_shots.txt in the case's folder");
        return 1;
    }
    int seats = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::string name, cards;
        int seat = -1;
        if (!(in >> name)) continue;
        if (!(in >> seat >> cards) || seat < 0 || seat > 7) {
            Fail("cannot read \"" + line + "\"");
            continue;
        }
        if (!shots.count(name)) {
            Fail("no screenshot " + name);
            continue;
        }
        const Shot& shot = shots[name];
        const e2e::Spot spot = e2e::kSeatSpots[seat];
        const int dx = seat >= 2 && seat <= 5 ? -88 : 73;
        const int top = spot.y - 77;
        std::string seen;
        std::string why;
        for (std::size_t k = 1; k <= cards.size(); ++k) {
            std::string reason;
            const char look = Look(shot, spot.x + dx + 13 * static_cast<int>(k), top, &reason);
            seen += look;
            if (look == '?' && why.empty()) why = ": card " + std::to_string(k) + " shows " + reason;
        }
        if (seen != cards) Fail(name + " seat " + std::to_string(seat) + ": " + seen + ", not " + cards + why);
        ++seats;
    }
    if (seats == 0) Fail("stud_shots.txt names no seat");
    if (g_failures == 0) std::printf("stud_shot_check: %d seats as listed\n", seats);
    return g_failures == 0 ? 0 : 1;
}
