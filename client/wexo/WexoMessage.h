// One received message of the session and the frame it came in. A frame is the payload length
// n (32 bits, little-endian), the kind (8 bits) and n payload bytes, n + 5 bytes in all, passed
// to the network library as a 16-bit length.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

constexpr std::int32_t kWexoFrameHeader = 5;
constexpr std::int32_t kWexoFrameMax = 65535;
// The longest payload a frame can carry.
constexpr std::int32_t kWexoPayloadMax = kWexoFrameMax - kWexoFrameHeader;

// Owned by the queue until dispatched. The payload length is kept so that a reader refuses a
// payload shorter than its kind's format instead of reading past it.
class WEXOMessage : public EngineObject {
public:
    // Copies the payload (none when length is 0); a failed copy leaves it null with length 0.
    WEXOMessage(std::int32_t sender, std::int32_t kind, const std::uint8_t* payload, std::int32_t length);
    ~WEXOMessage() override;

    std::int32_t sender;
    std::int32_t kind;
    std::uint8_t* payload = nullptr;
    std::int32_t length = 0;

    // The payload as a NUL-terminated text, or null when no NUL lies inside it.
    const char* Text() const;
    // The first 32-bit word of the payload (little-endian); false when the payload is shorter.
    bool ReadInt32(std::int32_t* value) const;
};

// The payload length the first four bytes of a frame give, against the frame's total length:
// true when 5 <= total <= 65535 and n + 5 equals it (n read in 64 bits, so no n wraps).
bool WexoFrameSizeAddsUp(const std::uint8_t* head, std::int64_t total);

// Writes the frame for the payload into out (length + 5 bytes).
void WexoBuildFrame(std::uint8_t* out, std::uint8_t kind, const void* payload, std::int32_t length);
