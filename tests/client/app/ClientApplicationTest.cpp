#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "client/app/ClientApplication.h"
#include "client/app/ClientProgramInfo.h"
#include "engine/app/DebugLog.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/settings/Random.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/settings/SettingsStore.h"
#include "tests/engine/app/ProgramFiles.h"

namespace {

using testfiles::ProgramFolder;
using testfiles::ReadFile;
using testfiles::WriteFile;

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

ClientApplication* MakeClient() {
    auto* app = new ClientApplication;
    g_application = app;
    return app;
}

void Drop(ClientApplication* app) {
    delete app;
    g_application = nullptr;
    ResetDebugLog();
}

// The one test that writes the settings file beside the program (tests may run in parallel).
TEST(ClientApplication, SettingsRandomSourceDebugLogAndIdle) {
    SetProgramInfo(VelkinProgramInfo());
    SetResourceOptions(VelkinResourceOptions());
    const std::string ini = ProgramFolder() + "VELKIN.INI";
    const std::string log = "DEBUGLOG.TXT";

    // With the setting: the log is emptied at the first text and then appended to.
    WriteFile(ini, "[Settings]\nDebugStringToFile=1\nUse24BitColor=0\nListResources=1\n");
    WriteFile(log, "from an earlier run\n");
    DebugTrace("before the application\n");  // no settings yet: dropped, the setting is not read
    ClientApplication* app = MakeClient();
    ASSERT_NE(app, nullptr);
    EXPECT_STREQ(app->Settings()->Section(), "Settings");
    EXPECT_EQ(app->Pool(), nullptr);
    ASSERT_NE(app->Generator(), nullptr);
    EXPECT_FALSE(g_use24BitColor);
    EXPECT_TRUE(CurrentResourceOptions().listResources);
    EXPECT_FALSE(CurrentResourceOptions().outputResources);
    DebugTrace("Max Memory used = 12.\n");
    DebugTrace("second\n");
    EXPECT_EQ(ReadFile(log), "Max Memory used = 12.\nsecond\n");

    // Random draws from the generator; 0 still gives 0.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random(7), 7);

    // The client's idle step has no quit handling.
    PostQuitMessage(5);
    app->Idle();
    EXPECT_FALSE(app->QuitRequested());
    app->ShowWaitCursor();
    EXPECT_TRUE(app->WaitCursorShown());
    app->ShowNormalCursor();
    EXPECT_FALSE(app->WaitCursorShown());
    Drop(app);

    // Without the setting nothing is written; defaults of the display switch.
    std::remove(log.c_str());
    WriteFile(ini, "[Settings]\n");
    app = MakeClient();
    EXPECT_TRUE(g_use24BitColor);
    EXPECT_FALSE(CurrentResourceOptions().listResources);
    DebugTrace("quiet\n");
    EXPECT_FALSE(Exists(log));
    Drop(app);

    std::remove(ini.c_str());
    g_use24BitColor = false;
    SetResourceOptions(ZarnResourceOptions());
    SetProgramInfo(ZarnProgramInfo());
}

}  // namespace
