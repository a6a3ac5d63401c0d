// What the parts of the platform layer offer each other (not part of the program-facing API).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The layer's clock in milliseconds (what timeGetTime returns). Real time, or virtual time that
// moves only when the program sleeps or waits (PLATFORM_CLOCK=virtual).
std::uint32_t NowMs();
bool ClockIsVirtual();
// Lets time pass: sleeps in real mode, advances the virtual clock otherwise.
void PassTime(std::uint32_t ms);

// Maps a Windows-style path ("..\resource\ZARN.PRF", "e:\zarn.prf") to a host path, resolving
// letter case against what exists on disk. Empty when it cannot be mapped.
std::string HostPath(const char* windowsPath);

// Reads an environment switch of the layer (PLATFORM_*); empty when unset.
std::string Switch(const char* name);

}  // namespace platform
