// Shared pieces of the test builds of the programs beside the end-to-end cases.
#pragma once

#include <fstream>
#include <string>

namespace e2e {

// The installation's sample pack, copied into the current folder where the start-up checks look.
inline bool CopySamplePack(const char* programPath) {
    std::string folder = programPath;
    const std::size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    std::ifstream in(folder + "/zarn.prf", std::ios::binary);
    std::ofstream out("zarn.prf", std::ios::binary);
    out << in.rdbuf();
    return in.good() && out.good();
}

}  // namespace e2e
