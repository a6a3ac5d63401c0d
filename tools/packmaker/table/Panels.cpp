// The table's panels and their buttons. A panel is a popup whose window takes its backdrop's
// size; its top 20 pixels are the bar it is dragged by. Labels that the code writes in the
// default font (dark ink) lie on light wells printed on the backdrop; labels in fonts 5-7
// (light) lie on the dark body or on a button. Buttons have cels 0 normal, 1 pressed,
// 2 disabled; a button carries its caption unless the code lays a label over it.
//   Deal panel (at 267, 193):
//     3315  174 x 96: a bar for the game's name (font 7, 10,5, 164 wide), a well for the room
//           and stakes lines (5,26 and 5,41, 154 x 15 each).
//     3316  "Deal", 90 x 28 at 13,60, the panel's main key; 3317 "ATM", 48 x 22 at 116,64.
//   Action panel (at 340, 200, or 360, 100 in tutorial mode):
//     3300  100 x 168: the bar, "YOUR CASH" over a well for the cash label (8,41, 60 wide), and
//           room for three keys 25 pixels apart from 6,64 and Help at 6,139.
//     3301  call, 88 x 23 (the label "Call $n" in font 6 lies over it, so no caption); 3302
//           "Check" in a colour of its own (no label shows then); 3303 raise and 3304 open
//           (the label "Raise ..." or "Open ..." lies over them), each in its own colour; cel 2
//           of 3303/3304 is the disabled look under the grey label of font 13.
//     3305  "Fold"; 3306 "Help".
//     3307  the highlight round the advised key, 92 x 27: it is placed 2 pixels up and left of
//           the key, so it frames the key's 88 x 23 with 2 pixels to spare.
//   Ante panel (at 268, 191):
//     3310  112 x 95: the bar, "NEXT HAND", two keys from 6,29 and 6,61.
//     3311  "Ante", 3312 "Sit Out": 100 x 28.
//   Discard panel (at 165, 140):
//     3802  326 x 180: five cards 61 apart from 14,33 (14 to 312), their "Hold"/"Discard"
//           labels on a well at y 118 (55 x 25 each), and below it the standard OK key, which
//           the dialog puts 9 pixels above the bottom.
//     2105  the card key before it shows a card: an empty card place, 54 x 75 like a card.
//     3800  the discard mark laid over a card at its corner: card-sized, a red frame and a
//           "DISCARD" band across the card, clear elsewhere so the card shows through.
//   Tournament result panel (at 275, 172):
//     2148  89 x 128: the bar "TOURNAMENT", "WINNER" over the name (6,37, 77 x 20, font 5),
//           "PRIZE" over the prize (6,74), the OK key at 24,98.
//     2149  89 x 176: the same with "HIGH SCORE" over the second amount (6,122) and OK at
//           24,146.
//     2147  "OK", 41 x 22 (centred: 24 + 41 + 24 = 89).
//   Bet panel (at 340, 130):
//     3400  bet look "PLACE YOUR BET", 3405 raise look "RAISE": 262 x 180. The eight chip keys
//           (38 x 38, see Chips.cpp) stand in two rows from 2,40 and 2,94 on a tray; the amount
//           (167,38) and the cash left (167,70), 90 x 18 each, have wells with captions above;
//           a hint on adding and taking off chips fills the room under the chips.
//     3500, 3505  the same in the kitchen's look: a wooden board, a checked cloth bar.
//     3404  "Clear" 45 x 22 at 165,92 and 3403 "Help" 45 x 22 at 212,92 (they share the row);
//     3401  "OK" and 3402 "Cancel", 92 x 27 at 165,116 and 165,146.
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr int kBar = 20;

// A panel body: a dark frame, the bar across the top with its title, and the body colour.
TextureImage PanelFrame(int w, int h, const std::string& title, std::uint8_t body, std::uint8_t bar, std::uint8_t titleInk) {
    TextureImage panel(w, h);
    FillRect(panel, 0, 0, w, h, kInk);
    FillRect(panel, 1, 1, w - 2, h - 2, Grey(10));
    FillRect(panel, 2, 2, w - 4, h - 4, body);
    FillRect(panel, 2, 2, w - 4, kBar - 3, bar);
    FillRect(panel, 2, kBar - 1, w - 4, 1, Grey(10));
    if (!title.empty()) DrawBoldTextCentred(panel, w / 2, 3, title, titleInk, 11);
    return panel;
}

}  // namespace

TextureImage TablePanel(int w, int h, const std::string& title) {
    return PanelFrame(w, h, title, Cube(0, 1, 2), Cube(0, 0, 1), Cube(5, 5, 2));
}

