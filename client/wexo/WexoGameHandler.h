// The game behind the client's session: the session asks it whether messages may come, files
// its future states in nodes it provides, and hands it the game messages. The session owns it
// once set. Operations in the order the session's callers rely on; the reserved slots are never
// called.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class WEXO;
class WEXOMessage;

class WexoGameHandler : public EngineObject {
public:
    explicit WexoGameHandler(WEXO* session = nullptr) : session_(session) {}
    ~WexoGameHandler() override = default;

    // Nothing is received or dispatched while 0.
    virtual std::int32_t IsActive() = 0;
    // Game messages may be dispatched; also gates the connection check.
    virtual std::int32_t IsReadyForMessages() = 0;
    virtual std::int32_t Reserved3() = 0;
    // Asks for the periodic IsWaiting call when nothing else is pending.
    virtual std::int32_t WantsPeriodicCheck() = 0;
    // A new future-state node, or null.
    virtual void* NewStateNode() = 0;
    virtual void FreeStateNode(void* node) = 0;
    // Bytes of a node's copy of a state payload.
    virtual std::uint16_t GetStateNodeSize() = 0;
    virtual std::int32_t Reserved8() = 0;
    virtual std::int32_t Reserved9() = 0;
    virtual std::int32_t Reserved10() = 0;
    // Two neighbouring nodes with one state number; 0 is a conflict.
    virtual std::int32_t ResolveSameState(void* first, void* second) = 0;
    virtual std::int32_t Reserved12() = 0;
    virtual std::int32_t Reserved13() = 0;
    // Nonzero when the game took the message at once (the session then deletes it).
    virtual std::int32_t OfferMessage(WEXOMessage* message);
    virtual void OnPlayersRefreshed() = 0;
    // Nonzero while the game waits for a particular move.
    virtual std::int32_t IsWaiting() = 0;
    virtual void OnGameMessage1(std::int32_t sender, WEXOMessage* message) = 0;
    virtual void AddPlayer(std::int32_t slot) = 0;
    virtual void OnGameMessage2(std::int32_t sender, WEXOMessage* message);
    // Nonzero keeps the session's slot data, 0 lets the session clear it.
    virtual std::int32_t RemovePlayer(std::int32_t slot) = 0;
    virtual void OnGameMessage3(std::int32_t sender, WEXOMessage* message) = 0;
    // The payload of a re-read request, with its length.
    virtual void ProcessREADGAMESTATE(std::int32_t sender, const std::uint8_t* payload, std::int32_t length);
    // The session closes the game; the handler is deleted right after.
    virtual void OnClose() = 0;

    WEXO* GetSession() const { return session_; }
    void SetSession(WEXO* session) { session_ = session; }

private:
    WEXO* session_;
};
