/*
 * Passes text settings straight to the Windows profile functions, using the file and section names
 * the base class has copied.
 */
#include "engine/settings/IniSettingsStore.h"

#include "engine/core/DebugTrace.h"
#include "platform/win32.h"

IniSettingsStore::IniSettingsStore(const char* fileName, const char* section) : SettingsStore(fileName, section) {}

std::int32_t IniSettingsStore::GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) {
    // Without room for even the terminator nothing is written.
    if (!buffer || size <= 0) return 0;
    return static_cast<std::int32_t>(
        GetPrivateProfileStringA(section_, key, defaultText ? defaultText : "", buffer, static_cast<DWORD>(size), fileName_));
}

// A null text deletes the key, and a null key deletes the whole section, as the Windows function
// defines it.
void IniSettingsStore::PutString(const char* key, const char* text) {
    // The program goes on with what it has; the developers hear once that the file refuses writes.
    if (!WritePrivateProfileStringA(section_, key, text, fileName_) && !writeFailureTraced_) {
        writeFailureTraced_ = true;
        DebugTraceF("Settings file %s cannot be written (error %u).\n", fileName_, static_cast<unsigned>(GetLastError()));
    }
}
