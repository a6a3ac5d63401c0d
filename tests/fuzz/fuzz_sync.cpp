// "SYNC" lip-sync resources: every phrase and step of a resource that passes the check is read.
#include <cstddef>
#include <cstdint>

#include "engine/sound/SyncPhrases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0xFFFFFFFF) return 0;
    SyncPhrases phrases(data, static_cast<std::uint32_t>(size));
    volatile std::uint32_t sum = 0;
    for (std::int32_t k = 0; k < phrases.Count(); ++k) {
        SyncPhrase p = phrases.Phrase(k);
        sum = sum + p.SoundId() + p.RestCel();
        for (std::uint32_t s = 0; s < p.StepCount(); ++s) sum = sum + p.StepCel(s) + p.StepDuration(s);
    }
    return 0;
}
