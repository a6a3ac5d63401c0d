// A "TEX " resource: its loop table, then every row of every cel decoded from a few columns into
// 8-bit and 24-bit targets.
#include <cstdint>
#include <vector>

#include "engine/graphics/TextureDecoder.h"
#include "engine/graphics/TextureFormat.h"

// Parses the resource into a table, then walks loops, cels and rows, decoding each row from up to
// three starting columns at both depths with made-up colour tables. Width is cut to 2048 and at
// most 4096 rows are decoded for the whole input, which bounds the work.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    TextureTable table;
    if (!ReadTextureTable(data, static_cast<std::uint32_t>(size), &table)) return 0;
    RGBQUAD colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0};
    std::vector<std::uint8_t> inverse(4096);
    for (std::size_t i = 0; i < inverse.size(); ++i) inverse[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> target;
    int rowsDone = 0;
    for (int l = 0; l < table.loopCount; ++l) {
        for (int c = 0; c < table.loops[l].celCount; ++c) {
            const TextureCel& cel = table.loops[l].cels[c];
            const int width = cel.width > 2048 ? 2048 : cel.width;
            // Three bytes per pixel suit the 24-bit decode, and the 8-bit one shares the buffer;
            // the extra 3 keep it non-empty when width is 0.
            target.assign(static_cast<std::size_t>(width) * 3 + 3, 0);
            for (int r = 0; r < cel.height && rowsDone < 4096; ++r, ++rowsDone) {
                const TextureRow& row = cel.rows[r];
                // Width 10 starts at 0, 3 and 9 with counts 10, 7 and 1; width 0 gives 0, 0 and
                // -1, all skipped below.
                for (int first : {0, width / 3, width - 1}) {
                    if (first < 0 || first >= width) continue;
                    const int count = width - first;
                    SetEstimateAlpha(first & 1);
                    DecodeTextureRow(target.data(), row.data, row.length, first, count, colours, 4, inverse.data(), 8);
                    DecodeTextureRow(target.data(), row.data, row.length, first, count, colours, 4, nullptr, 24);
                    TextureRowPixel(row.data, row.length, first);
                }
            }
        }
    }
    FreeTextureTable(&table);
    return 0;
}
