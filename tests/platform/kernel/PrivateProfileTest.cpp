// INI files through the private-profile calls.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KernelTestSupport.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;
using kerneltest::ScratchFolder;
using kerneltest::Win;

const char* const kSample =
    "; settings of the game\n"
    "[Settings]\n"
    "CD Drive=101\n"
    "  Gamma = 1.1  \n"
    "Name=\"Alice  \"\n"
    "Count=12abc\n"
    "Letters=abc\n"
    "Negative=-5\n"
    "\n"
    "[Other]\n"
    "Keep=yes\n"
    "; closing comment\n";

class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PLATFORM_WINDOWS_DIR", (scratch_.Path() + "/windows").c_str(), 1);
        scratch_.Put("POKER.INI", kSample);
        ini_ = Win(scratch_.Path() + "/POKER.INI");
    }
    void TearDown() override { ::unsetenv("PLATFORM_WINDOWS_DIR"); }

    std::string Get(const char* section, const char* key, const char* def, DWORD size = 64, DWORD* count = nullptr) {
        std::vector<char> buf(size + 1, '#');
        DWORD n = GetPrivateProfileStringA(section, key, def, buf.data(), size, ini_.c_str());
        if (count) *count = n;
        return std::string(buf.data(), n);
    }
    std::string Text() const { return scratch_.Read("POKER.INI"); }

    ScratchFolder scratch_;
    std::string ini_;
};

TEST_F(ProfileFiles, ReadsValuesDefaultsAndTruncates) {
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        DWORD size;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Settings", "CD Drive", "0", 64, "101"},
        {"SETTINGS", "cd drive", "0", 64, "101"},  // letter case of section and key ignored
        {"settings", "GAMMA", "", 64, "1.1"},      // blanks around key and value dropped
        {"Settings", "Name", "", 64, "Alice  "},   // enclosing quotes dropped, the text inside kept
        {"Settings", "Missing", "dflt", 64, "dflt"},
        {"Settings", "Missing", "dflt  ", 64, "dflt"},  // the default loses trailing blanks
        {"Settings", "Missing", nullptr, 64, ""},
        {"Nowhere", "CD Drive", "x", 64, "x"},
        {"Settings", "CD Drive", "", 3, "10"},  // at most size - 1 characters
        {"Settings", "CD Drive", "", 1, ""},
        {"Settings", "Missing", "long default", 5, "long"},
    };
    for (const Case& c : cases) {
        DWORD count = 0;
        EXPECT_EQ(Get(c.section, c.key, c.def, c.size, &count), c.want) << c.section << "/" << c.key << "/" << c.size;
        EXPECT_EQ(count, c.want.size());
    }
    char buf[8] = "xyz";
    EXPECT_EQ(GetPrivateProfileStringA("Settings", "CD Drive", "", buf, 0, ini_.c_str()), 0u);
    EXPECT_EQ(buf[0], 'x');  // a zero-sized buffer is not touched

    // A missing file gives the default.
    char out[16];
    EXPECT_EQ(GetPrivateProfileStringA("Settings", "Room", "9002", out, sizeof out, "c:\\nothere\\none.ini"), 4u);
    EXPECT_STREQ(out, "9002");
}

TEST_F(ProfileFiles, ListsKeysAndSections) {
    DWORD n = 0;
    EXPECT_EQ(Get("Settings", nullptr, "", 128, &n), std::string("CD Drive\0Gamma\0Name\0Count\0Letters\0Negative\0", 43));
    EXPECT_EQ(n, 43u);
    EXPECT_EQ(Get(nullptr, nullptr, "", 128, &n), std::string("Settings\0Other\0", 15));
    // Too small: as much as fits, ending in two NULs, count size - 2.
    std::vector<char> buf(10, '#');
    EXPECT_EQ(GetPrivateProfileStringA("Settings", nullptr, "", buf.data(), 10, ini_.c_str()), 8u);
    EXPECT_EQ(std::string(buf.data(), 10), std::string("CD Drive\0\0", 10));
    EXPECT_EQ(Get("Nowhere", nullptr, "", 16, &n), "");
}

