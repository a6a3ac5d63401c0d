#include "KernelTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kerneltest {
namespace {

namespace fs = std::filesystem;

std::string MakeLogPath() {
    return (fs::temp_directory_path() / ("platform_kernel_log_" + std::to_string(::getpid()) + ".txt")).string();
}

// Before main, so the layer sees the switches on its first clock read and first log line.
const bool environmentSet = [] {
    ::setenv("PLATFORM_CLOCK", "virtual", 1);
    ::setenv("PLATFORM_LOG", LogPath().c_str(), 1);
    static const pid_t owner = ::getpid();
    // Not from the children of death tests, which end through exit too.
    std::atexit([] {
        std::error_code ec;
        if (::getpid() == owner) fs::remove(LogPath(), ec);
    });
    return true;
}();

std::size_t logLinesSeen = 0;

std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    std::ifstream in(LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

const std::string& LogPath() {
    static const std::string path = MakeLogPath();
    return path;
}

std::vector<std::string> LogLines() {
    std::vector<std::string> all = AllLines();
    if (logLinesSeen > all.size()) return {};
    return std::vector<std::string>(all.begin() + static_cast<long>(logLinesSeen), all.end());
}

void ForgetLog() { logLinesSeen = AllLines().size(); }

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "platform_kernel_XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::string(made) : std::string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

void ScratchFolder::Put(const std::string& relative, const std::string& text) const {
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string ScratchFolder::Read(const std::string& relative) const {
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ScratchFolder::Exists(const std::string& relative) const { return fs::exists(fs::path(path_) / relative); }

std::string Win(const std::string& hostPath) {
    std::string w = hostPath;
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

}  // namespace kerneltest
