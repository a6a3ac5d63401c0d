// What the session's sources reach beyond themselves, for its fuzz target: no application, game
// manager or library; every library loads as missing, every posted message goes nowhere.
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/sound/SoundEffect.h"
#include "engine/window/MainWindow.h"
#include "platform/win32.h"

PokerApplication* g_application = nullptr;
GameManager* g_gameManager = nullptr;
char g_versionText[33] = "fuzz";

HWND MainWindowHandle() { return nullptr; }

std::int32_t SoundEffect::Play(std::int32_t, std::int32_t, Script*, std::int32_t) { return 0; }
void MainWindow::RedrawAll() {}

PLATFORM_API HMODULE LoadLibraryA(LPCSTR) { return nullptr; }
PLATFORM_API BOOL FreeLibrary(HMODULE) { return TRUE; }
PLATFORM_API void* GetProcAddress(HMODULE, LPCSTR) { return nullptr; }
PLATFORM_API DWORD GetLastError() { return ERROR_FILE_NOT_FOUND; }
PLATFORM_API DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
    if (size) buffer[0] = '\0';
    return 0;
}
PLATFORM_API BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) { return TRUE; }
PLATFORM_API void Sleep(DWORD) {}
