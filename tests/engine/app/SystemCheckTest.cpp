/*
 * Runs the start-up checks against a scripted machine and looks at what they leave behind: the
 * return value (1 to go on, 0 to stop), the boxes shown, and globals such as the help file path,
 * the CD drive letter and the sound sample width. FakeMachine answers the probes from its fields
 * and records the files tried, the packs read and the boxes; a test changes a few fields, calls
 * CheckSystem and compares. The last test uses the real SystemProbe on files it writes itself.
 * Globals outlive a test, so whatever later tests depend on has to be put back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <set>
#include <string>
#include <vector>

#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/app/SystemCheck.h"
#include "engine/core/Memory.h"

namespace {

constexpr std::uint64_t kMB = 1048576;

// A machine described by a few facts; records what the checks look at and the boxes shown.
struct FakeMachine : SystemProbe {
    // Paths that open, matched exactly as text: "zarn.prf" and "g:\\zarn.prf" are different
    // entries, and case counts.
    std::set<std::string> files;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
    UINT waveDevices = 1;
    DWORD waveFormats = WAVE_FORMAT_2M16 | WAVE_FORMAT_2M08;
    DWORD waveSupport = 0;
    int width = 1024, height = 768, rasterCaps = 0, paletteSize = 0, bitsPerPixel = 32;
    std::uint64_t physical = 64 * kMB;
    int storedDrive = 0;
    // Returned from every box, also from those with just an OK button, where the tests expect it
    // to make no difference.
    int answer = IDYES;

    std::vector<std::string> opened;
    struct Box {
        std::string text, caption;
        UINT type;
    };
    std::vector<Box> boxes;

    bool FileOpens(const char* path) override {
        opened.push_back(path);
        return files.count(path) != 0;
    }
    void Version(OSVERSIONINFO* info) override { info->dwPlatformId = platformId; }
    UINT WaveDevices() override { return waveDevices; }
    bool WaveCaps(WAVEOUTCAPS* caps) override {
        // With no device the caps stay unfilled and the call fails.
        if (waveDevices == 0) return false;
        caps->dwFormats = waveFormats;
        caps->dwSupport = waveSupport;
        return true;
    }
    int ScreenCaps(int index) override {
        switch (index) {
        case HORZRES: return width;
        case VERTRES: return height;
        case RASTERCAPS: return rasterCaps;
        case SIZEPALETTE: return paletteSize;
        case BITSPIXEL: return bitsPerPixel;
        }
        return 0;
    }
    void MemoryStatus(MEMORYSTATUS* status) override { status->dwTotalPhys = physical; }
    int StoredCdDrive() override { return storedDrive; }
    int ShowBox(const char* text, const char* caption, UINT type) override {
        boxes.push_back({text, caption, type});
        return answer;
    }
    // Null means the pack is good; otherwise this text is the reason given for any pack that is
    // read.
    const char* packProblem = nullptr;
    std::vector<std::string> packsRead;
    const char* PackProblem(const char* path) override {
        packsRead.push_back(path);
        return packProblem;
    }
};

class StartupChecks : public ::testing::Test {
protected:
    void SetUp() override {
        budget_ = MemBudget();
        // By default the pack and the help file both lie in the current folder, so a test that
        // changes nothing describes a machine without faults.
        machine_.files = {"zarn.prf", "poker.hlp"};
    }
    void TearDown() override { MemSetBudget(budget_); }
    FakeMachine machine_;
    std::int64_t budget_ = 0;
};

TEST_F(StartupChecks, AGoodMachineShowsNothing) {
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_TRUE(machine_.boxes.empty());
    EXPECT_STREQ(g_helpFilePath, "poker.hlp");
    EXPECT_FALSE(g_helpFileMissing);
    EXPECT_FALSE(g_win32s);
    EXPECT_EQ(g_soundSampleWidth, 16);
    EXPECT_EQ(g_bitsPerPixel, 32);
    // The pack lies in the current folder: no drive is searched.
    EXPECT_EQ(g_cdDriveLetter, 0);
    // The order is part of the check: the help file is tried before the pack, and the parent
    // folder's help file is not tried once the first one opens.
    EXPECT_EQ(machine_.opened, (std::vector<std::string>{"poker.hlp", "zarn.prf"}));
}

TEST_F(StartupChecks, FactsLeftForLaterReaders) {
    machine_.files = {"zarn.prf"};
    machine_.platformId = VER_PLATFORM_WIN32s;
    // The 16-bit format offered here is 1M16, not 2M16, and the expected width is 8: a 16-bit
    // format at the lower rate is not enough.
    machine_.waveFormats = WAVE_FORMAT_2M08 | WAVE_FORMAT_1M16;
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_STREQ(g_helpFilePath, "..\\poker.hlp");
    EXPECT_TRUE(g_helpFileMissing);
    EXPECT_TRUE(g_win32s);
    EXPECT_EQ(g_soundSampleWidth, 8);
    machine_.waveDevices = 0;
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_EQ(g_soundSampleWidth, 0);
    EXPECT_TRUE(machine_.boxes.empty());
}

struct MemoryCase {
    std::uint64_t physical;
    std::int64_t budget;
    bool low;
};

// The budget is physical memory less 4 MB, but at least 8 MB: 64 MB gives 60, while 10 MB would
// give 6 and is raised to 8. The low-memory flag has its own limit, set one byte below 10 MB and
// clear at exactly 10 MB.
TEST_F(StartupChecks, MemoryBudgetAndLowMemoryFlag) {
    const MemoryCase cases[] = {
        {6 * kMB, 8 * kMB, true},
        {10 * kMB - 1, 8 * kMB, true},
        {10 * kMB, 8 * kMB, false},
        {64 * kMB, 60 * kMB, false},
        // Above 2 GB the budget no longer fits 32 bits.
        {16384 * kMB, 16380 * kMB, false},
    };
    for (const MemoryCase& c : cases) {
        machine_.physical = c.physical;
        EXPECT_EQ(CheckSystem(machine_), 1);
        EXPECT_EQ(MemBudget(), c.budget) << c.physical;
        EXPECT_EQ(g_lowMemory, c.low) << c.physical;
    }
    EXPECT_TRUE(machine_.boxes.empty());
}

// Both faults are present, the small screen and the 16-colour palette, yet one box appears. Since
// the later finding replaces the earlier one, the result is a mere warning and the program goes
// on.
TEST_F(StartupChecks, TheLaterColourWarningReplacesTheScreenError) {
    machine_.width = 600;
    machine_.height = 400;
    machine_.rasterCaps = RC_PALETTE;
    machine_.paletteSize = 16;
    EXPECT_EQ(CheckSystem(machine_), 1);
    ASSERT_EQ(machine_.boxes.size(), 1u);
    EXPECT_EQ(machine_.boxes[0].caption, "Kelvo Brendle Poker - WARNING");
    EXPECT_EQ(machine_.boxes[0].text, "Kelvo Brendle Poker runs best when run in the video driver is set to 256 color mode.");
    EXPECT_EQ(machine_.boxes[0].type, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

TEST_F(StartupChecks, SeriousErrorsAskWhetherToGoOn) {
    const std::string suffix = "  Serious errors prevent certain aspects of Kelvo Brendle Poker from working.  Do you wish to continue?";
    struct Case {
        const char* name;
        int width, height;
        DWORD support;
        const char* text;
    } cases[] = {
        {"small screen", 640, 479, 0, "Kelvo Brendle Poker requires a screen resolution of 640x480 or larger."},
        {"synchronous sound", 640, 480, WAVECAPS_SYNC, "The currently installed sound driver doesn't allow for asynchronous playback."},
    };
    for (const Case& c : cases) {
        for (int answer : {IDYES, IDNO}) {
            // A fresh copy for each answer starts with an empty list of boxes, so the count of 1
            // holds for every round.
            FakeMachine machine = machine_;
            machine.width = c.width;
            machine.height = c.height;
            machine.waveSupport = c.support;
            machine.answer = answer;
            EXPECT_EQ(CheckSystem(machine), answer == IDYES ? 1 : 0) << c.name;
            ASSERT_EQ(machine.boxes.size(), 1u) << c.name;
            EXPECT_EQ(machine.boxes[0].caption, "Kelvo Brendle Poker - SERIOUS ERROR");
            EXPECT_EQ(machine.boxes[0].text, c.text + suffix);
            EXPECT_EQ(machine.boxes[0].type, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        }
    }
    // A synchronous device is not an error when no device is reported.
    machine_.waveSupport = WAVECAPS_SYNC;
    machine_.waveDevices = 0;
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_TRUE(machine_.boxes.empty());
}

// Picks the tries that name a drive, by the colon in second place, and keeps their order and
// repeats; tries in the current or parent folder drop out.
std::vector<std::string> DriveTries(const std::vector<std::string>& opened) {
    std::vector<std::string> drives;
    for (const std::string& path : opened)
        if (path.size() > 2 && path[1] == ':') drives.push_back(path);
    return drives;
}

TEST_F(StartupChecks, MissingPackSearchesTheStoredDriveThenCToZ) {
    machine_.files = {"poker.hlp"};
    machine_.storedDrive = 101;  // 'e'
    machine_.width = 600;        // an earlier failure is replaced by the missing CD
    EXPECT_EQ(CheckSystem(machine_), 0);
    std::vector<std::string> expected = {"e:\\zarn.prf"};
    // The stored drive gets no exception in the sweep, so e: is tried twice: first as the stored
    // drive, then in its place after d:.
    for (char d = 'c'; d <= 'z'; ++d) expected.push_back(std::string(1, d) + ":\\zarn.prf");
    EXPECT_EQ(DriveTries(machine_.opened), expected);
    ASSERT_EQ(machine_.boxes.size(), 1u);
    EXPECT_EQ(machine_.boxes[0].caption, "CD Not Found");
    EXPECT_EQ(machine_.boxes[0].text, "Cannot locate the Kelvo Brendle Poker CD. Please insert the CD into the CD-Rom drive.");
    EXPECT_EQ(machine_.boxes[0].type, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    EXPECT_EQ(g_cdDriveLetter, 0);
}

TEST_F(StartupChecks, FirstDriveHoldingThePackBecomesTheCdDrive) {
    machine_.files = {"g:\\zarn.prf", "h:\\zarn.prf"};
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_EQ(g_cdDriveLetter, 'g');
    // h: holds the pack too, but the search ends at g:, the first hit.
    EXPECT_EQ(DriveTries(machine_.opened).back(), "g:\\zarn.prf");
    // Now the stored drive is tried first and wins over g:, which comes earlier in the alphabet; a
    // single drive is touched.
    machine_.storedDrive = 'h';
    machine_.opened.clear();
    EXPECT_EQ(CheckSystem(machine_), 1);
    EXPECT_EQ(g_cdDriveLetter, 'h');
    EXPECT_EQ(DriveTries(machine_.opened), std::vector<std::string>{"h:\\zarn.prf"});
    EXPECT_TRUE(machine_.boxes.empty());
}

TEST_F(StartupChecks, TextsAndFilesComeFromTheProgramDescription) {
    ProgramInfo other = ZarnProgramInfo();
    other.messageTitle = "Other Game";
    other.packFile = "OTHER.PKF";
    other.helpFile = "OTHER.HLP";
    other.parentHelpFile = "..\\OTHER.HLP";
    SetProgramInfo(other);
    machine_.files = {};
    EXPECT_EQ(CheckSystem(machine_), 0);
    // Put back before the first check that could leave the test early, since the description is
    // global and the other tests expect the usual texts.
    SetProgramInfo(ZarnProgramInfo());
    EXPECT_EQ(machine_.opened.front(), "OTHER.HLP");
    // Neither help file opens here, and the path still ends up at the parent folder's file.
    EXPECT_STREQ(g_helpFilePath, "..\\OTHER.HLP");
    EXPECT_EQ(machine_.opened.back(), "z:\\OTHER.PKF");
    ASSERT_EQ(machine_.boxes.size(), 1u);
    EXPECT_EQ(machine_.boxes[0].text, "Cannot locate the Other Game CD. Please insert the CD into the CD-Rom drive.");
}

TEST_F(StartupChecks, APackThatIsNoPackShowsAFileErrorAndStops) {
    machine_.packProblem = "its directory lies outside the file";
    machine_.width = 600;  // replaced, as by the missing CD
    EXPECT_EQ(CheckSystem(machine_), 0);
    EXPECT_EQ(machine_.packsRead, std::vector<std::string>{"zarn.prf"});
    ASSERT_EQ(machine_.boxes.size(), 1u);
    EXPECT_EQ(machine_.boxes[0].caption, "File Error");
    // The probe was given the bare name, but the box shows a path with a folder before it. That
    // folder depends on where the test runs, so just the end of the text is compared.
    EXPECT_NE(machine_.boxes[0].text.find("\\zarn.prf cannot be read: its directory lies outside the file."), std::string::npos)
        << machine_.boxes[0].text;
    EXPECT_EQ(machine_.boxes[0].type, MB_OK | MB_ICONERROR | MB_TASKMODAL);

    // On the CD the pack is named by its drive; a missing CD reads no pack at all.
    machine_.files = {"poker.hlp", "f:\\zarn.prf"};
    machine_.boxes.clear();
    machine_.packsRead.clear();
    EXPECT_EQ(CheckSystem(machine_), 0);
    EXPECT_EQ(machine_.packsRead, std::vector<std::string>{"f:\\zarn.prf"});
    ASSERT_EQ(machine_.boxes.size(), 1u);
    EXPECT_EQ(machine_.boxes[0].text, "The resource file f:\\zarn.prf cannot be read: its directory lies outside the file.");
    machine_.files = {"poker.hlp"};
    machine_.packsRead.clear();
    // The result is 0 again, this time because no pack was found: packProblem is still set but was
    // not consulted.
    EXPECT_EQ(CheckSystem(machine_), 0);
    EXPECT_TRUE(machine_.packsRead.empty());
}

// The real probe on real files: a pack (an empty directory is enough), a text, a short file,
// and a good pack in a folder that cannot be listed (checked as an unprivileged user, whom the
// folder's permissions bind).
TEST(PackProblem, ReadsThePackAndListsItsFolder) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char made[] = "/tmp/packproblem_XXXXXX";
    ASSERT_NE(::mkdtemp(made), nullptr);
    const std::string folder = made;
    // The explicit lengths are needed because the bytes include zeros, at which a string built
    // from a plain literal would end.
    const std::string pack = std::string("\x01\x00", 2) + std::string(14, '\0') + std::string("\x04\0\0\0\x18\0\0\0", 8) +
                             std::string(4, '\0');
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
        // A failed assertion in a lambda returns from the lambda only; the checks on the file's
        // contents would then fail as well.
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    put("good.prf", pack);
    put("text.prf", "This is a text file that somebody saved under the name of the pack.");
    put("short.prf", "PACK");
    SystemProbe probe;
    const auto problem = [&](const char* name) {
        // Null, meaning no problem, becomes an empty string so that the results can be compared as
        // text.
        const char* p = probe.PackProblem((folder + "/" + name).c_str());
        return std::string(p ? p : "");
    };
    EXPECT_EQ(problem("good.prf"), "");
    EXPECT_EQ(problem("text.prf"), "its directory lies outside the file");
    EXPECT_EQ(problem("short.prf"), "it is too short for a pack header");

    ::chmod(folder.c_str(), 0311);  // others may open files by name but not list
    // The child gives up its rights for good, so this must not happen in the test process itself.
    // Its verdict comes back as the exit code: 0 for the expected answer, 1 for another answer, 2
    // if the user could not be changed.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user id is no longer root, the process may not change its
        // group. Run by an ordinary user, the step is skipped, and mode 0311 denies listing to the
        // owner as well.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const char* p = probe.PackProblem((folder + "/good.prf").c_str());
        ::_exit(p && std::string(p) == "its folder cannot be listed" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::chmod(folder.c_str(), 0755);
    for (const char* name : {"good.prf", "text.prf", "short.prf"}) std::remove((folder + "/" + name).c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
