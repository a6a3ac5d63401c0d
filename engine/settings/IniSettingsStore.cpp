#include "engine/settings/IniSettingsStore.h"

#include "platform/win32.h"

IniSettingsStore::IniSettingsStore(const char* fileName, const char* section) : SettingsStore(fileName, section) {}

std::int32_t IniSettingsStore::GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) {
    if (!buffer || size <= 0) return 0;
    return static_cast<std::int32_t>(
        GetPrivateProfileStringA(section_, key, defaultText ? defaultText : "", buffer, static_cast<DWORD>(size), fileName_));
}

void IniSettingsStore::PutString(const char* key, const char* text) {
    WritePrivateProfileStringA(section_, key, text, fileName_);
}
