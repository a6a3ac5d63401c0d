// The one network session of a program run, as far as the engine uses it: the main loop polls
// it and the window procedures send the Alt+digit sounds through it. The session registers
// itself while it exists.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class NetworkSession : public EngineObject {
public:
    NetworkSession() = default;
    ~NetworkSession() override = default;

    // Once per main-loop pass.
    virtual void Poll() = 0;
    // One message of that kind to all other players; nothing when not connected.
    virtual void SendMessage(std::int32_t kind, const void* payload, std::int32_t length) = 0;
    // Named parameters of a session message (the client's sounds go this way).
    virtual void AddIntParameter(const char* name, std::int32_t value) = 0;
    virtual void SendParameters(std::int32_t kind) = 0;
};

// The session that exists, or null.
NetworkSession* CurrentNetworkSession();
void SetCurrentNetworkSession(NetworkSession* session);
