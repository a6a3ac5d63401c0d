// GetPrivateProfileString and friends over ProfileFile. Every write replaces the whole file
// through a temporary file and a rename, so a crash leaves the old file or the new one, never half.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/LastError.h"
#include "platform/src/kernel/ProfileFile.h"
#include "platform/src/kernel/SystemFolders.h"
#include "platform/win32.h"

namespace platform {
namespace {

std::mutex profileMutex;

// A bare file name lies in the Windows folder; anything with a folder or drive is mapped as given.
std::string ProfilePath(LPCSTR file) {
    std::string name = file ? file : "win.ini";
    if (name.find_first_of("\\/:") == std::string::npos) {
        if (name.empty()) return {};
        return HostPath((WindowsPathOf(WindowsFolder()) + "\\" + name).c_str());
    }
    return HostPath(name.c_str());
}

// The whole file; false when it is missing or cannot be read (`missing` tells the two apart).
bool ReadWhole(const std::string& path, std::string& text, bool* missing = nullptr) {
    if (missing) *missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
        FailFromErrno(path.c_str());
        return false;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A folder, or a disk that fails: what could not be read must not be written over.
            text.clear();
            int saved = errno;
            ::close(fd);
            errno = saved;
            FailFromErrno(path.c_str());
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// A file without write permission for anyone is read-only, as the Windows attribute is, even for
// a user the permissions would not stop.
bool ReadOnly(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& text) {
    // Through a link: replace the file it points to, not the link.
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat old;
    bool existed = ::stat(target.c_str(), &old) == 0;
    std::string temp = target + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return FailFromErrno(temp.c_str());
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (ok && existed) ::fchmod(fd, old.st_mode & 07777);
    int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
    if (!ok) errno = saved;
    FailFromErrno(target.c_str());
    ::unlink(temp.c_str());
    return false;
}

// Copies NUL-separated names ending in an extra NUL; when they do not fit, as much as fits, still
// ending in two NULs, and the count size - 2.
DWORD CopyNameList(const std::vector<std::string>& names, LPSTR buf, DWORD size) {
    std::string all;
    for (const std::string& n : names) {
        all += n;
        all += '\0';
    }
    if (size < 2) {
        buf[0] = '\0';
        return 0;
    }
    if (all.size() + 1 <= size) {
        std::memcpy(buf, all.data(), all.size());
        buf[all.size()] = '\0';
        if (all.empty()) buf[1] = '\0';
        return static_cast<DWORD>(all.size());
    }
    std::memcpy(buf, all.data(), size - 2);
    buf[size - 2] = '\0';
    buf[size - 1] = '\0';
    return size - 2;
}

DWORD CopyText(std::string_view text, LPSTR buf, DWORD size) {
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return static_cast<DWORD>(n);
}

// The key's value; false when the file, section or key is missing.
bool LookUp(LPCSTR section, LPCSTR key, LPCSTR file, std::string& value) {
    std::string path = ProfilePath(file);
    std::string text;
    if (path.empty() || !ReadWhole(path, text)) return false;
    return ProfileFile(text).Value(section, key, value);
}

}  // namespace
}  // namespace platform

PLATFORM_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size,
                                            LPCSTR file) {
    if (!buf || size == 0) return 0;
    std::lock_guard<std::mutex> lock(platform::profileMutex);
    if (!section || !key) {
        std::string path = platform::ProfilePath(file), text;
        if (!path.empty()) platform::ReadWhole(path, text);
        platform::ProfileFile profile(text);
        return platform::CopyNameList(section ? profile.KeyNames(section) : profile.SectionNames(), buf, size);
    }
    std::string value;
    if (platform::LookUp(section, key, file, value)) return platform::CopyText(value, buf, size);
    // The default loses its trailing blanks, as on Windows.
    std::string_view fallback = def ? def : "";
    while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
    return platform::CopyText(fallback, buf, size);
}

// Leading decimal digits with an optional sign; no digits or a negative value give 0.
PLATFORM_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int def, LPCSTR file) {
    std::string value;
    {
        std::lock_guard<std::mutex> lock(platform::profileMutex);
        if (!section || !key || !platform::LookUp(section, key, file, value)) return static_cast<UINT>(def);
    }
    const char* p = value.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    unsigned long long n = 0;
    while (*p >= '0' && *p <= '9') {
        n = n * 10 + static_cast<unsigned>(*p++ - '0');
        if (n > UINT_MAX) n = UINT_MAX;
    }
    return negative ? 0u : static_cast<UINT>(n);
}

PLATFORM_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!section) {
        // All three null asks to flush a cache; there is none, and Windows answers FALSE.
        platform::SetError(key || value ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(platform::profileMutex);
    std::string path = platform::ProfilePath(file);
    if (path.empty()) {
        platform::SetError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // A write never replaces what it could not read, nor a read-only file.
    std::string text;
    bool missing = false;
    if (!platform::ReadWhole(path, text, &missing) && !missing) return FALSE;
    if (!missing && platform::ReadOnly(path)) {
        platform::SetError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (key && value && !platform::ProfileFile::HoldsKey(key)) {
        platform::SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    platform::ProfileFile profile(text);
    bool changed = !key ? profile.DeleteSection(section) : !value ? profile.DeleteKey(section, key) : profile.Set(section, key, value);
    if (!changed) return TRUE;  // nothing to write; deleting from a missing file creates none
    return platform::ReplaceFile(path, profile.Text()) ? TRUE : FALSE;
}
