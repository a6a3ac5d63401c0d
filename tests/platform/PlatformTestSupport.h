// What the platform suites share: scratch folders, the layer's switches for an in-process run and
// reading back the platform log. Header-only, so each suite stays one program of its own folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platformtest {

// A new, empty folder under the temporary folder; empty when none can be made.
inline std::string MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

// A suite's scratch folder with the platform log's file and the capture folder in it.
struct SuiteFolders {
    std::string scratch, log, capture;
};
inline SuiteFolders MakeSuiteFolders(const std::string& prefix) {
    SuiteFolders f;
    f.scratch = MakeTempFolder(prefix);
    f.log = f.scratch + "/platform.log";
    f.capture = f.scratch + "/capture";
    std::error_code ec;
    std::filesystem::create_directories(f.capture, ec);
    return f;
}

// Removes `path` when this process ends; not when a forked child (a death test) does.
inline void RemoveAtExit(const std::string& path) {
    static std::vector<std::string> paths;
    static const pid_t owner = ::getpid();
    if (paths.empty())
        std::atexit([] {
            std::error_code ec;
            if (::getpid() == owner)
                for (const std::string& p : paths) std::filesystem::remove_all(p, ec);
        });
    if (!path.empty()) paths.push_back(path);
}

// Headless on the virtual clock, without a script, on the default screen; `log` and `capture`
// (when not empty) receive the platform log and the screenshots. Call before the layer's first use.
inline void UseTestSwitches(const std::string& log, const std::string& capture) {
    ::setenv("PLATFORM_VIDEO", "headless", 1);
    ::setenv("PLATFORM_CLOCK", "virtual", 1);
    ::unsetenv("PLATFORM_INPUT");
    ::unsetenv("PLATFORM_SCREEN");
    ::setenv("PLATFORM_LOG", log.c_str(), 1);
    if (!capture.empty()) ::setenv("PLATFORM_CAPTURE", capture.c_str(), 1);
}

// The platform log's lines since the last Forget.
class LogReader {
public:
    explicit LogReader(std::string path) : path_(std::move(path)) {}
    // With `dropTime` without the time column; with a `kind`, only lines of that kind.
    std::vector<std::string> Lines(bool dropTime, const std::string& kind = "") const {
        const std::vector<std::string> all = All();
        std::vector<std::string> out;
        for (std::size_t i = seen_; i < all.size(); ++i) {
            const std::size_t tab = all[i].find('\t');
            const std::string rest = tab == std::string::npos ? all[i] : all[i].substr(tab + 1);
            if (!kind.empty() && rest.rfind(kind + "\t", 0) != 0) continue;
            out.push_back(dropTime ? rest : all[i]);
        }
        return out;
    }
    void Forget() { seen_ = All().size(); }
    const std::string& Path() const { return path_; }

private:
    std::vector<std::string> All() const {
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string path_;
    std::size_t seen_ = 0;
};

}  // namespace platformtest
