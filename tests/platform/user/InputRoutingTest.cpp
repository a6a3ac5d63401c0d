// How mouse input reaches windows: hit tests, activation, capture and dragging by the caption.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "UserTestSupport.h"

using namespace usertest;

namespace {

// A main window with its client area at (100, 100) of the desktop, and a popup owned by it.
struct Desk {
    // The frame takes 4 pixels at the left and 22 at the top with the caption, hence the
    // subtraction. Scripted points count from this client area, so script (20, 30) is desktop
    // (120, 130).
    RecordingWindow main{WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100 - 4, 100 - 22, false)};
    // Created hidden and without a frame, so its client area starts at desktop (300, 300), which
    // is script (200, 200).
    RecordingWindow popup{WS_POPUP, RECT{300, 300, 500, 400}, main.hwnd};
    // Shows the popup without activating it, checks the placement that all coordinates in the
    // tests rest on, and forgets the messages so far so that counts start at zero.
    Desk() {
        ShowWindow(popup.hwnd, SW_SHOWNA);
        PumpAll();
        POINT o{0, 0};
        ClientToScreen(main.hwnd, &o);
        EXPECT_EQ(o.x, 100);
        EXPECT_EQ(o.y, 100);
        main.Forget();
        popup.Forget();
    }
};

TEST(InputRouting, ClickGoesToTheWindowUnderThePointInClientCoordinates) {
    Desk d;
    Input("click 20 30");
    ASSERT_EQ(d.main.Count(WM_LBUTTONDOWN), 1);
    const Seen down = d.main.Only(WM_LBUTTONDOWN)[0];
    EXPECT_EQ(GET_X_LPARAM(down.lp), 20);
    EXPECT_EQ(GET_Y_LPARAM(down.lp), 30);
    EXPECT_EQ(d.main.Count(WM_LBUTTONUP), 1);
    // The popup covers (300,300)-(500,400) of the desktop: view (210, 210).
    Input("click 210 210 shift");
    ASSERT_EQ(d.popup.Count(WM_LBUTTONDOWN), 1);
    const Seen p = d.popup.Only(WM_LBUTTONDOWN)[0];
    // Script 210 is desktop 310, which is 10 inside the popup.
    EXPECT_EQ(GET_X_LPARAM(p.lp), 10);
    EXPECT_EQ(GET_Y_LPARAM(p.lp), 10);
    EXPECT_TRUE(p.wp & MK_SHIFT);
    // The count is still that of the first click: the popup's click does not also reach the window
    // beneath.
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 1);
}

TEST(InputRouting, HtErrorRefusesTheClickAndActivatesNothing) {
    Desk d;
    // The popup is made active first, so that an unwanted activation of the main window would show
    // at the end.
    SetActiveWindow(d.popup.hwnd);
    // A handler that returns a value answers the message itself; nullopt leaves it to the normal
    // handling.
    d.main.handler = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_NCHITTEST) return static_cast<LRESULT>(HTERROR);
        return std::nullopt;
    };
    d.main.Forget();
    Input("click 20 30");
    EXPECT_GE(d.main.Count(WM_NCHITTEST), 1);
    EXPECT_EQ(d.main.Count(WM_MOUSEACTIVATE), 0);
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(d.main.Count(WM_LBUTTONUP), 0);
    EXPECT_EQ(GetActiveWindow(), d.popup.hwnd);
}

TEST(InputRouting, MouseActivateDecidesWhetherAClickActivates) {
    Desk d;
    SetActiveWindow(d.main.hwnd);
    d.popup.handler = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // MA_NOACTIVATE keeps the click but not the activation, so the button message must still
        // arrive.
        if (msg == WM_MOUSEACTIVATE) return static_cast<LRESULT>(MA_NOACTIVATE);
        return std::nullopt;
    };
    Input("click 210 210");
    EXPECT_EQ(d.popup.Count(WM_MOUSEACTIVATE), 1);
    EXPECT_EQ(d.popup.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(GetActiveWindow(), d.main.hwnd);
    // Without the handler the default answer applies, and the same click now activates the popup.
    d.popup.handler = nullptr;
    Input("click 210 210");
    EXPECT_EQ(GetActiveWindow(), d.popup.hwnd);
}

