// A symbol table (16-bit length, then the table) followed by a resource that every symbol's
// descriptor is applied to.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/resource/PackStream.h"
#include "engine/resource/SymbolTable.h"

// Splits the input into a symbol table and a trailing resource, reads the table with swap on and
// then off, and runs each symbol with a four-character name over its own copy of the resource.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > (1u << 18)) return 0;
    const std::size_t tableSize = data[0] | (data[1] << 8);
    if (tableSize > size - 2) return 0;
    MemoryPackStream stream(data + 2, static_cast<std::uint32_t>(tableSize));
    for (bool swap : {true, false}) {
        // The first round's Read moved the stream, so it is rewound.
        stream.Seek(0);
        SymbolTable* table = new SymbolTable(swap);
        table->Read(&stream, static_cast<std::uint32_t>(tableSize));
        for (int i = 0; i < table->Count(); ++i) {
            const char* name = table->At(i)->name;
            if (std::strlen(name) != 4) continue;
            std::vector<std::uint8_t> resource(data + 2 + tableSize, data + size);
            std::uint32_t tag = 0;
            // The first character lands in the low byte: "ABCD" gives 0x44434241. The inner cast
            // stops characters above 0x7F from sign-extending over the others.
            for (int c = 0; c < 4; ++c) tag |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[c])) << (8 * c);
            table->ConvertResource(resource.data(), static_cast<std::uint32_t>(resource.size()), tag);
        }
        delete table;
    }
    return 0;
}
