// Two saved tables laid out by hand: a plain table with two seats taken, and a running
// tournament at a full table.
#include "tools/packmaker/content/SavedTableSeeds.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace packmaker {
namespace {

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    // Stores the lowest byte first whatever the host's byte order; through the unsigned cast, -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

std::vector<std::uint8_t> Record(int seats, bool tournament) {
    // A 22-byte head, eight seats of 3768 bytes and ten 4-byte tail fields make 30206. Seats must
    // not exceed 8: a ninth would start at 30166, where the tail begins.
    std::vector<std::uint8_t> b(30206, 0);
    std::memcpy(b.data(), "Alice", 5);
    Put(b, 10, tournament ? 7 : 5);
    Put(b, 14, 3);
    Put(b, 18, 1);
    for (int i = 0; i < seats; ++i) {
        const std::size_t at = 22 + 3768 * static_cast<std::size_t>(i);
        Put(b, at, i == 0 ? 2 : 1);
        Put(b, at + 4, i + 1);
        Put(b, at + 8, 1000 + 100 * i);
        // Fills the low bytes of 64 two-byte slots with values that shift by one per seat; the
        // high bytes stay zero.
        for (int k = 0; k < 64; ++k) b[at + 16 + 2 * k] = static_cast<std::uint8_t>(k + i);
    }
    const std::int32_t tail[10] = {1, 2, -1, 0, tournament ? 1 : 0, tournament ? 4 : 0, tournament ? 16 : 0,
                                   tournament ? 5000 : 0, tournament ? 3 : 0, tournament ? 1 : 0};
    for (int f = 0; f < 10; ++f) Put(b, 30166 + 4 * static_cast<std::size_t>(f), tail[f]);
    return b;
}

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Calling fclose first closes the file even after a short write, and an error in its final
    // flush also returns false.
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool WriteSavedTableFuzzSeeds(const std::string& folder) {
    const std::filesystem::path root = std::filesystem::path(folder) / "savedtable";
    // If plain.sav fails, tournament.sav is not attempted.
    return Write(root / "plain.sav", Record(2, false)) && Write(root / "tournament.sav", Record(8, true));
}

}  // namespace packmaker
