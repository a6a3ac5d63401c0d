// The bitmap fonts hold one glyph per Latin-1 code, while the program's own texts are UTF-8
// (the log and the window title take them as they stand). Whatever draws or measures a text in
// a font reads it one character at a time through here.
#pragma once

#include <cstdint>

struct FontCharacter {
    std::uint8_t code;    // the glyph to draw
    std::int32_t length;  // bytes of the text it took; 0 at the terminating zero
};

// A UTF-8 sequence for U+0080-U+00FF is its Latin-1 code and one for a character past them a
// '?'; any other byte is its own code, so 8-bit text from keys, files and peers draws as it did.
FontCharacter ReadFontCharacter(const char* text);
