// The developer's hand-evaluation dialog (dialog resource 104, "Pokerific"): tick any cards, add
// wild cards and bugs, choose the ace value and special hands, and read the high and low value.
#pragma once

#include "platform/win32.h"
#include "poker/cards/HandValue.h"

constexpr int kPokerificDialog = 104;

// Registers dialog resource 104 with the platform.
void RegisterPokerificDialog();

INT_PTR PokerificDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PokerificEvaluate(HWND window);
void ShowHandValue(HWND window, int valueId, int kickersId, HandValue value);
char RankChar(int rank);

// The cards and options kept from one opening to the next.
struct PokerificState;
const PokerificState& ThePokerificState();
int PokerificCardCount();
