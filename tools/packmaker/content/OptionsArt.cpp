// The client's options dialog: its backdrop 25002 and the 22 card back previews 27001-27022.
// The backdrop is laid out for the dialog's places: the tab (25017, 24 high) at 4, 11 over a
// raised page that holds the group boxes (28..475 across, 49..300 down), and the OK and Cancel
// plates (72 and 112 wide) at 328, 314 and 406, 314 below the page. Its body is palette grey 238,
// the group boxes' back colour, so the boxes sit flush.
#include "tools/packmaker/content/Content.h"

#include <cmath>
#include <cstdlib>

#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

// Draws the options dialog's backdrop and a small picture of each card back offered in it.
// AddOptionsDialogPictures adds the backdrop, then goes through the design table and has
// CardBackPreview paint each row. A preview takes its surface from PatternAt, which decides pixel
// by pixel, and its figures from DrawMotif, which paints whole shapes on top. The irregular motifs
// take their positions from Hash instead of a random source, so the output is repeatable.
constexpr int kDialogWidth = 530;
constexpr int kDialogHeight = 350;
constexpr int kTabHeight = 24;
// The tab covers rows 11 to 34, and the page starts at 34, so its top line shares the tab's last
// row.
constexpr int kPageTop = 11 + kTabHeight - 1;
constexpr std::uint8_t kDialogGrey = Grey(12);  // palette 238

constexpr int kCardWidth = 54;
constexpr int kCardHeight = 75;

// Paints from the outside in: the full ink area, then the grey body one pixel smaller, then the
// bevel lines. Later fills cover earlier ones, so the order matters.
TextureImage DialogBackdrop() {
    TextureImage box(kDialogWidth, kDialogHeight);
    FillRect(box, 0, 0, kDialogWidth, kDialogHeight, kInk);
    FillRect(box, 1, 1, kDialogWidth - 2, kDialogHeight - 2, kDialogGrey);
    FillRect(box, 1, 1, kDialogWidth - 2, 1, kPaper);
    FillRect(box, 1, 1, 1, kDialogHeight - 2, kPaper);
    FillRect(box, 1, kDialogHeight - 2, kDialogWidth - 2, 1, Grey(6));
    FillRect(box, kDialogWidth - 2, 1, 1, kDialogHeight - 2, Grey(6));
    // The page under the tab row: a raised panel whose top edge the selected tab joins.
    const int pageLeft = 4, pageWidth = kDialogWidth - 8, pageHeight = 306 - kPageTop;
    // Only the four edges are drawn, and the page keeps the body's grey. It spans columns 4 to 525
    // and rows 34 to 305, which ends above the buttons at 314.
    FillRect(box, pageLeft, kPageTop, pageWidth, 1, kPaper);
    FillRect(box, pageLeft, kPageTop, 1, pageHeight, kPaper);
    FillRect(box, pageLeft, kPageTop + pageHeight - 1, pageWidth, 1, Grey(6));
    FillRect(box, pageLeft + pageWidth - 1, kPageTop, 1, pageHeight, Grey(6));
    return box;
}

// Each motif is drawn either by PatternAt or by DrawMotif. A new one needs a case in one of them;
// otherwise the defaults leave the plain base colour.
enum class Motif {
    Lattice, Dots, Stripes, Checks, Rings, Waves, Scales, Squares, Goo, Smoke, Glass, Cubist, Plane, Car, Train, Flower,
    Mouse, Cow, Stars, Meander,
};

// The base fills the picture and light draws the motif. Despite its name, light may be the darker
// of the two, as in the cow design with ink on white.
struct BackDesign {
    int picture;
    std::uint8_t base, light;
    Motif motif;
};

