// Pieces that lie on the table:
//   3115  the dealer button, 20 x 20: it is placed 7 pixels right of and 20 above a seat spot
//         (seat 0 at 21, 75), so it sits on the rail by the nameplate, under the 28 x 20 win
//         marker when both show.
//   3122  the split-card marker, 13 x 14: a pointer over the board card that decides the split,
//         placed 15 pixels above the card's top; as wide as the 13 pixels of the card that show.
//   3142  the seat button, 84 x 84 over the character's spot (seat x + 6, seat y - 84 up to the
//         nameplate): cel 0 an empty seat (an empty chair, "EMPTY SEAT"), cel 1 the same
//         pressed, cel 2 clear, so an occupied seat shows its character through the button.
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

constexpr int kSeatButtonSize = 84;

TextureImage EmptySeat(bool pressed) {
    TextureImage cel(kSeatButtonSize, kSeatButtonSize);
    const std::uint8_t ground = pressed ? Grey(9) : Grey(5), edge = pressed ? kPaper : Grey(12);
    FillRoundRect(cel, 2, 2, 80, 80, 10, ground);
    // A dashed outline.
    for (int i = 6; i < 78; i += 6) {
        FillRect(cel, i, 2, 3, 1, edge);
        FillRect(cel, i, 81, 3, 1, edge);
        FillRect(cel, 2, i, 1, 3, edge);
        FillRect(cel, 81, i, 1, 3, edge);
    }
    // The chair from above: the back rest behind a padded seat.
    const std::uint8_t wood = pressed ? Cube(4, 3, 1) : Cube(3, 2, 1), pad = pressed ? Cube(4, 1, 1) : Cube(3, 0, 0);
    FillRoundRect(cel, 22, 12, 40, 9, 3, wood);
    FillRoundRect(cel, 24, 22, 36, 30, 6, pad);
    FillRect(cel, 24, 22, 3, 30, wood);
    FillRect(cel, 57, 22, 3, 30, wood);
    DrawTextCentred(cel, 42, 58, "EMPTY", edge);
    DrawTextCentred(cel, 42, 68, "SEAT", edge);
    return cel;
}

}  // namespace

void AddTablePieces(PackWriter& pack, Program) {
    TextureImage button(20, 20);
    FillCircle(button, 10.5, 11, 9.5, Grey(3));  // its shadow on the felt
    FillCircle(button, 10, 10, 9.5, Grey(10));
    FillCircle(button, 10, 10, 8.5, kPaper);
    FillCircle(button, 10, 10, 6.5, Grey(17));
    DrawText(button, 8, 7, "D", kInk);
    DrawText(button, 9, 7, "D", kInk);
    AddTex(pack, 3115, button);

    TextureImage pointer(13, 14);
    FillTriangle(pointer, 0, 1, 13, 1, 6.5, 14, kInk);
    FillTriangle(pointer, 2, 2.5, 11, 2.5, 6.5, 11.5, Cube(5, 5, 0));
    AddTex(pack, 3122, pointer);

    pack.Add("TEX ", 3142, Cels({EmptySeat(false), EmptySeat(true), TextureImage(kSeatButtonSize, kSeatButtonSize)}));
}

}  // namespace packmaker
