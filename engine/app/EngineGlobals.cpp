/*
 * Defines the process-wide flags and texts with the values they hold until start-up code writes to
 * them.
 */
#include "engine/app/EngineGlobals.h"

HINSTANCE g_instance = nullptr;
bool g_startInNetPlay = false;
bool g_relogin = false;
char g_helpFilePath[MAX_PATH] = "..\\poker.hlp";
bool g_helpFileMissing = true;
bool g_win32s = false;
int g_soundSampleWidth = 0;
bool g_lowMemory = false;
char g_cdDriveLetter = 0;
char g_versionText[33] = "0.0.0.0";
int g_bitsPerPixel = 8;
bool g_use24BitColor = false;
