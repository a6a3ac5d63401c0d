// Card faces 2800-2851 (picture 2800 + deck position: blocks of spades, clubs, diamonds and
// hearts, each ace, two ... king) and the twenty card backs.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

// Margins, corner index and pip sizes below are fixed pixel counts, so changing the card size
// moves the parts apart without scaling them.
constexpr int kCardWidth = 54;
constexpr int kCardHeight = 75;
const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

TextureImage CardBlank() {
    TextureImage card(kCardWidth, kCardHeight);
    // A soft outer edge: the corners blend into whatever the card lies on.
    FillRoundRect(card, 0, 0, kCardWidth, kCardHeight, 5, Grey(6), true);
    // Inset by one pixel with a radius one smaller, so an even grey rim stays visible round the
    // paper.
    FillRoundRect(card, 1, 1, kCardWidth - 2, kCardHeight - 2, 4, kPaper);
    return card;
}

// Position as a fraction of the pip area, 0 to 1 from left to right and from top to bottom;
// CardFace turns it into pixels.
struct Pip {
    double col, row;
};

// Serves counts 2 to 10. The ace and court cards are drawn without it, and a count outside the
// listed cases gets the ten's layout.
std::vector<Pip> PipLayout(int count) {
    const double L = 0.15, C = 0.5, R = 0.85;
    switch (count) {
    case 2: return {{C, 0}, {C, 1}};
    case 3: return {{C, 0}, {C, 0.5}, {C, 1}};
    case 4: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5: return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
    case 6: return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
    case 9: return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
    default:
        return {{L, 0}, {R, 0}, {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3}, {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, 1}, {R, 1}};
    }
}

// The rank counts from 0 for the ace, so ranks 1 to 9 show rank + 1 pips and 10 to 12 are jack,
// queen and king.
TextureImage CardFace(int suit, int rank) {
    TextureImage card = CardBlank();
    const std::uint8_t ink = SuitColour(suit);
    // Corner index: rank over a small suit, and the same turned round in the opposite corner.
    TextureImage corner(12, 18);
    DrawTextCentred(corner, 6, 0, kRanks[rank], ink);
    DrawSuit(corner, suit, 6, 13, 8, ink);
    Stamp(card, corner, 1, 3);
    // Offsets mirror the first stamp: 54 - 13 = 41 and 41 + 12 = 53 leave one pixel at the right,
    // 54 + 18 = 72 leaves three below.
    Stamp(card, RotateHalfTurn(corner), kCardWidth - 13, kCardHeight - 21);

    const int left = 14, top = 9, width = kCardWidth - 28, height = kCardHeight - 18;
    if (rank == 0) {
        DrawSuit(card, suit, kCardWidth / 2.0, kCardHeight / 2.0, 26, ink);
    } else if (rank <= 9) {
        // Pip centres run from y 13 to 62 and x 17.9 to 36.1. With a size of 9 the outer columns
        // stay just clear of the corner index, which ends at x 13.
        for (const Pip& p : PipLayout(rank + 1))
            DrawSuit(card, suit, left + p.col * width, top + 4 + p.row * (height - 8), 9, ink);
    } else {
        // Court cards: a framed panel with the letter between two bands.
        const std::uint8_t band = rank == 10 ? Cube(0, 1, 4) : rank == 11 ? Cube(4, 0, 1) : Cube(4, 3, 0);
        FillRect(card, left, top, width, height, Cube(5, 5, 3));
        FrameRect(card, left, top, width, height, 1, band);
        FillRect(card, left + 2, top + 3, width - 4, 5, band);
        FillRect(card, left + 2, top + height - 8, width - 4, 5, band);
        DrawTextCentred(card, kCardWidth / 2, top + 18, kRanks[rank], ink, 3);
        DrawSuit(card, suit, kCardWidth / 2.0, top + 14, 7, ink);
        DrawSuit(card, suit, kCardWidth / 2.0, top + height - 14, 7, ink);
    }
    return card;
}

