// The start-up checks: help file, platform, sound device, screen, memory and the resource pack.
// At most one message box is shown, for the last check that failed.
#pragma once

#include "platform/mmsystem.h"
#include "platform/win32.h"

// What the checks ask of the machine. The default answers come from the platform; tests give
// their own.
class SystemProbe {
public:
    virtual ~SystemProbe() = default;
    // Whether the file opens for reading.
    virtual bool FileOpens(const char* path);
    virtual void Version(OSVERSIONINFO* info);
    virtual UINT WaveDevices();
    // False when device 0 gives no capabilities.
    virtual bool WaveCaps(WAVEOUTCAPS* caps);
    // GetDeviceCaps of the screen.
    virtual int ScreenCaps(int index);
    virtual void MemoryStatus(MEMORYSTATUS* status);
    // The stored CD drive (settings key of the program, 0 when missing).
    virtual int StoredCdDrive();
    virtual int ShowBox(const char* text, const char* caption, UINT type);
    // Null when the pack that was found reads as a pack where the libraries will look for it;
    // else what is wrong with it.
    virtual const char* PackProblem(const char* path);
};

// 1 to go on, 0 to stop. Leaves the help path, Win32s flag, sample width, memory budget,
// low-memory flag, display depth and CD drive letter in the engine's globals.
int CheckSystem();
int CheckSystem(SystemProbe& probe);
