/*
 * Loads the sound library once for all its users and fills one shared table of entry points. A
 * count of loads decides when the library is really freed, so each successful Load needs its own
 * Unload. The table is all or nothing: one missing entry empties it, though the library stays
 * loaded.
 */
#include "engine/sound/SoundKit.h"

#include "engine/app/EngineGlobals.h"

namespace {

HMODULE g_library = nullptr;
int g_loadCount = 0;
SoundKitEntries g_entries;
bool g_bound = false;
const char* g_missing = nullptr;

template <typename Entry>
bool Bind(Entry& entry, const char* name) {
    entry = reinterpret_cast<Entry>(GetProcAddress(g_library, name));
    // Keeps only the first missing name; BindAll passes string literals, so the name outlives the
    // library.
    if (!entry && !g_missing) g_missing = name;
    return entry != nullptr;
}

bool BindAll() {
    g_missing = nullptr;
    SoundKitEntries& e = g_entries;
    // The &= below does not short-circuit, so every entry is tried even after a miss.
    bool ok = true;
    ok &= Bind(e.DetectInit, "sosDIGIDetectInit");
    ok &= Bind(e.DetectFindFirst, "sosDIGIDetectFindFirst");
    ok &= Bind(e.DetectUnInit, "sosDIGIDetectUnInit");
    ok &= Bind(e.InitSystem, "sosDIGIInitSystem");
    ok &= Bind(e.UnInitSystem, "sosDIGIUnInitSystem");
    ok &= Bind(e.TimerInitSystem, "sosTIMERInitSystem");
    ok &= Bind(e.TimerUnInitSystem, "sosTIMERUnInitSystem");
    ok &= Bind(e.InitDriver, "sosDIGIInitDriver");
    ok &= Bind(e.UnInitDriver, "sosDIGIUnInitDriver");
    ok &= Bind(e.AcquireDriver, "sosDIGIAcquireDriver");
    ok &= Bind(e.ReleaseDriver, "sosDIGIReleaseDriver");
    ok &= Bind(e.SetActiveWindow, "sosDIGISetActiveWindow");
    ok &= Bind(e.StartSample, "sosDIGIStartSample");
    ok &= Bind(e.StopSample, "sosDIGIStopSample");
    ok &= Bind(e.StopAllSamples, "sosDIGIStopAllSamples");
    ok &= Bind(e.GetBytesProcessed, "sosDIGIGetBytesProcessed");
    ok &= Bind(e.UserService, "sosDIGIUserService");
    ok &= Bind(e.Prepare32Memory, "sosPrepare32Memory");
    ok &= Bind(e.UnPrepare32Memory, "sosUnPrepare32Memory");
    ok &= Bind(e.GetErrorString, "sosGetErrorString");
    if (!ok) g_entries = SoundKitEntries{};
    return ok;
}

}  // namespace

SOSRESULT SoundKit::Load() {
    if (g_loadCount > 0) {
        ++g_loadCount;
        return SOS_NO_ERROR;
    }
    g_library = LoadLibraryA(g_win32s ? "sos32s03.dll" : "sos9503.dll");
    if (!g_library) return kSoundKitLoadError;
    g_loadCount = 1;
    // A library that fails to bind still counts as loaded and gives no error: the caller has to
    // check Bound() and, if it gives up, call Unload.
    g_bound = BindAll();
    return SOS_NO_ERROR;
}

void SoundKit::Unload() {
    if (g_loadCount == 0) return;
    if (--g_loadCount > 0) return;
    // The pointers lead into the library, so they are cleared before it is freed.
    g_bound = false;
    g_entries = SoundKitEntries{};
    FreeLibrary(g_library);
    g_library = nullptr;
}

bool SoundKit::Bound() { return g_bound; }

const SoundKitEntries& SoundKit::Entries() { return g_entries; }

const char* SoundKit::ErrorText(SOSRESULT error) {
    // Only a bound kit can be asked for its text; the fixed texts below serve after a failed Load.
    if (g_bound) return g_entries.GetErrorString(error);
    return error == kSoundKitLoadError ? "The sound library cannot be loaded." : "The sound library is not bound.";
}

const char* SoundKit::MissingEntry() { return g_missing; }
