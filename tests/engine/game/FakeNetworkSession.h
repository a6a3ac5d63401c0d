// A network session that exists and does nothing: what a test sets current to play "in network
// play" without a network.
#pragma once

#include "engine/game/NetworkSession.h"

namespace looptest {

class FakeNetworkSession : public NetworkSession {
public:
    void Poll() override {}
    void SendMessage(std::int32_t, const void*, std::int32_t) override {}
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}
};

}  // namespace looptest
