/*
 * Opens the real modal dialog and checks the texts it shows for chosen cards and for given hand
 * values. RunDialog stores a test's steps, and DrivingProc runs them from inside WM_INITDIALOG and
 * then cancels, because DialogBoxParamA does not return while the dialog is open. All checks on
 * the window therefore sit in the lambdas. The chosen cards outlive the dialog, so a second
 * opening starts with those of the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/debug/PokerificDialog.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// The position in the string is the rank. An ace is 'a' as rank 1 and 'A' as rank 14, and ranks
// outside the known range give a question mark.
TEST(Pokerific, RankCharacters) {
    const char* expected = "xa23456789TJQKA?";
    for (int rank = 0; rank <= 15; ++rank) EXPECT_EQ(expected[rank], RankChar(rank)) << rank;
    EXPECT_EQ('?', RankChar(-1));
}

// Runs the dialog; `steps` acts on it from inside its WM_INITDIALOG, then the dialog ends.
std::function<void(HWND)> g_steps;
INT_PTR DrivingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The real procedure handles the message first, so the controls are set up before the steps
    // touch them.
    const INT_PTR handled = PokerificDialogProc(window, message, wParam, lParam);
    if (message == WM_INITDIALOG && g_steps) {
        g_steps(window);
        PokerificDialogProc(window, WM_COMMAND, IDCANCEL, 0);
    }
    return handled;
}
void RunDialog(std::function<void(HWND)> steps) {
    g_steps = std::move(steps);
    // Zero is the result after the cancel; a dialog that could not be created would give -1.
    EXPECT_EQ(0, DialogBoxParamA(nullptr, MAKEINTRESOURCE(kPokerificDialog), nullptr, DrivingProc, 0));
    g_steps = nullptr;
}

// A click as the platform delivers it: an automatic box changes first, then the command.
void Click(HWND window, int id, bool radio = false) {
    if (radio) CheckDlgButton(window, id, BST_CHECKED);
    else CheckDlgButton(window, id, IsDlgButtonChecked(window, id) ? BST_UNCHECKED : BST_CHECKED);
    // SendMessageA returns only after the click has been handled, so the fields can be read
    // straight away.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}
std::string Text(HWND window, int id) {
    char text[64] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

// Card boxes: spades 1000-1012, hearts 1013-1025 ..., each column ace first.
int Box(int suit, const char* rank) {
    // The order of this string is the order of the boxes: the king of hearts is 1000 + 13 + 1, or
    // 1014.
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
        // A second click unticks the ace. With the king of hearts added, the hand is K, K, Q, J,
        // T: a pair of kings with three kickers.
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
        // Five cards and two wild ones. One wild card stands for the missing ace of spades and
        // completes the straight flush.
        EXPECT_EQ(7, PokerificCardCount());
        EXPECT_EQ("Straight Flush (A)", Text(w, 6002));
        Click(w, 2002, true);  // the number in force changes nothing
        EXPECT_EQ(7, PokerificCardCount());
        Click(w, 2000, true);
        EXPECT_EQ(5, PokerificCardCount());
        // Adds a single card of its own, which stays in the set until 3000 is clicked in the
        // reopened dialog.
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

TEST(Pokerific, ValueTextsByCategory) {
    screenstest::ScreensFixture f;
    RegisterPokerificDialog();
    RunDialog([](HWND w) {
        // A kicker of 0 ends the list. Two pair and full house use the first kicker as their
        // second rank, so it appears in the brackets. For the dogs, rank 14 makes the big one and
        // a lower rank the little one; for the tigers it is 13.
        const struct {
            std::uint8_t category, rank, k1, k2, k3, k4;
            const char* value;
            const char* kickers;
        } cases[] = {
            {0x10, 13, 11, 9, 5, 2, "NoPair (K)", "J,9,5,2"},
            {0x20, 10, 14, 3, 2, 0, "OnePair (T)", "A,3,2"},
            {0x30, 12, 9, 8, 7, 1, "Four-Flush (Q)", "9,8,7,a"},
            {0x40, 11, 4, 14, 0, 0, "Two Pair (J,4)", "A"},
            {0x50, 7, 13, 2, 0, 0, "Three Of A Kind (7)", "K,2"},
            {0x60, 5, 0, 0, 0, 0, "Straight (5)", ""},
            {0x70, 14, 9, 8, 2, 0, "Big Dog", "9,8,2"},
            {0x70, 13, 9, 8, 2, 0, "Little Dog", "9,8,2"},
            {0x80, 13, 8, 7, 3, 0, "Big Tiger", "8,7,3"},
            {0x80, 12, 8, 7, 3, 0, "Little Tiger", "8,7,3"},
            {0x90, 14, 12, 8, 4, 3, "Flush (A)", "Q,8,4,3"},
            {0xA0, 6, 12, 0, 0, 0, "Full House (6,Q)", ""},
            {0xB0, 9, 2, 0, 0, 0, "Four Of A Kind (9)", "2"},
            {0xC0, 14, 0, 0, 0, 0, "Straight Flush (A)", ""},
            {0xD0, 14, 9, 7, 2, 0, "Big Dog Flush", "9,7,2"},
            {0xD0, 10, 9, 7, 2, 0, "Little Dog Flush", "9,7,2"},
            {0xE0, 13, 8, 6, 3, 0, "Big Tiger Flush", "8,6,3"},
            {0xE0, 11, 8, 6, 3, 0, "Little Tiger Flush", "8,6,3"},
            {0xF0, 14, 0, 0, 0, 0, "Five Of A Kind (A)", ""},
        };
        for (const auto& c : cases) {
            HandValue v;
            v.Set(HandCategory(c.category), CardRank(c.rank), CardRank(c.k1), CardRank(c.k2), CardRank(c.k3), CardRank(c.k4));
            ShowHandValue(w, 6002, 6004, v);
            EXPECT_EQ(c.value, Text(w, 6002));
            EXPECT_EQ(c.kickers, Text(w, 6004));
        }
        // Another category leaves both fields as they were.
        ShowHandValue(w, 6002, 6004, HandValue::FromPacked(0x050000));
        EXPECT_EQ("Five Of A Kind (A)", Text(w, 6002));
    });
}

}  // namespace