TEST_F(ProfileFiles, ReadsIntegers) {
    const char* f = ini_.c_str();
    EXPECT_EQ(GetPrivateProfileIntA("settings", "cd drive", 0, f), 101u);
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Missing", 7, f), 7u);
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Count", 7, f), 12u);
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Letters", 7, f), 0u);
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Negative", 7, f), 0u);
}

TEST_F(ProfileFiles, WritesInPlaceKeepingEverythingElse) {
    const char* f = ini_.c_str();
    ASSERT_TRUE(WritePrivateProfileStringA("SETTINGS", "gamma", "1.3", f));
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "Sex", "1", f));  // new key: end of its section
    ASSERT_TRUE(WritePrivateProfileStringA("Ident", "PatchVersion", "1.0.0.2", f));  // new section: end of file
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "Keep", "yes", f));  // unchanged
    EXPECT_EQ(Text(),
              "; settings of the game\n"
              "[Settings]\n"
              "CD Drive=101\n"
              "Gamma=1.3\n"
              "Name=\"Alice  \"\n"
              "Count=12abc\n"
              "Letters=abc\n"
              "Negative=-5\n"
              "Sex=1\n"
              "\n"
              "[Other]\n"
              "Keep=yes\n"
              "; closing comment\n"
              "\n"
              "[Ident]\n"
              "PatchVersion=1.0.0.2\n");
    EXPECT_EQ(Get("Ident", "patchversion", ""), "1.0.0.2");

    // A null value deletes the key; a null key deletes the section with all it holds.
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "COUNT", nullptr, f));
    ASSERT_TRUE(WritePrivateProfileStringA("other", nullptr, nullptr, f));
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "NoSuchKey", nullptr, f));
    EXPECT_EQ(Get("Settings", "Count", "gone"), "gone");
    EXPECT_EQ(Get(nullptr, nullptr, "", 128), std::string("Settings\0Ident\0", 15));
    EXPECT_EQ(Text().find("closing comment"), std::string::npos);
    EXPECT_NE(Text().find("; settings of the game\n[Settings]\nCD Drive=101\n"), std::string::npos);

    // No temporary file stays behind.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(scratch_.Path())) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"POKER.INI"});
}

TEST_F(ProfileFiles, CreatesTheFileOnFirstWriteAndBareNamesLiveInTheWindowsFolder) {
    std::string fresh = Win(scratch_.Path() + "/VELKIN.INI");
    // Deleting from a file that does not exist creates nothing.
    EXPECT_TRUE(WritePrivateProfileStringA("Settings", "CDDrive", nullptr, fresh.c_str()));
    EXPECT_FALSE(scratch_.Exists("VELKIN.INI"));
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "CDDrive", "100", fresh.c_str()));
    EXPECT_EQ(scratch_.Read("VELKIN.INI"), "[Settings]\r\nCDDrive=100\r\n");

    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "Room", "9008", "Test.ini"));
    EXPECT_EQ(scratch_.Read("windows/Test.ini"), "[Settings]\r\nRoom=9008\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Room", 0, "TEST.INI"), 9008u);
    char dir[MAX_PATH];
    UINT n = GetWindowsDirectoryA(dir, sizeof dir);
    EXPECT_EQ(std::string(dir, n), Win(scratch_.Path() + "/windows"));

    // Nowhere to write: a drive that is not there, or a missing folder.
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "Room", "1", "q:\\zarn\\POKER.INI"));
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "Room", "1", Win(scratch_.Path() + "/none/x.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "Room", "1", fresh.c_str()));
}

TEST_F(ProfileFiles, AWrittenValueCannotSplitIntoNewLines) {
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "Name", "Bob\r\n[Evil]\r\nRoom=1", ini_.c_str()));
    EXPECT_EQ(Get("Settings", "Name", ""), "Bob  [Evil]  Room=1");
    EXPECT_EQ(Get("Evil", "Room", "none"), "none");
}

