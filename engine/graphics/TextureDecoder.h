// Expands the run-length rows of "TEX " pictures into a target row: transparent, literal, fill and
// alpha-blended runs. Rows stay compressed in memory and are decoded inside every blit.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Run kinds of a texture row; each run is a kind byte and a 16-bit pixel count.
constexpr std::uint8_t kRunTransparent = 1;
constexpr std::uint8_t kRunLiteral = 2;
constexpr std::uint8_t kRunAlpha = 4;
constexpr std::uint8_t kRunFill = 8;

// "EstimateAlpha" (1 until the game manager reads it): 1 maps blended colours through the
// inverse table, 0 searches the nearest colour.
void SetEstimateAlpha(int value);
int EstimateAlpha();

// Equal indices come back unchanged; otherwise each channel is target + alpha * (source - target)
// / 255 and the index is looked up (the inverse table, or the nearest colour).
std::uint8_t BlendIndex(const RGBQUAD* colours, std::uint8_t source, std::uint8_t target, std::uint8_t alpha, int bits,
                        const std::uint8_t* inverse);

// Decodes `count` pixels from `firstColumn` of one row (rowBytes bytes of runs) into the target,
// at 8 or 24 bits per pixel. False when a run could not be decoded (an unknown kind, or a run cut
// short by the end of the row); the pixels already written stay.
bool DecodeTextureRow(std::uint8_t* target, const std::uint8_t* row, std::uint32_t rowBytes, int firstColumn, int count,
                      const RGBQUAD* colours, int inverseBits, const std::uint8_t* inverse, int targetBits);

// The palette index at a column of a row: that of a literal or fill pixel, 0 for a transparent or
// alpha pixel and outside the row.
std::uint8_t TextureRowPixel(const std::uint8_t* row, std::uint32_t rowBytes, int column);

// "Texture decompression failed!", through the program's own box when it has one.
void ShowTextureError();
