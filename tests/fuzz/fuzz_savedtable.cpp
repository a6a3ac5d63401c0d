// Saved-table records: any input either reads whole or reports a cut, and a record that reads
// writes back the bytes it came from (the name's tail apart, which is written as zeros).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "poker/table/SavedTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* table = new SavedTable;
    if (!table) return 0;
    const int read = table->ReadFrom(data, size);
    if (read != (size >= static_cast<std::size_t>(SavedTable::kFileSize) ? 1 : 0)) std::abort();
    if (std::strlen(table->playerName_) > static_cast<std::size_t>(SavedTable::kNameBytes)) std::abort();
    if (read == 1) {
        (void)table->IsValid();
        static std::uint8_t again[SavedTable::kFileSize];
        table->WriteTo(again);
        const std::size_t name = std::strlen(table->playerName_);
        if (std::memcmp(again, data, name) != 0 || std::memcmp(again + 10, data + 10, SavedTable::kFileSize - 10) != 0)
            std::abort();
    }
    delete table;
    return 0;
}
