/*
 * Translates resource type numbers into pack tags and loose file extensions through one table, and
 * turns a tag back into text.
 */
#include "engine/resource/ResourceType.h"

namespace {

struct TypeInfo {
    std::uint32_t tag;
    const char* extension;
};

// The position is the type number, so the order must match the constants: type 3 gives "CW  ".
// Three types share "PLY", so an extension alone does not identify a type.
const TypeInfo kTypes[] = {
    {0, nullptr},
    {MakeTag("BTMP"), "BMP"},
    {MakeTag("WAVE"), "WAV"},
    {MakeTag("CW  "), "CW"},
    {MakeTag("PAL "), "PAL"},
    {MakeTag("MP  "), "MP"},
    {MakeTag("SYNC"), "RLS"},
    {MakeTag("ANMA"), "ANM"},
    {MakeTag("FONT"), "FNT"},
    {MakeTag("BTBL"), "BTL"},
    {MakeTag("PLYR"), "PLY"},
    {MakeTag("POPL"), "PLY"},
    {MakeTag("BJPL"), "PLY"},
    {MakeTag("MSK1"), "MSK"},
    {MakeTag("TEX "), "TEX"},
    {MakeTag("CMP "), "CMP"},
    {MakeTag("SONG"), "SNG"},
};
constexpr int kTypeCount = sizeof kTypes / sizeof kTypes[0];

}  // namespace

std::uint32_t ResourceTypeTag(int type) { return type > 0 && type < kTypeCount ? kTypes[type].tag : 0; }

const char* LooseFileExtension(int type) { return type > 0 && type < kTypeCount ? kTypes[type].extension : nullptr; }

// Takes the low byte first, the reverse of MakeTag: 0x504D5442 gives "BTMP".
void TagText(std::uint32_t tag, char out[5]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((tag >> (8 * i)) & 0xFF);
    out[4] = '\0';
}
