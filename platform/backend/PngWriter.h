// Screenshots as PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes 0x00RRGGBB pixels, row by row, as an 8-bit RGB PNG. False when the file cannot be written.
bool WritePng(const std::string& path, const std::uint32_t* rgb, int width, int height);

}  // namespace platform
