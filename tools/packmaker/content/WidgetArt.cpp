// The client's widget pictures in VELKIN.PKF: the scroll bars' arrows (four looks: normal,
// pressed, disabled, hover) and thumbs, the list frame 25217 and the shadows, the silhouettes
// a human player is shown as (client/widgets/ShadowPictures.h gives the ids).
//
// Sizes: arrows 16 x 16 and thumbs 16 x 20 (20 x 16 across) fit the 16-pixel bars the dialogs
// lay out. The list frame is 180 x 113, so the card back list at (286, 72) stays within its
// 266 x 137 group and shows seven rows. The chooser's pictures are 108 x 92, the room between
// the top of the "Your Shadow" group and the chooser under it; the seats' figures are 100 x 84,
// the size of the characters' bodies they stand in for.
//
// How the shadows were chosen: ten people told apart by their outline alone, the way a shadow
// is: hair, hats and the line of the shoulders differ, nothing inside the outline does. Shadow
// 10 is shadow 6's alternate look (the same figure with a crown), shown only at the table.
#include <cmath>

#include "tools/packmaker/buttons/ButtonArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr int kArrowSize = 16;
constexpr int kThumbLength = 20;
constexpr int kFrameWidth = 180;
constexpr int kFrameHeight = 113;
constexpr int kChooserWidth = 108;
constexpr int kChooserHeight = 92;
constexpr int kSeatWidth = 100;
constexpr int kSeatHeight = 84;

enum class Direction { Up, Down, Left, Right };

// A key with a solid triangle pointing its way.
Bytes Arrow(Direction direction) {
    std::vector<TextureImage> looks;
    for (int look = 0; look < 4; ++look) {
        TextureImage cel = ButtonLook("", kArrowSize, kArrowSize, look);
        const std::uint8_t ink = StandardButtonColours()[static_cast<std::size_t>(look)].ink;
        const double c = kArrowSize / 2.0 + (look == 1 ? 0.5 : 0);
        const double n = 4.5;  // half the triangle's base
        switch (direction) {
        case Direction::Up: FillTriangle(cel, c - n, c + 2.5, c + n, c + 2.5, c, c - 3, ink); break;
        case Direction::Down: FillTriangle(cel, c - n, c - 2.5, c + n, c - 2.5, c, c + 3, ink); break;
        case Direction::Left: FillTriangle(cel, c + 2.5, c - n, c + 2.5, c + n, c - 3, c, ink); break;
        case Direction::Right: FillTriangle(cel, c - 2.5, c - n, c - 2.5, c + n, c + 3, c, ink); break;
        }
        looks.push_back(cel);
    }
    return Cels(looks);
}

// A raised plate with three grip lines across the way it moves.
Bytes Thumb(bool horizontal) {
    const int w = horizontal ? kThumbLength : kArrowSize;
    const int h = horizontal ? kArrowSize : kThumbLength;
    TextureImage cel = ButtonLook("", w, h, 0);
    const LookColours c = StandardButtonColours()[0];
    for (int k = -1; k <= 1; ++k) {
        if (horizontal) {
            FillRect(cel, w / 2 + 3 * k - 1, 4, 1, h - 8, c.shade);
            FillRect(cel, w / 2 + 3 * k, 4, 1, h - 8, c.lit);
        } else {
            FillRect(cel, 4, h / 2 + 3 * k - 1, w - 8, 1, c.shade);
            FillRect(cel, 4, h / 2 + 3 * k, w - 8, 1, c.lit);
        }
    }
    return Cels({cel});
}

// A white well sunk into the dialog, the scroll bar's strip along its right edge.
TextureImage ListFrame() {
    TextureImage frame(kFrameWidth, kFrameHeight);
    FillRect(frame, 0, 0, kFrameWidth, kFrameHeight, Grey(9));
    FillRect(frame, 1, 1, kFrameWidth - 1, kFrameHeight - 1, Grey(19));
    FillRect(frame, 1, 1, kFrameWidth - 2, kFrameHeight - 2, Grey(5));
    FillRect(frame, 2, 2, kFrameWidth - 4, kFrameHeight - 4, kPaper);
    FillRect(frame, kFrameWidth - 20, 2, 18, kFrameHeight - 4, Grey(14));
    return frame;
}