TEST(InputRouting, CaptureGetsTheReleaseOutsideTheWindow) {
    Desk d;
    // Takes the capture on the press and gives it up on the release, as a control that tracks the
    // mouse does.
    d.popup.handler = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_LBUTTONDOWN) SetCapture(d.popup.hwnd);
        if (msg == WM_LBUTTONUP) ReleaseCapture();
        return std::nullopt;
    };
    Input("press 210 210");
    EXPECT_EQ(GetCapture(), d.popup.hwnd);
    // This point lies over the main window, which would get the move and the release if the
    // capture did not hold.
    Input("move 20 30");
    Input("release 20 30");
    EXPECT_EQ(d.main.Count(WM_MOUSEMOVE), 0);
    EXPECT_EQ(d.main.Count(WM_LBUTTONUP), 0);
    ASSERT_EQ(d.popup.Count(WM_LBUTTONUP), 1);
    const Seen up = d.popup.Only(WM_LBUTTONUP)[0];
    // Desktop 120 less the popup's 300 is -180. Coordinates under capture can be negative, so they
    // need the signed GET_X_LPARAM; LOWORD would give 65356.
    EXPECT_EQ(GET_X_LPARAM(up.lp), 20 - 200);
    EXPECT_EQ(GET_Y_LPARAM(up.lp), 30 - 200);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(d.popup.Count(WM_CAPTURECHANGED), 1);
}

TEST(InputRouting, HtCaptionLetsTheLayerDragThePopup) {
    Desk d;
    // A drag bar: the top 20 pixels answer HTCAPTION.
    d.popup.handler = [&](UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_NCHITTEST) {
            // WM_NCHITTEST carries screen coordinates, unlike the button messages, so the point is
            // converted before it is compared with the bar's height.
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            ScreenToClient(d.popup.hwnd, &p);
            return static_cast<LRESULT>(p.y < 20 ? HTCAPTION : HTCLIENT);
        }
        if (msg == WM_MOUSEACTIVATE) return static_cast<LRESULT>(MA_NOACTIVATE);
        return std::nullopt;
    };
    // Desktop (310, 305) is (10, 5) in the popup, inside the bar.
    Input("press 210 205");
    Input("move 260 225");
    Input("move 310 255");
    Input("release 310 255");
    RECT r{};
    GetWindowRect(d.popup.hwnd, &r);
    // The pointer went 100 right and 50 down in two moves, and the window from (300, 300) to (400,
    // 350) with it, its size unchanged.
    EXPECT_EQ(r.left, 400);
    EXPECT_EQ(r.top, 350);
    EXPECT_EQ(r.right - r.left, 200);
    ASSERT_GE(d.popup.Count(WM_MOVE), 1);
    // WM_MOVE reports the client origin, which equals the window's left edge because the popup has
    // no frame.
    EXPECT_EQ(GET_X_LPARAM(d.popup.Only(WM_MOVE).back().lp), 400);
    EXPECT_EQ(d.popup.Count(WM_LBUTTONDOWN), 0);
    // Below the drag bar a press is a click again and nothing moves.
    Input("click 350 300");
    // Script (350, 300) is now (50, 50) in the moved popup, below the 20 rows of the bar.
    EXPECT_EQ(d.popup.Count(WM_LBUTTONDOWN), 1);
    GetWindowRect(d.popup.hwnd, &r);
    EXPECT_EQ(r.left, 400);
}

TEST(InputRouting, DisabledWindowTakesNoInput) {
    Desk d;
    EnableWindow(d.main.hwnd, FALSE);
    Input("click 20 30");
    Input("key a");
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(d.main.Count(WM_KEYDOWN), 0);
    // The same click works once the window is enabled, which shows that the disabling stopped it
    // and not the place.
    EnableWindow(d.main.hwnd, TRUE);
    Input("click 20 30");
    EXPECT_EQ(d.main.Count(WM_LBUTTONDOWN), 1);
}

TEST(InputRouting, F1AsksTheFocusWindowForHelpAndAPopupPassesItToItsOwner) {
    Desk d;
    SetFocus(d.main.hwnd);
    d.main.Forget();
    Input("key F1");
    PumpAll();
    EXPECT_EQ(d.main.Count(WM_KEYDOWN), 1);
    ASSERT_EQ(d.main.Count(WM_HELP), 1);
    // Just the pointer is tested. What it pointed to may be gone by now, since the message has
    // already been handled.
    const auto* info = reinterpret_cast<const HELPINFO*>(d.main.Only(WM_HELP)[0].lp);
    EXPECT_NE(info, nullptr);
    Input("key a");
    PumpAll();
    EXPECT_EQ(d.main.Count(WM_HELP), 1);

    SetFocus(d.popup.hwnd);
    d.main.Forget();
    Input("key F1");
    PumpAll();
    // The popup sees the request first, and its default handling hands it on to the owner, so each
    // window counts one.
    EXPECT_EQ(d.popup.Count(WM_HELP), 1);
    EXPECT_EQ(d.main.Count(WM_HELP), 1);
}

}  // namespace

