/*
 * Runs a dialog for trying out poker hands: ticked cards, wild cards and bugs go into one card
 * set, which is then valued as a high and as a low hand. Registration lays out the controls with
 * fixed id ranges, and the dialog procedure turns a click on one of those ids into a change of the
 * single shared state. After a change it evaluates again, and the results are written as text into
 * the value and kicker fields. The ids are the only link between layout and procedure, so the two
 * must be changed together.
 */
#include "screens/debug/PokerificDialog.h"

#include <cstdio>

#include "poker/cards/CardSet.h"

// The card set plus the rule switches handed to each evaluation. The two counters say how many of
// the set's cards are wild cards and bugs, so they must move together with the set.
struct PokerificState {
    CardSet cards;
    int wildCards = 0;
    int bugs = 0;
    bool acesHigh = true;
    bool acesLow = true;
    bool straightsAndFlushes = true;
    bool fourFlushes = false;
    bool tigers = false;
    bool dogs = false;
};

namespace {

constexpr std::uint8_t kWildCode = 0x6E;
constexpr std::uint8_t kBugCode = 0x5D;

// Made on first use, so that nothing of it runs before the program starts.
PokerificState& State() {
    static PokerificState state;
    return state;
}

bool Checked(HWND window, int id) { return IsDlgButtonChecked(window, id) == BST_CHECKED; }

// Adds or removes extra cards until the set holds `wanted` of them.
void SetCount(int& current, int wanted, std::uint8_t code) {
    CardSet& cards = State().cards;
    // The counter is a reference into the state and steps with each card, so it keeps matching the
    // set. At most one of the two loops runs: going from 1 to 3 adds two cards and skips the
    // removal.
    while (current < wanted) {
        cards.Add(Card(code));
        ++current;
    }
    while (current > wanted) {
        cards.Remove(Card(code));
        --current;
    }
}


}  // namespace

const PokerificState& ThePokerificState() { return State(); }
// Counts the whole set, wild cards and bugs included.
int PokerificCardCount() { return State().cards.GetCount(); }

// Gives one character per rank so the kicker lists stay short. An ace has two forms, 'a' for rank
// 1 and 'A' for rank 14; rank 7 becomes '0' + 7, which is '7'.
char RankChar(int rank) {
    if (rank == 0) return 'x';
    if (rank == 1) return 'a';
    if (rank >= 2 && rank <= 9) return static_cast<char>('0' + rank);
    switch (rank) {
    case 10: return 'T';
    case 11: return 'J';
    case 12: return 'Q';
    case 13: return 'K';
    case 14: return 'A';
    default: return '?';
    }
}

// The category decides what the rank and kickers mean, so each case picks its own wording and
// number of kickers.
void ShowHandValue(HWND window, int valueId, int kickersId, HandValue value) {
    const int rank = value.GetRank().Value();
    const char r = RankChar(rank);
    const char k1 = RankChar(value.GetKicker1().Value()), k2 = RankChar(value.GetKicker2().Value());
    const char k3 = RankChar(value.GetKicker3().Value()), k4 = RankChar(value.GetKicker4().Value());
    char text[64], kickers[32];
    // Categories without kickers, such as a straight, leave this empty, which wipes the kickers of
    // the previous hand from the field.
    kickers[0] = '\0';
    switch (value.GetCategory().Value()) {
    case 0x10:
        std::snprintf(text, sizeof text, "NoPair (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c,%c", k1, k2, k3, k4);
        break;
    case 0x20:
        std::snprintf(text, sizeof text, "OnePair (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c", k1, k2, k3);
        break;
    case 0x30:
        std::snprintf(text, sizeof text, "Four-Flush (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c,%c", k1, k2, k3, k4);
        break;
    case 0x40:
        // The first kicker holds the second pair's rank here, so only the second kicker goes to
        // the kicker field.
        std::snprintf(text, sizeof text, "Two Pair (%c,%c)", r, k1);
        std::snprintf(kickers, sizeof kickers, "%c", k2);
        break;
    case 0x50:
        std::snprintf(text, sizeof text, "Three Of A Kind (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c,%c", k1, k2);
        break;
    case 0x60: std::snprintf(text, sizeof text, "Straight (%c)", r); break;
    case 0x70:
        std::snprintf(text, sizeof text, "%s", rank == 14 ? "Big Dog" : "Little Dog");
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c", k1, k2, k3);
        break;
    case 0x80:
        std::snprintf(text, sizeof text, "%s", rank == 13 ? "Big Tiger" : "Little Tiger");
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c", k1, k2, k3);
        break;
    case 0x90:
        std::snprintf(text, sizeof text, "Flush (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c,%c", k1, k2, k3, k4);
        break;
    case 0xA0: std::snprintf(text, sizeof text, "Full House (%c,%c)", r, k1); break;
    case 0xB0:
        std::snprintf(text, sizeof text, "Four Of A Kind (%c)", r);
        std::snprintf(kickers, sizeof kickers, "%c", k1);
        break;
    case 0xC0: std::snprintf(text, sizeof text, "Straight Flush (%c)", r); break;
    case 0xD0:
        std::snprintf(text, sizeof text, "%s", rank == 14 ? "Big Dog Flush" : "Little Dog Flush");
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c", k1, k2, k3);
        break;
    case 0xE0:
        std::snprintf(text, sizeof text, "%s", rank == 13 ? "Big Tiger Flush" : "Little Tiger Flush");
        std::snprintf(kickers, sizeof kickers, "%c,%c,%c", k1, k2, k3);
        break;
    case 0xF0: std::snprintf(text, sizeof text, "Five Of A Kind (%c)", r); break;
    // Returning is needed because text has not been filled on this path and must not reach the
    // field.
    default: return;  // the fields stay as they are
    }
    SetDlgItemTextA(window, valueId, text);
    SetDlgItemTextA(window, kickersId, kickers);
}

