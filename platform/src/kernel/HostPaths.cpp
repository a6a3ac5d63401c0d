// Windows-style paths to host paths: backslashes, "." and "..", drive roots and letter case.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/NameMatch.h"
#include "platform/win32.h"

namespace platform {
namespace {

std::atomic<std::uint32_t> ejectedDrives{0};  // bit 0 = drive A

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string CurrentFolder() {
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE || buf.size() > (1u << 20)) return {};
        buf.resize(buf.size() * 2);
    }
    return std::string(buf.data());
}

std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t end = path.find('/', i);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(i, end - i);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        i = end + 1;
    }
    return parts;
}

// The entry of `folder` whose name equals `name` ignoring case; the smallest such name when there
// are several (only possible on a case-sensitive disk), so the choice never depends on disk order.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return {};
    std::string best;
    while (dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (!SameNameIgnoringCase(n, name)) continue;
        if (best.empty() || std::strcmp(n, best.c_str()) < 0) best = n;
    }
    ::closedir(dir);
    return best;
}

}  // namespace

std::string HostPath(const char* windowsPath) {
    if (!windowsPath || !*windowsPath) return {};
    std::string path(windowsPath);
    for (char& c : path)
        if (c == '\\') c = '/';

    // The base the path's components hang from, and the components of the base that ".." may
    // not climb above (a drive's root stays its root, as on Windows).
    std::string base;
    std::vector<std::string> parts;
    std::size_t fixedParts = 0;
    std::string_view rest = path;
    bool isDrive = path.size() >= 2 && path[1] == ':' &&
                   ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
    if (isDrive) {
        char letter = static_cast<char>(path[0] >= 'a' ? path[0] - 'a' + 'A' : path[0]);
        if (ejectedDrives.load() & (1u << (letter - 'A'))) return {};
        std::string root = Switch((std::string("PLATFORM_ROOT_") + letter).c_str());
        if (root.empty()) return {};  // a letter without a folder is a drive that does not exist
        if (root[0] != '/') {
            std::string cwd = CurrentFolder();
            if (cwd.empty()) return {};
            root = cwd + "/" + root;
        }
        parts = Components(root);
        fixedParts = parts.size();
        rest = std::string_view(path).substr(2);
    } else if (path[0] != '/') {
        std::string cwd = CurrentFolder();
        if (cwd.empty()) return {};
        parts = Components(cwd);
    }

    for (std::string& part : Components(rest)) {
        if (part == "..") {
            if (parts.size() > fixedParts) parts.pop_back();
        } else {
            parts.push_back(std::move(part));
        }
    }

    // Letter case: each component as it is on disk. Once one is missing, the rest cannot exist
    // and are kept as written (a file about to be created).
    base = "/";
    bool matching = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string candidate = base + (base.size() > 1 ? "/" : "") + parts[i];
        if (matching && !Exists(candidate)) {
            std::string found = MatchInFolder(base, parts[i]);
            if (found.empty()) matching = false;
            else candidate = base + (base.size() > 1 ? "/" : "") + found;
        }
        base = std::move(candidate);
    }
    return base;
}

void SetDriveMediumPresent(char letter, bool present) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return;
    const std::uint32_t bit = 1u << (letter - 'A');
    if (present) ejectedDrives &= ~bit;
    else ejectedDrives |= bit;
}

std::string WindowsPathOf(std::string_view hostPath) {
    std::string w(hostPath);
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

}  // namespace platform

PLATFORM_API std::size_t PlatformHostPath(LPCSTR windowsPath, char* out, std::size_t outSize) {
    if (out && outSize > 0) out[0] = '\0';
    std::string host = platform::HostPath(windowsPath);
    if (host.empty() || !out || host.size() + 1 > outSize) return 0;
    std::memcpy(out, host.c_str(), host.size() + 1);
    return host.size();
}
