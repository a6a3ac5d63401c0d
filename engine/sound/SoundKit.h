// The sound kit's library, loaded by name and bound entry by entry. Repeated loads share one
// library; it is freed when the last user unloads it. Callers use the entries only when Bound()
// says that every one of them was found.
#pragma once

#include <cstdint>

#include "platform/soundkit.h"
#include "platform/win32.h"

// What the mixer reports when the library cannot be loaded.
constexpr SOSRESULT kSoundKitLoadError = 0x390000u;

struct SoundKitEntries {
    PFN_sosDIGIDetectInit DetectInit = nullptr;
    PFN_sosDIGIDetectFindFirst DetectFindFirst = nullptr;
    PFN_sosDIGIDetectUnInit DetectUnInit = nullptr;
    PFN_sosDIGIInitSystem InitSystem = nullptr;
    PFN_sosDIGIUnInitSystem UnInitSystem = nullptr;
    PFN_sosTIMERInitSystem TimerInitSystem = nullptr;
    PFN_sosTIMERUnInitSystem TimerUnInitSystem = nullptr;
    PFN_sosDIGIInitDriver InitDriver = nullptr;
    PFN_sosDIGIUnInitDriver UnInitDriver = nullptr;
    PFN_sosDIGIAcquireDriver AcquireDriver = nullptr;
    PFN_sosDIGIReleaseDriver ReleaseDriver = nullptr;
    PFN_sosDIGISetActiveWindow SetActiveWindow = nullptr;
    PFN_sosDIGIStartSample StartSample = nullptr;
    PFN_sosDIGIStopSample StopSample = nullptr;
    PFN_sosDIGIStopAllSamples StopAllSamples = nullptr;
    PFN_sosDIGIGetBytesProcessed GetBytesProcessed = nullptr;
    PFN_sosDIGIUserService UserService = nullptr;
    PFN_sosPrepare32Memory Prepare32Memory = nullptr;
    PFN_sosUnPrepare32Memory UnPrepare32Memory = nullptr;
    PFN_sosGetErrorString GetErrorString = nullptr;
};

class SoundKit {
public:
    // "sos9503.dll", or "sos32s03.dll" on Win32s. 0, or kSoundKitLoadError when the library
    // cannot be loaded; a library that lacks an entry loads but is not bound.
    static SOSRESULT Load();
    static void Unload();
    static bool Bound();
    // The entries; all null unless bound.
    static const SoundKitEntries& Entries();
    // The kit's text for an error, or a text of our own when the kit is not bound.
    static const char* ErrorText(SOSRESULT error);
    // The name of an entry that was missing at the last load (null when none was).
    static const char* MissingEntry();
};
