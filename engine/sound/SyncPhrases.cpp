/*
 * Checks in the constructor that the stated phrases fit the resource, so that later lookups can
 * walk the bytes without bounds tests.
 */
#include "engine/sound/SyncPhrases.h"

SyncPhrases::SyncPhrases(const std::uint8_t* bytes, std::uint32_t size) : bytes_(bytes) {
    if (!bytes || size < 2) return;
    count_ = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    std::uint64_t at = 2;
    for (std::uint32_t k = 0; k < count_; ++k) {
        // The six fixed bytes must be inside before the step count is read from them.
        if (at + 6 > size) return;
        const auto steps = static_cast<std::uint16_t>(bytes[at + 4] | (bytes[at + 5] << 8));
        at += SyncPhrase::Length(steps);
        if (at > size) return;
    }
    valid_ = true;
}

std::uint32_t SyncPhrases::Offset(std::int32_t k) const {
    std::uint32_t at = 2;
    // Phrases vary in length: after one with two steps (6 + 8 bytes), phrase 1 starts at 16.
    for (std::int32_t i = 0; i < k; ++i) at += SyncPhrase(bytes_ + at).Length();
    return at;
}

SyncPhrase SyncPhrases::Phrase(std::int32_t k) const {
    if (!valid_ || k < 0 || k >= count_) return SyncPhrase();
    return SyncPhrase(bytes_ + Offset(k));
}