// Values the same set once per ticked side, with true for the high hand and false for the low one.
// An unticked side is not touched here; the dialog procedure empties its fields when the box is
// cleared.
void PokerificEvaluate(HWND window) {
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const PokerificState& s = State();
    HandValue value;
    if (Checked(window, 6000)) {
        s.cards.EvaluateHand(value, true, s.acesHigh, s.acesLow, s.straightsAndFlushes, s.fourFlushes, s.tigers, s.dogs);
        ShowHandValue(window, 6002, 6004, value);
    }
    if (Checked(window, 6001)) {
        s.cards.EvaluateHand(value, false, s.acesHigh, s.acesLow, s.straightsAndFlushes, s.fourFlushes, s.tigers, s.dogs);
        ShowHandValue(window, 6003, 6005, value);
    }
    SetCursor(previous);
}

INT_PTR PokerificDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    PokerificState& s = State();
    if (message == WM_INITDIALOG) {
        CheckRadioButton(window, 2000, 2005, 2000);
        CheckRadioButton(window, 3000, 3002, 3000);
        CheckRadioButton(window, 4000, 4002, 4000);
        CheckDlgButton(window, 6000, BST_CHECKED);
        CheckDlgButton(window, 6001, BST_CHECKED);
        // Fills the result fields before the first click.
        PokerificEvaluate(window);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(window, 0);
        return 1;
    }
    if (id >= 6000 && id <= 6001) {
        if (Checked(window, id)) {
            PokerificEvaluate(window);
        } else {
            // A side's fields sit at fixed distances from its box: 6001 clears value field 6003
            // and kicker field 6005.
            SetDlgItemTextA(window, id + 2, "");
            SetDlgItemTextA(window, id + 4, "");
        }
        return 1;
    }
    const bool known = (id >= 1000 && id <= 1051) || (id >= 2000 && id <= 2005) || (id >= 3000 && id <= 3002) ||
                       (id >= 4000 && id <= 4002) || (id >= 5000 && id <= 5003);
    // Code 0 is a button click; other notifications from these controls change nothing. The range
    // tests below rely on this check having thrown out unknown ids.
    if (!known || code != 0) return 0;
    if (id <= 1051) {
        const int n = id - 1000;
        static const std::uint8_t suits[4] = {0x40, 0x30, 0x20, 0x10};
        // The suit goes in the high four bits and the rank in the low four, counted down from ace
        // as 12 to two as 0. Id 1017 gives n = 17, so suit 1 and rank 12 - 4 = 8: code 0x38, the
        // Ten of Hearts.
        const Card card(static_cast<std::uint8_t>(suits[n / 13] | (12 - n % 13)));
        if (Checked(window, id)) s.cards.Add(card);
        else s.cards.Remove(card);
        PokerificEvaluate(window);
    } else if (id <= 2005 || (id >= 3000 && id <= 3002)) {
        const bool wild = id <= 2005;
        int& current = wild ? s.wildCards : s.bugs;
        const int wanted = id - (wild ? 2000 : 3000);
        // Clicking the choice already in force needs no new evaluation.
        if (wanted == current) return 1;
        SetCount(current, wanted, wild ? kWildCode : kBugCode);
        PokerificEvaluate(window);
    } else if (id <= 4002) {
        // 4000 allows both ace values, 4001 only the high one and 4002 only the low one.
        const bool high = id != 4002, low = id != 4001;
        if (s.acesHigh == high && s.acesLow == low) return 1;
        s.acesHigh = high;
        s.acesLow = low;
        PokerificEvaluate(window);
    } else {
        const bool checked = Checked(window, id);
        // This box forbids while the flag allows, hence the negation; the other three are stored
        // as ticked.
        if (id == 5000) s.straightsAndFlushes = !checked;
        else if (id == 5001) s.tigers = checked;
        else if (id == 5002) s.dogs = checked;
        else s.fourFlushes = checked;
        PokerificEvaluate(window);
    }
    return 1;
}

