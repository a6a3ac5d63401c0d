// The seated characters' name plates: 98 x 18 plates that sit under a seat's figure and carry the
// player's name (the label stands 10 pixels in, 16 narrower, so the rims stay clear). The start
// room 9010 has wooden plates, every other room brass ones; the poker and spades tables use a
// darker, greener tone than the other card games so that the plate matches their felt. A lit
// plate (the player whose turn it is) is the same plate with a bright face and a gold rim.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

constexpr int kWidth = 98;
constexpr int kHeight = 18;

struct PlateLook {
    std::uint8_t rim;
    std::uint8_t face;
    std::uint8_t shine;
};

TextureImage Plate(const PlateLook& look, bool lit) {
    TextureImage plate(kWidth, kHeight);
    FillRoundRect(plate, 0, 0, kWidth, kHeight, 5, lit ? Cube(5, 4, 0) : look.rim);
    FillRoundRect(plate, 2, 2, kWidth - 4, kHeight - 4, 4, lit ? look.shine : look.face);
    // A lit line along the top and a shadow along the bottom give the plate its bevel.
    FillRect(plate, 5, 2, kWidth - 10, 1, look.shine);
    FillRect(plate, 5, kHeight - 3, kWidth - 10, 1, look.rim);
    // Two screw heads at the ends.
    FillCircle(plate, 5.5, kHeight / 2.0, 1.6, Grey(6));
    FillCircle(plate, kWidth - 5.5, kHeight / 2.0, 1.6, Grey(6));
    return plate;
}

}  // namespace

void AddNamePlates(PackWriter& pack, Program) {
    const PlateLook woodPoker{Cube(1, 1, 0), Cube(2, 2, 1), Cube(4, 4, 2)};
    const PlateLook woodOther{Cube(2, 1, 0), Cube(3, 2, 1), Cube(5, 4, 2)};
    const PlateLook brassPoker{Cube(1, 2, 1), Cube(3, 3, 1), Cube(5, 5, 3)};
    const PlateLook brassOther{Cube(2, 2, 0), Cube(4, 3, 1), Cube(5, 5, 3)};
    struct Entry {
        std::uint16_t id;
        const PlateLook* look;
        bool lit;
    };
    const Entry entries[] = {
        {25201, &woodPoker, false},  {25202, &woodPoker, true},  {1428, &woodOther, false},  {25203, &woodOther, true},
        {27657, &brassPoker, false}, {25211, &brassPoker, true}, {1038, &brassOther, false}, {2385, &brassOther, true},
    };
    for (const Entry& e : entries) pack.Add("TEX ", e.id, EncodeTex(GamePalette(), Plate(*e.look, e.lit)));
}

}  // namespace packmaker
