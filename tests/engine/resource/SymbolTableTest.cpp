/*
 * Checks how a symbol table is read from a stream and then used to swap the bytes of resources in
 * place. Tables come from packmaker or are written out byte by byte, always big-endian, and pass
 * through Read before ConvertResource looks up a descriptor by tag and follows its codes. The
 * later tests feed cut or damaged tables and expect an error or a harmless stop.
 */
#include <gtest/gtest.h>

#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceType.h"
#include "engine/resource/SymbolTable.h"
#include "tests/engine/resource/ResourceTestSupport.h"

using packmaker::ByteOrder;
using packmaker::Bytes;
using packmaker::Layout;
using namespace resource_test;

namespace {

// A table read the way a pack of the other byte order delivers it.
SymbolTable* ReadTable(const std::vector<Layout>& layouts, Bytes* keep) {
    *keep = packmaker::SymbolTableData(layouts, ByteOrder::Big);
    MemoryPackStream stream(keep->data(), static_cast<std::uint32_t>(keep->size()));
    auto* table = new SymbolTable(true);
    // An ASSERT cannot be used in a function that returns a value, so a failed read is reported
    // and the table is returned anyway. The caller deletes it.
    EXPECT_EQ(table->Read(&stream, static_cast<std::uint32_t>(keep->size())), 0);
    return table;
}

std::uint32_t TagOf(const std::string& name) {
    std::uint32_t tag = 0;
    // The first character lands in the lowest byte, so "LOOP" gives 0x504F4F4C. The inner cast
    // keeps a negative char from setting the higher bits. The name needs four characters.
    for (int i = 0; i < 4; ++i) tag |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[i])) << (8 * i);
    return tag;
}

Bytes Convert(const SymbolTable& table, Bytes data, const char (&tag)[5]) {
    table.ConvertResource(data.data(), static_cast<std::uint32_t>(data.size()), MakeTag(tag));
    return data;
}

}  // namespace

TEST(SymbolTable, AppliesDescriptorsToResourcesOfTheirTag) {
    Bytes keep;
    // Negative codes describe data, while a code of 0 or more is the index of another symbol in
    // this table: the 1 in NEST means PAIR, a word and a byte.
    SymbolTable* table = ReadTable({{"BTMP", {-15, -15, -14}},
                                    {"PAIR", {-15, -16}},
                                    {"ARRY", {-12, -15}},
                                    {"NEST", {-16, 1, -13, 1}},
                                    {"VALU", {}}},
                                   &keep);
    ASSERT_EQ(table->Count(), 5);

    struct Case {
        const char* what;
        char tag[5];
        Bytes in;
        Bytes out;
    };
    // In NEST, 9 is a single byte, then PAIR turns 1, 2, 3 into 2, 1, 3. The byte 2 is a count, so
    // PAIR runs twice more: 4, 5, 6 becomes 5, 4, 6 and 7, 8, 9 becomes 8, 7, 9.
    const Case cases[] = {
        {"two words and a long, rest untouched", "BTMP", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 1, 4, 3, 8, 7, 6, 5, 9, 10}},
        {"counted array of words", "ARRY", {0, 3, 1, 2, 3, 4, 5, 6, 7, 8}, {3, 0, 2, 1, 4, 3, 6, 5, 7, 8}},
        {"nested records, one and then a byte-counted array", "NEST", {9, 1, 2, 3, 2, 4, 5, 6, 7, 8, 9}, {9, 2, 1, 3, 2, 5, 4, 6, 8, 7, 9}},
        {"no descriptor of that name", "WAVE", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"data shorter than the descriptor", "BTMP", {1, 2, 3}, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Convert(*table, c.in, c.tag), c.out);
    }
    delete table;
}

TEST(SymbolTable, ValueSymbolsAndShortReads) {
    // One 32-bit value symbol, big-endian, then a second symbol cut off in its name.
    const Bytes bytes = {0, 2, 0, 1, 'V', 0, 1, 0, 0, 4, 0x11, 0x22, 0x33, 0x44, 0, 9, 'L', 'O'};
    MemoryPackStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    CaptureTrace();
    SymbolTable table(true);
    // The second name claims 9 characters but 2 are left, so Read fails. The symbol completed
    // before that stays in the table.
    EXPECT_EQ(table.Read(&stream, static_cast<std::uint32_t>(bytes.size())), -1);
    EXPECT_NE(Trace().find("Error reading symbol table data.\n"), std::string::npos);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_STREQ(table.At(0)->name, "V");
    EXPECT_EQ(table.At(0)->kind, kSymbolValue);
    const std::uint8_t* v = table.At(0)->data;
    EXPECT_EQ(v[0] | (v[1] << 8) | (v[2] << 16) | (v[3] << 24), 0x11223344);
}

TEST(SymbolTable, DamagedTablesStopWithoutLeavingTheData) {
    struct Case {
        const char* what;
        std::vector<Layout> layouts;
    };
    const Case cases[] = {
        {"a record that contains itself", {{"LOOP", {-15, 0}}}},
        {"a record index past the table", {{"BAD ", {-15, 40}}}},
        {"an unknown code", {{"ODD ", {-15, -3, -15}}}},
        {"an array without its element code", {{"CUT ", {-12}}}},
        {"a huge count over little data", {{"HUGE", {-11, -16}}}},
        {"an empty record repeated", {{"NONE", {}}, {"MANY", {-11, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes keep;
        SymbolTable* table = ReadTable(c.layouts, &keep);
        // As a count, the first four bytes are huge in either byte order: 0x7FFFFFFF or
        // 0xFFFFFF7F, over five remaining bytes. No result is compared; the conversion just has to
        // end within these nine bytes.
        Bytes data = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 5};
        for (const Layout& l : c.layouts) table->ConvertResource(data.data(), static_cast<std::uint32_t>(data.size()), TagOf(l.name));
        delete table;
    }
}

TEST(SymbolTable, DescriptorLongerThanItsDataIsRejected) {
    // Kind 512 with 4 bytes of data claiming 9 codes.
    const Bytes bytes = {0, 1, 0, 1, 'X', 0, 2, 0, 0, 4, 0, 9, 0xFF, 0xF1};
    MemoryPackStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    SymbolTable table(true);
    // Nine codes of two bytes need 18 bytes, but two follow the count. The symbol is refused whole
    // and not counted.
    EXPECT_EQ(table.Read(&stream, static_cast<std::uint32_t>(bytes.size())), -1);
    EXPECT_EQ(table.Count(), 0);
}

TEST(SymbolTable, ReadingStopsAtItsLimit) {
    Bytes keep = packmaker::SymbolTableData({{"AAAA", {-15}}, {"BBBB", {-15}}}, ByteOrder::Big);
    MemoryPackStream stream(keep.data(), static_cast<std::uint32_t>(keep.size()));
    SymbolTable table(true);
    // The resource ends inside the second symbol even though the stream goes on.
    EXPECT_EQ(table.Read(&stream, static_cast<std::uint32_t>(keep.size()) - 3), -1);
    EXPECT_EQ(table.Count(), 1);
}
