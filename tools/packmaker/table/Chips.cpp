// Money on the table, in two looks: casino chips (standard look) and the kitchen table's coins
// and bills (alternate look, colour scheme 2).
//   Pot pictures, scattered over the pot's area (standard x 275-358, y 193-276: 84 pixels, so
//   a chip is 18 x 18 and fifty of them make a heap; alternate x 208-499, y 140-313, spread 30
//   pixels apart, so an item stays within about 40 pixels):
//     3415 3425 3435 3445 3455 3465 3485 3495  chips of 1, 5, 25, 100, 500, 1,000, 5,000 and
//                                              25,000: white, red, green, black, purple,
//                                              orange, pink, blue
//     3511-3513  a coin (below 5)               3521-3526  two or three coins (below 25)
//     3531-3536  a folded $1 bill (below 100)    3541-3546  a $5 bill (below 500)
//     3551-3557  a $20 bill (below 1,000)        3561-3576  $50 and $100 bills (below 5,000)
//     3591-3596  a banded bundle of $100 bills (25,000 and more)
//     3581-3587  heaps of bills and coins (5,000-24,999), each drawn for its fixed spot
//   Variants of one band differ in the angle they lie at, so the pot looks thrown in.
//   Bet panel chip buttons, 38 x 38 (they stand 40 pixels apart in rows 54 apart), cels 0
//   normal, 1 pressed, 2 disabled, the value printed on them:
//     3410 3420 3430 3440 3450 3460 3480 3490  chips of 1 ... 25,000 (standard look)
//     3510 3520 3530 3540 3550 3560 3580 3590  coins, bills and bundles (alternate look)
#include <cmath>

#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPotChip = 18;
constexpr int kChipButton = 38;

struct ChipColours {
    std::uint8_t face, insert, ink;
};

// 1, 5, 25, 100, 500, 1,000, 5,000, 25,000.
const ChipColours kChips[8] = {
    {Grey(17), Cube(0, 1, 4), kInk},    {Cube(4, 0, 0), kPaper, kPaper},       {Cube(0, 3, 0), kPaper, kPaper},
    {Grey(2), Cube(5, 5, 5), kPaper},   {Cube(3, 0, 3), Cube(5, 5, 3), kPaper}, {Cube(5, 2, 0), Cube(0, 0, 1), kInk},
    {Cube(5, 2, 3), kPaper, kInk},      {Cube(0, 2, 4), Cube(5, 5, 0), kPaper},
};
const char* const kValueText[8] = {"1", "5", "25", "100", "500", "1K", "5K", "25K"};

// A chip seen from above: a rim with six inserts, a ring and a plain centre.
TextureImage Chip(int size, const ChipColours& c, const char* value) {
    TextureImage chip(size, size);
    const double r = size / 2.0 - 0.5, m = size / 2.0;
    FillCircle(chip, m, m, r + 0.5, kInk);
    FillCircle(chip, m, m, r - 0.5, c.face);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + kPi / 6;
        FillCircle(chip, m + std::cos(a) * r * 0.8, m + std::sin(a) * r * 0.8, r * 0.16, c.insert);
    }
    FillCircle(chip, m, m, r * 0.6, c.insert);
    FillCircle(chip, m, m, r * 0.52, c.face);
    if (value) DrawBoldTextCentred(chip, size / 2, size / 2 - 7, value, c.ink, 11);
    return chip;
}

// A coin: copper, nickel or gold.
TextureImage Coin(int size, int metal) {
    static const std::uint8_t kRim[3] = {Cube(3, 1, 0), Grey(10), Cube(4, 3, 0)};
    static const std::uint8_t kFace[3] = {Cube(4, 2, 1), Grey(15), Cube(5, 4, 1)};
    TextureImage coin(size, size);
    const double m = size / 2.0;
    FillCircle(coin, m, m, m, kRim[metal]);
    FillCircle(coin, m, m, m - 1.2, kFace[metal]);
    FillCircle(coin, m - size * 0.12, m - size * 0.1, size * 0.18, kRim[metal]);
    return coin;
}

// A bill: a green note with a darker frame, a portrait oval and its value in the corners.
TextureImage Bill(int w, int h, const std::string& value) {
    TextureImage bill(w, h);
    FillRect(bill, 0, 0, w, h, Cube(1, 3, 1));
    FillRect(bill, 1, 1, w - 2, h - 2, Cube(3, 4, 3));
    FrameRect(bill, 2, 2, w - 4, h - 4, 1, Cube(2, 3, 2));
    FillEllipse(bill, w / 2.0, h / 2.0, h * 0.32, h * 0.36, Cube(2, 3, 2));
    if (w >= 30) {
        DrawText(bill, 3, 3, value, Cube(0, 2, 0));
        DrawText(bill, w - 3 - TextWidth(value), h - 10, value, Cube(0, 2, 0));
    }
    return bill;
}

TextureImage Bundle() {
    TextureImage bundle(36, 18);
    for (int i = 2; i >= 0; --i) Stamp(bundle, Bill(34, 16, "100"), i, 2 - i);
    FillRect(bundle, 14, 0, 7, 18, Cube(5, 5, 4));
    FillRect(bundle, 14, 0, 1, 18, Grey(12));
    return bundle;
}

// Several pictures laid on one another, each turned and shifted.
struct Piece {
    TextureImage image;
    double angle;
    int x, y;
};
TextureImage Heap(int w, int h, const std::vector<Piece>& pieces) {
    TextureImage heap(w, h);
    for (const Piece& p : pieces) Stamp(heap, Rotate(p.image, p.angle), p.x, p.y);
    return heap;
}

