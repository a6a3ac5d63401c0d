// The message queue: order and filters, WM_QUIT, sent against posted messages, painting, timers
// and the split of key input into virtual keys and characters.
#include <gtest/gtest.h>

#include <thread>

#include "UserTestSupport.h"
#include "platform/mmsystem.h"

using namespace usertest;

namespace {

// Tests that use this frame leave out WS_VISIBLE, so their windows stay hidden and no WM_PAINT
// mixes with the messages they take one by one.
const RECT kPopup{50, 50, 250, 150};

// Four messages are queued as 1, 2, 3 and 4 for a, b, no window and a. The filters then take them
// as 2, 4, 3 and 1, which shows that a filtered look removes its own message and leaves the rest
// in place.
TEST(MessageQueue, PostedMessagesComeInOrderAndFiltersPickTheirOwn) {
    RecordingWindow a(WS_POPUP, kPopup), b(WS_POPUP, kPopup);
    PumpAll();
    PostMessageA(a.hwnd, WM_USER + 1, 1, 0);
    PostMessageA(b.hwnd, WM_USER + 2, 2, 0);
    PostMessageA(nullptr, WM_USER + 3, 3, 0);
    PostMessageA(a.hwnd, WM_USER + 4, 4, 0);

    MSG m;
    // A window filter skips what is for other windows; PM_NOREMOVE leaves the message there.
    ASSERT_TRUE(PeekMessageA(&m, b.hwnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 2));
    ASSERT_TRUE(PeekMessageA(&m, b.hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 2u);
    // The look fails although three messages still wait, so a window filter does not fall back to
    // messages of other windows or of the thread.
    EXPECT_FALSE(PeekMessageA(&m, b.hwnd, 0, 0, PM_REMOVE));
    // A range filter.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 4, WM_USER + 4, PM_REMOVE));
    EXPECT_EQ(m.wParam, 4u);
    // Thread messages only.
    ASSERT_TRUE(PeekMessageA(&m, reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)), 0, 0, PM_REMOVE));
    // The handle -1 picks out messages posted with a null window. Message 1 is older and still
    // queued, but it belongs to a and is passed over.
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 3));
    EXPECT_EQ(m.hwnd, nullptr);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    // A message for a window that does not exist is refused.
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x12345)), WM_USER, 0, 0));
}

TEST(MessageQueue, AnotherThreadMayPostAndTheWindowThreadReceives) {
    RecordingWindow w(WS_POPUP, kPopup);
    PumpAll();
    w.Forget();
    // Joining the thread before pumping means the message is already queued when PumpAll looks, so
    // the test needs no waiting and cannot depend on thread timing.
    std::thread([&] { PostMessageA(w.hwnd, 0xA000, 0xA003, MAKELPARAM(0x4000, 7)); }).join();
    PumpAll();
    ASSERT_EQ(w.Count(0xA000), 1);
    // MAKELPARAM puts its second argument in the high word, so the 7 shows that the whole
    // parameter came across from the other thread.
    EXPECT_EQ(HIWORD(w.Only(0xA000)[0].lp), 7);
}

// Quit is asked for before the user message is posted, yet the user message comes out first.
// GetMessageA returns FALSE for WM_QUIT, which is what ends an ordinary message loop.
TEST(MessageQueue, QuitComesAfterPostedMessagesWithItsExitCodeWhateverTheFilter) {
    RecordingWindow w(WS_POPUP, kPopup);
    PumpAll();
    PostQuitMessage(7);
    PostMessageA(w.hwnd, WM_USER, 0, 0);
    MSG m;
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
    // Filtered to a range that does not hold WM_QUIT: it still arrives.
    EXPECT_EQ(GetMessageA(&m, w.hwnd, WM_USER + 10, WM_USER + 20), FALSE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 7u);
    // WM_QUIT is handed out once. If it stayed behind, a later pump on this thread would meet it.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(MessageQueue, SendCallsTheProcedureAtOncePostWaitsForDispatch) {
    RecordingWindow w(WS_POPUP, kPopup);
    PumpAll();
    w.Forget();
    // Doubling the parameter gives SendMessageA a result that default processing would not
    // produce: 21 comes back as 42.
    w.handler = [](UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER + 5) return static_cast<LRESULT>(wp * 2);
        return std::nullopt;
    };
    PostMessageA(w.hwnd, WM_USER + 5, 1, 0);
    EXPECT_EQ(w.Count(WM_USER + 5), 0);
    EXPECT_EQ(SendMessageA(w.hwnd, WM_USER + 5, 21, 0), 42);
    ASSERT_EQ(w.Count(WM_USER + 5), 1);
    // The sent message carries 21 and the posted one 1, so the last record tells which of the two
    // has run. The send overtakes the post, which is recorded after PumpAll.
    EXPECT_EQ(w.seen.back().wp, 21u);
    PumpAll();
    ASSERT_EQ(w.Count(WM_USER + 5), 2);
    EXPECT_EQ(w.seen.back().wp, 1u);
}