namespace {

TEST(InputRouting, ScriptCommandsCloseAndEjectReachTheMainWindow) {
    Desk d;
    Input("command 40219");
    ASSERT_EQ(d.main.Count(WM_COMMAND), 1);
    EXPECT_EQ(d.main.Only(WM_COMMAND)[0].wp, 40219u);
    // WM_CLOSE would destroy the window by default.
    d.main.handler = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_CLOSE) return 0;
        return std::nullopt;
    };
    Input("close");
    EXPECT_EQ(d.main.Count(WM_CLOSE), 1);
    // Filled from inside the handler, because the broadcast structure can be relied on only while
    // its message is being handled.
    DWORD unitMask = 0;
    d.main.handler = [&](UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_DEVICECHANGE && wp == DBT_DEVICEREMOVECOMPLETE) {
            const auto* hdr = reinterpret_cast<const DEV_BROADCAST_HDR*>(lp);
            // The header tells which structure follows it; only a volume has a unit mask, so the
            // type is checked before the cast.
            if (hdr->dbch_devicetype == DBT_DEVTYP_VOLUME) unitMask = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lp)->dbcv_unitmask;
        }
        return std::nullopt;
    };
    // The medium goes with the eject: its files are gone until it is put back.
    const std::string cd = CaptureFolder() + "/cd";
    ::mkdir(cd.c_str(), 0755);
    // An empty file is enough, as only its presence is tested. Its name is in small letters while
    // the look-up below uses capitals, so this also relies on names matching without regard to
    // case.
    std::FILE* f = std::fopen((cd + "/zarn.prf").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ::setenv("PLATFORM_ROOT_E", cd.c_str(), 1);
    // Shows that the file can be seen before the eject, without which the failures below would
    // prove nothing.
    ASSERT_NE(GetFileAttributesA("E:\\ZARN.PRF"), INVALID_FILE_ATTRIBUTES);
    Input("eject e");
    // Bit 0 stands for drive A, so E is bit 4 and the mask is 16.
    EXPECT_EQ(unitMask, 1u << 4);
    EXPECT_EQ(d.popup.Count(WM_DEVICECHANGE), 1) << "every top-level window hears of it";
    WIN32_FIND_DATA found;
    EXPECT_EQ(GetFileAttributesA("e:\\zarn.prf"), INVALID_FILE_ATTRIBUTES);
    // Asking for attributes, opening and searching are separate ways to the medium, and each must
    // find it gone.
    EXPECT_EQ(CreateFileA("e:\\zarn.prf", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileA("e:\\*.prf", &found), INVALID_HANDLE_VALUE);
    Input("insert e");
    HANDLE h = CreateFileA("e:\\zarn.prf", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << "open again once re-inserted";
    CloseHandle(h);
    ::unsetenv("PLATFORM_ROOT_E");
}

TEST(InputRouting, ScriptCoordinatesFarOffTheScreenKeepThePointerOnIt) {
    Desk d;
    const int right = GetSystemMetrics(SM_CXSCREEN) - 1, bottom = GetSystemMetrics(SM_CYSCREEN) - 1;
    // Adding the client origin of 100 to 2147483647 would overflow an int, and the 23-digit number
    // does not fit 64 bits either, so values must be limited and not wrap round. The last case
    // shows that each axis is limited alone: -5 + 100 = 95 is on the screen and stays.
    const struct {
        const char* step;
        POINT want;
    } cases[] = {{"move 2147483647 2147483647", {right, bottom}},
                 {"move -2147483648 99999999999999999999999", {0, bottom}},
                 {"click 99999999999 -5", {right, 95}}};
    for (const auto& c : cases) {
        Input(c.step);
        POINT p{};
        GetCursorPos(&p);
        EXPECT_EQ(p.x, c.want.x) << c.step;
        EXPECT_EQ(p.y, c.want.y) << c.step;
    }
}

// A filtered look at the queue (the sound mixer's, each pass) turns waiting input into messages;
// it must not rescan the queue for each of them, or a long "type" takes hours.
TEST(InputRouting, ALongTypeStepPassesAFilteredPeekInOneSweep) {
    Desk d;
    const std::string text(200000, 'q');
    ASSERT_TRUE(PlatformInjectInput(("type " + text).c_str()));
    MSG m;
    // The filter admits one message number that typing does not produce, so the call finds
    // nothing, yet must leave all the input waiting in order.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0xA000, 0xA000, PM_REMOVE));
    std::string typed;
    // A filter of 0 to 0 admits everything. TranslateMessage adds the WM_CHAR messages while the
    // loop runs, and later turns pick them up. Nothing is dispatched, so the windows see none of
    // it.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        if (m.message == WM_CHAR) typed += static_cast<char>(m.wParam);
    }
    EXPECT_EQ(typed, text);
}

}  // namespace
