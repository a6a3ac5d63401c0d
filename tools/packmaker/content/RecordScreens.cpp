// The pictures and sounds of the player screens, the statistics screen and the ATM. Sizes follow
// from where the screens' code places things; places that come from a picture's own placement
// record ("CW  ") are chosen here and listed with the picture.
//   Roster screen (popup at 236,100):
//     8325  166 x 207: the bar "CHOOSE PLAYER", two portraits (12,30 and 88,30), the sex
//           captions beside the toggles (y 105), a well for the name (10,128, 146 x 18), the
//           OK and Cancel keys along the bottom.
//     3327  a portrait frame, 56 x 70, clear inside (cel 1 pressed); the faces are printed on
//           the backdrops beneath it.
//     8313  the round toggle, 16 x 16: cel 0 off, 1 pressed, 2 on, 3 on and pressed; also the
//           statistics screen's page tabs, whose captions the backdrop prints beside them.
//     8326  "Delete", 8327 "New": 44 x 18, placed at 10,150 and 56,150.
//     8315 / 8316  next and previous arrows, 18 x 18 (cel 2 disabled).
//     8328  the new-player dialog, 166 x 100: "NEW PLAYER", a well for the typed name
//           (14,38, 138 x 18), OK and Cancel.
//   Statistics screen (popup at 70,80):
//     8360  500 x 300: the bar for the title (10,5), the page captions beside the tabs (y 62),
//           "PLAYER" over the names and "RESULT" over column 1 (148-223), stripes under the seven
//           rows from y 134, the scroll track (469, 148-240), OK at the bottom.
//     8361-8364  column titles at y 106: 8362 (241) "CASH BANK LOANS" for the standings,
//           8363 (163) "WINNINGS" for the casino and home pages (it covers the columns right of
//           the first), 8364 (241) "PRIZES PLAYED WON %" for tournaments; 8361 is never shown.
//     8317 / 8318  scroll arrows, 8319 the thumb, 16 pixels wide.
//   ATM (room 9022): 2701 the machine, 640 x 480: a pale screen (100-320 x 60-250) on which the
//     messages (200 x 56 at 110,70) and the amount labels (119-299 at y 132, 140 and 180) lie, the
//     transaction keys to its right, the keypad below it (digits 40 x 32, 45 apart from 110,270;
//     Clear at 250,344 and Enter, 2722, at 250,381), so no key covers an amount. 2725 the loan
//     list (company keys 300 x 50 at 170,150 / 220 / 290, Leave at 270,400), 2727, 2728, 2726 the
//     offers of companies 0, 1, 2 (Yes at 200,380, No at 340,380, the already-lent notice at
//     170,300). Messages: 2703 entry/leaving/idle, 2704 withdraw/deposit/balance, 2734 not
//     enough cash, 2735 not enough in the bank, 2738 deposit/withdrawal done, 2739 loan
//     granted/repaid, 2736 already lent.
//   Sounds: 920 Clear, 921 already lent, 922 Enter, 923 Leave, 924 a key, 925 a transaction key;
//     9911-9913 the three companies' pitches, 9917 company 1's pitch to a woman.
#include <cmath>

#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/lib/SoundFormats.h"
#include "tools/packmaker/sound/Synth.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr std::uint8_t kBody = Cube(0, 1, 2);
constexpr std::uint8_t kBar = Cube(0, 0, 1);
constexpr std::uint8_t kTitle = Cube(5, 5, 2);
constexpr std::uint8_t kScreen = Cube(3, 4, 3);
constexpr std::uint8_t kMetal = Grey(12);

