/*
 * Runs the game's message box both as a bare panel and through the blocking call that shows it,
 * waits and returns the chosen button's result. The panel tests check layout and hot keys for each
 * box type. The blocking tests either queue an answer before the call or let the headless wait
 * pick the first button, then read the log to see which boxes were shown and how they were
 * answered. Several tests set process-wide state, such as the current session or the installed box
 * function, which is cleared again before the next test.
 */
#include "client/panel/GameMessageBox.h"

#include <string>

#include "client/game/ClientRoom.h"
#include "client/game/ClientServices.h"
#include "client/objects/ClientTextLabel.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/Room.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/TextureDecoder.h"
#include "engine/script/Script.h"
#include "tests/client/panel/PanelTestSupport.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

// One box type with the layout expected of it. Index 0 is the first button, the one chosen when
// nobody answers; for one-button types the second entries are null or zero and are not read.
struct Layout {
    const char* name;
    UINT type;
    std::int32_t picture;
    std::int32_t buttons;
    // Captions and results run in parallel by button. A pair stands side by side without a gap,
    // the second starting where the first ends (75 + 80 = 155), while a button alone is centred:
    // (300 - 80) / 2 = 110.
    const char* captions[2];
    std::int32_t results[2];
    POINT places[2];  // inside the box
};

// Boxes 300 x 120 (400 x 200 large); buttons 80 x 24 and 60 x 24, 18 above the bottom edge.
const Layout kLayouts[] = {
    {"yes and no", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL, 25060, 2, {"Yes", "No"}, {IDYES, IDNO}, {{75, 78}, {155, 78}}},
    {"ok and cancel", MB_OKCANCEL, 25060, 2, {"OK", "Cancel"}, {IDOK, IDCANCEL}, {{75, 78}, {155, 78}}},
    {"ok alone for icons and modality", MB_TASKMODAL | MB_ICONWARNING, 25060, 1, {"OK", nullptr}, {IDOK, 0}, {{110, 78}, {}}},
    {"the large flag changes only the picture", MB_YESNO | kLargeMessageBox, 25166, 2, {"Yes", "No"}, {IDYES, IDNO},
     {{125, 158}, {205, 158}}},
    {"large ok", kLargeMessageBox, 25166, 1, {"OK", nullptr}, {IDOK, 0}, {{160, 158}, {}}},
};

class GameMessageBoxTest : public paneltest::PanelFixture {
protected:
    // The boxes stand over a client room, which leaves the modal slot to panels that show.
    void SetUp() override {
        // The base set-up has to run first, as it supplies the room to be replaced and the manager
        // that takes the new one. panel_ is fetched again so that it belongs to the new room.
        PanelFixture::SetUp();
        delete room_;
        room_ = new ClientRoom;
        manager_->Install(room_);
        panel_ = room_->GetRoomPanel();
    }
    void TearDown() override {
        // A session set by a test is a local of its body and is already gone here, so the pointer
        // is cleared before the base teardown runs.
        SetCurrentNetworkSession(nullptr);
        PanelFixture::TearDown();
    }
};

TEST_F(GameMessageBoxTest, TypesGiveTheirPictureButtonsAndPlaces) {
    for (const Layout& c : kLayouts) {
        SCOPED_TRACE(c.name);
        auto* box = new GameMessageBoxPanel("Are you sure?", "Quitting", c.type);
        EXPECT_EQ(box->GetPicture(), c.picture);
        const std::int32_t w = box->GetWidth(), h = box->GetHeight();
        EXPECT_EQ(box->GetLeft(), (640 - w) / 2);
        EXPECT_EQ(box->GetTop(), (480 - h) / 2);
        // ButtonCount tells how many buttons are in use, not how many exist: it is 1 for an OK box
        // although GetButton(1) still returns a hidden one.
        ASSERT_EQ(box->ButtonCount(), c.buttons);
        for (std::int32_t i = 0; i < c.buttons; ++i) {
            GameMessageBoxButton* button = box->GetButton(i);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetView(), i == 0 ? 25009 : 25010);
            EXPECT_EQ(button->GetPriority(), 999);
            EXPECT_TRUE(button->IsVisible());
            EXPECT_EQ(button->GetResult(), c.results[i]);
            EXPECT_STREQ(static_cast<ClientTextLabel*>(button->GetCaptionLabel())->GetText(), c.captions[i]);
            EXPECT_EQ(button->GetLeft(), c.places[i].x);
            EXPECT_EQ(button->GetTop(), c.places[i].y);
        }
        // One-button types still make the second, hidden.
        if (c.buttons == 1) {
            ASSERT_NE(box->GetButton(1), nullptr);
            EXPECT_FALSE(box->GetButton(1)->IsVisible());
        }
        ClientTextLabel* label = box->GetLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->GetText(), "Are you sure?");
        EXPECT_EQ(label->GetLeft(), 20);
        EXPECT_EQ(label->GetTop(), 20);
        // For the 300 x 120 picture the text area is 260 x 65, for the 400 x 200 one 360 x 145.
        EXPECT_EQ(label->GetWidth(), w - 40);
        EXPECT_EQ(label->GetHeight(), h - 55);
        EXPECT_EQ(label->GetPriority(), 998);
        EXPECT_EQ(label->GetFont(), 2);
        ASSERT_NE(box->GetTitle(), nullptr);
        EXPECT_STREQ(box->GetTitle()->GetText(), "Quitting");
        delete box;
    }
}

