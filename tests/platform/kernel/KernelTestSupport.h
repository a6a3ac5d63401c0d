// Shared set-up of the kernel tests: the whole program runs on the virtual clock and logs to a
// file of its own; scratch folders are made fresh per test.
#pragma once

#include <string>
#include <vector>

namespace kerneltest {

// The file PLATFORM_LOG names for this test program.
const std::string& LogPath();
// The log's lines written since the last call to ForgetLog.
std::vector<std::string> LogLines();
void ForgetLog();

// A fresh, empty folder removed again when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return path_; }
    // Makes a file (and its folders) under the scratch folder with the given text.
    void Put(const std::string& relative, const std::string& text = "") const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::string path_;
};

// The Windows form of a host path ("/a/b" -> "\a\b").
std::string Win(const std::string& hostPath);

}  // namespace kerneltest
