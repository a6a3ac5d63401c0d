// What each seat shows besides its character and cards. Seat spots are (seat x, seat y); d is
// +102 (left-hand seats) or -89 (seats 2-5), m is 5 or 68.
//   3105-3108  nameplates, one per colour scheme (3105 + scheme: green felt, red felt, kitchen,
//              warehouse), 96 x 44 at the seat spot: the name and cash labels (86 wide, 20 high)
//              stand at +5,+7 and +5,+22, so the plate leaves 5 pixels round them. Schemes 0-2
//              print in font 1 (dark ink), so their plates are light; scheme 3 prints in font 5
//              (white), so its plate is dark steel.
//   3200       speech bubble behind a hand label, 86 x 16: two of them stand 16 pixels apart at
//              (seat x + d, seat y + 6) and (.., seat y + 22) under 94-wide labels that start 4
//              pixels to their left, so the bubble is 86 wide and they just meet. Dark, for font 5.
//   3113       action picture, 83 x 36 at (seat x + d, seat y + 6): it carries the two action
//              lines (83 and 80 wide, at seat y + 7 and seat y + 22).
//   3470       win marker, 28 x 20 at (seat x + m, seat y - 22): it must fit between m = 68 and the
//              right end of the 96-wide plate. Gold, a colour no table, plate or chip uses.
//   3471       winner of the high half, 3472 winner of the low half (same size; 3471 stands
//              21 pixels higher, so both show at once).
//   3473-3476  winner of the half that a suit takes: hearts, clubs, spades, diamonds.
//   3700       card markers, 12 x 16, put on a card at (card left, card top + 19, 21 or 37): cards
//              lie 13 pixels apart, so a marker covers only the visible strip of its card, below
//              the corner index. Cel 0 a card of the high hand ("H"), cel 1 of the low hand ("L"),
//              cel 2 a card of the best hand (a dot).
//   3710       hole-card markers, the same size: cel 2 (the one the table uses) marks a card the
//              other players do not see (an arrow down); cels 0 and 1 are the same mark in the
//              high and low hand colours.
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr int kPlateWidth = 96, kPlateHeight = 44;
constexpr int kMarkerWidth = 28, kMarkerHeight = 20;
constexpr int kCardMarkerWidth = 12, kCardMarkerHeight = 16;

struct PlateLook {
    std::uint8_t frame, bevelLit, bevelShade, face, detail;
};

TextureImage Nameplate(const PlateLook& c, bool rivets, bool grain) {
    TextureImage plate(kPlateWidth, kPlateHeight);
    FillRoundRect(plate, 0, 0, kPlateWidth, kPlateHeight, 6, c.frame, true);
    FillRoundRect(plate, 3, 3, kPlateWidth - 6, kPlateHeight - 6, 4, c.bevelShade);
    FillRoundRect(plate, 3, 3, kPlateWidth - 7, kPlateHeight - 7, 4, c.bevelLit);
    FillRoundRect(plate, 4, 4, kPlateWidth - 8, kPlateHeight - 8, 3, c.face);
    // Grain above and below the two lines of text, so it never runs through them.
    if (grain)
        for (int y : {6, 8, kPlateHeight - 9, kPlateHeight - 7}) FillRect(plate, 8 + (y * 7) % 11, y, 50 + (y * 13) % 25, 1, c.detail);
    if (rivets)
        for (int x : {7, kPlateWidth - 9})
            for (int y : {7, kPlateHeight - 9}) FillRect(plate, x, y, 2, 2, c.detail);
    return plate;
}

// A rounded plate with a soft edge, an outline and a caption in the small pixel font.
TextureImage Badge(int w, int h, std::uint8_t fill, std::uint8_t outline, const std::string& caption, std::uint8_t ink) {
    TextureImage badge(w, h);
    FillRoundRect(badge, 0, 0, w, h, 5, outline, true);
    FillRoundRect(badge, 2, 2, w - 4, h - 4, 3, fill);
    if (!caption.empty()) {
        // Drawn twice, a pixel apart, for a bold face.
        const int x = (w - TextWidth(caption) - 1) / 2, y = (h - 7) / 2;
        DrawText(badge, x, y, caption, ink);
        DrawText(badge, x + 1, y, caption, ink);
    }
    return badge;
}

