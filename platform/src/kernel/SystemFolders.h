// Host folders the kernel calls stand on: the Windows folder and the running program's folder.
#pragma once

#include <string>

namespace platform {

// The layer's Windows folder (PLATFORM_WINDOWS_DIR, else $XDG_DATA_HOME or ~/.local/share, then
// zarn-platform/windows), made when missing.
std::string WindowsFolder();
// The running program's host path (/proc/self/exe), and its folder without a trailing slash.
std::string ProgramPath();
std::string ProgramFolder();
// Makes a folder and the folders above it; true when it exists afterwards.
bool MakeFolders(const std::string& hostPath);

}  // namespace platform