void Place(PackWriter& pack, std::uint16_t id, int x, int y, int w, int h) {
    Bytes cw;
    for (int v : {x, y, w, h, static_cast<int>(id)}) {
        cw.push_back(static_cast<std::uint8_t>(v & 0xFF));
        cw.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    pack.Add("CW  ", id, cw);
}

void AddCels(PackWriter& pack, std::uint16_t id, const std::vector<TextureImage>& cels) { pack.Add("TEX ", id, Cels(cels)); }

void Bold(TextureImage& image, int cx, int y, const std::string& text, std::uint8_t ink, int pixels = 11) {
    DrawBoldTextCentred(image, cx, y, text, ink, pixels);
}

TextureImage Frame(int w, int h, const std::string& title) {
    TextureImage panel(w, h);
    FillRect(panel, 0, 0, w, h, kInk);
    FillRect(panel, 1, 1, w - 2, h - 2, Grey(10));
    FillRect(panel, 2, 2, w - 4, h - 4, kBody);
    FillRect(panel, 2, 2, w - 4, 17, kBar);
    if (!title.empty()) Bold(panel, w / 2, 4, title, kTitle);
    return panel;
}

void Well(TextureImage& image, int x, int y, int w, int h) {
    FillRect(image, x, y, w, h, Grey(6));
    FillRect(image, x + 1, y + 1, w - 2, h - 2, Cube(5, 5, 4));
}

// Four looks, cels 0-3 (normal, pressed, disabled, hover).
Bytes Key(const std::string& caption, int w, int h, const ButtonColours& colours, int pixels = 11) {
    return LookButton(caption, w, h, 4, colours, pixels);
}

// A key whose normal and pressed looks are cels 2 and 3 (the ATM's Yes, No and Repay Loan).
void AddSecondLookKey(PackWriter& pack, std::uint16_t id, const std::string& first, const std::string& second, int w, int h,
                      const ButtonColours& colours) {
    AddCels(pack, id,
            {ButtonLook(first, w, h, 0, colours), ButtonLook(first, w, h, 1, colours), ButtonLook(second, w, h, 0, colours),
             ButtonLook(second, w, h, 1, colours)});
}

// ---------------------------------------------------------------- roster screen

// The face printed on a backdrop under a portrait frame.
TextureImage Portrait() {
    TextureImage p(56, 70);
    FillRoundRect(p, 0, 0, 56, 70, 4, Cube(2, 3, 4));
    FillEllipse(p, 28, 66, 22, 16, Cube(1, 1, 3));      // shoulders
    FillRect(p, 24, 44, 8, 8, Cube(5, 4, 3));           // neck
    FillEllipse(p, 28, 30, 13, 16, Cube(5, 4, 3));      // face
    FillEllipse(p, 28, 17, 14, 7, Cube(2, 1, 0));       // hair
    FillCircle(p, 23, 29, 1.6, kInk);                    // eyes
    FillCircle(p, 33, 29, 1.6, kInk);
    FillRect(p, 27, 31, 2, 5, Cube(4, 3, 2));            // nose
    DrawLine(p, 23, 39, 33, 39, Cube(4, 1, 1));          // mouth
    return p;
}

// The portrait key is a frame, clear inside, so that the face printed beneath it shows (the
// seat chooser prints a different face under each).
TextureImage PortraitFrame(bool pressed) {
    TextureImage p(56, 70);
    FrameRect(p, 0, 0, 56, 70, pressed ? 3 : 1, pressed ? Cube(5, 5, 0) : kInk);
    return p;
}

TextureImage Toggle(bool on, bool pressed) {
    TextureImage t(16, 16);
    FillCircle(t, 7.5, 7.5, 7.5, kInk);
    FillCircle(t, 7.5, 7.5, 6.5, pressed ? Grey(12) : kPaper);
    if (on) FillCircle(t, 7.5, 7.5, 4, Cube(0, 3, 1));
    return t;
}

TextureImage Arrow(int direction, int look, int w, int h) {
    TextureImage a(w, h);
    FillRoundRect(a, 0, 0, w, h, 3, look == 1 ? Cube(1, 2, 4) : look == 2 ? Grey(12) : Cube(2, 3, 5));
    FrameRect(a, 0, 0, w, h, 1, kInk);
    const std::uint8_t ink = look == 2 ? Grey(8) : kInk;
    const double cx = w / 2.0, cy = h / 2.0, s = std::min(w, h) * 0.3;
    switch (direction) {
    case 0: FillTriangle(a, cx - s, cy - s, cx - s, cy + s, cx + s, cy, ink); break;  // right
    case 1: FillTriangle(a, cx + s, cy - s, cx + s, cy + s, cx - s, cy, ink); break;  // left
    case 2: FillTriangle(a, cx - s, cy + s, cx + s, cy + s, cx, cy - s, ink); break;  // up
    default: FillTriangle(a, cx - s, cy - s, cx + s, cy - s, cx, cy + s, ink); break; // down
    }
    return a;
}

std::vector<TextureImage> ArrowLooks(int direction, int w, int h) {
    return {Arrow(direction, 0, w, h), Arrow(direction, 1, w, h), Arrow(direction, 2, w, h), Arrow(direction, 0, w, h)};
}

void AddRosterPictures(PackWriter& pack) {
    TextureImage roster = Frame(166, 207, "CHOOSE PLAYER");
    DrawText(roster, 31, 109, "Female", kPaper);
    DrawText(roster, 107, 109, "Male", kPaper);
    Well(roster, 8, 126, 150, 22);
    Stamp(roster, Portrait(), 12, 30);
    Stamp(roster, Portrait(), 88, 30);
    AddBackdrop(pack, 8325, roster);
    AddCels(pack, 3327, {PortraitFrame(false), PortraitFrame(true)});
    AddCels(pack, 8313, {Toggle(false, false), Toggle(false, true), Toggle(true, false), Toggle(true, true)});
    pack.Add("TEX ", 8326, Key("Delete", 44, 18, TintedButton(4, 1, 1, kPaper)));
    pack.Add("TEX ", 8327, Key("New", 44, 18, TintedButton(0, 3, 1, kPaper)));
    Place(pack, 8326, 10, 150, 44, 18);
    Place(pack, 8327, 56, 150, 44, 18);
    AddCels(pack, 8315, ArrowLooks(0, 18, 18));
    AddCels(pack, 8316, ArrowLooks(1, 18, 18));
    TextureImage dialog = Frame(166, 100, "NEW PLAYER");
    DrawText(dialog, 14, 25, "Type the new player's name:", kPaper);
    Well(dialog, 12, 36, 142, 22);
    AddBackdrop(pack, 8328, dialog);
}

// ---------------------------------------------------------------- statistics screen

TextureImage Header(int w, const std::vector<std::pair<int, std::string>>& titles) {
    TextureImage h(w, 16);
    FillRect(h, 0, 0, w, 16, kBar);
    for (const auto& [rightEdge, text] : titles) DrawText(h, rightEdge - TextWidth(text), 4, text, kTitle);
    return h;
}

void AddStatisticsPictures(PackWriter& pack) {
    TextureImage s = Frame(500, 300, "");
    FillRect(s, 2, 2, 496, 22, kBar);
    const char* pages[4] = {"Overall", "Casino", "Home Games", "Tournaments"};
    for (int k = 0; k < 4; ++k) DrawText(s, 32 + 114 * k + 20, 66, pages[k], kPaper);
    FillRect(s, 8, 104, 458, 154, Cube(0, 0, 1));
    FillRect(s, 8, 106, 458, 16, kBar);
    DrawText(s, 14, 110, "PLAYER", kTitle);
    DrawText(s, 223 - TextWidth("RESULT"), 110, "RESULT", kTitle);
    for (int r = 0; r < 7; ++r)
        if (r % 2 == 1) FillRect(s, 8, 134 + 17 * r, 458, 17, Cube(0, 1, 1));
    FillRect(s, 469, 148, 16, 92, Grey(6));
    AddBackdrop(pack, 8360, s);
    AddTex(pack, 8361, Header(224, {{64, "RESULT"}}));
    AddTex(pack, 8362, Header(224, {{64, "CASH"}, {144, "BANK"}, {223, "LOANS"}}));
    AddTex(pack, 8363, Header(302, {{60, "WINNINGS"}}));
    AddTex(pack, 8364, Header(224, {{64, "PRIZES"}, {144, "PLAYED"}, {223, "WON %"}}));
    AddCels(pack, 8317, ArrowLooks(2, 16, 16));
    AddCels(pack, 8318, ArrowLooks(3, 16, 16));
    TextureImage thumb(16, 12);
    FillRoundRect(thumb, 0, 0, 16, 12, 3, Cube(2, 3, 5));
    FrameRect(thumb, 0, 0, 16, 12, 1, kInk);
    TextureImage pressedThumb = thumb;
    FillRect(pressedThumb, 3, 5, 10, 2, kInk);
    AddCels(pack, 8319, {thumb, pressedThumb, thumb, thumb});
}

// ---------------------------------------------------------------- ATM

TextureImage Machine() {
    TextureImage m(640, 480);
    FillRect(m, 0, 0, 640, 480, Cube(1, 1, 1));
    for (int y = 0; y < 480; y += 40) FillRect(m, 0, y, 640, 1, Cube(1, 1, 2));
    FillRoundRect(m, 80, 24, 480, 440, 12, kMetal);
    FrameRect(m, 80, 24, 480, 440, 2, Grey(4));
    FillRect(m, 80, 24, 480, 30, Cube(0, 1, 3));
    DrawBoldTextCentred(m, 320, 30, "KELVO SAVINGS BANK", kTitle, 16);
    FillRect(m, 96, 56, 228, 198, Grey(3));
    FillRect(m, 100, 60, 220, 190, kScreen);
    FillRect(m, 104, 430, 200, 8, kInk);  // the card slot
    DrawText(m, 112, 442, "INSERT CARD", Grey(4));
    return m;
}

TextureImage ScreenMessage(const std::string& first, const std::string& second) {
    TextureImage msg(200, 56);
    FillRect(msg, 0, 0, 200, 56, kScreen);
    Bold(msg, 100, 6, first, kInk, 13);
    if (!second.empty()) DrawTextCentred(msg, 100, 32, second, kInk);
    return msg;
}

TextureImage FullRoom(const std::string& title, const std::vector<std::string>& lines) {
    TextureImage r(640, 480);
    FillRect(r, 0, 0, 640, 480, Cube(0, 1, 2));
    FrameRect(r, 20, 20, 600, 440, 3, Cube(4, 4, 1));
    DrawBoldTextCentred(r, 320, 40, title, kTitle, 20);
    int y = 90;
    for (const std::string& line : lines) {
        DrawTextCentred(r, 320, y, line, kPaper);
        y += 16;
    }
    return r;
}

void AddAtmPictures(PackWriter& pack) {
    AddBackdrop(pack, 2701, Machine());
    AddBackdrop(pack, 2725, FullRoom("LOAN COMPANIES", {"Three lenders will front you $10,000: $9,000 into the bank and $1,000", "in your pocket. One loan from each, three at most; each counts $10,000", "against your net result until you repay it. Choose a lender, or Leave."}));
    AddBackdrop(pack, 2727, FullRoom("MAMA MAVEL'S MONEY MARKET", {"\"Sweetie, you look like you need a little help.", "Mama will put $9,000 in your bank and $1,000 in your hand.", "You pay back $10,000 when you're on your feet again.\"", "", "Take the loan?"}));
    AddBackdrop(pack, 2728, FullRoom("PIGGY BANK LOANS", {"\"Oink! Short of cash? Our piggy is full.", "$9,000 to your bank, $1,000 to your pocket,", "$10,000 back whenever you can.\"", "", "Take the loan?"}));
    AddBackdrop(pack, 2726, FullRoom("PICKET FENCE PAYOUTS", {"\"A friendly neighbour lends a hand.", "$9,000 to your bank and $1,000 to spend;", "repay $10,000 once the cards are kind again.\"", "", "Take the loan?"}));

    AddCels(pack, 2703, {ScreenMessage("WELCOME", "Choose a transaction"), ScreenMessage("THANK YOU", "Good luck at the table"),
                         ScreenMessage("READY", "Choose a transaction")});
    AddCels(pack, 2704, {ScreenMessage("WITHDRAW", "Key in the amount, then Enter"), ScreenMessage("DEPOSIT", "Key in the amount, then Enter"),
                         ScreenMessage("BALANCE", "In your bank account:")});
    AddTex(pack, 2734, ScreenMessage("NOT ENOUGH CASH", "You hold only:"));
    AddTex(pack, 2735, ScreenMessage("INSUFFICIENT FUNDS", "Your bank balance is:"));
    AddCels(pack, 2738, {ScreenMessage("DEPOSITED", "Deposit above, balance below"), ScreenMessage("WITHDRAWN", "Cash above, balance below")});
    AddCels(pack, 2739, {ScreenMessage("LOAN GRANTED", "$9,000 banked, $1,000 to you"), ScreenMessage("LOAN REPAID", "$10,000 from your bank")});
    for (std::uint16_t id : {2703, 2704, 2734, 2735, 2738, 2739}) Place(pack, id, 110, 70, 200, 56);

    const ButtonColours side = TintedButton(1, 2, 4, kPaper);
    const struct {
        std::uint16_t id;
        const char* caption;
        int x, y;
    } sideKeys[] = {{2706, "Withdraw", 335, 66}, {2707, "Deposit", 335, 106}, {2708, "Balance", 335, 146}, {2705, "Leave", 335, 400}};
    for (const auto& k : sideKeys) {
        pack.Add("TEX ", k.id, Key(k.caption, 120, 32, side, 13));
        Place(pack, k.id, k.x, k.y, 120, 32);
    }
    AddSecondLookKey(pack, 2709, "Loans", "Repay Loan", 120, 32, side);
    Place(pack, 2709, 335, 186, 120, 32);
    const ButtonColours keypad = TintedButton(3, 3, 3, kInk);
    const char* digits = "1234567890.";
    for (int i = 0; i < 11; ++i) {
        const auto id = static_cast<std::uint16_t>(2710 + i);
        const int col = i < 9 ? i % 3 : (i == 9 ? 1 : 0), row = i < 9 ? i / 3 : 3;
        pack.Add("TEX ", id, Key(std::string(1, digits[i]), 40, 32, keypad, 14));
        Place(pack, id, 110 + 45 * col, 270 + 37 * row, 40, 32);
    }
    pack.Add("TEX ", 2721, Key("CLEAR", 64, 32, TintedButton(4, 4, 0, kInk)));
    Place(pack, 2721, 250, 344, 64, 32);
    Place(pack, 2722, 250, 381, 64, 28);

    const struct {
        std::uint16_t id;
        const char* name;
        int y;
    } companies[] = {{2731, "1  Mama Mavel's Money Market", 150}, {2733, "2  Picket Fence Payouts", 220}, {2732, "3  Piggy Bank Loans", 290}};
    for (const auto& c : companies) {
        pack.Add("TEX ", c.id, Key(c.name, 300, 50, TintedButton(1, 3, 1, kPaper), 14));
        Place(pack, c.id, 170, c.y, 300, 50);
    }
    pack.Add("TEX ", 2737, Key("Leave", 100, 32, side, 13));
    Place(pack, 2737, 270, 400, 100, 32);
    AddSecondLookKey(pack, 2729, "Yes", "Yes", 100, 32, TintedButton(0, 3, 1, kPaper));
    AddSecondLookKey(pack, 2730, "No", "No", 100, 32, TintedButton(4, 1, 1, kPaper));
    Place(pack, 2729, 200, 380, 100, 32);
    Place(pack, 2730, 340, 380, 100, 32);
    TextureImage already(300, 60);
    FillRoundRect(already, 0, 0, 300, 60, 6, Cube(4, 1, 1));
    Bold(already, 150, 10, "YOU ALREADY HAVE A LOAN", kPaper, 14);
    DrawTextCentred(already, 150, 36, "Repay it before you borrow here again.", kPaper);
    AddTex(pack, 2736, already);
    Place(pack, 2736, 170, 300, 300, 60);
}

// ---------------------------------------------------------------- sounds

Pcm Beep(double hz, double seconds, double volume = 0.35) {
    return synth::Tone(hz, hz, seconds, synth::Wave::Square, volume, 0.003, 0.01);
}

Pcm Pitch(double pitchHz, const std::vector<double>& vowels) {
    Pcm out;
    for (std::size_t i = 0; i < vowels.size(); ++i) {
        const double rise = 1.0 + 0.08 * std::sin(static_cast<double>(i) * 1.7);
        Pcm syllable = synth::Syllable(pitchHz * rise, vowels[i], 0.16, 0.55);
        synth::MixInto(out, syllable, out.size());
        if (i % 4 == 3) synth::MixInto(out, synth::Silence(0.12), out.size());
    }
    return out;
}

void AddAtmSounds(PackWriter& pack) {
    using synth::kRate;
    Pcm enter = Beep(1320, 0.07);
    synth::MixInto(enter, Beep(1760, 0.09), static_cast<std::size_t>(0.1 * kRate));
    Pcm choose = Beep(990, 0.06);
    synth::MixInto(choose, Beep(990, 0.06), static_cast<std::size_t>(0.09 * kRate));
    Pcm leave = synth::Tone(300, 180, 0.5, synth::Wave::Saw, 0.25, 0.02, 0.1);
    synth::MixInto(leave, synth::Noise(0.4, 0.12, 0.02, 0.1, 9), 0);
    pack.Add("WAVE", 920, EncodeWave(Beep(660, 0.12), kRate));
    pack.Add("WAVE", 921, EncodeWave(synth::Tone(160, 150, 0.45, synth::Wave::Square, 0.3, 0.01, 0.05), kRate));
    pack.Add("WAVE", 922, EncodeWave(enter, kRate));
    pack.Add("WAVE", 923, EncodeWave(leave, kRate));
    pack.Add("WAVE", 924, EncodeWave(Beep(1175, 0.05), kRate));
    pack.Add("WAVE", 925, EncodeWave(choose, kRate));
    pack.Add("WAVE", 9911, EncodeWave(Pitch(230, {0.2, 0.8, 0.5, 0.9, 0.3, 0.7, 0.6, 0.2, 0.9, 0.4}), kRate));
    pack.Add("WAVE", 9912, EncodeWave(Pitch(115, {0.6, 0.1, 0.7, 0.3, 0.8, 0.2, 0.5, 0.9}), kRate));
    pack.Add("WAVE", 9913, EncodeWave(Pitch(160, {0.4, 0.9, 0.2, 0.6, 0.8, 0.3, 0.7, 0.5, 0.1}), kRate));
    pack.Add("WAVE", 9917, EncodeWave(Pitch(115, {0.8, 0.3, 0.6, 0.9, 0.2, 0.7, 0.4, 0.6, 0.1, 0.5}), kRate));
}

}  // namespace

void AddRecordScreens(PackWriter& pack, Program) {
    AddRosterPictures(pack);
    AddStatisticsPictures(pack);
    AddAtmPictures(pack);
    AddAtmSounds(pack);
}

}  // namespace packmaker
