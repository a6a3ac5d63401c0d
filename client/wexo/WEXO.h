// The client's network session: binds the gaming service's libraries for "KelvoPoker2", keeps
// the player table, receives every frame into the queue, hands game messages to the game
// handler and answers the session's own messages (chat, version, remote log, sound, eject vote).
#pragma once

#include <cstdint>

#include "client/wexo/NamedParameters.h"
#include "client/wexo/WexoSessionBase.h"

class WexoChatWindow;
class WexoGameHandler;

// Message kinds of the client.
enum : std::int32_t {
    SM_NEWSTATE = 16,
    SM_PREVSTATE = 17,
    SM_WAITINGFORYOURMOVE = 18,
    SM_GAMEMESSAGE1 = 19,
    SM_READGAMESTATE = 20,
    SM_GAMEMESSAGE2 = 21,
    SM_REMOVEPLAYER = 22,
    SM_CHAT = 128,
    SM_GAMEMESSAGE3 = 129,
    SM_VERSIONREQUEST = 130,
    SM_VERSIONREPLY = 131,
    SM_REMOTELOGREQUEST = 132,
    SM_REMOTESTRING = 133,
    SM_SOUND = 134,
    SM_EJECT = 135,
};

// Menu command posted when the connection is lost, and the room in which it is not.
constexpr std::int32_t kWexoLostConnectionCommand = 40009;
constexpr std::int32_t kWexoNetworkEntryRoom = 9008;

class WEXO : public WexoSessionBase {
public:
    // Binds the libraries and connects; IsConnected tells whether it worked.
    WEXO(const char* gameName, const char* commandLine);
    // Clears the current session, closes the libraries (with a 250 ms pause), frees the future
    // states and closes the game.
    ~WEXO() override;

    // The session's own operations.
    virtual void RefreshPlayers();
    // 1 when the message went back into the queue (the caller must not delete it then).
    virtual std::int32_t DispatchGameMessage(WEXOMessage* message);
    virtual void CheckPlayer(std::int32_t slot);
    virtual void RemovePlayer(std::int32_t slot);
    virtual std::int32_t AddPlayer(std::int32_t slot);

    void Reset();
    void SetGameHandler(WexoGameHandler* handler);
    WexoGameHandler* GetGameHandler() const { return handler_; }
    void CloseGame();
    void SetChatWindow(WexoChatWindow* chat) { chat_ = chat; }
    WexoChatWindow* GetChatWindow() const { return chat_; }

    void Poll() override;
    void ReceiveMessages();
    void DispatchQueuedMessage();
    // 0 lost, 1 nothing to do, 2 players to check.
    std::int32_t CheckConnection();
    std::int32_t HasPendingStateMessage() const;
    std::int32_t HandlerIsWaiting() const;
    void StartEjectVote(const char* playerName);
    // Does nothing in the client; kept for the main program's callers.
    void HoldMessages(std::int32_t) {}

    void SendMessage(std::int32_t kind, const void* data, std::int32_t length) override;
    void ClearParameters() { parameters_.Clear(); }
    void AddStringParameter(const char* name, const char* value) { parameters_.AddString(name, value); }
    void AddIntParameter(const char* name, std::int32_t value) override { parameters_.AddInt(name, value); }
    void SendParameters(std::int32_t kind) override;
    const ParameterText& Parameters() const { return parameters_; }
    const char* GetParameterText(const WEXOMessage* message, const char* name, char* text);

    void Log(const char* text);
    void ShowError(const char* text);

    // Files a state payload of n bytes in the sorted future-state list.
    void AddFutureState(const std::uint8_t* payload, std::int32_t length);
    void FreeFutureStates();
    std::int32_t FutureStateCount() const { return futures_.GetCount(); }
    void* GetFutureState(std::int32_t i) const { return futures_.Get(i); }

    std::int32_t GetState() const { return state_; }
    void SetState(std::int32_t state) { state_ = state; }
    bool IsProcessing() const { return processing_; }
    std::int32_t GetRemoteLogTarget() const { return remoteLogTarget_; }
    std::int32_t GetEjectVotesNeeded() const { return ejectVotesNeeded_; }

protected:
    void ShowSizeError() override;
    std::int32_t AddNewPlayer(std::int32_t slot) override { return AddPlayer(slot); }
    void HandleSessionMessage(WEXOMessage* message);
    void HandleEject(WEXOMessage* message);
    // A message waits in the queue, or a future state is filed.
    bool StatePending() const;

private:
    WexoGameHandler* handler_ = nullptr;
    WexoChatWindow* chat_ = nullptr;
    ParameterText parameters_;
    bool processing_ = false;
    std::int32_t remoteLogTarget_ = -1;
    std::int32_t ejectVotesNeeded_ = -1;
    std::int32_t state_ = 0;
    // Nodes of the handler, ascending by state number. The links are kept here rather than in
    // the nodes: a pointer does not fit the node's 32-bit link word.
    PointerList futures_;
    DWORD resetStamps_[2] = {};
    bool playerErrorShown_ = false;
};