// A light inset for labels in dark ink.
void PanelWell(TextureImage& image, int x, int y, int w, int h) {
    FillRect(image, x, y, w, h, kPaper);
    FillRect(image, x, y, w, 1, Grey(6));
    FillRect(image, x, y, 1, h, Grey(6));
    FillRect(image, x + 1, y + 1, w - 2, h - 2, Cube(5, 5, 4));
}

// A dark inset for labels in light ink.
void PanelDarkWell(TextureImage& image, int x, int y, int w, int h) {
    FillRect(image, x, y, w, h, Grey(8));
    FillRect(image, x + 1, y + 1, w - 2, h - 2, Cube(0, 0, 1));
}

namespace {

void Caption(TextureImage& image, int cx, int y, const std::string& text) { DrawTextCentred(image, cx, y, text, Cube(3, 4, 5)); }

void AddButton(PackWriter& pack, std::uint16_t id, const std::string& caption, int w, int h, const ButtonColours& colours,
               int pixels = 11) {
    pack.Add("TEX ", id, LookButton(caption, w, h, 3, colours, pixels));
}

TextureImage EmptyCardPlace(int look) {
    TextureImage card(54, 75);
    FillRoundRect(card, 0, 0, 54, 75, 5, look == 1 ? Cube(0, 2, 1) : Cube(0, 1, 1), true);
    const std::uint8_t edge = look == 2 ? Grey(8) : Cube(2, 4, 3);
    for (int i = 4; i < 50; i += 6) {
        FillRect(card, i, 2, 3, 1, edge);
        FillRect(card, i, 72, 3, 1, edge);
    }
    for (int i = 5; i < 70; i += 6) {
        FillRect(card, 2, i, 1, 3, edge);
        FillRect(card, 51, i, 1, 3, edge);
    }
    DrawSuit(card, 0, 27, 37, 18, edge);
    return card;
}

void AddDealPanel(PackWriter& pack) {
    TextureImage panel = TablePanel(174, 96, "");
    FillRect(panel, 2, 2, 170, 22, Cube(0, 0, 1));
    PanelWell(panel, 4, 25, 158, 32);
    AddTex(pack, 3315, panel);
    AddButton(pack, 3316, "Deal", 90, 28, TintedButton(0, 3, 1, kPaper), 14);
    AddButton(pack, 3317, "ATM", 48, 22, TintedButton(4, 3, 0, kInk));
}

void AddActionPanel(PackWriter& pack) {
    TextureImage panel = TablePanel(100, 168, "YOUR TURN");
    Caption(panel, 50, 24, "YOUR CASH");
    PanelWell(panel, 6, 39, 88, 22);
    DrawSuit(panel, 3, 81, 50, 12, kRed);
    AddTex(pack, 3300, panel);
    AddButton(pack, 3301, "", 88, 23, TintedButton(0, 2, 4, kPaper));
    AddButton(pack, 3302, "Check", 88, 23, TintedButton(0, 3, 3, kPaper));
    AddButton(pack, 3303, "", 88, 23, TintedButton(3, 0, 0, kPaper));
    AddButton(pack, 3304, "", 88, 23, TintedButton(3, 1, 4, kPaper));
    AddButton(pack, 3305, "Fold", 88, 23, TintedButton(2, 2, 2, kPaper));
    AddButton(pack, 3306, "Help", 88, 23, TintedButton(1, 2, 2, kPaper));
    TextureImage highlight(92, 27);
    FillRoundRect(highlight, 0, 0, 92, 27, 5, Cube(5, 5, 0), true);
    FillRoundRect(highlight, 2, 2, 88, 23, 4, 0);
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 90; ++x)
            if (highlight.index.At(x, y) == 0) highlight.AlphaAt(x, y) = 0;
    AddTex(pack, 3307, highlight);
}

void AddAntePanel(PackWriter& pack) {
    AddTex(pack, 3310, TablePanel(112, 95, "NEXT HAND"));
    AddButton(pack, 3311, "Ante", 100, 28, TintedButton(0, 3, 1, kPaper), 13);
    AddButton(pack, 3312, "Sit Out", 100, 28, TintedButton(3, 1, 0, kPaper), 13);
}

