// Message boxes: the nested loop keeps the program's timers and painting going, refuses input
// to other windows, takes the script's answer and writes every box to the log.
#include <gtest/gtest.h>

#include "UserTestSupport.h"
#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

using namespace usertest;

namespace {

std::string At(DWORD fromNow, const std::string& step) {
    return "at " + std::to_string(timeGetTime() - platform::kStartMs + fromNow) + " " + step;
}

TEST(MessageBox, NestedLoopKeepsTimersAndPaintGoingAndTakesTheScriptedAnswer) {
    RecordingWindow main(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100, 100, false));
    PumpAll();
    SetTimer(main.hwnd, 1, 100, nullptr);
    int paints = 0;
    main.handler = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_TIMER) InvalidateRect(main.hwnd, nullptr, FALSE);
        if (msg == WM_PAINT) {
            ++paints;
            PAINTSTRUCT ps;
            BeginPaint(main.hwnd, &ps);
            EndPaint(main.hwnd, &ps);
            return 0;
        }
        return std::nullopt;
    };
    main.Forget();
    ForgetLog();
    // A click on the main window while the box is up, then the answer.
    PlatformInjectInput(At(300, "click 320 240").c_str());
    PlatformInjectInput(At(600, "answer no").c_str());
    const DWORD before = timeGetTime();
    const int result = MessageBoxA(main.hwnd, "Do you want to quit?\n\nReally?", "Quitting", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_EQ(result, IDNO);
    EXPECT_GE(timeGetTime() - before, 600u);
    EXPECT_GE(main.Count(WM_TIMER), 5);
    EXPECT_GE(paints, 5);
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 0) << "input to other windows is refused while the box is up";
    const auto boxes = LogLines("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "msgbox\tQuitting\tDo you want to quit?\\n\\nReally?\tno");
    // Afterwards the window takes clicks again and is the active one.
    EXPECT_EQ(GetActiveWindow(), main.hwnd);
    Input("click 320 240");
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 1);
    KillTimer(main.hwnd, 1);
}

struct BoxCase {
    UINT type;
    const char* answer;  // scripted answer, or "" for none
    int expected;
    const char* logged;
};

class MessageBoxAnswers : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswers, ScriptAnswerOrTheDefaultButton) {
    const BoxCase& c = GetParam();
    ForgetLog();
    if (*c.answer) PlatformInjectInput((std::string("answer ") + c.answer).c_str());
    EXPECT_EQ(MessageBoxA(nullptr, "Text", "Caption", c.type), c.expected);
    const auto boxes = LogLines("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("msgbox\tCaption\tText\t") + c.logged);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxAnswers,
                         ::testing::Values(BoxCase{MB_OK | MB_ICONINFORMATION, "", IDOK, "ok"},
                                           BoxCase{MB_OKCANCEL | MB_ICONWARNING, "cancel", IDCANCEL, "cancel"},
                                           BoxCase{MB_YESNO, "", IDYES, "yes"},
                                           BoxCase{MB_YESNO | MB_DEFBUTTON2, "", IDNO, "no"},
                                           BoxCase{MB_YESNOCANCEL | MB_ICONERROR, "cancel", IDCANCEL, "cancel"},
                                           // An answer the box lacks takes its default.
                                           BoxCase{MB_YESNO, "ok", IDYES, "yes"}));

TEST(MessageBox, KeyboardAndMouseAnswerIt) {
    RecordingWindow main(WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100, 100, false));
    PumpAll();
    // Escape gives Cancel.
    PlatformInjectInput(At(100, "key Escape").c_str());
    EXPECT_EQ(MessageBoxA(main.hwnd, "Text", "Keys", MB_OKCANCEL), IDCANCEL);
    // Tab moves to No; Enter takes it.
    PlatformInjectInput(At(100, "key Tab").c_str());
    PlatformInjectInput(At(150, "key Enter").c_str());
    EXPECT_EQ(MessageBoxA(main.hwnd, "Text", "Keys", MB_YESNO), IDNO);
    // A click on the right-hand button of the two at the bottom of the box.
    main.handler = [&](UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg != WM_ACTIVATE || LOWORD(wp) != WA_INACTIVE || !lp) return std::nullopt;
        const HWND box = reinterpret_cast<HWND>(lp);
        RECT client{};
        GetClientRect(box, &client);
        POINT p{client.right / 2 + 40, client.bottom - 12 - 11};
        ClientToScreen(box, &p);
        ScreenToClient(main.hwnd, &p);
        PlatformInjectInput(("click " + std::to_string(p.x) + " " + std::to_string(p.y)).c_str());
        return std::nullopt;
    };
    EXPECT_EQ(MessageBoxA(main.hwnd, "Text", "Mouse", MB_OKCANCEL), IDCANCEL);
    main.handler = nullptr;
    PlatformInjectInput(At(100, "key n").c_str());
    EXPECT_EQ(MessageBoxA(main.hwnd, "Text", "Letters", MB_YESNO), IDNO);
}

}  // namespace
