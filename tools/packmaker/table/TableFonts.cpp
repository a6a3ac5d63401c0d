// The table's own fonts (sheets 7800 + id, like the others):
//   1   names and cash on the light nameplates 3105-3107: bold, dark ink.
//   13  the raise label over a disabled raise button (font 6, yellow, while enabled): the same
//       size in a dim grey, so the disabled key reads as out of use.
#include "tools/packmaker/fonts/FontSheets.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {

void AddTableFonts(PackWriter& pack, Program) {
    AddFont(pack, {1, "DejaVuSans-Bold.ttf", 11, kInk, 0});
    AddFont(pack, {13, "DejaVuSans-Bold.ttf", 12, Grey(6), 0});
}

}  // namespace packmaker
