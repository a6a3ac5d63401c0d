// The few platform calls that the fuzzed parsers can reach, without the platform library:
// message boxes are answered at once, and files open only by their host path, for reading (the
// pack-file fuzzer writes its input to one).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "engine/app/EngineGlobals.h"
#include "platform/win32.h"

bool g_use24BitColor = false;

namespace {
int Fd(HANDLE h) { return static_cast<int>(reinterpret_cast<std::intptr_t>(h)) - 1; }
}  // namespace

PLATFORM_API int MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
PLATFORM_API HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    if (!path || path[0] != '/' || access != GENERIC_READ || disposition != OPEN_EXISTING) return INVALID_HANDLE_VALUE;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1);
}
PLATFORM_API BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void*) {
    if (read) *read = 0;
    const ssize_t n = ::read(Fd(file), buffer, count);
    if (n < 0) return FALSE;
    if (read) *read = static_cast<DWORD>(n);
    return TRUE;
}
PLATFORM_API DWORD SetFilePointer(HANDLE file, LONG distance, LONG* high, DWORD method) {
    if (high && *high != 0) return INVALID_SET_FILE_POINTER;
    const int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(Fd(file), distance, whence);
    return at < 0 ? INVALID_SET_FILE_POINTER : static_cast<DWORD>(at);
}
PLATFORM_API DWORD GetFileSize(HANDLE file, DWORD* high) {
    struct stat st;
    if (::fstat(Fd(file), &st) != 0) return INVALID_FILE_SIZE;
    if (high) *high = static_cast<DWORD>(static_cast<std::uint64_t>(st.st_size) >> 32);
    return static_cast<DWORD>(st.st_size);
}
PLATFORM_API BOOL CloseHandle(HANDLE file) { return ::close(Fd(file)) == 0; }
// The saved-table reader links its writer too; nothing is ever written.
PLATFORM_API BOOL WriteFile(HANDLE, const void*, DWORD, DWORD* written, void*) {
    if (written) *written = 0;
    return FALSE;
}
PLATFORM_API DWORD GetTickCount() { return 0; }