TEST_F(GameMessageBoxTest, HotKeysChooseTheirButtonsResult) {
    const struct {
        UINT type;
        char key;
        // No button has the result 0, so the one field also tells whether the key should close the
        // box. 13 is Enter and 27 is Escape. Space answers only boxes with an OK button, and
        // Escape does nothing where there is no second choice.
        std::int32_t result;  // 0: the box stays up
    } cases[] = {
        {MB_YESNO, 13, IDYES}, {MB_YESNO, 'y', IDYES}, {MB_YESNO, 'Y', IDYES}, {MB_YESNO, 27, IDNO}, {MB_YESNO, 'n', IDNO},
        {MB_YESNO, ' ', 0},    {MB_OKCANCEL, 13, IDOK}, {MB_OKCANCEL, ' ', IDOK}, {MB_OKCANCEL, 27, IDCANCEL},
        {MB_OK, 13, IDOK},     {MB_OK, ' ', IDOK},      {MB_OK, 27, 0},           {MB_OK, 'y', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " key " << int(c.key));
        auto* box = new GameMessageBoxPanel("text", "caption", c.type);
        box->Show();
        // Showing the box is enough to claim the room's modal slot; the blocking call is not
        // needed for that.
        EXPECT_EQ(room_->GetModalPanel(), box);
        Type(box, c.key);
        EXPECT_EQ(box->IsDone(), c.result != 0);
        EXPECT_EQ(box->GetResult(), c.result);
        EXPECT_EQ(box->IsShown(), c.result == 0);
        delete box;
    }
}

// Counts the states it enters and calls AdvanceAfter(0) in each, so the count keeps rising as long
// as scripts are allowed to run.
class CountingScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++steps_;
        AdvanceAfter(0);
    }
    int steps_ = 0;
};

// Counts polls and swallows whatever is sent, so nothing leaves the test.
class CountingSession : public NetworkSession {
public:
    void Poll() override { ++polls_; }
    void SendMessage(std::int32_t, const void*, std::int32_t) override {}
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}
    int polls_ = 0;
};

int g_timerTicks = 0;
int g_paints = 0;
HWND g_painted = nullptr;

// Each timer tick invalidates the window, which in turn brings a WM_PAINT, so rising paint counts
// show that both kinds of message are being dispatched.
LRESULT PaintCounter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++g_timerTicks;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint validates the window. Without it WM_PAINT would come again and again, and the
        // count would say nothing about the timer.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        ++g_paints;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(GameMessageBoxTest, WhileItWaitsTimersAndPaintGoOnButScriptsAndTheSessionStandStill) {
    auto* script = new CountingScript;
    room_->SetScript(script);
    CountingSession session;
    SetCurrentNetworkSession(&session);
    // The passes let the script take some steps first; a count that had never moved could not show
    // that the box stops it.
    RunPass(2);
    RunPass(3);
    const int steps = script->steps_;
    ASSERT_GT(steps, 0);

    WNDCLASS wc{};
    wc.lpfnWndProc = PaintCounter;
    wc.lpszClassName = "GameMessageBoxTestPaint";
    RegisterClassA(&wc);
    g_painted = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(g_painted, SW_SHOW);
    // Reset after ShowWindow, so that paints caused by showing the window are not counted.
    g_timerTicks = 0;
    g_paints = 0;
    SetTimer(g_painted, 1, 100, nullptr);

    // Nobody answers: headless, the first button after a second.
    const std::size_t mark = looptest::LogMark();
    // The wait lasts about a second and the timer fires every 100 ms, so some ten ticks are
    // possible; the checks ask for only 5 to allow for a slow machine.
    EXPECT_EQ(GameMessageBox(nullptr, "Are you sure you want to quit\nVelkin?", "Quitting", MB_YESNO | MB_TASKMODAL), IDYES);
    EXPECT_EQ(script->steps_, steps);
    // The count is not reset after the passes above, so zero covers them as well as the wait.
    EXPECT_EQ(session.polls_, 0);
    EXPECT_GE(g_timerTicks, 5);
    EXPECT_GE(g_paints, 5);
    KillTimer(g_painted, 1);
    DestroyWindow(g_painted);
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("\tpanel\tshown\t25060\tQuitting\n"), std::string::npos) << log;
    // A line break in the text is logged as a backslash and an n, which keeps each log entry on
    // one line.
    EXPECT_NE(log.find("\tmsgbox\tQuitting\tAre you sure you want to quit\\nVelkin?\tyes\n"), std::string::npos) << log;
    EXPECT_EQ(room_->GetModalPanel(), nullptr);
}

