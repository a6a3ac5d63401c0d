// Named parameters of a session message: entries "name" 0x01 "value", 0x01 between entries, a
// NUL after the last value; integers in decimal. A message without parameters carries the
// one-byte empty text.
#pragma once

#include <cstdint>

class WEXOMessage;

// The outgoing text, built an entry at a time.
class ParameterText {
public:
    ParameterText() = default;
    ~ParameterText();
    ParameterText(const ParameterText&) = delete;
    ParameterText& operator=(const ParameterText&) = delete;

    void Clear();
    // Appends one entry; false (nothing added) when memory runs out or the text would no longer
    // fit one frame.
    bool AddString(const char* name, const char* value);
    bool AddInt(const char* name, std::int32_t value);

    // The text with its NUL (null when empty) and its length including the NUL (0 when empty).
    const char* Data() const { return text_; }
    std::int32_t Length() const { return length_; }
    std::int32_t Capacity() const { return capacity_; }

private:
    char* text_ = nullptr;
    std::int32_t length_ = 0;
    std::int32_t capacity_ = 0;
};

constexpr std::int32_t kParameterValueMax = 127;

// Finds the first entry whose name begins with the wanted name within the length bytes of the
// payload, and copies its value (cut to 127 characters) into value[128]. False when absent.
bool FindParameter(const std::uint8_t* payload, std::int32_t length, const char* name, char* value);

// Decimal text to integer: an optional sign and digits, saturated at the 32-bit limits; 0 when
// no digit starts the text.
std::int32_t ParameterTextToInt(const char* text);

// The integer value, or with text the value copied into text (at most 127 characters + NUL) and
// 0. Absent: 0 and a trace line.
std::int32_t GetParameter(const WEXOMessage* message, const char* name, char* text);
// The integer when it lies in minimum..maximum, else a trace line and the minimum.
std::int32_t GetMessageIntParameter(const WEXOMessage* message, const char* name, std::int32_t minimum,
                                    std::int32_t maximum);
