// The phrases of a lip-sync resource ("SYNC", type 6), little-endian 16-bit words: the number of
// phrases, then the phrases back to back, each a sound id (1000 or more a sound resource, 0xFFFF
// none), a resting cel (0xFFFF keeps the previous one), a step count and that many steps of a cel
// and a duration in ticks.
#pragma once

#include <cstdint>

constexpr std::uint16_t kSyncNone = 0xFFFF;

// One phrase, read in place (a resource's bytes or a queued copy).
class SyncPhrase {
public:
    explicit SyncPhrase(const std::uint8_t* bytes = nullptr) : bytes_(bytes) {}
    bool Valid() const { return bytes_ != nullptr; }
    std::uint16_t SoundId() const { return Word(0); }
    std::uint16_t RestCel() const { return Word(2); }
    std::uint16_t StepCount() const { return Word(4); }
    std::uint16_t StepCel(std::uint32_t step) const { return Word(6 + 4 * step); }
    std::uint16_t StepDuration(std::uint32_t step) const { return Word(8 + 4 * step); }
    std::uint32_t Length() const { return Length(StepCount()); }
    static std::uint32_t Length(std::uint16_t steps) { return 6u + 4u * steps; }
    const std::uint8_t* Bytes() const { return bytes_; }

private:
    std::uint16_t Word(std::uint32_t at) const {
        return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    }
    const std::uint8_t* bytes_;
};

class SyncPhrases {
public:
    // Checks that the stated phrases all lie inside the resource; a resource that fails is used
    // as one without phrases.
    SyncPhrases(const std::uint8_t* bytes, std::uint32_t size);

    bool Valid() const { return valid_; }
    // The stated number of phrases (0 for a resource that fails the check).
    std::uint16_t Count() const { return valid_ ? count_ : 0; }
    // Phrase k, invalid when k is out of range.
    SyncPhrase Phrase(std::int32_t k) const;
    // Where phrase k starts in the resource, for changing it in place (Phrase(k) must be valid).
    std::uint32_t Offset(std::int32_t k) const;

private:
    const std::uint8_t* bytes_;
    std::uint16_t count_ = 0;
    bool valid_ = false;
};