// Group picks the colour pair and must be 0 to 3, as it indexes both tables unchecked; design
// picks the pattern, with anything above 3 giving the concentric diamonds.
TextureImage CardBack(int group, int design) {
    static const std::uint8_t kBase[4] = {Cube(0, 1, 4), Cube(4, 0, 0), Cube(0, 3, 1), Cube(3, 0, 3)};
    static const std::uint8_t kLight[4] = {Cube(2, 3, 5), Cube(5, 2, 2), Cube(2, 5, 3), Cube(5, 2, 5)};
    TextureImage card = CardBlank();
    const int x0 = 4, y0 = 4, w = kCardWidth - 8, h = kCardHeight - 8;
    FillRect(card, x0, y0, w, h, kBase[group]);
    const std::uint8_t light = kLight[group];
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const int i = x - x0, j = y - y0;
            bool on = false;
            switch (design) {
            // Light where i + j or i - j is a multiple of 6. Adding 600, itself a multiple of 6,
            // leaves the pattern in place: i = 2, j = 8 gives 594, still on a line.
            case 0: on = (i + j) % 6 == 0 || (i - j + 600) % 6 == 0; break;  // lattice
            case 1: on = (i % 6 == 2 || i % 6 == 3) && (j % 6 == 2 || j % 6 == 3); break;  // dots
            case 2: on = (i / 3) % 2 == 0; break;  // stripes
            case 3: on = ((i / 6) + (j / 6)) % 2 == 0; break;  // checks
            // Distance from the middle counted in steps along x and y makes diamond rings: 0 and 1
            // light, 2 and 3 base, and so on to 17, with plain base colour beyond.
            default: on = std::abs(i - w / 2) + std::abs(j - h / 2) < 18 && (std::abs(i - w / 2) + std::abs(j - h / 2)) % 4 < 2; break;
            }
            if (on) card.Set(x, y, light);
        }
    }
    // Drawn after the pattern, so it covers the cut-off pattern pixels along the edge.
    FrameRect(card, x0, y0, w, h, 1, kPaper);
    return card;
}

}  // namespace

// Relies on the suit order spades, clubs, diamonds, hearts, which DrawSuit and the picture numbers
// share.
std::uint8_t SuitColour(int suit) { return suit >= 2 ? kRed : kInk; }

// Shapes are built in fractions of s around the centre, reaching at most half of s each way, so
// one routine serves the corner, pips and large ace. Any suit other than 0 to 2 draws a heart.
void DrawSuit(TextureImage& image, int suit, double cx, double cy, double s, std::uint8_t colour) {
    switch (suit) {
    case 0:  // spades: a heart upside down on a stem
        FillCircle(image, cx - 0.24 * s, cy + 0.08 * s, 0.25 * s, colour);
        FillCircle(image, cx + 0.24 * s, cy + 0.08 * s, 0.25 * s, colour);
        FillTriangle(image, cx - 0.48 * s, cy + 0.02 * s, cx + 0.48 * s, cy + 0.02 * s, cx, cy - 0.5 * s, colour);
        FillTriangle(image, cx, cy + 0.05 * s, cx - 0.2 * s, cy + 0.5 * s, cx + 0.2 * s, cy + 0.5 * s, colour);
        break;
    case 1:  // clubs: three leaves on a stem
        FillCircle(image, cx, cy - 0.24 * s, 0.23 * s, colour);
        FillCircle(image, cx - 0.25 * s, cy + 0.06 * s, 0.23 * s, colour);
        FillCircle(image, cx + 0.25 * s, cy + 0.06 * s, 0.23 * s, colour);
        FillTriangle(image, cx, cy - 0.05 * s, cx - 0.2 * s, cy + 0.5 * s, cx + 0.2 * s, cy + 0.5 * s, colour);
        break;
    case 2:  // diamonds
        FillTriangle(image, cx, cy - 0.5 * s, cx - 0.36 * s, cy, cx + 0.36 * s, cy, colour);
        FillTriangle(image, cx, cy + 0.5 * s, cx - 0.36 * s, cy, cx + 0.36 * s, cy, colour);
        break;
    default:  // hearts
        FillCircle(image, cx - 0.24 * s, cy - 0.15 * s, 0.26 * s, colour);
        FillCircle(image, cx + 0.24 * s, cy - 0.15 * s, 0.26 * s, colour);
        FillTriangle(image, cx - 0.49 * s, cy - 0.08 * s, cx + 0.49 * s, cy - 0.08 * s, cx, cy + 0.5 * s, colour);
        break;
    }
}

// The queen of diamonds, suit 2 and rank 11, becomes 2800 + 26 + 11 = 2837.
void AddCardFaces(PackWriter& pack, Program) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            pack.Add("TEX ", static_cast<std::uint16_t>(2800 + 13 * suit + rank), EncodeTex(GamePalette(), CardFace(suit, rank)));
}

TextureImage CardBackPicture(int group, int design) { return CardBack(group, design); }

// Each group starts a new ten and fills its first five numbers: 2910-2914, then 2920-2924, up to
// 2944.
void AddCardBacks(PackWriter& pack, Program) {
    for (int group = 0; group < 4; ++group)
        for (int design = 0; design < 5; ++design)
            pack.Add("TEX ", static_cast<std::uint16_t>(2910 + 10 * group + design), EncodeTex(GamePalette(), CardBack(group, design)));
}

}  // namespace packmaker