// One row per preview picture; colours and motifs follow the titles in the dialog's list.
const BackDesign kDesigns[] = {
    {27001, Cube(0, 1, 4), Cube(2, 3, 5), Motif::Lattice},   // Kelvo Blue
    {27002, Cube(4, 0, 0), Cube(5, 2, 2), Motif::Lattice},   // Kelvo Red
    {27003, Cube(0, 3, 1), Cube(2, 5, 3), Motif::Rings},     // Marbek Green
    {27004, Cube(4, 0, 1), Cube(5, 3, 3), Motif::Rings},     // Marbek Red
    {27005, Cube(4, 4, 2), Cube(2, 2, 2), Motif::Mouse},     // Nice Mice
    {27006, Cube(3, 2, 0), Cube(5, 4, 1), Motif::Checks},    // Golden Checks
    {27007, Cube(2, 1, 0), Cube(5, 4, 2), Motif::Cubist},    // Cubist Cafe
    {27008, Cube(1, 3, 5), kPaper, Motif::Plane},            // Airplanes
    {27009, kPaper, kInk, Motif::Cow},                       // Moo
    {27010, Cube(1, 3, 1), Cube(5, 2, 4), Motif::Flower},    // Flowers
    {27011, Cube(0, 2, 1), Cube(1, 4, 2), Motif::Scales},    // Dragon Scales
    {27012, Cube(0, 1, 3), Cube(1, 4, 5), Motif::Goo},       // Blue Liquid Goo
    {27013, Grey(6), Grey(15), Motif::Smoke},                // Smokey
    {27014, Cube(2, 1, 0), Cube(4, 3, 1), Motif::Meander},   // Ancient Pattern
    {27015, Cube(1, 0, 2), Cube(5, 4, 0), Motif::Glass},     // Stained Glass
    {27016, Cube(0, 0, 1), Cube(5, 5, 3), Motif::Stars},     // Night Sky
    {27017, Cube(3, 4, 5), Cube(1, 1, 1), Motif::Train},     // Train
    {27018, Cube(4, 4, 4), Cube(4, 0, 0), Motif::Car},       // Automobiles
    {27019, Cube(4, 0, 0), Cube(0, 1, 4), Motif::Stripes},   // Red and Blue Pattern
    {27020, Cube(0, 1, 4), Cube(3, 4, 5), Motif::Dots},      // Blue Pattern
    {27021, Cube(2, 1, 0), Cube(4, 3, 2), Motif::Waves},     // Brown Pattern
    {27022, Cube(3, 0, 3), Cube(5, 3, 5), Motif::Squares},   // Squares
};

// A small fixed hash for the irregular motifs, so every build draws the same pictures.
int Hash(int a, int b) {
    // Unsigned arithmetic makes the overflow well defined, and the final mask clears the sign bit.
    // Callers rely on a result that isn't negative, since they use its remainder as an offset or a
    // size.
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<int>((h ^ (h >> 15)) & 0x7fffffff);
}

