// The game-choice panels, tournament entry, high scores, the seat chooser and the small dialogs
// of the table. Each backdrop's size follows from where the code places its controls; the
// standard OK, Cancel and Help keys (60 x 22) sit 9 pixels above the bottom. The round toggle
// 8313 (16 x 16) stands left of a choice's text, which is printed on the backdrop 4 pixels to
// its right; the code widens the toggle's hit area over that text.
//   Declare (3816, 190 x 222): High, Low, Both Ways at 9,31 / 9,51 / 9,71; the column picture
//     3815 (cel 0 dim, 1 lit) at 25,101 and the row picture 3817 at 81,128, the split toggles
//     under them at 33,168 and 104,168. 3308 frames a toggle (20 x 20, placed 2 up and left).
//   Stud declare (3705, 150 x 110): High and Low at 11,31 and 11,51.
//   Pass cards (3809) and card picker (3801 discards, 3807 order): 450 x 184, seven cards 61
//     apart from 14,33 with wells for their labels at y 118; the picker's keys 3811 "Back",
//     3810 "Next", 3808 "Done", 3813 "Clear" (70 x 24) at y 151, and the order marks 3901-3905
//     (card-sized, a numbered badge at the corner, clear elsewhere).
//   Dealer's Choice (3806, 190 x 310): fifteen rows 16 apart from 13,34, the game names.
//   Match pot (3330, 100 x 84): 3331 "Match" at 6,29 over 3305 "Fold" at 6,53.
//   Tournament entry (3335, 340 x 310): the game's name in a bar at 37,35 (266 wide) with the
//     arrows at 261,56 and 285,56 under its right end; five buy-in rows from 20,110, 35 apart.
//   High scores (2345, 335 x 238): the title line at y 33, five places at y 63 + 29 n, names
//     centred in 43-193 and amounts in 225-315; 8311 "Clear" takes the Cancel key's place.
//   Seat chooser (3320, 390 x 395): twelve options in four columns (portrait frames 3327 at
//     19/111/203/295, rows 35, 144, 252) with the name under each; the human's option shows
//     3322 (a man) or 3323 (a woman) and the name label; OK, Cancel, Help at y 365.
//   Controls (8330, 262 x 256): two slider tracks at x 71 and 191 (knob tops 72-152, arrows at
//     58 and 162); the sounds check box 8314 (16 x 16, cels off, pressed, on, on pressed) at
//     10,202.
//   Card backs (3600, 364 x 184): five designs 3610 + 10p ... (p = 1-4, drawn as the backs
//     2910 + 10 (p - 1) ...) at y 47; Back, Next and Close at y 150.
//   Reset player (8345, 232 x 140): the name's well at 43,59; arrows at 151,79 and 175,79.
//   Confirmation (8346, 232 x 182): the title in the bar, three text lines below.
//   Hall results (3160 fame, 3161 shame, 275 x 320): the name at y 100, the amount at y 178 on
//     wells; 3163 "OK" (60 x 24; cels normal, pressed, disabled) at 197,288.
#include "tools/packmaker/content/CharacterArt.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

#include <string>
#include <tuple>

