// Checks the seat chooser case's screenshots by the nameplates (96 x 44 on the seat spot): seat 2
// shows one after Anna took it, seat 6 none after the right click, and seat 2 none after Nobody.
// A nameplate is recognised by the colour inside the left edge of seat 0's.
#include <cstdio>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

struct Spot {
    int x, y;
};
constexpr Spot kSeats[8] = {{14, 95}, {218, 95}, {530, 95}, {539, 235}, {530, 375}, {321, 375}, {14, 375}, {2, 235}};

e2e::Rgb Plate(const e2e::Shot& shot, int seat) { return shot.At(kSeats[seat].x + 5, kSeats[seat].y + 36); }

}  // namespace

int main(int argc, char** argv) {
    const std::string scratch = e2e::ScratchArgument(argc, argv);
    if (scratch.empty()) return 2;
    const auto shots = e2e::LoadCaseShots(scratch, nullptr);
    int failures = 0;
    auto fail = [&failures](const std::string& what) {
        std::fprintf(stderr, "seat_chooser_shot_check: %s\n", what.c_str());
        ++failures;
    };
    const struct {
        const char* shot;
        int seat;
        bool plate;
    } wanted[] = {{"chooser_anna.png", 2, true},         {"chooser_anna.png", 6, true},
                  {"chooser_seat6_empty.png", 6, false}, {"chooser_seat6_empty.png", 2, true},
                  {"chooser_seat2_empty.png", 2, false}, {"chooser_seat2_empty.png", 6, false}};
    for (const auto& w : wanted) {
        const auto it = shots.find(w.shot);
        if (it == shots.end()) {
            fail(std::string("no screenshot ") + w.shot);
            continue;
        }
        const bool plate = Plate(it->second, w.seat) == Plate(it->second, 0);
        if (plate != w.plate)
            fail(std::string(w.shot) + ": seat " + std::to_string(w.seat) + (w.plate ? " shows no nameplate" : " shows a nameplate"));
    }
    return failures == 0 ? 0 : 1;
}
