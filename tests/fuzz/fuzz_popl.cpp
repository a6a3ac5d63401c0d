// Character records: a record that reads keeps its name inside the data, and its values come
// back from the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "opponents/characters/CharacterRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    characters::PortraitRecord record;
    const std::uint8_t* name = nullptr;
    std::int32_t length = -1;
    const auto bytes = static_cast<std::uint32_t>(size);
    if (!characters::ReadCharacterRecord(data, bytes, &record, &name, &length)) {
        if (size >= characters::kCharacterRecordMinimum) std::abort();
        return 0;
    }
    if (length < 0 || name != data + characters::kCharacterRecordMinimum ||
        static_cast<std::size_t>(length) > size - characters::kCharacterRecordMinimum || length > data[26])
        std::abort();
    if (record.bodyBase != (data[0] | (data[1] << 8)) || record.idleGroup != (data[24] | (data[25] << 8))) std::abort();
    volatile std::uint8_t last = length > 0 ? name[length - 1] : 0;
    (void)last;
    return 0;
}
