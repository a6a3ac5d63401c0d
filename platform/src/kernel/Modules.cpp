// Modules: the running program and the libraries that stand for DLLs. "Name.DLL" is the shared
// library lib<name in lower case>.so in the running program's folder (or PLATFORM_LIBRARY_DIR),
// loaded with dlopen and bound by name with dlsym.
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/LastError.h"
#include "platform/src/kernel/NameMatch.h"
#include "platform/src/kernel/SystemFolders.h"
#include "platform/win32.h"

namespace platform {
namespace {

// One loaded library, or the program. Its address serves as the HMODULE, so a Module must not move
// while its handle is in use.
struct Module {
    std::string hostPath;
    void* library = nullptr;  // null for the program itself
    int loads = 0;
};

// Guards the library list and the load counts; LibraryOf expects the caller to hold it.
std::mutex moduleMutex;
Module programModule;
// Held through unique_ptr so that growing the vector moves the pointers and leaves the Module
// addresses, and so the handles, unchanged.
std::vector<std::unique_ptr<Module>>& Libraries() {
    static auto* libraries = new std::vector<std::unique_ptr<Module>>();
    return *libraries;
}

HMODULE HandleOf(Module* m) { return reinterpret_cast<HMODULE>(m); }

// Compares addresses without following the handle, so an unknown value just gives null. The
// program's own handle is not in the list and gives null too.
Module* LibraryOf(HMODULE handle) {
    for (auto& m : Libraries())
        if (HandleOf(m.get()) == handle) return m.get();
    return nullptr;
}

std::string Lower(std::string s) {
    // Changes ASCII letters only, whatever the locale.
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// "sos9503.dll" -> "<folder>/libsos9503.so"; "" when the name has no base name.
std::string LibraryFileFor(const std::string& name) {
    std::size_t sep = name.find_last_of("\\/:");
    std::string base = Lower(sep == std::string::npos ? name : name.substr(sep + 1));
    // The size test keeps a bare ".dll" as it is, so a base name is never cut down to nothing
    // here.
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".dll") == 0) base.resize(base.size() - 4);
    if (base.empty()) return {};
    std::string folder = Switch("PLATFORM_LIBRARY_DIR");
    if (folder.empty()) folder = ProgramFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Trailing slashes are gone by now, so "/opt/x//" gives "/opt/x/libfoo.so" and the root gives
    // "/libfoo.so". Loaded libraries are found again by comparing this exact string.
    return folder + (folder == "/" ? "" : "/") + "lib" + base + ".so";
}

bool IsFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace
}  // namespace platform

PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buf, DWORD size) {
    std::string host;
    {
        std::lock_guard<std::mutex> lock(platform::moduleMutex);
        // A null handle means the program itself, whose path is asked for afresh; programModule's
        // hostPath stays empty.
        if (!module || module == platform::HandleOf(&platform::programModule)) {
            host = platform::ProgramPath();
        } else if (platform::Module* m = platform::LibraryOf(module)) {
            host = m->hostPath;
        } else {
            platform::SetError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
    }
    if (host.empty()) {
        platform::SetError(ERROR_GEN_FAILURE);
        return 0;
    }
    // The host path written the Windows way, "\work\build\bin\zarn": HostPath maps it, and the
    // folder cut after its last backslash, back to the same place.
    std::string path = platform::WindowsPathOf(host);
    if (!buf || size == 0) {
        platform::SetError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // One byte is kept for the NUL. The 20 characters of "\work\build\bin\zarn" fit a size of 21
    // and return 20; a size of 20 copies 19.
    DWORD n = static_cast<DWORD>(std::min<std::size_t>(path.size(), size - 1));
    std::memcpy(buf, path.data(), n);
    buf[n] = '\0';
    // On truncation the buffer is still terminated and the result equals size, which a complete
    // copy never returns, as its count is at most size - 1.
    if (n < path.size()) {
        platform::SetError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return n;
}

PLATFORM_API HMODULE GetModuleHandleA(LPCSTR name) {
    std::lock_guard<std::mutex> lock(platform::moduleMutex);
    if (!name) return platform::HandleOf(&platform::programModule);
    std::string file = platform::LibraryFileFor(name);
    // Only finds what is already loaded and leaves the load count alone, so the caller owes no
    // FreeLibrary for this handle.
    for (auto& m : platform::Libraries())
        if (m->hostPath == file) return platform::HandleOf(m.get());
    // The program's own name, with or without ".exe".
    std::string own = platform::ProgramPath();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // string. "/work/build/bin/zarn" gives "zarn", so "ZARN.EXE" matches below.
    own = own.substr(own.find_last_of('/') + 1);
    std::string given(name);
    given = given.substr(given.find_last_of("\\/") == std::string::npos ? 0 : given.find_last_of("\\/") + 1);
    if (platform::SameNameIgnoringCase(given, own) || platform::SameNameIgnoringCase(given, own + ".exe"))
        return platform::HandleOf(&platform::programModule);
    platform::SetError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

PLATFORM_API HMODULE LoadLibraryA(LPCSTR name) {
    // A null name becomes an empty one, which yields no file and ends in ERROR_INVALID_PARAMETER.
    std::string given = name ? name : "";
    std::string file = platform::LibraryFileFor(given);
    HMODULE result = nullptr;
    {
        std::lock_guard<std::mutex> lock(platform::moduleMutex);
        for (auto& m : platform::Libraries()) {
            if (m->hostPath == file) {
                // A repeated load only raises the count and returns the same handle; dlopen ran
                // once, so FreeLibrary calls dlclose once.
                ++m->loads;
                result = platform::HandleOf(m.get());
            }
        }
        if (!result && !file.empty()) {
            // Checked before dlopen to tell a library that is not there from one that is there but
            // fails to load.
            if (!platform::IsFile(file)) {
                platform::SetError(ERROR_MOD_NOT_FOUND);
            } else if (void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                auto m = std::make_unique<platform::Module>();
                m->hostPath = file;
                m->library = library;
                m->loads = 1;
                // Taken before the move into the list, which empties m but leaves the Module at
                // the same address.
                result = platform::HandleOf(m.get());
                platform::Libraries().push_back(std::move(m));
            } else {
                // There but unusable (a missing dependency, a wrong format).
                const char* why = ::dlerror();
                std::fprintf(stderr, "platform: cannot load %s: %s\n", file.c_str(), why ? why : "?");
                platform::SetError(ERROR_BAD_EXE_FORMAT);
            }
        } else if (!result) {
            platform::SetError(ERROR_INVALID_PARAMETER);
        }
    }
    // Written after the lock's scope has ended, so log output does not hold up other module calls.
    platform::LogFields("library", {given, result ? "loaded" : "failed"});
    return result;
}

PLATFORM_API void* GetProcAddress(HMODULE module, LPCSTR name) {
    std::lock_guard<std::mutex> lock(platform::moduleMutex);
    // Covers loaded libraries only: a null handle or the program's own fails with
    // ERROR_INVALID_HANDLE.
    platform::Module* m = platform::LibraryOf(module);
    if (!m) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Entries are bound by name only; an ordinal (a small number in place of the name) finds none.
    if (!name || IS_INTRESOURCE(name)) {
        platform::SetError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* entry = ::dlsym(m->library, name);
    if (!entry) platform::SetError(ERROR_PROC_NOT_FOUND);
    return entry;
}

PLATFORM_API BOOL FreeLibrary(HMODULE module) {
    std::lock_guard<std::mutex> lock(platform::moduleMutex);
    platform::Module* m = platform::LibraryOf(module);
    if (!m) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Each load needs its own free: after two loads the first call leaves 1 and the library stays;
    // the second reaches 0 and unloads it.
    if (--m->loads > 0) return TRUE;
    ::dlclose(m->library);
    auto& all = platform::Libraries();
    // Destroys the Module, so this has to follow dlclose, which reads m->library. The handle is
    // unknown from here on.
    all.erase(std::remove_if(all.begin(), all.end(), [m](const auto& p) { return p.get() == m; }), all.end());
    return TRUE;
}
