// Resident memory of the main program in a real window: zarn runs on a virtual X server (Xvfb) of
// its own, shows its first room, is closed to the exit screen and quits; the peak resident set is
// read from the child's resource usage. The same run headless is the baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ZarnInstall.h"

namespace {

using namespace zarnbench;

// Xvfb on a free display; its number once it is ready, else -1.
int StartXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::atoi(number.c_str());
}

void BM_ZarnResidentMemory(benchmark::State& state) {
    const bool realWindow = state.range(0) != 0;
    char scratchTemplate[] = "/tmp/zarn-memory-XXXXXX";
    const char* scratch = mkdtemp(scratchTemplate);
    if (!scratch || !Install(BinFolder(), scratch)) {
        state.SkipWithError("cannot install zarn into a scratch folder");
        return;
    }
    pid_t xvfb = 0;
    int display = -1;
    if (realWindow && (display = StartXvfb(xvfb)) < 0) {
        state.SkipWithError("Xvfb could not be started");
        RemoveTree(scratch);
        return;
    }
    const std::string input = std::string(scratch) + "/input.txt";
    std::string displayName = std::to_string(display);
    displayName.insert(displayName.begin(), ':');  // not ":" + ...: GCC 12 warns wrongly of an overlap there
    std::ofstream(input) << "answer yes\nat 3000 close\nat 6000 quit\n";

    double peakMb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (realWindow) setenv("DISPLAY", displayName.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            ExecZarn(scratch, input, realWindow ? "sdl" : "headless");
        }
        int status = 0;
        rusage usage = {};
        wait4(pid, &status, 0, &usage);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) state.SkipWithError("zarn did not run");
    }
    state.counters["peak_resident_mb"] = peakMb;
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    RemoveTree(scratch);
}

// 1: in a real window on Xvfb; 0: headless.
BENCHMARK(BM_ZarnResidentMemory)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
