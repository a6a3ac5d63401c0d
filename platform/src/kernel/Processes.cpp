// Starting other programs (WinExec) and ending this one (ExitProcess).
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/LastError.h"
#include "platform/src/kernel/NameMatch.h"
#include "platform/src/kernel/SystemFolders.h"
#include "platform/win32.h"

extern char** environ;

namespace platform {
namespace {

// Blanks separate arguments; double quotes group blanks into one and are dropped. Backslashes
// are ordinary characters (they are the paths' separators).
std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> args;
    std::string current;
    bool inArg = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArg) args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(current);
    return args;
}

bool IsProgram(const std::string& host) {
    struct stat st;
    return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(host.c_str(), X_OK) == 0;
}

bool EndsWithExe(const std::string& s) {
    return s.size() > 4 && SameNameIgnoringCase(std::string_view(s).substr(s.size() - 4), ".exe");
}

// The host file of the program a command names: the path mapped as usual, a trailing ".exe"
// dropped when only the file without it is there. A bare name is looked for in the running
// program's folder, then in the current folder.
std::string FindProgram(const std::string& name, UINT& error) {
    std::vector<std::string> candidates;
    if (name.find_first_of("\\/:") == std::string::npos) candidates.push_back(WindowsPathOf(ProgramFolder()) + "\\" + name);
    candidates.push_back(name);
    error = ERROR_FILE_NOT_FOUND;
    for (const std::string& c : candidates) {
        std::string host = HostPath(c.c_str());
        if (IsProgram(host)) return host;
        if (EndsWithExe(c)) {
            std::string bare = HostPath(c.substr(0, c.size() - 4).c_str());
            if (IsProgram(bare)) return bare;
        }
        struct stat st;
        if (!host.empty() && ::stat(host.c_str(), &st) == 0) error = ERROR_BAD_FORMAT;
        else if (error != ERROR_BAD_FORMAT && (host.empty() || ErrorFromErrno(ENOENT, host.c_str()) == ERROR_PATH_NOT_FOUND))
            error = ERROR_PATH_NOT_FOUND;
    }
    return {};
}

std::mutex exitMutex;
std::vector<void (*)()>& ExitHooks() {
    static auto* hooks = new std::vector<void (*)()>();
    return *hooks;
}
bool exitHooksRan = false;

void RunExitHooks() {
    std::vector<void (*)()> hooks;
    {
        std::lock_guard<std::mutex> lock(exitMutex);
        if (exitHooksRan) return;
        exitHooksRan = true;
        hooks = ExitHooks();
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

// A normal end (return from main, exit) is logged too, with its status.
void LogNormalExit(int status, void*) { LogFields("exit", {std::to_string(status)}); }
[[maybe_unused]] const bool exitLogged = ::on_exit(LogNormalExit, nullptr) == 0;

}  // namespace

void AtExit(void (*hook)()) {
    std::lock_guard<std::mutex> lock(exitMutex);
    if (ExitHooks().empty()) std::atexit(RunExitHooks);
    ExitHooks().push_back(hook);
}

}  // namespace platform

PLATFORM_API UINT WinExec(LPCSTR commandLine, UINT) {
    std::string line = commandLine ? commandLine : "";
    std::vector<std::string> args = platform::SplitCommandLine(line);
    UINT error = ERROR_FILE_NOT_FOUND;
    std::string program = args.empty() ? std::string() : platform::FindProgram(args[0], error);
    UINT result = error;
    if (!program.empty()) {
        std::vector<char*> argv;
        argv.push_back(program.data());
        for (std::size_t i = 1; i < args.size(); ++i) argv.push_back(args[i].data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0) {
            // Reaped in the background: the program runs on its own, as on Windows.
            std::thread([pid] {
                int status = 0;
                while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }).detach();
            result = 33;
        } else {
            result = 0;  // out of resources
        }
    }
    platform::LogFields("exec", {line, result > 31 ? "started" : "failed"});
    return result;
}

// Ends at once, as Windows does: the layer's exit hooks run, buffered output is written, and no
// destructors of the program's objects run (other threads may still be using them).
PLATFORM_API void ExitProcess(UINT code) {
    platform::LogFields("exit", {std::to_string(code)});
    platform::RunExitHooks();
    std::fflush(nullptr);
    ::_exit(static_cast<int>(code));
}
