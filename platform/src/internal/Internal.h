// What the parts of the platform layer offer each other (not part of the program-facing API).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The layer's clock in milliseconds (what timeGetTime returns). Real time, or virtual time that
// moves only when the program sleeps or waits (PLATFORM_CLOCK=virtual).
std::uint32_t NowMs();
bool ClockIsVirtual();
// Lets time pass: sleeps in real mode, advances the virtual clock otherwise. In virtual mode only
// the process's first thread (the program's) moves the clock; on any other thread this sleeps
// real time and the clock stays where it is.
void PassTime(std::uint32_t ms);

// The clock reads kStartMs when the process starts (as on a machine that has been up a while), in
// both modes, so that ElapsedMs (the time since start, the log's and the input script's time) is
// NowMs() - kStartMs.
inline constexpr std::uint32_t kStartMs = 10'000'000;
std::uint32_t ElapsedMs();

// Called after each advance of the clock (Sleep, PassTime) with the new NowMs, on the thread that
// let time pass (in virtual mode always the program's); not re-entered when the hook itself
// sleeps. One hook; null removes it.
using TimePassedHook = void (*)(std::uint32_t nowMs);
void SetTimePassedHook(TimePassedHook hook);
// Asks the clock to stop at this NowMs value on its way through a longer Sleep/PassTime and call
// the hook there, so timers and scripted input fall due on time. Times already passed are ignored.
void WakeAt(std::uint32_t nowMs);

// Maps a Windows-style path ("..\resource\ZARN.PRF", "e:\zarn.prf") to a host path, resolving
// letter case against what exists on disk. Empty when it cannot be mapped.
std::string HostPath(const char* windowsPath);
// Takes a drive's medium out or puts it back (the input script's "eject e" / "insert e"): while it
// is out, paths on that drive letter map to nothing, as for a drive without a root.
void SetDriveMediumPresent(char letter, bool present);
// The Windows form of a host path: "/a/b" becomes "\a\b" (HostPath maps it back).
std::string WindowsPathOf(std::string_view hostPath);

// Reads an environment switch of the layer (PLATFORM_*); empty when unset. The prefix may be left
// out: Switch("CLOCK") reads PLATFORM_CLOCK.
std::string Switch(const char* name);

// Runs `hook` when the process ends: in ExitProcess (which ends at once, without destructors) or,
// on a normal return from main, through std::atexit; once either way, the last added first.
void AtExit(void (*hook)());

// One platform-log line from separate fields: tabs inside a field become blanks, line feeds \n.
void LogFields(const char* kind, std::initializer_list<std::string_view> fields);
// The log file and where this process's lines begin in it (its size when the process opened it;
// the file is shared with the programs it starts). False when there is no log.
bool LogFileStart(std::string& path, long long& offset);

// The one waveOut device that PLATFORM_AUDIO describes (what waveOutGetDevCaps reports).
struct AudioDeviceProfile {
    bool present;
    std::uint32_t formats;  // WAVE_FORMAT_* bits
    std::uint32_t support;  // WAVECAPS_* bits
};
AudioDeviceProfile AudioDevice();

}  // namespace platform