namespace packmaker {
namespace {

constexpr std::uint8_t kBarColour = Cube(0, 0, 1);
constexpr std::uint8_t kTitle = Cube(5, 5, 2);
constexpr std::uint8_t kText = Cube(5, 5, 4);
constexpr std::uint8_t kDim = Cube(3, 4, 5);

// A choice's text beside its toggle at (x, y).
void ChoiceText(TextureImage& image, int x, int y, const std::string& text, std::uint8_t ink = kText) {
    DrawText(image, x + 20, y + 4, text, ink);
}

void Key(PackWriter& pack, std::uint16_t id, const std::string& caption, int w, int h, const ButtonColours& colours) {
    pack.Add("TEX ", id, LookButton(caption, w, h, 3, colours));
}

// The frame of an advised toggle: a yellow ring, clear inside.
TextureImage ToggleHighlight() {
    TextureImage ring(20, 20);
    FillCircle(ring, 9.5, 9.5, 9.5, Cube(5, 5, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const double dx = x - 9.5, dy = y - 9.5;
            if (dx * dx + dy * dy < 7.6 * 7.6) ring.Set(x, y, 0, 0);
        }
    return ring;
}

// Five small cards in the arrangement of one line of the cross: a column or a row.
TextureImage CrossLine(bool column, bool lit) {
    const int w = column ? 40 : 80, h = column ? 64 : 32;
    TextureImage line(w, h);
    FillRoundRect(line, 0, 0, w, h, 4, lit ? Cube(1, 3, 2) : Grey(5));
    for (int i = 0; i < 3; ++i) {
        const int x = column ? 11 : 6 + 24 * i, y = column ? 4 + 20 * i : 6;
        FillRoundRect(line, x, y, 18, 19, 2, lit ? kPaper : Grey(9));
        DrawSuit(line, i % 4, x + 9, y + 10, 7, lit ? kRed : Grey(6));
    }
    return line;
}

void CardRow(TextureImage& panel, int cards) {
    FillRect(panel, 6, 115, panel.Width() - 12, 31, kBarColour);
    for (int k = 0; k < cards; ++k) {
        FillRoundRect(panel, 12 + 61 * k, 31, 58, 79, 6, kBarColour);
        PanelWell(panel, 14 + 61 * k, 118, 55, 25);
    }
}

// A card-sized order mark with its number in a badge at the top left corner.
TextureImage OrderMark(int n) {
    TextureImage mark(54, 75);
    FillRoundRect(mark, 0, 0, 54, 75, 5, Cube(0, 3, 5), true);
    for (int y = 3; y < 72; ++y)
        for (int x = 3; x < 51; ++x) mark.Set(x, y, 0, 0);
    FillCircle(mark, 12, 12, 10, Cube(0, 3, 5));
    FillCircle(mark, 12, 12, 8, kPaper);
    DrawTextCentred(mark, 12, 7, std::to_string(n), Cube(0, 0, 3), 1);
    return mark;
}

void AddDeclarePanels(PackWriter& pack) {
    TextureImage declare = TablePanel(190, 222, "DECLARE");
    ChoiceText(declare, 9, 31, "High");
    ChoiceText(declare, 9, 51, "Low");
    ChoiceText(declare, 9, 71, "Both Ways");
    DrawText(declare, 10, 92, "Both ways with the", kDim);
    DrawText(declare, 52, 172, "Column", kDim);
    DrawText(declare, 123, 172, "Row", kDim);
    AddTex(pack, 3816, declare);
    pack.Add("TEX ", 3815, Cels({CrossLine(true, false), CrossLine(true, true)}));
    pack.Add("TEX ", 3817, Cels({CrossLine(false, false), CrossLine(false, true)}));
    AddTex(pack, 3308, ToggleHighlight());

    TextureImage stud = TablePanel(150, 110, "DECLARE");
    ChoiceText(stud, 11, 31, "High");
    ChoiceText(stud, 11, 51, "Low");
    AddTex(pack, 3705, stud);
}

void AddCardPanels(PackWriter& pack) {
    TextureImage pass = TablePanel(450, 184, "PASS THREE CARDS");
    DrawTextCentred(pass, 225, 22, "CLICK THE THREE CARDS YOU PASS ON", kDim);
    CardRow(pass, 7);
    AddTex(pack, 3809, pass);

    TextureImage discard = TablePanel(450, 184, "DISCARD TWO CARDS");
    DrawTextCentred(discard, 225, 22, "CLICK THE TWO CARDS YOU THROW AWAY", kDim);
    CardRow(discard, 7);
    AddTex(pack, 3801, discard);
    TextureImage order = TablePanel(450, 184, "ORDER YOUR CARDS");
    DrawTextCentred(order, 225, 22, "CLICK THE CARDS IN THE ORDER YOU TURN THEM UP", kDim);
    CardRow(order, 7);
    AddTex(pack, 3807, order);

    Key(pack, 3811, "< Back", 70, 24, TintedButton(1, 2, 3, kPaper));
    Key(pack, 3810, "Next >", 70, 24, TintedButton(0, 3, 1, kPaper));
    Key(pack, 3808, "Done", 70, 24, TintedButton(0, 3, 1, kPaper));
    Key(pack, 3813, "Clear", 70, 24, TintedButton(4, 2, 0, kPaper));
    for (int n = 1; n <= 5; ++n) AddTex(pack, static_cast<std::uint16_t>(3900 + n), OrderMark(n));
}

void AddDealersChoice(PackWriter& pack) {
    static const char* const kRows[15] = {"Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "Cincinnati",
                                          "Criss Cross", "5 Card Stud", "7 Card Stud", "7 Card Stud Hi-Lo",
                                          "High Chicago", "The Bitch", "Murder", "Baseball",
                                          "5 Card Draw", "5 Card Draw Lowball", "Jacks or Better"};
    TextureImage panel = TablePanel(190, 310, "DEALER'S CHOICE");
    for (int row = 0; row < 15; ++row) ChoiceText(panel, 13, 34 + 16 * row, kRows[row]);
    AddTex(pack, 3806, panel);
}

void AddMatchPot(PackWriter& pack) {
    AddTex(pack, 3330, TablePanel(100, 84, "THE POT"));
    Key(pack, 3331, "Match", 88, 23, TintedButton(0, 3, 1, kPaper));
}

void AddTournamentEntry(PackWriter& pack) {
    static const char* const kRows[5] = {"$1,000 Buy-In: 16 hands", "$5,000 Buy-In: 16 hands", "$25,000 Buy-In: 16 hands",
                                         "$100,000 Buy-In: 16 hands", "$500,000 Buy-In: 32 hands"};
    TextureImage panel = TablePanel(340, 310, "POKER TOURNAMENT");
    PanelDarkWell(panel, 35, 33, 270, 22);
    DrawText(panel, 37, 60, "Choose the game:", kDim);
    DrawText(panel, 20, 88, "Choose the buy-in:", kDim);
    for (int i = 0; i < 5; ++i) ChoiceText(panel, 20, 110 + 35 * i, kRows[i]);
    AddTex(pack, 3335, panel);
}

void AddHighScores(PackWriter& pack) {
    TextureImage panel = TablePanel(335, 238, "HIGH SCORES");
    for (int n = 0; n < 5; ++n) {
        const int y = 63 + 29 * n;
        DrawText(panel, 18, y + 5, std::to_string(n + 1) + ".", kTitle);
        PanelWell(panel, 41, y - 2, 154, 22);
        PanelWell(panel, 223, y - 2, 94, 22);
    }
    AddTex(pack, 2345, panel);
    Key(pack, 8311, "CLEAR", 60, 22, TintedButton(4, 1, 1, kPaper));
}

void AddSeatChooser(PackWriter& pack) {
    static const struct {
        int character, x, y, portraitX, portraitY;
    } kOptions[12] = {{1, 18, 107, 19, 35},   {5, 110, 107, 111, 35},  {4, 201, 107, 203, 35},  {7, 294, 107, 295, 35},
                      {6, 18, 216, 19, 144},  {2, 110, 216, 111, 144}, {8, 202, 216, 203, 144}, {10, 294, 216, 295, 144},
                      {9, 18, 324, 19, 252},  {3, 294, 324, 295, 252}, {11, 110, 324, 111, 252}, {0, 202, 324, 203, 252}};
    TextureImage panel = TablePanel(390, 395, "WHO SITS HERE?");
    for (const auto& o : kOptions) {
        FillRoundRect(panel, o.portraitX, o.portraitY, 56, 70, 4, Cube(2, 3, 4));
        if (o.character >= 1 && o.character <= 10) {
            DrawCharacterFace(panel, o.character, o.portraitX + 28, o.portraitY + 36, 1.4);
            ChoiceText(panel, o.x, o.y, CharacterName(o.character));
        } else if (o.character == 0) {
            // Nobody: an empty chair.
            FillRoundRect(panel, o.portraitX + 14, o.portraitY + 14, 28, 30, 3, Cube(3, 1, 0));
            FillRect(panel, o.portraitX + 12, o.portraitY + 42, 32, 6, Cube(2, 1, 0));
            FillRect(panel, o.portraitX + 14, o.portraitY + 48, 4, 16, Cube(2, 1, 0));
            FillRect(panel, o.portraitX + 38, o.portraitY + 48, 4, 16, Cube(2, 1, 0));
            ChoiceText(panel, o.x, o.y, "Nobody");
        }
    }
    AddTex(pack, 3320, panel);
    for (int sex = 0; sex < 2; ++sex) {
        TextureImage human(56, 70);
        FillRoundRect(human, 0, 0, 56, 70, 4, Cube(2, 3, 4));
        DrawCharacterFace(human, 11 + sex, 28, 36, 1.4);
        FrameRect(human, 0, 0, 56, 70, 1, kInk);
        AddTex(pack, static_cast<std::uint16_t>(3322 + sex), human);
    }
}

TextureImage CheckBox(bool on, bool pressed) {
    TextureImage box(16, 16);
    FillRect(box, 0, 0, 16, 16, kInk);
    FillRect(box, 1, 1, 14, 14, pressed ? Grey(12) : kPaper);
    if (on) {
        DrawLine(box, 3, 8, 6, 12, Cube(0, 3, 1));
        DrawLine(box, 4, 8, 7, 12, Cube(0, 3, 1));
        DrawLine(box, 6, 12, 12, 3, Cube(0, 3, 1));
        DrawLine(box, 7, 12, 13, 3, Cube(0, 3, 1));
    }
    return box;
}

void AddControls(PackWriter& pack) {
    TextureImage panel = TablePanel(262, 256, "CONTROLS");
    for (const auto& [x, title, top, bottom] :
         {std::tuple{71, "CARD SPEED", "Fast", "Slow"}, std::tuple{191, "ATTITUDE", "Chatty", "Quiet"}}) {
        DrawTextCentred(panel, x + 8, 26, title, kTitle);
        DrawTextCentred(panel, x + 8, 42, top, kDim);
        FillRect(panel, x + 6, 74, 4, 86, kInk);
        FillRect(panel, x + 7, 74, 2, 86, Grey(8));
        for (int step = 0; step < 10; ++step) FillRect(panel, x - 3, 76 + 9 * step, 4, 1, kDim);
        DrawTextCentred(panel, x + 8, 182, bottom, kDim);
    }
    ChoiceText(panel, 10, 202, "Sound Effects");
    AddTex(pack, 8330, panel);
    pack.Add("TEX ", 8314, Cels({CheckBox(false, false), CheckBox(false, true), CheckBox(true, false), CheckBox(true, true)}));
}

void AddCardBackChooser(PackWriter& pack) {
    TextureImage panel = TablePanel(364, 184, "CHOOSE A CARD BACK");
    DrawTextCentred(panel, 182, 28, "CLICK THE DESIGN YOU LIKE", kDim);
    for (int x : {19, 87, 153, 222, 291}) FillRoundRect(panel, x - 2, 45, 58, 79, 6, kBarColour);
    AddTex(pack, 3600, panel);
    for (int page = 1; page <= 4; ++page)
        for (int design = 0; design < 5; ++design)
            AddTex(pack, static_cast<std::uint16_t>(3600 + 10 * page + design), CardBackPicture(page - 1, design));
}

void AddResetAndConfirm(PackWriter& pack) {
    TextureImage reset = TablePanel(232, 140, "RESET PLAYER");
    DrawText(reset, 12, 30, "Reset the bank and statistics of:", kDim);
    PanelWell(reset, 41, 57, 150, 22);
    AddTex(pack, 8345, reset);
    AddTex(pack, 8346, TablePanel(232, 182, ""));
}

void AddHallResults(PackWriter& pack) {
    for (int fame = 0; fame < 2; ++fame) {
        TextureImage panel = TablePanel(275, 320, fame ? "HALL OF FAME" : "HALL OF SHAME");
        const std::uint8_t glow = fame ? Cube(5, 4, 0) : Cube(2, 1, 3);
        FillRoundRect(panel, 20, 30, 235, 60, 8, glow);
        DrawTextCentred(panel, 137, 42, fame ? "YOU BROKE THE BANK!" : "YOU LOST IT ALL!", kInk, 1);
        DrawTextCentred(panel, 137, 62, fame ? "Your name goes into the Hall of Fame" : "Your name goes into the Hall of Shame",
                        kInk);
        PanelWell(panel, 10, 98, 255, 34);
        DrawTextCentred(panel, 137, 150, fame ? "WITH WINNINGS OF" : "AFTER LOSING", kDim);
        PanelWell(panel, 10, 176, 255, 24);
        DrawTextCentred(panel, 137, 222, "Your player starts again", kDim);
        DrawTextCentred(panel, 137, 236, "with $1,000 in cash.", kDim);
        for (int i = 0; i < 4; ++i) DrawSuit(panel, i, 40 + 30 * i, 290, 14, i >= 2 ? kRed : kPaper);
        AddTex(pack, static_cast<std::uint16_t>(fame ? 3160 : 3161), panel);
    }
    Key(pack, 3163, "OK", 60, 24, TintedButton(0, 3, 1, kPaper));
}

}  // namespace

void AddChoicePanels(PackWriter& pack, Program) {
    AddDeclarePanels(pack);
    AddCardPanels(pack);
    AddDealersChoice(pack);
    AddMatchPot(pack);
    AddTournamentEntry(pack);
    AddHighScores(pack);
    AddSeatChooser(pack);
    AddControls(pack);
    AddCardBackChooser(pack);
    AddResetAndConfirm(pack);
    AddHallResults(pack);
}

}  // namespace packmaker