TextureImage SuitBadge(int suit) {
    TextureImage badge = Badge(kMarkerWidth, kMarkerHeight, kPaper, Cube(1, 1, 3), "", kInk);
    DrawSuit(badge, suit, kMarkerWidth / 2.0, kMarkerHeight / 2.0, 13, SuitColour(suit));
    return badge;
}

TextureImage CardMarker(std::uint8_t fill, char letter, int symbol) {
    TextureImage tag(kCardMarkerWidth, kCardMarkerHeight);
    FillRoundRect(tag, 0, 0, kCardMarkerWidth, kCardMarkerHeight, 3, kInk, true);
    FillRoundRect(tag, 1, 1, kCardMarkerWidth - 2, kCardMarkerHeight - 2, 2, fill);
    if (letter) {
        DrawText(tag, 3, 4, std::string(1, letter), kPaper);
    } else if (symbol == 0) {
        FillCircle(tag, kCardMarkerWidth / 2.0, kCardMarkerHeight / 2.0, 3.2, Cube(3, 0, 0));
    } else {
        FillRect(tag, 5, 3, 2, 6, kPaper);
        FillTriangle(tag, 2, 8, 10, 8, 6, 13, kPaper);
    }
    return tag;
}

}  // namespace

void AddSeatDisplay(PackWriter& pack, Program) {
    // Ivory in a walnut frame (green felt), brushed silver (red felt), a pine board (kitchen),
    // riveted dark steel (warehouse).
    AddTex(pack, 3105, Nameplate({Cube(2, 1, 0), kPaper, Cube(3, 2, 1), Cube(5, 5, 4), 0}, false, false));
    AddTex(pack, 3106, Nameplate({Grey(5), kPaper, Grey(9), Grey(16), 0}, false, false));
    AddTex(pack, 3107, Nameplate({Cube(3, 1, 0), Cube(5, 5, 3), Cube(4, 2, 1), Cube(5, 4, 2), Cube(5, 3, 1)}, false, true));
    AddTex(pack, 3108, Nameplate({Grey(1), Grey(9), Grey(0), Grey(4), Grey(11)}, true, false));

    TextureImage bubble(86, 16);
    FillRoundRect(bubble, 0, 0, 86, 16, 7, Cube(2, 3, 5), true);
    FillRoundRect(bubble, 1, 1, 84, 14, 6, Cube(0, 0, 2));
    AddTex(pack, 3200, bubble);

    TextureImage action(83, 36);
    FillRoundRect(action, 0, 0, 83, 36, 9, Cube(5, 5, 3), true);
    FillRoundRect(action, 2, 2, 79, 32, 7, Cube(0, 1, 2));
    AddTex(pack, 3113, action);

    AddTex(pack, 3470, Badge(kMarkerWidth, kMarkerHeight, Cube(5, 4, 0), Cube(3, 1, 0), "WIN", Cube(2, 0, 0)));
    AddTex(pack, 3471, Badge(kMarkerWidth, kMarkerHeight, Cube(1, 4, 5), Cube(0, 1, 3), "HIGH", Cube(0, 0, 1)));
    AddTex(pack, 3472, Badge(kMarkerWidth, kMarkerHeight, Cube(5, 3, 5), Cube(2, 0, 2), "LOW", Cube(1, 0, 1)));
    // 3472 + n, n naming the split card's suit: 1 hearts, 2 clubs, 3 spades, 4 diamonds.
    static const int kSuitOfMarker[4] = {3, 1, 0, 2};
    for (int n = 1; n <= 4; ++n)
        AddTex(pack, static_cast<std::uint16_t>(3472 + n), SuitBadge(kSuitOfMarker[n - 1]));

    const std::uint8_t high = Cube(0, 2, 5), low = Cube(4, 0, 3);
    pack.Add("TEX ", 3700, Cels({CardMarker(high, 'H', 0), CardMarker(low, 'L', 0), CardMarker(Cube(5, 5, 0), 0, 0)}));
    pack.Add("TEX ", 3710, Cels({CardMarker(high, 0, 1), CardMarker(low, 0, 1), CardMarker(Cube(0, 3, 3), 0, 1)}));
}

}  // namespace packmaker
