#include "engine/settings/SettingsStore.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
void CopyName(char* to, std::size_t size, const char* from) {
    if (!from) from = "";
    std::strncpy(to, from, size - 1);
    to[size - 1] = '\0';
}
}  // namespace

SettingsStore::SettingsStore(const char* fileName, const char* section) {
    CopyName(fileName_, sizeof fileName_, fileName);
    CopyName(section_, sizeof section_, section);
}

std::int32_t SettingsStore::GetInt(const char* key, std::int32_t defaultValue) {
    char defaultText[32];
    std::snprintf(defaultText, sizeof defaultText, "%d", defaultValue);
    char text[32] = {};
    GetString(key, defaultText, text, sizeof text);
    // Leading blanks and a sign, then the leading digits (the C library's atoi).
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    // Beyond the type's range the value stays at its end rather than wrapping.
    std::int64_t value = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        if (value > limit) value = limit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

void SettingsStore::PutInt(const char* key, std::int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    PutString(key, text);
}