void AddDiscardPanel(PackWriter& pack) {
    TextureImage panel = TablePanel(326, 180, "CHOOSE YOUR DISCARDS");
    Caption(panel, 163, 23, "CLICK A CARD TO DISCARD IT");
    FillRect(panel, 6, 115, 314, 31, Cube(0, 0, 1));
    for (int k = 0; k < 5; ++k) {
        FillRoundRect(panel, 12 + 61 * k, 31, 58, 79, 6, Cube(0, 0, 1));
        PanelWell(panel, 14 + 61 * k, 118, 55, 25);
    }
    AddTex(pack, 3802, panel);

    pack.Add("TEX ", 2105, Cels({EmptyCardPlace(0), EmptyCardPlace(1), EmptyCardPlace(2)}));

    TextureImage mark(54, 75);
    FillRoundRect(mark, 0, 0, 54, 75, 5, kRed, true);
    FillRoundRect(mark, 3, 3, 48, 69, 3, 0);
    for (int y = 3; y < 72; ++y)
        for (int x = 3; x < 51; ++x)
            if (mark.index.At(x, y) == 0) mark.AlphaAt(x, y) = 0;
    FillRect(mark, 0, 31, 54, 13, kRed);
    DrawTextCentred(mark, 27, 34, "DISCARD", kPaper);
    AddTex(pack, 3800, mark);
}

void AddTournamentPanel(PackWriter& pack) {
    for (int second = 0; second < 2; ++second) {
        TextureImage panel = TablePanel(89, second ? 176 : 128, "");
        FillRect(panel, 2, 2, 85, 17, Cube(0, 0, 1));
        DrawTextCentred(panel, 44, 7, "TOURNAMENT", Cube(5, 5, 2));
        Caption(panel, 44, 26, "WINNER");
        PanelDarkWell(panel, 5, 36, 79, 22);
        Caption(panel, 44, 63, "PRIZE");
        PanelDarkWell(panel, 5, 73, 79, 22);
        if (second) {
            Caption(panel, 44, 111, "HIGH SCORE");
            PanelDarkWell(panel, 5, 121, 79, 22);
        }
        AddTex(pack, second ? 2149 : 2148, panel);
    }
    AddButton(pack, 2147, "OK", 41, 22, TintedButton(0, 3, 1, kPaper));
}

TextureImage BetPanel(bool raise, bool kitchen) {
    const std::uint8_t body = kitchen ? Cube(4, 3, 1) : Cube(0, 1, 2);
    const std::uint8_t bar = kitchen ? Cube(4, 0, 0) : Cube(0, 0, 1);
    TextureImage panel = PanelFrame(262, 180, "", body, bar, kPaper);
    if (kitchen)
        for (int x = 2; x < 260; x += 8)
            for (int y = 2; y < kBar - 1; y += 8) FillRect(panel, x + ((y / 8) % 2) * 4, y, 4, 4, Cube(5, 4, 4));
    // The kitchen's title sits on a plate over the checked cloth.
    if (kitchen) FillRoundRect(panel, 71, 2, 120, 17, 4, bar);
    DrawBoldTextCentred(panel, 131, 3, raise ? "RAISE" : "PLACE YOUR BET", kitchen ? kPaper : Cube(5, 5, 2), 11);
    const std::uint8_t tray = kitchen ? Cube(3, 2, 0) : Cube(0, 0, 1);
    FillRoundRect(panel, 1, 36, 160, 100, 6, tray);
    const std::uint8_t ink = kitchen ? Cube(1, 0, 0) : Cube(3, 4, 5);
    DrawTextCentred(panel, 211, 26, raise ? "RAISE BY" : "BET", ink);
    PanelWell(panel, 165, 36, 94, 22);
    DrawTextCentred(panel, 211, 61, "CASH LEFT", ink);
    PanelWell(panel, 165, 68, 94, 22);
    DrawTextCentred(panel, 81, 146, "CLICK A CHIP TO ADD IT", ink);
    DrawTextCentred(panel, 81, 158, "RIGHT CLICK TAKES IT OFF", ink);
    return panel;
}

void AddBetPanel(PackWriter& pack) {
    AddTex(pack, 3400, BetPanel(false, false));
    AddTex(pack, 3405, BetPanel(true, false));
    AddTex(pack, 3500, BetPanel(false, true));
    AddTex(pack, 3505, BetPanel(true, true));
    AddButton(pack, 3401, "OK", 92, 27, TintedButton(0, 3, 1, kPaper), 13);
    AddButton(pack, 3402, "Cancel", 92, 27, TintedButton(3, 0, 0, kPaper), 13);
    AddButton(pack, 3403, "Help", 45, 22, TintedButton(1, 2, 2, kPaper));
    AddButton(pack, 3404, "Clear", 45, 22, TintedButton(4, 2, 0, kPaper));
}

}  // namespace

void AddTablePanels(PackWriter& pack, Program) {
    AddBetPanel(pack);
    AddDealPanel(pack);
    AddActionPanel(pack);
    AddAntePanel(pack);
    AddDiscardPanel(pack);
    AddTournamentPanel(pack);
}

}  // namespace packmaker
