// The client's scripts: waits in seconds go through the virtual wait, so that subclasses that
// override it see them too, and a wait can be cancelled.
#pragma once

#include "engine/script/Script.h"

class ClientScript : public Script {
public:
    explicit ClientScript(Script* caller = nullptr) : Script(caller) {}
    // Removes the child through SetChild.
    ~ClientScript() override;

    void WaitSeconds(std::int32_t seconds) { AdvanceAfter(60 * seconds); }
    // Not waiting any more.
    void CancelWait() { wakeTick_ = 0; }
};
