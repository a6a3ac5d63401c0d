// What the program learns about the machine: memory, system version, date and time.
#include <sys/sysinfo.h>
#include <sys/time.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

PLATFORM_API void GlobalMemoryStatus(MEMORYSTATUS* status) {
    if (!status) return;
    struct sysinfo info {};
    ::sysinfo(&info);
    std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    std::uint64_t total = static_cast<std::uint64_t>(info.totalram) * unit;
    std::uint64_t avail = static_cast<std::uint64_t>(info.freeram + info.bufferram) * unit;
    // PLATFORM_MEMORY_MB stands for a machine of that size (start-up picks its memory budget from it).
    std::string mb = platform::Switch("PLATFORM_MEMORY_MB");
    if (!mb.empty()) {
        char* end = nullptr;
        unsigned long long value = std::strtoull(mb.c_str(), &end, 10);
        if (end != mb.c_str() && *end == '\0') {
            total = static_cast<std::uint64_t>(value) * 1024 * 1024;
            avail = total / 2;
        } else {
            std::fprintf(stderr, "platform: PLATFORM_MEMORY_MB is not a number: %s\n", mb.c_str());
        }
    }
    if (avail > total) avail = total;
    status->dwLength = sizeof(MEMORYSTATUS);
    status->dwMemoryLoad = total ? static_cast<DWORD>(100 - avail * 100 / total) : 0;
    status->dwTotalPhys = total;
    status->dwAvailPhys = avail;
    status->dwTotalPageFile = total + static_cast<std::uint64_t>(info.totalswap) * unit;
    status->dwAvailPageFile = avail + static_cast<std::uint64_t>(info.freeswap) * unit;
    status->dwTotalVirtual = 0x7FFE0000u;  // a 32-bit process's 2 GB, as the program expects
    status->dwAvailVirtual = 0x7F000000u;
}

// Always a Windows NT system (platform id 2, version 4.0.1381), never Win32s.
PLATFORM_API BOOL GetVersionExA(OSVERSIONINFO* info) {
    if (!info) return FALSE;
    info->dwMajorVersion = 4;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 1381;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}

// Major version in the low byte, minor in the next, build in the high word with the top bit
// clear (NT).
PLATFORM_API DWORD GetVersion() { return 4u | (0u << 8) | (1381u << 16); }

PLATFORM_API void GetSystemTime(SYSTEMTIME* out) {
    if (!out) return;
    struct timeval tv {};
    ::gettimeofday(&tv, nullptr);
    std::time_t seconds = tv.tv_sec;
    struct tm utc {};
    ::gmtime_r(&seconds, &utc);
    out->wYear = static_cast<WORD>(utc.tm_year + 1900);
    out->wMonth = static_cast<WORD>(utc.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(utc.tm_wday);
    out->wDay = static_cast<WORD>(utc.tm_mday);
    out->wHour = static_cast<WORD>(utc.tm_hour);
    out->wMinute = static_cast<WORD>(utc.tm_min);
    out->wSecond = static_cast<WORD>(utc.tm_sec);
    out->wMilliseconds = static_cast<WORD>(tv.tv_usec / 1000);
}

// Letters and digits of the program's single-byte character set (Latin-1): ASCII letters and
// digits and the accented letters 0xC0-0xFF except the two signs 0xD7 and 0xF7.
PLATFORM_API BOOL IsCharAlphaNumericA(char c) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return TRUE;
    if (u == 0xAA || u == 0xB5 || u == 0xBA) return TRUE;
    return u >= 0xC0 && u != 0xD7 && u != 0xF7;
}
