#include "engine/settings/SettingsStore.h"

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
    std::uint32_t value = 0;
    while (*p >= '0' && *p <= '9') value = value * 10u + static_cast<std::uint32_t>(*p++ - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

void SettingsStore::PutInt(const char* key, std::int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    PutString(key, text);
}
