// Button pictures with their four looks (one loop of four cels: 0 normal, 1 pressed,
// 2 disabled, 3 hover) and the text entry caret.
#pragma once

#include <cstdint>
#include <string>

#include "tools/packmaker/content/Content.h"

namespace packmaker {

// A bevelled key with an optional caption; a captionless plate carries a caption label.
TextureImage ButtonLook(const std::string& caption, int width, int height, int look);
// The "TEX " resource of the four looks.
Bytes FourLookButton(const std::string& caption, int width, int height);

// Resource groups.
void AddCaretView(PackWriter& pack, Program program);      // view 2
void AddButtonPictures(PackWriter& pack, Program program);  // 2722; plates 25009, 25010

}  // namespace packmaker