// The first PumpAll clears the paint due from showing the window, so the rectangles recorded later
// come from this test's own InvalidateRect calls.
TEST(MessageQueue, PaintComesWhenNothingElseWaitsWithTheUnionOfWhatWasInvalidated) {
    RecordingWindow w(WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200});
    PumpAll();
    std::vector<RECT> painted;
    w.handler = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        // BeginPaint validates the window. Without it the update region would stay and WM_PAINT
        // would be offered again at each look.
        BeginPaint(w.hwnd, &ps);
        painted.push_back(ps.rcPaint);
        EndPaint(w.hwnd, &ps);
        return 0;
    };
    // The bounding box takes the smallest left and top and the largest right and bottom: left 10
    // from a, top 5 from b, right 60 from b, bottom 20 from a.
    const RECT a{10, 10, 20, 20}, b{50, 5, 60, 15};
    InvalidateRect(w.hwnd, &a, FALSE);
    InvalidateRect(w.hwnd, &b, FALSE);
    PostMessageA(w.hwnd, WM_USER, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT));
    // The peek alone does not clear the update region. Dispatching runs the handler, and its
    // BeginPaint is what makes the next look for WM_PAINT fail.
    DispatchMessageA(&m);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].left, 10);
    EXPECT_EQ(painted[0].top, 5);
    EXPECT_EQ(painted[0].right, 60);
    EXPECT_EQ(painted[0].bottom, 20);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    // Validated before it was painted: no paint at all.
    InvalidateRect(w.hwnd, nullptr, FALSE);
    ValidateRect(w.hwnd, nullptr);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    // A hidden window is not painted until it shows.
    ShowWindow(w.hwnd, SW_HIDE);
    InvalidateRect(w.hwnd, nullptr, FALSE);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST(MessageQueue, TimerTicksByTheClockOneMessagePerLookAndStopsWhenKilled) {
    RecordingWindow w(WS_POPUP, kPopup);
    PumpAll();
    ASSERT_NE(SetTimer(w.hwnd, 1, 100, nullptr), 0u);
    w.Forget();
    // 80 ms is short of the 100 ms period, so nothing may have ticked yet. After 1000 ms more the
    // clock stands near 1080 ms, which makes about ten ticks; the bounds of 9 and 11 leave room
    // for the 10 ms steps of RunFor.
    RunFor(80);
    EXPECT_EQ(w.Count(WM_TIMER), 0);
    RunFor(1000);
    const int ticks = w.Count(WM_TIMER);
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 11);
    EXPECT_EQ(w.Only(WM_TIMER)[0].wp, 1u);
    // A program that does not look for a while gets one message, not a burst.
    w.Forget();
    Sleep(1000);
    PumpAll();
    EXPECT_EQ(w.Count(WM_TIMER), 1);
    EXPECT_TRUE(KillTimer(w.hwnd, 1));
    // The second call fails because the first one already removed the timer.
    EXPECT_FALSE(KillTimer(w.hwnd, 1));
    w.Forget();
    RunFor(500);
    EXPECT_EQ(w.Count(WM_TIMER), 0);
}

struct KeyCase {
    const char* key;
    std::vector<std::pair<UINT, WPARAM>> expected;  // key messages and characters, modifiers left out
};

