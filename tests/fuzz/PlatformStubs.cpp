// The few platform calls that the fuzzed parsers can reach, without the platform library: files
// never open and message boxes are answered at once.
#include "engine/app/EngineGlobals.h"
#include "platform/win32.h"

bool g_use24BitColor = false;

PLATFORM_API int MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
PLATFORM_API HANDLE CreateFileA(LPCSTR, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) { return INVALID_HANDLE_VALUE; }
PLATFORM_API BOOL ReadFile(HANDLE, void*, DWORD, DWORD* read, void*) {
    if (read) *read = 0;
    return FALSE;
}
PLATFORM_API BOOL WriteFile(HANDLE, const void*, DWORD, DWORD* written, void*) {
    if (written) *written = 0;
    return FALSE;
}
PLATFORM_API DWORD SetFilePointer(HANDLE, LONG, LONG*, DWORD) { return INVALID_SET_FILE_POINTER; }
PLATFORM_API DWORD GetFileSize(HANDLE, DWORD*) { return INVALID_FILE_SIZE; }
PLATFORM_API BOOL CloseHandle(HANDLE) { return TRUE; }
PLATFORM_API DWORD GetTickCount() { return 0; }