// Tells whether a pixel gets the light colour. i and j count from the picture's own corner, not
// the card's, and w and h are the picture's size.
bool PatternAt(Motif motif, int i, int j, int w, int h) {
    switch (motif) {
    // Two sets of diagonals cross here. Adding 600, a multiple of 6, keeps the difference positive
    // without moving the lines: i = 2, j = 8 gives 594, which is on a line.
    case Motif::Lattice: return (i + j) % 6 == 0 || (i - j + 600) % 6 == 0;
    case Motif::Dots: return (i % 6 == 2 || i % 6 == 3) && (j % 6 == 2 || j % 6 == 3);
    case Motif::Stripes: return ((i + j) / 4) % 2 == 0;
    case Motif::Checks: return ((i / 6) + (j / 6)) % 2 == 0;
    case Motif::Rings: {
        // The distance is cut to a whole number, so rings two pixels thick repeat every five: 6.7
        // gives 6 and is light, 7.0 gives 7 and is not.
        const double d = std::hypot(i - w / 2.0, j - h / 2.0);
        return static_cast<int>(d) % 5 < 2;
    }
    // The whole-number difference must be 0, so each column gets one light pixel in every eight
    // rows. In column 0 that is row 4; in column 5 the sine adds 2 and it is row 6.
    case Motif::Waves: return std::abs((j % 8) - 4 - static_cast<int>(3 * std::sin(i / 3.0))) < 1;
    case Motif::Scales: {
        // Odd rows shift by 3, half a scale, so the arcs interlock. Each arc is a band around the
        // top middle of its 6 x 5 cell.
        const int row = j / 5, cx = (i + (row % 2) * 3) % 6;
        const double d = std::hypot(cx - 3.0, (j % 5) - 0.0);
        return d > 2.2 && d < 3.4;
    }
    // A 5 x 5 square minus its 3 x 3 middle leaves an outline one pixel thick, with three pixels
    // between squares.
    case Motif::Squares: return (i % 8 < 5 && j % 8 < 5) && !(i % 8 >= 1 && i % 8 < 4 && j % 8 >= 1 && j % 8 < 4);
    case Motif::Meander: {
        // Within each 10 x 10 cell a hook runs along row 5 to column 6, up to row 2 and back to
        // column 3.
        const int ci = i % 10, cj = j % 10;
        return ci == 0 || cj == 0 || (cj == 5 && ci < 7) || (ci == 6 && cj > 2 && cj <= 5) || (cj == 2 && ci > 2 && ci <= 6);
    }
    // Six blobs add up their influence, which falls with the squared distance. A lone blob passes
    // 0.9 within about 5.7 pixels; where two are close their sums join them into one shape.
    case Motif::Goo: {
        double s = 0;
        for (int k = 0; k < 6; ++k) {
            const double bx = Hash(k, 1) % w, by = Hash(k, 2) % h;
            s += 30.0 / (1 + (i - bx) * (i - bx) + (j - by) * (j - by));
        }
        return s > 0.9;
    }
    case Motif::Smoke: return std::sin(i / 4.0 + 2 * std::sin(j / 6.0)) > 0.4;
    case Motif::Glass: return i % 11 == 0 || j % 13 == 0 || (i + 2 * j) % 23 == 0;
    // Nothing per pixel here, as DrawMotif paints this one from rectangles.
    case Motif::Cubist: return false;
    case Motif::Stars: return Hash(i, j) % 23 == 0;
    default: return false;
    }
}

