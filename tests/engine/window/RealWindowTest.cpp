/*
 * Drives a real main window through the platform's message queue. Open stores the setting and
 * creates the window, EnterRoom then puts a room with a probe on it, and the tests resize the
 * window or inject input and compare what the view or the probe shows. They pump the queue after
 * each injection or resize, before they check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/ModalDialog.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

// Keys and presses that reach the room panel.
class InputProbe : public ScreenObject {
public:
    std::int32_t HandleEvent(InputEvent& event) override {
        if (event.IsKey()) keys_.push_back(event.Key());
        if (event.IsPress()) ++presses_;
        return 0;
    }
    std::vector<int> keys_;
    int presses_ = 0;
};

// Empties the queue without blocking, since PeekMessageA returns zero once nothing waits.
// TranslateMessage posts a WM_CHAR for a key-down that makes a character, and the same loop then
// picks it up.
void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class RealWindowTest : public ::testing::Test {
protected:
    // Has to return void, because a failed ASSERT leaves the function with a bare return.
    void Open(const char* fullScreen) {
        // The main menu of the window class (its bar is part of the frame).
        static const PlatformMenuItem kMenu[] = {{0, 0, "&Game", MF_POPUP}, {1, 40001, "E&xit", 0}};
        PlatformRegisterMenu(15104, kMenu, 2);
        // Stored before Create, as the tests expect the setting to decide how the window opens.
        app_.Memory().PutString("FullScreen", fullScreen);
        window_ = new MainWindow;
        app_.SetWindow(window_);
        ASSERT_EQ(window_->Create(), 1);
        ASSERT_NE(window_->Handle(), nullptr);
    }
    // The manager goes while its window still exists. Tests without a room leave manager_ null,
    // and deleting null does nothing.
    void TearDown() override {
        delete manager_;
        delete window_;
        app_.SetWindow(nullptr);
    }
    // A room on the window with a probe over the whole view.
    InputProbe* EnterRoom() {
        manager_ = new DrivenManager<GameManager>;
        manager_->SetTick(10);
        room_ = new Room;
        manager_->Install(room_);
        auto* probe = new InputProbe;
        probe->SetPanel(room_->GetRoomPanel());
        probe->SetSize(640, 480);
        probe->Init();
        probe->Show();
        return probe;
    }

    TestApplication app_;
    MainWindow* window_ = nullptr;
    DrivenManager<GameManager>* manager_ = nullptr;
    Room* room_ = nullptr;
};

TEST_F(RealWindowTest, FullScreenYesOnAWideScreenGivesAMaximisedWindow) {
    Open("Yes");
    EXPECT_TRUE(IsZoomed(window_->Handle()));
}

TEST_F(RealWindowTest, TheViewStaysCentredInTheClientAreaAsTheWindowIsSized) {
    Open("no");
    EXPECT_FALSE(IsZoomed(window_->Handle()));
    RECT client;
    GetClientRect(window_->Handle(), &client);
    EXPECT_EQ(client.right - client.left, 640);
    EXPECT_EQ(client.bottom - client.top, 480);
    EXPECT_EQ(window_->ViewRect().left, 0);

    // The view is 640 by 480, so 800 by 600 leaves (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60.
    // At 600 by 400 the same sum would give -20 and -40, and 0 is expected instead.
    const struct {
        int width, height, left, top;
    } sizes[] = {{800, 600, 80, 60}, {600, 400, 0, 0}};
    for (const auto& s : sizes) {
        RECT outer = {0, 0, s.width, s.height};
        // MoveWindow takes the outer size, so the client size is first grown by the frame; TRUE
        // counts the menu bar in.
        AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, TRUE);
        MoveWindow(window_->Handle(), 10, 10, outer.right - outer.left, outer.bottom - outer.top, TRUE);
        PumpMessages();
        EXPECT_EQ(window_->ViewRect().left, s.left) << s.width;
        EXPECT_EQ(window_->ViewRect().top, s.top) << s.width;
    }
}

TEST_F(RealWindowTest, TypedKeysReachTheRoomOnceTabAndEnterAsCharactersArrowsAsVirtualKeys) {
    Open("No");
    InputProbe* probe = EnterRoom();
    for (const char* key : {"key Tab", "key Enter", "key Left", "key Down", "type a"}) {
        ASSERT_TRUE(PlatformInjectInput(key)) << key;
        PumpMessages();
    }
    // Tab and Enter cause both a key-down and a character; one entry for each shows that only one
    // of the two gets through.
    EXPECT_EQ(probe->keys_, (std::vector<int>{9, 13, VK_LEFT, VK_DOWN, 'a'}));
}

TEST_F(RealWindowTest, AClickOnTheMainWindowIsRefusedWhileAModalDialogIsOpen) {
    Open("No");
    InputProbe* probe = EnterRoom();
    auto* dialog = new ModalDialog(nullptr, true);
    dialog->Show();
    ASSERT_TRUE(PlatformInjectInput("click 50 50"));
    PumpMessages();
    EXPECT_EQ(probe->presses_, 0);
    dialog->Hide();
    ASSERT_TRUE(PlatformInjectInput("click 50 50"));
    PumpMessages();
    // One and not two: the refused click is not kept and delivered after Hide.
    EXPECT_EQ(probe->presses_, 1);
}

}  // namespace
