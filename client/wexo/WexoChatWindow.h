// What the session hands to a chat window: the lines of other players and the captions of
// their sounds. The chat window registers itself with the session while it is open.
#pragma once

#include <cstdint>

class WexoChatWindow {
public:
    virtual ~WexoChatWindow() = default;
    virtual void AddLine(std::int32_t sender, const char* text) = 0;
    virtual void AddSoundLine(std::int32_t sender, std::int32_t soundId) = 0;
};
