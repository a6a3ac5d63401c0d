// Path mapping, file handles and file search.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KernelTestSupport.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;
using kerneltest::ScratchFolder;
using kerneltest::Win;

// A result of 0 from PlatformHostPath becomes an empty string, which is how the tests below
// recognise a path that cannot be mapped.
std::string Mapped(const std::string& windowsPath) {
    char out[4096];
    return PlatformHostPath(windowsPath.c_str(), out, sizeof out) ? std::string(out) : std::string();
}

// Runs each test inside <scratch>/bin with drive E standing for <scratch>/cd.
class InScratch : public ::testing::Test {
protected:
    void SetUp() override {
        // Made canonical so that a symbolic link in the temporary folder's path cannot make the
        // expected paths differ from the current folder as the system reports it.
        root_ = fs::canonical(scratch_.Path()).string();
        scratch_.Put("bin/Chars/PokrChar.pkf", "chars");
        scratch_.Put("resource/zarn.prf", "pack");
        // The same name as in resource but in upper case and with other contents, so a result
        // shows by its spelling and folder which of the two was found.
        scratch_.Put("cd/ZARN.PRF", "cd pack");
        oldCwd_ = fs::current_path();
        // The current folder belongs to the whole process. The old one is saved just before, and
        // the Put calls above must come first because they create bin.
        fs::current_path(root_ + "/bin");
        ::setenv("PLATFORM_ROOT_E", (root_ + "/cd").c_str(), 1);
        ::unsetenv("PLATFORM_ROOT_Q");
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the process has left the scratch
        // folder by the time it is removed.
        fs::current_path(oldCwd_);
        ::unsetenv("PLATFORM_ROOT_E");
    }
    ScratchFolder scratch_;
    std::string root_;
    fs::path oldCwd_;
};

TEST_F(InScratch, MapsWindowsPathsToWhatIsOnDisk) {
    struct Case {
        std::string windows, host;  // host relative to the scratch root; "" = cannot be mapped
    };
    const std::vector<Case> cases = {
        {"..\\resource\\ZARN.PRF", "/resource/zarn.prf"},
        {"..\\RESOURCE\\.\\Zarn.Prf", "/resource/zarn.prf"},
        {"../resource/zarn.PRF", "/resource/zarn.prf"},
        {"chars\\pokrchar.PKF", "/bin/Chars/PokrChar.pkf"},
        {".\\CHARS\\..\\chars\\", "/bin/Chars"},
        {"e:\\zarn.prf", "/cd/ZARN.PRF"},
        {"E:zarn.prf", "/cd/ZARN.PRF"},
        {"e:\\..\\..\\zarn.prf", "/cd/ZARN.PRF"},  // ".." stops at the drive's root
        {"e:\\", "/cd"},
        {"..\\resource\\New Settings.INI", "/resource/New Settings.INI"},  // not there yet: kept as written
        {"..\\Missing\\Deeper\\x.txt", "/Missing/Deeper/x.txt"},
        {"q:\\zarn.prf", ""},  // a drive letter without a folder does not exist
        {"", ""},
    };
    // Relative names start from bin, the current folder: "chars\pokrchar.PKF" becomes
    // bin/Chars/PokrChar.pkf, each part taking its spelling from the disk. Parts not found on disk
    // keep the spelling they were given.
    for (const Case& c : cases) {
        std::string want = c.host.empty() ? std::string() : root_ + c.host;
        EXPECT_EQ(Mapped(c.windows), want) << c.windows;
    }
    // A host absolute path written the Windows way maps back to itself, matching case too.
    EXPECT_EQ(Mapped(Win(root_) + "\\RESOURCE\\zarn.prf"), root_ + "/resource/zarn.prf");

    char small[8];
    // A buffer too small for the result gives 0, not the length needed and not a shortened path.
    EXPECT_EQ(PlatformHostPath("..\\resource\\zarn.prf", small, sizeof small), 0u);
}

