/*
 * Passes a sound number to the registered function; without one the call does nothing.
 */
#include "client/game/ClientServices.h"

namespace {
ChatSoundLineFunction g_chatSoundLine = nullptr;
}  // namespace

void SetChatSoundLine(ChatSoundLineFunction function) { g_chatSoundLine = function; }

void AddChatSoundLine(std::int32_t soundId) {
    if (g_chatSoundLine) g_chatSoundLine(soundId);
}
