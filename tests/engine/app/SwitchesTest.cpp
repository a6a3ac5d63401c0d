/*
 * Feeds command lines to ReadSwitches and checks the two global flags it sets. The net play switch
 * must be the whole line, so even a leading space defeats it, while the relogin switch may stand
 * anywhere.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineGlobals.h"
#include "engine/app/WinMain.h"

namespace {

TEST(CommandLineSwitches, NetPlayIsTheWholeLineInAnyCaseReloginAnywhereInLowerCase) {
    struct Case {
        const char* line;
        bool netPlay, relogin;
    } cases[] = {
        {"", false, false},
        {"-startNetPoker", true, false},
        {"-STARTNETPOKER", true, false},
        {"-startnetpoker", true, false},
        {" -startNetPoker", false, false},
        {"-startNetPoker x", false, false},
        {"-relogin", false, true},
        {"x -relogin y", false, true},
        {"-RELOGIN", false, false},
        {"-Relogin", false, false},
        {"-startNetPoker -relogin", false, true},
    };
    for (const Case& c : cases) {
        ReadSwitches(c.line);
        EXPECT_EQ(g_startInNetPlay, c.netPlay) << '"' << c.line << '"';
        EXPECT_EQ(g_relogin, c.relogin) << '"' << c.line << '"';
    }
    // The last case left g_relogin true, so this also shows that a null line clears it.
    ReadSwitches(nullptr);
    EXPECT_FALSE(g_startInNetPlay);
    EXPECT_FALSE(g_relogin);
}

}  // namespace
