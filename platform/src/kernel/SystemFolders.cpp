/*
 * Finds host paths from the environment and /proc, and makes folders on the way. WindowsFolder
 * picks a base, strips trailing slashes and calls MakeFolders each time it runs; the path comes
 * back whether or not the folder could be made. ProgramFolder cuts the last part off ProgramPath
 * and is empty when that is.
 */
#include "platform/src/kernel/SystemFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/src/internal/Internal.h"

namespace platform {

bool MakeFolders(const std::string& hostPath) {
    struct stat st;
    if (hostPath.empty()) return false;
    if (::stat(hostPath.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::size_t slash = hostPath.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(hostPath.substr(0, slash))) return false;
    // EEXIST covers a folder that another process made after the stat above.
    return ::mkdir(hostPath.c_str(), 0777) == 0 || errno == EEXIST;
}

std::string WindowsFolder() {
    std::string folder = Switch("PLATFORM_WINDOWS_DIR");
    if (folder.empty()) {
        std::string data;
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg == '/') data = xdg;
        else if (home && *home == '/') data = std::string(home) + "/.local/share";
        else data = "/tmp/zarn-platform-" + std::to_string(::getuid());
        folder = data + "/zarn-platform/windows";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    MakeFolders(folder);
    return folder;
}

std::string ProgramPath() {
    std::vector<char> buf(4096);
    // readlink adds no ending null, so the string is built from n.
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

std::string ProgramFolder() {
    std::string path = ProgramPath();
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace platform
