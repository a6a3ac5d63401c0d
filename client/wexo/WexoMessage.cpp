/*
 * Holds a received message as an owned copy of its payload, and reads or writes the little-endian
 * frame around it. The size check runs on a raw frame before a message is made from it, and the
 * readers then rely on the stored length.
 */
#include "client/wexo/WexoMessage.h"

#include <cstring>

#include "engine/core/Memory.h"

WEXOMessage::WEXOMessage(std::int32_t senderSlot, std::int32_t messageKind, const std::uint8_t* data, std::int32_t size)
    : sender(senderSlot), kind(messageKind) {
    // The length is set only after the copy succeeds, so a nonzero length means there is a
    // payload.
    if (size > 0 && data) {
        payload = static_cast<std::uint8_t*>(MemAlloc(static_cast<std::size_t>(size)));
        if (payload) {
            std::memcpy(payload, data, static_cast<std::size_t>(size));
            length = size;
        }
    }
}

WEXOMessage::~WEXOMessage() { MemFree(payload); }

const char* WEXOMessage::Text() const {
    // The search stops at the stored length: the bytes 'h', 'i', 0 give "hi", while 'h', 'i' alone
    // give null.
    if (!payload || !std::memchr(payload, 0, static_cast<std::size_t>(length))) return nullptr;
    return reinterpret_cast<const char*>(payload);
}

bool WEXOMessage::ReadInt32(std::int32_t* value) const {
    // On false the caller's value is left untouched.
    if (!payload || length < 4) return false;
    *value = static_cast<std::int32_t>(static_cast<std::uint32_t>(payload[0]) | static_cast<std::uint32_t>(payload[1]) << 8 |
                                       static_cast<std::uint32_t>(payload[2]) << 16 | static_cast<std::uint32_t>(payload[3]) << 24);
    return true;
}

bool WexoFrameSizeAddsUp(const std::uint8_t* head, std::int64_t total) {
    // Checked before the head is read, since a total under 5 may not fill it. A total of 12 then
    // needs a length word of 7.
    if (total < kWexoFrameHeader || total > kWexoFrameMax) return false;
    const std::int64_t n = static_cast<std::int64_t>(static_cast<std::uint32_t>(head[0]) | static_cast<std::uint32_t>(head[1]) << 8 |
                                                     static_cast<std::uint32_t>(head[2]) << 16 |
                                                     static_cast<std::uint32_t>(head[3]) << 24);
    return n + kWexoFrameHeader == total;
}

void WexoBuildFrame(std::uint8_t* out, std::uint8_t kind, const void* payload, std::int32_t length) {
    const std::uint32_t n = static_cast<std::uint32_t>(length);
    // A length of 300 is written as 44, 1, 0, 0.
    out[0] = static_cast<std::uint8_t>(n);
    out[1] = static_cast<std::uint8_t>(n >> 8);
    out[2] = static_cast<std::uint8_t>(n >> 16);
    out[3] = static_cast<std::uint8_t>(n >> 24);
    out[4] = kind;
    if (length > 0 && payload) std::memcpy(out + kWexoFrameHeader, payload, static_cast<std::size_t>(length));
}
