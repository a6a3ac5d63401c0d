#include "engine/text/FontCharacters.h"

namespace {

bool Continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

FontCharacter ReadFontCharacter(const char* text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text);
    const std::uint8_t lead = p[0];
    if (lead == 0) return FontCharacter{0, 0};
    std::int32_t length = 1;
    std::uint32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return FontCharacter{lead, 1};
    }
    // The terminating zero is no continuation byte, so a cut sequence stops before it.
    for (std::int32_t i = 1; i < length; ++i) {
        if (!Continuation(p[i])) return FontCharacter{lead, 1};
        value = (value << 6) | (p[i] & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters: bytes as they are.
    const std::uint32_t least = length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u;
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return FontCharacter{lead, 1};
    return FontCharacter{static_cast<std::uint8_t>(value <= 0xFF ? value : '?'), length};
}
