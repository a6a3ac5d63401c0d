// The platform log (PLATFORM_LOG): one line per thing a user would see or the system would do.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

namespace platform {
namespace {

std::mutex logMutex;
int logFd = -1;
bool logOpened = false;
std::string logPath;
long long logStart = 0;

// Appended to, never emptied: a program started by WinExec inherits PLATFORM_LOG and writes to
// the same file as its parent.
int LogFile() {
    if (!logOpened) {
        logOpened = true;
        logPath = Switch("PLATFORM_LOG");
        if (!logPath.empty()) {
            logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (logFd < 0) std::fprintf(stderr, "platform: cannot open the log %s\n", logPath.c_str());
            else logStart = static_cast<long long>(::lseek(logFd, 0, SEEK_END));
        }
    }
    return logFd;
}

void AppendEscaped(std::string& line, std::string_view text, bool tabsToBlanks) {
    for (char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\t' && tabsToBlanks) line += ' ';
        else line += c;
    }
}

void WriteLine(const char* kind, std::string_view fields, bool fieldsEscaped) {
    std::lock_guard<std::mutex> lock(logMutex);
    int fd = LogFile();
    if (fd < 0) return;
    std::string line = std::to_string(ElapsedMs());
    line += '\t';
    AppendEscaped(line, kind ? kind : "", true);
    line += '\t';
    if (fieldsEscaped) line += fields;
    else AppendEscaped(line, fields, false);
    line += '\n';
    // One write per line, so lines of two processes never interleave.
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

bool LogFileStart(std::string& path, long long& offset) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (LogFile() < 0 || logStart < 0) return false;
    path = logPath;
    offset = logStart;
    return true;
}

void LogFields(const char* kind, std::initializer_list<std::string_view> fields) {
    std::string joined;
    bool first = true;
    for (std::string_view f : fields) {
        if (!first) joined += '\t';
        first = false;
        AppendEscaped(joined, f, true);
    }
    WriteLine(kind, joined, true);
}

}  // namespace platform

PLATFORM_API void PlatformLogEvent(LPCSTR kind, LPCSTR fields) {
    platform::WriteLine(kind, fields ? fields : "", false);
}