TEST_F(InScratch, CreateFileDispositions) {
    scratch_.Put("bin/old.dat", "old contents");
    struct Case {
        const char* name;
        DWORD disposition;
        bool opens;
        DWORD error;
        const char* contentsAfter;  // null: file must not exist afterwards
    };
    const std::vector<Case> cases = {
        {"OLD.DAT", CREATE_NEW, false, ERROR_FILE_EXISTS, "old contents"},
        {"new1.dat", CREATE_NEW, true, ERROR_SUCCESS, ""},
        {"missing.dat", OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        {"nofolder\\x.dat", OPEN_EXISTING, false, ERROR_PATH_NOT_FOUND, nullptr},
        {"OLD.DAT", OPEN_EXISTING, true, ERROR_SUCCESS, "old contents"},
        {"old.dat", OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "old contents"},
        {"new2.dat", OPEN_ALWAYS, true, ERROR_SUCCESS, ""},
        {"missing.dat", TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        {"Old.Dat", CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, ""},
        {"q:\\x.dat", CREATE_ALWAYS, false, ERROR_PATH_NOT_FOUND, nullptr},
    };
    // The rows share one folder and run in order. old.dat must keep its contents through the
    // earlier rows, so CREATE_ALWAYS, which empties it, comes last among those that use it, and
    // missing.dat must never come into being.
    for (const Case& c : cases) {
        // An arbitrary value that no row expects. It proves that a successful open also sets the
        // last error, either to ERROR_SUCCESS or, where the file was there before, to
        // ERROR_ALREADY_EXISTS.
        SetLastError(12345);
        HANDLE h = CreateFileA(c.name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens) << c.name << " " << c.disposition;
        EXPECT_EQ(GetLastError(), c.error) << c.name << " " << c.disposition;
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(h));
        }
        // Mapped after the call to get the spelling on disk: for "OLD.DAT" this is old.dat, the
        // name Read needs on a file system that heeds case. The q: row maps to nothing, so it has
        // no file to look for.
        std::string host = Mapped(c.name);
        if (c.contentsAfter) {
            EXPECT_EQ(scratch_.Read("bin/" + fs::path(host).filename().string()), c.contentsAfter) << c.name;
        } else if (!host.empty()) {
            EXPECT_FALSE(fs::exists(host)) << c.name;
        }
    }
    scratch_.Put("bin/trunc.dat", "12345");
    HANDLE h = CreateFileA("TRUNC.dat", GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The five bytes are gone as soon as the file is opened, before anything is written.
    EXPECT_EQ(GetFileSize(h, nullptr), 0u);
    CloseHandle(h);
    // A folder never opens as a file.
    EXPECT_EQ(CreateFileA("chars", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(InScratch, ReadWriteSeekAndClose) {
    HANDLE h = CreateFileA("..\\resource\\Data.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(h, "hello world", 11, &done, nullptr));
    EXPECT_EQ(done, 11u);
    EXPECT_EQ(GetFileSize(h, nullptr), 11u);

    char buf[16] = {};
    // Writing left the position at 11, so reading back needs a seek first.
    EXPECT_EQ(SetFilePointer(h, 6, nullptr, FILE_BEGIN), 6u);
    ASSERT_TRUE(ReadFile(h, buf, 5, &done, nullptr));
    EXPECT_EQ(std::string(buf, done), "world");
    // At the end: success with nothing read.
    ASSERT_TRUE(ReadFile(h, buf, 5, &done, nullptr));
    EXPECT_EQ(done, 0u);

    // Offsets may be negative from the end or the current position: 11 - 5 gives 6, and 6 - 2
    // gives 4. Three bytes read from 4 in "hello world" are "o w", which leaves the position at 7.
    EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_END), 6u);
    EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_CURRENT), 4u);
    ASSERT_TRUE(ReadFile(h, buf, 3, &done, nullptr));
    EXPECT_EQ(std::string(buf, done), "o w");
    // 7 - 100 lies before the start of the file, so the seek is refused.
    EXPECT_EQ(SetFilePointer(h, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    LONG high = 0;
    // With a pointer for the high half the offset is taken as 64 bits, and the upper part of the
    // new position comes back in it.
    EXPECT_EQ(SetFilePointer(h, 0, &high, FILE_END), 11u);
    EXPECT_EQ(high, 0);

    EXPECT_TRUE(CloseHandle(h));
    // The handle is gone: every call on it fails cleanly.
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReadFile(h, buf, 1, &done, nullptr));
    EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
    // Read through the host's own file functions, which shows the data reached the disk under the
    // spelling given at creation.
    EXPECT_EQ(scratch_.Read("resource/Data.bin"), "hello world");
}

TEST_F(InScratch, FoldersAttributesAndCurrentFolder) {
    EXPECT_TRUE(CreateDirectoryA("Saves", nullptr));
    // The disk holds "Saves", and a name that differs only in case counts as the same folder.
    EXPECT_FALSE(CreateDirectoryA("SAVES", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(GetFileAttributesA("saves"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(GetFileAttributesA("CHARS\\POKRCHAR.PKF"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("nothing.here"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA("q:\\zarn.prf"), INVALID_FILE_ATTRIBUTES);

    // One file inside is enough to block the removal; once it is deleted below, the same folder
    // can go.
    scratch_.Put("bin/Saves/a.sav");
    EXPECT_FALSE(RemoveDirectoryA("saves"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    // Deleting files does not extend to folders, whether empty or not.
    EXPECT_FALSE(DeleteFileA("saves"));
    EXPECT_TRUE(DeleteFileA("saves\\A.SAV"));
    EXPECT_FALSE(DeleteFileA("saves\\A.SAV"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(RemoveDirectoryA("Saves"));

    char cwd[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(std::string(cwd, n), Win(root_ + "/bin"));
    // n leaves out the terminator, while the size needed includes it. The failed call must also
    // leave the buffer alone, since cwd is used again below to go back.
    EXPECT_EQ(GetCurrentDirectoryA(3, cwd), n + 1);  // too small: the size needed
    EXPECT_TRUE(SetCurrentDirectoryA("..\\RESOURCE"));
    // Checked through the standard library, because the change must reach the real current folder
    // of the process and not just a record kept by the layer.
    EXPECT_EQ(fs::current_path().string(), root_ + "/resource");
    EXPECT_TRUE(SetCurrentDirectoryA(std::string(cwd, n).c_str()));
    EXPECT_EQ(fs::current_path().string(), root_ + "/bin");
}

// Collects the names in the order the search gives them. On failure there is no search handle to
// close, so it returns at once with an empty list.
std::vector<std::string> FindAll(const std::string& pattern, DWORD* error = nullptr) {
    std::vector<std::string> names;
    WIN32_FIND_DATA data;
    HANDLE h = FindFirstFileA(pattern.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) {
        if (error) *error = GetLastError();
        return names;
    }
    // The first name is already in data after FindFirstFileA, so it is stored before the next one
    // is asked for.
    do names.push_back(data.cFileName);
    while (FindNextFileA(h, &data));
    // Read before FindClose, which could replace the error that ended the search.
    if (error) *error = GetLastError();
    EXPECT_TRUE(FindClose(h));
    return names;
}

TEST_F(InScratch, FindsWithWildcardsIgnoringCase) {
    scratch_.Put("bin/Players/alice1.kpk", "12345");
    scratch_.Put("bin/Players/Bob2.KPK");
    scratch_.Put("bin/Players/readme");
    scratch_.Put("bin/Players/notes.txt");
    scratch_.Put("bin/Players/Saves/x.sav");
    using Names = std::vector<std::string>;
    struct Case {
        std::string pattern;
        Names names;
    };
    // The lists are compared in order, and that order ignores case: "readme" comes before "Saves",
    // which a plain byte comparison would put first. Each "?" stands for one character, so
    // "?OB?.kpk" fits Bob2.KPK. The pattern "*.*" also takes names without a dot, while "*." takes
    // only those.
    const std::vector<Case> cases = {
        {"players\\*.KPK", {"alice1.kpk", "Bob2.KPK"}},
        {"PLAYERS\\?OB?.kpk", {"Bob2.KPK"}},
        {"players\\*", {"alice1.kpk", "Bob2.KPK", "notes.txt", "readme", "Saves"}},
        {"players\\*.*", {"alice1.kpk", "Bob2.KPK", "notes.txt", "readme", "Saves"}},
        {"players\\*.", {"readme", "Saves"}},
        {"players\\ALICE1.KPK", {"alice1.kpk"}},
        {"players\\saves\\*.sav", {"x.sav"}},
        {"players\\*k", {"alice1.kpk", "Bob2.KPK"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FindAll(c.pattern), c.names) << c.pattern;

    // Three endings are told apart: a search that ran out of names, a folder with no match, and a
    // folder that does not exist.
    DWORD error = 0;
    EXPECT_EQ(FindAll("players\\*.kpk", &error).size(), 2u);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindAll("players\\*.zip", &error).empty());
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(FindAll("nobody\\*", &error).empty());
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    WIN32_FIND_DATA data;
    HANDLE h = FindFirstFileA("players\\alice1.kpk", &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The size comes with the search result, without opening the file: "12345" is 5 bytes.
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(FindClose(h));
    // A search handle can be closed only once.
    EXPECT_FALSE(FindClose(h));
}

}  // namespace
