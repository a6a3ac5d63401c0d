// Player record files: every kind is decoded, and a record that decodes encodes back to bytes
// that decode to the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "screens/records/PlayerRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::int32_t kind = -1; kind <= 4; ++kind) {
        PlayerRecordFields fields;
        if (DecodePlayerRecord(data, size, kind, &fields) != RecordDecode::Ok) continue;
        if (std::strlen(fields.name) > kPlayerNameBytes || fields.cash < 0 || fields.loans < 0) std::abort();
        std::uint8_t again[kPlayerRecordSize];
        EncodePlayerRecord(fields, kind, again);
        PlayerRecordFields back;
        if (DecodePlayerRecord(again, sizeof again, kind, &back) != RecordDecode::Ok) std::abort();
        if (std::strcmp(back.name, fields.name) != 0 || back.bank != fields.bank || back.cash != fields.cash ||
            back.loanMask != fields.loanMask || back.tournamentsLost != fields.tournamentsLost)
            std::abort();
    }
    return 0;
}
