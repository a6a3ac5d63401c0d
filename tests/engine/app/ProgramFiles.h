// Files beside the test program, where an application keeps its settings.
#pragma once

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

// The folder of this test program, ending in a slash.
inline std::string ProgramFolder() {
    char path[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

}  // namespace testfiles
