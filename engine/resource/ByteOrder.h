// Little- and big-endian field access for pack and picture data. Records are read and written
// field by field; nothing is overlaid on a struct.
#pragma once

#include <cstdint>

inline std::uint16_t ReadLe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint16_t ReadBe16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline std::uint32_t ReadBe32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}
// A value in a pack's own order: little-endian for packs of the reader's order, else big-endian.
inline std::uint16_t Read16(const std::uint8_t* p, bool swapped) { return swapped ? ReadBe16(p) : ReadLe16(p); }
inline std::uint32_t Read32(const std::uint8_t* p, bool swapped) { return swapped ? ReadBe32(p) : ReadLe32(p); }

inline void WriteLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void WriteLe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void Swap16At(std::uint8_t* p) {
    std::uint8_t t = p[0];
    p[0] = p[1];
    p[1] = t;
}
inline void Swap32At(std::uint8_t* p) {
    std::uint8_t t = p[0];
    p[0] = p[3];
    p[3] = t;
    t = p[1];
    p[1] = p[2];
    p[2] = t;
}