TEST_F(GameMessageBoxTest, ScriptAnswersAndTheIntroRoomsSystemBox) {
    const struct {
        const char* answer;
        UINT type;
        int result;
        const char* logged;
    } cases[] = {
        {"answer no", MB_YESNO, IDNO, "no"},
        {"answer cancel", MB_OKCANCEL, IDCANCEL, "cancel"},
        {"answer retry", MB_YESNO, IDYES, "yes"},  // not a button of the box: the first
        {"answer ok", MB_ICONERROR, IDOK, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The answer has to be queued before the call, because GameMessageBox does not return
        // until it has one.
        ASSERT_TRUE(PlatformInjectInput(c.answer));
        const std::size_t mark = looptest::LogMark();
        EXPECT_EQ(GameMessageBox(nullptr, "text", "Box", c.type), c.result);
        const std::string log = looptest::LogSince(mark);
        EXPECT_NE(log.find(std::string("\tmsgbox\tBox\ttext\t") + c.logged + "\n"), std::string::npos) << log;
        EXPECT_NE(log.find("\tpanel\tshown\t25060\tBox\n"), std::string::npos) << log;
    }

    // In the intro movie room the system box answers, and no panel is made.
    manager_->SetCurrentRoomNumber(kRoomIntroMovie);
    ASSERT_TRUE(PlatformInjectInput("answer no"));
    const std::size_t mark = looptest::LogMark();
    EXPECT_EQ(GameMessageBox(nullptr, "system", "Intro", MB_YESNO), IDNO);
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("\tmsgbox\tIntro\tsystem\tno\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("\tpanel\t"), std::string::npos) << log;
}

TEST_F(GameMessageBoxTest, ABoxOverAModalPopupGivesTheRoomsModalSlotBack) {
    auto* dialog = new PopupPanel(nullptr, true);
    dialog->SetPicture(25166);
    // The dialog takes the modal slot, the message box takes it over while it waits, and on return
    // the slot must point to the dialog again, not to null.
    dialog->Show();
    ASSERT_EQ(room_->GetModalPanel(), dialog);
    ASSERT_TRUE(PlatformInjectInput("answer cancel"));
    EXPECT_EQ(GameMessageBox(nullptr, "over a dialog", "Nested", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(room_->GetModalPanel(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    dialog->Hide();
    delete dialog;
}

TEST_F(GameMessageBoxTest, InstalledItTakesTheClientsBoxesAndTheTextureDecodersError) {
    // Installing changes process-wide hooks, so the options are saved here and put back at the
    // end, and the box function is cleared, or later tests would meet them.
    const GraphicsOptions before = CurrentGraphicsOptions();
    InstallGameMessageBox();
    ASSERT_TRUE(PlatformInjectInput("answer ok"));
    const std::size_t mark = looptest::LogMark();
    ShowTextureError();
    // Only one answer was queued for two boxes. IDOK is also the first button's result, so the
    // check holds even if this box is left to answer itself.
    EXPECT_EQ(ShowGameMessageBox(nullptr, "via the service", "Service", MB_OKCANCEL), IDOK);
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("\tpanel\tshown\t25060\tError\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tmsgbox\tError\tTexture decompression failed!\tok\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tpanel\tshown\t25060\tService\n"), std::string::npos) << log;
    SetGameMessageBox(nullptr);
    SetGraphicsOptions(before);
}

}  // namespace
