// FindFirstFile/FindNextFile: the entries of one folder whose names match a wildcard pattern,
// ignoring case, in name order ("." and ".." are never returned).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/KernelObjects.h"
#include "platform/src/kernel/LastError.h"
#include "platform/src/kernel/NameMatch.h"
#include "platform/win32.h"

namespace platform {
namespace {

// A search is a snapshot: FindFirstFileA reads the whole folder, keeps the entries that match,
// sorts them and hands out the first, and FindNextFileA then steps through the stored list without
// going back to the disk. The list and the position live in a FindObject behind a kernel handle,
// so the handle from FindFirstFileA goes to FindNextFileA and at the end to FindClose. Sorting
// makes the order independent of how the disk lists its entries.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Exact bytes only break a tie, so "a.txt" and "A.TXT", which can both exist on a case-sensitive
// disk, still get a fixed order: "A.TXT" first.
bool NameBefore(const WIN32_FIND_DATA& a, const WIN32_FIND_DATA& b) {
    std::string_view x = a.cFileName, y = b.cFileName;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (Lower(x[i]) != Lower(y[i])) return Lower(x[i]) < Lower(y[i]);
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

class FindObject : public KernelObject {
public:
    std::vector<WIN32_FIND_DATA> entries;
    // Starts at 1 for the caller, because entry 0 goes out with FindFirstFileA itself.
    std::size_t next = 0;
};

}  // namespace
}  // namespace platform

using platform::FindObject;

PLATFORM_API HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATA* data) {
    if (!pattern || !*pattern || !data) {
        platform::SetError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string full(pattern);
    std::size_t sep = full.find_last_of("\\/");
    // The folder part keeps its backslash; a bare pattern searches the current folder.
    std::size_t split = sep != std::string::npos ? sep + 1 : (full.size() >= 2 && full[1] == ':') ? 2 : 0;
    // "data\*.txt" splits at 5 into "data\" and "*.txt"; "*.txt" splits at 0 and searches ".".
    std::string folderPart = split > 0 ? full.substr(0, split) : std::string(1, '.');
    std::string namePattern = full.substr(split);
    // A pattern that ends in a separator, such as "data\", names no entry.
    if (namePattern.empty()) {
        platform::SetError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string folder = platform::HostPath(folderPart.c_str());
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) {
        platform::SetError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }

    auto find = std::make_shared<FindObject>();
    while (dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        std::size_t length = std::strlen(name);
        // The copy below takes length + 1 bytes, so a name must be shorter than MAX_PATH to keep
        // its NUL.
        if (length >= MAX_PATH || !platform::WildcardMatch(namePattern, name)) continue;
        struct stat st;
        std::string path = folder + (folder.back() == '/' ? "" : "/") + name;
        if (::stat(path.c_str(), &st) != 0) continue;  // a dangling link
        WIN32_FIND_DATA found{};
        found.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        auto size = S_ISDIR(st.st_mode) ? 0u : static_cast<std::uint64_t>(st.st_size);
        // A file of 5368709120 bytes gives high 1 and low 1073741824.
        found.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        found.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
        std::memcpy(found.cFileName, name, length + 1);
        find->entries.push_back(found);
    }
    ::closedir(dir);
    // An empty result never becomes a handle, so entries[0] below exists.
    if (find->entries.empty()) {
        platform::SetError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(find->entries.begin(), find->entries.end(), platform::NameBefore);
    *data = find->entries[0];
    find->next = 1;
    platform::SetError(ERROR_SUCCESS);
    return platform::AddKernelObject(find);
}

PLATFORM_API BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATA* data) {
    auto find = platform::FindKernelObjectOf<FindObject>(handle);
    if (!find || !data) {
        platform::SetError(find ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The position stays at the end, so further calls fail the same way until the handle is
    // closed.
    if (find->next >= find->entries.size()) {
        platform::SetError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = find->entries[find->next++];
    return TRUE;
}

PLATFORM_API BOOL FindClose(HANDLE handle) {
    // Removal is tried only when the handle resolves to a FindObject.
    if (!platform::FindKernelObjectOf<FindObject>(handle) || !platform::RemoveKernelObject(handle)) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
