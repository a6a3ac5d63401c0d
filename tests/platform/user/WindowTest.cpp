// Windows: creation with the object pointer, sizes and positions, activation, focus and z-order,
// minimising, and destruction of owned windows.
#include <gtest/gtest.h>

#include "UserTestSupport.h"

using namespace usertest;

namespace {

TEST(Window, CreationDeliversCreateSizeAndMoveWithTheObjectPointer) {
    RecordingWindow w(WS_OVERLAPPEDWINDOW, MainFrame(100, 50, false));
    ASSERT_NE(w.hwnd, nullptr);
    ASSERT_GE(w.seen.size(), 3u);
    // WM_CREATE can be first because Proc starts recording with it; anything earlier passes by
    // unrecorded.
    EXPECT_EQ(w.seen[0].msg, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(GetWindowObject(w.hwnd), &w);
    const auto sizes = w.Only(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lp), 640);
    EXPECT_EQ(HIWORD(sizes[0].lp), 480);
    const auto moves = w.Only(WM_MOVE);
    ASSERT_EQ(moves.size(), 1u);
    // WM_MOVE reports the client corner, not the frame corner. The frame stands at (100, 50); a
    // border of 4 gives 104, and 22 rows of border and caption give 72.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lp), 104);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lp), 72);
    RECT client{};
    GetClientRect(w.hwnd, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    // The user value is a value of its own beside the object pointer.
    EXPECT_EQ(SetWindowLongA(w.hwnd, GWL_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongA(w.hwnd, GWL_USERDATA), 1234);
    EXPECT_EQ(GetWindowObject(w.hwnd), &w);
    // The style had no WS_VISIBLE, so creation must neither show the window nor set the bit.
    EXPECT_FALSE(IsWindowVisible(w.hwnd));
    EXPECT_EQ(GetWindowLongA(w.hwnd, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE), 0);
}

// Answering -1 to WM_CREATE makes the creation fail, and CreateWindowExA then returns null.
LRESULT Refuse(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) return -1;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(Window, CreateAnswersMinusOneAndThereIsNoWindow) {
    WNDCLASS wc{};
    wc.lpfnWndProc = Refuse;
    wc.lpszClassName = "Refusing";
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "a class name is taken only once";
    EXPECT_EQ(CreateWindowExA(0, "Refusing", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "No Such Class", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    // Gives the class name back, so the test can register it again when it is repeated in the same
    // process.
    EXPECT_TRUE(UnregisterClassA("Refusing", nullptr));
}

TEST(Window, ActivationMovesFocusAndKeepsOwnedPopupsAboveTheirOwner) {
    // Taking the border of 4 and the 22 rows above the client off the position puts the client
    // corner at exactly (100, 100), which makes click positions easy to turn into desktop ones.
    RecordingWindow main(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100 - 4, 100 - 22, false));
    RecordingWindow popup(WS_POPUP, RECT{150, 150, 350, 250}, main.hwnd);
    PumpAll();
    EXPECT_EQ(GetActiveWindow(), main.hwnd);
    EXPECT_EQ(GetFocus(), main.hwnd);
    main.Forget();
    // The popup was created hidden, so main holds the activation until this call. Main's record
    // was cleared just before, so the counts below belong to this one change.
    ShowWindow(popup.hwnd, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), popup.hwnd);
    EXPECT_EQ(GetFocus(), popup.hwnd);
    ASSERT_EQ(main.Count(WM_ACTIVATE), 1);
    EXPECT_EQ(LOWORD(main.Only(WM_ACTIVATE)[0].wp), WA_INACTIVE);
    EXPECT_EQ(main.Count(WM_KILLFOCUS), 1);
    // Activating the owner again leaves its popup on top.
    SetForegroundWindow(main.hwnd);
    EXPECT_EQ(GetActiveWindow(), main.hwnd);
    EXPECT_EQ(GetFocus(), main.hwnd);
    popup.Forget();
    Input("click 100 100");  // desktop (200, 200): inside both
    // Main is active, yet the popup gets the click, because an owned window stays above its owner
    // whichever of them is active.
    EXPECT_EQ(popup.Count(WM_LBUTTONDOWN), 1);
    // Hiding the active popup gives the activation back to its owner.
    SetActiveWindow(popup.hwnd);
    ShowWindow(popup.hwnd, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main.hwnd);
    main.Forget();
    // The same point now reaches main, since the hidden popup no longer covers it.
    Input("click 100 100");
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 1);
}

TEST(Window, MinimisingSendsSizeAndHidesOwnedWindowsFromTheDesktop) {
    RecordingWindow main(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100 - 4, 100 - 22, false));
    RecordingWindow popup(WS_POPUP | WS_VISIBLE, RECT{150, 150, 350, 250}, main.hwnd);
    PumpAll();
    main.Forget();
    ShowWindow(main.hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(main.hwnd));
    ASSERT_EQ(main.Count(WM_SIZE), 1);
    EXPECT_EQ(main.Only(WM_SIZE)[0].wp, static_cast<WPARAM>(SIZE_MINIMIZED));
    popup.Forget();
    // This point hits the popup while main is shown. With main minimised the popup must not
    // receive it, although nobody hid the popup itself.
    Input("click 100 100");
    EXPECT_EQ(popup.Count(WM_LBUTTONDOWN), 0);
    main.Forget();
    ShowWindow(main.hwnd, SW_RESTORE);
    EXPECT_FALSE(IsIconic(main.hwnd));
    ASSERT_EQ(main.Count(WM_SIZE), 1);
    EXPECT_EQ(main.Only(WM_SIZE)[0].wp, static_cast<WPARAM>(SIZE_RESTORED));
    // The size sent on restoring is the full client width again, so minimising did not lose the
    // old frame.
    EXPECT_EQ(LOWORD(main.Only(WM_SIZE)[0].lp), 640);
    Input("click 100 100");
    EXPECT_EQ(popup.Count(WM_LBUTTONDOWN), 1);
}

// The popup's timer and a posted message are both still pending when the owner is destroyed, so
// the test also shows that neither outlives the window.
TEST(Window, DestroyingTheOwnerDestroysItsPopupsFirstAndStaleHandlesFail) {
    std::vector<HWND> destroyed;
    auto main = std::make_unique<RecordingWindow>(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(10, 10, false));
    RecordingWindow popup(WS_POPUP | WS_VISIBLE, RECT{150, 150, 350, 250}, main->hwnd);
    main->handler = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY) destroyed.push_back(main->hwnd);
        return std::nullopt;
    };
    popup.handler = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY) destroyed.push_back(popup.hwnd);
        return std::nullopt;
    };
    SetTimer(popup.hwnd, 3, 50, nullptr);
    // The handles are copied because they are used after the windows are gone, to check how each
    // call treats a stale one.
    const HWND m = main->hwnd, p = popup.hwnd;
    PostMessageA(p, WM_USER, 0, 0);
    EXPECT_TRUE(DestroyWindow(m));
    // The order matters: a popup's WM_DESTROY handler can still use its owner, since the owner
    // receives its own message afterwards.
    EXPECT_EQ(destroyed, (std::vector<HWND>{p, m}));
    EXPECT_FALSE(IsWindow(m));
    EXPECT_FALSE(IsWindow(p));
    EXPECT_FALSE(DestroyWindow(m));
    EXPECT_EQ(SendMessageA(p, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(p, WM_USER, 0, 0));
    EXPECT_FALSE(KillTimer(p, 3)) << "its timers went with it";
    popup.Forget();
    // 200 ms would have been enough for four ticks of the 50 ms timer.
    RunFor(200);
    EXPECT_TRUE(popup.seen.empty()) << "nothing queued for it arrives";
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST(Window, SetMenuTakesTheBarsRowsFromTheClientArea) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&One");
    // The frame is computed with room for a menu bar, so the client is 480 high while the bar is
    // attached.
    RecordingWindow w(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(10, 10, true), nullptr, bar);
    RECT client{};
    GetClientRect(w.hwnd, &client);
    EXPECT_EQ(client.bottom, 480);
    w.Forget();
    SetMenu(w.hwnd, nullptr);
    GetClientRect(w.hwnd, &client);
    // The outer frame keeps its size, so the rows of the bar go to the client area and one WM_SIZE
    // reports the change.
    EXPECT_EQ(client.bottom, 480 + GetSystemMetrics(SM_CYMENU));
    ASSERT_EQ(w.Count(WM_SIZE), 1);
    // A window destroys the menu attached to it, but this one was detached above and has to be
    // destroyed here.
    DestroyMenu(bar);
}

}  // namespace
