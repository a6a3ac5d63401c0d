// The sound kit's programming interface: the digital driver of the library "sos9503.dll"
// (libsos9503.so here), which mixes up to 16 sample voices into the audio stream and reports the
// end of each sample by posting message 0xA000 to its window.
//
// Programs load the library by name and bind these entries with GetProcAddress; the function
// pointer types below are what they bind to. Every call that can fail returns an SOSRESULT (0 for
// success) whose text sosGetErrorString gives.
#pragma once

#include <cstdint>

#include "platform/win32.h"

using SOSRESULT = std::uint32_t;

#define SOS_NO_ERROR 0u
#define SOS_ERROR_INVALID_POINTER 1u
#define SOS_ERROR_INVALID_DRIVER_ID 2u
#define SOS_ERROR_NO_DEVICE 3u
#define SOS_ERROR_NOT_DETECTING 4u
#define SOS_ERROR_SYSTEM_NOT_INITIALIZED 5u
#define SOS_ERROR_DRIVER_IN_USE 6u
#define SOS_ERROR_INVALID_DRIVER_HANDLE 7u
#define SOS_ERROR_DRIVER_NOT_ACQUIRED 8u
#define SOS_ERROR_NO_FREE_VOICE 9u
#define SOS_ERROR_INVALID_SAMPLE_HANDLE 10u
#define SOS_ERROR_INVALID_FORMAT 11u
#define SOS_ERROR_NO_AUDIO_STREAM 12u
// The timer service was already running (the high word 1 marks it as a notice, not a failure).
#define SOS_NOTICE_TIMER_RUNNING 0x00010001u

// Driver ids.
#define SOS_DRIVER_WAVE 1u
#define SOS_DRIVER_DIRECTSOUND 4u

// Format and capability flags of a driver.
#define SOS_CAPS_8BIT 0x01u
#define SOS_CAPS_16BIT 0x02u
#define SOS_CAPS_MONO 0x04u
#define SOS_CAPS_STEREO 0x08u
#define SOS_CAPS_MIXING 0x20u

// The end-of-sample message: posted to the driver's window with wParam SOS_END_SAMPLE_WPARAM and
// lParam MAKELPARAM(SOS_END_SAMPLE_LPARAM, sample handle).
#define SOS_END_SAMPLE_MESSAGE 0xA000u
#define SOS_END_SAMPLE_WPARAM 0xA003u
#define SOS_END_SAMPLE_LPARAM 0x4000u

// Sample flags.
#define SOS_SAMPLE_UNSIGNED 0x8000u  // 8-bit data stored unsigned (128 = silence)

struct SOS_DIGI_DRIVER {
    DWORD wDriverID;       // SOS_DRIVER_*
    DWORD wFormatFlags;    // SOS_CAPS_* the program wants
    DWORD wCapabilities;   // filled by sosDIGIDetectFindFirst
    HWND hWnd;             // receives the end-of-sample messages
    HWND hWndActive;       // the window whose activation the driver follows
    DWORD wBufferSize;     // bytes per mixing buffer
    DWORD wBufferCount;    // mixing buffers ahead
    DWORD wServiceRate;    // services per second
    DWORD wMasterVolume;   // 0 .. 64
    DWORD wServiceMode;    // 1: the program calls sosDIGIUserService
    char szName[32];       // filled by sosDIGIDetectFindFirst
};

struct SOS_SAMPLE {
    void* pSample;        // the data (prepared with sosPrepare32Memory)
    DWORD dwLength;       // bytes
    DWORD dwVolume;       // left in the high word, right in the low word; 0x7FFF is full
    LONG lLoopCount;      // further plays after the first; -1 plays until stopped
    DWORD dwRate;         // frames per second
    WORD wBitsPerSample;  // 8 or 16
    WORD wChannels;       // 1 or 2
    WORD wFlags;          // SOS_SAMPLE_*
    WORD wPan;            // 0 left, 0x8000 centre, 0xFFFF right
    DWORD dwID;           // the caller's id of the sound (written to the platform log)
    DWORD dwReserved[3];
};

extern "C" {
using PFN_sosDIGIDetectInit = SOSRESULT (*)(DWORD driverId, DWORD flags);
using PFN_sosDIGIDetectFindFirst = SOSRESULT (*)(SOS_DIGI_DRIVER* driver);
using PFN_sosDIGIDetectUnInit = SOSRESULT (*)();
using PFN_sosDIGIInitSystem = SOSRESULT (*)();
using PFN_sosDIGIUnInitSystem = SOSRESULT (*)();
using PFN_sosTIMERInitSystem = SOSRESULT (*)();
using PFN_sosTIMERUnInitSystem = SOSRESULT (*)();
using PFN_sosDIGIInitDriver = SOSRESULT (*)(SOS_DIGI_DRIVER* driver, DWORD* driverHandle);
using PFN_sosDIGIUnInitDriver = SOSRESULT (*)(DWORD driverHandle);
using PFN_sosDIGIAcquireDriver = SOSRESULT (*)(DWORD driverHandle);
using PFN_sosDIGIReleaseDriver = SOSRESULT (*)(DWORD driverHandle);
using PFN_sosDIGISetActiveWindow = SOSRESULT (*)(DWORD driverHandle, HWND window);
using PFN_sosDIGIStartSample = SOSRESULT (*)(DWORD driverHandle, const SOS_SAMPLE* sample, WORD* sampleHandle);
using PFN_sosDIGIStopSample = SOSRESULT (*)(DWORD driverHandle, WORD sampleHandle);
using PFN_sosDIGIStopAllSamples = SOSRESULT (*)(DWORD driverHandle);
using PFN_sosDIGIGetBytesProcessed = SOSRESULT (*)(DWORD driverHandle, WORD sampleHandle, DWORD* bytes);
using PFN_sosDIGIUserService = SOSRESULT (*)(DWORD driverHandle);
// A handle for the memory (null when it cannot be prepared).
using PFN_sosPrepare32Memory = void* (*)(void* address, DWORD length);
using PFN_sosUnPrepare32Memory = SOSRESULT (*)(void* prepared);
using PFN_sosGetErrorString = const char* (*)(SOSRESULT error);
}
