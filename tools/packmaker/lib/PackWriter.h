// Writes resource packs: a 24-byte header, the resources and a directory of 16-byte entries, in
// either byte order. A pack of the other (big-endian) order carries a "SYMB" symbol table with a
// layout for every resource type it byte-swapped, so that the reader can swap them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packmaker {

using Bytes = std::vector<std::uint8_t>;

enum class ByteOrder { Little, Big };

// A layout code sequence as the symbol table stores it: -16 byte, -15 16-bit, -14 32-bit,
// -13/-12/-11 arrays counted by a byte/16-bit/32-bit value, 0 and up a nested layout.
struct Layout {
    std::string name;  // the type tag ("BTMP") or the name of a nested record
    std::vector<std::int16_t> codes;
};

struct PackEntry {
    std::string tag;  // four characters
    std::uint16_t id;
    Bytes data;
    std::string name;  // written in front of the data when the pack has names
};

class PackWriter {
public:
    PackWriter();

    void Add(const std::string& tag, std::uint16_t id, Bytes data, const std::string& name = "");
    // Every resource's data starts with its name (the directory's names flag).
    void SetNames(bool names) { names_ = names; }
    // Replaces the layouts used for big-endian packs (the standard ones are set at construction).
    void SetLayouts(std::vector<Layout> layouts) { layouts_ = std::move(layouts); }
    // Writes no "SYMB" resource into a big-endian pack (for tests of its absence).
    void OmitSymbolTable(bool omit) { omitSymbols_ = omit; }

    const std::vector<PackEntry>& Entries() const { return entries_; }
    bool Has(const std::string& tag, std::uint16_t id) const;

    Bytes Build(ByteOrder order) const;
    // Writes the pack to a host path, creating the folders on the way; false on failure.
    bool WriteFile(const std::string& path, ByteOrder order) const;

private:
    std::vector<PackEntry> entries_;
    std::vector<Layout> layouts_;
    bool names_ = false;
    bool omitSymbols_ = false;
};

// The layouts of the engine's types whose fields are multi-byte values ("BTMP", "PAL ", "CW  ").
std::vector<Layout> StandardLayouts();
// The "SYMB" data for the layouts, in the given byte order.
Bytes SymbolTableData(const std::vector<Layout>& layouts, ByteOrder order);
// Byte-swaps data of the reader's order by a layout (counts are read before their swap).
void SwapByLayout(Bytes& data, const std::vector<Layout>& layouts, const std::string& tag);

}  // namespace packmaker
