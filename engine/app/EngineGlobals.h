// Process-wide facts left by the entry point and the start-up checks. The memory budget lives
// with the allocator (MemBudget).
#pragma once

#include <cstdint>

#include "platform/win32.h"

extern HINSTANCE g_instance;
// The command line equals "-startNetPoker" (any case).
extern bool g_startInNetPlay;
// The command line contains "-relogin".
extern bool g_relogin;
// "poker.hlp" when it opens in the current folder, else "..\poker.hlp".
extern char g_helpFilePath[MAX_PATH];
// Set until the help file is found in the current folder; a minimal installation keeps it set.
extern bool g_helpFileMissing;
extern bool g_win32s;
// 16 or 8 when waveOut device 0 plays 22.05 kHz mono of that width, else 0.
extern int g_soundSampleWidth;
// Physical memory below 10 MB.
extern bool g_lowMemory;
// Lower-case drive letter on which the pack was found, 0 when it lies in the current folder.
extern char g_cdDriveLetter;
// "PatchVersion" of the identity file, at most 32 characters.
extern char g_versionText[33];
// The display's bits per pixel (the client's windows and pictures read it).
extern int g_bitsPerPixel;

inline bool HelpFileMissing() { return g_helpFileMissing; }

// The client's "Use24BitColor": 24-bit back buffers. Clear in the main program.
extern bool g_use24BitColor;
