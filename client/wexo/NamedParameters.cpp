/*
 * Writes and reads the name and value text that session messages carry. On the sending side
 * ParameterText appends entries to one growing buffer that stays NUL-terminated after each
 * success. On the receiving side FindParameter scans the raw payload within its length,
 * GetParameter turns the hit into text or a number, and GetMessageIntParameter adds a range check
 * on top.
 */
#include "client/wexo/NamedParameters.h"

#include <cstdio>
#include <cstring>

#include "client/wexo/WexoMessage.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"

namespace {
constexpr std::int32_t kGrowth = 1000;
constexpr std::uint8_t kSeparator = 0x01;
}  // namespace

ParameterText::~ParameterText() { Clear(); }

void ParameterText::Clear() {
    MemFree(text_);
    text_ = nullptr;
    length_ = 0;
    capacity_ = 0;
}

bool ParameterText::AddString(const char* name, const char* value) {
    const std::int64_t nameLength = static_cast<std::int64_t>(std::strlen(name));
    const std::int64_t valueLength = static_cast<std::int64_t>(std::strlen(value));
    // The 2 covers the separator inside the entry and the final NUL; the separator between entries
    // takes the place of the old NUL. "A" = "1" needs 1 + 1 + 2 = 4 bytes, and adding "B" = "22"
    // needs 4 + 1 + 2 + 2 = 9.
    const std::int64_t needed = length_ + nameLength + valueLength + 2;
    // A frame is never cut: an entry that would pass the largest payload is refused.
    if (needed > kWexoPayloadMax) {
        DebugTrace("*** Parameter text too long in AddStringParameter()\n");
        return false;
    }
    if (needed > capacity_) {
        // Capacity rises in steps of 1000 until the entry fits: with 1000 held and 1001 needed it
        // becomes 2000.
        std::int64_t capacity = capacity_;
        while (capacity < needed) capacity += kGrowth;
        char* grown = static_cast<char*>(MemAlloc(static_cast<std::size_t>(capacity)));
        // The old buffer is still untouched here, so a failed allocation leaves the earlier
        // entries usable.
        if (!grown) {
            DebugTrace("*** Out of memory in AddStringParameter()\n");
            return false;
        }
        if (length_ > 0) std::memcpy(grown, text_, static_cast<std::size_t>(length_));
        MemFree(text_);
        text_ = grown;
        capacity_ = static_cast<std::int32_t>(capacity);
    }
    // The entry goes over the old NUL.
    char* at = text_ + (length_ > 0 ? length_ - 1 : 0);
    if (length_ > 0) *at++ = static_cast<char>(kSeparator);
    std::memcpy(at, name, static_cast<std::size_t>(nameLength));
    at += nameLength;
    *at++ = static_cast<char>(kSeparator);
    std::memcpy(at, value, static_cast<std::size_t>(valueLength));
    at[valueLength] = '\0';
    length_ = static_cast<std::int32_t>(needed);
    return true;
}

bool ParameterText::AddInt(const char* name, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the NUL, so 16 bytes are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return AddString(name, text);
}

bool FindParameter(const std::uint8_t* payload, std::int32_t length, const char* name, char* value) {
    if (!payload || length <= 0) return false;
    const std::size_t wanted = std::strlen(name);
    std::int32_t at = 0;
    while (at < length && payload[at] != 0) {
        const std::int32_t nameStart = at;
        while (at < length && payload[at] != kSeparator && payload[at] != 0) ++at;
        if (at >= length || payload[at] == 0) return false;  // a name without its value ends the text
        const std::int32_t nameLength = at - nameStart;
        ++at;
        // The value may be empty, which still counts as found, and may end at the payload's length
        // without a NUL.
        const std::int32_t valueStart = at;
        while (at < length && payload[at] != kSeparator && payload[at] != 0) ++at;
        // Prefix match, first entry wins: peers send short names that read longer ones.
        if (static_cast<std::size_t>(nameLength) >= wanted &&
            std::memcmp(payload + nameStart, name, wanted) == 0) {
            std::int32_t n = at - valueStart;
            if (n > kParameterValueMax) n = kParameterValueMax;
            std::memcpy(value, payload + valueStart, static_cast<std::size_t>(n));
            value[n] = '\0';
            return true;
        }
        // Steps over the separator between entries; at a NUL or at the end the outer loop stops
        // instead.
        if (at < length && payload[at] == kSeparator) ++at;
    }
    return false;
}

std::int32_t ParameterTextToInt(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    std::int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Clamping after each digit keeps the 64-bit value from overflowing however long the
        // digits run. The limit is one above the largest positive result so that "-2147483648"
        // comes out exact; the unsigned form is lowered to 2147483647 below.
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    return static_cast<std::int32_t>(value);
}

// With text given the result is 0 whether or not the name was found, and an absent value leaves
// the same empty string as an empty one. Without text, 0 can mean absent as well as a real zero.
std::int32_t GetParameter(const WEXOMessage* message, const char* name, char* text) {
    char value[kParameterValueMax + 1];
    if (text) text[0] = '\0';
    if (!message || !FindParameter(message->payload, message->length, name, value)) {
        DebugTraceF("GetParameter(): parameter not found: %s\n", name);
        return 0;
    }
    if (text) {
        std::memcpy(text, value, std::strlen(value) + 1);
        return 0;
    }
    return ParameterTextToInt(value);
}

std::int32_t GetMessageIntParameter(const WEXOMessage* message, const char* name, std::int32_t minimum,
                                    std::int32_t maximum) {
    // An absent parameter arrives as 0 and then meets the range check: in 0..8 it stays 0, in 1..8
    // it would become 1.
    const std::int32_t value = GetParameter(message, name, nullptr);
    if (value < minimum || value > maximum) {
        // Out-of-range reads give the minimum: peers rely on it as the "nothing" value.
        DebugTraceF("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", name, value);
        return minimum;
    }
    return value;
}
