// Shared set-up of the back-end tests: headless and on the virtual clock in this process, a log
// and a capture folder of its own; child processes for whole runs; PNG files read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace backendtest {

const std::string& Scratch();
const std::string& LogPath();
const std::string& CaptureFolder();
// Log lines since the last ForgetLog, without the time column.
std::vector<std::string> LogLines(const std::string& kind = "");
void ForgetLog();

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, top row first
    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};
// Reads a PNG through the libpng that the platform library brings along; false when it cannot.
bool ReadPng(const std::string& path, Image& out);

// The value of ZARN_PLATFORM_CHILD when this process was started as a child scenario.
std::string ChildScenario();

struct ChildResult {
    bool started = false;
    bool exited = false;
    int code = -1;
};
// Runs this test program again as the named child scenario with the given environment
// (replacing the layer's switches), optionally under xvfb-run; waits at most `seconds`.
ChildResult RunChild(const std::string& scenario, const std::map<std::string, std::string>& env, bool underXvfb,
                     int seconds);
// The same in two steps: started (pid 0 when it cannot be), then waited for (killed after `seconds`).
int StartChild(const std::string& scenario, const std::map<std::string, std::string>& env, bool underXvfb);
ChildResult WaitChild(int pid, int seconds);
bool HaveProgram(const std::string& name);

// A child's main window of 300 x 200 with a class of that name and the default procedure, shown.
void ShowPlainMainWindow(const char* className);

}  // namespace backendtest
