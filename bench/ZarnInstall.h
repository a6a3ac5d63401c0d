// What the benchmarks of the whole program share: the build's installation of zarn, copied into a
// scratch folder of its own for a run (the program keeps its settings beside itself).
#pragma once

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace zarnbench {

inline std::string BinFolder() {
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string path(self, static_cast<std::size_t>(n));
    path = path.substr(0, path.rfind('/'));   // <build>/bench
    return path.substr(0, path.rfind('/')) + "/bin";
}

inline bool CopyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return in.good() || in.eof();
}

// A scratch installation: a copy of the program (its settings file stays in the scratch folder)
// beside links to the rest of the build's installation, and a current folder with the pack.
inline bool Install(const std::string& bin, const std::string& scratch) {
    const std::string programDir = scratch + "/bin";
    const std::string runDir = scratch + "/run";
    if (mkdir(programDir.c_str(), 0755) != 0 || mkdir(runDir.c_str(), 0755) != 0) return false;
    DIR* dir = opendir(bin.c_str());
    if (!dir) return false;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (name == "zarn") {
            if (!CopyFile(bin + "/" + name, programDir + "/zarn")) return false;
            chmod((programDir + "/zarn").c_str(), 0755);
        } else if (symlink((bin + "/" + name).c_str(), (programDir + "/" + name).c_str()) != 0) {
            return false;
        }
    }
    closedir(dir);
    std::ofstream(programDir + "/POKER.INI") << "[Settings]\nSkipMovie=Yes\n";
    symlink((bin + "/zarn.prf").c_str(), (runDir + "/zarn.prf").c_str());
    return true;
}

inline void RemoveTree(const char* root) {
    nftw(
        root, [](const char* path, const struct stat*, int, FTW*) { return remove(path); }, 16, FTW_DEPTH | FTW_PHYS);
}

// In a forked child: the scratch installation's zarn from its run folder, on the real clock, with
// this input script and display ("headless" or "sdl"); does not return.
[[noreturn]] inline void ExecZarn(const std::string& scratch, const std::string& input, const char* video) {
    if (chdir((scratch + "/run").c_str()) != 0) _exit(126);
    setenv("PLATFORM_VIDEO", video, 1);
    setenv("PLATFORM_CLOCK", "real", 1);
    setenv("PLATFORM_INPUT", input.c_str(), 1);
    const std::string program = scratch + "/bin/zarn";
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace zarnbench