// A key that would read back as a section header or a comment is refused, so the keys after it
// stay where they are; line breaks at a key's ends trim away and find the key.
TEST_F(ProfileFiles, AWrittenKeyCannotBecomeASectionOrAComment) {
    const std::string before = Text();
    for (const char* key : {"\r\n[Other]\r\nX", "[Evil]", "\xEF\xBB\xBF[Evil]", "; note", "  ", "\n"}) {
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("Settings", key, "1", ini_.c_str())) << key;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << key;
        EXPECT_EQ(Text(), before) << key;
    }
    EXPECT_EQ(Get("Other", "Keep", ""), "yes");
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "\r\nLetters\n", "xyz", ini_.c_str()));
    EXPECT_EQ(Get("Settings", "Letters", ""), "xyz");
    EXPECT_EQ(Text().find("Letters=abc"), std::string::npos);
}

// Runs `write` in a child process that the file's permissions bind (root reads everything, so a
// root test drops to nobody) and returns what it returned.
bool WriteAsUnprivileged(const std::function<bool()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(write() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop to an unprivileged user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(ProfileFiles, AFileThatCannotBeReadOrIsReadOnlyKeepsItsBytes) {
    const std::string path = scratch_.Path() + "/POKER.INI";
    ::chmod(scratch_.Path().c_str(), 0777);

    // Unreadable: a write would know only the keys it adds, so it fails and leaves the file.
    ::chmod(path.c_str(), 0200);
    EXPECT_FALSE(WriteAsUnprivileged([&] {
        return WritePrivateProfileStringA("Settings", "Room", "9008", ini_.c_str()) != FALSE;
    }));
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(Text(), kSample);

    // Read-only (no write permission for anyone): the write fails even for root.
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "Room", "9008", ini_.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "Gamma", nullptr, ini_.c_str()));
    EXPECT_EQ(Get("Settings", "CD Drive", ""), "101");  // still read
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(Text(), kSample);

    // A folder in the file's place cannot be read either.
    scratch_.Put("DIR.INI/inside", "x");
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "Room", "1", Win(scratch_.Path() + "/DIR.INI").c_str()));
    EXPECT_EQ(scratch_.Read("DIR.INI/inside"), "x");
}

TEST_F(ProfileFiles, CrLfAndCrLfAllEndALineAndEachLineKeepsItsEnding) {
    scratch_.Put("MIXED.INI", "[Settings]\rRoom=9002\rSkipMovie=Yes\r\nGamma=1.1\n[Other]\rKeep=1");
    const std::string mixed = Win(scratch_.Path() + "/MIXED.INI");
    char buf[16];
    const struct {
        const char* section;
        const char* key;
        const char* want;
    } keys[] = {{"Settings", "Room", "9002"}, {"Settings", "SkipMovie", "Yes"}, {"Settings", "Gamma", "1.1"}, {"Other", "Keep", "1"}};
    for (const auto& k : keys) {
        GetPrivateProfileStringA(k.section, k.key, "missing", buf, sizeof buf, mixed.c_str());
        EXPECT_STREQ(buf, k.want) << k.key;
    }
    // Rewriting the line before a lone CR keeps the key after it; only the changed line differs.
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "Room", "9008", mixed.c_str()));
    EXPECT_EQ(scratch_.Read("MIXED.INI"), "[Settings]\rRoom=9008\rSkipMovie=Yes\r\nGamma=1.1\n[Other]\rKeep=1");
    // A key added after a last line without an ending: both end with the file's first ending.
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "Sex", "1", mixed.c_str()));
    EXPECT_EQ(scratch_.Read("MIXED.INI"), "[Settings]\rRoom=9008\rSkipMovie=Yes\r\nGamma=1.1\n[Other]\rKeep=1\rSex=1\r");
}

}  // namespace