// Rank and suit names must stay in the order the dialog procedure decodes: ace down to two, and
// spades, hearts, diamonds, clubs.
void RegisterPokerificDialog() {
    static const char* const kRanks[13] = {"Ace", "King", "Queen", "Jack", "Ten", "Nine", "Eight",
                                           "Seven", "Six", "Five", "Four", "Three", "Two"};
    static const char* const kSuits[4] = {"Spades", "Hearts", "Diamonds", "Clubs"};
    static const char* const kDigits[6] = {"0", "1", "2", "3", "4", "5"};
    // The layout below uses 86 of these entries. The add helper does not check the limit, so raise
    // the size before adding more than 34 controls.
    PlatformDialogItem items[120];
    int n = 0;
    auto add = [&](const char* cls, DWORD style, short x, short y, short cx, short cy, int id, const char* text) {
        items[n++] = PlatformDialogItem{cls, style, x, y, cx, cy, id, text};
    };
    for (int suit = 0; suit < 4; ++suit) {
        const short x = static_cast<short>(7 + 44 * suit);
        add("STATIC", SS_LEFT, x, 4, 40, 8, -1, kSuits[suit]);
        for (int rank = 0; rank < 13; ++rank)
            add("BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, x, static_cast<short>(14 + 10 * rank), 40, 10, 1000 + 13 * suit + rank, kRanks[rank]);
    }
    add("BUTTON", BS_GROUPBOX, 185, 4, 58, 70, -1, "Wild Cards");
    // Only the first button carries WS_GROUP, which starts a new set of mutually exclusive radio
    // buttons; without it the wild card and bug choices would clear each other.
    for (int i = 0; i < 6; ++i)
        add("BUTTON", BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), 192, static_cast<short>(14 + 9 * i), 40, 9, 2000 + i, kDigits[i]);
    add("BUTTON", BS_GROUPBOX, 185, 78, 58, 40, -1, "Bugs");
    for (int i = 0; i < 3; ++i)
        add("BUTTON", BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), 192, static_cast<short>(88 + 9 * i), 40, 9, 3000 + i, kDigits[i]);
    add("BUTTON", BS_GROUPBOX, 7, 146, 100, 44, -1, "Ace Value");
    const char* const aces[3] = {"Aces High/Low", "Aces High Only", "Aces Low Only"};
    for (int i = 0; i < 3; ++i)
        add("BUTTON", BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), 13, static_cast<short>(156 + 10 * i), 90, 10, 4000 + i, aces[i]);
    const char* const options[4] = {"No Straights or Flushes", "Allow Tigers", "Allow Dogs", "Allow Four-Flushes"};
    for (int i = 0; i < 4; ++i)
        add("BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 115, static_cast<short>(148 + 10 * i), 128, 10, 5000 + i, options[i]);
    // Side 0 is the high hand with ids 6000, 6002 and 6004; side 1 is the low hand, 14 units
    // lower, with 6001, 6003 and 6005.
    for (int side = 0; side < 2; ++side) {
        const short y = static_cast<short>(194 + 14 * side);
        add("BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 7, y, 72, 10, 6000 + side, side ? "Low Hand Value:" : "High Hand Value:");
        add("EDIT", ES_READONLY, 80, y, 96, 11, 6002 + side, "");
        add("STATIC", SS_LEFT, 180, static_cast<short>(y + 1), 28, 8, -1, "Kickers:");
        add("EDIT", ES_READONLY, 208, y, 36, 11, 6004 + side, "");
    }
    add("BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 222, 50, 12, IDOK, "OK");
    PlatformRegisterDialog(kPokerificDialog, "Pokerific", 249, 237, items, n);
}
