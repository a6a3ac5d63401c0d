// What the network session reaches of its program: the client's own message box and the flag
// that the validation library is running (the client's quit question waits for it). They live
// with the session so that the main program's network play can link the session alone.
#pragma once

#include "platform/win32.h"

// Returns what MessageBox would; without one registered the system box is used.
using GameMessageBoxFunction = int (*)(HWND owner, const char* text, const char* caption, UINT flags);
void SetGameMessageBox(GameMessageBoxFunction function);
int ShowGameMessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// Set by the network session while the validation library runs; the quit question waits for it.
void SetValidationRunning(bool running);
bool ValidationRunning();
