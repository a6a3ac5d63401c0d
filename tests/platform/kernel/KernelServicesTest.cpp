// Modules and libraries, starting programs, help requests, global memory, the fixed rand
// sequence and what the start-up checks learn about the machine.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "KernelTestSupport.h"
#include "platform/mmsystem.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;
using kerneltest::ScratchFolder;
using kerneltest::Win;

// Compares everything after a line's first tab, so the time column is ignored but the rest must
// match in full: "exit\t3" does not match a line ending in "exit\t30". It looks at all lines since
// the last ForgetLog, in any order.
bool LogHas(const std::string& tail) {
    for (const std::string& line : kerneltest::LogLines()) {
        std::size_t tab = line.find('\t');
        if (tab != std::string::npos && line.substr(tab + 1) == tail) return true;
    }
    return false;
}

// The literal values pin the generator itself: another algorithm would fail here even if it
// repeated its own sequence faithfully for a seed.
TEST(FixedRandom, SameSequenceForASeedOnEveryMachine) {
    PlatformSrand(1);
    const std::vector<int> seedOne = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int want : seedOne) EXPECT_EQ(PlatformRand(), want);
    PlatformSrand(20240601);
    for (int want : {28264, 18509, 12949, 30097, 18360}) EXPECT_EQ(PlatformRand(), want);
    PlatformSrand(1);
    EXPECT_EQ(PlatformRand(), 16838);  // seeding again starts over
    // A wider sample than the listed values, to hold the range from 0 to PLATFORM_RAND_MAX, both
    // ends included.
    for (int i = 0; i < 1000; ++i) {
        int r = PlatformRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, PLATFORM_RAND_MAX);
    }
}

