/*
 * Keeps two process-wide settings, a replaceable message box and a validation flag, as plain
 * globals without locking. Passing null as the box goes back to the system one.
 */
#include "client/wexo/WexoServices.h"

namespace {
GameMessageBoxFunction g_messageBox = nullptr;
bool g_validationRunning = false;
}  // namespace

void SetGameMessageBox(GameMessageBoxFunction function) { g_messageBox = function; }

int ShowGameMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
    return g_messageBox ? g_messageBox(owner, text, caption, flags) : MessageBoxA(owner, text, caption, flags);
}

void SetValidationRunning(bool running) { g_validationRunning = running; }

bool ValidationRunning() { return g_validationRunning; }
