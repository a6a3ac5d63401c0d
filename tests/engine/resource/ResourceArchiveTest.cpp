/*
 * Checks that an archive reads packs of either byte order and refuses damaged ones. Most packs
 * come from PackWriter; one test lays out its bytes by hand, so that a mistake shared by writer
 * and reader cannot pass unnoticed. Packs are opened from memory and read through LoadFrom, which
 * copies the data and frees the loaded block. In a pack of the other order a symbol table
 * describes which fields to swap, and a resource whose type has no layout is loaded as stored.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Memory.h"
#include "engine/resource/ByteOrder.h"
#include "engine/resource/ResourceType.h"
#include "engine/resource/SymbolTable.h"
#include "tests/engine/resource/ResourceTestSupport.h"

using packmaker::ByteOrder;
using packmaker::Bytes;
using packmaker::PackWriter;
using namespace resource_test;

namespace {

struct Loaded {
    bool found = false;
    Bytes data;
};

// The array reference accepts only literals of four characters plus the terminating zero, so a tag
// that lacks its padding spaces does not compile.
Loaded LoadFrom(ResourceArchive* archive, const char (&tag)[5], std::uint16_t id) {
    Loaded result;
    void* data = nullptr;
    std::uint32_t size = 0;
    result.found = archive->Load(MakeTag(tag), id, &data, &size);
    if (result.found) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        result.data.assign(p, p + size);
        // The loaded block belongs to the caller and came from the engine's allocator, so it goes
        // back through MemFree once the bytes are copied.
        MemFree(data);
    }
    return result;
}

// Values run 1, 8, 15 and so on, and do not repeat within 256 bytes, so data read from a shifted
// offset compares unequal.
Bytes Sample(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

}  // namespace

TEST(ResourceArchive, PackOfTheReadersOrderIsUsedAsStored) {
    PackWriter writer;
    writer.Add("BTMP", 5, Sample(64));
    ResourceArchive* archive = OpenInMemory(writer.Build(ByteOrder::Little));
    ASSERT_TRUE(archive->IsOpen());
    EXPECT_FALSE(archive->OtherByteOrder());
    EXPECT_EQ(archive->Symbols(), nullptr);
    EXPECT_EQ(LoadFrom(archive, "BTMP", 5).data, Sample(64));
    // Tag and id must both match; the next two lines each change one of them.
    EXPECT_FALSE(LoadFrom(archive, "BTMP", 6).found);
    EXPECT_FALSE(LoadFrom(archive, "WAVE", 5).found);
    delete archive;
}

TEST(ResourceArchive, OtherOrderIsSwappedBackByItsLayouts) {
    PackWriter writer;
    // The layout covers 2 + 2 + 4 = 8 bytes. The data has 10, so the last two check that bytes
    // past the layout are left alone.
    writer.SetLayouts({{"BTMP", {kCodeWord, kCodeWord, kCodeLong}}});
    const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    writer.Add("BTMP", 1, data);
    writer.Add("TEX ", 1, data);  // no layout: stored and loaded unchanged
    // The raw big-endian bytes: the three fields swapped, the rest as it was.
    const Bytes raw = writer.Build(ByteOrder::Big);
    ResourceArchive* archive = OpenInMemory(raw);
    ASSERT_TRUE(archive->IsOpen());
    EXPECT_TRUE(archive->OtherByteOrder());
    ASSERT_NE(archive->Symbols(), nullptr);
    EXPECT_EQ(LoadFrom(archive, "BTMP", 1).data, data);
    EXPECT_EQ(LoadFrom(archive, "TEX ", 1).data, data);
    delete archive;
}

// Packs laid out byte by byte (not by our writer): a pack of the reader's order, and one of the
// other order with names and a symbol table whose one descriptor swaps two 16-bit values.
TEST(ResourceArchive, HandBuiltPacksOfBothOrders) {
    // Writes numbers in the chosen order whatever machine runs the test: 0x0102 becomes 01 02 when
    // big is set and 02 01 when it is not.
    struct Out {
        bool big;
        Bytes b;
        void Put16(std::uint32_t v) {
            b.push_back(static_cast<std::uint8_t>(big ? v >> 8 : v));
            b.push_back(static_cast<std::uint8_t>(big ? v : v >> 8));
        }
        void Put32(std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (big ? 24 - 8 * i : 8 * i)));
        }
        void Text(const char* t) { b.insert(b.end(), t, t + std::strlen(t) + 1); }  // with its zero
        void Tag(const char* t) { b.insert(b.end(), t, t + 4); }
    };
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "other order" : "reader's order");
        Out p{big, {}};
        p.Put16(1);                             // byte-order word
        // The filler makes a reader that uses one of the unset header fields stumble over 0xEEEE
        // instead of a harmless zero.
        p.b.resize(24, 0xEE);                   // the rest of the header, directory fields set below
        const std::uint32_t cwAt = 24;
        if (big) p.Text("ab");                  // a name of two characters
        // Stored as 01 02 in the big pack and swapped on loading, or as 02 01 in the other and
        // left alone, so both packs must load the same five bytes.
        p.Put16(0x0102);
        p.Put16(0x0304);
        p.b.push_back(0x55);
        const std::uint32_t symbAt = static_cast<std::uint32_t>(p.b.size());
        if (big) {
            // The names flag applies to the whole directory, so the symbol table needs a name in
            // front of it too.
            p.Text("S");
            p.Put16(1);                         // one symbol
            p.Put16(4);
            p.Text("CW  ");
            p.Put16(512);                       // a descriptor
            // The length counts what follows it: the number of codes and the two codes, 2 bytes
            // each. 0xFFF1 is -15 as a signed 16-bit value.
            p.Put16(6);                         // of 6 bytes: two codes -15
            p.Put16(2);
            p.Put16(0xFFF1);
            p.Put16(0xFFF1);
        }
        const std::uint32_t dirAt = static_cast<std::uint32_t>(p.b.size());
        p.Put16(big ? 2 : 1);
        p.Put16(big ? 1 : 0);                   // names flag
        // An entry takes 16 bytes: tag 4, id 2, filler 2, offset 4 and size 4.
        auto entry = [&](const char* tag, std::uint16_t id, std::uint32_t at, std::uint32_t size) {
            p.Tag(tag);
            p.Put16(id);
            p.Put16(0xEEEE);
            p.Put32(at);
            p.Put32(size);
        };
        entry("CW  ", 0x0203, cwAt, big ? 5 + 2 : 5);  // a name's length counts in the size, its zero not
        // The span up to the directory includes the zero after "S", which the size leaves out,
        // hence the 1 subtracted.
        if (big) entry("SYMB", 1, symbAt, dirAt - symbAt - 1);
        // Directory size and offset are known only now, so they are written apart and copied over
        // the filler at bytes 16 to 23.
        Out fields{big, {}};
        fields.Put32(static_cast<std::uint32_t>(p.b.size()) - dirAt);
        fields.Put32(dirAt);
        std::copy(fields.b.begin(), fields.b.end(), p.b.begin() + 16);

        ResourceArchive* archive = OpenInMemory(p.b);
        ASSERT_TRUE(archive->IsOpen());
        EXPECT_EQ(archive->OtherByteOrder(), big);
        // The id differs when its bytes are swapped, so this also shows that the directory is
        // converted, not just the data.
        ASSERT_EQ(archive->Entry(0)->id, 0x0203);
        // The descriptor turns both values into the reader's order; the last byte is not touched.
        EXPECT_EQ(LoadFrom(archive, "CW  ", 0x0203).data, (Bytes{0x02, 0x01, 0x04, 0x03, 0x55}));
        delete archive;
    }
}

TEST(ResourceArchive, FirstEntryInDirectoryOrderWins) {
    PackWriter writer;
    writer.Add("PAL ", 9, Bytes{1});
    writer.Add("PAL ", 9, Bytes{2});
    ResourceArchive* archive = OpenInMemory(writer.Build(ByteOrder::Little));
    EXPECT_EQ(LoadFrom(archive, "PAL ", 9).data, Bytes{1});
    delete archive;
}

TEST(ResourceArchive, NamedResourcesSkipTheirNames) {
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        PackWriter writer;
        writer.SetNames(true);
        writer.Add("WAVE", 3, Sample(105), "chirp");
        ResourceArchive* archive = OpenInMemory(writer.Build(order));
        ASSERT_TRUE(archive->IsOpen());
        EXPECT_TRUE(archive->NamesFlag());
        // 105 bytes of data plus the 5 characters of the name; the zero that ends the name is not
        // counted.
        EXPECT_EQ(archive->Entry(0)->size, 110u);
        const Loaded loaded = LoadFrom(archive, "WAVE", 3);
        EXPECT_EQ(loaded.data, Sample(105));
        delete archive;
    }
}

TEST(ResourceArchive, MissingSymbolTableIsReportedAndResourcesStayUnconverted) {
    // Capturing starts before the pack is opened, because the message is written during opening.
    CaptureTrace();
    PackWriter writer;
    // Only the table is left out. The writer still swaps the five values, so nothing tells the
    // reader how to turn them back.
    writer.OmitSymbolTable(true);
    writer.Add("CW  ", 1, Bytes{1, 0, 2, 0, 3, 0, 4, 0, 5, 0});
    ResourceArchive* archive = OpenInMemory(writer.Build(ByteOrder::Big));
    ASSERT_TRUE(archive->IsOpen());
    EXPECT_NE(Trace().find("Symbol Table resource not found.\n"), std::string::npos);
    // Written swapped, loaded as stored.
    EXPECT_EQ(LoadFrom(archive, "CW  ", 1).data, (Bytes{0, 1, 0, 2, 0, 3, 0, 4, 0, 5}));
    delete archive;
}

// Damaged packs: every count, offset and size is checked against the pack before use.
TEST(ResourceArchive, DamagedPacksFindNothingAndReadNothingOutside) {
    PackWriter writer;
    writer.Add("BTMP", 1, Sample(32));
    writer.Add("PAL ", 2, Sample(16));
    const Bytes good = writer.Build(ByteOrder::Little);
    // The header keeps the directory's size at byte 16 and its offset at byte 20; the cases below
    // overwrite these or fields inside the directory.
    const std::uint32_t dirOffset = ReadLe32(good.data() + 20);

    struct Case {
        const char* what;
        Bytes bytes;
        // Damage to the header or the directory's bounds makes opening fail. A bad entry leaves
        // the pack open and is refused when it is loaded.
        bool opens;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", Bytes{}, false});
    cases.push_back({"header cut short", Bytes(good.begin(), good.begin() + 20), false});
    Bytes b = good;
    WriteLe32(b.data() + 20, static_cast<std::uint32_t>(good.size()) + 10);
    cases.push_back({"directory beyond the end", b, false});
    b = good;
    // Added to the offset in 32 bits this wraps round to 16 less than the offset, so a check on
    // the plain sum would let it through.
    WriteLe32(b.data() + 16, 0xFFFFFFF0u);
    cases.push_back({"directory size too large", b, false});
    b = good;
    // The count is the directory's first field. At 16 bytes an entry, 500 would need 8000 bytes
    // where there are two entries.
    WriteLe16(b.data() + dirOffset, 500);
    cases.push_back({"more entries than the directory holds", b, false});
    b = good;
    // The 4 skips the count and the names flag; within the first entry the offset is at 8 and the
    // size at 12.
    WriteLe32(b.data() + dirOffset + 4 + 8, 0x7FFFFFF0u);
    cases.push_back({"entry offset outside", b, true});
    b = good;
    WriteLe32(b.data() + dirOffset + 4 + 12, 0xFFFFFFFFu);
    cases.push_back({"entry size outside", b, true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceArchive* archive = OpenInMemory(c.bytes);
        EXPECT_EQ(archive->IsOpen(), c.opens);
        EXPECT_FALSE(LoadFrom(archive, "BTMP", 1).found);
        delete archive;
    }
}

TEST(ResourceArchive, NameWithoutItsZeroInsideTheResourceIsDamage) {
    PackWriter writer;
    writer.SetNames(true);
    // Without data the resource is its name alone, 8 characters and the zero. Cut to 3, it ends
    // before the zero, so there is no point where data could begin.
    writer.Add("BTMP", 1, Bytes{}, "abcdefgh");
    Bytes bytes = writer.Build(ByteOrder::Little);
    const std::uint32_t dirOffset = ReadLe32(bytes.data() + 20);
    WriteLe32(bytes.data() + dirOffset + 4 + 12, 3);  // shorter than the name
    ResourceArchive* archive = OpenInMemory(bytes);
    EXPECT_FALSE(LoadFrom(archive, "BTMP", 1).found);
    delete archive;
}

TEST(ResourceArchive, UnopenablePackFindsNothing) {
    ResourceArchive archive;
    EXPECT_FALSE(archive.Open("no such folder\\no such pack.prf", "rb"));
    void* data = nullptr;
    std::uint32_t size = 0;
    // Load may be called after a failed Open and reports the resource as not found.
    EXPECT_FALSE(archive.Load(MakeTag("BTMP"), 1, &data, &size));
}
