/*
 * Collects resources in memory and lays them out as one pack: header, resource data, then the
 * directory that locates them. For a big-endian pack, a copy of each entry's data is first walked
 * by the layout of its tag and swapped in place, and the layouts themselves are added as a
 * resource unless that is turned off. The header is reserved as zeros and filled last, since the
 * directory's place and size are known only then. Layouts and flags must be set before the build,
 * which reads them but leaves the stored entries unchanged.
 */
#include "tools/packmaker/lib/PackWriter.h"

#include <cstdio>
#include <filesystem>
#include <functional>

namespace packmaker {
namespace {

void Put16(Bytes& out, std::uint16_t v, ByteOrder order) {
    if (order == ByteOrder::Little) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    } else {
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    }
}

void Put32(Bytes& out, std::uint32_t v, ByteOrder order) {
    for (int i = 0; i < 4; ++i) {
        const int shift = order == ByteOrder::Little ? 8 * i : 8 * (3 - i);
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// Overwrites four bytes that must already exist; the build uses it to fill the reserved header.
void Set32(Bytes& out, std::size_t at, std::uint32_t v, ByteOrder order) {
    Bytes b;
    Put32(b, v, order);
    for (int i = 0; i < 4; ++i) out[at + i] = b[i];
}

// The reader's walk over a layout, done on data of the reader's order: a count is read before
// it is swapped. Returns false when the data is used up.
struct Swapper {
    Bytes& data;
    const std::vector<Layout>& layouts;
    std::size_t at = 0;

    // Runs a code list from the shared position, which nested calls move on too. False means data
    // ran out, a code was unknown or nesting went too deep; swaps already made stay.
    bool Codes(const std::int16_t* codes, std::size_t count, int depth) {
        // Stops layouts that refer to themselves, directly or in a ring, from recursing without
        // end.
        if (depth > 64) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (at >= data.size()) return false;
            const std::int16_t code = codes[i];
            if (code >= 0) {
                if (!Record(code, depth + 1)) return false;
                continue;
            }
            const std::size_t left = data.size() - at;
            switch (code) {
            case -16:
                at += 1;
                break;
            case -15:
                if (left < 2) return false;
                std::swap(data[at], data[at + 1]);
                at += 2;
                break;
            case -14:
                if (left < 4) return false;
                std::swap(data[at], data[at + 3]);
                std::swap(data[at + 1], data[at + 2]);
                at += 4;
                break;
            case -13:
            case -12:
            case -11: {
                const std::size_t width = code == -13 ? 1 : code == -12 ? 2 : 4;
                // An array code needs an element code after it, so it can't be the last in its
                // list.
                if (left < width || i + 1 >= count) return false;
                std::uint32_t n = 0;
                // The count must be read while still little-endian: bytes 02 01 give 0x0102 = 258
                // elements, and only then become 01 02.
                for (std::size_t b = 0; b < width; ++b) n |= static_cast<std::uint32_t>(data[at + b]) << (8 * b);
                for (std::size_t b = 0; b < width / 2; ++b) std::swap(data[at + b], data[at + width - 1 - b]);
                at += width;
                const std::int16_t element = codes[i + 1];
                for (std::uint32_t e = 0; e < n; ++e) {
                    const std::size_t before = at;
                    // A negative element code runs the rest of the list from that code on for each
                    // element; any other value runs the layout at that index.
                    const bool going = element < 0 ? Codes(codes + i + 1, count - i - 1, depth + 1) : Record(element, depth + 1);
                    if (!going) return false;
                    // An element that consumes nothing, such as an empty layout, would repeat
                    // without effect up to the full count.
                    if (at == before) break;
                }
                ++i;
                break;
            }
            default:
                return false;
            }
        }
        return true;
    }

    bool Record(int index, int depth) {
        if (index < 0 || static_cast<std::size_t>(index) >= layouts.size()) return false;
        const Layout& layout = layouts[static_cast<std::size_t>(index)];
        return Codes(layout.codes.data(), layout.codes.size(), depth);
    }
};

}  // namespace

// Nested layouts are named by position: the final 1 in "PAL " means the second entry, "PALENTRY",
// so an insertion before it would need that code changed. The "BTMP" codes cover 14 + 40 = 54
// bytes, and data after those stays unswapped.
std::vector<Layout> StandardLayouts() {
    return {
        // BMP file header and information header; the colours and pixels are bytes.
        {"BTMP", {-16, -16, -14, -15, -15, -14, -14, -14, -14, -15, -15, -14, -14, -14, -14, -14, -14}},
        {"PALENTRY", {-16, -16, -16, -16}},
        // RIFF and chunk headers, version, then the counted colours.
        {"PAL ", {-16, -16, -16, -16, -14, -16, -16, -16, -16, -16, -16, -16, -16, -14, -15, -12, 1}},
        {"CW  ", {-15, -15, -15, -15, -15}},
    };
}

Bytes SymbolTableData(const std::vector<Layout>& layouts, ByteOrder order) {
    Bytes out;
    Put16(out, static_cast<std::uint16_t>(layouts.size()), order);
    for (const Layout& layout : layouts) {
        Put16(out, static_cast<std::uint16_t>(layout.name.size()), order);
        out.insert(out.end(), layout.name.begin(), layout.name.end());
        out.push_back(0);
        Put16(out, 512, order);
        // This size covers the code count and the codes, so the five codes of "CW  " give 2 + 10 =
        // 12.
        Put16(out, static_cast<std::uint16_t>(2 + 2 * layout.codes.size()), order);
        Put16(out, static_cast<std::uint16_t>(layout.codes.size()), order);
        for (std::int16_t code : layout.codes) Put16(out, static_cast<std::uint16_t>(code), order);
    }
    return out;
}

// Uses the first layout with this tag. Data whose tag has no layout is left as it is, and the
// walk's result is dropped, so data shorter than its layout keeps the swaps made so far.
void SwapByLayout(Bytes& data, const std::vector<Layout>& layouts, const std::string& tag) {
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (layouts[i].name != tag) continue;
        Swapper swapper{data, layouts};
        swapper.Record(static_cast<int>(i), 0);
        return;
    }
}