// One person's outline: shoulders, neck and head with the hair or hat of the shadow, centred on
// cx with the crown of the head near `top`; s scales it (1 for the chooser), lean tilts the head.
void DrawPerson(TextureImage& image, int shadow, double cx, double top, double s, double lean, std::uint8_t ink) {
    const double hx = cx + lean * 3 * s;  // the head's centre
    const double hy = top + 22 * s;
    const double rx = 13 * s;
    const double ry = 16 * s;
    const double shoulders = top + 50 * s;
    const int bottom = image.Height();
    auto ellipse = [&](double x, double y, double ex, double ey) { FillEllipse(image, x, y, ex, ey, ink); };
    auto box = [&](double x, double y, double w, double h) {
        FillRect(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
                 static_cast<int>(std::lround(h)), ink);
    };
    // Hair that falls behind the shoulders goes first.
    if (shadow == 1) FillRoundRect(image, static_cast<int>(hx - 16 * s), static_cast<int>(hy - 8 * s),
                                   static_cast<int>(32 * s), static_cast<int>(40 * s), static_cast<int>(10 * s), ink);
    if (shadow == 5) ellipse(hx + 15 * s, hy + 6 * s, 5 * s, 13 * s);  // a ponytail at the side
    // Shoulders: wide and square for some, narrow and sloping for others.
    const double half = (shadow == 1 || shadow == 2 || shadow == 5 ? 30 : shadow == 4 || shadow == 7 ? 38 : 34) * s;
    FillRoundRect(image, static_cast<int>(cx - half), static_cast<int>(shoulders), static_cast<int>(2 * half),
                  bottom - static_cast<int>(shoulders) + static_cast<int>(20 * s), static_cast<int>(16 * s), ink);
    box(hx - 6 * s, hy + 10 * s, 12 * s, shoulders - hy - 6 * s);  // neck
    ellipse(hx, hy, rx, ry);
    // A head turned aside shows its nose and chin in profile.
    if (lean != 0) {
        const double edge = hx + lean * (rx - 1 * s);
        FillTriangle(image, edge, hy - 3 * s, edge, hy + 5 * s, edge + lean * 5 * s, hy + 4 * s, ink);
    }
    switch (shadow) {
    case 0: ellipse(hx, hy - 9 * s, rx + 1 * s, 9 * s); break;  // short hair
    case 1: ellipse(hx, hy - 6 * s, rx + 3 * s, 12 * s); break;
    case 2: ellipse(hx, hy - ry - 4 * s, 7 * s, 6 * s); break;  // a bun on top
    case 3:  // a cap with its peak to the front
        ellipse(hx, hy - 9 * s, rx + 1 * s, 9 * s);
        ellipse(hx + (lean >= 0 ? 14 : -14) * s, hy - 7 * s, 10 * s, 2.5 * s);
        break;
    case 4:  // a top hat
        box(hx - 19 * s, hy - 12 * s, 38 * s, 4 * s);
        box(hx - 11 * s, hy - 34 * s, 22 * s, 23 * s);
        break;
    case 5: ellipse(hx, hy - 7 * s, rx + 1 * s, 10 * s); break;
    case 6:
    case 10: ellipse(hx, hy - 6 * s, rx + 9 * s, ry + 3 * s); break;  // a wide round crop
    case 7:  // a wide-brimmed hat
        ellipse(hx, hy - 10 * s, 25 * s, 4 * s);
        FillRoundRect(image, static_cast<int>(hx - 11 * s), static_cast<int>(hy - 26 * s), static_cast<int>(22 * s),
                      static_cast<int>(17 * s), static_cast<int>(6 * s), ink);
        break;
    case 8:  // a crest of spikes
        for (int k = -2; k <= 2; ++k)
            FillTriangle(image, hx + (k * 4 - 2.5) * s, hy - 12 * s, hx + (k * 4 + 2.5) * s, hy - 12 * s, hx + k * 4.5 * s,
                         hy - (k == 0 ? 30 : k == 1 || k == -1 ? 27 : 22) * s, ink);
        break;
    case 9:  // a beret slanting to one side, with its stalk
        ellipse(hx + 4 * s, hy - 11 * s, rx + 5 * s, 6 * s);
        box(hx + 3 * s, hy - 19 * s, 2 * s, 3 * s);
        break;
    default: break;
    }
    if (shadow == 10) {  // the alternate look: a crown on the crop
        const double crown = hy - ry - 7 * s;
        box(hx - 9 * s, crown - 2 * s, 18 * s, 5 * s);
        for (int k = -1; k <= 1; ++k)
            FillTriangle(image, hx + (k * 7 - 3) * s, crown - 1 * s, hx + (k * 7 + 3) * s, crown - 1 * s, hx + k * 7 * s,
                         crown - 9 * s, ink);
    }
}

