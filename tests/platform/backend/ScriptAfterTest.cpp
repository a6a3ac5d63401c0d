// "after <text>" in a PLATFORM_INPUT file: the script waits for a line of the program's own log,
// takes the log's lines in order, and gives up (ending the process) when the line never comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BackendTestSupport.h"
#include "platform/win32.h"

using namespace backendtest;

namespace {

// The child: a main window, then log lines at 0, 1000 and 2000 ms of the virtual clock while it
// sleeps; the script's steps must interrupt the sleeps.
const bool talkerRan = [] {
    if (ChildScenario() != "talker") return false;
    ShowPlainMainWindow("Talker");
    PlatformLogEvent("probe", "early");
    Sleep(1000);
    PlatformLogEvent("probe", "ready #1");
    Sleep(1000);
    PlatformLogEvent("probe", "ready\tagain");
    Sleep(60000);
    ::_exit(99);
    return true;
}();

struct AfterCase {
    const char* name;
    const char* script;
    bool withLog;  // else a log that cannot be opened
    int exitCode;
    // Each screenshot the script takes, with the earliest time it may be taken; "-" none.
    std::vector<std::pair<std::string, int>> shots;
    const char* scriptLine;  // a `script` line the log must hold, or ""
};

class After : public ::testing::TestWithParam<AfterCase> {};

TEST_P(After, WaitsForItsLineInTheLog) {
    const AfterCase& c = GetParam();
    const std::string script = Scratch() + "/after-" + c.name + ".txt";
    const std::string log = Scratch() + "/after-" + c.name + ".log";
    ::unlink(log.c_str());
    std::ofstream(script) << c.script;
    std::map<std::string, std::string> env{{"PLATFORM_VIDEO", "headless"},
                                           {"PLATFORM_CLOCK", "virtual"},
                                           {"PLATFORM_INPUT", script},
                                           {"PLATFORM_CAPTURE", CaptureFolder()}};
    env["PLATFORM_LOG"] = c.withLog ? log : "/nonexistent/after.log";
    const ChildResult r = RunChild("talker", env, false, 60);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, c.exitCode);
    if (!c.withLog) return;
    std::vector<std::string> shots;
    bool sawScriptLine = false;
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);) {
        const std::size_t tab = l.find('\t');
        if (l.find("\tscreenshot\t") != std::string::npos) {
            const std::string file = l.substr(l.find("screenshot\t") + 11);
            shots.push_back(file.substr(0, file.find('\t')));
            const int at = std::stoi(l.substr(0, tab));
            for (const auto& [name, earliest] : c.shots) {
                if (name + ".png" != shots.back()) continue;
                // Taken once its line is there, and without lingering (the log is looked at every 20 ms).
                EXPECT_GE(at, earliest) << l;
                EXPECT_LT(at, earliest + 100) << l;
            }
        }
        if (*c.scriptLine && l.find("\tscript\t") != std::string::npos && l.find(c.scriptLine) != std::string::npos)
            sawScriptLine = true;
    }
    std::vector<std::string> expected;
    for (const auto& shot : c.shots) expected.push_back(shot.first + ".png");
    EXPECT_EQ(shots, expected);
    if (*c.scriptLine) {
        EXPECT_TRUE(sawScriptLine) << c.scriptLine;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, After,
    ::testing::Values(
        // A line already written passes at once; blanks match the tabs between fields, '#' is text.
        AfterCase{"in_order",
                  "after probe early\nscreenshot a\nafter probe ready #1\nscreenshot b\nafter probe ready\nscreenshot c\nquit 3\n",
                  true, 3, {{"a", 0}, {"b", 1000}, {"c", 2000}}, ""},
        AfterCase{"timed", "at 1500 after probe early\nscreenshot a\nquit 3\n", true, 3, {{"a", 1500}}, ""},
        // Lines are taken in order: "ready #1" came before "ready again", so it is not seen again.
        AfterCase{"gives_up", "after ready again\nscreenshot a\nafter ready #1\nscreenshot never\nquit 3\n", true, 124,
                  {{"a", 2000}}, "after \"ready #1\": no log line held it within 30000 ms; the script gives up"},
        AfterCase{"no_log", "after probe early\nquit 3\n", false, 124, {}, ""},
        AfterCase{"no_text", "after   \nat 500 quit 3\n", true, 3, {},
                  "line 1: \"after\" needs the text of a log line to wait for"}),
    [](const ::testing::TestParamInfo<AfterCase>& info) { return std::string(info.param.name); });

}  // namespace
