/*
 * Receives trace text and, when the setting is on, sends it to the debugger and to a file that is
 * opened at the first text. The setting is looked up once and remembered until ResetDebugLog,
 * which also closes the file.
 */
#include "engine/app/DebugLog.h"

#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/DebugTrace.h"
#include "engine/settings/SettingsStore.h"
#include "platform/win32.h"

namespace {

enum class Setting { kUnread, kOff, kOn };
Setting g_setting = Setting::kUnread;
HANDLE g_file = INVALID_HANDLE_VALUE;

void WriteTrace(const char* text) {
    if (g_setting == Setting::kUnread) {
        // The setting can only be read once the application's store exists.
        if (!g_application || !g_application->Settings()) return;
        g_setting = g_application->Settings()->GetInt("DebugStringToFile", 0) != 0 ? Setting::kOn : Setting::kOff;
    }
    if (g_setting != Setting::kOn) return;
    OutputDebugStringA(text);
    if (g_file == INVALID_HANDLE_VALUE) {
        // CREATE_ALWAYS empties an existing file, so a log opened after a reset starts afresh;
        // others may read it meanwhile.
        g_file = CreateFileA("DEBUGLOG.TXT", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        // Dropped; the next text tries again.
        if (g_file == INVALID_HANDLE_VALUE) return;
    }
    DWORD written = 0;
    WriteFile(g_file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

}  // namespace

void InstallDebugLog() { SetDebugTraceSink(WriteTrace); }

void ResetDebugLog() {
    if (g_file != INVALID_HANDLE_VALUE) CloseHandle(g_file);
    g_file = INVALID_HANDLE_VALUE;
    // The sink stays installed, so the next text reads the setting again.
    g_setting = Setting::kUnread;
}