// Paints the motifs made of figures, in card coordinates, so x0 and y0 must be added to each
// position. Motifs that PatternAt handles alone fall to the default and draw nothing.
void DrawMotif(TextureImage& card, Motif motif, int x0, int y0, int w, int h, std::uint8_t light) {
    const double cx = x0 + w / 2.0, cy = y0 + h / 2.0;
    switch (motif) {
    case Motif::Plane:
        for (int k = 0; k < 3; ++k) {
            const double px = cx, py = y0 + 12 + k * 22;
            FillEllipse(card, px, py, 12, 2.5, light);
            FillTriangle(card, px - 2, py, px + 3, py, px - 6, py - 8, light);
            FillTriangle(card, px - 2, py, px + 3, py, px - 6, py + 8, light);
            FillTriangle(card, px + 8, py, px + 11, py, px + 12, py - 5, light);
        }
        break;
    case Motif::Car:
        for (int k = 0; k < 3; ++k) {
            const double py = y0 + 14 + k * 21;
            FillRect(card, static_cast<int>(cx - 14), static_cast<int>(py - 3), 28, 7, light);
            FillRect(card, static_cast<int>(cx - 7), static_cast<int>(py - 8), 14, 6, light);
            // The wheels come after the body so that they stay visible on it.
            FillCircle(card, cx - 8, py + 5, 3, kInk);
            FillCircle(card, cx + 8, py + 5, 3, kInk);
        }
        break;
    case Motif::Train:
        FillRect(card, x0 + 2, static_cast<int>(cy + 10), w - 4, 1, light);
        for (int k = 0; k < 3; ++k) {
            // Wagons 12 wide stand 14 apart, at 7, 21 and 35 on the card. The first is red and
            // carries the chimney drawn after the loop.
            const int left = x0 + 3 + k * 14;
            FillRect(card, left, static_cast<int>(cy - 2), 12, 10, k == 0 ? kRed : light);
            FillCircle(card, left + 3, cy + 9, 2, kInk);
            FillCircle(card, left + 9, cy + 9, 2, kInk);
        }
        FillRect(card, x0 + 5, static_cast<int>(cy - 8), 3, 6, light);
        break;
    case Motif::Flower:
        for (int k = 0; k < 4; ++k) {
            // k counts through a 2 x 2 grid, the remainder giving the column and the quotient the
            // row: k = 3 is centred at 38, 52.
            const double fx = x0 + 12 + (k % 2) * 22, fy = y0 + 16 + (k / 2) * 32;
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * 3.14159265 / 5;
                FillCircle(card, fx + 5 * std::cos(a), fy + 5 * std::sin(a), 3.2, light);
            }
            FillCircle(card, fx, fy, 2.5, Cube(5, 5, 0));
        }
        break;
    case Motif::Mouse:
        for (int k = 0; k < 3; ++k) {
            const double mx = cx + (k % 2 ? 6 : -6), my = y0 + 13 + k * 21;
            FillEllipse(card, mx, my, 9, 5, light);
            FillCircle(card, mx - 7, my - 5, 3, light);
            FillCircle(card, mx - 11, my - 1, 1, kInk);
            DrawLine(card, static_cast<int>(mx + 9), static_cast<int>(my), static_cast<int>(mx + 15), static_cast<int>(my - 4), light);
        }
        break;
    case Motif::Cow:
        // The second argument of Hash gives each property its own number series. The radii come
        // out as 4 to 7 across and 3 to 6 down.
        for (int k = 0; k < 7; ++k)
            FillEllipse(card, x0 + Hash(k, 5) % w, y0 + Hash(k, 6) % h, 4 + Hash(k, 7) % 4, 3 + Hash(k, 8) % 4, light);
        break;
    case Motif::Cubist:
        for (int k = 0; k < 9; ++k) {
            // Subtracting 10 and 12 keeps the starting corners away from the far edges. Fill and
            // frame repeat the same Hash arguments so that the outline fits its rectangle; change
            // both together.
            const int bx = x0 + Hash(k, 3) % (w - 10), by = y0 + Hash(k, 4) % (h - 12);
            FillRect(card, bx, by, 6 + Hash(k, 9) % 12, 6 + Hash(k, 10) % 14, k % 2 ? light : Cube(4, 2, 1));
            FrameRect(card, bx, by, 6 + Hash(k, 9) % 12, 6 + Hash(k, 10) % 14, 1, kInk);
        }
        break;
    default:
        break;
    }
}

// Layers run from rim and white card to base, pattern, figures and frame. The frame must be last,
// or the pattern would cover it.
TextureImage CardBackPreview(const BackDesign& d) {
    TextureImage card(kCardWidth, kCardHeight);
    FillRoundRect(card, 0, 0, kCardWidth, kCardHeight, 5, Grey(6), true);
    FillRoundRect(card, 1, 1, kCardWidth - 2, kCardHeight - 2, 4, kPaper);
    const int x0 = 4, y0 = 4, w = kCardWidth - 8, h = kCardHeight - 8;
    FillRect(card, x0, y0, w, h, d.base);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (PatternAt(d.motif, x - x0, y - y0, w, h)) card.Set(x, y, d.light);
    DrawMotif(card, d.motif, x0, y0, w, h, d.light);
    // A white frame would vanish on a white base, so that design gets an ink one.
    FrameRect(card, x0, y0, w, h, 1, d.base == kPaper ? kInk : kPaper);
    return card;
}

}  // namespace

// The backdrop brings its own palette resource through AddBackdrop, while the previews are added
// as textures alone.
void AddOptionsDialogPictures(PackWriter& pack, Program) {
    AddBackdrop(pack, 25002, DialogBackdrop());
    for (const BackDesign& d : kDesigns)
        pack.Add("TEX ", static_cast<std::uint16_t>(d.picture), EncodeTex(GamePalette(), CardBackPreview(d)));
}

}  // namespace packmaker
