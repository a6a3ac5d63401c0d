/*
 * Runs the start-up checks in a fixed order and turns their outcome into going on or stopping.
 * Facts about the machine come through a SystemProbe, which also shows the message box, so tests
 * can replace both. The checks write the engine's globals as they go and record trouble in a
 * single Failure, where a later entry replaces an earlier one. The resource pack comes last: it is
 * located, then opened, and the final switch turns the recorded severity into a message and the
 * return value.
 */
#include "engine/app/SystemCheck.h"

#include <cstdio>
#include <cstring>

#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/app/ProgramPath.h"
#include "engine/core/Memory.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/settings/IniSettingsStore.h"

namespace {

constexpr std::int64_t kMegabyte = 1048576;

// The value selects the box and the result in CheckSystem: a warning goes on, a serious failure
// asks the user, and the two pack failures stop the program.
enum Severity { kNone = 0, kWarning = 1, kSerious = 2, kMissingCd = 3, kDamagedPack = 4 };

struct Failure {
    Severity severity = kNone;
    char text[512] = {};
    void Set(Severity s, const char* format, const char* title) {
        severity = s;
        // The title is the only argument, so a format may hold at most one %s; a format without
        // one ignores it.
        std::snprintf(text, sizeof text, format, title);
    }
};

void SetHelpPath(const char* path) {
    std::strncpy(g_helpFilePath, path, sizeof g_helpFilePath - 1);
    // strncpy writes no terminator when the path fills the buffer, so the last byte is set by
    // hand.
    g_helpFilePath[sizeof g_helpFilePath - 1] = '\0';
}

bool PackOnDrive(SystemProbe& probe, char letter, const char* pack) {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%c:\\%s", letter, pack);
    return probe.FileOpens(path);
}

}  // namespace

bool SystemProbe::FileOpens(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Both failure values are tested, so CloseHandle gets only a handle that was really opened.
    if (file == INVALID_HANDLE_VALUE || !file) return false;
    CloseHandle(file);
    return true;
}

void SystemProbe::Version(OSVERSIONINFO* info) {
    info->dwOSVersionInfoSize = sizeof *info;
    // When the query fails the platform counts as NT, which leaves g_win32s clear in CheckSystem.
    if (!GetVersionExA(info)) info->dwPlatformId = VER_PLATFORM_WIN32_NT;
}

UINT SystemProbe::WaveDevices() { return waveOutGetNumDevs(); }

bool SystemProbe::WaveCaps(WAVEOUTCAPS* caps) { return waveOutGetDevCaps(0, caps, sizeof *caps) == MMSYSERR_NOERROR; }

int SystemProbe::ScreenCaps(int index) {
    HDC dc = GetDC(nullptr);
    const int value = GetDeviceCaps(dc, index);
    ReleaseDC(nullptr, dc);
    return value;
}

void SystemProbe::MemoryStatus(MEMORYSTATUS* status) {
    // The length must be filled in before the call, as the API expects.
    status->dwLength = sizeof *status;
    GlobalMemoryStatus(status);
}

// Reads the drive letter as a character code, for instance 100 for drive d, from the settings file
// beside the program, not from the current folder.
int SystemProbe::StoredCdDrive() {
    char folder[MAX_PATH];
    GetProgramFolder(folder, sizeof folder);
    char path[MAX_PATH];
    JoinPath(path, sizeof path, folder, Program().iniFile);
    IniSettingsStore* settings = new IniSettingsStore(path, "Settings");
    if (!settings) return 0;
    const int value = settings->GetInt(Program().cdDriveKey, 0);
    delete settings;
    return value;
}

int SystemProbe::ShowBox(const char* text, const char* caption, UINT type) { return MessageBoxA(nullptr, text, caption, type); }

const char* SystemProbe::PackProblem(const char* path) {
    // The libraries find packs by listing their folders: a pack in a folder that cannot be listed
    // is never found.
    WIN32_FIND_DATA found;
    HANDLE find = FindFirstFileA(path, &found);
    if (find == INVALID_HANDLE_VALUE) return "its folder cannot be listed";
    FindClose(find);
    auto* pack = new ResourceArchive;
    if (!pack) return nullptr;  // the allocator has said so already
    // Open runs first and Problem is asked only after it fails; a null result means the pack can
    // be read.
    const char* problem = pack->Open(path, "rb") ? nullptr : pack->Problem();
    delete pack;
    return problem;
}

int CheckSystem() {
    SystemProbe probe;
    return CheckSystem(probe);
}

