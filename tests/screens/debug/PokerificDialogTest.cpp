#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/debug/PokerificDialog.h"
#include "tests/screens/ScreensFixture.h"

namespace {

TEST(Pokerific, RankCharacters) {
    const char* expected = "xa23456789TJQKA?";
    for (int rank = 0; rank <= 15; ++rank) EXPECT_EQ(expected[rank], RankChar(rank)) << rank;
    EXPECT_EQ('?', RankChar(-1));
}

// Runs the dialog; `steps` acts on it from inside its WM_INITDIALOG, then the dialog ends.
std::function<void(HWND)> g_steps;
INT_PTR DrivingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR handled = PokerificDialogProc(window, message, wParam, lParam);
    if (message == WM_INITDIALOG && g_steps) {
        g_steps(window);
        PokerificDialogProc(window, WM_COMMAND, IDCANCEL, 0);
    }
    return handled;
}
void RunDialog(std::function<void(HWND)> steps) {
    g_steps = std::move(steps);
    EXPECT_EQ(0, DialogBoxParamA(nullptr, MAKEINTRESOURCE(kPokerificDialog), nullptr, DrivingProc, 0));
    g_steps = nullptr;
}

// A click as the platform delivers it: an automatic box changes first, then the command.
void Click(HWND window, int id, bool radio = false) {
    if (radio) CheckDlgButton(window, id, BST_CHECKED);
    else CheckDlgButton(window, id, IsDlgButtonChecked(window, id) ? BST_UNCHECKED : BST_CHECKED);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}
std::string Text(HWND window, int id) {
    char text[64] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

// Card boxes: spades 1000-1012, hearts 1013-1025 ..., each column ace first.
int Box(int suit, const char* rank) {
    const std::string ranks = "AKQJT98765432";
    return 1000 + 13 * suit + static_cast<int>(ranks.find(rank[0]));
}

TEST(Pokerific, TheDialogShowsTheValuesOfTheChosenCards) {
    screenstest::ScreensFixture f;
    RegisterPokerificDialog();
    RunDialog([](HWND w) {
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(w, 2000));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(w, 4000));
        for (const char* r : {"A", "K", "Q", "J", "T"}) Click(w, Box(0, r));
        EXPECT_EQ("Straight Flush (A)", Text(w, 6002));
        EXPECT_EQ("", Text(w, 6004));
        Click(w, Box(0, "A"));
        Click(w, Box(1, "K"));
        EXPECT_EQ("OnePair (K)", Text(w, 6002));
        EXPECT_EQ("Q,J,T", Text(w, 6004));
        // Unticking High Hand Value empties both high fields; ticking it fills them again.
        Click(w, 6000);
        EXPECT_EQ("", Text(w, 6002));
        EXPECT_EQ("", Text(w, 6004));
        Click(w, 6000);
        EXPECT_EQ("OnePair (K)", Text(w, 6002));
        // Two wild cards, then 0 removes both.
        Click(w, 2002, true);
        EXPECT_EQ(7, PokerificCardCount());
        EXPECT_EQ("Straight Flush (A)", Text(w, 6002));
        Click(w, 2002, true);  // the number in force changes nothing
        EXPECT_EQ(7, PokerificCardCount());
        Click(w, 2000, true);
        EXPECT_EQ(5, PokerificCardCount());
        Click(w, 3001, true);
        EXPECT_EQ(6, PokerificCardCount());
        // A notification other than a click is not the dialog's.
        EXPECT_EQ(0, PokerificDialogProc(w, WM_COMMAND, MAKEWPARAM(1000, 5), 0));
    });
    // Reopened: the boxes start afresh while the set keeps its cards.
    RunDialog([](HWND w) {
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(w, Box(1, "K")));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(w, 3000));
        EXPECT_EQ(6, PokerificCardCount());
        EXPECT_NE("", Text(w, 6002));
        Click(w, 3000, true);
        EXPECT_EQ(5, PokerificCardCount());
    });
}

}  // namespace
