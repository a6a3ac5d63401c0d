#include "client/game/ClientServices.h"

namespace {
GameMessageBoxFunction g_messageBox = nullptr;
ChatSoundLineFunction g_chatSoundLine = nullptr;
ClientLeaveFunction g_leave = nullptr;
bool g_validationRunning = false;
}  // namespace

void SetGameMessageBox(GameMessageBoxFunction function) { g_messageBox = function; }

int ShowGameMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
    return g_messageBox ? g_messageBox(owner, text, caption, flags) : MessageBoxA(owner, text, caption, flags);
}

void SetChatSoundLine(ChatSoundLineFunction function) { g_chatSoundLine = function; }

void AddChatSoundLine(std::int32_t soundId) {
    if (g_chatSoundLine) g_chatSoundLine(soundId);
}

void SetClientLeave(ClientLeaveFunction function) { g_leave = function; }

void RunClientLeave() {
    if (g_leave) g_leave();
}

void SetValidationRunning(bool running) { g_validationRunning = running; }

bool ValidationRunning() { return g_validationRunning; }
