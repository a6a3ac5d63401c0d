/*
 * Gives the kernel tests one log file for the whole run and a folder of their own for each scratch
 * object. The log path is made on first use, which happens before main when the static initialiser
 * passes it to the shared switches. LogLines and ForgetLog share one reader on that path, so
 * forgetting in one place affects every later reading.
 */
#include "KernelTestSupport.h"

#include "../PlatformTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kerneltest {
namespace {

namespace fs = std::filesystem;

// Before main, so the layer sees the switches on its first clock read and first log line.
const bool environmentSet = [] {
    platformtest::UseTestSwitches(LogPath(), "");
    return true;
}();

platformtest::LogReader& Log() {
    static platformtest::LogReader log(LogPath());
    return log;
}

}  // namespace

const std::string& LogPath() {
    static const std::string path = [] {
        const std::string folder = platformtest::MakeTempFolder("platform_kernel_log");
        platformtest::RemoveAtExit(folder);
        return folder + "/platform.log";
    }();
    return path;
}

std::vector<std::string> LogLines() { return Log().Lines(false); }

void ForgetLog() { Log().Forget(); }

ScratchFolder::ScratchFolder() {
    path_ = platformtest::MakeTempFolder("platform_kernel");
}

ScratchFolder::~ScratchFolder() {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

void ScratchFolder::Put(const std::string& relative, const std::string& text) const {
    fs::path p = fs::path(path_) / relative;
    // An output stream creates the file but not its folders.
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

// Changes separators only; the disk is not consulted.
std::string Win(const std::string& hostPath) {
    std::string w = hostPath;
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

}  // namespace kerneltest
