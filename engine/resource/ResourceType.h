// Resource type numbers (the first argument of ResourceLibrary::Get) and their pack tags.
#pragma once

#include <cstdint>

constexpr int kResourcePicture = 1;      // "BTMP" (a request tries "TEX " first)
constexpr int kResourceSound = 2;        // "WAVE" (a request tries "CMP " first)
constexpr int kResourcePlacement = 3;    // "CW  "
constexpr int kResourcePalette = 4;      // "PAL "
constexpr int kResourceMp = 5;           // "MP  "
constexpr int kResourceSync = 6;         // "SYNC"
constexpr int kResourceAnimation = 7;    // "ANMA"
constexpr int kResourceFont = 8;         // "FONT"
constexpr int kResourceBtbl = 9;         // "BTBL"
constexpr int kResourcePlayer = 10;      // "PLYR"
constexpr int kResourceCharacter = 11;   // "POPL"
constexpr int kResourceBjpl = 12;        // "BJPL"
constexpr int kResourceMask = 13;        // "MSK1"
constexpr int kResourceTexture = 14;     // "TEX "
constexpr int kResourceCompressed = 15;  // "CMP "
constexpr int kResourceSong = 16;        // "SONG" (the client's streamed music)

// The four characters as one value, first character in the low byte (the order of the bytes in a
// pack's directory, which is never swapped).
constexpr std::uint32_t MakeTag(const char (&text)[5]) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[0])) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[3])) << 24);
}

// 0 for type 0 and unknown numbers.
std::uint32_t ResourceTypeTag(int type);
// Extension of the client's loose resource files ("BMP", "WAV", ...); null when the type has none.
const char* LooseFileExtension(int type);
// The tag as text: four characters and a zero.
void TagText(std::uint32_t tag, char out[5]);