PackWriter::PackWriter() : layouts_(StandardLayouts()) {}

void PackWriter::Add(const std::string& tag, std::uint16_t id, Bytes data, const std::string& name) {
    std::string t = tag;
    // The directory copies exactly four characters of the tag, so short ones are padded ("PAL"
    // becomes "PAL ") and longer ones cut.
    t.resize(4, ' ');
    entries_.push_back(PackEntry{t, id, std::move(data), name});
}

// Compares with the stored, padded tag: "PAL " can match where "PAL" can't.
bool PackWriter::Has(const std::string& tag, std::uint16_t id) const {
    for (const PackEntry& e : entries_)
        if (e.tag == tag && e.id == id) return true;
    return false;
}

Bytes PackWriter::Build(ByteOrder order) const {
    // Swapping works on a copy, so the same writer can build both byte orders in turn.
    std::vector<PackEntry> entries = entries_;
    if (order == ByteOrder::Big) {
        for (PackEntry& e : entries) SwapByLayout(e.data, layouts_, e.tag);
        // Added after the swap loop because its data is already written in the target order.
        if (!omitSymbols_) entries.push_back(PackEntry{"SYMB", 1, SymbolTableData(layouts_, order), "SymbolTable"});
    }
    Bytes out(24, 0);
    struct Placed {
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::vector<Placed> placed;
    for (const PackEntry& e : entries) {
        // The offset is taken before the name is written, so in a pack with names it points at the
        // name. The name "cow" with 10 data bytes takes up 14 bytes but states a size of 13.
        Placed p{static_cast<std::uint32_t>(out.size()), static_cast<std::uint32_t>(e.data.size())};
        if (names_) {
            out.insert(out.end(), e.name.begin(), e.name.end());
            out.push_back(0);
            // The reader takes the name's length (not its zero) off the entry's size.
            p.size += static_cast<std::uint32_t>(e.name.size());
        }
        out.insert(out.end(), e.data.begin(), e.data.end());
        placed.push_back(p);
    }
    const std::uint32_t directoryOffset = static_cast<std::uint32_t>(out.size());
    Put16(out, static_cast<std::uint16_t>(entries.size()), order);
    Put16(out, names_ ? 1 : 0, order);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out.insert(out.end(), entries[i].tag.begin(), entries[i].tag.begin() + 4);
        Put16(out, entries[i].id, order);
        Put16(out, 0, order);
        Put32(out, placed[i].offset, order);
        Put32(out, placed[i].size, order);
    }
    // Includes the directory's own four leading bytes: three entries give 4 + 3 * 16 = 52.
    const std::uint32_t directorySize = static_cast<std::uint32_t>(out.size()) - directoryOffset;
    Bytes word;
    Put16(word, 1, order);
    out[0] = word[0];
    out[1] = word[1];
    Set32(out, 16, directorySize, order);
    Set32(out, 20, directoryOffset, order);
    return out;
}

bool PackWriter::WriteFile(const std::string& path, ByteOrder order) const {
    const Bytes bytes = Build(order);
    std::error_code error;
    const std::filesystem::path target(path);
    // An error here isn't checked on its own; if the folder is missing, opening the file fails.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the test so that it also runs after a short write, and because
    // buffered data may fail only at that point.
    return std::fclose(file) == 0 && ok;
}

}  // namespace packmaker
