// Dialog boxes from registered resources: WM_INITDIALOG, the controls' clicks as WM_COMMAND,
// automatic check boxes and radio groups, Enter and Escape, and a nested loop that keeps the
// program's timers going.
#include <gtest/gtest.h>

#include "UserTestSupport.h"
#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

using namespace usertest;

namespace {

constexpr int kDialog = 104;

// WS_GROUP starts a group that runs up to the next item with that style, so 2000 to 2002 form one
// radio group and 3000 another. Item 2000 is the first with WS_TABSTOP, which makes it the control
// that gets the focus at the start. No item has the id IDCANCEL.
const PlatformDialogItem kItems[] = {
    {"button", BS_GROUPBOX, 4, 4, 80, 60, 100, "Wild Cards"},
    {"button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 14, 60, 10, 2000, "0"},
    {"button", BS_AUTORADIOBUTTON, 10, 26, 60, 10, 2001, "1"},
    {"button", BS_AUTORADIOBUTTON, 10, 38, 60, 10, 2002, "2"},
    {"button", BS_AUTORADIOBUTTON | WS_GROUP, 100, 14, 60, 10, 3000, "0"},
    {"button", BS_AUTOCHECKBOX | WS_GROUP, 100, 40, 80, 10, 5000, "No Straights or Flushes"},
    {"edit", ES_READONLY, 4, 70, 100, 12, 6002, ""},
    {"button", BS_DEFPUSHBUTTON | WS_TABSTOP, 130, 70, 40, 14, IDOK, "OK"},
};

// One WM_COMMAND with the check states at the moment it arrived. They have to be copied then,
// because the controls are gone once the dialog has ended.
struct Seen {
    int id, code;
    UINT r2000, r2002, r3000, c5000;
};

// Script and record of one dialog. The procedure is a static function without an object, so it
// finds its run through current, which must be set before the dialog is shown.
struct DialogRun {
    static DialogRun* current;
    HWND main = nullptr;
    HWND dialog = nullptr;
    bool focusOnFirstStop = false;
    LPARAM param = 0;
    std::vector<std::string> steps;  // input injected once the dialog is up: "click <control id>" or a step
    std::vector<Seen> commands;

    // Converts the middle of a control to the coordinates of scripted input, which count from the
    // main window's client area. A 40 by 14 control at (150, 200) on the screen has its middle at
    // (170, 207). With the main client area at (104, 122) that gives (66, 85).
    POINT Centre(HWND control) const {
        RECT r;
        GetClientRect(control, &r);
        POINT p{r.right / 2, r.bottom / 2};
        ClientToScreen(control, &p);
        POINT origin{0, 0};
        ClientToScreen(main, &origin);
        return POINT{p.x - origin.x, p.y - origin.y};
    }

    // Fills the controls and queues the scripted steps on WM_INITDIALOG, then records each
    // WM_COMMAND until OK or Cancel ends the dialog.
    static INT_PTR Proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
        DialogRun& r = *current;
        if (msg == WM_INITDIALOG) {
            r.dialog = dlg;
            r.focusOnFirstStop = wp == reinterpret_cast<WPARAM>(GetDlgItem(dlg, 2000));
            r.param = lp;
            CheckRadioButton(dlg, 2000, 2002, 2000);
            CheckRadioButton(dlg, 3000, 3000, 3000);
            CheckDlgButton(dlg, 5000, BST_CHECKED);
            SetDlgItemTextA(dlg, 6002, "NoPair (A)");
            DWORD at = 100;
            // The steps are queued here because the call that shows the dialog returns only after
            // it has ended, and the controls' places are not known earlier. Times count from the
            // start of the clock: at 500 ms, three steps fall due at 600, 700 and 800.
            for (const std::string& step : r.steps) {
                std::string s = step;
                // Only clicks name a control and need translating; "key Enter" and the like pass
                // unchanged. The prefix has 6 characters, so "click 2002" leaves "2002".
                if (s.rfind("click ", 0) == 0) {
                    const POINT p = r.Centre(GetDlgItem(dlg, std::stoi(s.substr(6))));
                    s = "click " + std::to_string(p.x) + " " + std::to_string(p.y);
                }
                PlatformInjectInput(("at " + std::to_string(timeGetTime() - platform::kStartMs + at) + " " + s).c_str());
                at += 100;
            }
            // TRUE lets the dialog give the focus to the control named in wp.
            return TRUE;
        }
        if (msg == WM_COMMAND) {
            // Must come before EndDialog. An automatic control has already changed its state when
            // its command arrives.
            r.commands.push_back({LOWORD(wp), HIWORD(wp), IsDlgButtonChecked(dlg, 2000), IsDlgButtonChecked(dlg, 2002),
                                  IsDlgButtonChecked(dlg, 3000), IsDlgButtonChecked(dlg, 5000)});
            if (LOWORD(wp) == IDOK) EndDialog(dlg, 7);
            if (LOWORD(wp) == IDCANCEL) EndDialog(dlg, 0);
            return TRUE;
        }
        return FALSE;
    }
};
// Points into the running fixture and is not cleared afterwards, so it is good only while a
// DialogBoxTest is alive.
DialogRun* DialogRun::current = nullptr;

// Registers the dialog, connects the run with the main window, and then empties queue and log, so
// that the tests see only what the dialog itself causes.
struct DialogBoxTest : ::testing::Test {
    RecordingWindow main{WS_OVERLAPPEDWINDOW | WS_VISIBLE, MainFrame(100, 100, false)};
    DialogRun run;
    void SetUp() override {
        PlatformRegisterDialog(kDialog, "Pokerific", 200, 100, kItems, static_cast<int>(std::size(kItems)));
        DialogRun::current = &run;
        run.main = main.hwnd;
        PumpAll();
        ForgetLog();
    }
    INT_PTR Show() { return DialogBoxParamA(nullptr, MAKEINTRESOURCE(kDialog), nullptr, &DialogRun::Proc, 42); }
};

TEST_F(DialogBoxTest, ClicksReachTheProcedureAndAutomaticControlsKeepTheirState) {
    SetTimer(main.hwnd, 1, 100, nullptr);
    main.Forget();
    // "click 1" is the OK button, whose id IDOK is 1. It has to be last, since it ends the dialog.
    run.steps = {"click 2002", "click 5000", "click 1"};
    EXPECT_EQ(Show(), 7);
    KillTimer(main.hwnd, 1);
    EXPECT_EQ(run.param, 42);
    EXPECT_TRUE(run.focusOnFirstStop);
    ASSERT_EQ(run.commands.size(), 3u);
    // The radio click moves the check within its group only; the box toggles.
    EXPECT_EQ(run.commands[0].id, 2002);
    EXPECT_EQ(run.commands[0].code, BN_CLICKED);
    EXPECT_EQ(run.commands[0].r2000, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(run.commands[0].r2002, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(run.commands[0].r3000, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(run.commands[1].id, 5000);
    EXPECT_EQ(run.commands[1].c5000, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(run.commands[2].id, IDOK);
    // The last step is due about 300 ms in and the timer fires each 100 ms, so two ticks is a
    // cautious minimum.
    EXPECT_GE(main.Count(WM_TIMER), 2) << "the program's timers go on while the dialog is up";
    EXPECT_FALSE(IsWindow(run.dialog));
    EXPECT_EQ(LogLines("dialog"), (std::vector<std::string>{"dialog\tPokerific\topened", "dialog\tPokerific\tended\t7"}));
}

TEST_F(DialogBoxTest, EnterAndEscapeChooseOkAndCancel) {
    struct Case {
        const char* key;
        INT_PTR result;
    };
    // Escape yields IDCANCEL although no button carries that id, while Enter presses the default
    // button. One run serves both cases, so its commands are cleared each time.
    for (const Case c : {Case{"key Escape", 0}, Case{"key Enter", 7}}) {
        run.commands.clear();
        run.steps = {c.key};
        EXPECT_EQ(Show(), c.result) << c.key;
        ASSERT_EQ(run.commands.size(), 1u) << c.key;
        EXPECT_EQ(run.commands[0].id, c.result ? IDOK : IDCANCEL);
    }
}

TEST_F(DialogBoxTest, AnUnknownResourceFails) {
    // Failure is -1, which keeps it apart from the 0 of a cancelled dialog.
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCE(9999), nullptr, &DialogRun::Proc, 0), -1);
    EXPECT_EQ(GetDlgItem(main.hwnd, 2000), nullptr);
    EXPECT_EQ(IsDlgButtonChecked(nullptr, 2000), 0u);
}

}  // namespace
