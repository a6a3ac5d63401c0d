// The client's check box 25003 and page tab 25017.
//
// The check box is 15 x 15, the height of the options dialog's "Sound Effects" row, whose caption
// starts 20 pixels in: a sunk white square in cels 0-3 (normal, pressed, disabled, hover) and the
// same square with a tick in cels 4-7. Pressed greys the square, hover lights its frame blue,
// disabled flattens everything to greys.
//
// The tab is 84 x 24, wide enough for a caption such as "Controls" in font 2 and standing over the
// dialog's page (the group boxes start 38 pixels below its top). Tabs show cels 0 and 1 when not
// selected (normal, disabled) and 4 and 5 when selected; 2 and 3 repeat 0 and 1. A selected tab is
// full height in the page's grey with no line under it, so it joins the page; the others stand
// two pixels lower, darker, closed by a line along the bottom.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

constexpr int kBox = 15;
constexpr int kTabWidth = 84;
constexpr int kTabHeight = 24;
// The dialogs' page grey (their group boxes' back colour 238).
constexpr std::uint8_t kPage = Grey(12);

enum Look { Normal, Pressed, Disabled, Hover };

TextureImage CheckBox(Look look, bool on) {
    TextureImage box(kBox, kBox);
    const std::uint8_t frame = look == Disabled ? Grey(9) : look == Hover ? Cube(0, 1, 4) : Grey(4);
    const std::uint8_t face = look == Pressed ? Grey(14) : look == Disabled ? Grey(16) : kPaper;
    FillRect(box, 0, 0, kBox, kBox, frame);
    // Sunk: dark over the top and left, light under the bottom and right.
    FillRect(box, 0, kBox - 1, kBox, 1, Grey(18));
    FillRect(box, kBox - 1, 0, 1, kBox, Grey(18));
    if (look == Hover) FrameRect(box, 1, 1, kBox - 2, kBox - 2, 1, Cube(0, 2, 5));
    else FillRect(box, 1, 1, kBox - 2, kBox - 2, Grey(8));
    FillRect(box, 2, 2, kBox - 3 - (look == Hover ? 1 : 0), kBox - 3 - (look == Hover ? 1 : 0), face);
    if (on) {
        const std::uint8_t tick = look == Disabled ? Grey(9) : kInk;
        // A tick two pixels thick: down from the left, then up to the top right.
        for (int dy = 0; dy < 2; ++dy) {
            DrawLine(box, 4, 7 + dy, 6, 9 + dy, tick);
            DrawLine(box, 6, 9 + dy, 11, 4 + dy, tick);
        }
    }
    return box;
}

TextureImage Tab(bool selected, bool disabled) {
    TextureImage tab(kTabWidth, kTabHeight);
    const int top = selected ? 0 : 2;
    const int bottom = kTabHeight - 1;
    const std::uint8_t face = selected ? kPage : Grey(9);
    const std::uint8_t lit = disabled ? Grey(15) : kPaper;
    const std::uint8_t shade = disabled ? Grey(8) : Grey(2);
    const std::uint8_t inner = disabled ? Grey(10) : Grey(6);
    FillRect(tab, 1, top + 1, kTabWidth - 2, bottom - top, face);
    // Lit along the top and the left with a cut corner, in shadow on the right.
    FillRect(tab, 2, top, kTabWidth - 4, 1, lit);
    FillRect(tab, 0, top + 2, 1, bottom - top - 1, lit);
    tab.Set(1, top + 1, lit);
    FillRect(tab, kTabWidth - 1, top + 2, 1, bottom - top - 1, shade);
    tab.Set(kTabWidth - 2, top + 1, shade);
    FillRect(tab, kTabWidth - 2, top + 2, 1, bottom - top - 1, inner);
    // The others are closed at the bottom by the page's lit top edge.
    if (!selected) FillRect(tab, 0, bottom, kTabWidth, 1, lit);
    return tab;
}

}  // namespace

void AddToggleAndTabPictures(PackWriter& pack, Program) {
    TextureLoopSpec box;
    for (bool on : {false, true})
        for (Look look : {Normal, Pressed, Disabled, Hover}) box.push_back(TextureCelSpec{CheckBox(look, on), {}});
    pack.Add("TEX ", 25003, EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{box}));

    TextureLoopSpec tab;
    for (bool selected : {false, false, true})
        for (bool disabled : {false, true}) tab.push_back(TextureCelSpec{Tab(selected, disabled), {}});
    pack.Add("TEX ", 25017, EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{tab}));
}

}  // namespace packmaker