// Each KeyCase runs as a test of its own with a fresh window, so a failure names the key
// concerned.
class KeySplit : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySplit, TranslateMessageMakesCharactersOfCharacterKeysOnly) {
    RecordingWindow w(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(40, 40, false));
    PumpAll();
    // Key messages go to the window with the focus. Were it elsewhere, the comparison below would
    // fail for a reason that has nothing to do with translation.
    ASSERT_EQ(GetFocus(), w.hwnd);
    w.Forget();
    Input(std::string("key ") + GetParam().key);
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Seen& s : w.seen) {
        const bool keyMsg = s.msg == WM_KEYDOWN || s.msg == WM_SYSKEYDOWN || s.msg == WM_CHAR || s.msg == WM_SYSCHAR;
        // A case such as Q or Alt+3 also presses a modifier, whose own key message is dropped here
        // so that the tables list just the main key. Key-up messages are not collected either.
        if (keyMsg && s.wp != VK_SHIFT && s.wp != VK_CONTROL && s.wp != VK_MENU) got.emplace_back(s.msg, s.wp);
    }
    EXPECT_EQ(got, GetParam().expected) << GetParam().key;
}

// The cases cover keys with a character, keys without one such as the arrows, and modifiers. Ctrl
// with a letter gives its place in the alphabet, so C becomes 3, and Alt turns both messages into
// their WM_SYS forms.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySplit,
    ::testing::Values(KeyCase{"Tab", {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9}}},
                      KeyCase{"Enter", {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}}},
                      KeyCase{"Backspace", {{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}}},
                      KeyCase{"Escape", {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}}},
                      KeyCase{"Left", {{WM_KEYDOWN, VK_LEFT}}}, KeyCase{"Down", {{WM_KEYDOWN, VK_DOWN}}},
                      KeyCase{"PageUp", {{WM_KEYDOWN, VK_PRIOR}}}, KeyCase{"End", {{WM_KEYDOWN, VK_END}}},
                      KeyCase{"q", {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 'q'}}}, KeyCase{"Q", {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 'Q'}}},
                      KeyCase{"?", {{WM_KEYDOWN, VK_OEM_2}, {WM_CHAR, '?'}}},
                      KeyCase{"Alt+3", {{WM_SYSKEYDOWN, '3'}, {WM_SYSCHAR, '3'}}},
                      KeyCase{"Ctrl+C", {{WM_KEYDOWN, 'C'}, {WM_CHAR, 3}}}));

TEST(MessageQueue, TypedTextArrivesAsCharactersWithShiftHeld) {
    RecordingWindow w(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(40, 40, false));
    PumpAll();
    w.Forget();
    bool shiftSeenOnCapital = false;
    w.handler = [&](UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        // The state is read inside the handler because Shift has been released again by the time
        // Input returns, as the last check confirms.
        if (msg == WM_CHAR && wp == 'A') shiftSeenOnCapital = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        return std::nullopt;
    };
    Input("type Al 1!");
    std::string text;
    for (const Seen& s : w.Only(WM_CHAR)) text += static_cast<char>(s.wp);
    EXPECT_EQ(text, "Al 1!");
    EXPECT_TRUE(shiftSeenOnCapital);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST(MessageQueue, ACharacterKeepsTheShiftHeldWhenItsKeyWentDownThoughTranslatedLater) {
    RecordingWindow w(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(40, 40, false));
    PumpAll();
    w.Forget();
    // The step is injected directly because Input would also pump, and so translate each key as
    // soon as it is taken.
    PlatformInjectInput("type Al");
    // Every key message is taken first, so Shift is up again before anything is translated.
    std::vector<MSG> keys;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) keys.push_back(m);
    ASSERT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
    // Messages are translated in their original order, and the inner loop takes the characters of
    // one key before the next is translated. The A must still come out as a capital although Shift
    // now reads as up.
    for (const MSG& k : keys) {
        TranslateMessage(&k);
        DispatchMessageA(&k);
        while (PeekMessageA(&m, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE)) DispatchMessageA(&m);
    }
    std::string text;
    for (const Seen& s : w.Only(WM_CHAR)) text += static_cast<char>(s.wp);
    EXPECT_EQ(text, "Al");
}

}  // namespace
