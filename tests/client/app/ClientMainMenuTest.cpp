/*
 * Checks which menu SetMainMenu puts on the main window and which commands it greys. The fixture
 * registers three menus with the same items and joins a bare window to an application; the one
 * test then goes through no session, a session, an unknown menu and the main program in turn.
 * Session, g_win32s, program info and application are globals, so TearDown resets them for the
 * next test.
 */
#include <gtest/gtest.h>

#include "client/app/ClientProgramInfo.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/MainMenu.h"
#include "engine/game/NetworkSession.h"
#include "engine/window/MainWindow.h"

namespace {

// A plain platform window standing in for the main window.
struct BareWindow : MainWindow {
    BareWindow() {
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "ClientMainMenuTest";
        RegisterClassA(&wc);
        hwnd_ = CreateWindowExA(0, "ClientMainMenuTest", "test", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
    }
};

struct TestApplication : PokerApplication {
    void Attach(MainWindow* window) { window_ = window; }
};

// The empty bodies are enough, because the test needs a session to be current and sends nothing
// through it.
struct IdleSession : NetworkSession {
    void Poll() override {}
    void SendMessage(std::int32_t, const void*, std::int32_t) override {}
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}
};

// Commands 40002 and 40074 are left out, as the test expects something else of them: 40074 stays
// enabled during a session.
const UINT kGreyed[] = {57600, 57601, 40054, 40017, 40053, 40064, 40065, 40066, 40067, 40068,
                        40069, 40070, 40071, 40072, 40073, 40056, 40075};

class ClientMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<PlatformMenuItem> items = {{0, 0, "&Game", MF_POPUP}, {1, 40002, "Debug", 0}, {1, 40074, "Kept", 0}};
        // Each SetMainMenu step gets a menu of its own, so items greyed in one step cannot affect
        // the next.
        for (UINT id : kGreyed) items.push_back({1, id, "Game command", 0});
        PlatformRegisterMenu(950, items.data(), static_cast<int>(items.size()));
        PlatformRegisterMenu(951, items.data(), static_cast<int>(items.size()));
        PlatformRegisterMenu(952, items.data(), static_cast<int>(items.size()));
        SetProgramInfo(VelkinProgramInfo());
        app_ = new TestApplication;
        ASSERT_NE(app_, nullptr);
        g_application = app_;
        window_ = new BareWindow;
        ASSERT_NE(window_->Handle(), nullptr);
        app_->Attach(window_);
    }
    void TearDown() override {
        SetCurrentNetworkSession(nullptr);
        g_win32s = false;
        // The window is detached before it is deleted, so the application does not hold a dangling
        // pointer during its own destruction.
        app_->Attach(nullptr);
        delete window_;
        delete app_;
        g_application = nullptr;
        SetProgramInfo(ZarnProgramInfo());
    }
    static bool Greyed(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

    TestApplication* app_ = nullptr;
    BareWindow* window_ = nullptr;
};

TEST_F(ClientMainMenu, ReplacesTheMenuAndGreysGameCommandsOnlyWhileASessionExists) {
    HMENU plain = SetMainMenu(950);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(GetMenu(window_->Handle()), plain);
    for (UINT id : kGreyed) EXPECT_FALSE(Greyed(plain, id)) << id;
    EXPECT_FALSE(Greyed(plain, 40002));

    IdleSession session;
    SetCurrentNetworkSession(&session);
    // The switch is turned on together with the session, and 40002, enabled in the step before, is
    // now expected grey.
    g_win32s = true;
    HMENU greyed = SetMainMenu(951);
    ASSERT_NE(greyed, nullptr);
    EXPECT_EQ(GetMenu(window_->Handle()), greyed);
    for (UINT id : kGreyed) EXPECT_TRUE(Greyed(greyed, id)) << id;
    EXPECT_TRUE(Greyed(greyed, 40002));
    EXPECT_FALSE(Greyed(greyed, 40074));

    // A menu that does not exist leaves the present one.
    EXPECT_EQ(SetMainMenu(4242), nullptr);
    EXPECT_EQ(GetMenu(window_->Handle()), greyed);

    // The main program greys nothing.
    SetProgramInfo(ZarnProgramInfo());
    // The session and g_win32s are still set here, so the changed program info alone accounts for
    // the enabled commands.
    HMENU zarnMenu = SetMainMenu(952);
    ASSERT_NE(zarnMenu, nullptr);
    for (UINT id : kGreyed) EXPECT_FALSE(Greyed(zarnMenu, id)) << id;
    EXPECT_FALSE(Greyed(zarnMenu, 40002));
}

}  // namespace