// The chooser's picture: the figure in a framed, lit portrait.
TextureImage ChooserPicture(int shadow) {
    TextureImage image(kChooserWidth, kChooserHeight);
    FillRect(image, 0, 0, kChooserWidth, kChooserHeight, Grey(6));
    FillRect(image, 1, 1, kChooserWidth - 2, kChooserHeight - 2, Cube(3, 4, 5));
    FillEllipse(image, kChooserWidth / 2.0, kChooserHeight / 2.0 - 6, 40, 34, Cube(4, 5, 5), true);
    TextureImage figure(kChooserWidth - 2, kChooserHeight - 2);
    DrawPerson(figure, shadow, figure.Width() / 2.0, 14, 1.0, 0, Grey(2));
    Stamp(image, figure, 1, 1);
    return image;
}

// A seat's figure: a dark outline with a lighter rim, so it stands out on the felt.
TextureImage SeatPicture(int shadow, double lean) {
    TextureImage rim(kSeatWidth, kSeatHeight);
    TextureImage body(kSeatWidth, kSeatHeight);
    DrawPerson(rim, shadow, kSeatWidth / 2.0, 12, 0.9, lean, Grey(11));
    DrawPerson(body, shadow, kSeatWidth / 2.0, 12, 0.9, lean, Grey(3));
    TextureImage out(kSeatWidth, kSeatHeight);
    // The rim is the outline grown by a pixel.
    for (int y = 0; y < kSeatHeight; ++y)
        for (int x = 0; x < kSeatWidth; ++x)
            if (rim.AlphaAt(x, y) >= 128)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) out.Set(x + dx, y + dy, Grey(11));
    Stamp(out, body, 0, 0);
    return out;
}

}  // namespace

void AddWidgetPictures(PackWriter& pack, Program) {
    pack.Add("TEX ", 25022, Arrow(Direction::Up));
    pack.Add("TEX ", 25019, Arrow(Direction::Down));
    pack.Add("TEX ", 25021, Thumb(false));
    pack.Add("TEX ", 25098, Arrow(Direction::Left));
    pack.Add("TEX ", 25099, Arrow(Direction::Right));
    pack.Add("TEX ", 25100, Thumb(true));
    pack.Add("TEX ", 25217, Cels({ListFrame()}));
    // The chooser's ids, by shadow 0-9 (shadow 10 shows shadow 6's).
    const int chooser[10] = {25026, 25025, 25089, 25090, 25091, 25092, 25093, 25094, 25095, 25096};
    for (int shadow = 0; shadow < 10; ++shadow) pack.Add("TEX ", static_cast<std::uint16_t>(chooser[shadow]), Cels({ChooserPicture(shadow)}));
    // The seats' columns, as the characters' view sets face: 0 (view set 4) to the left, 1 (view
    // set 1) the viewer, 2 (view set 0) to the right.
    const struct {
        int first;
        double lean;
    } columns[3] = {{25230, -1}, {25250, 0}, {25270, 1}};
    for (const auto& column : columns)
        for (int shadow = 0; shadow <= 10; ++shadow)
            pack.Add("TEX ", static_cast<std::uint16_t>(column.first + shadow), Cels({SeatPicture(shadow, column.lean)}));
}

}  // namespace packmaker
