/*
 * Turns a picture of 32-bit pixels into a PNG file on disk. WritePng unpacks the pixels into
 * three-byte groups and passes WriteRows a table of row pointers, from which libpng writes the
 * image. The data goes to a ".part" file beside the target, which takes the requested name only
 * once writing and closing have both succeeded, and is removed otherwise.
 */
#include "platform/backend/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool WriteRows(std::FILE* file, png_bytep* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in the calls below jumps back here with a nonzero value, so this one branch
    // frees both structs for them all.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::uint32_t* rgb, int width, int height) {
    if (!rgb || width <= 0 || height <= 0) return false;
    // Each factor is widened before multiplying, so the product is not computed in int. A 2 x 2
    // picture takes 12 bytes.
    std::vector<png_byte> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        png_bytep row = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        rows[static_cast<std::size_t>(y)] = row;
        const std::uint32_t* src = rgb + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // 0x00102030 becomes the bytes 0x10, 0x20, 0x30.
            row[3 * x] = static_cast<png_byte>((src[x] >> 16) & 0xFF);
            row[3 * x + 1] = static_cast<png_byte>((src[x] >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<png_byte>(src[x] & 0xFF);
        }
    }
    const std::string temp = path + ".part";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    const bool ok = WriteRows(file, rows.data(), width, height);
    // Buffered data may reach the disk only in fclose, so its result counts as much as that of the
    // writes.
    const bool closed = std::fclose(file) == 0;
    // Readers never see half a picture.
    if (!ok || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
