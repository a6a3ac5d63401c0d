// The card table's pictures, fonts and sounds: the four room backdrops, the seat display
// (nameplates, bubbles, markers), the table pieces, pot chips, the table's panels and the bet
// panel. Each file documents the ids it draws and how their sizes follow from where the table
// code places them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packmaker/buttons/ButtonArt.h"
#include "tools/packmaker/content/Content.h"

namespace packmaker {

// Ordered-dither test: true where a pixel takes the second of two colours for a share t (0-1).
bool DitherOn(int x, int y, double t);
// Text in the installed bold font, centred on cx, its line starting at y.
void DrawBoldTextCentred(TextureImage& image, int cx, int y, const std::string& text, std::uint8_t index, int pixels);
// Button looks tinted from one cube colour (levels 0-5): normal, pressed (darker), disabled
// (grey), hover (lighter); ink is the caption's colour in the normal look.
ButtonColours TintedButton(int r, int g, int b, std::uint8_t ink);

// The table's panel backdrop: a dark frame, the 20-pixel bar with its title, the blue body.
TextureImage TablePanel(int w, int h, const std::string& title);
// A light inset for labels in dark ink, and a dark one for labels in light ink.
void PanelWell(TextureImage& image, int x, int y, int w, int h);
void PanelDarkWell(TextureImage& image, int x, int y, int w, int h);

// A one-cel "TEX " picture in the game palette.
void AddTex(PackWriter& pack, std::uint16_t id, const TextureImage& image);

// A "TEX " resource of one loop of cels in the game palette.
Bytes Cels(const std::vector<TextureImage>& cels);

// Resource groups.
void AddTableBackdrops(PackWriter& pack, Program program);  // 3100-3103
void AddSeatDisplay(PackWriter& pack, Program program);     // 3105-3108, 3113, 3200, 3470-3476, 3700, 3710
void AddTableFonts(PackWriter& pack, Program program);      // fonts 1, 13
void AddTableSounds(PackWriter& pack, Program program);     // 900, 901, 903, 913
void AddTablePieces(PackWriter& pack, Program program);     // 3115, 3122, 3142
void AddPotChips(PackWriter& pack, Program program);        // 3410-3495, 3510-3596
void AddTablePanels(PackWriter& pack, Program program);     // 3300-3317, 3400-3505, 3802, 2105, 3800, 2147-2149
// 3816, 3815, 3817, 3308, 3705, 3809, 3801, 3807, 3808, 3810, 3811, 3813, 3901-3905, 3806, 3330, 3331,
// 3335, 2345, 8311, 3320, 3322, 3323, 8330, 8314, 3600, 3610-3644, 8345, 8346, 3160, 3161, 3163
void AddChoicePanels(PackWriter& pack, Program program);

}  // namespace packmaker
