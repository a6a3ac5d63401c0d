// Checks the screenshots of the seats_table case against the bare felt shot before the seats
// were shown: each nameplate (96 x 44) lies on its seat spot, the five faces of every seat lie
// 13 pixels apart from (seat x + 73, or - 88 on seats 2-5, + 13, seat y - 77) with their grey
// outline on each visible strip, seat 0's action bubble (83 x 36) at (116, 101) and seat 3's
// win marker (28 x 20) at (607, 213). Edges are tested at their middles, inside against outside,
// since the pictures' corners are rounded.
#include <cstdio>
#include <map>
#include <string>

#include "tests/e2e/E2eShotSupport.h"

namespace {

using e2e::Rgb;
using e2e::Shot;

using e2e::Spot;
constexpr const Spot* kSeats = e2e::kSeatSpots;
constexpr int kCardWidth = 54;
constexpr int kCardHeight = 75;

int g_failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "seats_shot_check: %s\n", what.c_str());
    ++g_failures;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// A picture whose edges run from (left, top) to (right, bottom), both inclusive: drawn inside each
// edge's middle, felt just outside it.
void CheckBox(const Shot& felt, const Shot& shot, const std::string& what, int left, int top, int right, int bottom) {
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    const struct {
        int inX, inY, outX, outY;
    } edges[] = {{left, my, left - 1, my}, {right, my, right + 1, my}, {mx, top, mx, top - 1}, {mx, bottom, mx, bottom + 1}};
    for (const auto& e : edges) {
        if (shot.At(e.inX, e.inY) == felt.At(e.inX, e.inY)) Fail(what + ": nothing drawn at " + At(e.inX, e.inY));
        if (shot.At(e.outX, e.outY) != felt.At(e.outX, e.outY)) Fail(what + ": drawn beyond its edge at " + At(e.outX, e.outY));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <scratch folder of the case>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> unreadable;
    std::map<std::string, Shot> shots = e2e::LoadCaseShots(argv[1], &unreadable);
    for (const std::string& name : unreadable) Fail("cannot read " + name);
    if (!shots.count("felt.png") || !shots.count("seats.png")) {
        Fail("the felt and seats screenshots are missing");
        return 1;
    }
    const Shot& felt = shots["felt.png"];
    const Shot& shot = shots["seats.png"];

    for (int s = 0; s < 8; ++s) {
        const Spot seat = kSeats[s];
        const std::string name = "seat " + std::to_string(s);
        CheckBox(felt, shot, name + " nameplate", seat.x, seat.y, seat.x + 95, seat.y + 43);

        // Faces: the first dealt (list position 4) lies leftmost; each later one covers all but a
        // 13-pixel strip of the one before.
        const int dx = s >= 2 && s <= 5 ? -88 : 73;
        const int top = seat.y - 77;
        const int row = top + kCardHeight / 2;
        const Rgb outline = shot.At(seat.x + dx + 13, row);
        if (outline == felt.At(seat.x + dx + 13, row)) Fail(name + ": no face at " + At(seat.x + dx + 13, row));
        if (shot.At(seat.x + dx + 12, row) != felt.At(seat.x + dx + 12, row))
            Fail(name + ": the first face starts left of " + At(seat.x + dx + 13, row));
        for (int position = 4; position >= 0; --position) {
            const int left = seat.x + dx + 13 * (5 - position);
            const std::string face = name + " face " + std::to_string(position);
            if (shot.At(left, row) != outline) Fail(face + ": no outline at " + At(left, row));
            if (shot.At(left + 1, row) == outline) Fail(face + ": outline wider than a pixel at " + At(left + 1, row));
            if (shot.At(left + 6, top) != outline) Fail(face + ": no top edge at " + At(left + 6, top));
            if (shot.At(left + 6, top - 1) != felt.At(left + 6, top - 1)) Fail(face + ": drawn above " + At(left + 6, top));
        }
        const int right = seat.x + dx + 13 * 5 + kCardWidth - 1;
        if (shot.At(right, row) != outline) Fail(name + ": the last face does not end at " + At(right, row));
        if (shot.At(right + 1, row) != felt.At(right + 1, row)) Fail(name + ": drawn right of " + At(right, row));
    }
    CheckBox(felt, shot, "seat 0 bubble", 116, 101, 116 + 82, 101 + 35);
    CheckBox(felt, shot, "seat 3 win marker", 607, 213, 607 + 27, 213 + 19);
    if (g_failures == 0) std::printf("seats_shot_check: all places found\n");
    return g_failures == 0 ? 0 : 1;
}