TEST(Libraries, AMissingLibraryOrEntryTakesTheFailurePath) {
    kerneltest::ForgetLog();
    // Cleared first, so the error read below must come from the failed load and not from an
    // earlier test.
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA("NoSuchKit.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_TRUE(LogHas("library\tNoSuchKit.DLL\tfailed"));
    EXPECT_EQ(GetProcAddress(nullptr, "anything"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(Libraries, LoadsLowerCaseLibNameBesideTheProgramAndCountsLoads) {
    // A real library under the name the rule gives "MathKit.DLL": the C maths library.
    Dl_info info{};
    // Finds cos in the running process and then, through dladdr, the file that holds it. The link
    // made below leads to that same file, so the loader reuses the library already in memory and
    // GetProcAddress can be held to this very address.
    void* cosine = ::dlsym(RTLD_DEFAULT, "cos");
    ASSERT_TRUE(cosine && ::dladdr(cosine, &info) && info.dli_fname);
    ScratchFolder folder;
    // The target is made canonical because a relative link target would be looked up from the
    // scratch folder.
    fs::create_symlink(fs::canonical(info.dli_fname), folder.Path() + "/libmathkit.so");
    ::setenv("PLATFORM_LIBRARY_DIR", folder.Path().c_str(), 1);
    kerneltest::ForgetLog();

    HMODULE kit = LoadLibraryA("MathKit.DLL");
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(LogHas("library\tMathKit.DLL\tloaded"));
    EXPECT_EQ(GetProcAddress(kit, "cos"), cosine);
    EXPECT_EQ(GetProcAddress(kit, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // The module is found by its name in another case, without its folder.
    EXPECT_EQ(GetModuleHandleA("mathkit.dll"), kit);

    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(kit, path, sizeof path);
    // The name reported is that of the link in the scratch folder, not of the library it leads to.
    EXPECT_EQ(std::string(path, n), Win(folder.Path() + "/libmathkit.so"));

    EXPECT_EQ(LoadLibraryA("C:\\WINDOWS\\SYSTEM\\mathkit.dll"), kit);  // the same library, counted
    // Two loads were counted on one handle, so two calls of FreeLibrary succeed. The first leaves
    // the library usable, the second drops its name from the module list, and a third is refused.
    EXPECT_TRUE(FreeLibrary(kit));
    EXPECT_EQ(GetProcAddress(kit, "cos"), cosine);  // still loaded once more
    EXPECT_TRUE(FreeLibrary(kit));
    EXPECT_FALSE(FreeLibrary(kit));
    EXPECT_EQ(GetModuleHandleA("mathkit.dll"), nullptr);
    ::unsetenv("PLATFORM_LIBRARY_DIR");
}

TEST(Modules, ProgramFileNameRoundTripsThroughThePathMapping) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(n, 0u);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    // The returned length n excludes the terminator, which is why the text is built from path and
    // n.
    EXPECT_EQ(std::string(path, n), Win(self));

    // The program folder is the text up to its last backslash; a file beside the program is
    // opened as folder + name.
    std::string folder = std::string(path, n).substr(0, std::string(path, n).find_last_of('\\') + 1);
    // The name comes from the host path and the folder from the Windows path, so joining them
    // tests that both forms agree on where the program lies.
    std::string name = self.substr(self.find_last_of('/') + 1);
    char host[MAX_PATH];
    ASSERT_GT(PlatformHostPath((folder + name).c_str(), host, sizeof host), 0u);
    EXPECT_EQ(std::string(host), self);

    char small[5];
    // A result equal to the buffer size means the name was cut: of the 5 bytes, 4 hold text and
    // the last the terminator.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u);
    EXPECT_EQ(std::strlen(small), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // A null name means the program itself, and its own file name with ".EXE" added must give the
    // same handle.
    EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA((name + ".EXE").c_str()));
}

// Waits (in real time: the child runs outside the virtual clock) for a file the child writes.
std::string WaitForFile(const std::string& path) {
    // Gives up after 1000 waits of 10 ms, about ten seconds, and then returns an empty string,
    // which fails the caller's comparison. Existence is enough to start reading only because the
    // child renames a finished file into place; a child writing straight to this path could be
    // read half done.
    for (int i = 0; i < 1000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(Programs, WinExecStartsAProgramWithoutAShell) {
    ScratchFolder folder;
    // Prints its arguments between bars, then renames the result into place when complete.
    folder.Put("Tools/relaunch", "#!/bin/sh\nprintf '|%s' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    // Put writes a plain file, and the script cannot be started until it has execute permission.
    fs::permissions(folder.Path() + "/Tools/relaunch", fs::perms::owner_all);
    kerneltest::ForgetLog();

    // The file on disk is Tools/relaunch, so this line also needs the case to be ignored and
    // ".exe" to be dropped. The semicolon and $HOME are there because a shell would split at the
    // one and expand the other.
    std::string line = Win(folder.Path()) + "\\TOOLS\\Relaunch.exe -relogin \"two words\" a;b $HOME";
    UINT result = WinExec(line.c_str(), SW_SHOWDEFAULT);
    // WinExec reports success by a value above 31; smaller values are error codes.
    EXPECT_GT(result, 31u);
    EXPECT_TRUE(LogHas("exec\t" + line + "\tstarted"));
    // Quotes group, and nothing is interpreted by a shell.
    EXPECT_EQ(WaitForFile(folder.Path() + "/Tools/relaunch.out"), "|-relogin|two words|a;b|$HOME");

    ::setenv("PLATFORM_ROOT_B", "/bin", 1);
    // With drive B standing for /bin, this name has to come down to /bin/true.
    EXPECT_GT(WinExec("b:\\TRUE.EXE", SW_SHOWDEFAULT), 31u);
    ::unsetenv("PLATFORM_ROOT_B");

    // This file exists but has no execute permission and no program format, which sets
    // ERROR_BAD_FORMAT apart from the not-found cases.
    folder.Put("notes.txt", "not a program");
    struct Case {
        std::string line;
        UINT result;
    };
    const std::vector<Case> failures = {
        {Win(folder.Path()) + "\\nothing.exe", ERROR_FILE_NOT_FOUND},
        {Win(folder.Path()) + "\\nofolder\\tool.exe", ERROR_PATH_NOT_FOUND},
        {Win(folder.Path()) + "\\notes.txt", ERROR_BAD_FORMAT},
        {"q:\\zarn.exe", ERROR_PATH_NOT_FOUND},
        {"", ERROR_FILE_NOT_FOUND},
    };
    // Each failure must return its error code as the result and still leave a log line carrying
    // the command exactly as given. For the empty command that line has an empty field between its
    // two tabs.
    for (const Case& c : failures) {
        EXPECT_EQ(WinExec(c.line.c_str(), SW_SHOWDEFAULT), c.result) << c.line;
        EXPECT_TRUE(LogHas("exec\t" + c.line + "\tfailed")) << c.line;
    }
}

TEST(Programs, ExitProcessEndsAtOnceWithTheCodeAndLogsIt) {
    kerneltest::ForgetLog();
    // EXPECT_EXIT runs the statement in a child process, so the test program lives on. The log is
    // a file, which lets the parent find the line the child wrote before it ended.
    EXPECT_EXIT(ExitProcess(3), ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(LogHas("exit\t3"));
    // A normal end is logged with its status as well.
    EXPECT_EXIT(std::exit(4), ::testing::ExitedWithCode(4), "");
    EXPECT_TRUE(LogHas("exit\t4"));
}

TEST(Help, RequestsAreLoggedWithWhatTheHelpFileShows) {
    ScratchFolder scratch;
    // The first line marks the format. Each "topic" line then carries a number and a title, with
    // the topic's text below it. Topics 78 and 8 are chosen so that matching only part of a number
    // would show.
    scratch.Put("poker.hlp", "ZARN HELP 1\ncontents Kelvo Poker Help\nChoose a topic.\ntopic 78 Texas Hold'em\nTwo cards.\n"
                             "topic 8 Controls\nCard speed.\n");
    scratch.Put("other.hlp", "not a help file\n");
    const std::string file = Win(scratch.Path() + "/poker.hlp");
    kerneltest::ForgetLog();
    EXPECT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_CONTEXT, 78));
    EXPECT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_CONTEXT, 8));
    EXPECT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_CONTENTS, 0));
    EXPECT_FALSE(WinHelpA(nullptr, file.c_str(), HELP_CONTEXT, 7));  // "topic 78" is not topic 7
    EXPECT_FALSE(WinHelpA(nullptr, "..\\no such folder\\poker.hlp", HELP_CONTEXT, 78));
    EXPECT_FALSE(WinHelpA(nullptr, Win(scratch.Path() + "/other.hlp").c_str(), HELP_CONTEXT, 78));
    // Closing help succeeds although this test makes no file of that name.
    EXPECT_TRUE(WinHelpA(nullptr, "VELKIN.HLP", HELP_QUIT, 0));
    auto lines = kerneltest::LogLines();
    // Seven requests give seven lines, so the refused ones are logged too, each with its reason in
    // the last field.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(LogHas("help\t" + file + "\tHELP_CONTEXT\t78\tTexas Hold'em"));
    EXPECT_TRUE(LogHas("help\t" + file + "\tHELP_CONTEXT\t8\tControls"));
    EXPECT_TRUE(LogHas("help\t" + file + "\tHELP_CONTENTS\t0\tcontents"));
    EXPECT_TRUE(LogHas("help\t" + file + "\tHELP_CONTEXT\t7\tmissing: no topic 7"));
    EXPECT_TRUE(LogHas("help\t..\\no such folder\\poker.hlp\tHELP_CONTEXT\t78\tmissing: cannot open ..\\no such folder\\poker.hlp"));
    EXPECT_TRUE(LogHas("help\t" + Win(scratch.Path() + "/other.hlp") + "\tHELP_CONTEXT\t78\tmissing: not a help file"));
    EXPECT_TRUE(LogHas("help\tVELKIN.HLP\tHELP_QUIT\t0\tclosed"));
}

TEST(GlobalMemory, MovableBlocksLockCountAndGrow) {
    HGLOBAL h = GlobalAlloc(GHND, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0) << i;
    std::memcpy(p, "0123456789abcdef", 16);
    // A second lock returns the same address and raises the count to two, which the unlocks below
    // have to undo one at a time.
    EXPECT_EQ(GlobalLock(h), p);

    // Locked: growing needs GMEM_MOVEABLE, else it fails and the block stays as it was.
    EXPECT_EQ(GlobalReAlloc(h, 4096, 0), nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);

    EXPECT_TRUE(GlobalUnlock(h));  // still locked once
    // FALSE has two meanings here and only the last error tells them apart. The unlock that brings
    // the count to zero returns it with NO_ERROR; one more, on a block no longer locked, returns
    // it with ERROR_NOT_LOCKED.
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));

    // Unlocked it may move; the handle stays, the contents are kept and the growth is zeroed.
    EXPECT_EQ(GlobalReAlloc(h, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 4096u);
    // The pointer is fetched again because the block may have moved while growing; the one from
    // before must not be used.
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(std::memcmp(p, "0123456789abcdef", 16), 0);
    // Bytes 0 to 15 are the old contents, so the zeroed growth runs from 16 to 4095.
    for (int i = 16; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    GlobalUnlock(h);
    EXPECT_EQ(GlobalReAlloc(h, 8, 0), h);  // shrinking keeps the handle
    EXPECT_EQ(GlobalSize(h), 8u);

    // GlobalFree returns null on success and the handle itself on failure, the reverse of what a
    // quick reading suggests.
    EXPECT_EQ(GlobalFree(h), nullptr);
    // A freed handle is refused everywhere.
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(GlobalMemory, FixedBlocksAreTheirOwnPointer) {
    HGLOBAL h = GlobalAlloc(GMEM_FIXED, 10);
    ASSERT_NE(h, nullptr);
    // For a fixed block the handle is the address, so locking has nothing to look up.
    EXPECT_EQ(GlobalLock(h), h);
    // Six bytes take in the terminator, which the string comparison after the move relies on.
    std::memcpy(h, "fixed", 6);
    EXPECT_EQ(GlobalReAlloc(h, 100000, 0), nullptr);  // may not move
    // When a fixed block moves its handle changes with it. From here on only the new handle is
    // valid, and it is the one that gets freed.
    HGLOBAL moved = GlobalReAlloc(h, 100000, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_STREQ(static_cast<char*>(moved), "fixed");
    EXPECT_EQ(GlobalSize(moved), 100000u);
    EXPECT_EQ(GlobalFree(moved), nullptr);
}

TEST(Machine, MemoryVersionAndSoundDeviceAsConfigured) {
    MEMORYSTATUS status{};
    ::setenv("PLATFORM_MEMORY_MB", "6", 1);
    // The setting is read at the time of the call: the same process sees 6 MB, that is 6,291,456
    // bytes, and after the variable is removed some other nonzero amount.
    GlobalMemoryStatus(&status);
    EXPECT_EQ(status.dwTotalPhys, 6u * 1024 * 1024);
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    ::unsetenv("PLATFORM_MEMORY_MB");
    GlobalMemoryStatus(&status);
    EXPECT_GT(status.dwTotalPhys, 0u);

    OSVERSIONINFO version{};
    // The caller has to fill in the structure's size before the call, by which Windows tells the
    // structure's versions apart.
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExA(&version));
    EXPECT_EQ(version.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    // A clear top bit marks the NT family, in agreement with dwPlatformId above. The low byte is
    // the major version, so at least 4 is required.
    EXPECT_EQ(GetVersion() & 0x80000000u, 0u);
    EXPECT_GT(GetVersion() & 0xFFu, 3u);

    struct Case {
        const char* audio;
        UINT devices;
        DWORD formats;  // exact when nonzero
        bool sync;
    };
    const DWORD all = 0xFFF;
    const std::vector<Case> cases = {
        {nullptr, 1, all, false},
        {"none", 0, 0, false},
        {"8bit", 1, WAVE_FORMAT_2M08, false},
        {"sync", 1, all, true},
        {"8bit,SYNC", 1, WAVE_FORMAT_2M08, true},
    };
    for (const Case& c : cases) {
        // A null entry stands for the variable not being set at all, which is the default device
        // and not the same as an empty value.
        if (c.audio) ::setenv("PLATFORM_AUDIO", c.audio, 1);
        else ::unsetenv("PLATFORM_AUDIO");
        EXPECT_EQ(waveOutGetNumDevs(), c.devices) << (c.audio ? c.audio : "default");
        WAVEOUTCAPS caps{};
        MMRESULT r = waveOutGetDevCaps(0, &caps, sizeof caps);
        // Without a device the capabilities call fails, so there is nothing in caps to compare and
        // the case ends here.
        if (c.devices == 0) {
            EXPECT_EQ(r, static_cast<MMRESULT>(MMSYSERR_BADDEVICEID));
            continue;
        }
        ASSERT_EQ(r, static_cast<MMRESULT>(MMSYSERR_NOERROR));
        EXPECT_EQ(caps.dwFormats, c.formats) << c.audio;
        // Only the WAVECAPS_SYNC bit is compared, so other support bits may be set freely. The
        // "8bit,SYNC" case shows that switches combine and that their case is ignored.
        EXPECT_EQ((caps.dwSupport & WAVECAPS_SYNC) != 0, c.sync) << (c.audio ? c.audio : "default");
    }
    ::unsetenv("PLATFORM_AUDIO");
    WAVEOUTCAPS caps{};
    // Devices are numbered from 0, so with the single default device number 1 is already out of
    // range.
    EXPECT_EQ(waveOutGetDevCaps(1, &caps, sizeof caps), static_cast<MMRESULT>(MMSYSERR_BADDEVICEID));
}

}  // namespace
