// Reads the platform log of the test process (PLATFORM_LOG is set before main runs).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testlog {

inline std::string Path() {
    const char* p = std::getenv("PLATFORM_LOG");
    return p ? p : "";
}

inline std::string Contents() {
    std::ifstream in(Path());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lines of a kind holding the text, counted from a mark (a length of Contents()).
inline int Count(const std::string& kind, const std::string& needle, std::size_t from = 0) {
    std::string all = Contents();
    if (from > all.size()) from = all.size();
    std::istringstream in(all.substr(from));
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (line.find("\t" + kind + "\t") != std::string::npos && line.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace testlog
