// The layer's millisecond clock, real or virtual, and the calls that read it or let time pass.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/src/internal/Internal.h"
#include "platform/mmsystem.h"
#include "platform/win32.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Taken when the library is loaded, so real time counts from the start of the process.
const SteadyClock::time_point realOrigin = SteadyClock::now();

std::atomic<std::uint32_t> virtualElapsed{0};
std::atomic<TimePassedHook> timePassedHook{nullptr};
thread_local bool inHook = false;

std::mutex wakeMutex;
std::vector<std::uint32_t> wakeTimes;  // elapsed times, sorted

std::uint32_t RealElapsed() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - realOrigin).count();
    return static_cast<std::uint32_t>(ms);
}

// The earliest wake time after `after` and before `limit` (elapsed values); `limit` when none.
std::uint32_t NextStop(std::uint32_t after, std::uint32_t limit) {
    std::lock_guard<std::mutex> lock(wakeMutex);
    auto firstLater = std::upper_bound(wakeTimes.begin(), wakeTimes.end(), after);
    wakeTimes.erase(wakeTimes.begin(), firstLater);
    if (!wakeTimes.empty() && wakeTimes.front() < limit) return wakeTimes.front();
    return limit;
}

void RunHook() {
    TimePassedHook hook = timePassedHook.load();
    if (!hook || inHook) return;
    inHook = true;
    hook(NowMs());
    inHook = false;
}

// The process's first thread runs the program; only its waits move the virtual clock.
bool OnMainThread() { return ::gettid() == ::getpid(); }

void SleepRealUntil(std::uint32_t elapsedTarget) {
    std::uint32_t now = RealElapsed();
    if (elapsedTarget > now) std::this_thread::sleep_for(std::chrono::milliseconds(elapsedTarget - now));
}

}  // namespace

bool ClockIsVirtual() {
    // Read once: the mode cannot change while the program runs.
    static const bool isVirtual = [] {
        std::string mode = Switch("PLATFORM_CLOCK");
        for (char& c : mode) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return mode == "virtual";
    }();
    return isVirtual;
}

std::uint32_t ElapsedMs() { return ClockIsVirtual() ? virtualElapsed.load() : RealElapsed(); }

std::uint32_t NowMs() { return kStartMs + ElapsedMs(); }

void SetTimePassedHook(TimePassedHook hook) { timePassedHook.store(hook); }

void WakeAt(std::uint32_t nowMs) {
    if (nowMs <= NowMs()) return;
    std::uint32_t elapsed = nowMs - kStartMs;
    std::lock_guard<std::mutex> lock(wakeMutex);
    auto at = std::lower_bound(wakeTimes.begin(), wakeTimes.end(), elapsed);
    if (at == wakeTimes.end() || *at != elapsed) wakeTimes.insert(at, elapsed);
}

void PassTime(std::uint32_t ms) {
    if (ms == 0) {
        // Gives up the time slice; virtual time does not move.
        std::this_thread::yield();
        return;
    }
    if (ClockIsVirtual() && !OnMainThread()) {
        // A helper thread pacing itself waits real time and leaves the program's clock alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    std::uint32_t start = ElapsedMs();
    std::uint32_t target = start + ms;
    std::uint32_t at = start;
    // Goes in steps so that the hook runs at every wake time on the way.
    while (at < target) {
        std::uint32_t stop = NextStop(at, target);
        if (ClockIsVirtual()) {
            // Never backwards, even when another thread advanced the clock meanwhile.
            std::uint32_t cur = virtualElapsed.load();
            while (cur < stop && !virtualElapsed.compare_exchange_weak(cur, stop)) {
            }
        } else {
            SleepRealUntil(stop);
        }
        at = stop;
        RunHook();
    }
}

}  // namespace platform

PLATFORM_API DWORD timeGetTime() { return platform::NowMs(); }
PLATFORM_API DWORD GetTickCount() { return platform::NowMs(); }
PLATFORM_API void Sleep(DWORD ms) { platform::PassTime(ms); }

// The clock already has millisecond resolution.
PLATFORM_API MMRESULT timeBeginPeriod(UINT) { return MMSYSERR_NOERROR; }
PLATFORM_API MMRESULT timeEndPeriod(UINT) { return MMSYSERR_NOERROR; }