int CheckSystem(SystemProbe& probe) {
    const ProgramInfo& program = Program();
    const char* title = program.messageTitle;
    Failure failure;

    // Help file. Never a message.
    g_helpFileMissing = true;
    if (probe.FileOpens(program.helpFile)) {
        SetHelpPath(program.helpFile);
        g_helpFileMissing = false;
    } else {
        SetHelpPath(program.parentHelpFile);
    }

    // Platform.
    OSVERSIONINFO version = {};
    probe.Version(&version);
    g_win32s = version.dwPlatformId == VER_PLATFORM_WIN32s;

    // Sound: the widest 22.05 kHz mono format of device 0.
    WAVEOUTCAPS caps = {};
    // A failed query may leave the structure partly filled; zeroed, it gives width 0 and no driver
    // failure.
    if (!probe.WaveCaps(&caps)) std::memset(&caps, 0, sizeof caps);
    // The 16-bit format is tested first, so a device that plays both widths gets 16.
    if (caps.dwFormats & WAVE_FORMAT_2M16) g_soundSampleWidth = 16;
    else if (caps.dwFormats & WAVE_FORMAT_2M08) g_soundSampleWidth = 8;
    else g_soundSampleWidth = 0;
    // WAVECAPS_SYNC marks a driver that blocks while it plays. Without any wave device there is
    // nothing to complain about, and the program goes on silently with width 0.
    if (probe.WaveDevices() != 0 && (caps.dwSupport & WAVECAPS_SYNC))
        failure.Set(kSerious, "The currently installed sound driver doesn't allow for asynchronous playback.", title);

    // Screen and colours.
    if (probe.ScreenCaps(HORZRES) < 640 || probe.ScreenCaps(VERTRES) < 480)
        failure.Set(kSerious, "%s requires a screen resolution of 640x480 or larger.", title);
    // RASTERCAPS tells whether the device has a palette at all; SIZEPALETTE means something only
    // then, hence the order of the two tests.
    if ((probe.ScreenCaps(RASTERCAPS) & RC_PALETTE) && probe.ScreenCaps(SIZEPALETTE) == 16)
        failure.Set(kWarning, "%s runs best when run in the video driver is set to 256 color mode.", title);
    g_bitsPerPixel = probe.ScreenCaps(BITSPIXEL);

    // Memory: the budget is physical memory less 4 MB, at least 8 MB. Kept in 64 bits: a machine
    // with more than 2 GB would overflow a 32-bit budget.
    MEMORYSTATUS memory = {};
    probe.MemoryStatus(&memory);
    const std::int64_t physical = static_cast<std::int64_t>(memory.dwTotalPhys);
    std::int64_t budget = physical - 4 * kMegabyte;
    // With 64 MB of memory the budget is 60 MB; with 11 MB the difference of 7 MB is raised to 8
    // MB.
    if (budget < 8 * kMegabyte) budget = 8 * kMegabyte;
    MemSetBudget(budget);
    // Judged by physical memory, not by the budget: 11 MB gets the minimum budget but does not
    // count as low.
    g_lowMemory = physical < 10 * kMegabyte;

    // Resource pack: the current folder, else the stored drive, then c to z.
    g_cdDriveLetter = 0;
    // A pack in the current folder ends the search at once and leaves the drive letter 0, which
    // the path building below relies on.
    if (!probe.FileOpens(program.packFile)) {
        const int stored = probe.StoredCdDrive();
        char found = 0;
        // The stored drive is tried first, so it wins over a lower letter that also holds the
        // pack; a stale setting merely falls through to the search.
        if (stored != 0 && PackOnDrive(probe, static_cast<char>(stored), program.packFile)) found = static_cast<char>(stored);
        for (char letter = 'c'; !found && letter <= 'z'; ++letter)
            if (PackOnDrive(probe, letter, program.packFile)) found = letter;
        if (found) g_cdDriveLetter = found;
        else failure.Set(kMissingCd, "Cannot locate the %s CD. Please insert the CD into the CD-Rom drive.", title);
    }
    // A pack that opens but is not one would leave every room black without a word.
    if (failure.severity != kMissingCd) {
        char path[MAX_PATH];
        if (g_cdDriveLetter) std::snprintf(path, sizeof path, "%c:\\%s", g_cdDriveLetter, program.packFile);
        else std::snprintf(path, sizeof path, "%s", program.packFile);
        if (const char* problem = probe.PackProblem(path)) {
            char shown[2 * MAX_PATH];
            char folder[MAX_PATH];
            // Only the message needs the full path. A pack in the current folder is opened by its
            // bare name, which would not tell the user where it lies.
            if (!g_cdDriveLetter && GetCurrentDirectoryA(sizeof folder, folder) > 0)
                std::snprintf(shown, sizeof shown, "%s\\%s", folder, program.packFile);
            else std::snprintf(shown, sizeof shown, "%s", path);
            failure.severity = kDamagedPack;
            // The precisions keep the end of the sentence: 36 fixed characters, 300 of path and
            // 150 of reason make 486, which fits in 512.
            std::snprintf(failure.text, sizeof failure.text, "The resource file %.300s cannot be read: %.150s.", shown, problem);
        }
    }

    char caption[256];
    char text[1024];
    switch (failure.severity) {
    case kWarning:
        std::snprintf(caption, sizeof caption, "%s - WARNING", title);
        probe.ShowBox(failure.text, caption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return 1;
    case kSerious:
        std::snprintf(caption, sizeof caption, "%s - %s ERROR", title, "SERIOUS");
        std::snprintf(text, sizeof text, "%s  Serious errors prevent certain aspects of %s from working.  Do you wish to continue?",
                      failure.text, title);
        // Only an explicit Yes goes on; any other answer of the box, including a failure to show
        // it, stops the program.
        return probe.ShowBox(text, caption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES ? 1 : 0;
    case kMissingCd:
        probe.ShowBox(failure.text, "CD Not Found", MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return 0;
    case kDamagedPack:
        probe.ShowBox(failure.text, "File Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return 0;
    case kNone:
        break;
    }
    return 1;
}
