// Button pictures with their four looks (one loop of four cels: 0 normal, 1 pressed,
// 2 disabled, 3 hover) and the text entry caret.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/packmaker/content/Content.h"

namespace packmaker {

struct LookColours {
    std::uint8_t face, lit, shade, ink;
};
// The colours of the four looks, by look.
using ButtonColours = std::array<LookColours, 4>;
// The blue keys of the dialogs.
const ButtonColours& StandardButtonColours();

// A bevelled key with an optional caption (bold, captionPixels high); a captionless plate
// carries a caption label.
TextureImage ButtonLook(const std::string& caption, int width, int height, int look,
                        const ButtonColours& colours = StandardButtonColours(), int captionPixels = 11);
// The "TEX " resource of the first `looks` looks, one cel each.
Bytes LookButton(const std::string& caption, int width, int height, int looks,
                 const ButtonColours& colours = StandardButtonColours(), int captionPixels = 11);
// The "TEX " resource of the four looks.
Bytes FourLookButton(const std::string& caption, int width, int height);

// Resource groups.
void AddCaretView(PackWriter& pack, Program program);      // view 2
void AddButtonPictures(PackWriter& pack, Program program);  // 2722; plates 25009, 25010

}  // namespace packmaker
