// Processor time the main program takes while it idles in a room: zarn runs headless on the real
// clock for a few seconds and the time it used is read from the child's resource usage.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ZarnInstall.h"

namespace {

using namespace zarnbench;

void BM_ZarnIdleInARoom(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    const std::string bin = BinFolder();
    char scratchTemplate[] = "/tmp/zarn-idle-XXXXXX";
    const char* scratch = mkdtemp(scratchTemplate);
    if (!scratch || !Install(bin, scratch)) {
        state.SkipWithError("cannot install zarn into a scratch folder");
        return;
    }
    const std::string input = std::string(scratch) + "/input.txt";
    std::ofstream(input) << "at " << seconds * 1000 << " quit\n";

    double cpuPercent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("PLATFORM_LOG", (std::string(scratch) + "/platform.log").c_str(), 1);
            ExecZarn(scratch, input, "headless");
        }
        int status = 0;
        rusage usage = {};
        wait4(pid, &status, 0, &usage);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        cpuPercent = wall > 0 ? 100.0 * cpu / wall : 0;
        state.SetIterationTime(wall);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) state.SkipWithError("zarn did not run");
    }
    // Start-up (packs, the first room) is included; the longer the run, the closer to the idle cost.
    state.counters["cpu_percent_of_one_core"] = cpuPercent;
    RemoveTree(scratch);
}

BENCHMARK(BM_ZarnIdleInARoom)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
