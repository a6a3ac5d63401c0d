// The main program's network session, the base of its poker protocol: binds the gaming service's
// libraries for "KelvoPoker", receives one frame a pass and hands every game message to the
// subclass. No handler, parameters, future states, remote log or eject vote; messages can be
// held and restricted to one awaited sender.
#pragma once

#include <cstdint>

#include "client/wexo/WexoSessionBase.h"

class WexoChatWindow;

// Message kinds of the main program's session.
enum : std::int32_t {
    PLAY_SOUND = 128,
    VERSION_MESSAGE = 129,
    CHAT_MESSAGE = 131,
};

constexpr std::int32_t kZarnLostConnectionCommand = 40041;
// The version text travels in a field of this many bytes.
constexpr std::int32_t kZarnVersionField = 32;

class ZarnWEXO : public WexoSessionBase {
public:
    // commandText follows the program path in the relaunch command (" -startNetPoker").
    ZarnWEXO(const char* gameName, const char* commandText);
    ~ZarnWEXO() override;

    // The session's own operations.
    virtual void OnVersion(std::int32_t sender, const char* text);
    virtual void RefreshPlayers();
    virtual void HandleMessage(WEXOMessage* message) = 0;
    virtual void CheckPlayer(std::int32_t slot);
    virtual void RemovePlayer(std::int32_t slot);
    virtual std::int32_t AddPlayer(std::int32_t slot);

    // The receive pass.
    void Poll() override;
    void DispatchQueuedMessage();
    std::int32_t CheckConnection() { return ConnectionState(); }

    void SendMessage(std::int32_t kind, const void* data, std::int32_t length) override;
    // The main program has no named parameters.
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}

    // The lowest slot that is present and not join-pending; 8 when none.
    std::int32_t GetGameMaster() const;
    bool IsOwnJoinPending() const { return ValidSlot(ownNumber_) && joining_[ownNumber_] != 0; }
    void SetJoinPending(std::int32_t slot, bool pending) {
        if (ValidSlot(slot)) joining_[slot] = pending ? 1 : 0;
    }
    void HoldMessages(std::int32_t flag) { hold_ = flag != 0; }
    bool MessagesHeld() const { return hold_; }
    void CloseGame();
    // -1 takes game messages from any sender.
    std::int32_t awaitedSender = -1;

    // The chat panel of network play, while one exists.
    void SetChatPanel(WexoChatWindow* chat) { chat_ = chat; }

protected:
    void ShowSizeError() override;
    std::int32_t AddNewPlayer(std::int32_t slot) override { return AddPlayer(slot); }

private:
    bool hold_ = false;
    WexoChatWindow* chat_ = nullptr;
    bool playerErrorShown_ = false;
};
