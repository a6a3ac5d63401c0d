// Seed inputs for the parser fuzzers: small but complete examples of each format.
#include <cstdio>
#include <cstring>
#include <string>
#include <filesystem>

#include "tools/packmaker/content/CharacterArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/content/SavedTableSeeds.h"
#include "tools/packmaker/fonts/FontSheets.h"
#include "tools/packmaker/sound/SoundContent.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

// Builds one small texture, the game palette and a few records in memory, encodes them in the
// formats the parsers read, and writes each as a file in a subfolder per fuzzer. WriteFuzzSeeds
// does the encoding and hands each byte string to Write, which creates the folder and reports a
// short write or a failed close. The encoded resources are also reused inside three packs. At the
// end the sound, font, reader and saved table seeds are written below the same folder, and one
// flag gathers every result.
bool Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::error_code error;
    // The error code is not checked here: if the folder can't be made, fopen below fails and
    // reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write, and its result
    // counts because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

TextureImage SmallTexture() {
    TextureImage image(12, 6);
    FillRoundRect(image, 0, 0, 12, 6, 2, Cube(1, 2, 3), true);
    FillRect(image, 3, 2, 6, 2, kRed);
    image.Set(5, 1, Cube(5, 5, 0));
    return image;
}

}  // namespace

bool WriteFuzzSeeds(const std::string& folder) {
    const std::filesystem::path root(folder);
    const TextureImage texture = SmallTexture();
    const IndexImage picture = Flatten(texture);
    const Bytes btmpRaw = EncodeBtmp(picture, GamePalette(), BtmpCompression::Raw, 16);
    const Bytes btmpRle = EncodeBtmp(picture, GamePalette(), BtmpCompression::Rle8);
    const Bytes pal = EncodePal(GamePalette(), 20);
    // Two loops of unequal length, and cels both with and without the four extra bytes, so one
    // file covers these variants.
    const Bytes tex = EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{
                                                   TextureLoopSpec{TextureCelSpec{texture, {1, 2, 3, 4}}, TextureCelSpec{texture, {}}},
                                                   TextureLoopSpec{TextureCelSpec{texture, {}}}});
    PackWriter pack;
    pack.Add("BTMP", 1, btmpRaw);
    pack.Add("BTMP", 2, btmpRle);
    pack.Add("PAL ", 3, pal);
    pack.Add("CW  ", 4, Bytes{10, 0, 20, 0, 30, 0, 40, 0, 5, 0});
    pack.Add("TEX ", 5, tex);
    // The copy must follow the last Add, so that the named pack holds the same five resources
    // while pack itself stays unnamed.
    PackWriter named = pack;
    named.SetNames(true);
    bool ok = true;
    // Unlike &&, &= still runs the right-hand side after a failure, so the remaining seeds are
    // written anyway.
    ok &= Write(root / "pack" / "little.prf", pack.Build(ByteOrder::Little));
    ok &= Write(root / "pack" / "big.prf", pack.Build(ByteOrder::Big));
    ok &= Write(root / "pack" / "named-big.prf", named.Build(ByteOrder::Big));
    ok &= Write(root / "btmp" / "raw.bmp", btmpRaw);
    ok &= Write(root / "btmp" / "rle8.bmp", btmpRle);
    ok &= Write(root / "pal" / "palette.pal", pal);
    ok &= Write(root / "tex" / "texture.tex", tex);
    // Symbol tables: the table and a resource to convert, as the fuzzer splits them.
    Bytes symbols = SymbolTableData(StandardLayouts(), ByteOrder::Big);
    // Layout: table length in two bytes, low byte first, then the table, then the palette. A
    // length of 300 becomes 44, 1; a table above 65535 bytes would not fit the prefix.
    Bytes framed;
    framed.push_back(static_cast<std::uint8_t>(symbols.size()));
    framed.push_back(static_cast<std::uint8_t>(symbols.size() >> 8));
    framed.insert(framed.end(), symbols.begin(), symbols.end());
    framed.insert(framed.end(), pal.begin(), pal.end());
    ok &= Write(root / "symbols" / "standard.bin", framed);
    // Character records: a character with a voice and the human figure.
    ok &= Write(root / "popl" / "kathryn.popl", CharacterRecordData(1));
    ok &= Write(root / "popl" / "figure.popl", CharacterRecordData(11));
    // Player record files: a profile and a hall-of-fame entry, 58 bytes each.
    for (const char* tag : {"KPKA", "KPKR"}) {
        // Zero filling also ends the five-letter name, which is copied without a terminator.
        Bytes record(58, 0);
        std::memcpy(record.data(), tag, 4);
        std::memcpy(record.data() + 4, "Alice", 5);
        const std::uint32_t values[] = {1, 150000, 850000, 0, 50000, 0, 199716325, 1000};
        // Eight values of four bytes, low byte first, fill offsets 14 to 45. 150000 lands at 18 as
        // 240, 73, 2, 0.
        for (std::size_t i = 0; i < 8; ++i)
            for (int b = 0; b < 4; ++b) record[14 + 4 * i + b] = static_cast<std::uint8_t>(values[i] >> (8 * b));
        record[46] = 1;
        record[48] = 4;
        record[50] = 2;
        ok &= Write(root / "record" / (std::string(tag) + ".kpk"), record);
    }
    ok &= WriteSoundFuzzSeeds(folder);
    ok &= WriteFontFuzzSeeds(folder);
    ok &= WriteReaderFuzzSeeds(folder);
    ok &= WriteSavedTableFuzzSeeds(folder);
    return ok;
}

}  // namespace packmaker