double Degrees(double d) { return d * kPi / 180; }

void AddTurned(PackWriter& pack, int first, int count, const TextureImage& item, int seed) {
    for (int i = 0; i < count; ++i) {
        const double angle = Degrees(((i * 67 + seed * 29) % 180) - 90);
        AddTex(pack, static_cast<std::uint16_t>(first + i), Rotate(item, angle));
    }
}

// The cels of a chip button: normal, pressed (a pixel lower and right, the table showing
// darker round it), disabled (greyed).
Bytes ChipButton(const TextureImage& face) {
    std::vector<TextureImage> cels;
    for (int look = 0; look < 3; ++look) {
        TextureImage cel(kChipButton, kChipButton);
        const int shift = look == 1 ? 1 : 0;
        Stamp(cel, face, (kChipButton - face.Width()) / 2 + shift, (kChipButton - face.Height()) / 2 + shift);
        if (look == 2)
            for (int y = 0; y < kChipButton; ++y)
                for (int x = 0; x < kChipButton; ++x)
                    if (cel.AlphaAt(x, y)) cel.index.At(x, y) = Grey(9 + (cel.index.At(x, y) % 5));
        cels.push_back(cel);
    }
    return Cels(cels);
}

// A kitchen button: the item over its value on a small wooden board.
TextureImage KitchenButtonFace(const TextureImage& item, const char* value) {
    TextureImage face(kChipButton - 2, kChipButton - 2);
    FillRoundRect(face, 0, 0, face.Width(), face.Height(), 5, Cube(2, 1, 0));
    FillRoundRect(face, 1, 1, face.Width() - 2, face.Height() - 2, 4, Cube(4, 3, 1));
    Stamp(face, item, (face.Width() - item.Width()) / 2, 3);
    DrawTextCentred(face, face.Width() / 2, face.Height() - 10, value, Cube(1, 0, 0));
    return face;
}

}  // namespace

void AddPotChips(PackWriter& pack, Program) {
    static const int kPotIds[8] = {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495};
    static const int kButtonIds[8] = {3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490};
    for (int i = 0; i < 8; ++i) {
        AddTex(pack, static_cast<std::uint16_t>(kPotIds[i]), Chip(kPotChip, kChips[i], nullptr));
        pack.Add("TEX ", static_cast<std::uint16_t>(kButtonIds[i]), ChipButton(Chip(kChipButton - 2, kChips[i], kValueText[i])));
    }

    AddTurned(pack, 3511, 3, Coin(13, 0), 0);
    AddTex(pack, 3512, Coin(12, 1));
    AddTex(pack, 3513, Coin(15, 1));
    for (int i = 0; i < 6; ++i) {
        std::vector<Piece> coins = {{Coin(13, i % 2), 0, 0, 4}, {Coin(15, 1), 0, 8, 0}};
        if (i >= 3) coins.push_back({Coin(12, 0), 0, 5 + i, 8});
        AddTex(pack, static_cast<std::uint16_t>(3521 + i), Heap(26, 22, coins));
    }
    AddTurned(pack, 3531, 6, Bill(24, 14, "1"), 1);
    AddTurned(pack, 3541, 6, Bill(32, 15, "5"), 2);
    AddTurned(pack, 3551, 7, Bill(34, 16, "20"), 3);
    AddTurned(pack, 3561, 8, Bill(34, 16, "50"), 4);
    AddTurned(pack, 3569, 8, Bill(34, 16, "100"), 5);
    AddTurned(pack, 3591, 6, Bundle(), 6);
    for (int i = 0; i < 7; ++i) {
        std::vector<Piece> heap;
        for (int b = 0; b < 4 + i % 3; ++b)
            heap.push_back({Bill(34, 16, b % 2 ? "100" : "50"), Degrees(((b * 53 + i * 31) % 160) - 80), (b * 7 + i * 3) % 14,
                            (b * 5 + i) % 12});
        heap.push_back({Coin(13, 2), 0, 20 + i % 3, 22});
        heap.push_back({Coin(12, 1), 0, 6, 24 - i % 4});
        AddTex(pack, static_cast<std::uint16_t>(3581 + i), Heap(52, 40, heap));
    }

    const TextureImage kitchenItems[8] = {Coin(16, 0), Coin(16, 1), Coin(18, 2), Bill(26, 14, "100"),
                                          Bill(26, 14, "500"), Bill(26, 14, "1K"), Bundle(), Bundle()};
    static const int kKitchenButtonIds[8] = {3510, 3520, 3530, 3540, 3550, 3560, 3580, 3590};
    for (int i = 0; i < 8; ++i) {
        // The bundles are shrunk to fit by taking every other column of the top bill's width.
        TextureImage item = kitchenItems[i];
        if (item.Width() > 30) {
            TextureImage narrow(30, item.Height());
            for (int y = 0; y < item.Height(); ++y)
                for (int x = 0; x < 30; ++x) narrow.Set(x, y, item.index.At(x * item.Width() / 30, y), item.AlphaAt(x * item.Width() / 30, y));
            item = narrow;
        }
        pack.Add("TEX ", static_cast<std::uint16_t>(kKitchenButtonIds[i]), ChipButton(KitchenButtonFace(item, kValueText[i])));
    }
}

}  // namespace packmaker
