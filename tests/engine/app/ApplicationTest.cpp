/*
 * Builds real PokerApplication objects and checks their effect on files and globals, their frame
 * pacing and their quit handling. Each test creates its own object and deletes it at the end, so
 * construction and destruction are exercised as well. The first test must prepare the drive letter
 * and the identity file before construction, and it reads the results of destruction through
 * globals and a flag that outlive the object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ProgramFiles.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/settings/Random.h"
#include "engine/settings/RandomPool.h"
#include "engine/settings/SettingsStore.h"
#include "platform/mmsystem.h"

namespace {

using testfiles::ProgramFolder;
using testfiles::ReadFile;

// Writes through a pointer to the test's own flag, so the deletion can still be seen once the
// object is gone.
struct Tracked : CountedObject {
    explicit Tracked(bool* deleted) : deleted_(deleted) {}
    ~Tracked() override { *deleted_ = true; }
    bool* deleted_;
};

// The one test that writes the files beside the program (tests may run in parallel).
TEST(PokerApplication, SetsUpItsStoresAndOwnsItsParts) {
    const std::string folder = ProgramFolder();
    const std::string ini = folder + "POKER.INI";
    const std::string identity = folder + "marbek.inf";
    std::remove(ini.c_str());
    {
        // The inner block closes the stream, so the text is on disk before the application is
        // constructed. The version has 35 characters, three more than are kept.
        std::ofstream out(identity);
        out << "[Ident]\nPatchVersion=1.0.7.12345678901234567890123456789\n";
    }
    g_cdDriveLetter = 'e';
    auto* app = new PokerApplication;
    g_cdDriveLetter = 0;
    ASSERT_NE(app, nullptr);
    g_application = app;

    // The version text keeps at most 32 characters.
    EXPECT_STREQ(g_versionText, "1.0.7.12345678901234567890123456");
    EXPECT_EQ(std::string(app->Settings()->FileName()).substr(std::string(app->ProgramFolder()).size()), "POKER.INI");
    EXPECT_STREQ(app->Settings()->Section(), "Settings");
    // The letter 'e' is stored as its character code, 101. The old file was removed first, so the
    // value cannot be left from an earlier run.
    EXPECT_EQ(app->Settings()->GetInt("CD Drive", 0), 101);
    EXPECT_NE(ReadFile(ini).find("CD Drive=101"), std::string::npos);
    EXPECT_TRUE(MemHasPurgeFunction());

    // Random draws from the application's pool.
    const std::int32_t position = app->Pool()->Position();
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(app->Pool()->Position(), position);
    // A range of 1 can only give 0, yet it still uses four pool positions, wrapping at kSize; a
    // range of 0 uses none.
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(app->Pool()->Position(), (position + 4) % RandomPool::kSize);

    bool libraryDeleted = false;
    app->Libraries()->Add(new Tracked(&libraryDeleted));
    delete app;
    g_application = nullptr;
    EXPECT_TRUE(libraryDeleted);
    EXPECT_FALSE(MemHasPurgeFunction());
    std::remove(ini.c_str());
    std::remove(identity.c_str());
}

TEST(PokerApplication, PaceFrameSleepsUntilTenMillisecondsAfterThePassBegan) {
    auto* app = new PokerApplication;
    ASSERT_NE(app, nullptr);
    struct Case {
        DWORD took, slept;
    } cases[] = {{0, 10}, {3, 7}, {8, 2}, {9, 0}, {10, 0}, {25, 0}};
    for (const Case& c : cases) {
        const DWORD start = timeGetTime();
        app->SetPassStartTime(start);
        Sleep(c.took);
        const DWORD before = timeGetTime();
        app->PaceFrame();
        EXPECT_EQ(timeGetTime() - before, c.slept) << c.took;
    }
    delete app;
}

TEST(PokerApplication, QuitMessageBecomesAQuitRequestWithItsExitCode) {
    auto* app = new PokerApplication;
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(app->QuitRequested());
    PostQuitMessage(3);
    // Idle has to take the posted quit message before the request and its exit code 3 become
    // visible.
    app->Idle();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 3);
    app->ClearQuitRequest();
    app->RequestQuit();
    EXPECT_TRUE(app->QuitRequested());
    delete app;
}

}  // namespace
