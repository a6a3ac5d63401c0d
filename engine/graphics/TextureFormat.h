// The "TEX " resource: 256 colours and loops of cels whose rows stay run-length compressed. The
// tables are read once, every count and length checked against the resource.
#pragma once

#include <cstdint>

constexpr std::uint32_t kTextureColoursOffset = 8;
constexpr std::uint32_t kTextureLoopsOffset = 776;

struct TextureRow {
    const std::uint8_t* data;  // into the resource
    std::uint16_t length;
};

struct TextureCel {
    std::uint16_t width;
    std::uint16_t height;
    std::int16_t extra[4];  // kept with the cel, not used by the picture
    TextureRow* rows;       // MemAlloc, top row first
};

struct TextureLoop {
    std::uint16_t celCount;
    TextureCel* cels;  // MemAlloc
};

struct TextureTable {
    std::uint16_t loopCount = 0;
    TextureLoop* loops = nullptr;  // MemAlloc
};

// Reads the loop table. False (with a developer trace) when the resource is too short for what
// its counts say, or memory ran out; the table is then empty.
bool ReadTextureTable(const std::uint8_t* data, std::uint32_t size, TextureTable* table);
void FreeTextureTable(TextureTable* table);
